// Figures as a statistics teacher writes them, worked out apart from the lesson.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

// The value to two decimals, rounded half up, and then raised by `cents` hundredths.
inline std::string TwoDecimals(double value, int cents = 0) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", (std::floor(value * 100 + 0.5) + cents) / 100);
  return text;
}
