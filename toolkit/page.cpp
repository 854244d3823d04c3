/*
 * Combines clearing, pen settings and pen placement into the usual beginnings of screens and
 * passages. The larger steps are built from the smaller ones, and all work on the runtime's one
 * pen.
 */
#include "toolkit/page.h"

void UseNormalColour() {
  SetPenColor(LightGrey);
}

void StartText(int x, int y) {
  UseNormalColour();
  SetTextSize(2);
  PlacePen(x, y);
}

void StartPage(int x, int y) {
  ClearWindow();
  StartText(x, y);
}

void ClearFrom(int x, int y) {
  ClearArea(x, y, LessonArea.x2, LessonArea.y2);
}

void ClearRestOfLine() {
  // The height is that of the current text size, so call this before changing the size.
  ClearArea(GetX(), GetY(), LessonArea.x2, GetY() + CharHeight());
}

void ReplaceText(int x, int y) {
  ReplaceTextFrom(y, x, y);
}

void ReplaceTextFrom(int top, int x, int y) {
  // Clears from the left edge, not from x, so that old text to the left of the new goes too.
  ClearFrom(0, top);
  StartText(x, y);
}

void StartNote(Colour colour, int x, int y) {
  SetPenColor(colour);
  SetTextSize(1);
  PlacePen(x, y);
}

void PlacePenBelow(int x, int pixels) {
  // The new x also becomes the margin for the lines that follow.
  PlacePen(x, GetY() + pixels);
}

void WriteLinesCentered(Colour colour, int size, int y, std::initializer_list<const char*> lines) {
  SetPenColor(colour);
  SetTextSize(size);
  PlacePen(0, y);
  for (const char* line : lines) WriteLineCentered(line);
}

void WriteTitle(Colour colour, int y, std::initializer_list<const char*> lines) {
  ClearWindow();
  WriteLinesCentered(colour, 4, y, lines);
}

void ShowTitlePage(Colour colour, int y, std::initializer_list<const char*> lines) {
  WriteTitle(colour, y, lines);
  WaitForEnterAndClear();
}
