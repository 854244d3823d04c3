// Choices that are made with one key, without ENTER.
#pragma once

#include <string_view>

// Reads keys at the pen until one is among `choices`, and returns it; its echo stays.
// Any other key is answered by `refuse` and then wiped out.
char ReadChoiceKey(std::string_view choices, void (*refuse)());
