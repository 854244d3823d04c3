// What differs between the two versions of the runtime, for the runtime's own use.
//
// common_version/ measures text in pixels and is lenient with stray keys and answers.
// tally03_version/ places text in cells as wide as "X" and counts every answer as a try.
// Each defines all of the following, and DrawFrame; a program links one of them.
#pragma once

#include <optional>

#include "platform/lettering.h"
#include "platform/numbers.h"

// Calls InitGraph.
void EnterGraphicsMode();

// Sets the defaults that are the version's own.
void SetVersionDefaults();

// How far a text moves the pen.
int TextAdvance(const Text255& text);

// How wide a text counts as when it is centred or fitted.
int LayoutWidth(const Text255& text);

// Clears `width` pixels of a line of text from (x, y).
void ClearTextLine(int x, int y, int width);

// How many of the pixels left on a line can take text.
int UsableRoom(int room);

// Whether a text goes into `room` pixels.
bool FitsRoom(const Text255& text, int room);

// The length of the first line of a text that does not go into `room` pixels.
int FindLineBreak(const Text255& text, int room);

// Selects the style of subscripts and superscripts.
void SelectSmallerText(const TextSettings& style);

// Text below size 2 cannot be halved, so its scripts are moved by some pixels to stand out.
struct SmallTextOffsets {
  int subscriptDrop;
  int superscriptRise;
  int stackedSuperscriptRise;
};
extern const SmallTextOffsets ScriptOffsets;

// Discards typed-ahead keys before the student is asked for a key or a line.
void FlushBeforeInput();

// Deals with the keys left over when the F1 view closes.
void FlushAfterPreviousScreen();

// Runs on F5. It must leave the lesson page and every setting as it found them.
void F5Hook();

// Sets AnswerInt and AnswerReal from the value of the typed line, if it has one.
void StoreAnswerValue(std::optional<Real6> value);

// What becomes of AnswerText when it matches no pattern.
enum class Unmatched { OnlyBeeps, IsFree, UsesTry };
Unmatched TreatmentOfUnmatched();
