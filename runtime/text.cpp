/*
 * Writes text from the pen, leaving its measuring and line breaking to the version's layout
 * functions. All writing ends in WriteText, the one place that deals with draw mode and underline.
 * The pen it leaves behind is where the next text goes on.
 */
#include "runtime/text.h"

#include <algorithm>
#include <cstdint>

#include "runtime/drawing.h"
#include "runtime/pen.h"
#include "runtime/text_cleaning.h"
#include "runtime/version.h"
#include "runtime/window.h"

void WriteText(const Text255& text) {
  if (text.Empty()) return;
  const int x = GetX();
  const int y = GetY();
  const int advance = TextAdvance(text);
  // Outside DrawNormal the room is cleared first. DrawErase stops there, so it removes a text by
  // clearing the room it takes.
  if (CurrentDrawMode != DrawNormal) ClearTextLine(x, y, advance);
  if (CurrentDrawMode != DrawErase) {
    OutText(text);
    if (UnderlineOn) DrawLine(x, y + CharHeight(), GetX() - 1, y + CharHeight());
  }
  // The pen moves by the same advance in every mode, also when DrawErase has written nothing.
  MovePen(x + advance, y);
}

void WriteLine(const Text255& text) {
  WriteText(text);
  NewLine(1);
}

void WriteCentered(const Text255& text) {
  MovePen(std::max(0, (ViewportRight() - LayoutWidth(text)) / 2), GetY());
  WriteText(text);
}

void WriteLineCentered(const Text255& text) {
  WriteCentered(text);
  NewLine(1);
}

void WriteWrapped(const Text255& text) {
  const int fullRoom = std::max(CharWidth(), RoomFrom(LeftMargin, LeftMargin));
  int room = RoomFrom(GetX(), LeftMargin);
  if (UsableRoom(room) <= 0) {
    NewLine(1);
    room = fullRoom;
  }
  Text255 rest = text;
  while (!FitsRoom(rest, room)) {
    const int length = FindLineBreak(rest, room);
    WriteLine(rest.First(length));
    rest = rest.WithoutFirst(length);
    TrimLeading(rest);
    // Only the first line starts at the pen; later ones have the whole width between the margins.
    room = fullRoom;
  }
  WriteText(rest);
}

void WriteInt(int value, int width) {
  WriteText(IntToStr(static_cast<std::int16_t>(value), static_cast<std::int16_t>(width)));
}

void WriteReal(Real6 value, int width, int decimals) {
  WriteText(RealToStr(value, width, decimals));
}

int TextWidthNoMarks(const Text255& text) {
  std::string unmarked;
  for (int place = 0; place < text.Length(); ++place) {
    if (text[place] == MarkChar) {
      ++place;
    } else {
      unmarked += text[place];
    }
  }
  return TextWidth(unmarked);
}

int RoomFrom(int x, int leftMargin) {
  // Without a right margin the left one is mirrored: with a window edge of 639 and a left margin
  // of 20, text from x 20 has 619 - 20 + 1 = 600 pixels.
  const int right = RightMargin > 0 ? RightMargin : ViewportRight() - leftMargin;
  return right - x + 1;
}

bool IsBreakChar(char character) {
  return std::string_view("!,-.?").find(character) != std::string_view::npos;
}
