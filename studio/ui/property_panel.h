// The property panel: a tree of the screen pages' elements, and the properties of the one selected, edited live.
#pragma once

#include "studio/ui/property_editors.h"

#include <QWidget>
#include <vector>

class QFormLayout;
class QLabel;
class QScrollArea;
class QTreeWidget;

namespace studio {

class DesignDocument;

class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    explicit PropertyPanel(DesignDocument &document, QWidget *parent = nullptr);

    QString selected() const { return m_selected; }
    void select(const QString &element);
    // The editors show the design as it is now (after an edit, undo or a file read again).
    void refresh();

signals:
    void selectionChanged(const QString &element);

private:
    void fillTree();
    void buildForm();
    void showFileProblems();

    DesignDocument &m_document;
    QTreeWidget *m_tree;
    QLabel *m_title;
    QLabel *m_fileError;
    QLabel *m_fileWarnings;
    QScrollArea *m_errors;                   // m_fileError's, shown while there is one
    QScrollArea *m_warnings;                 // m_fileWarnings', shown while there are some
    QWidget *m_form;
    QFormLayout *m_formLayout;
    QString m_selected;
    std::vector<std::pair<const ElementProperty *, PropertyEditor>> m_editors;
};

} // namespace studio
