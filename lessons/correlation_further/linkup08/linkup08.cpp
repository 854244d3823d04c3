// The factors that affect the interpretation of a correlation coefficient, chosen from a menu.
#include "lessons/correlation_further/linkup08/menu.h"
#include "toolkit/lesson_toolkit.h"

void Linkup08Main() {
  StartLesson("linkup08");
  BuildGlyphImage(EtaGlyph, EtaGlyphRows, LightGrey);
  ShowTitlePage(LightCyan, 90, {"Interpreting", "Correlation", "Coefficients"});
  RunMenu();
  EndLesson();
}
