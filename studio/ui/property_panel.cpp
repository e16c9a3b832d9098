// The element tree follows the pages' nesting; the form holds one editor per property of the element's kind.
#include "studio/ui/property_panel.h"
#include "studio/design/design_yaml.h"
#include "studio/session/design_document.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace studio {

// An edit travels in a circle: an editor calls the document's setProperty, and designChanged
// brings refresh(), which shows the design's values in the editors. The tree is filled once, here;
// later changes of the design reach the form alone.
PropertyPanel::PropertyPanel(DesignDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    m_tree = new QTreeWidget;
    m_tree->setObjectName("elementTree");
    m_tree->setHeaderLabels({"Element", "Kind"});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_title = new QLabel("Select an element: pick it on the screen (Ctrl+I), or here.");
    m_fileError = new QLabel;
    m_fileError->setObjectName("designFileError");
    m_fileError->setStyleSheet("color: #b00000");
    m_fileWarnings = new QLabel;
    m_fileWarnings->setObjectName("designFileWarnings");
    m_fileWarnings->setStyleSheet("color: #8a5300");
    for (QLabel *label : {m_fileError, m_fileWarnings}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    // Many errors or warnings scroll in a few lines' height: the tree stays in view.
    const auto scrolled = [this](QLabel *label, int lines) {
        auto *area = new QScrollArea;
        area->setWidget(label);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // The height is a limit, not a fixed size, counted in text lines so that it follows the
        // font.
        area->setMaximumHeight(fontMetrics().lineSpacing() * lines);
        area->hide();
        return area;
    };
    m_errors = scrolled(m_fileError, 8);
    m_warnings = scrolled(m_fileWarnings, 4);
    m_form = new QWidget;
    m_formLayout = new QFormLayout(m_form);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_form);
    // The docks share the window's height: neither part asks for much of it.
    m_tree->setMinimumHeight(48);
    scroll->setMinimumHeight(48);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_errors);
    layout->addWidget(m_tree, 2);
    layout->addWidget(m_title);
    layout->addWidget(scroll, 3);
    layout->addWidget(m_warnings);

    fillTree();
    // The item is null when the tree loses its current one. The comparison with m_selected ends
    // the circle with select(), which sets the tree's current item itself.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item && item->text(0) != m_selected)
            select(item->text(0));
    });
    connect(&m_document, &DesignDocument::designChanged, this, &PropertyPanel::refresh);
    connect(&m_document, &DesignDocument::stateChanged, this, &PropertyPanel::showFileProblems);
    // The document may have had problems before the panel was connected, so they are shown once
    // without waiting for a signal.
    showFileProblems();
}

// The file's errors above the tree; its warnings, which stop nothing, below the form.
void PropertyPanel::showFileProblems()
{
    // The text is set even without an error; the visibility below decides whether it is seen.
    m_fileError->setText("Until the design file is mended, the device keeps the last good design (at the "
                         "start, the built-in one):\n" +
                         m_document.fileError());
    const std::vector<DesignProblem> &warnings = m_document.fileWarnings();
    m_fileWarnings->setText(describeProblems(QFileInfo(m_document.path()).fileName(), warnings, 50, "warning: "));
    const bool error = !m_document.fileError().isEmpty();
    m_fileError->setVisible(error);
    m_errors->setVisible(error);
    m_fileWarnings->setVisible(!warnings.empty());
    m_warnings->setVisible(!warnings.empty());
}

void PropertyPanel::fillTree()
{
    std::map<QString, QTreeWidgetItem *> items;
    // Parents have to come before their children in the design's list: items.at() throws for a
    // parent not yet added. The names are the keys, so they have to be unique for children to land
    // under the right item.
    for (const ElementLook &e : m_document.design()->elements) {
        QTreeWidgetItem *item = e.parent.isEmpty() ? new QTreeWidgetItem(m_tree)
                                                   : new QTreeWidgetItem(items.at(e.parent));
        item->setText(0, e.name);
        item->setText(1, kindName(e.kind));
        items[e.name] = item;
    }
    m_tree->expandAll();
}

void PropertyPanel::select(const QString &element)
{
    // An unknown name changes nothing and emits nothing.
    if (!m_document.design()->element(element))
        return;
    // Set before the tree's current item: the handler of currentItemChanged then finds the same
    // name and does not call select() a second time.
    m_selected = element;
    const QList<QTreeWidgetItem *> found = m_tree->findItems(element, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty() && m_tree->currentItem() != found.front())
        m_tree->setCurrentItem(found.front());
    buildForm();
    // Emitted even if the element was selected already, so a listener that calls select() back
    // needs a check of its own.
    emit selectionChanged(element);
}

void PropertyPanel::buildForm()
{
    // removeRow() deletes the row's widgets, while the `show` functions in m_editors still point
    // at them. The list is cleared right after, before anything can call refresh().
    while (m_formLayout->rowCount() > 0)
        m_formLayout->removeRow(0);
    m_editors.clear();
    // Not null, because select() has just looked the same name up.
    const ElementLook *e = m_document.design()->element(m_selected);
    m_title->setText(QString("%1 (%2)").arg(m_selected, kindName(e->kind)));
    for (const ElementProperty &p : elementProperties()) {
        if (!hasProperty(*e, p))
            continue;
        // A copy, so that an editor writes to the element it was built for. The property is held
        // by address, here and in m_editors, so the list from elementProperties() has to outlive
        // the form.
        const QString name = m_selected;
        PropertyEditor editor = makePropertyEditor(*e, p, [this, name, &p](const QVariant &value) {
            m_document.setProperty(name, p, value);
        });
        // A caption filled by the device is still shown, but cannot be edited.
        if (e->filled && QLatin1String(p.key) == QLatin1String("caption")) {
            editor.widget->setEnabled(false);
            editor.widget->setToolTip("The device writes this caption itself: a time, a date or one of the texts");
        }
        m_formLayout->addRow(p.label, editor.widget);
        m_editors.emplace_back(&p, std::move(editor));
    }
    // The editors are made without values; this gives them their first ones.
    refresh();
}

void PropertyPanel::refresh()
{
    // Looked up afresh each time, as a pointer into an earlier design may no longer hold. If the
    // element is gone, the form keeps the values it last showed.
    const ElementLook *e = m_document.design()->element(m_selected);
    if (!e)
        return;
    for (auto &[property, editor] : m_editors)
        editor.show(property->get(*e));
}

} // namespace studio
