/*
 * Centres the common heading, then writes the caller's two lines below it and waits for ENTER.
 */
#include "lessons/summation/shared/title.h"

#include "toolkit/lesson_toolkit.h"

void ShowSummationTitle(const char* subtitle, const char* secondLine) {
  WriteLinesCentered(LightCyan, 3, 87, {"The Interpretation", "and Use of", "the Summation Sign"});
  StartText(40, 229);
  WriteLine(subtitle);
  WriteText(secondLine);
  WaitForEnterAndClear();
}
