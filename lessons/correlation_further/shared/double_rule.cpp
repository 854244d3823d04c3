/*
 * Sets colour and style once for both rules, then restores the style alone.
 */
#include "lessons/correlation_further/shared/double_rule.h"

#include "runtime/lesson_runtime.h"

void DrawDoubleRule(int y, LineStyle style) {
  SetPenColor(LightRed);
  SetLineType(style);
  DrawLine(0, y, 638, y);
  DrawLine(0, y + 2, 638, y + 2);
  SetLineType(SolidLine);
}
