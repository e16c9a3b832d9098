// The window kind: its background, text and button faces in the system colours, following the desktop's scheme.
#pragma once

#include <QWidget>

namespace platform {

class Context;

// A top-level window filled with clBtnFace, its text in clWindowText. When the
// application's palette changes (the desktop switches scheme), it takes the
// new colours and repaints everything in it.
class Form : public QWidget {
    Q_OBJECT
public:
    // Built in `context` when given (not owned): its elements' events run there.
    explicit Form(QWidget *parent = nullptr, Context *context = nullptr);
    Context *context() const { return m_context; }

protected:
    bool event(QEvent *e) override;

private:
    void applySystemColours();

    Context *m_context;
};

} // namespace platform
