/*
 * Draws a summation sign with smaller limits centred on it. DrawSigmaWithLimits only shifts the
 * pen, then leaves the drawing to DrawSigmaWithLimitsEarly; Sum and EarlySum wrap the two, holding
 * copies of the limits.
 */
#include "toolkit/summation_sign.h"

#include <algorithm>

#include "toolkit/glyphs.h"

namespace {

void SelectLimitStyle(const TextSettings& style) {
  // Half of size 1 would be 0, so the small font steps in.
  if (style.size < 2) {
    SetTextStyle(FontSmall, style.direction, 2);
  } else {
    SetTextSize(style.size / 2);
  }
}

// Returns where the limit ends.
int WriteLimit(const Text255& limit, int centre, int y) {
  MovePen(centre - TextWidth(limit) / 2, y);
  WriteText(limit);
  return GetX();
}

// From the sign's left edge to its middle, which is left of the middle of its cell.
int HalfSign() {
  return CharWidth() / 2 - GetTextSettings().size;
}

}  // namespace

void DrawSigmaWithLimits(const Text255& lower, const Text255& upper) {
  const TextSettings style = GetTextSettings();
  SelectLimitStyle(style);
  const int halfLimit = std::max(TextWidth(lower), TextWidth(upper)) / 2;
  // HalfSign measures in the current style, so the sign's own must be back first.
  SetTextStyle(style);
  // If the wider limit's half is 20 and HalfSign gives 8, the pen moves 12, and that limit starts
  // at the old pen position.
  MovePen(GetX() + std::max(0, halfLimit - HalfSign()), GetY());
  DrawSigmaWithLimitsEarly(lower, upper);
}

void DrawSigmaWithLimitsEarly(const Text255& lower, const Text255& upper) {
  const TextSettings style = GetTextSettings();
  const int y = GetY();
  const int centre = GetX() + HalfSign();
  const int below = y + CharHeight();
  WriteSummationSign();
  const int signEnd = GetX();
  SelectLimitStyle(style);
  const int lowerEnd = WriteLimit(lower, centre, below);
  // CharHeight now measures the limit's style, while `below` was taken in the sign's.
  const int upperEnd = WriteLimit(upper, centre, y - CharHeight() - 1);
  SetTextStyle(style);
  MovePen(std::max({signEnd, lowerEnd + 1, upperEnd + 1}), y);
}

Piece Sum(const Text255& lower, const Text255& upper) {
  return Piece([=] { DrawSigmaWithLimits(lower, upper); });
}

Piece EarlySum(const Text255& lower, const Text255& upper) {
  return Piece([=] { DrawSigmaWithLimitsEarly(lower, upper); });
}
