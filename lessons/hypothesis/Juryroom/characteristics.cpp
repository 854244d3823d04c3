/*
 * Explains the cutoff point and then n, alpha, effect size, power and beta on one plot that stays
 * up throughout. IntroduceCutoffPoint sets the situation and draws the plot, and
 * ExplainFourCharacteristics changes the commentary and adds shading to it step by step. Both work
 * on the shared Cutoff, which divides the areas under the curves, so the first must run before the
 * second.
 */
#include "lessons/hypothesis/Juryroom/characteristics.h"

#include "lessons/hypothesis/Juryroom/captions.h"
#include "lessons/hypothesis/Juryroom/plots.h"
#include "toolkit/lesson_toolkit.h"
#include "toolkit/plot_label.h"

namespace {

// Leaves the pen and the margin behind the symbol.
void StartDefinition(int y, const Piece& symbol) {
  StartCommentary(26, y);
  WriteText(In(LightGreen, symbol), ": ", MarginHere);
}

Piece PlotLabel(auto... pieces) {
  return In(LightGreen, Sized(1, pieces...));
}

// An arrow into an area, with the label `offset` pixels from its tail.
void PointAtArea(Real6 tailX, Real6 tailY, Real6 tipX, Real6 tipY, ScreenPoint offset,
                 const Piece& label) {
  SetPenColor(White);
  PlotArrow(tailX, tailY, tipX, tipY, 0.05);
  // Brings the pen back to the tail, so that GetX and GetY give it in pixels and the offset can be
  // added.
  PlotMoveTo(tailX, tailY);
  PlacePen(GetX() + offset.x, GetY() + offset.y);
  WriteText(PlotLabel(label));
}

void AnnounceCharacteristics() {
  StartCommentary(10, 163);
  WriteLine("Where we should put the cutoff point");
  WriteLine("depends on how we weigh four distinct");
  WriteLine("characteristics of the testing");
  WriteLine("situation.");
  NewLine(1);
  WriteLine("Let's examine each of these in ");
  WriteText("detail ...");
  WaitForEnter();
}

void ExplainSampleSize() {
  StartDefinition(163, "n");
  WriteLine("The ", Underlined("sample size"), " of the group,");
  WriteText("which in this case is 16.");
  WaitForEnter();
}

void ExplainAlpha() {
  StartDefinition(163, WriteAlpha);
  WriteLine(Underlined("Type I error"), " rate, which is the");
  WriteLine("chance of rejecting the null");
  WriteLine("hypothesis when it is in fact true.");
  WriteLine("Here it is the chance (shaded) of");
  WriteLine("concluding that the children are");
  WriteText("Venusians if they are Martians.");
  // Alpha is the area under the Martian curve beyond the cutoff, since a group mean there leads to
  // rejection even if the children are Martians.
  ShadeUnderCurve(Cutoff, CurveXMax, Martians, RejectionShading);
  PointAtArea(132, 0.5, 121, 0.06, {5, -5}, WriteAlpha);
  WaitForEnter();
}

// The strokes leave a gap from 114.5 to 117.5 for the label at 116, midway between the means.
// These numbers are fixed and fit means of 112 and 120 only.
void DrawEffectSizeBracket() {
  SetPenColor(White);
  PlotLine(MartianMean, 1.02, MartianMean, 1.1);
  PlotLine(VenusianMean, 1.02, VenusianMean, 1.1);
  PlotLine(112.5, 1.03, 114.5, 1.03);
  PlotLine(117.5, 1.03, 119.5, 1.03);
  PlacePen(WorldToScreen(116, 0).x - 2, 0);
  WriteText(PlotLabel(WriteDelta));
}

void ExplainEffectSize() {
  StartDefinition(163, WriteDelta);
  WriteLine(Underlined("The effect size"), ", which is the ");
  WriteLine("separation between the two");
  WriteLine("hypothesised means. In our case");
  WriteLine(WriteDelta, " would be (120-112) or 8");
  WriteText("IQ points. ");
  // Starts the plot afresh with both curves, as the effect size needs two means to compare.
  ResetDecisionPlot();
  DrawBothDistributions(MeanLabel::Sampling);
  ShowFullCaption(Martians, 2);
  ShowFullCaption(Venusians, 40);
  DrawEffectSizeBracket();
  WaitForEnter();

  // Drawing the same bracket in erase mode removes it without redrawing the curves. The normal
  // mode must come back, or later drawing would erase too.
  SetDrawMode(DrawErase);
  DrawEffectSizeBracket();
  SetDrawMode(DrawNormal);
}

void ExplainPower() {
  const Piece power = Joined({"1-", WriteBeta});
  StartDefinition(142, power);
  WriteLine(Underlined("Power"), ", which is the chance of");
  WriteLine("correctly rejecting the null");
  WriteLine("hypothesis in favour of the");
  WriteLine("alternative when the alternative");
  WriteLine("is true. Here it is the chance");
  WriteLine("(shaded) of concluding that the");
  WriteLine("children are Venusians if they");
  WriteText("really are Venusians.");
  // Same side of the cutoff as alpha, but under the Venusian curve: rejection is the right
  // decision there.
  ShadeUnderCurve(Cutoff, CurveXMax, Venusians, RejectionShading);
  // Drawn again after the shading, which runs right up to it.
  DrawCutoffLine();
  PointAtArea(130, 0.4, 122, 0.4, {5, -5}, power);
  WaitForEnter();
}

void ExplainBeta() {
  StartCommentary(10, 156);
  WriteLine("We should note that ", WriteBeta, " is what ");
  WriteLine("statisticians call the Type II error");
  WriteLine("rate: the chance of ", Underlined("failing to reject"));
  WriteText("the null hypothesis when it is false.");
  PlacePenBelow(10, 28);
  WriteLine("However, it is much more common to ");
  WriteText("talk about 1-", WriteBeta, " or power.");
  // Beta takes the other side of the cutoff under the same curve, so it and the power make up the
  // whole area: a beta of .3 means a power of .7.
  ShadeUnderCurve(CurveXMin, Cutoff, Venusians, BetaShading);
  PointAtArea(116, -0.25, 116, 0.2, {-3, 3}, WriteBeta);
  WaitForEnterAndClear();
}

}  // namespace

void IntroduceCutoffPoint() {
  UseStandardSituation();
  // The cutoff lies between the means of 112 and 120, so both curves have an area on either side
  // of it.
  Cutoff = 118;
  SetupTallPlot();
  DrawRaceDistribution(Martians, MeanLabel::Sampling);
  ShowFullCaption(Martians, 2);
  DrawCutoffLine();
  WriteLabel(Cutoff + 1, 1.1, "cutoff point");
  StartText(10, 142);
  WriteLine("To reach a decision we have to set a");
  WriteLine("cutoff point on the distribution of");
  WriteLine("the null hypothesis (the Martians).");
  WriteLine("Martian groups seldom have a mean");
  WriteLine("beyond this point. So if ours does, we");
  WriteLine("will say with some confidence that the");
  WriteLine("children are not Martians, and must");
  WriteText("therefore be Venusians.");
  // The window is not cleared, because the explanations that follow use this plot.
  WaitForEnter();
}

// Alpha is shaded while the Martian curve stands alone. ExplainEffectSize then brings in the
// Venusian curve, which power and beta need, so it has to come before them.
void ExplainFourCharacteristics() {
  AnnounceCharacteristics();
  ExplainSampleSize();
  ExplainAlpha();
  ExplainEffectSize();
  ExplainPower();
  ExplainBeta();
}
