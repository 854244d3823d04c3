// The pen that text and figures share: its place, margins, colour, draw mode and text style.
#pragma once

#include "platform/lettering.h"
#include "platform/screen.h"

enum DrawMode {
  DrawErase,   // text clears its box and draws nothing; lines take the background colour
  DrawNormal,  // drawn over what is there
  DrawOpaque,  // text clears its box, then draws
};

// The x to which NewLine returns.
inline int LeftMargin = 0;

// The last x of wrapped text and feedback; 0 or less for a margin as wide as the left one.
inline int RightMargin = 0;

inline DrawMode CurrentDrawMode = DrawNormal;
inline bool UnderlineOn = false;

// What SetTextScale was last given.
inline FontScale UserCharSize = {1, 1, 1, 1};

// Where the pen is.
ScreenPoint PenPosition();

// Moves the pen and makes its x the left margin.
void PlacePen(int x, int y);

// Moves the pen and leaves the margin.
void MovePen(int x, int y);

// Moves the pen to the left margin, `lines` times CharHeight + 2 lower.
void NewLine(int lines);

// Sets RightMargin.
void SetRightMargin(int x);

// Sets how text and lines meet what is there; ignores a value that is no mode.
void SetDrawMode(int mode);

// Sets the colour of text and lines.
void SetPenColor(Colour colour);

// Sets the background colour.
void SetBackground(Colour colour);

// Switches underlining on or off.
void SetUnderline(bool on);

// Chooses the font and keeps the size.
void SetFont(int font);

// Chooses the size and keeps the font; the default font's cell is 8 times the size.
void SetTextSize(int size);

// Makes text run from left to right.
void SetHorizontal();

// Scales a stroked font freely, in place of a size.
void SetTextScale(int multX, int divX, int multY, int divY);

// Puts back a saved text style together with UserCharSize.
void RestoreTextSettings(const TextSettings& style);

// The height of "X" in the current style.
int CharHeight();

// The width of "X" in the current style; never 0, however small a stroked font is scaled.
int CharWidth();

// All that a screen shown in the middle of a wait has to put back.
struct PenState {
  ScreenPoint pen;
  int leftMargin;
  Colour colour, background;
  DrawMode drawMode;
  bool underline;
  TextSettings style;
  ViewSettings view;
};

// The pen's present state.
PenState SavePenState();

// Puts back what SavePenState gave.
void RestorePenState(const PenState& state);
