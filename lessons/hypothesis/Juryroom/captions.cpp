/*
 * Writes the small captions beside the plots and the box that sums up the test. Race captions take
 * their colour and mean from the Race passed in, while the box reads the shared SampleSize,
 * EffectSize, Alpha and Power, so these must be up to date before it is drawn.
 */
#include "lessons/hypothesis/Juryroom/captions.h"

#include <algorithm>

#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

constexpr int HypothesesY = 110;

void StartCaption(Colour colour, int y) {
  StartNote(colour, 374, y);
}

Piece SamplingParameters(const Race& race) {
  return Joined({WriteMuXBar, " = ", Trunc(race.mean), "   ", WriteSigmaXBar, " = ",
                 Real(race.spread, 3, 1)});
}

// Neither a small nor a large probability may be rounded to a certainty.
Piece Probability(Real6 value) {
  // A power of .998 is capped and shows as 0.99. An alpha of .004 gets a third decimal, as two
  // would round it to 0.00, while .009 can already round to 0.01.
  return Real(std::min(value, 0.99), 4, value < 0.009 ? 3 : 2);
}

}  // namespace

void ShowPopulationCaption(const Race& race, int y) {
  StartCaption(race.colour, y);
  WriteText(race.caption, Mu(race.letter), " = ", Trunc(race.mean), "   ", Sigma(race.letter),
            " = ", Trunc(PopulationSpread));
}

void ShowSamplingCaption(const Race& race, int y) {
  StartCaption(race.colour, y);
  WriteText(race.caption, SamplingParameters(race));
}

void ShowFullCaption(const Race& race, int y) {
  ShowPopulationCaption(race, y);
  StartCaption(race.colour, y + 16);
  WriteText("           ", SamplingParameters(race));
}

void ShowObservedMeanCaption(int y) {
  StartCaption(White, y);
  // The mean is fixed text and does not follow any variable.
  WriteText("Group of 16 children: ", WriteXBar, " = 117.5");
}

void ShowHypotheses() {
  StartCaption(White, HypothesesY);
  WriteText(WriteH0, ": The children are Martians.");
  StartCaption(White, HypothesesY + 12);
  WriteText(WriteH1, ": The children are Venusians.");
}

void ClearHypotheses() {
  // The two lines start at 110 and 122, so a bottom edge of 135 takes in both.
  ClearArea(370, HypothesesY, LessonArea.x2, 135);
}

void ShowSummaryBox(int x, int y) {
  const ScreenBox frame = {x - 8, y - 5, x + 183, y + 25};
  // Writing over the old values would leave the end of a longer one.
  ClearArea(frame.x1, frame.y1, frame.x2, frame.y2);
  StartNote(LightGreen, x, y);
  WriteText("n = ", SampleSize);
  PlacePen(x + 99, y);
  WriteText("  ", WriteDelta, " = ", EffectSize);
  PlacePen(x, y + 14);
  WriteText(WriteAlpha, " = ", Probability(Alpha));
  PlacePen(x + 99, y + 14);
  WriteText("1-", WriteBeta, " = ", Probability(Power));
  DrawFrame(frame.x1, frame.y1, frame.x2, frame.y2, 0);
}
