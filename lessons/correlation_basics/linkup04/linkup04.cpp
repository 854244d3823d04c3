// Why there are so many formulas for correlation, and which suits which data.
#include "lessons/correlation_basics/linkup04/tables.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// Takes up the title of the lesson and corrects it, so it belongs directly after the title page.
// It also raises the question of why there are numerous formulas, which the next page answers.
void ExplainThereIsOnlyOneType() {
  StartPage(0, 35);
  WriteLine("In spite of the title of this lesson,");
  WriteLine("there is really only one \"type\" of");
  WriteLine("correlation coefficient - one that");
  WriteLine("expresses the strength and direction of");
  WriteLine("the relationship between two variables.");
  NewLine(1);
  WriteLine("Yet, there are ", Underlined("numerous"), " formulas for");
  WriteLine("computing correlation coefficients.");
  NewLine(1);
  WriteLine("The history of statistics is full of");
  WriteLine("attempts to come up with yet another");
  WriteText("formula.");
  WaitForEnterAndClear();
}

void ExplainShortCutFormulas() {
  StartPage(0, 35);
  WriteLine("Before the days of computers and");
  WriteLine("calculators, working out a correlation");
  WriteLine("coefficient by hand was a long and");
  WriteLine("tedious job. So statisticians derived");
  WriteLine("special formulas to speed up the work");
  WriteLine("for particular kinds of data.");
  NewLine(1);
  WriteLine("As a result, many of the formulas look");
  WriteLine("quite different from one another even");
  WriteLine("though they compute exactly the same");
  WriteText("results.");
  WaitForEnterAndClear();
}

// This page ends by promising a look at the kinds of data, so ShowDataTypes has to come straight
// after it.
void ExplainHowFormulasDiffer() {
  StartPage(0, 35);
  WriteLine("Typically, formulas differ depending");
  WriteText("upon one or both of the following:");
  // The gap is measured from the text above and not from the top of the window. Adding a line
  // higher up therefore moves the rest of the page down, with the spacing unchanged.
  PlacePenBelow(0, 35);
  // The colour is given to each line separately, as the item runs over two calls. The second line
  // starts with two spaces to stand under the words and not under the dash.
  WriteLine(In(LightCyan, "- the kind of data involved (nominal,"));
  WriteText(In(LightCyan, "  ordinal or interval)"));
  PlacePenBelow(0, 26);
  WriteText("              and");
  PlacePenBelow(0, 26);
  WriteText(In(LightCyan, "- underlying assumptions about the data."));
  NewLine(3);
  WriteLine("Before we go on to the coefficients,");
  WriteLine("let's first take a look at the kinds");
  WriteText("of data that we may have.");
  WaitForEnterAndClear();
}

// The word "however" refers back to the data types and the table of coefficients, so this reminder
// makes sense only after both have been shown.
void RecallTheCommonConception() {
  StartPage(40, 105);
  WriteLine("Remember, however, that only the");
  WriteLine("computational formulas differ and");
  WriteLine("not the underlying conception of");
  WriteText("correlation!");
  WaitForEnterAndClear();
}

void ShowClosingPage() {
  StartPage(0, 8);
  WriteLine("In the next lesson, ", In(LightCyan, "LINKUP05"), ", we will");
  WriteLine("develop a basic understanding for a");
  WriteLine("commonly used correlation coefficient");
  WriteLine("called the ", In(LightCyan, "Pearson product-moment"));
  WriteText(In(LightCyan, "correlation coefficient."));
  PlacePenBelow(0, 35);
  WriteText("We chose this one because:");
  PlacePenBelow(0, 35);
  // Sets the pen itself, so that all the reasons below come out white without colouring them one
  // by one. The names higher up use In, which colours only the piece it is given.
  SetPenColor(White);
  WriteLine(" - it is conceptionally quite neat.");
  PlacePenBelow(0, 17);
  WriteLine(" - it is the most commonly used");
  WriteLine("   method in the behavioural sciences.");
  PlacePenBelow(0, 17);
  WriteLine(" - it differs very little from most of");
  WriteLine("   the other coefficients if the sample");
  WriteText("   size is large enough (50 or more).");
  WaitForEnterAndClear();
}

}  // namespace

// The pages form one argument: a single idea of correlation, many formulas, what the formulas
// depend on, the kinds of data, the table, and back to the single idea. Each page waits for Enter
// and clears the window, so they share nothing on the screen, but their wording refers to the
// neighbouring pages and limits how they can be reordered.
void Linkup04Main() {
  StartLesson("linkup04");
  ShowTitlePage(LightCyan, 87, {"Types of", "Correlation", "Coefficients"});
  ExplainThereIsOnlyOneType();
  ExplainShortCutFormulas();
  ExplainHowFormulasDiffer();
  ShowDataTypes();
  ShowCoefficientTable();
  RecallTheCommonConception();
  ShowClosingPage();
  EndLesson();
}
