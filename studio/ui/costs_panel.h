// The Costs dock: what each task costs in key presses in the design being edited, best, mean and
// worst, each task whose cost differs from the saved design's marked with what it was.
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace studio {

class DesignStoryboard;

class CostsPanel : public QWidget {
    Q_OBJECT
public:
    explicit CostsPanel(DesignStoryboard &storyboard, QWidget *parent = nullptr);

    void refresh();
    QTableWidget *table() const { return m_table; }
    QLabel *summary() const { return m_summary; }

signals:
    void shown();                            // the costs are only found while someone can see them
    void hidden();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    DesignStoryboard &m_storyboard;
    QLabel *m_summary;
    QTableWidget *m_table;
};

} // namespace studio
