// The machine's memory, as far as the rest of the desktop host needs it.
#pragma once

// Says in one line, which names the program, that there is not enough memory to go on, and ends
// the program with 1; from any thread, and without taking memory.
[[noreturn]] void EndForWantOfMemory();
