// Edits as undo commands holding the design before and after; the file watched through its folder too,
// since editors save by writing a new file in its place.
#include "studio/session/design_document.h"
#include "studio/design/design_yaml.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

DesignDocument::DesignDocument()
    : m_design(std::make_shared<const Design>(builtInDesign())), m_saved(m_design)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DesignDocument::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesignDocument::fileChanged);
    connect(&m_undo, &QUndoStack::indexChanged, this, &DesignDocument::stateChanged);
}

// The undo stack, cleared as it goes, would still report to the listeners.
DesignDocument::~DesignDocument() { blockSignals(true); }

QString DesignDocument::open(const QString &path)
{
    try {
        auto design = std::make_shared<const Design>(readDesign(path));
        m_path = QFileInfo(path).absoluteFilePath();
        m_fileError.clear();
        m_undo.clear();
        m_saved = design;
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
    watch();
    replace(m_saved);
    emit stateChanged();
    return problem;
}

QString DesignDocument::save() { return saveAs(m_path); }

QString DesignDocument::saveAs(const QString &path)
{
    if (path.isEmpty())
        return "the design has no file yet";
    QSaveFile file(path);
    const QByteArray text = writeDesign(*m_design, false);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QString("cannot write %1: %2").arg(path, file.errorString());
    m_path = QFileInfo(path).absoluteFilePath();
    m_saved = m_design;
    m_fileError.clear();
    m_undo.setClean();
    watch();
    emit stateChanged();
    return {};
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
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (m_path.isEmpty())
        return;
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

// Read again when its text differs from what the document last saw: the
// last good design stays while the file has an error.
void DesignDocument::fileChanged()
{
    watch();                                 // a file saved by renaming is a new file to watch
    if (!QFileInfo::exists(m_path))
        return;                              // between an editor's removing and writing it
    try {
        auto read = std::make_shared<const Design>(readDesign(m_path));
        const bool hadError = !m_fileError.isEmpty();
        m_fileError.clear();
        if (*read == *m_saved && read->name == m_saved->name) {
            if (hadError)
                emit stateChanged();
            return;
        }
        m_saved = read;
        m_undo.push(new DesignEdit(*this, m_design, read, "Design read again from its file", -1));
        m_undo.setClean();
    } catch (const DesignError &e) {
        if (m_fileError == e.message())
            return;
        m_fileError = e.message();
        emit stateChanged();
    }
}

} // namespace studio
