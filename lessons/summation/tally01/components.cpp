/*
 * Teaches the sigma notation on two pages: a labelled formula, then the short form without limits.
 * The first page is driven by a table that holds, for each component, an arrow, a label and a
 * function that writes the explanation. The loop walks the table in order, highlights the current
 * entry, and replaces the commentary at the foot of the page while the formula stays.
 */
#include "lessons/summation/tally01/components.h"

#include "lessons/summation/shared/terms.h"
#include "lessons/summation/tally01/notation.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Shared by the introduction and the explanations. Everything from here down is cleared between
// steps, so no arrow or label may reach this far.
constexpr int CommentaryTop = 253;

void StartCommentary() {
  ReplaceText(0, CommentaryTop);
}

void ExplainSummand() {
  WriteLine("This is the variable over which we sum.");
  WriteLine("In this case, the variable is");
  WriteText("represented by the symbol X.");
}

void ExplainIndexOfSummand() {
  WriteLine("This index, or subscript, is used to");
  WriteText("indicate individual values of X.");
  // This explanation needs two screens of commentary, so it waits and clears for itself. The wait
  // after the second one is left to the loop in ShowSigmaComponents.
  WaitForEnterNoSnapshot();

  StartCommentary();
  WriteLine("(Recall that up to now we have used");
  WriteLine("this subscript to denote student scores.");
  WriteText("That is, ", X("i"), " = score of student i)");
}

void ExplainSign() {
  WriteLine("The capital Greek letter sigma");
  WriteLine("represents the operation of addition");
  WriteText("of values of the summand.");
}

void ExplainIndexOfSummation() {
  WriteLine("This is the index over which we must");
  WriteLine("sum. Notice that the letter i here");
  WriteText("corresponds to the i in ", X("i"), ".");
}

void ExplainLowerValue() {
  WriteLine("We start the summation with the value");
  WriteText("of ", X("lower value"), ".");
  // A gap before the worked case keeps the general rule apart from the value in the formula above.
  PlacePenBelow(0, 24);
  WriteLine("In this case, the lower value is 1,");
  WriteText("so we'd start with ", X("1"), ".");
}

void ExplainUpperValue() {
  WriteText("... and sum up as far as ", X("upper value"), ".");
  PlacePenBelow(0, 24);
  WriteLine("In this case, the upper value is");
  WriteText("represented by n.");
}

// An arrow is a plain line from tail to bend, followed by a line with a head from bend to tip.
struct Arrow {
  ScreenPoint tail, bend, tip;  // a straight arrow has its bend at its tail
  Real6 head;
};

struct Component {
  Arrow arrow;
  ScreenPoint labelAt;
  std::vector<const char*> label;
  // Writes at the pen, so the commentary area must have been cleared before the call.
  void (*explain)();
};

// The order here is the order of teaching. The points are screen positions chosen around the
// formula at (240, 96) in size 4, so moving or resizing it means changing the arrows too.
const Component Components[] = {
    {{{410, 74}, {290, 74}, {290, 92}, 0.4},
     {430, 61},
     {"SUMMAND", "(THE VARIABLE", "TO BE SUMMED)"},
     ExplainSummand},
    {{{410, 153}, {316, 153}, {316, 135}, 0.4},
     {430, 148},
     {"INDEX OF", "THE SUMMAND"},
     ExplainIndexOfSummand},
    {{{180, 109}, {180, 109}, {230, 109}, 0.15},
     {50, 105},
     {"SUMMATION SIGN", "   (SIGMA)"},
     ExplainSign},
    {{{180, 183}, {235, 183}, {235, 152}, 0.25},
     {90, 175},
     {"INDEX OF", "SUMMATION"},
     ExplainIndexOfSummation},
    {{{320, 201}, {269, 201}, {269, 152}, 0.15},
     {340, 192},
     {"LOWER VALUE OF THE", "INDEX OF SUMMATION"},
     ExplainLowerValue},
    {{{160, 52}, {250, 52}, {250, 73}, 0.3},
     {0, 43},
     {"UPPER VALUE OF THE", "INDEX OF SUMMATION"},
     ExplainUpperValue},
};

// Draws the same strokes and letters in whatever colour is given, so a second call with another
// colour recolours the label in place.
void DrawLabel(const Component& component, Colour colour) {
  const auto& [tail, bend, tip, head] = component.arrow;
  SetPenColor(colour);
  DrawLine(tail.x, tail.y, bend.x, bend.y);
  // Takes just the tip, as the arrow carries on from the bend where the line before it ended. For
  // the summation sign tail and bend are both (180, 109), and this call draws the whole arrow.
  DrawArrowTo(tip.x, tip.y, head);
  SetTextSize(1);
  PlacePen(component.labelAt.x, component.labelAt.y);
  for (const char* line : component.label) WriteLine(line);
}

}  // namespace

void ShowSigmaComponents() {
  StartPage(10, 8);
  SetUnderline(true);
  WriteCentered("COMPONENTS OF THE SIGMA NOTATION");
  SetUnderline(false);
  PlacePen(240, 96);
  WriteText(In(LightCyan, Sized(4, SumOfX("i=1", "n"))));
  PlacePen(20, CommentaryTop);
  WriteLine("Let's examine the summation (sigma)");
  WriteLine("notation in detail and give a brief");
  WriteText("description of each component.");

  // Null on the first round, when there is no earlier label to turn white.
  const Component* previous = nullptr;
  for (const Component& component : Components) {
    WaitForEnterNoSnapshot();
    // The old label goes white before the new one is drawn in yellow, so one component at a time
    // stands out. The last one stays yellow until the page is cleared.
    if (previous != nullptr) DrawLabel(*previous, White);
    DrawLabel(component, Yellow);
    StartCommentary();
    component.explain();
    previous = &component;
  }
  WaitForEnterAndClear();
}

void ShowAbbreviatedNotation() {
  StartPage(0, 17);
  WriteLine("When the lower and upper values of the");
  WriteLine("index are obvious from the context,");
  WriteText("we usually omit them and simply write");
  PlacePen(240, 78);
  // Empty strings stand for limits that are left out, so the same writer serves both forms.
  WriteLine(In(LightCyan, SumOfX("", "")), ".");
  NewLine(1);
  PlacePenBelow(0, 8);
  WriteLine("In particular, whenever the sum is");
  WriteLine("over all the values of X, we can");
  WriteLine("use the abbreviated notation above.");
  NewLine(1);
  WriteLine("For example, to sum over all 27");
  WriteLine("students in our class, we could");
  WriteText("write ");
  PlacePenBelow(0, 26);
  // Puts the short and the full form side by side for the 27 students, to show that they mean the
  // same sum.
  WriteText("        ", In(LightCyan, SumOfX("", "")), "  or  ", In(LightCyan, SumOfX("i=1", "27")),
            ".");
  WaitForEnterAndClear();
}
