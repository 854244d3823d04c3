#pragma once

#include "platform/shapes.h"

// Parts a figure from its commentary with light red lines at y and y + 2. Lines are solid after it.
void DrawDoubleRule(int y, LineStyle style);
