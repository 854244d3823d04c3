// How correlation is expressed: the coefficient, and the scatterplots that go with it.
#include "lessons/correlation_basics/linkup02/scatterplots.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void IntroduceTheCoefficient() {
  StartPage(20, 17);
  WriteLine("We have defined correlation as the");
  WriteLine("\"measurement\" of a relationship");
  WriteLine("between two variables.");
  NewLine(2);
  WriteLine("Measurements are usually described by");
  WriteLine("numbers with units (5 centimetres,");
  WriteLine("3 minutes, 10 correct answers).");
  NewLine(2);
  WriteLine("Correlation is described by a number");
  WriteLine("too, but this number has no units and");
  WriteLine("it is simply called a ", In(LightCyan, "correlation"));
  WriteText(In(LightCyan, "coefficient"), ".");
  WaitForEnterAndClear();
}

// The three values are padded to six characters and the lines that continue a description start
// with six spaces, so the descriptions form one column. Keep that width when changing a value.
void ShowTheRange() {
  StartPage(20, 0);
  WriteLine("No matter what two variables are being");
  WriteLine("related, the correlation coefficient");
  WriteLine("can have values ranging from ...");
  NewLine(2);
  WriteLine(In(Yellow, " -1.0 "), "for a perfect inverse (negative)");
  WriteLine("      relationship");
  NewLine(1);
  WriteLine("      through ...");
  NewLine(1);
  WriteLine(In(Yellow, "    0 "), "for no systematic correlation");
  NewLine(1);
  WriteLine("      up to ...");
  NewLine(1);
  WriteLine(In(Yellow, " +1.0 "), "for a perfect direct (positive)");
  WriteText("      relationship.");
  WaitForEnterAndClear();
}

// The symbols are put together from pieces within one line: a red letter followed by a subscript,
// or WriteRho in place of the letter, since the Greek letter is a picture and not ordinary text.
void IntroduceTheSymbols() {
  StartPage(40, 70);
  WriteLine("For completeness, you should note");
  WriteLine("that the symbol conventionally used");
  WriteText("for correlation is ", In(Red, "r "), "or ", In(Red, "r", Sub("xy")), ".");
  PlacePen(40, 210);
  WriteLine("When referring to the population");
  WriteLine("parameter, the symbol used is ", WriteRho);
  WriteText("(the Greek letter rho) or ", WriteRho, In(Red, Sub("xy")), ".");
  WaitForEnterAndClear();
}

// This page starts from an empty window, as ShowZeroCorrelation clears the frame away. That is
// also why ShowRandomExamples has to draw a frame of its own afterwards.
void AnnounceRandomExamples() {
  StartPage(80, 105);
  WriteLine("Just to give some idea of");
  WriteLine("the correlations resulting");
  WriteLine("from scatterplots, let's");
  WriteText("look at a few examples.");
  WaitForEnterAndClear();
}

void ListTypicalCoefficients() {
  StartPage(0, 0);
  SetPenColor(Cyan);
  WriteLineCentered("Some \"typical\" correlation coefficients");
  // The pen was set to cyan for the heading, so the normal colour must be restored before the
  // list, or the entries would be cyan too.
  UseNormalColour();
  NewLine(1);
  // An entry may take one line or two, but the line with the coefficient is filled up with dots to
  // 37 characters. This keeps the numbers in one column, signs included, and a new entry needs the
  // same length.
  WriteLine("Height and weight");
  WriteLine("of school children .............  +.8");
  NewLine(1);
  WriteLine("Reading and Mathematics");
  WriteLine("ability  .......................  +.4");
  NewLine(1);
  WriteLine("Creativity and intelligence ....  +.2");
  NewLine(1);
  WriteLine("Age (between 6 and 16) and");
  WriteLine("time to sprint 100 metres ......  -.4");
  NewLine(1);
  WriteLine("IQ (intelligence score) and");
  WriteLine("citizenship rating .............    0");
  NewLine(1);
  WriteLine("Arithmetic achievement and");
  WriteText("number of school days absent ...  -.3");
  WaitForEnterAndClear();
}

void ShowClosingPage() {
  StartPage(80, 70);
  WriteLine("By now you should have a good");
  WriteLine("conceptual grasp of correlation.");
  NewLine(2);
  WriteLine("The next lesson you should do is");
  WriteLine(In(Cyan, "LINKUP03"), " - a mastery quiz on the");
  WriteLine("basic concepts of correlation.");
  NewLine(3);
  WriteCentered("Good luck!!!");
  WaitForEnterAndClear();
}

}  // namespace

// The order matters in several places. Randomize comes before any sample is drawn, and the rho
// glyph is built, in the red of the letter r beside it, before the page on symbols. The four calls
// from ShowHowPointsAreRead to ShowZeroCorrelation work on one frame: the first draws it, the last
// clears it, and a page of text between them would wipe it out.
void Linkup02Main() {
  StartLesson("linkup02");
  Randomize();
  BuildGlyphImage(RhoGlyph, RhoGlyphRows, Red);
  ShowTitlePage(Cyan, 87, {"How", "Correlation", "is", "Expressed"});
  IntroduceTheCoefficient();
  ShowTheRange();
  ShowHowPointsAreRead();
  ShowPositiveCorrelation();
  ShowNegativeCorrelation();
  ShowZeroCorrelation();
  IntroduceTheSymbols();
  AnnounceRandomExamples();
  ShowRandomExamples();
  ListTypicalCoefficients();
  ShowClosingPage();
  EndLesson();
}
