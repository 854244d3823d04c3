// Text at the pen, in the pen's colour, style and draw mode.
#pragma once

#include "platform/numbers.h"
#include "platform/text255.h"

// This and the character after it are a mark, which takes no room when text is laid out.
inline constexpr char MarkChar = 0;

// Writes a text and leaves the pen behind it.
void WriteText(const Text255& text);

// Writes a text and starts a new line.
void WriteLine(const Text255& text);

// Writes a text in the middle of the pen's line.
void WriteCentered(const Text255& text);

// Writes a text in the middle of the pen's line and starts a new line.
void WriteLineCentered(const Text255& text);

// Writes a text from the pen, breaking it into lines between the margins.
void WriteWrapped(const Text255& text);

// Writes the low 16 bits of a whole number, right-aligned in `width` characters.
void WriteInt(int value, int width);

// Writes a real with `decimals` places, right-aligned in `width` characters.
void WriteReal(Real6 value, int width, int decimals);

// The width of a text without its marks.
int TextWidthNoMarks(const Text255& text);

// The pixels from x to the right margin, for text whose left margin is `leftMargin`.
int RoomFrom(int x, int leftMargin);

// Whether a line may end after this character.
bool IsBreakChar(char character);
