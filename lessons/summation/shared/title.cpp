#include "lessons/summation/shared/title.h"

#include "toolkit/lesson_toolkit.h"

void ShowSummationTitle(const char* subtitle, const char* secondLine) {
  SetPenColor(LightCyan);
  SetTextSize(3);
  PlacePen(0, 87);
  WriteLineCentered("The Interpretation");
  WriteLineCentered("and Use of");
  WriteCentered("the Summation Sign");
  StartText(40, 229);
  WriteLine(subtitle);
  WriteText(secondLine);
  WaitForEnterAndClear();
}
