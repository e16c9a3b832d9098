// Groups as tree items with their screens below; the selection says what Accept and Reject take.
#include "studio/ui/review_panel.h"
#include "studio/session/storyboard_review.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace studio {

namespace {

QPushButton *button(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

} // namespace

ReviewPanel::ReviewPanel(StoryboardReview &review, std::function<std::shared_ptr<const Design>()> design,
                         QWidget *parent)
    : QWidget(parent), m_review(review), m_design(std::move(design))
{
    m_folder = new QLineEdit;
    m_folder->setObjectName("acceptedFolder");
    m_folder->setPlaceholderText("the accepted storyboard, as storyboard/ of the project");
    auto *choose = button("Choose…", "chooseAccepted");
    auto *run = button("Review the design", "reviewNow");
    auto *accept = button("Accept", "acceptSelected");
    auto *reject = button("Reject", "rejectSelected");
    m_summary = new QLabel("Review the current design against an accepted storyboard.");
    m_summary->setObjectName("reviewSummary");
    m_tree = new QTreeWidget;
    m_tree->setObjectName("reviewTree");
    m_tree->setHeaderLabels({"Change", "Screens"});
    m_tree->setMinimumHeight(48);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(choose);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(buttons);
    layout->addWidget(m_summary);
    layout->addWidget(m_tree);

    connect(choose, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, "The accepted storyboard", m_folder->text());
        if (!folder.isEmpty())
            setAcceptedFolder(folder);
    });
    connect(m_folder, &QLineEdit::editingFinished, this, [this] { setAcceptedFolder(m_folder->text()); });
    connect(run, &QPushButton::clicked, this, &ReviewPanel::reviewNow);
    connect(accept, &QPushButton::clicked, this, &ReviewPanel::acceptSelected);
    connect(reject, &QPushButton::clicked, this, &ReviewPanel::rejectSelected);
    connect(&m_review, &StoryboardReview::updated, this, &ReviewPanel::refresh);
}

void ReviewPanel::setAcceptedFolder(const QString &folder)
{
    m_folder->setText(folder);
    m_review.setAcceptedFolder(folder);
    emit acceptedFolderChanged(folder);
}

void ReviewPanel::reviewNow() { say(m_review.review(m_design())); }

void ReviewPanel::acceptSelected() { say(m_review.accept(selectedScreens())); }

void ReviewPanel::rejectSelected() { m_review.reject(selectedScreens()); }

void ReviewPanel::say(const QString &problem)
{
    if (!problem.isEmpty())
        m_summary->setText(problem);
}

// The screens of the selected item: a group's, or one screen's; none selected: every one.
QStringList ReviewPanel::selectedScreens() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toStringList() : QStringList();
}

void ReviewPanel::refresh()
{
    const Review &r = m_review.current();
    m_tree->clear();
    const auto add = [this](QTreeWidgetItem *parent, const QString &text, const QStringList &screens,
                            const QString &tip = QString()) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, text);
        item->setText(1, QString::number(screens.size()));
        item->setData(0, Qt::UserRole, screens);
        item->setToolTip(0, tip);
        return item;
    };
    for (const ChangeGroup &g : r.groups) {
        QTreeWidgetItem *group = add(nullptr, g.elements.join(", "), g.screens, "Cause: " + g.cause);
        for (const QString &screen : g.screens)
            add(group, screen, {screen});
    }
    if (!r.missing.isEmpty()) {
        QTreeWidgetItem *missing = add(nullptr, "no accepted picture", r.missing);
        for (const QString &screen : r.missing)
            add(missing, screen, {screen});
    }
    if (!r.removed.isEmpty()) {
        QTreeWidgetItem *removed = add(nullptr, "no longer reached", r.removed);
        for (const QString &screen : r.removed)
            add(removed, screen, {screen});
    }
    for (const TransitionChange &t : r.transitions)
        add(nullptr, QString("%1 %2: %3 -> %4").arg(t.from, t.input, t.before.join(" or "), t.after.join(" or ")), {},
            "Accept with nothing selected to accept the whole storyboard, transitions included");
    m_tree->expandAll();
    m_summary->setText(!r.error.isEmpty() ? r.error
                       : r.clean()        ? QString("Everything is accepted.")
                                          : QString("%1 screens changed in %2 groups; %3 without an accepted "
                                                    "picture; %4 transitions changed. New storyboard: %5")
                                                .arg(r.changed.size())
                                                .arg(r.groups.size())
                                                .arg(r.missing.size())
                                                .arg(r.transitions.size())
                                                .arg(m_review.newFolder()));
}

} // namespace studio
