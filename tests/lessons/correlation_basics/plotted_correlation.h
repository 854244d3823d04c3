#pragma once

#include <optional>
#include <vector>

#include "tests/support/screen_reader.h"
#include "toolkit/samples.h"

// The r of the yellow pixels in the scatter frame, which is all that a student has to go by.
// Points that overlap make it a little inexact.
inline std::optional<Real6> PlottedCorrelation() {
  std::vector<Real6> across, up;
  for (int y = 0; y < 175; ++y) {
    for (int x = 71; x <= 271; ++x) {
      if (ShownPixel(x, y) != Yellow) continue;
      across.push_back(x);
      up.push_back(-y);
    }
  }
  return PearsonR(across, up);
}
