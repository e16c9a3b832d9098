// The studio window opened with a design file in the fixture's folder, and that file
// written as editors write it.
#pragma once

#include "studio_fixture.h"

#include "platform/label.h"
#include "studio/session/design_document.h"
#include "studio/ui/design_editing.h"

#include <QSaveFile>
#include <QTest>

// As most editors save: a new file renamed into place.
inline void saveAsAnEditor(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
}

struct DesignWindowFixture : StudioFixture {
    explicit DesignWindowFixture(const QByteArray &yaml) : StudioFixture(at(2026, 1, 5, 7, 29), "UTC")
    {
        designFile = dir.path() + "/design.yaml";
        saveAsAnEditor(designFile, yaml);
        open(at(2026, 1, 5, 7, 29), "UTC");
    }
    studio::DesignEditing &editing() { return window->design(); }
    studio::DesignDocument &document() { return editing().document(); }
    platform::Label *label(const char *name)
    {
        return device().rig().screenArea()->findChild<platform::Label *>(name);
    }
};
