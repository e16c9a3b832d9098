// The keyboard panel: the key table in words and the repeat rate's field.
#include "studio/ui/keyboard_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace studio {

KeyboardPanel::KeyboardPanel(int rate, QWidget *parent) : QWidget(parent)
{
    auto *keys = new QLabel("Keyboard: arrow keys, Enter, Backspace = RETURN, S = STOP, P = POWER.");
    keys->setWordWrap(true);
    m_rate = new QSpinBox;
    m_rate->setObjectName("repeatRate");
    m_rate->setRange(0, 30);
    m_rate->setSuffix(" per second");
    m_rate->setSpecialValueText("no repeat");
    m_rate->setValue(rate);
    connect(m_rate, &QSpinBox::valueChanged, this, &KeyboardPanel::rateChanged);
    auto *layout = new QFormLayout(this);
    layout->addRow(keys);
    layout->addRow("A held key repeats", m_rate);
}

} // namespace studio
