// The values the device keeps for the whole run of the program, outside any window.
#pragma once

// Puts each of them as a fresh start of the program has it. A host that
// starts the device more than once in one process calls it before building
// each window, so that no start inherits what an earlier one left.
void freshProgramState();
