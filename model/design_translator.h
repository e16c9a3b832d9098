// A design's wording of the device's texts, as a translator: the same kind of thing as a .ts file's.
#pragma once

#include <QHash>
#include <QMap>
#include <QTranslator>

class DesignTranslator : public QTranslator {
public:
    // `texts`: each built-in wording and the design's; those left unchanged are not kept.
    explicit DesignTranslator(const QMap<QString, QString> &texts);

    // The design's wording of a device text, or a null string for any other.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};
