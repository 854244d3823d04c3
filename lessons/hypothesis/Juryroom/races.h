// What tells the Martians from the Venusians in the plots and beside them.
#pragma once

#include "lessons/hypothesis/Juryroom/situation.h"
#include "platform/screen.h"

struct Race {
  const char* caption;
  const char* letter;
  Colour colour;
  const Real6& mean;
  const Real6& spread;
};

inline constexpr Race Martians = {"Martians:  ", "m", LightCyan, MartianMean, MartianSpread};
inline constexpr Race Venusians = {"Venusians: ", "v", Yellow, VenusianMean, VenusianSpread};
