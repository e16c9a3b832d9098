// Texts looked up in the context's translator before the application's.
#include "platform/translation.h"
#include "platform/context.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

QString translated(const char *context, const QString &source)
{
    const QByteArray utf8 = source.toUtf8();
    if (const QTranslator *own = Context::inherited(&Context::translator)) {
        const QString text = own->translate(context, utf8.constData());
        if (!text.isNull())
            return text;
    }
    return QCoreApplication::translate(context, utf8.constData());
}

} // namespace platform
