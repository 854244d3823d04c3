/*
 * Wraps runtime calls in pieces that are built first and run later, when Write is called. A piece
 * holds copies of its texts and inner pieces, so it can outlive the expression that made it.
 * Pieces that change colour, size or underlining read the old setting as they start and restore it
 * at the end, which lets them nest.
 */
#include "toolkit/prose.h"

#include <utility>
#include <vector>

Piece::Piece(const char* text) : Piece(Text255(text)) {}

Piece::Piece(const Text255& text) : write_([text] { WriteText(text); }) {}

Piece::Piece(int number) : Piece(Int(number, 0)) {}

Piece::Piece(void (*write)()) : write_(write) {}

Piece::Piece(std::function<void()> write) : write_(std::move(write)) {}

void Piece::Write() const {
  write_();
}

Piece Joined(std::initializer_list<Piece> pieces) {
  // Copied into a vector because the list's own array does not last as long as the piece.
  return Piece([kept = std::vector<Piece>(pieces)] {
    for (const Piece& piece : kept) piece.Write();
  });
}

Piece PieceIn(Colour colour, const Piece& piece) {
  return Piece([=] {
    // Read at writing time, not when the piece is made: in yellow text with a red word inside, the
    // red piece finds yellow and puts it back.
    const Colour found = GetColor();
    SetPenColor(colour);
    piece.Write();
    SetPenColor(found);
  });
}

Piece PieceSized(int size, const Piece& piece) {
  return Piece([=] {
    const int found = GetTextSettings().size;
    SetTextSize(size);
    piece.Write();
    SetTextSize(found);
  });
}

Piece PieceUnderlined(const Piece& piece) {
  return Piece([=] {
    const bool found = UnderlineOn;
    SetUnderline(true);
    piece.Write();
    SetUnderline(found);
  });
}

Piece PieceUnderRoot(const Piece& piece) {
  // BeginRoot and EndRoot are plain functions, which become pieces themselves and run around the
  // content.
  return Joined({BeginRoot, piece, EndRoot});
}

Piece Sub(const Text255& text) {
  return Piece([=] { WriteSubscript(text); });
}

Piece Sup(const Text255& text) {
  return Piece([=] { WriteSuperscript(text); });
}

Piece SubSup(const Text255& subscript, const Text255& superscript) {
  return Piece([=] { WriteSubSup(subscript, superscript); });
}

Piece Overlined(const Text255& text) {
  return Piece([=] { WriteOverlined(text); });
}

Piece Int(int value, int width) {
  return Piece([=] { WriteInt(value, width); });
}

Piece Real(Real6 value, int width, int decimals) {
  return Piece([=] { WriteReal(value, width, decimals); });
}

Piece Gap(int pixels) {
  // Moves the pen without placing it, so the margin stays; a negative number goes left.
  return Piece([=] { MovePen(GetX() + pixels, GetY()); });
}

void MarginHere() {
  // Placing the pen where it already is changes the margin alone.
  PlacePen(GetX(), GetY());
}

void WritePieces(std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) piece.Write();
}

Text255 IntToText(int value) {
  // Width 0 asks for no padding.
  return IntToStr(value, 0);
}
