#pragma once

#include "toolkit/prose.h"

// Writes a label with its top-left corner at a point of the plotting frame.
inline void WriteLabel(Real6 x, Real6 y, const Piece& label) {
  PlotMoveTo(x, y);
  label.Write();
}
