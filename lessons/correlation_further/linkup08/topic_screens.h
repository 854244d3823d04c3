// What the screens of the topics have in common.
#pragma once

#include "lessons/correlation_further/linkup08/topic_samples.h"
#include "toolkit/lesson_toolkit.h"

// The colour of a value in the text.
inline constexpr Colour ValueColour = Yellow;

// Shows a topic's title for two seconds, and clears it.
void ShowTopicTitle(int y, std::initializer_list<const char*> lines);

// Writes the heading "Conclusions..." at the left edge; StartText then places the lines.
void WriteConclusionsHeading(int y);

// Marks points in the plotting frame.
void PlotPoints(const Points& points, Colour colour);

// The correlation of the points, or a dash when they have none.
Piece Coefficient(const Points& points, Colour colour = ValueColour);
