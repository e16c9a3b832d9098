// The window kind: its background, text and button faces in the system colours, following the desktop's scheme.
#pragma once

#include <QWidget>

namespace platform {

// A top-level window filled with clBtnFace, its text in clWindowText. When the
// application's palette changes (the desktop switches scheme), it takes the
// new colours and repaints everything in it.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    void applySystemColours();
};

} // namespace platform
