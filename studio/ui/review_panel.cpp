// Groups as tree items with their screens below, each screen with its accepted and new pictures
// side by side; the selection says what Accept and Reject take.
#include "studio/ui/review_panel.h"
#include "studio/explore/review_report.h"
#include "studio/session/storyboard_review.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace studio {

namespace {

// A screen's picture in the tree: a fifth of its size.
constexpr QSize kThumbnail(96, 66);
// Two thumbnails and this gap make an icon 196 by 66. sideBySide() and the tree's icon size both
// compute it from these constants, so that the tree does not scale the pictures again.
constexpr int kThumbnailGap = 4;

QPushButton *button(const QString &text, const char *name)
{
    // Made without a parent: the panel's layout gives it one, and with it an owner.
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// A line that never widens the dock: it holds the whole text, which its tooltip shows, and
// paints as much as its width allows, ending in "…".
class ElidedLine : public QLabel {
public:
    // Ignored makes the layout disregard the width the text asks for, so a long message cannot
    // push the dock wider.
    ElidedLine() { setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect room = contentsRect();
        // Shortened at each paint for the present width, while text() stays whole. That is why
        // summaryText() can return the full message however narrow the dock is.
        style()->drawItemText(&p, room, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()), foregroundRole());
    }
};

// A screen's pictures above its name, so that the name has the whole width of the column.
class PicturesAboveNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Rows without an icon, such as the groups, transitions and costs, keep the usual layout.
        if (option->features & QStyleOptionViewItem::HasDecoration) {
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationAlignment = Qt::AlignLeft | Qt::AlignTop;
            option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }
};

// The accepted picture on the left, the new one on the right; a frame where one has none.
QIcon sideBySide(const QImage &accepted, const QImage &fresh)
{
    QPixmap both(2 * kThumbnail.width() + kThumbnailGap, kThumbnail.height());
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The left picture takes x 0 to 95 and the right one 100 to 195.
    const QRect left(QPoint(), kThumbnail), right(QPoint(kThumbnail.width() + kThumbnailGap, 0), kThumbnail);
    for (const auto &[room, picture] : {std::pair{left, accepted}, std::pair{right, fresh}}) {
        // A picture that could not be loaded is null too, so it also appears as "none".
        if (picture.isNull()) {
            p.setPen(Qt::gray);
            p.drawRect(room.adjusted(0, 0, -1, -1));
            p.drawText(room, Qt::AlignCenter, "none");
        } else {
            // Scaled to fill its half whatever its own proportions are.
            p.drawImage(room, picture);
        }
    }
    return QIcon(both);
}

// A missing or unreadable file gives a null image, which sideBySide() draws as an empty frame.
QImage pictureIn(const QString &folder, const QString &screen) { return QImage(folder + "/" + screen + ".png"); }

} // namespace

ReviewPanel::ReviewPanel(StoryboardReview &review, std::function<const StateMap &()> explored, QWidget *parent)
    : QWidget(parent), m_review(review), m_explored(std::move(explored))
{
    m_folder = new QLineEdit;
    m_folder->setObjectName("acceptedFolder");
    m_folder->setPlaceholderText("the accepted storyboard, as storyboard/ of the project");
    auto *choose = button("Choose…", "chooseAccepted");
    auto *run = button("Review the design", "reviewNow");
    m_accept = button("Accept", "acceptSelected");
    m_reject = button("Reject", "rejectSelected");
    m_summary = new ElidedLine;
    m_summary->setObjectName("reviewSummary");
    // say() writes to m_summary, so the label has to exist by now.
    say("Review the current design against an accepted storyboard.");
    m_tree = new QTreeWidget;
    m_tree->setObjectName("reviewTree");
    m_tree->setHeaderLabels({"Change", "Screens"});
    m_tree->setIconSize(QSize(2 * kThumbnail.width() + kThumbnailGap, kThumbnail.height()));
    // A view does not own its delegate; the tree as parent deletes it. Column 1 keeps the standard
    // one.
    m_tree->setItemDelegateForColumn(0, new PicturesAboveNames(m_tree));
    // Rows with pictures are over 66 pixels high: scrolling by whole rows would jump.
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Otherwise the last column would take the spare width that the first needs for names and
    // pictures.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->setMinimumHeight(48);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(choose);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(buttons);
    layout->addWidget(m_summary);
    layout->addWidget(m_tree);
    // Nothing can be accepted before a review; refresh() enables both buttons once one has found
    // differences.
    m_accept->setEnabled(false);
    m_reject->setEnabled(false);

    connect(choose, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, "The accepted storyboard", m_folder->text());
        // A cancelled dialog gives an empty name and keeps the present folder.
        if (!folder.isEmpty())
            setAcceptedFolder(folder);
    });
    // A typed path is taken at Enter or when the field loses the focus, not at each key, so half a
    // path is not passed on.
    connect(m_folder, &QLineEdit::editingFinished, this, [this] { setAcceptedFolder(m_folder->text()); });
    connect(run, &QPushButton::clicked, this, &ReviewPanel::reviewNow);
    connect(m_accept, &QPushButton::clicked, this, &ReviewPanel::acceptSelected);
    connect(m_reject, &QPushButton::clicked, this, &ReviewPanel::rejectSelected);
    // The tree follows this signal alone: reviewNow(), acceptSelected() and rejectSelected() call
    // the review and do not rebuild anything themselves.
    connect(&m_review, &StoryboardReview::updated, this, &ReviewPanel::refresh);
}

void ReviewPanel::setAcceptedFolder(const QString &folder)
{
    // setText() does not cause editingFinished, so this does not call itself again through the
    // field. The signal below goes out even for an unchanged folder.
    m_folder->setText(folder);
    m_folder->setToolTip(folder);
    m_review.setAcceptedFolder(folder);
    emit acceptedFolderChanged(folder);
}

void ReviewPanel::reviewNow()
{
    // The storyboard is asked for at each review, so it is the one `explored` gives at that
    // moment. An empty answer means there was no problem. A problem is said after the call
    // returns, so it replaces a summary written by a refresh during it.
    const QString problem = m_review.review(m_explored());
    if (!problem.isEmpty())
        say(problem);
}

void ReviewPanel::acceptSelected()
{
    // The list of screens is read before the call, since a refresh deletes the items it comes
    // from.
    const QString problem = m_review.accept(selectedScreens());
    if (!problem.isEmpty())
        say(problem);
}

void ReviewPanel::rejectSelected() { m_review.reject(selectedScreens()); }

QString ReviewPanel::summaryText() const { return m_summary->text(); }

void ReviewPanel::say(const QString &text)
{
    m_summary->setText(text);
    m_summary->setToolTip(text);
}

// The screens of the selected item: a group's, or one screen's; none selected: every one.
QStringList ReviewPanel::selectedScreens() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // The list comes from the item's data, not its text. Transition and cost rows carry an empty
    // list, so they pass on the same as no selection.
    return item ? item->data(0, Qt::UserRole).toStringList() : QStringList();
}

QTreeWidgetItem *ReviewPanel::addItem(QTreeWidgetItem *parent, const QString &text, const QStringList &screens,
                                      const QString &tip)
{
    // The constructor puts the item into the tree, which then owns it. The pointer is good until
    // the next refresh() clears the tree.
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    // selectedScreens() reads this list back, so it has to name the screens the row stands for.
    item->setData(0, Qt::UserRole, screens);
    item->setToolTip(0, tip);
    return item;
}

// A group: its screens counted, each screen below it with its pictures.
QTreeWidgetItem *ReviewPanel::addGroup(const QString &text, const QStringList &screens, const QString &tip)
{
    QTreeWidgetItem *group = addItem(nullptr, text, screens, tip);
    group->setText(1, QString::number(screens.size()));
    group->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    group->setToolTip(1, counted(screens.size(), "screen"));
    return group;
}

void ReviewPanel::refresh()
{
    const Review &r = m_review.current();
    // Deletes every item, the current one included, so a selection does not outlast a refresh.
    m_tree->clear();
    // Each screen's row carries a list of just its own name, so that it can be accepted or
    // rejected apart from its group.
    const auto addScreen = [this](QTreeWidgetItem *group, const QString &screen, const QImage &accepted,
                                  const QImage &fresh) {
        addItem(group, screen, {screen}, screen + ": accepted on the left, new on the right")
            ->setIcon(0, sideBySide(accepted, fresh));
    };
    for (const ChangeGroup &g : r.groups) {
        QTreeWidgetItem *group = addGroup(g.cause, g.screens, g.cause);
        // A screen is put under each group that names it, so one with two causes appears twice.
        for (const ScreenChange &c : r.changed)
            if (g.screens.contains(c.screen))
                addScreen(group, c.screen, c.before, c.after);
    }
    if (!r.missing.isEmpty()) {
        QTreeWidgetItem *missing = addGroup("no accepted picture", r.missing, "New screens, never accepted");
        // The left half stays an empty frame, as there is no accepted picture to compare with.
        for (const QString &screen : r.missing)
            addScreen(missing, screen, QImage(), m_review.picture(screen));
    }
    if (!r.removed.isEmpty()) {
        QTreeWidgetItem *removed = addGroup("no longer reached", r.removed, "Accepted screens the design no longer reaches");
        // The picture is read from the accepted folder, and the right half stays empty because the
        // design gives no new one.
        for (const QString &screen : r.removed)
            addScreen(removed, screen, pictureIn(m_review.acceptedFolder(), screen), QImage());
    }
    for (const TransitionChange &t : r.transitions) {
        // Several targets are joined: "A" with input "x", going from B to B and C, reads "A x: B
        // -> B or C". All four texts go into one arg() call, so a "%1" within a name is not
        // replaced in turn.
        const QString text = QString("%1 %2: %3 -> %4")
                                 .arg(t.from, t.input, t.before.isEmpty() ? "(none)" : t.before.join(" or "),
                                      t.after.isEmpty() ? "(none)" : t.after.join(" or "));
        addItem(nullptr, text, {},
                text + "\nAccept with nothing selected to accept the whole storyboard, transitions included");
    }
    for (const CostChange &c : r.costs) {
        const QString text = QString("%1%2: %3 -> %4")
                                 .arg(c.failure ? "task made impossible: " : "cost: ", c.task, c.before, c.after);
        addItem(nullptr, text, {}, text + "\nKey presses: best / mean / worst");
    }
    m_tree->expandAll();
    // A review that ended in an error offers nothing to accept, even if it holds changes.
    const bool toAccept = r.error.isEmpty() && !r.clean();
    m_accept->setEnabled(toAccept);
    m_reject->setEnabled(toAccept);
    // The error is tested first, so that a failed review without changes is not announced as fully
    // accepted.
    say(!r.error.isEmpty() ? r.error
        : r.clean()        ? QString("Everything is accepted.")
                           : QString("Not accepted: %1. Accept copies into %2").arg(verdict(r), m_review.acceptedFolder()));
}

} // namespace studio
