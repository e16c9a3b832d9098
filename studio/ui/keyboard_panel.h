// Which keyboard keys press the remote's keys, and how fast a held key repeats.
#pragma once

#include <QWidget>

class QSpinBox;

namespace studio {

class KeyboardPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPanel(int rate, QWidget *parent = nullptr);

signals:
    void rateChanged(int perSecond);

private:
    QSpinBox *m_rate;
};

} // namespace studio
