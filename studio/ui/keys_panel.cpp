// The table filled from the session's key-map rows; an edited cell becomes the document's edit,
// and the table is filled again from the design that edit makes.
#include "studio/ui/keys_panel.h"
#include "studio/rig/key_actions.h"
#include "studio/session/design_document.h"
#include "studio/session/design_storyboard.h"
#include "studio/session/key_map_table.h"
#include "studio/session/live_device.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace studio {

namespace {

// Each cell carries this index. edited() hands it to withAction(), because a row's position in the
// table need not be its position in the key map once the shown screen's rows come first.
constexpr int kRowIndex = Qt::UserRole;      // the row's place in the design's key map

// The actions by name, each with what it does, chosen from a list that takes effect at once.
class ActionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The view calls this when an edit trigger fires on an Action cell. The box belongs to
    // `parent`, and its entries are read from keyActions() anew for each edit.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        for (const KeyActionInfo &a : keyActions()) {
            box->addItem(a.name);
            box->setItemData(box->count() - 1, a.does, Qt::ToolTipRole);
        }
        // The signal activated comes only from the user's own choice, so the setCurrentText in
        // setEditorData cannot commit an edit by itself.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, box] {
            // createEditor is const and the signals are not, hence the casts. The commit goes
            // first: it makes the view call setModelData while the box still holds the choice, and
            // only then may the editor close.
            emit const_cast<ActionDelegate *>(this)->commitData(box);
            emit const_cast<ActionDelegate *>(this)->closeEditor(box);
        });
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // This changes the item's text, and the table then emits itemChanged, which is how the
        // choice reaches KeysPanel::edited().
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }
};

// Looks the action up by its exact name. An action not in the list gives an empty string, which
// leaves only the hint in the cell's tooltip.
QString doesOf(const QString &action)
{
    for (const KeyActionInfo &a : keyActions())
        if (a.name == action)
            return a.does;
    return {};
}

} // namespace

// Edits arrive through itemChanged, while changes of design and storyboard arrive through
// refresh(). The device has no connection here, so the owner must call refresh() when its screen
// changes. The table stays empty until the first refresh() has queued a fill.
KeysPanel::KeysPanel(DesignDocument &document, LiveDevice &device, DesignStoryboard &storyboard, QWidget *parent)
    : QWidget(parent), m_document(document), m_device(device), m_storyboard(storyboard)
{
    m_where = new QLabel;
    m_where->setObjectName("keysWhere");
    m_where->setWordWrap(true);
    m_table = new QTableWidget(0, 4);
    m_table->setObjectName("keyTable");
    m_table->setHorizontalHeaderLabels({"Screens", "Key", "Action", "Enabled"});
    m_table->horizontalHeaderItem(EnabledColumn)
        ->setToolTip("The key's button: checked where it is enabled on the screen shown; over the row's screens elsewhere");
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers matter only for cells flagged ItemIsEditable, which fill() sets on the Action
    // column alone; the check boxes work without an editor.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);
    // The table does not take ownership of a delegate set this way, so the delegate is made its
    // child to be freed with it.
    m_table->setItemDelegateForColumn(ActionColumn, new ActionDelegate(m_table));
    m_table->horizontalHeader()->setSectionResizeMode(ScreensColumn, QHeaderView::Stretch);
    m_table->setMinimumHeight(48);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_where);
    layout->addWidget(m_table);
    connect(m_table, &QTableWidget::itemChanged, this, &KeysPanel::edited);
    connect(&m_document, &DesignDocument::designChanged, this, &KeysPanel::refresh);
    connect(&m_storyboard, &DesignStoryboard::updated, this, &KeysPanel::refresh);
}

// Compares the design, the pair and the number of pairs with those last asked for, and returns if
// all three are the same. Designs are compared by pointer, and holding the shared_ptr keeps a
// freed design's address from being taken for a new one.
void KeysPanel::refresh()
{
    // The pair is asked for only while the device is on; no pair stands for a device that is off.
    const std::optional<Pair> pair = m_device.on() ? std::optional<Pair>(m_device.pair()) : std::nullopt;
    const std::size_t screens = m_storyboard.map().pairs.size();
    if (m_document.design() == m_shownDesign && pair == m_shownPair && screens == m_shownScreens)
        return;
    // Stored before the fill is queued, so when several calls come before it runs, the one fill
    // uses the values of the last.
    m_shownDesign = m_document.design();
    m_shownPair = pair;
    m_shownScreens = screens;
    // Once control is back in the event loop: an edit made from a cell must not replace that
    // cell while it tells of its change, and changes that come together fill the table once.
    if (!m_fillAsked) {
        m_fillAsked = true;
        QMetaObject::invokeMethod(this, &KeysPanel::fill, Qt::QueuedConnection);
    }
}

// Copies the shown state to the filled state and builds the rows from that. The two can differ
// while a fill is queued, and edited() must work on the filled one, since the row indexes in the
// cells belong to it. A design must have been stored before this runs.
void KeysPanel::fill()
{
    // Cleared first, so that a change from here on can queue another fill.
    m_fillAsked = false;
    m_filling = true;
    m_filledDesign = m_shownDesign;
    m_filledPair = m_shownPair;
    const std::vector<KeyMapRow> rows = keyMapTable(*m_filledDesign, m_filledPair, m_storyboard.map().pairs);
    m_where->setText(m_filledPair ? QString("On %1: its rows first; the first row for a key acts, the rest are greyed.")
                                       .arg(pairName(*m_filledPair))
                                  : QString("The device is off: the whole key map, in the order a key consults it."));
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const KeyMapRow &row = rows[std::size_t(r)];
        // Makes one cell and gives it to the table, which owns it from then on and deletes the
        // item it replaces. The returned pointer is for tooltips and check states set afterwards.
        const auto cell = [&](Column column, const QString &text, Qt::ItemFlags flags) {
            auto *item = new QTableWidgetItem(text);
            item->setFlags(flags);
            item->setData(kRowIndex, qulonglong(row.index));
            // This test and the next are exact opposites, so a row is either greyed or bold: bold
            // if it is for this screen and no earlier row hides it, greyed otherwise.
            if (row.hiddenHere || !row.here)
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            if (row.here && !row.hiddenHere) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_table->setItem(r, column, item);
            return item;
        };
        const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        cell(ScreensColumn, row.screens, shown)->setToolTip(row.screens);
        cell(KeyColumn, row.key, shown);
        cell(ActionColumn, row.action, shown | Qt::ItemIsEditable)
            ->setToolTip(doesOf(row.action) + "\nDouble-click to choose another action");
        // Only a row with a value here gets a check box. The tooltip reads the filled pair, so a
        // value must come only when there is one.
        if (row.enabledHere) {
            QTableWidgetItem *enabled = cell(EnabledColumn, QString(), shown | Qt::ItemIsUserCheckable);
            enabled->setCheckState(*row.enabledHere ? Qt::Checked : Qt::Unchecked);
            enabled->setToolTip(QString("%1's button on %2").arg(row.key, pairName(*m_filledPair)));
        } else {
            cell(EnabledColumn, row.enabled, shown);
        }
        // Replaces the tooltip set on the Action cell above, so it has to come after it.
        if (row.hiddenHere)
            m_table->item(r, ActionColumn)->setToolTip("An earlier row for " + row.key + " acts on this screen");
    }
    m_table->resizeColumnToContents(KeyColumn);
    m_table->resizeColumnToContents(ActionColumn);
    m_filling = false;
}

// Handles itemChanged for every column. A change that fits neither branch, such as an action name
// not in the list, makes no edit, and the refill at the end puts the cell back.
void KeysPanel::edited(QTableWidgetItem *item)
{
    // Filling emits itemChanged too, for instance when a check state is set on an item already in
    // the table; those changes are not the user's.
    if (m_filling)
        return;
    const std::size_t index = item->data(kRowIndex).toULongLong();
    const QString key = m_table->item(item->row(), KeyColumn)->text();
    if (item->column() == ActionColumn && keyActionNames().contains(item->text())) {
        m_document.edit(withAction(*m_filledDesign, index, item->text()),
                        QString("%1 on %2: %3").arg(key, m_table->item(item->row(), ScreensColumn)->text(), item->text()));
    } else if (item->column() == EnabledColumn && m_filledPair) {
        const bool on = item->checkState() == Qt::Checked;
        // Goes by pair and key instead of the row's index, because the button belongs to the
        // screen shown and not to one row of the key map.
        m_document.edit(withEnabled(*m_filledDesign, *m_filledPair, key, on),
                        QString("%1's button on %2: %3").arg(key, pairName(*m_filledPair), on ? "enabled" : "disabled"));
    }
    // An edit that changed nothing leaves the table to show the design as it is.
    if (m_document.design() == m_filledDesign && !m_fillAsked) {
        m_fillAsked = true;
        QMetaObject::invokeMethod(this, &KeysPanel::fill, Qt::QueuedConnection);
    }
}

} // namespace studio
