/*
 * Typesets formulas that plain lines of text cannot show, and draws the r-to-z table. The formulas
 * are built from the pen's position at the moment they are written: a function notes x and y,
 * moves up or down for each part, and draws the bar once the width is known. Some are returned as
 * a Piece and others are passed by name to WriteText, so both kinds can stand in the middle of a
 * sentence.
 */
#include "lessons/correlation_further/linkup10/figures.h"

#include "lessons/correlation_further/linkup10/exercises.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// The smaller text stands on the base line of the larger.
void WriteNestedSubscript(const char* subscript, const char* itsSubscript) {
  const int size = GetTextSettings().size;
  const int y = GetY();
  // Measured before the size is halved. The same call after the change gives the smaller height,
  // and the difference brings both texts to one base line.
  const int bottom = y + CharHeight();
  SetTextSize(size / 2);
  MovePen(GetX(), bottom - CharHeight());
  WriteText(subscript, Sub(itsSubscript));
  // Leaves a gap of half a small character, so this has to come before the old size is restored.
  MovePen(GetX() + CharWidth() / 2, y);
  SetTextSize(size);
}

void WriteVarianceOfSample(const char* number, int y) {
  PlacePen(GetX(), y);
  WriteLine(Underlined("  1   "));
  WriteText("(n", Sub(number), "-3)");
}

}  // namespace

Piece Rho(const char* subscript) {
  return Joined({WriteRho, Sub(subscript)});
}

Piece ZOfSample(const char* number) {
  // The capture copies the pointer and not the characters, so the string must live as long as the
  // Piece. The literals passed here do.
  return Joined({"z", Piece([=] { WriteNestedSubscript("r", number); })});
}

void WriteOneSampleFormula() {
  WriteText(Root("n-3"), "(z", Sub("r"), "-z", Sub("a"), ")");
}

ScreenPoint ShowTwoSampleFormula() {
  const int start = GetX();
  WriteText("z = ");
  const int x = GetX();
  const int y = GetY();
  MovePen(x, y - 17);
  WriteText("    ", ZOfSample("1"), " - ", ZOfSample("2"));

  // A radical sign for text twice the size is as tall as the fractions under it.
  MovePen(x, y + 15);
  WriteText(Sized(4, BeginRoot));
  WriteVarianceOfSample("1 ", y + 15);
  MovePen(GetX(), y + 22);
  WriteText(" + ");
  WriteVarianceOfSample("2 ", y + 15);
  EndRoot();
  // Drawn last, because only now does the pen show where the denominator ends.
  DrawLine(x - 4, y + 7, GetX() + 4, y + 7);
  PlacePen(start, y);
  return {x, y};
}

void WriteFractionOverRoot(const Piece& numerator, int rise, const Piece& radicand) {
  const int x = GetX();
  const int y = GetY();
  MovePen(x, y - rise);
  WriteText(numerator);
  DrawLine(GetX() + 4, y + 7, x - 4, y + 7);
  MovePen(x, y + 14);
  WriteText(Root(radicand));
  // Leaves the pen to the right of the root on the original line, so that text can go on after the
  // fraction.
  MovePen(GetX(), y);
}

void ShowZTableExtract(int x, int y, std::optional<Real6> highlighted) {
  constexpr const char* Rows[] = {".0   .000", ".2   .203", ".4   .424", ".6   .693", ".8  1.099"};
  // The state is saved before anything moves the pen, so a caller can redraw the table in the
  // middle of a sentence and write on.
  const PenState found = SavePenState();
  StartNote(White, x, y);
  WriteText(" r     z", Sub("r"));
  DrawLine(GetX(), y + 10, x, y + 10);
  PlacePenBelow(x, 4);
  for (std::size_t row = 0; row < std::size(Rows); ++row) {
    if (row > 0) NewLine(1);
    // Rows must keep the order of FisherZTable, as one index serves both. The match is exact, so a
    // caller has to pass an r from that table. With no value, no row turns yellow.
    WriteText(In(FisherZTable[row].r == highlighted ? Yellow : White, Rows[row]));
  }
  DrawFrame(x - 4, y - 4, GetX() + 4, GetY() + 14, 1);
  RestorePenState(found);
}

// Leaves the pen under the heading, which is where the caller's first entry belongs.
void RecallZScores() {
  StartNote(LightCyan, 330, 5);
  WriteLine("RECALL THAT IN A DISTRIBUTION");
  WriteLine("OF Z-SCORES WE WOULD EXPECT :");
  NewLine(1);
}
