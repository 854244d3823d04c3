/*
 * Shared steps of the topic screens: titles, headings, points and coefficients.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"

#include "toolkit/scatterplot.h"

void ShowTopicTitle(int y, std::initializer_list<const char*> lines) {
  WriteTitle(LightRed, y, lines);
  Pause(200);
  ClearWindow();
}

void WriteConclusionsHeading(int y) {
  PlacePen(0, y);
  WriteText(In(LightRed, Sized(3, "Conclusions...")));
}

void PlotPoints(const Points& points, Colour colour) {
  for (const WorldPoint& point : points) PlotPoint(point, colour);
}

Piece Coefficient(const Points& points, Colour colour) {
  const std::optional<Real6> r = CorrelationOf(points);
  // Without a coefficient there is no number to format, so the dash keeps the sentence around it
  // whole.
  return In(colour, r ? Real(*r, 4, 2) : Piece("-"));
}
