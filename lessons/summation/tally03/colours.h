#pragma once

#include "runtime/pen.h"

// Makes the pen light red, for what must catch the eye.
inline void UseAlertColour() {
  SetPenColor(LightRed);
}

// Makes the pen light cyan, the colour of titles and results.
inline void UseAccentColour() {
  SetPenColor(LightCyan);
}
