// A line of status that never widens its dock: each line of the text shorter than
// the room is shown whole, a longer one cut in the middle with "…", the whole text
// as the tooltip.
#pragma once

#include <QFrame>

namespace studio {

class ElidedLabel : public QFrame {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // The lines as they are shown at the present width.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace studio
