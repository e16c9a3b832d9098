// Ctrl+C as a request to stop cleanly: while a CatchInterrupt lives, SIGINT only sets a flag.
#pragma once

namespace studio {

class CatchInterrupt {
public:
    CatchInterrupt();
    ~CatchInterrupt();
    CatchInterrupt(const CatchInterrupt &) = delete;
    CatchInterrupt &operator=(const CatchInterrupt &) = delete;

    // Whether Ctrl+C came since this one was made.
    static bool interrupted();

private:
    void (*m_previous)(int);
};

} // namespace studio
