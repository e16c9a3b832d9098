// Translation files read: a .qm by Qt's own QTranslator, a .ts by its XML.
#include "studio/rig/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace studio {

namespace {

// The text of the element the reader is at, which it leaves at its end.
QString textOf(QXmlStreamReader &xml) { return xml.readElementText(QXmlStreamReader::IncludeChildElements); }

} // namespace

bool TsTranslator::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    // Raising the error here ends the loop below before it starts, so a wrong root is reported the
    // same way as broken XML.
    if (!xml.readNextStartElement() || xml.name() != u"TS")
        xml.raiseError("not a Qt Linguist .ts file: its root is not <TS>");
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            // A context's name is read while no message has a source; once one has, a name element
            // can no longer change the context.
            if (name == u"name" && source.isNull())
                context = textOf(xml);
            else if (name == u"message") {
                // Cleared at each message, so one that lacks a source or a translation cannot take
                // over the values of the message before it.
                source = translation = QString();
                finished = false;
            }
            else if (name == u"source")
                source = textOf(xml);
            else if (name == u"translation") {
                const QStringView type = xml.attributes().value("type");
                // Whatever the type attribute says, its presence means the translation is not in
                // use. It is tested before textOf moves the reader past the attributes.
                finished = type.isEmpty();
                translation = textOf(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Stored only at the end of the message, when all its parts are known. The key has no
            // disambiguation, so a later message with the same context and source replaces the
            // earlier one.
            if (finished && !translation.isEmpty())
                m_texts.insert({context, source}, translation);
            // A null source lets the next context's name be taken.
            source = QString();
        }
    }
    if (xml.hasError()) {
        *error = QString("%1:%2:%3: %4").arg(path).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
        // Messages read before the error go too, so a broken file is not used in part.
        m_texts.clear();
        return false;
    }
    return true;
}

QString TsTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    return m_texts.value({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
}

std::shared_ptr<const TranslationFolder> TranslationFolder::read(const QString &dir, QString *error)
{
    const QDir folder(dir);
    if (!folder.exists()) {
        *error = QString("there is no folder %1").arg(dir);
        return nullptr;
    }
    // A folder that cannot be listed would seem to hold no translation.
    if (const QFileInfo info(dir); !info.isReadable() || !info.isExecutable()) {
        *error = QString("cannot read the folder %1").arg(dir);
        return nullptr;
    }
    // One file that fails to load gives up the whole folder, with the error saying which. A folder
    // without matching files gives an empty object, not nullptr.
    auto out = std::make_shared<TranslationFolder>();
    for (const QFileInfo &info : folder.entryInfoList(nameFilters(), QDir::Files)) {
        if (info.suffix() == "ts") {
            auto ts = std::make_shared<TsTranslator>();
            if (!ts->read(info.filePath(), error))
                return nullptr;
            out->m_files.insert(info.fileName(), ts);
        } else {
            auto qm = std::make_shared<QTranslator>();
            if (!qm->load(info.filePath())) {
                *error = QString("%1 is not a translation file Qt reads").arg(info.filePath());
                return nullptr;
            }
            out->m_files.insert(info.fileName(), qm);
        }
    }
    return out;
}

std::shared_ptr<const QTranslator> TranslationFolder::forLocale(const QString &locale) const
{
    return m_files.value(fileFor(locale));
}

QString TranslationFolder::fileFor(const QString &locale) const
{
    const QString language = locale.section('_', 0, 0);
    // The locale is the outer loop, so an exact name wins over the form of the file: for
    // sr_Latn_RS, device_sr_Latn_RS.qm comes before device_sr.ts. The script alone, sr_Latn, is
    // not tried.
    for (const QString &name : {locale, language})
        for (const char *suffix : {".ts", ".qm"})
            if (const QString file = "device_" + name + suffix; m_files.contains(file))
                return file;
    return {};
}

QStringList TranslationFolder::locales() const
{
    QStringList out;
    for (const QString &file : m_files.keys())
        out << QFileInfo(file).completeBaseName().mid(int(qstrlen("device_")));
    // A locale with both a .ts and a .qm has given its name twice.
    out.removeDuplicates();
    out.sort();
    return out;
}

} // namespace studio
