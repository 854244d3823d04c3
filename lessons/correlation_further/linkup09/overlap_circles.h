// Two variances as equal circles, whose overlap is the variance that they have in common.
#pragma once

// The middle of the figure.
inline constexpr int OverlapMiddleX = 320;
inline constexpr int OverlapMiddleY = 50;

enum class OverlapLabels { Names, NamesAndNote };

// Draws the circles so that about `percent` of each is overlap, and fills that green.
// It leaves the pen white, and the text size 2, or 1 after the note on the overlap.
void DrawOverlapCircles(int radius, int percent, OverlapLabels labels);
