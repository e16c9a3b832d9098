// Pick mode over the front panel: the screen element under the pointer is outlined
// with its name, a click selects it, and arrow keys nudge the one selected.
#pragma once

#include <QWidget>
#include <functional>

namespace studio {

class PickOverlay : public QWidget {
    Q_OBJECT
public:
    // Lies over `host`, the front panel's place; `elementAt` names the design
    // element at a point of the host, or gives an empty string.
    PickOverlay(QWidget *host, std::function<QString(QPoint)> elementAt,
                   std::function<QRect(const QString &)> elementRect);

    void setActive(bool on);
    bool active() const { return m_active; }
    void setSelected(const QString &element);
    QString hovered() const { return m_hovered; }
    // Above the front panel again, after a new window has been put in the host.
    void cover();

signals:
    void selected(const QString &element);
    void nudged(int dx, int dy);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *) override;

private:
    void outline(QPainter &painter, const QString &element, const QColor &colour, bool withName);

    std::function<QString(QPoint)> m_elementAt;
    std::function<QRect(const QString &)> m_elementRect;
    bool m_active = false;
    QString m_hovered;
    QString m_selected;
};

} // namespace studio
