// A device's context: the platform's, and the values the device keeps for the whole run of the program.
#pragma once

#include "platform/context.h"

#include <cstdint>

// One for each start of the program: `harlonpell` builds one, a host as many
// as it starts devices. Nothing in it outlives the start it stands for.
struct DeviceContext : platform::Context {
    // Ticks counted in the sleep timer since its last count-down step; never
    // reset on entering or leaving the sleep timer, 0 when the program starts.
    std::uint16_t SleepTickCount = 0;
};
