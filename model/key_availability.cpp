// The key-availability table.
#include "model/key_availability.h"

// Decides which key buttons are enabled by searching a table of state and display sets for the
// first row that holds. A design's rows and the built-in ones go through the same search. The
// names here stand in file order, so the number beside a name, not its position, indexes the
// flags: LEFT is listed third but reads flags[5].
const std::array<KeyButtonName, KeyButtonCount> KeyButtonNames = {{
    {"UP", 2}, {"DOWN", 3}, {"LEFT", 5}, {"RIGHT", 4}, {"ENTER", 1}, {"RETURN", 0}, {"POWER", 6},
}};

namespace {

// A value's column in the table is its KeyFlags index: the off in the tsClockAlarm1, tdAlarm row
// is flags[5], LEFT.
constexpr bool on = true, off = false;

// Each row one pair: RETURN, ENTER, UP, DOWN, RIGHT, LEFT, POWER.
const std::vector<AvailabilityRow> kRows = {
    {states(tsClock),                displays(tdClock),      {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm1),          displays(tdAlarm),      {off, on,  on,  on,  on,  off, on}},
    {states(tsClockAlarm2),          displays(tdAlarm),      {off, on,  on,  on,  on,  off, on}},
    {states(tsClockAlarm1),          displays(tdDays),       {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm1),          displays(tdHour),       {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm1),          displays(tdMinute),     {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm2),          displays(tdDays),       {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm2),          displays(tdHour),       {off, on,  on,  on,  on,  on,  on}},
    {states(tsClockAlarm2),          displays(tdMinute),     {off, on,  on,  on,  on,  on,  on}},
    {states(tsDisplay),              displays(tdDisplay),    {off, off, on,  on,  on,  off, on}},
    {states(tsDisplay),              displays(tdBrightness), {off, off, on,  on,  off, on,  on}},
    {states(tsClockRadio),           displays(tdClockRadio), {on,  on,  on,  on,  on,  on,  on}},
    {states(tsClockRadioAlarm),      displays(tdClock),      {on,  on,  off, off, off, off, on}},
    {states(tsClockRadioAlarm),      displays(tdClockRadio), {on,  on,  on,  on,  off, off, on}},
    {states(tsClockRadioSleeptimer), displays(tdClockRadio), {on,  on,  on,  on,  off, off, on}},
    {states(tsWeather),              displays(tdWeather),    {on,  off, on,  on,  on,  on,  on}},
    {states(tsWeather),              displays(tdWeatherSat), {on,  on,  on,  on,  on,  off, on}},
    {states(tsWeather),              displays(tdWeather7J),  {on,  on,  on,  on,  off, on,  on}},
};

} // namespace

const std::vector<AvailabilityRow> &builtInAvailability() { return kRows; }

// Since the search stops at the first match, a narrow row must stand before a wider one that also
// covers its pair.
std::optional<KeyFlags> keyAvailability(const std::vector<AvailabilityRow> &rows, TState state, TDisplay display)
{
    // For tsWeather with tdWeatherSat the display bit is 1 << 3 = 8; the tdWeather row holds only
    // 4, so the next row answers.
    for (const AvailabilityRow &row : rows)
        if (holdsFor(row.states, row.displays, state, display))
            return row.flags;
    // The built-in table ends here for tsClock with tdAlarm, for example; this is distinct from a
    // row with flags off.
    return std::nullopt;
}

std::optional<KeyFlags> keyAvailability(TState state, TDisplay display)
{
    return keyAvailability(kRows, state, display);
}
