/*
 * Presents the index of a person, the product of the two deviations from the means, in four
 * stages: what it should do, the proposal with its signs, three persons worked out, and a table of
 * ten. The persons and their means are constants, from which IndexOf and DeviationsOf compute both
 * the worked examples and the table rows. Explanations are replaced in the lower part of the
 * window while the plot, formula or table above stays, so steps within a stage depend on what
 * earlier ones drew.
 */
#include "lessons/correlation_basics/linkup05/deviation_products.h"

#include "toolkit/lesson_toolkit.h"
#include "toolkit/scatterplot.h"

namespace {

struct Person {
  int spelling, arithmetic;
};

// Person n is at position n - 1. The scores add up to 120 and 80, which gives the two means below,
// and the indices add up to 105. The totals in DrawTable, the prose in ShowExamplePersons and the
// lists given to MarkPersons repeat these facts as literals and must change along with a score.
constexpr Person Persons[] = {{18, 16}, {4, 2}, {18, 2}, {14, 4}, {11, 8},
                              {10, 6},  {6, 4}, {12, 9}, {8, 14}, {19, 15}};
constexpr int MeanSpelling = 12;
constexpr int MeanArithmetic = 8;

constexpr int CasesTop = 166;
constexpr int PersonTop = 157;
constexpr int CommentaryTop = 227;

// The arrow comes from (1.5, 0.5), to the right of the unit frame, and the callers put its tip
// 0.05 to the right of the point, so the head doesn't cover the mark.
void PointAtPerson(Real6 x, Real6 y, Real6 tipX, Real6 head) {
  PlotMoveTo(x, y);
  MarkPointAvoidingOverlap();
  PlotArrow(1.5, 0.5, tipX, y, head);
}

// Clearing starts just inside the frame at (0.05, 0.05), so its left and bottom edges survive
// while points at 0.1 and their arrows go. It must run before new points are drawn.
void ClearPersonsAndCommentary() {
  const ScreenPoint corner = WorldToScreen(0.05, 0.05);
  ClearArea(corner.x, corner.y, 630, 0);
  ClearFrom(0, 210);
}

// Finishes a sentence that the caller has left open after the word "a", so the callers' wording
// and this text must fit together.
void AskForIndexThatIs(const char* sign) {
  WriteLine(In(LightCyan, "strong, ", sign, " "), "correlation, so");
  WriteLine("we would like this person's index");
  WriteText("to be large and ", sign, ".");
}

void ShowHighOnBoth() {
  PointAtPerson(0.9, 0.9, 0.95, 0.06);
  StartText(0, 224);
  WriteLine("If a person scores ", Underlined("high"), " on both X");
  WriteLine("and Y, this contributes towards a ");
  AskForIndexThatIs("positive");
  WaitForEnter();
}

void ShowLowOnBoth() {
  ClearPersonsAndCommentary();
  PointAtPerson(0.1, 0.1, 0.15, 0.025);
  StartText(0, 224);
  WriteLine("If a person scores ", Underlined("low"), " on both X");
  WriteLine("and Y, this also contributes towards");
  WriteText("a ");
  AskForIndexThatIs("positive");
  WaitForEnter();
}

void ShowHighOnOnlyOne() {
  ClearPersonsAndCommentary();
  PointAtPerson(0.95, 0.1, 1.0, 0.06);
  PointAtPerson(0.1, 0.95, 0.15, 0.025);
  StartText(0, 224);
  WriteLine("If a person scores ", Underlined("low"), " on X and");
  WriteLine(Underlined("high"), " on Y, or ", Underlined("high"), " on X and ", Underlined("low"));
  WriteLine("on Y, this contributes towards a");
  AskForIndexThatIs("negative");
  WaitForEnterAndClear();
}

struct SignCase {
  const char* heading;
  bool highX, highY;
  const char* reminder;
};

constexpr const char* UnlikeSigns =
    "(Remember that the product of a negative and a positive number is negative)";

constexpr SignCase SignCases[] = {
    {"If X and Y are both high ...", true, true, ""},
    {"If X and Y are both low ...", false, false,
     "(Remember that the product of two negative numbers is a positive number)"},
    {"If X is low and Y is high ...", false, true, UnlikeSigns},
    {"Likewise, if X is high and Y is low ...", true, false, UnlikeSigns}};

const char* IsLargeAnd(bool positive) {
  return positive ? " is large and positive" : " is large and negative";
}

// High stands for a score above the mean and low for one below it, so the flags are also the signs
// of the deviations. The product is positive when the flags agree: low X with high Y compares
// false with true and gives negative.
void ShowSignCase(const SignCase& signs) {
  ReplaceText(0, CasesTop);
  WriteLine(signs.heading);
  NewLine(1);
  WriteLine("then ", Deviation("X"), IsLargeAnd(signs.highX), ",");
  WriteLine("     ", Deviation("Y"), IsLargeAnd(signs.highY), ",");
  NewLine(1);
  WriteLine("so, ", DeviationProduct(), IsLargeAnd(signs.highX == signs.highY), ".");
  NewLine(1);
  WriteText(Sized(1, In(Yellow, signs.reminder)));
  WaitForEnter();
}

int IndexOf(const Person& person) {
  return (person.spelling - MeanSpelling) * (person.arithmetic - MeanArithmetic);
}

// Person 3 gives (6)(-6), from 18 - 12 and 2 - 8, and IndexOf makes -36 of the same differences.
Text255 DeviationsOf(const Person& person) {
  return "(" + IntToText(person.spelling - MeanSpelling) + ")(" +
         IntToText(person.arithmetic - MeanArithmetic) + ")";
}

void WorkOutIndex(const Person& person, const char* verdict) {
  WriteLine("arithmetic. For this person");
  NewLine(1);
  WriteLine("    ", DeviationProduct(), " = (", person.spelling, "-", MeanSpelling, ")(",
            person.arithmetic, "-", MeanArithmetic, ")");
  WriteLine("               = ", DeviationsOf(person), " = ", IndexOf(person), ",");
  NewLine(2);
  WriteText(verdict);
}

// Persons are numbered from 1. The marker stands in the blanks in front of the number.
void WritePersonRow(int number, const Text255& marker) {
  const Person& person = Persons[number - 1];
  const Text255 deviations = DeviationsOf(person);
  // Starting from the top of the table and moving down number - 1 lines puts a person on the same
  // row whenever it is written, so MarkPersons can write over a row that DrawTable made.
  PlacePen(30, 26);
  NewLine(number - 1);
  // Marker and number share 10 characters, so a marker of 7 leaves 3 for the number and the later
  // columns don't shift. The deviations are padded on the left to 20: (6)(8) has 6 characters and
  // gets 14 blanks. Their text must not exceed 20, or the count of blanks would go below zero.
  WriteText(marker, Int(number, 10 - marker.Length()), Int(person.spelling, 9),
            Int(person.arithmetic, 15), Text255(std::string(20 - deviations.Length(), ' ')),
            deviations, " = ", Int(IndexOf(person), 3));
}

void DrawTable() {
  SetTextSize(1);
  PlacePen(90, 5);
  WriteText("Person  Spelling(X)   Arithmetic(Y)    ", DeviationProduct(), "     ");
  DrawLine(90, 17, GetX(), 17);
  for (int number = 1; number <= std::ssize(Persons); ++number) WritePersonRow(number, "");
  // The pen is still on the last row here, so the lower rule follows the number of rows.
  const int ruleY = GetY() + 10;
  DrawLine(90, ruleY, GetX(), ruleY);
  PlacePen(80, ruleY + 7);
  WriteLine("TOTALS:   120             80                       105");
  WriteText("MEANS :    12              8");
}

// Size 1 has to match DrawTable, or the coloured rows wouldn't cover the ones beneath.
void MarkPersons(std::initializer_list<int> numbers, Colour colour, const char* marker) {
  SetTextSize(1);
  SetPenColor(colour);
  for (const int number : numbers) WritePersonRow(number, marker);
}

void StartCommentary() {
  ReplaceText(0, CommentaryTop);
}

}  // namespace

Piece Deviation(const char* variable) {
  return Joined({"(", variable, "-", Overlined(variable), ")"});
}

Piece DeviationProduct() {
  return Joined({Deviation("X"), Deviation("Y")});
}

void ShowWhatAnIndexMustDo() {
  DrawUnitScatterFrame();
  ShowHighOnBoth();
  ShowLowOnBoth();
  ShowHighOnOnlyOne();
}

void ProposeTheIndex() {
  StartPage(0, 8);
  WriteLine("As our \"index\", consider the quantity");
  NewLine(1);
  WriteLine("           ", DeviationProduct());
  NewLine(1);
  WriteText("where ", Overlined("X"), " and ", Overlined("Y"), " are the respective means.");
  PlacePen(80, CasesTop);
  WriteLine("Note that this is the product");
  WriteLine("of the deviations of X and Y");
  WriteLine("from their means.");
  NewLine(1);
  WriteLine("Does this index have the");
  WriteText("properties that we require?");
  WaitForEnter();

  for (const SignCase& signs : SignCases) ShowSignCase(signs);

  ReplaceTextFrom(CasesTop, 0, 210);
  WriteLine("So this index does have the properties");
  WriteLine("that we require. Let's see how it works");
  WriteText("in an example.");
  WaitForEnterAndClear();
}

void ShowExamplePersons() {
  StartPage(0, 8);
  WriteLine("Let X = score on a spelling test");
  WriteLine("        of 20 items.");
  WriteLine("    Y = score on an arithmetic test");
  WriteLine("        of 20 items.");
  NewLine(1);
  WriteText("Suppose ", Overlined("X"), " = 12 and ", Overlined("Y"), " = 8.");
  Pause(200);

  PlacePen(30, PersonTop);
  WriteLine("Person 1 gets a high score on both");
  WriteLine("tests : 18 for spelling and 16 for");
  WorkOutIndex(Persons[0], "which is a large positive number.");
  WaitForEnter();

  ReplaceText(0, PersonTop);
  WriteLine("Person 2 gets a low score on both");
  WriteLine("tests : 4 for spelling and 2 for");
  WorkOutIndex(Persons[1], "which is also a large positive number.");
  WaitForEnter();

  ReplaceText(0, PersonTop);
  WriteLine("Person 3 gets a high score (18) for");
  WriteLine("spelling and a low score (2) for");
  WorkOutIndex(Persons[2], "which is a large negative number.");
  WaitForEnterAndClear();
}

void ShowTableOfIndices() {
  StartCommentary();
  WriteLine("Let's consider our previous example");
  WriteText("in more detail.");
  WaitForEnter();

  DrawTable();
  StartCommentary();
  WriteLine("The table above lists the scores of");
  WriteLine("all 10 persons on the two tests,");
  WriteLine("together with the value of our index");
  WriteText("for each person.");
  WaitForEnter();

  StartCommentary();
  WriteLine("Persons indicated with ", In(LightRed, "---> "), "have either");
  WriteLine("a high score on both tests or a low");
  WriteLine("score on both tests. As required, their");
  WriteText("indices are ", Underlined("large and positive."));
  // These four have the indices 48, 48, 24 and 49.
  MarkPersons({1, 2, 7, 10}, LightRed, "   --->");
  WaitForEnter();

  StartCommentary();
  WriteLine("Persons indicated with ", In(LightCyan, "-------> "), "have a");
  WriteLine("low score on one test and a high score");
  WriteLine("on the other test. As required, their");
  WriteText("indices are ", Underlined("large and negative."));
  // Persons 3 and 9 have the indices -36 and -24; the four left unmarked range from -8 to 4.
  MarkPersons({3, 9}, LightCyan, "-------> ");
  WaitForEnter();

  StartCommentary();
  WriteLine("The remaining persons have scores that");
  WriteLine("lie closer to the means, so their");
  WriteLine("indices are smaller, and may be either");
  WriteText("positive or negative.");
  WaitForEnter();

  StartCommentary();
  WriteLine("Notice that the sum of the products");
  WriteLine("depends on the sample size. If we");
  WriteLine("tested 10 more students, the means");
  WriteLine("might stay the same, but the sum of the");
  WriteText("products would change.");
  WaitForEnterAndClear();
}
