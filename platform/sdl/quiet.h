// The libraries under SDL write to the terminal about every display and sound system that they
// try and do not find. None of it concerns a student.
#pragma once

#include <functional>
#include <string_view>

// Calls a function with standard error shut off, and returns its result.
bool Quietly(const std::function<bool()>& attempt);

// Writes a line to standard error as the user gave it, also while it is shut off; from any thread,
// and without taking memory.
void SayToTheUser(std::string_view line);
