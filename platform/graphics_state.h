// What the platform's drawing files share. Nothing above the platform includes this.
#pragma once

#include <array>

#include "platform/fill.h"
#include "platform/lettering.h"
#include "platform/screen.h"
#include "platform/shapes.h"

// All that InitGraph puts back to its default.
struct GraphicsSettings {
  int activePage = 0;
  int visualPage = 0;
  ViewSettings view = {WholeScreen, true};
  ScreenPoint pen = {0, 0};
  Colour colour = White;
  Colour background = Black;
  LineSettings line = {SolidLine, 0, NormalWidth};
  FillPattern fillPattern = SolidPattern;
  Colour fillColour = White;
  TextSettings text = {FontDefault, Horizontal, 1};
  FontScale userScale = {1, 1, 1, 1};
};

extern GraphicsSettings Graphics;
extern std::array<PagePixels, 2> Pages;

// Keeps the error for GraphResult and returns it.
GraphError RecordGraphError(GraphError error);

// The pixels that drawing may change, in screen coordinates.
inline const ScreenBox& ClipBox() {
  return Graphics.view.clip ? Graphics.view.box : WholeScreen;
}

// The screen coordinates of a point of the viewport.
inline ScreenPoint OnScreen(int x, int y) {
  return {x + Graphics.view.box.x1, y + Graphics.view.box.y1};
}

// A pixel of the active page, by screen coordinates that are on the screen.
inline std::uint8_t& PixelAt(int x, int y) {
  return Pages[Graphics.activePage][y * ScreenWidth + x];
}

// Sets pixels, given in screen coordinates, to the pen colour unless they are clipped.
void PlotPixels(const std::vector<ScreenPoint>& pixels);

// Adds the pixels of a line; the pattern's highest bit comes first, and a clear bit is a gap.
void TraceLine(ScreenPoint from, ScreenPoint to, std::uint16_t pattern, LineThickness thickness,
               std::vector<ScreenPoint>& pixels);
