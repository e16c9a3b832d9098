// Ticks counted in the sleep timer since its last count-down step.
#pragma once

#include <cstdint>

// Lives for the whole run, outside the window: never reset on entering or
// leaving the sleep timer.
extern std::uint16_t SleepTickCount;
