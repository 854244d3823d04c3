// Part, partial and multiple correlation, in words only.
#include "toolkit/lesson_toolkit.h"
#include "toolkit/textbook.h"

namespace {

// The example of multiple correlation keeps its variables above this, and its text below.
constexpr int CommentaryTop = 122;

// The title takes five lines, one word to a line, with 5 extra pixels after each word to open up
// the large type.
void ShowTitle() {
  SetPenColor(LightCyan);
  SetTextSize(4);
  PlacePen(0, 50);
  for (const char* word : {"Part", "Partial", "and", "Multiple", "Correlation"}) {
    WriteLineCentered(word);
    PlacePenBelow(0, 5);
  }
  WaitForEnterAndClear();
}

// The three sections share this page, so they differ only in the first word: "Part" gives "Part"
// over "Correlation".
void ShowSectionTitle(const char* kind) {
  ShowTitlePage(LightRed, 110, {kind, "Correlation"});
}

// The indent goes before the first two lines only. The last line must bring its own spaces, and it
// must close the bracket that the second line opens before the authors.
void ReferToTextbook(const char* indent, const char* lastLine) {
  WriteLine(indent, "You are referred to a Statistics");
  WriteLine(indent, "textbook (e.g., ", TextbookAuthors, ",");
  WriteText(lastLine);
}

// Sets up the two variables, intelligence and reading comprehension, that the pages on part and
// partial correlation go on using. Reading speed comes in only on the next page.
void IntroduceTheReadingExample() {
  StartPage(0, 35);
  WriteLine("Suppose that, for a class of students,");
  WriteLine("we want to find the correlation between");
  WriteLine("their intelligence and their reading");
  WriteLine("comprehension.");
  NewLine(1);
  WriteLine("We could give each of the students an");
  WriteLine("intelligence test and also a reading");
  WriteLine("comprehension test.");
  NewLine(1);
  WriteLine("We could then use the formula for");
  WriteLine("Pearson product-moment correlation on");
  WriteLine("the two sets of scores to compute the");
  WriteText("required correlation coefficient.");
  WaitForEnterAndClear();
}

// Gives the reason for part correlation before naming it: speed affects the comprehension scores,
// so its effects should be taken out of those scores alone.
void BringInReadingSpeed() {
  StartPage(0, 35);
  WriteLine("However, some students read faster than");
  WriteLine("others and so get through more of the");
  WriteLine("test. This means that part of the");
  WriteLine("variability of the reading");
  WriteLine("comprehension scores is due to the");
  WriteLine("students' different reading speeds.");
  NewLine(1);
  WriteLine("Ideally, we would like to measure the");
  WriteLine("relationship between intelligence and");
  WriteLine("reading comprehension with the effects");
  WriteLine("of reading speed ", Underlined("removed"), " from the");
  WriteText("reading comprehension scores.");
  WaitForEnterAndClear();
}

// Names the method in terms of the example. Intelligence is left whole, and only reading
// comprehension loses the part that goes with reading speed.
void NamePartCorrelation() {
  StartPage(0, 26);
  WriteLine("There ", Underlined("does"), " exist a method whereby we");
  WriteLine("can measure the correlation between:");
  PlacePenBelow(0, 35);
  WriteLine("(1) ", In(Yellow, "the measure of intelligence"));
  PlacePenBelow(0, 26);
  WriteLine("                and");
  PlacePenBelow(0, 26);
  WriteLine("(2) ", In(Yellow, "that part of reading comprehension"));
  WriteLine(In(Yellow, "    which is unrelated to reading speed."));
  PlacePenBelow(0, 52);
  WriteLine("It is called the method of ", In(LightRed, "part"));
  WriteText("(or ", In(LightRed, "semi-partial"), ") correlation.");
  WaitForEnterAndClear();
}

// Restates the method with letters: in the example X is intelligence, Y is reading comprehension
// and Z is reading speed. The page comes in two steps, so the framed definition can be read before
// the reference appears under it.
void DefinePartCorrelation() {
  StartPage(0, 35);
  WriteLine("In general :");
  NewLine(2);
  WriteLine(" Part (or semi-partial) correlation");
  WriteLine(" is used to measure the relationship");
  WriteLine(" between X and Y after removing from Y");
  WriteText(" the effects of a third variable, Z.");
  SetPenColor(LightRed);
  // Drawn after the text because the bottom edge is taken from the pen. The top edge, 73, is a
  // fixed number and has to be changed by hand if the text above it moves.
  DrawFrame(3, 73, 619, GetY() + 25, 3);
  WaitForEnter();

  // The framed definition stays up, as the wait before this does not clear the window.
  StartText(0, 210);
  WriteLine(" In this lesson we will not discuss");
  WriteLine(" any details of part correlation.");
  NewLine(1);
  ReferToTextbook(" ", "                 1970, pp. 182ff).");
  WaitForEnterAndClear();
}

// Relies on the X, Y and Z of the page before. The one difference is that the effects of Z now
// leave both X and Y, where part correlation took them from Y alone.
void DefinePartialCorrelation() {
  StartPage(0, 35);
  WriteLine("\"Partial\" correlation is a simple");
  WriteLine("extension of part correlation.");
  NewLine(1);
  WriteLine("In part (semi-partial) correlation,");
  WriteLine("we removed the effects of Z from Y");
  WriteLine("before relating X to Y.");
  NewLine(1);
  WriteLine("In partial correlation, we remove");
  WriteLine("the effects of Z from ", Underlined("both X and Y"));
  WriteText("before relating X to Y.");
  WaitForEnterAndClear();
}

// Returns to the students to show when the second removal is needed: reading speed may affect the
// intelligence scores too.
void ContinueTheReadingExample() {
  StartPage(0, 17);
  WriteLine("To continue our example ...");
  NewLine(1);
  WriteLine("It may be that reading speed affects");
  WriteLine("the students' intelligence test scores");
  WriteLine("as well as their reading comprehension");
  WriteLine("scores.");
  NewLine(1);
  WriteLine("To measure the relationship between");
  WriteLine("intelligence and reading comprehension");
  WriteLine("with the effects of reading speed");
  WriteLine("removed ", Underlined("from both variables"), " we'd use");
  WriteText("the methods of partial correlation.");
  WaitForEnterAndClear();
}

// Closes the section as the one on part correlation closed, with the same pages of the textbook
// but without the indent.
void ReferToPartialCorrelation() {
  StartPage(0, 70);
  WriteLine("In this lesson we will not discuss");
  WriteLine("any details of the methods of");
  WriteLine("partial correlation.");
  NewLine(2);
  ReferToTextbook("", "                1970, pp. 182ff).");
  WaitForEnterAndClear();
}

// Sets the two methods side by side. The contrast rests on the underlined words, "either one"
// against "both", so part correlation is put more widely here than in its definition, which took Y
// as the variable to correct.
void SummarisePartAndPartial() {
  StartPage(0, 0);
  WriteLine("             SUMMARY");
  NewLine(2);
  WriteLine("     We use ", In(LightRed, "part "), "or ", In(LightRed, "semi-partial"));
  WriteLine("correlation when we want to remove");
  WriteLine("the effects of a third variable");
  WriteLine("from ", Underlined("either one"), " of the two primary");
  WriteLine("variables of interest.");
  NewLine(2);
  WriteLine("     We use ", In(LightRed, "partial "), "correlation");
  WriteLine("when we want to remove the effects");
  WriteLine("of a third variable from ", Underlined("both"), " of");
  WriteText("the primary variables of interest.");
  WaitForEnterAndClear();
}

// Leads from pairs of variables to one variable against several. Its last line promises an
// example, so IntroduceTheUniversityExample has to follow.
void IntroduceSeveralVariables() {
  StartPage(0, 61);
  WriteLine("So far in our study of correlation");
  WriteLine("we have examined the relationship");
  WriteLine("between one variable and another.");
  NewLine(1);
  WriteLine("There are instances when we may");
  WriteLine("want to find the relationship");
  WriteLine("between one variable and ", Underlined("several"));
  WriteLine("others.");
  NewLine(1);
  WriteLine("This is best illustrated by use");
  WriteText("of an example ...");
  WaitForEnterAndClear();
}

// Writes the same two middle lines for both correlations, so only the opening, the subscript and
// the school subject vary. It ends with a line break, which lets the caller's NewLine(1) leave a
// blank line before the next paragraph.
void WriteKnownCorrelation(const char* opening, const char* subscript, const char* lastLine) {
  WriteLine(opening, Sub(subscript), ",");
  WriteLine("the correlation between first-year");
  WriteLine("university performance and achievement");
  WriteLine(lastLine);
}

// Gives X, Y and Z new meanings: X is now university performance, and Y and Z are two school
// scores that are both related to it. Z is no longer an influence to be removed.
void IntroduceTheUniversityExample() {
  StartPage(0, 8);
  WriteLine("Let ", In(LightCyan, "X"), " = a single measure of first-");
  WriteLine("        year university performance,");
  WriteLine("    ", In(LightCyan, "Y"), " = score in high school");
  WriteLine("        Mathematics,");
  WriteText("and ", In(LightCyan, "Z"), " = score in high school English.");
  // The rule lies between the definitions and CommentaryTop, 17 pixels above the latter, so
  // changes of the commentary leave it in place.
  DrawLine(0, 105, 638, 105);
  PlacePen(0, CommentaryTop);
  WriteKnownCorrelation("We already know how to calculate r", "xy", "in high school Mathematics.");
  NewLine(1);
  WriteKnownCorrelation("We also know how to calculate r", "xz", "in high school English.");
  // Waits without clearing, because the next two screens still need the definitions of X, Y and Z
  // above the rule.
  WaitForEnter();
}

// Replaces only what lies below CommentaryTop and starts the new text at 140, a little lower than
// the first commentary. It needs the page that IntroduceTheUniversityExample has drawn.
void StartCommentary() {
  ReplaceTextFrom(CommentaryTop, 0, 140);
}

// Puts the wish in the words of the example first; the next screen says the same with X, Y and Z.
void WishForASingleIndex() {
  StartCommentary();
  WriteLine("However, suppose we wanted a ", Underlined("single"));
  WriteLine("index for the correlation between");
  WriteLine("first-year university performance");
  WriteLine("and ", Underlined("both"), " achievement in high school");
  WriteLine("Mathematics and achievement in high");
  WriteText("school English.");
  WaitForEnter();
}

void NameMultipleCorrelation() {
  StartCommentary();
  WriteLine("That is, suppose we wanted a ", Underlined("single"));
  WriteLine("index as a measure of the correlation");
  WriteLine("between X and ", Underlined("both Y and Z together"), ".");
  NewLine(2);
  WriteLine("To do this we would need to use the");
  WriteText("method of ", In(LightRed, "multiple correlation."));
  // The commentary is finished here, so this wait clears the definitions as well.
  WaitForEnterAndClear();
}

// Points to page 186 and not 182, the place given for the other two methods, so the page reference
// is left to the caller of ReferToTextbook.
void ReferToMultipleCorrelation() {
  StartPage(0, 52);
  WriteLine("The theory of multiple correlation");
  WriteLine("(sometimes called multiple regression");
  WriteLine("analysis) is quite complex and is");
  WriteLine("beyond the scope of this lesson.");
  NewLine(2);
  ReferToTextbook("", "                 1970, pp. 186ff).");
  WaitForEnterAndClear();
}

void ShowClosingPage() {
  StartPage(20, 100);
  // The number of lessons is part of the text and does not follow from any count in the code.
  WriteLine("And that's the last of the 11");
  WriteText("lessons on ", In(LightCyan, "CORRELATION"), "!");
  WaitForEnterAndClear();
}

}  // namespace

// Runs the three sections in an order that matters: partial correlation is explained as an
// extension of part correlation, and the summary needs both. The multiple section starts a new
// example, whose pages build on one another.
void Linkup11Main() {
  StartLesson("linkup11");
  ShowTitle();

  ShowSectionTitle("Part");
  IntroduceTheReadingExample();
  BringInReadingSpeed();
  NamePartCorrelation();
  DefinePartCorrelation();

  ShowSectionTitle("Partial");
  DefinePartialCorrelation();
  ContinueTheReadingExample();
  ReferToPartialCorrelation();
  SummarisePartAndPartial();

  ShowSectionTitle("Multiple");
  IntroduceSeveralVariables();
  IntroduceTheUniversityExample();
  WishForASingleIndex();
  NameMultipleCorrelation();
  ReferToMultipleCorrelation();

  ShowClosingPage();
  EndLesson();
}
