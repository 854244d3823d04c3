/*
 * Writes the lesson's text screens on terms, one function to a screen or to a run of like screens.
 * The three studies are data that ShowStudy lays out in one way, while the other functions spell
 * out their text in place. Where a height is taken from the pen, a line added above pushes the
 * rest down. A screen ends by waiting for Enter and clearing, so the functions share no values,
 * just the order in which the lesson tells things.
 */
#include "lessons/anova/fratio01/definitions.h"

#include <vector>

#include "toolkit/lesson_toolkit.h"

namespace {

using Lines = std::vector<const char*>;

struct Study {
  int y;
  Lines situation;
  Lines dependentVariable;
  Lines factor;
};

// The order matters beyond this table: ClassifyExampleFactors names the factors in the same order,
// from text of its own. A study with few lines of situation starts lower, the first at y 42, to
// sit better on the page.
const Study Studies[] = {
    {.y = 42,
     .situation = {"Suppose we wish to see if males and", "females differ on ratings of academic",
                   "self-concept."},
     .dependentVariable = {"    Rating on a scale designed to",
                           "    measure academic self-concept."},
     .factor = {"    Sex (male or female)."}},
    {.y = 21,
     .situation = {"In order to evaluate a new self-paced", "program for learning Mathematics, a",
                   "school wants to compare it with their", "conventional Mathematics curriculum.",
                   "Students were assigned to one of the", "two programs."},
     .dependentVariable = {"    Performance on an end-of-year",
                           "    Mathematics achievement test."},
     .factor = {"    Program (conventional/self-paced)."}},
    {.y = 28,
     .situation = {"In an experiment to examine an effect", "of lack of sleep on problem-solving,",
                   "subjects were deprived of sleep for", "varying periods: 24, 36 or 48 hours.",
                   "They were then required to solve a", "problem."},
     .dependentVariable = {"  Length of time to solve the problem."},
     .factor = {"  Hours of sleep deprivation", "     (24, 36 or 48)."}},
};

// The situation and the two variables may have different numbers of lines; the loops and the
// relative gaps let the page grow with them.
void ShowStudy(const Study& study) {
  StartPage(10, study.y);
  for (const char* line : study.situation) WriteLine(line);
  NewLine(1);
  WriteLine("The ", Underlined("dependent"), " variable is:");
  PlacePenBelow(10, 10);
  for (const char* line : study.dependentVariable) WriteLine(In(LightCyan, line));
  NewLine(2);
  WriteLine("The ", Underlined("independent"), " variable (factor) is:");
  PlacePenBelow(10, 10);
  for (const char* line : study.factor) WriteLine(In(Yellow, line));
  WaitForEnterAndClear();
}

// Draws the rule 8 above the pen, so the caller must have left a gap there first, with NewLine or
// PlacePenBelow.
void DrawDottedRuleAbove() {
  const int y = GetY();
  SetLineType(DottedLine);
  DrawLine(LessonArea.x1, y - 8, LessonArea.x2, y - 8);
  // The line type is a setting that outlasts this call; without this, later lines would be dotted
  // too.
  SetLineType(SolidLine);
  // Returns to the height saved at the start, so that the caller's next text goes under the rule.
  MovePen(LeftMargin, y);
}

}  // namespace

void DefineAnova() {
  StartPage(10, 21);
  WriteLine("Here is a formal definition of ANOVA:");
  NewLine(2);
  // The whole box hangs from this height: the frame runs from top - 5 to top + 75 and the text
  // starts at top + 5. A fifth line of text would need a taller frame.
  const int top = GetY();
  SetPenColor(LightRed);
  DrawFrame(5, top - 5, 610, top + 75, 5);
  SetPenColor(White);
  PlacePen(20, top + 5);
  WriteLine("ANOVA is an inferential statistical");
  WriteLine("method for evaluating differences");
  WriteLine("among two or more groups of subjects");
  WriteText("on a single dependent measure.");
  NewLine(3);
  // Brings the text back from the box's indent of 20 to 10, at the height already reached.
  StartText(10, GetY());
  WriteLine("Independent measures, or ", In(Yellow, "factors"), ", are");
  WriteLine("used to determine which group a subject");
  WriteLine("belongs to.");
  NewLine(1);
  PlacePenBelow(10, 28);
  WriteText("Let's look at some examples.");
  WaitForEnterAndClear();
}

void ShowExampleStudies() {
  for (const Study& study : Studies) ShowStudy(study);
}

void IntroduceFactorTypes() {
  StartPage(10, 42);
  WriteLine("Perhaps you have noticed that the");
  WriteText("factor can be one of two types:");
  // A fixed place, so longer text above would run into it rather than push it down.
  PlacePen(99, 128);
  WriteLine(In(Yellow, "Qualitative "), " (categorical)");
  NewLine(1);
  WriteLine("    or");
  NewLine(1);
  WriteText(In(Yellow, "Quantitative "), " (numerical)");
  WaitForEnterAndClear();
}

// The factors are written out again here, not read from Studies, so a change to a study has to be
// repeated on this screen. The rows of the table are kept apart by rules that are drawn just
// before the text below them.
void ClassifyExampleFactors() {
  StartPage(10, 7);
  WriteLine("Using the factors from our 3 examples:");
  NewLine(1);
  PlacePenBelow(10, 8);
  DrawDottedRuleAbove();
  WriteLine(In(Yellow, "Sex "), " is ", Underlined("qualitative"), " (male or female).");
  NewLine(1);
  DrawDottedRuleAbove();
  WriteLine(In(Yellow, "Maths program "), " is ", Underlined("qualitative"), " (self-");
  WriteLine("               paced or conventional).");
  NewLine(1);
  DrawDottedRuleAbove();
  WriteLine(In(Yellow, "Hours of sleep"), "  is ", Underlined("quantitative"));
  WriteLine(In(Yellow, " deprivation"), "    (24, 36 or 48).");
  PlacePenBelow(10, 16);
  DrawDottedRuleAbove();
  NewLine(2);
  WriteLine(In(LightGreen, " Qualitative factors are categorical"));
  WriteLine(" and differ in \"kind\".");
  NewLine(1);
  WriteLine(In(LightGreen, " Quantitative factors are numerical"));
  WriteText(" and differ in measurable quantities.");
  WaitForEnterAndClear();
}

void NameOneWayAnova() {
  StartPage(10, 20);
  // "This" is the seating-plan example that the quiz has just asked about, so the screen has to
  // come straight after it.
  WriteText("This was an example of ", In(Yellow, "One-Way ANOVA"), ".");
  PlacePenBelow(10, 30);
  WriteLine("      (One-way because there");
  WriteLine("       is only ", Underlined("one factor"), ".)");
  NewLine(1);
  WriteLine("In your reading, you will encounter");
  WriteLine("some other names for one-way ANOVA ");
  WriteLine("including ", In(Yellow, "single classification design"));
  WriteLine("and ", In(Yellow, "completely randomized design"), ".");
  NewLine(2);
  WriteLine("Many more types of ANOVA designs are");
  WriteLine("possible, from the simple one-way");
  WriteLine("design up to very large and complex");
  WriteLine("designs. Later, we will explore some");
  WriteText("of these other possibilities.");
  WaitForEnterAndClear();
}
