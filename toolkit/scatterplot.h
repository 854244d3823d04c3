// The frame that samples are shown in, and the marks of their points.
#pragma once

#include "runtime/lesson_runtime.h"
#include "toolkit/samples.h"

// Marks the point at the pen. Markers keep the pen colour and leave the draw mode normal.
using PointMarker = void (*)();

// The colour of MarkPointBlock.
inline Colour PointColour = Yellow;

enum class AxisNames { Shown, Hidden };

// Draws the frame at the top left and makes it the plotting frame, 0 to 1 on both axes.
// The text size is 2 afterwards.
void DrawUnitScatterFrame(AxisNames names = AxisNames::Shown);

// Marks every point of SampleX and SampleY in the plotting frame.
void PlotSample(PointMarker marker);

// Marks one point of the plotting frame with a block; the colour becomes PointColour.
void PlotPoint(WorldPoint point, Colour colour);

// A yellow block of 3 by 3 pixels.
void MarkPointYellow();

// A block in PointColour.
void MarkPointBlock();

// A yellow block, moved a little when its place is taken.
void MarkPointAvoidingOverlap();
