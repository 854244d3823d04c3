/*
 * Turns lines and arcs into lists of pixels and hands each finished list to PlotPixels. Rectangle
 * is four calls of Line, and Line gets its pixels from TraceLine, which steps along the longer
 * axis. Circle is an Arc of 360 degrees, and Arc mirrors one quarter of an ellipse into all four.
 * The settings in Graphics.line are read afresh at each call.
 */
#include "platform/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "platform/graphics_state.h"
#include "platform/numbers.h"

namespace {

// The picture is shown at 4:3.
constexpr Real6 PixelWidthToHeight = (4.0 / ScreenWidth) / (3.0 / ScreenHeight);

std::uint16_t CurrentPattern() {
  constexpr std::uint16_t Predefined[] = {0xFFFF, 0xCCCC, 0xFE38, 0xF8F8};
  const LineSettings& line = Graphics.line;
  // The table has no entry for UserPatternLine, so that style must be caught before the lookup.
  return line.style == UserPatternLine ? line.pattern : Predefined[line.style];
}

// One quarter of an ellipse, as distances from its centre. Taking a pixel from every column and
// from every row leaves no gap that a fill could pass.
std::vector<ScreenPoint> QuarterEllipse(int radiusX, int radiusY) {
  const auto across = [](int along, int radiusAlong, int radiusAcross) {
    // A radius of 0 would divide 0 by 0 below.
    if (radiusAlong == 0) return radiusAcross;
    const Real6 fraction = static_cast<Real6>(along) / radiusAlong;
    return Round(radiusAcross * std::sqrt(1 - fraction * fraction));
  };
  std::vector<ScreenPoint> quarter;
  for (int x = 0; x <= radiusX; ++x) quarter.push_back({x, across(x, radiusX, radiusY)});
  for (int y = 0; y <= radiusY; ++y) quarter.push_back({across(y, radiusY, radiusX), y});
  return quarter;
}

bool WithinSweep(int dx, int dy, int startAngle, int sweep) {
  // Screen rows count downwards, hence the minus; dividing by the pixel shape undoes the
  // flattening, so that the angle is the one seen on the screen.
  const int angle = Round(std::atan2(-dy / PixelWidthToHeight, dx) * 180 / std::numbers::pi);
  // Brings the difference into 0 to 359 even when it is negative: from 350 with a sweep of 20,
  // angle -5 gives 5 and is inside, while 15 gives 25 and is not.
  return ((angle - startAngle) % 360 + 360) % 360 <= sweep;
}

}  // namespace

void TraceLine(ScreenPoint from, ScreenPoint to, std::uint16_t pattern, LineThickness thickness,
               std::vector<ScreenPoint>& pixels) {
  const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
  if (steep) {
    std::swap(from.x, from.y);
    std::swap(to.x, to.y);
  }
  // Walking always upwards in x makes the rounding and the start of the pattern independent of the
  // order of the ends.
  if (from.x > to.x) std::swap(from, to);
  const int run = to.x - from.x;
  const int rise = std::abs(to.y - from.y);
  const int direction = to.y < from.y ? -1 : 1;
  for (int step = 0; step <= run; ++step) {
    // The pattern repeats every 16 steps: 0xCCCC draws two and skips two.
    if ((pattern & (0x8000 >> step % 16)) == 0) continue;
    const int x = from.x + step;
    // Rounds step * rise / run to the nearest whole number: with run 4 and rise 1, step 1 gives 6
    // / 8 = 0 and step 2 gives 8 / 8 = 1. The run is 0 only when both ends are the same point.
    const int middle = from.y + direction * (run == 0 ? 0 : (2 * step * rise + run) / (2 * run));
    for (int y = middle - thickness / 2; y <= middle + thickness / 2; ++y) {
      pixels.push_back(steep ? ScreenPoint{y, x} : ScreenPoint{x, y});
    }
  }
}

void SetLineStyle(LineStyle style, std::uint16_t pattern, LineThickness thickness) {
  Graphics.line = {style, pattern, thickness};
}

LineSettings GetLineSettings() {
  return Graphics.line;
}

void Line(int x1, int y1, int x2, int y2) {
  std::vector<ScreenPoint> pixels;
  TraceLine(OnScreen(x1, y1), OnScreen(x2, y2), CurrentPattern(), Graphics.line.thickness, pixels);
  PlotPixels(pixels);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  // Thick sides would leave a notch in each corner.
  const int overhang = Graphics.line.thickness / 2;
  const int left = std::min(x1, x2) - overhang;
  const int right = std::max(x1, x2) + overhang;
  Line(left, y1, right, y1);
  Line(left, y2, right, y2);
  Line(x1, y1, x1, y2);
  Line(x2, y1, x2, y2);
}

void Circle(int x, int y, int radius) {
  Arc(x, y, 0, 360, radius);
}

void Arc(int x, int y, int startAngle, int endAngle, int radius) {
  if (radius < 0) return;
  // An arc may pass three o'clock: from 350 to 10 the sweep is 20.
  const int sweep = endAngle >= startAngle ? endAngle - startAngle : endAngle - startAngle + 360;
  const int reach = Graphics.line.thickness / 2;
  std::vector<ScreenPoint> pixels;
  for (const auto [across, down] : QuarterEllipse(radius, Round(radius * PixelWidthToHeight))) {
    for (const int dx : {across, -across}) {
      for (const int dy : {down, -down}) {
        if (!WithinSweep(dx, dy, startAngle, sweep)) continue;
        // Widening both across and down keeps a thick outline thick where it runs flat and where
        // it runs steep.
        for (int spread = -reach; spread <= reach; ++spread) {
          pixels.push_back(OnScreen(x + dx + spread, y + dy));
          pixels.push_back(OnScreen(x + dx, y + dy + spread));
        }
      }
    }
  }
  PlotPixels(pixels);
}
