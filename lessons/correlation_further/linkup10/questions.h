// The questions that the two exercises share.
#pragma once

#include "lessons/correlation_further/linkup10/exercises.h"
#include "toolkit/prose.h"

// The fill-in questions are asked from here down.
inline constexpr int FillInTop = 271;

// Where the exercises show the r-to-z table.
inline constexpr ScreenPoint TableCorner = {480, 8};

// Draws the rule that sets the fill-in questions apart.
void DrawRule(int y);

struct SampleSizeWording {
  const char* id;
  Piece symbol;
  const char* threeSubtracted;
  Text255 unrecognized;
};

// Asks for the size of a sample.
void AskSampleSize(int n, const SampleSizeWording& wording);

struct TableValueWording {
  const char* id;
  Piece symbol;
  const char* nameOfR;
  const char* praise;
  const char* confused;
};

// Highlights a row of the table and asks for its z; `other` is the exercise's other row.
void AskTableValue(const FisherRow& row, const FisherRow& other, const TableValueWording& wording);

struct Verdict {
  const char* id;
  const char* praise;
};

// A screen that asks whether z shows the `difference`: at the highest confidence that it reaches,
// or at 95 per cent when it reaches none.
void AskDecision(Real6 z, const Piece& difference, const Verdict& inside, const Verdict& outside);
