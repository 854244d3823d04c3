/*
 * Plays the opening and closing animations. The opening also builds the rocket and both creature
 * pictures, which later pages and the closing scene put on the screen, so it has to run before
 * them.
 */
#include "lessons/hypothesis/Juryroom/title_and_closing.h"

#include "lessons/hypothesis/Juryroom/creature_pictures.h"
#include "lessons/hypothesis/Juryroom/rocket.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void MovePenAtRandom(int xBound, int yBound) {
  // Two separate statements fix the order of the random draws, which C++ leaves open for the
  // arguments of one call.
  const int x = Random(xBound);
  const int y = Random(yBound);
  MovePen(x, y);
}

void StarField() {
  SetPenColor(White);
  for (int star = 0; star < 300; ++star) {
    MovePenAtRandom(ScreenWidth, ScreenHeight);
    DrawPixel(GetX(), GetY());
  }
}

void WriteInTriplex(int size, int y, std::initializer_list<const char*> lines) {
  SetFont(FontTriplex);
  WriteLinesCentered(LightCyan, size, y, lines);
  SetFont(FontDefault);
}

void TitleZoom() {
  ThickLines();
  for (int inset = 315; inset >= 15; inset -= 3) {
    SetPenColor(LightRed);
    Rectangle(inset, inset / 2, 640 - inset, 315 - inset / 2);
    SetPenColor(Black);
    // The black rectangle lies 3 inside the red one, over the sides of the red one before it, so
    // the frame seems to grow. The tone falls from 624 to 24 meanwhile.
    Rectangle(inset + 3, inset / 2 + 3, 637 - inset, 312 - inset / 2);
    Sound(2 * (inset - 3));
    Pause(2);
  }
  NoSound();
  WriteInTriplex(6, 30, {"VOYAGES", "IN", "STATISTICAL", "HYPOTHESIS", "TESTING"});
}

void RevealTheMartians() {
  StarField();
  SetTextSize(2);
  SetPenColor(LightRed);
  PlacePen(30, 180);
  Pause(100);
  WriteCentered("By the way, the children were Martians!");
  Pause(300);
  for (int child = 1; child <= 16; ++child) {
    // The tone rises with each child, from 65 for the first to 440 for the sixteenth.
    Sound(25 * child + 40);
    MovePenAtRandom(ScreenWidth, 282);
    PutMartianPicture();
    Pause(30);
    NoSound();
  }
  WaitForEnterAndClear();
}

}  // namespace

void ShowTitleSequence() {
  StartLesson("title");
  UseWholeScreen();
  ClearDevice();
  StarField();
  BuildRocketIcon();
  BuildVenusianPicture();
  BuildMartianPicture();
  LaunchRocket();
  // The rocket is cleared before the zoom, whose frames and lettering use the same part of the
  // screen.
  ClearRocketArea();
  TitleZoom();
  DrawStatusBar();
  WaitForEnterAndClear();
}

void ShowClosingSequence() {
  ClearWindow();
  // Stars between the letters would look like punctuation.
  SetDrawMode(DrawOpaque);
  StarField();
  WriteInTriplex(8, 80, {"That's", "All!"});
  WaitForEnterAndClear();
  RevealTheMartians();
}
