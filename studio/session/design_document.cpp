// Edits as undo commands holding the design before and after; the file watched through its folder too,
// since editors save by writing a new file in its place, and read twice where an editor may be
// half way through writing it.
#include "studio/session/design_document.h"
#include "studio/design/design_patch.h"
#include "studio/design/design_yaml.h"
#include "studio/session/watched_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace studio {

namespace {

class DesignEdit : public QUndoCommand {
public:
    DesignEdit(DesignDocument &document, std::shared_ptr<const Design> before, std::shared_ptr<const Design> after,
               const QString &text, int mergeKey)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_mergeKey(mergeKey)
    {
    }
    void undo() override { m_document.replace(m_before); }
    void redo() override { m_document.replace(m_after); }
    int id() const override { return m_mergeKey; }
    bool mergeWith(const QUndoCommand *other) override
    {
        auto *o = static_cast<const DesignEdit *>(other);
        if (o->text() != text())
            return false;
        m_after = o->m_after;
        return true;
    }

private:
    DesignDocument &m_document;
    std::shared_ptr<const Design> m_before, m_after;
    int m_mergeKey;
};

// Edits of the same property of the same element share a key, and join.
int mergeKey(const QString &element, const ElementProperty &property)
{
    return int(qHash(element + '/' + QLatin1String(property.key)) & 0x7fffffff);
}

// Long enough for an editor to finish a write it began, short enough to go unnoticed.
constexpr int SettleMs = 300;

bool same(const Design &a, const Design &b) { return a == b && a.name == b.name; }

// The file's bytes; nothing where it cannot be opened, as between an editor's removing and writing it.
std::optional<QByteArray> bytesOf(const QString &path, QString *why = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QString("%1:1:1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

DesignDocument::DesignDocument(std::unique_ptr<Ticker> settle)
    : m_design(std::make_shared<const Design>(builtInDesign())), m_saved(m_design),
      m_settle(settle ? std::move(settle) : std::make_unique<RealTicker>())
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DesignDocument::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesignDocument::fileChanged);
    connect(&m_undo, &QUndoStack::indexChanged, this, &DesignDocument::stateChanged);
    // A second read: the same bytes twice, a while apart, are what the editor meant.
    m_settle->onTick = [this](qint64) {
        m_settle->stop();
        if (const std::optional<QByteArray> text = bytesOf(m_path))
            take(*text, *text == m_unsettled);
    };
}

// The undo stack, cleared as it goes, would still report to the listeners.
DesignDocument::~DesignDocument() { blockSignals(true); }

QString DesignDocument::open(const QString &path)
{
    QString why;
    const std::optional<QByteArray> text = bytesOf(path, &why);
    if (!text)
        return why;
    try {
        auto design = std::make_shared<const Design>(parseDesign(*text, path));
        m_path = QFileInfo(path).absoluteFilePath();
        m_fileError.clear();
        m_undo.clear();
        m_saved = design;
        m_text = *text;
        see(*text);
        m_onDisk.reset();
        m_settle->stop();
        watch();
        replace(design);
        emit stateChanged();
        return {};
    } catch (const DesignError &e) {
        return e.message();
    }
}

// A file in a folder that is not there is not taken, for there is nothing to watch; its error is shown all the same.
QString DesignDocument::adopt(const QString &path)
{
    const QString problem = open(path);
    if (problem.isEmpty())
        return problem;
    if (QFileInfo(path).absoluteDir().exists())
        m_path = QFileInfo(path).absoluteFilePath();
    m_fileError = problem;
    m_undo.clear();
    m_saved = std::make_shared<const Design>(builtInDesign());
    m_text.clear();                          // no good text yet: a save, once asked, writes the design whole
    see(bytesOf(path).value_or(QByteArray()));
    watch();
    replace(m_saved);
    emit stateChanged();
    return problem;
}

QString DesignDocument::save(bool overError)
{
    return m_path.isEmpty() ? QString("the design has no file yet") : write(m_path, overError);
}

QString DesignDocument::saveAs(const QString &path, bool overError)
{
    return path.isEmpty() ? QString("the design has no file yet")
                          : write(QFileInfo(path).absoluteFilePath(), overError);
}

QString DesignDocument::write(const QString &path, bool overError)
{
    if (path == m_path) {
        const QString name = QFileInfo(path).fileName();
        const std::optional<QByteArray> onDisk = bytesOf(path);
        if (onDisk && *onDisk != m_seen)
            take(*onDisk, false);            // a change the watcher has not told of yet
        if (m_onDisk)
            return QString("%1 was changed on disk: reload it or keep the edits first").arg(name);
        if (m_settle->running())
            return QString("%1 is being written by another program; not saved over it").arg(name);
        if (!m_fileError.isEmpty() && !overError)
            return QString("%1 has an error; not saved over it: %2").arg(name, m_fileError);
    }
    // Where the file has an error, the edits go into its text as it last read well.
    const QByteArray text = patchDesign(m_text, *m_design);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QString("cannot write %1: %2").arg(path, file.errorString());
    m_path = path;
    m_saved = m_design;
    m_text = text;
    see(text);                               // an element added above the key map moves its warnings
    m_fileError.clear();
    m_onDisk.reset();                        // saved as another file: the old one's news no longer matter
    m_settle->stop();
    m_undo.setClean();
    watch();
    emit stateChanged();
    return {};
}

void DesignDocument::reloadFromDisk()
{
    if (m_onDisk)
        reload(m_onDisk, m_onDiskText);
}

QString DesignDocument::keepEdits()
{
    if (!m_onDisk)
        return {};
    m_saved = std::move(m_onDisk);           // the edits go into the file's new text
    m_text = m_onDiskText;
    return save();
}

void DesignDocument::setProperty(const QString &element, const ElementProperty &property, const QVariant &value)
{
    const ElementLook *e = m_design->element(element);
    if (!e || property.get(*e) == value)
        return;
    auto after = std::make_shared<Design>(*m_design);
    property.set(*after->element(element), value);
    m_undo.push(new DesignEdit(*this, m_design, std::move(after), QString("%1 of %2").arg(property.label, element),
                               mergeKey(element, property)));
}

void DesignDocument::edit(std::shared_ptr<const Design> after, const QString &what)
{
    if (*after == *m_design)
        return;
    m_undo.push(new DesignEdit(*this, m_design, std::move(after), what, -1));
}

void DesignDocument::replace(std::shared_ptr<const Design> design)
{
    if (*design == *m_design && design->name == m_design->name)
        return;
    m_design = std::move(design);
    emit designChanged();
    emit stateChanged();
}

void DesignDocument::watch()
{
    QStringList paths;
    if (!m_path.isEmpty())
        paths << QFileInfo(m_path).absolutePath();
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        paths << m_path;
    watchOnly(m_watcher, paths);
}

void DesignDocument::fileChanged()
{
    watch();                                 // a file saved by renaming is a new file to watch
    if (const std::optional<QByteArray> text = bytesOf(m_path))
        take(*text, false);
}

// Bytes that differ from those last taken in. An editor may be half way through
// writing them: a text that does not read, or that names nothing where the last one
// named something, is read again a while later and counts once it is the same.
// The last good design stays while the file has an error.
void DesignDocument::take(const QByteArray &text, bool settled)
{
    if (text == m_seen) {
        m_settle->stop();
        return;
    }
    std::shared_ptr<const Design> read;
    QString error;
    try {
        read = std::make_shared<const Design>(parseDesign(text, m_path));
    } catch (const DesignError &e) {
        error = e.message();
    }
    if (!settled && (read == nullptr || (namesNothing(text) && !namesNothing(m_seen)))) {
        m_unsettled = text;
        m_settle->start(SettleMs);
        return;
    }
    m_settle->stop();
    const bool warningsChanged = see(text);
    if (read) {
        accept(std::move(read), text);
    } else if (m_fileError != error || warningsChanged) {
        m_fileError = error;
        emit stateChanged();
    }
}

// The file's bytes taken in, with their warnings; whether those changed.
bool DesignDocument::see(const QByteArray &text)
{
    m_seen = text;
    std::vector<DesignProblem> warnings = checkDesign(text).warnings;
    if (warnings == m_warnings)
        return false;
    m_warnings = std::move(warnings);
    return true;
}

// A good design from the file: taken in where it drops no edit, else the designer is asked.
void DesignDocument::accept(std::shared_ptr<const Design> read, const QByteArray &text)
{
    m_fileError.clear();
    m_onDisk.reset();
    if (same(*read, *m_saved)) {
        m_text = text;                       // another spelling, comments: the next save keeps them
    } else if (same(*read, *m_design)) {
        m_saved = std::move(read);           // the file holds the edits already
        m_text = text;
        m_undo.setClean();
    } else if (!modified()) {
        return reload(std::move(read), text);
    } else {
        m_onDisk = std::move(read);
        m_onDiskText = text;
    }
    emit stateChanged();
}

void DesignDocument::reload(std::shared_ptr<const Design> read, const QByteArray &text)
{
    m_onDisk.reset();
    m_saved = read;
    m_text = text;
    m_undo.push(new DesignEdit(*this, m_design, std::move(read), "Design read again from its file", -1));
    m_undo.setClean();
    emit stateChanged();
}

} // namespace studio
