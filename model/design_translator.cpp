// Looks the device's texts up in a design.
#include "model/design_translator.h"
#include "model/texts.h"

#include <cstring>

// Keeps only the wordings a design changes; for everything else the lookup gives a null string, on
// which Qt goes on to the next translator or the source text.
DesignTranslator::DesignTranslator(const QMap<QString, QString> &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (it.key() != it.value())
            m_texts.insert(it.key(), it.value());
}

QString DesignTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (std::strcmp(context, DeviceTextContext) != 0)
        return QString();
    return m_texts.value(QString::fromUtf8(sourceText));
}
