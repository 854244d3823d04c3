#include "toolkit/page.h"

void UseNormalColour() {
  SetPenColor(LightGrey);
}

void UseAlertColour() {
  SetPenColor(LightRed);
}

void UseAccentColour() {
  SetPenColor(LightCyan);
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

void PlacePenBelow(int x, int pixels) {
  PlacePen(x, GetY() + pixels);
}

void WriteTitle(Colour colour, int y, std::initializer_list<const char*> lines) {
  ClearWindow();
  SetPenColor(colour);
  SetTextSize(4);
  PlacePen(0, y);
  for (const char* line : lines) WriteLineCentered(line);
}

void ShowTitlePage(Colour colour, int y, std::initializer_list<const char*> lines) {
  WriteTitle(colour, y, lines);
  WaitForEnterAndClear();
}
