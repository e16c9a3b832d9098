// The design file's questions: where it changed on disk while the window has edits not
// saved, a bar across the top of the window (reload it, or keep the edits and save them
// over it); before a save over a file with an error, a box that asks.
#pragma once

#include <QToolBar>

class QLabel;
class QMainWindow;

namespace studio {

class DesignDocument;

class DesignFileBar : public QToolBar {
    Q_OBJECT
public:
    DesignFileBar(QMainWindow &window, DesignDocument &document);

    // Shown only while the document waits for the choice, whatever a restored layout says.
    void setVisible(bool visible) override;

private:
    void refresh();
    void keep();

    QMainWindow &m_window;
    DesignDocument &m_document;
    QLabel *m_message;
};

// Whether to write over FILE, which has ERROR; the designer answers a box.
bool askSaveOverError(QWidget *parent, const QString &file, const QString &error);

} // namespace studio
