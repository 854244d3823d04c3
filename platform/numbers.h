// Real numbers, and numbers as text.
#pragma once

#include <optional>
#include <string_view>

#include "platform/text255.h"

using Real6 = double;

// The nearest integer, halves away from zero.
int Round(Real6 value);

// The integer part, towards zero.
int Trunc(Real6 value);

// The value right-aligned in `width` characters, or in more when it needs them.
Text255 IntToStr(int value, int width);

// The same with `decimals` places, rounded half up as a decimal of 12 digits would be.
// A value that rounds to zero has no minus sign.
Text255 RealToStr(Real6 value, int width, int decimals);

// The value in floating-point form in 17 characters, such as " 2.5000000000E+00".
Text255 RealToExponentForm(Real6 value);

// The value of a sign, digits with at most one point, and an exponent; none for any other text
// and for a number out of range.
std::optional<Real6> ParseNumber(std::string_view text);

// Whether the character is 0 to 9.
bool IsDigit(char character);

// A value from 0 to 99 as a clock shows it.
Text255 TwoDigits(int value);
