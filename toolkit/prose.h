// A small vocabulary that makes a line of text one statement:
//
//   WriteLine("so r", Sub("xy"), " is ", In(Yellow, Underlined("not")), " ", count, ".");
//
// Each piece makes the runtime calls it stands for and puts back what it changed.
#pragma once

#include <functional>
#include <initializer_list>

#include "runtime/lesson_runtime.h"

// Something to write at the pen: a text, a whole number, or a function such as WriteAlpha.
class Piece {
 public:
  Piece(const char* text);
  Piece(const Text255& text);
  Piece(int number);
  Piece(void (*write)());
  explicit Piece(std::function<void()> write);

  // These would be written as whole numbers; use Real for a real and Text255 for a character.
  Piece(Real6) = delete;
  Piece(char) = delete;
  Piece(Colour) = delete;

  void Write() const;

 private:
  std::function<void()> write_;
};

// Several pieces as one, for a row of a table.
Piece Joined(std::initializer_list<Piece> pieces);

// The piece in a colour.
Piece PieceIn(Colour colour, const Piece& piece);

// The piece at a text size.
Piece PieceSized(int size, const Piece& piece);

// The piece underlined.
Piece PieceUnderlined(const Piece& piece);

// The piece under a radical sign.
Piece PieceUnderRoot(const Piece& piece);

// The four above for any number of pieces.
Piece In(Colour colour, auto... pieces) {
  return PieceIn(colour, Joined({pieces...}));
}
Piece Sized(int size, auto... pieces) {
  return PieceSized(size, Joined({pieces...}));
}
Piece Underlined(auto... pieces) {
  return PieceUnderlined(Joined({pieces...}));
}
Piece Root(auto... pieces) {
  return PieceUnderRoot(Joined({pieces...}));
}

// A subscript.
Piece Sub(const Text255& text);

// A superscript.
Piece Sup(const Text255& text);

// A subscript with a superscript above it.
Piece SubSup(const Text255& subscript, const Text255& superscript);

// A symbol with a bar over it.
Piece Overlined(const Text255& text);

// A whole number right-aligned in `width` characters.
Piece Int(int value, int width);

// A real right-aligned in `width` characters.
Piece Real(Real6 value, int width, int decimals);

// Moves the pen so many pixels along its line.
Piece Gap(int pixels);

// Writes nothing, but makes the pen's x the margin, so that the next lines hang under it.
void MarginHere();

// Writes the pieces one after another.
void WritePieces(std::initializer_list<Piece> pieces);

// The runtime's WriteText and WriteLine, for any number of pieces.
void WriteText(auto... pieces) {
  WritePieces({pieces...});
}
void WriteLine(auto... pieces) {
  WritePieces({pieces...});
  NewLine(1);
}

// The decimal text of a whole number, without blanks.
Text255 IntToText(int value);
