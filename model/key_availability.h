// Which key buttons are enabled in each (state, display) pair.
#pragma once

#include "model/device.h"
#include <array>
#include <optional>

// The seven key buttons of the availability table: RETURN, ENTER, UP, DOWN,
// RIGHT, LEFT, POWER.
constexpr int KeyButtonCount = 7;

using KeyFlags = std::array<bool, KeyButtonCount>;

// The flags of the pair's row, or nothing for a pair without a row (the
// buttons then keep the flags they have).
std::optional<KeyFlags> keyAvailability(TState state, TDisplay display);
