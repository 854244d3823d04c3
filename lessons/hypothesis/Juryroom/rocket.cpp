/*
 * Builds the rocket once from rows of digits, moves it up the screen one row at a time, and then
 * clears the place where it stopped. The icon is shared by all three steps, so BuildRocketIcon has
 * to run first.
 */
#include "lessons/hypothesis/Juryroom/rocket.h"

#include "toolkit/pictures.h"

namespace {

// The last row is empty, so that a rocket put one row higher wipes out the one before.
// clang-format off
constexpr const char* RocketRows[] = {
    "000000000001100000000000",
    "000000000011110000000000",
    "000000000111111000000000",
    "000000001111111100000000",
    "000000001000000100000000",
    "000000010000000010000000",
    "000000010001100010000000",
    "000000010010010010000000",
    "000000010010010010000000",
    "000000010001100010000000",
    "000000010000000010000000",
    "000000010011110010000000",
    "000000010000100010000000",
    "000000010001000010000000",
    "000000010011110010000000",
    "000000010000000010000000",
    "000000100000000001000000",
    "000001000100001000100000",
    "000010000100001000010000",
    "000100001100001100001000",
    "001000001100001100000100",
    "001000010100001010000100",
    "001000010100001010000100",
    "000100010100001010001000",
    "000111111111111111111000",
    "000000010000000010000000",
    "000000010000000010000000",
    "000000001000000100000000",
    "000000001111111100000000",
    "000000000000000000000000",
};
// clang-format on

constexpr int LaunchX = 300;

ImageBuffer RocketIcon;

void PutRocketIcon(int x, int y) {
  PutImage(x, y, RocketIcon, CopyPut);
}

}  // namespace

void BuildRocketIcon() {
  // The fills are bounded by the white outline, so a gap among the ones in RocketRows would let a
  // colour run out of its part.
  RocketIcon = BuildPicture(RocketRows, White, [] {
    SetFill(SolidFill, Blue);
    FloodFillAt(12, 8, White);
    FloodFillAt(12, 11, White);
    SetFill(SolidFill, LightRed);
    FloodFillAt(12, 27, White);
  });
}

void LaunchRocket() {
  // The step must stay at one row, since the picture has just one empty row to wipe out its last
  // position. The tone climbs as y falls: 50 at y = 300, 200 at y = 0.
  for (int y = ScreenHeight; y >= 0; --y) {
    PutRocketIcon(LaunchX, y);
    Sound((400 - y) / 2);
    Pause(2);
  }
  NoSound();
}

void ClearRocketArea() {
  // The flight ends with y = 0, so the area starts at the top edge. Both far corners are
  // inclusive, hence the subtraction of one.
  ClearArea(LaunchX, 0, LaunchX + RocketIcon.width - 1, RocketIcon.height - 1);
}
