// Half-size pictures in a grid, a changed screen framed and named so.
#include "studio/ui/storyboard_panel.h"
#include "studio/session/design_storyboard.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace studio {

namespace {

// Pixels on each side of a picture. The pixmap and the list's icon size both add it twice, so they
// have to change together.
constexpr int kFrame = 4;
const QColor kChanged(230, 120, 0);

QPixmap thumbnail(const StoryboardScreen &s)
{
    const QImage half = s.picture.scaled(s.picture.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap(half.size() + QSize(2 * kFrame, 2 * kFrame));
    // The colour fills the whole pixmap and the picture then covers all but the outer 4 pixels,
    // which leaves a frame. An unchanged screen gets a transparent frame of the same width, so an
    // edit does not alter the size of its thumbnail.
    pixmap.fill(s.changed ? kChanged : Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawImage(kFrame, kFrame, half);
    return pixmap;
}

} // namespace

StoryboardPanel::StoryboardPanel(DesignStoryboard &storyboard, QWidget *parent)
    : QWidget(parent), m_storyboard(storyboard)
{
    m_summary = new QLabel("Exploring every screen…");
    m_summary->setObjectName("storyboardSummary");
    m_list = new QListWidget;
    m_list->setObjectName("storyboardScreens");
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setIconSize(QSize(481 / 2 + 2 * kFrame, 329 / 2 + 2 * kFrame));
    m_list->setSpacing(6);
    m_list->setUniformItemSizes(true);
    m_list->setMinimumHeight(48);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    // The "Exploring" text stands until the first updated() brings refresh().
    connect(&m_storyboard, &DesignStoryboard::updated, this, &StoryboardPanel::refresh);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The pair's name is read from the item's data because its text may end in "(changed)".
        emit screenChosen(item->data(Qt::UserRole + 1).toString());
    });
}

void StoryboardPanel::showEvent(QShowEvent *event)
{
    // Qt sends this event each time the panel comes into view, not just the first time, so whoever
    // listens to shown() must expect it repeatedly.
    QWidget::showEvent(event);
    emit shown();
}

void StoryboardPanel::refresh()
{
    const std::vector<StoryboardScreen> &screens = m_storyboard.screens();
    m_list->setUpdatesEnabled(false);
    // With the same number of screens the items are reused and only refilled, so an edit does not
    // lose the selection or the scroll position.
    if (m_list->count() != int(screens.size())) {
        m_list->clear();
        // An item made with the list as its parent adds itself to the list, which then owns it.
        for (std::size_t i = 0; i < screens.size(); ++i)
            new QListWidgetItem(m_list);
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const StoryboardScreen &s = screens[i];
        QListWidgetItem *item = m_list->item(int(i));
        item->setIcon(QIcon(thumbnail(s)));
        item->setText(s.changed ? pairName(s.pair) + "  (changed)" : pairName(s.pair));
        item->setData(Qt::UserRole, s.changed);
        item->setData(Qt::UserRole + 1, pairName(s.pair));
        item->setToolTip(pairName(s.pair) + ": a double-click takes the device there");
        // The empty brush returns a reused item to the list's normal text colour once its screen
        // is no longer changed.
        item->setForeground(s.changed ? QBrush(kChanged.darker(130)) : QBrush());
    }
    m_list->setUpdatesEnabled(true);
    QString summary = QString("%1 screens; %2 changed since the design was saved (framed)")
                          .arg(screens.size())
                          .arg(m_storyboard.changedCount());
    if (!m_storyboard.errors().isEmpty())
        summary += "\n" + m_storyboard.errors().join("\n");
    m_summary->setText(summary);
}

} // namespace studio
