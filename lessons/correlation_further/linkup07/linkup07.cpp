// The correlation of ranked data.
#include "lessons/correlation_further/linkup07/class_examples.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void StateTheObjective() {
  StartPage(40, 70);
  WriteLine("The first thing we need to do in");
  WriteLine("this lesson is to ensure that you");
  WriteLine("know what is meant by \"ranked\" data.");
  NewLine(2);
  WriteLine("Then we will go on to show how to");
  WriteLine("compute a correlation coefficient");
  WriteText("for ranked data.");
  WaitForEnterAndClear();
}

void ExplainDirectRanks() {
  StartPage(20, 8);
  WriteLine("Ranked data can arise from two");
  WriteLine("different situations.");
  PlacePenBelow(20, 25);
  WriteLine("In one situation, a variable is");
  WriteLine("measured directly as ranks.");
  PlacePenBelow(20, 25);
  WriteLine("For example, eight people write a");
  WriteLine("poem. A judge rates the \"excellence\"");
  WriteText("of the poems by assigning:");
  // The pen is still on the line above, as WriteText does not end it, so 42 has to cover that line
  // as well as the gap. The 25 used earlier on this page follows WriteLine.
  PlacePenBelow(20, 42);
  WriteLine("  rank 1 to the best poem,");
  WriteLine("  rank 2 to the second best poem, ");
  WriteText("         ...");
  PlacePenBelow(20, 26);
  WriteText("  rank 8 to the worst poem.");
  WaitForEnterAndClear();
}

// Covers the second of the two situations and closes by announcing an example, so
// RankTheReadingScores has to come straight after it.
void ExplainRanksFromScores() {
  StartPage(0, 26);
  WriteLine("In the other situation, a variable");
  WriteLine("is first measured in raw scores.");
  NewLine(1);
  WriteLine("The raw scores are then arranged in");
  WriteLine("order of size (from the highest to");
  WriteLine("the lowest or lowest to highest).");
  NewLine(1);
  WriteLine("Using this ordering of the scores,");
  WriteLine("ranks from 1 to N are assigned to");
  WriteLine("the scores.");
  NewLine(2);
  WriteLine("Let's consider an example of this");
  WriteText("situation in detail ...");
  WaitForEnterAndClear();
}

void InterpretRankCorrelation() {
  StartPage(0, 0);
  WriteLine(" Whenever we have ranked data on each");
  WriteLine(" of two variables we can calculate a");
  WriteLine(" correlation coefficient between the");
  WriteLine(" ranks.");
  NewLine(2);
  // Keeps the y and changes only x, so the paragraph opens with an indent.
  PlacePen(50, GetY());
  WriteLine("Here, correlation is interpreted");
  WriteText("as ");
  SetPenColor(Yellow);
  WriteLine("the degree to which persons");
  WriteLine("maintain the same relative ranks");
  WriteText("or positions on the two measures.");
  SetPenColor(LightRed);
  DrawFrame(20, 90, 612, 190, -2);
  // Moves on below the frame, whose lower edge is near 190.
  StartText(0, 210);
  // Ranks that are the same on both measures give 1. A full reversal, such as 1, 2, 3 against 3,
  // 2, 1, gives -1, so "low" here takes in negative values.
  WriteLine("  If there is ", Underlined("much"), " change in ranks,");
  WriteLine("  the correlation will be ", Underlined("low"), ".");
  NewLine(2);
  WriteLine("  If there is ", Underlined("little"), " change in ranks,");
  WriteText("  the correlation will be ", Underlined("high"), ".");
  WaitForEnterAndClear();
}

void ReferToOtherLessons() {
  StartPage(60, 70);
  WriteLine("All the principles regarding");
  WriteLine("interpretation of correlation");
  WriteLine("coefficients that you have");
  WriteLine("learned (or will learn) in");
  WriteLine("other lessons apply also to");
  WriteLine("rank correlation.");
  NewLine(2);
  WriteLine("Therefore, we will not go into");
  WriteText("those areas here in great detail.");
  WaitForEnterAndClear();
}

void ShowSpearmanFormula() {
  StartPage(0, 17);
  WriteLine("Many textbooks present a formula for");
  WriteLine("computing a correlation for ranked");
  WriteLine("data that differs from the Pearson");
  WriteLine("product-moment formula we have seen");
  WriteLine("in previous lessons. It is called the");
  WriteLine(In(LightCyan, "Spearman rank correlation coefficient"));
  WriteLine("and is to be used ", Underlined("only"), " when the data");
  WriteLine("are ranked. The formula is :");
  NewLine(2);
  // For the class in CorrelateTheRanks the squared differences add up to 104, so this gives 1 -
  // 624/1716 = 0.636, the same as Pearson's formula on those ranks.
  WriteText("  r", Sub("s"), " = 1 - (6", WriteSummationSign, "d", Sup("2"), ")/(n", Sup("3"),
            "-n)");
  // The formula is written with WriteText, so the first of the three only ends its line.
  NewLine(3);
  WriteLine("where d is the difference in ranks");
  WriteText("  and n is the number of observations.");
  WaitForEnterAndClear();
}

void CountTheCostOfAnotherFormula() {
  StartPage(30, 78);
  WriteLine("Unfortunately, by having another");
  WriteLine("formula we have to also know ...");
  NewLine(1);
  WriteLine(" i) how to calculate it");
  WriteLine("ii) how to test for significance.");
  NewLine(3);
  WriteText(In(LightRed, "   BUT there is an easier way!"));
  WaitForEnterAndClear();
}

// The advice holds because ranks 1 to n without ties have fixed sums: for n = 12 they add up to 78
// and their squares to 650. Pearson's formula then reduces to Spearman's. With averaged ties the
// two can differ a little, and Pearson's still applies.
void RecommendPearsonFormula() {
  StartPage(30, 52);
  WriteLine("The formula for r", Sub("s"), " was derived from");
  WriteLine("the formula for Pearson correlation.");
  NewLine(1);
  WriteLine("So why not just use the Pearson");
  WriteLine("formula?");
  NewLine(1);
  WriteLine(" ..... and then we don't need to");
  WriteLine("learn a new formula, a whole new ");
  WriteLine("nomenclature, etc.");
  SetPenColor(Yellow);
  PlacePenBelow(30, 25);
  WriteLine("So with ranked data, to calculate");
  WriteLine("a correlation coefficient use the ");
  WriteLine("Pearson product-moment formula");
  WriteText(Underlined("on the ranked data"), ".");
  WaitForEnterAndClear();
}

// Only puts the question; AverageTheTiedRanks, called next, has the answer.
void RaiseTiedRanks() {
  StartPage(0, 52);
  WriteLine(" There is only one other point we");
  WriteLine(" need to mention about ranked data:");
  NewLine(2);
  WriteLine(In(Yellow, " What should we do with \"tied\" ranks?"));
  NewLine(2);
  WriteLine(" That is, what do we do if two or");
  WriteLine(" more people receive the same rank?");
  NewLine(3);
  WriteLine(" The answer is simple, so we'll");
  WriteText(" illustrate it with an example.");
  WaitForEnterAndClear();
}

// Begins without StartPage: the screen is already empty, since AverageTheTiedRanks ends with
// WaitForEnterAndClear. The heading goes in first and the text below it at 87.
void ShowSummary() {
  WriteLinesCentered(LightCyan, 3, 35, {"SUMMARY"});
  StartText(0, 87);
  WriteLine("To calculate a correlation coefficient");
  WriteLine("for data which have been ranked, use");
  WriteLine("the Pearson product-moment formula on");
  WriteLine("the ranked data.");
  NewLine(2);
  // In the physics example ranks 2 and 3 become 2.5 for both pupils.
  WriteLine("(If there are tied ranks, simply assign");
  WriteText("the average for the ranks that are tied)");
  WaitForEnterAndClear();
}

}  // namespace

// The screens refer to one another, so the order is part of the lesson. Spearman's formula is
// shown and set aside before CorrelateTheRanks puts Pearson's to use, and ties are left until
// ranking without them has been shown.
void Linkup07Main() {
  FontUnitInit(SmallFont);
  StartLesson("linkup07");
  ShowTitlePage(LightCyan, 100, {"Correlation", "of", "Ranked Data"});
  StateTheObjective();
  ExplainDirectRanks();
  ExplainRanksFromScores();
  RankTheReadingScores();
  InterpretRankCorrelation();
  ReferToOtherLessons();
  ShowSpearmanFormula();
  CountTheCostOfAnotherFormula();
  RecommendPearsonFormula();
  // ListTheSums switches text to opaque and nothing in that example switches it back.
  CorrelateTheRanks();
  RaiseTiedRanks();
  AverageTheTiedRanks();
  ShowSummary();
  EndLesson();
}
