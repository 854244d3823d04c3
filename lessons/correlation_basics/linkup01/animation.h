// The pace of everything that moves in the lesson.
#pragma once

#include <functional>

// Calls `drawStep` with 0 to steps - 1, and shows each step whole for a sixtieth of a second.
void Animate(int steps, const std::function<void(int)>& drawStep);
