// Lines, rectangles, circles and arcs, in the pen colour. None of them moves the pen.
#pragma once

#include <cstdint>

enum LineStyle { SolidLine, DottedLine, CentreLine, DashedLine, UserPatternLine };
enum LineThickness { NormalWidth = 1, ThickWidth = 3 };

struct LineSettings {
  LineStyle style;
  std::uint16_t pattern;  // for UserPatternLine: 16 pixels, the highest bit first
  LineThickness thickness;
};

// Sets how lines are drawn. Circles, arcs and stroked text take the thickness but are solid.
void SetLineStyle(LineStyle style, std::uint16_t pattern, LineThickness thickness);

// How lines are drawn.
LineSettings GetLineSettings();

// A line with both its ends; the same pixels whichever end comes first.
void Line(int x1, int y1, int x2, int y2);

// The outline of a rectangle.
void Rectangle(int x1, int y1, int x2, int y2);

// A circle that looks round: pixels are tall, so its vertical radius is 35/48 of `radius`.
void Circle(int x, int y, int radius);

// Part of that circle, anticlockwise; the angles are degrees from three o'clock.
void Arc(int x, int y, int startAngle, int endAngle, int radius);
