/*
 * Tells the lesson's story as a run of text pages, each ending in a wait for ENTER. The three
 * public functions are separate stages: the aims, the story of the races, and the hypotheses.
 * Within the last stage a banner with the data is drawn first and stays up while the text below it
 * is replaced. Pieces about one race take their colour from races.h, so that text and plots agree.
 */
#include "lessons/hypothesis/Juryroom/scenario.h"

#include "lessons/hypothesis/Juryroom/creature_pictures.h"
#include "lessons/hypothesis/Juryroom/races.h"
#include "lessons/hypothesis/Juryroom/symbols.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Takes any number of pieces, strings or symbols alike, and colours them as one, so a symbol such
// as Mu("m") and the figure after it stay together.
Piece Martian(auto... pieces) {
  return In(Martians.colour, pieces...);
}

Piece Venusian(auto... pieces) {
  return In(Venusians.colour, pieces...);
}

// The two pictures are put at the pen, so each needs its own PlacePen. They must have been built
// already, which ShowTitleSequence does.
void IntroduceTheRaces() {
  StartPage(10, 7);
  WriteLine("Consider the following scenario:");
  NewLine(1);
  WriteLine("You are a well-known professor of");
  WriteLine("\"Xenopsychology\" and have been called");
  WriteLine("upon to settle a dispute between two");
  WriteLine("factions of scientists.");
  NewLine(1);
  WriteLine("The dispute concerns two recently");
  WriteLine("discovered races of alien beings:");
  NewLine(2);
  WriteText(Martian("     Martians "), " and  ", Venusian("Venusians"), ".");
  PlacePen(140, 227);
  PutMartianPicture();
  PlacePen(385, 227);
  PutVenusianPicture();
  WaitForEnterAndClear();
}

// The figures are typed into the text and not taken from situation.h. A change to MartianMean,
// StandardVenusianMean or PopulationSpread has to be repeated here, in the banner and in the
// formal hypotheses.
void GivePopulationData() {
  StartPage(10, 35);
  WriteLine("The governments of both planets have");
  WriteLine("sent us the characteristics of the");
  WriteLine("distribution of intelligence (IQ)");
  WriteText("among their children:");
  PlacePenBelow(75, 35);
  WriteText(Martian("Martians        "), Venusian("Venusians"));
  PlacePenBelow(91, 46);
  // The blanks inside the Martian piece line up the Venusian column, so their number depends on
  // the width of the text before them. The row for the spreads has one blank more because 18 is a
  // digit shorter than 112.
  WriteText(Martian(Mu("m"), "=112           "), Venusian(Mu("v"), "=120"));
  PlacePenBelow(91, 39);
  WriteText(Martian(Sigma("m"), "=18            "), Venusian(Sigma("v"), "=18"));
  PlacePenBelow(10, 42);
  WriteLine("They also tell us that IQ is normally");
  WriteLine("distributed among the children of");
  WriteText("both races.");
  WaitForEnterAndClear();
}

// The mean and the number of children repeat ObservedMean and StandardSampleSize, again as plain
// text.
void GiveSampleData() {
  StartPage(10, 71);
  WriteLine("One of the races is sending 16 of its");
  WriteLine("children, chosen at random, to Earth");
  WriteLine("in exchange for 16 Earth children. It");
  WriteLine("has sent ahead the following data on");
  WriteLine("the IQs of our young visitors:");
  NewLine(2);
  SetPenColor(White);
  WriteText("DATA:    ", WriteXBar, Sub("IQ"), " = 117.5");
  PlacePenBelow(10, 28);
  WriteText("         for n=16 alien children.");
  WaitForEnterAndClear();
}

void PoseTheProblem() {
  StartPage(10, 35);
  WriteLine("Unfortunately, all record of which");
  WriteLine("race sent the children has been lost,");
  WriteLine("and they are already on their way!");
  NewLine(1);
  WriteLine("The scientists are arguing over who");
  WriteLine("the parents are. One faction says that");
  WriteLine("they are Martians, and the other is");
  WriteLine("just as sure that they are Venusians.");
  NewLine(1);
  WriteLine("Your task is to decide, from the IQ");
  WriteLine("data alone, which race sent the");
  WriteText("children.");
  WaitForEnterAndClear();
}

// Repeats the two population means and the sample on one line. The frame ends at y = 26, and the
// pages that follow keep their text at y = 50 and lower.
void ShowDataBanner() {
  StartPage(16, 7);
  WriteText("Data:  ", Martian(Mu("m"), "=112 "), Venusian(Mu("v"), "=120   "));
  SetPenColor(White);
  WriteText(WriteXBar, Sub("IQ"), "=117.5 (n=16)");
  DrawFrame(8, 2, 634, 26, 3);
}

void StateRivalHypotheses() {
  StartText(10, 50);
  WriteLine("Let's examine the problem in a little");
  WriteLine("more detail.");
  NewLine(1);
  WriteLine("There are two rival hypotheses, and");
  WriteLine("only one of them can be true:");
  NewLine(1);
  WriteLine("  A: The children are Martians");
  WriteLine("  B: The children are Venusians");
  NewLine(1);
  WriteLine("Our tactic will be to assume that the");
  WriteLine("children are Martians unless there is");
  WriteLine("sufficient evidence for us to reject");
  WriteText("that assumption.");
  // Waits without clearing, as the banner has to survive into the next page.
  WaitForEnter();
}

void StateFormalHypotheses() {
  // Replaces the text from y = 35 down, which lies below the frame, so the old page goes and the
  // banner stays.
  ReplaceTextFrom(35, 10, 50);
  WriteLine("In other words, our formal ", Underlined("null"));
  WriteLine("hypothesis will be:");
  NewLine(1);
  // The chain reads from the unknown to the known: the mean of the children's population equals
  // the Martian mean, which is 112. The alternative below has the same form with 120.
  WriteText(In(LightGreen, "       ", WriteH0, ": ", Mu("children"), " = ", Mu("m"), " = 112"));
  PlacePenBelow(10, 42);
  WriteLine("and our formal ", Underlined("alternative"), " hypothesis");
  WriteLine("will be:");
  NewLine(1);
  WriteText(In(LightGreen, "       ", WriteH1, ": ", Mu("children"), " = ", Mu("v"), " = 120."));
  PlacePenBelow(10, 42);
  SetPenColor(White);
  WriteLine("How can we best decide which race");
  WriteText("the children came from?");
  // This is the last page under the banner, so here the whole page may be cleared.
  WaitForEnterAndClear();
}

}  // namespace

void IntroduceLesson() {
  StartPage(10, 64);
  WriteLine("In this lesson you will explore, and");
  WriteLine("experiment with, some of the most");
  WriteLine("important aspects of statistical");
  WriteLine("hypothesis testing.");
  NewLine(1);
  WriteLine("You will see how we go about deciding");
  WriteLine("which of two rival hypotheses the");
  WriteLine("evidence favours, and how likely we");
  WriteText("are to make a mistake.");
  WaitForEnterAndClear();
}

// The order matters to the reader: the colours and names of the races come first, then the symbols
// that use them, then the sample, and last the question that needs all three.
void TellTheStory() {
  IntroduceTheRaces();
  GivePopulationData();
  GiveSampleData();
  PoseTheProblem();
}

// The banner starts a new page, so it has to come before the two texts that are written beneath
// it.
void StateHypotheses() {
  ShowDataBanner();
  StateRivalHypotheses();
  StateFormalHypotheses();
}
