// The steps with which most screens, and the passages on them, begin.
#pragma once

#include <initializer_list>

#include "runtime/lesson_runtime.h"

// Makes the pen light grey, the colour of body text.
void UseNormalColour();

// Chooses body text, light grey at size 2, and places the pen.
void StartText(int x, int y);

// Clears the window and starts body text.
void StartPage(int x, int y);

// Clears from (x, y) to the right and the bottom of the lesson area.
void ClearFrom(int x, int y);

// Clears from the pen to the right edge, where a refused reply may still stand.
void ClearRestOfLine();

// Clears all that is from y down and starts body text at (x, y).
void ReplaceText(int x, int y);

// The same, but the clearing begins at `top`.
void ReplaceTextFrom(int top, int x, int y);

// Chooses small print, size 1 in a colour, and places the pen.
void StartNote(Colour colour, int x, int y);

// Places the pen at x, so many pixels below where it is.
void PlacePenBelow(int x, int pixels);

// Writes centred lines from y down. Colour and size stay.
void WriteLinesCentered(Colour colour, int size, int y, std::initializer_list<const char*> lines);

// Clears the window and writes centred lines at size 4 from y down. Colour and size stay.
void WriteTitle(Colour colour, int y, std::initializer_list<const char*> lines);

// A title as a screen of its own: writes it, waits for ENTER and clears it.
void ShowTitlePage(Colour colour, int y, std::initializer_list<const char*> lines);
