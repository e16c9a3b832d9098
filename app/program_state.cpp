// A fresh start's program-wide values: today the sleep timer's tick counter alone.
#include "app/program_state.h"
#include "controller/sleep_tick_count.h"

void freshProgramState() { SleepTickCount = 0; }
