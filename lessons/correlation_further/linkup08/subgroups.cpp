/*
 * Shows three ways in which a mixed sample can mislead: groups that hide a correlation, groups
 * that create one, and groups with opposite ones. Each example plots everybody in one colour with
 * the overall coefficient, then recolours the same points by sex, and then gives a coefficient for
 * each sex. The people and the overall value are made once per example and handed on, so that plot
 * and numbers agree. Each example clears the screen at its end, ready for the next.
 */
#include "lessons/correlation_further/linkup08/topic_screens.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/scatterplot.h"

namespace {

constexpr int CommentaryTop = 218;

// The single source of the group colours, used for the points, the marks in the text and the
// coefficients, so they cannot disagree.
Colour ColourOf(Sex sex) {
  return sex == Sex::Male ? LightCyan : LightRed;
}

Piece Marker(Sex sex) {
  return In(ColourOf(sex), "\xF9");
}

// Leaves the sex out by taking only the scores, so the groups cannot yet be told apart. The frame
// it draws has to stay in force, because the recoloured points are placed in it later.
void PlotTogether(const People& people) {
  DrawUnitScatterFrame();
  PlotPoints(ScoresOf(people), Yellow);
}

// Gives the student time to read which colour is whose, then colours the points.
void PlotApart(const People& people, const Piece& overall) {
  // Two seconds, the same pause that a topic title gets.
  Pause(200);
  PlacePen(410, 52);
  WriteLine("Overall");
  WriteLine("correlation");
  WriteText("= ", overall);
  // Each point is drawn again at its old place in the colour of its sex, over the yellow one.
  for (const Person& person : people) PlotPoint(person.scores, ColourOf(person.sex));
  WaitForEnter();
}

// Computes r anew from the scores of one sex at a time, in that sex's colour. The two lines given
// by the caller have to lead up to the list of values. It clears the plot, so it comes last in an
// example.
void ShowGroupCorrelations(const People& people, const char* firstLine, const char* secondLine) {
  const auto within = [&](Sex sex) { return Coefficient(ScoresOf(people, sex), ColourOf(sex)); };
  ReplaceText(0, CommentaryTop);
  WriteLine(firstLine);
  WriteLine(secondLine);
  WriteLine("        for males,   ", within(Sex::Male));
  WriteText("        for females, ", within(Sex::Female), ".");
  WaitForEnterAndClear();
}

// The steps shared by the first two examples. The opening is the first line of a sentence that
// goes on with "and females separately", so it has to end with the males.
void SeparateTheSexes(const char* opening, const People& people, const Piece& overall) {
  ReplaceText(0, CommentaryTop);
  WriteLine(opening);
  WriteLine("and females separately. We'll show");
  WriteLine("each male observation as a ", Marker(Sex::Male), " and");
  WriteText("each female observation as a ", Marker(Sex::Female), ".");
  PlotApart(people, overall);
  ShowGroupCorrelations(people, "Considering each group separately, we",
                        "find that the correlations are:");
}

void ShowGroupsHidingCorrelation() {
  Randomize();
  const People people = RandomGroupsHidingCorrelation();
  // Written as fixed text because the sample is generated with a correlation of zero; computing it
  // could show a rounded value with a sign. The same piece is used below the plot and beside it.
  const Piece overall = In(ValueColour, "0.0");
  PlotTogether(people);
  StartText(0, CommentaryTop);
  WriteLine("In the above scatterplot, we have");
  WriteLine("a combined sample of ", PeopleInSample, " observations");
  WriteLine("from both males and females.");
  NewLine(1);
  PlacePenBelow(0, 28);
  WriteText("The overall correlation is ", overall, ".");
  WaitForEnter();
  SeparateTheSexes("However, let's now identify the males", people, overall);
}

void ShowGroupsMakingCorrelation() {
  Randomize();
  const People people = RandomGroupsMakingCorrelation();
  // Computed here, before the points are split, from all the people together; it is shown again
  // beside the coloured plot for comparison with the two groups.
  const Piece overall = Coefficient(ScoresOf(people));
  PlotTogether(people);
  StartText(0, CommentaryTop);
  WriteLine("On the other hand, you may have a");
  WriteLine("scatterplot combining males and");
  WriteLine("females which resembles the above.");
  NewLine(1);
  PlacePenBelow(0, 24);
  WriteText("The overall correlation is ", overall, ".");
  WaitForEnter();
  SeparateTheSexes("Again, we shall identify the males", people, overall);
}

// Uses the same plotting steps as the other examples but writes its own text, since the wording of
// SeparateTheSexes does not fit a third example.
void ShowOppositeGroups() {
  const People people = RandomOppositeGroups();
  const Piece overall = Coefficient(ScoresOf(people));
  PlotTogether(people);
  StartText(0, CommentaryTop);
  WriteLine("As a further example of a scatter-");
  WriteLine("plot obtained from a combination");
  WriteLine("of two subgroups, consider the above.");
  NewLine(1);
  PlacePenBelow(0, 8);
  WriteText("Here, the overall correlation is ", overall, ".");
  WaitForEnter();

  ReplaceText(0, CommentaryTop);
  WriteLine("Once again, let's identify the");
  WriteLine("subgroups by showing each male");
  WriteLine("observation as a ", Marker(Sex::Male), " and each");
  WriteText("female observation as a ", Marker(Sex::Female), ".");
  PlotApart(people, overall);
  ShowGroupCorrelations(people, "When we examine each subgroup",
                        "separately, the correlations are:");
}

void ConcludeSubgroups() {
  WriteConclusionsHeading(17);
  StartText(0, 113);
  WriteLine("If subgroups exist, always check");
  WriteLine("scatterplots and/or compute the");
  WriteLine("correlations for each subgroup");
  WriteLine("individually.");
  NewLine(1);
  WriteLine("This may provide further useful");
  WriteLine("information and may even prevent");
  WriteText("you from drawing false conclusions.");
  WaitForEnterAndClear();
}

}  // namespace

void PresentSubgroups() {
  ShowTopicTitle(80, {"The", "Presence", "of", "Subgroups"});
  ShowGroupsHidingCorrelation();
  ShowGroupsMakingCorrelation();
  ShowOppositeGroups();
  ConcludeSubgroups();
}
