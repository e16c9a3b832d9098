// The flag a signal handler may set, and the handler put back afterwards.
#include "studio/cli/interrupt.h"

#include <csignal>

namespace studio {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int) { g_interrupted = 1; }

} // namespace

CatchInterrupt::CatchInterrupt()
{
    g_interrupted = 0;
    m_previous = std::signal(SIGINT, onInterrupt);
}

CatchInterrupt::~CatchInterrupt() { std::signal(SIGINT, m_previous); }

bool CatchInterrupt::interrupted() { return g_interrupted != 0; }

} // namespace studio
