/*
 * Composes the lesson's statistical symbols from toolkit glyphs and subscripts, so that they can
 * be written directly or placed within a line of prose. Just the barred subscript has to be drawn
 * by hand.
 */
#include "lessons/hypothesis/Juryroom/symbols.h"

#include "toolkit/glyphs.h"

namespace {

void WriteSubscriptXBar() {
  const int left = GetX();
  const int y = GetY();
  WriteSubscript("x");
  const int right = GetX();
  const bool small = CharHeight() == 8;
  // The bar's height follows the font: 3 below the pen for height 8, and 2 * 5 - 1 = 9 below it
  // for height 16.
  const int barY = y + (small ? 3 : 2 * (CharHeight() / 3) - 1);
  DrawLine(left, barY, right - (small ? 3 : 4), barY);
  // Drawing the bar moves the pen, so it is put back where the next character belongs.
  MovePen(right, y);
}

}  // namespace

void WriteXBar() {
  WriteOverlined("x");
}

void WriteMuXBar() {
  WriteText(WriteMu, WriteSubscriptXBar);
}

void WriteSigmaXBar() {
  WriteText(WriteSmallSigma, WriteSubscriptXBar);
}

void WriteRootN() {
  WriteText(Root("n"));
}

void WriteH0() {
  WriteText("H", Sub("0"));
}

void WriteH1() {
  WriteText("H", Sub("1"));
}

Piece Mu(const Text255& subscript) {
  return Joined({WriteMu, Sub(subscript)});
}

Piece Sigma(const Text255& subscript) {
  return Joined({WriteSmallSigma, Sub(subscript)});
}
