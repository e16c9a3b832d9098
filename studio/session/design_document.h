// The design being edited: its file, the edits with undo and redo, saving into the designer's own
// text, and the file read again when changed on disk, asking first where that would drop edits.
#pragma once

#include "model/design.h"
#include "studio/design/design_properties.h"
#include "studio/design/design_yaml.h"
#include "studio/session/ticker.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QUndoStack>
#include <memory>

namespace studio {

class DesignDocument : public QObject {
    Q_OBJECT
public:
    // `settle` times the second read of a file caught half written; a real timer when null.
    explicit DesignDocument(std::unique_ptr<Ticker> settle = nullptr);
    ~DesignDocument() override;

    // Reads FILE as the design; on an error keeps the design as it is and returns the error.
    QString open(const QString &path);
    // Takes FILE as the design's file, as open does; where it has errors the design becomes the
    // built-in one, they are the file's error, and the file is read again when it changes: a
    // window started with it shows them. Returns the errors, or an empty string.
    QString adopt(const QString &path);
    // Writes the edits into the design's file, or into PATH, which becomes its file:
    // only what they change of the file's text (a design with no text yet is written
    // whole, with what differs from the built-in design). Returns why it cannot, or
    // an empty string. It does not write over its own file where that file has an
    // error unless `overError` (the designer was asked), nor while the file changed
    // on disk waits for the designer's choice, is being written, or differs from
    // what was last read (it is read again first).
    QString save(bool overError = false);
    QString saveAs(const QString &path, bool overError = false);

    QString path() const { return m_path; }
    const std::shared_ptr<const Design> &design() const { return m_design; }
    // The design as its file holds it (the built-in one before any file).
    const std::shared_ptr<const Design> &saved() const { return m_saved; }
    bool modified() const { return *m_design != *m_saved; }
    // The error of the file as last read from disk, or an empty string.
    QString fileError() const { return m_fileError; }
    // The warnings of the file's text as last read from disk or written, each at its line and column
    // (a row of the key map that the rows before it hide); none before a file.
    const std::vector<DesignProblem> &fileWarnings() const { return m_warnings; }
    QUndoStack &undoStack() { return m_undo; }

    // The file changed on disk while the design had edits not saved: the design it
    // holds now, waiting for the designer's choice; null otherwise.
    const std::shared_ptr<const Design> &changedOnDisk() const { return m_onDisk; }
    // The choices: the file's design in place of the edits (one step, which undo
    // takes back), or the edits saved over the file's new text.
    void reloadFromDisk();
    QString keepEdits();

    // An edit of one property of one element, undone in one step; the same
    // property changed again at once (a nudge, a spin box) joins it.
    void setProperty(const QString &element, const ElementProperty &property, const QVariant &value);
    // Any other edit: `after` in place of the design, undone in one step named `what`.
    void edit(std::shared_ptr<const Design> after, const QString &what);
    // Puts `design` in place, as undo and redo do.
    void replace(std::shared_ptr<const Design> design);

signals:
    void designChanged();                    // a new design to show
    void stateChanged();                     // its file, its saved state or its file's error

private:
    void watch();
    void fileChanged();
    void take(const QByteArray &text, bool settled);
    bool see(const QByteArray &text);
    void accept(std::shared_ptr<const Design> read, const QByteArray &text);
    void reload(std::shared_ptr<const Design> read, const QByteArray &text);
    QString write(const QString &path, bool overError);

    std::shared_ptr<const Design> m_design;
    std::shared_ptr<const Design> m_saved;
    QByteArray m_text;                       // the text m_saved was read from or written as
    QByteArray m_seen;                       // the file's bytes as last taken in, good or not
    std::vector<DesignProblem> m_warnings;   // those of m_seen
    QByteArray m_unsettled;                  // bytes that looked half written, waiting for a second read
    std::shared_ptr<const Design> m_onDisk;  // with its text, while the designer chooses
    QByteArray m_onDiskText;
    QString m_path;
    QString m_fileError;
    QUndoStack m_undo;
    QFileSystemWatcher m_watcher;
    std::unique_ptr<Ticker> m_settle;
};

} // namespace studio
