// The design being edited: its file, the edits with undo and redo, saving, and the file read again when changed on disk.
#pragma once

#include "model/design.h"
#include "studio/design/design_properties.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QUndoStack>
#include <memory>

namespace studio {

class DesignDocument : public QObject {
    Q_OBJECT
public:
    DesignDocument();
    ~DesignDocument() override;

    // Reads FILE as the design; on an error keeps the design as it is and returns the error.
    QString open(const QString &path);
    // Takes FILE as the design's file, as open does; where it has errors the design becomes the
    // built-in one, they are the file's error, and the file is read again when it changes: a
    // window started with it shows them. Returns the errors, or an empty string.
    QString adopt(const QString &path);
    // Writes what differs from the built-in design to the design's file, or
    // to PATH, which becomes its file; returns why it cannot, or an empty string.
    QString save();
    QString saveAs(const QString &path);

    QString path() const { return m_path; }
    const std::shared_ptr<const Design> &design() const { return m_design; }
    // The design as its file holds it (the built-in one before any file).
    const std::shared_ptr<const Design> &saved() const { return m_saved; }
    bool modified() const { return *m_design != *m_saved; }
    // The error of the file as last read from disk, or an empty string.
    QString fileError() const { return m_fileError; }
    QUndoStack &undoStack() { return m_undo; }

    // An edit of one property of one element, undone in one step; the same
    // property changed again at once (a nudge, a spin box) joins it.
    void setProperty(const QString &element, const ElementProperty &property, const QVariant &value);
    // Puts `design` in place, as undo and redo do.
    void replace(std::shared_ptr<const Design> design);

signals:
    void designChanged();                    // a new design to show
    void stateChanged();                     // its file, its saved state or its file's error

private:
    void watch();
    void fileChanged();

    std::shared_ptr<const Design> m_design;
    std::shared_ptr<const Design> m_saved;
    QString m_path;
    QString m_fileError;
    QUndoStack m_undo;
    QFileSystemWatcher m_watcher;
};

} // namespace studio
