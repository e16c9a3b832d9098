// What every element kind shares: alignment in its parent and the visibility toggle.
#pragma once

#include <QWidget>

namespace platform {

enum class Align { None, Top, Bottom, Client };

// Mixed into each element kind. An aligned element is laid out by its
// parent Panel; showing or hiding one makes the parent align again, and a
// hidden aligned element takes no room.
class Control {
public:
    explicit Control(QWidget *self) : m_self(self) {}
    virtual ~Control() = default;

    Align align() const { return m_align; }
    void setAlign(Align a);
    // Inverts the element's own visibility flag, whatever its parent shows.
    void toggle() { m_self->setVisible(m_self->isHidden()); }

protected:
    void visibilityChanged();                // call after QWidget::setVisible

private:
    friend class FormState;                  // keeps and puts back what the element shows
    QWidget *m_self;
    Align m_align = Align::None;
};

} // namespace platform
