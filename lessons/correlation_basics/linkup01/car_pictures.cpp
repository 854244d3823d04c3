/*
 * Draws the cars into picture buffers, so that moving one means putting a ready picture at a new
 * place, and draws the scale of distances. The bodies are closed outlines that are flood-filled
 * before the wheels and windscreens go on top, because a fill runs over whatever is not in its
 * border colour. The drawing coordinates lie within SideView or TopView, the area that becomes the
 * picture.
 */
#include "lessons/correlation_basics/linkup01/car_pictures.h"

#include "toolkit/lesson_toolkit.h"

namespace {

// The body spans x 104 to 169, which leaves 6 clear columns at each end; TopView leaves 5. A
// longer step than that would leave part of the old car on the screen.
constexpr ScreenBox SideView = {98, 88, 175, 106};
constexpr ScreenBox TopView = {100, 100, 173, 115};
constexpr int ScaleZeroX = 5;

void DrawOutline(std::initializer_list<ScreenPoint> corners) {
  // Starting from the last corner closes the shape, without which a fill would leak out. The list
  // must not be empty.
  const ScreenPoint last = *std::rbegin(corners);
  MovePen(last.x, last.y);
  for (const auto [x, y] : corners) DrawLineTo(x, y);
}

void DrawWheel(int x, int y, Colour fender) {
  SetPenColor(White);
  DrawCircle(x, y, 6);
  SetFill(SolidFill, Black);
  FloodFillAt(x, y, White);
  DrawCircle(x, y, 2);
  SetFill(SolidFill, White);
  FloodFillAt(x, y, White);
  // The wheel's centre is on the bottom edge of the body, so the upper rim is redrawn in the
  // body's colour and the lower half keeps its white edge.
  SetPenColor(fender);
  Arc(x, y, 0, 180, 6);
}

void BuildSideCarPicture(Colour colour, ImageBuffer& picture) {
  picture = BuildPicture(SideView, [=] {
    SetPenColor(colour);
    // clang-format off
    DrawOutline({{104, 100}, {169, 100}, {169, 96}, {167, 94}, {155, 94},
                 {146, 88}, {127, 88}, {118, 94}, {106, 94}, {104, 96}});
    // clang-format on
    DrawOutline({{151, 94}, {142, 88}, {131, 88}, {122, 94}});
    SetFill(SolidFill, colour);
    // The fill stops at lines of the car's own colour, so the window outlined above stays empty.
    FloodFillAt(105, 99, colour);
    DrawWheel(115, 100, colour);
    DrawWheel(158, 100, colour);
  });
}

void DrawWindscreen(std::initializer_list<ScreenPoint> corners, ScreenPoint inside) {
  SetPenColor(White);
  DrawOutline(corners);
  SetFillPatternBytes({255, 0, 0, 255, 0, 0, 255, 0}, LightGrey);
  FloodFillAt(inside.x, inside.y, White);
}

}  // namespace

void BuildTwoCarPictures() {
  // One picture stands for both, as they are made together.
  if (!BlueCar.pixels.empty()) return;
  BuildSideCarPicture(Cyan, BlueCar);
  BuildSideCarPicture(Red, RedCar);
}

void BuildTopCarPicture(Colour colour, ImageBuffer& picture) {
  picture = BuildPicture(TopView, [=] {
    SetPenColor(colour);
    // clang-format off
    DrawOutline({{105, 102}, {105, 113}, {106, 115}, {167, 115},
                 {168, 113}, {168, 102}, {167, 100}, {106, 100}});
    // clang-format on
    SetFill(SolidFill, colour);
    FloodFillAt(110, 105, colour);
    DrawWindscreen({{121, 101}, {118, 105}, {118, 110}, {121, 114}, {127, 114}, {127, 101}},
                   {120, 110});
    DrawWindscreen({{152, 101}, {155, 105}, {155, 110}, {152, 114}, {146, 114}, {146, 101}},
                   {150, 110});
    SetPenColor(LightGrey);
    DrawLine(127, 101, 146, 101);
    DrawLine(127, 114, 146, 114);
  });
}

void BuildBlankTopPicture(ImageBuffer& picture) {
  picture = BuildPicture(TopView, [] {});
}

void PutCarPicture(const ImageBuffer& picture, int x, int y) {
  PutImage(x, y, picture, CopyPut);
}

void DrawDistanceScale(int y) {
  SetPenColor(White);
  SetTextSize(1);
  DrawLine(ScaleZeroX, y - 1, 630, y - 1);
  DrawLine(ScaleZeroX, y, 630, y);
  for (int tick = 0; tick <= 5; ++tick) {
    // Ten units take 125 pixels, so the 50 stands at 5 + 125 * 5 = 630, the end of the line.
    const int x = ScaleZeroX + 125 * tick;
    DrawLine(x, y, x, y + 5);
    PlacePen(tick == 0 ? x - 3 : x - 8, y + 10);
    WriteText(10 * tick);
  }
}

void MarkDistanceCovered(int x, int y) {
  SetPenColor(LightMagenta);
  DrawLine(ScaleZeroX, y, x, y);
}
