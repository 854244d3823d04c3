// The libraries under SDL write to the terminal about every display and sound system that they
// try and do not find. None of it concerns a student.
#pragma once

#include <functional>

// Calls a function with standard error shut off, and returns its result.
bool Quietly(const std::function<bool()>& attempt);
