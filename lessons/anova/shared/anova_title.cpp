/*
 * Composes a title page from an interaction plot, the series' name and the caller's subtitle. The
 * plot is drawn first, since it sets a pen colour and text size of its own that the heading then
 * replaces.
 */
#include "lessons/anova/shared/anova_title.h"

#include "toolkit/lesson_toolkit.h"
#include "toolkit/plot_label.h"

namespace {

constexpr int LevelCount = 5;

// The means of one level of factor B, at each level of factor A.
struct Profile {
  const char* level;
  Real6 means[LevelCount];
  Real6 labelY;
};

constexpr Profile Profiles[] = {
    {"1", {1, 1.5, 2.2, 2.2, 1.5}, 1.7},
    {"2", {4, 3.2, 2.9, 2.9, 3.8}, 4},
};

void DrawRingMarker() {
  SetPenColor(Green);
  DrawCircle(GetX(), GetY(), 1);
  DrawCircle(GetX(), GetY(), 2);
  // The next stretch of the profile is drawn in white again.
  SetPenColor(White);
}

void DrawProfile(const Profile& profile) {
  PlotMoveTo(1, profile.means[0]);
  DrawRingMarker();
  for (int level = 2; level <= LevelCount; ++level) {
    PlotLineTo(level, profile.means[level - 1]);
    DrawRingMarker();
  }
  // The last point is at level 5, so 5.2 puts the label just to its right.
  WriteLabel(5.2, profile.labelY, Joined({"B", Sub(profile.level)}));
}

void DrawInteractionPlot() {
  SetPenColor(White);
  SetTextSize(2);
  SetPlotOrigin(83, 199);
  SetPlotExtents(0, 208, 177, 0);
  SetPlotRanges(0, LevelCount, 0, 5);
  DrawAxes(1, 0, 1, 0);
  int level = 1;
  // The plot spreads 5 units over 208 pixels from x 83, which puts level 3 at 83 + 3 * 41.6 =
  // 207.8; its label starts a little to the left, at 201.
  for (const int x : {118, 159, 201, 243, 284}) {
    PlacePen(x, 210);
    WriteText("A", Sub(IntToText(level++)));
  }
  for (const Profile& profile : Profiles) DrawProfile(profile);
}

}  // namespace

void ShowAnovaTitle(int subtitleY, std::initializer_list<const char*> subtitle) {
  DrawInteractionPlot();
  SetPenColor(LightRed);
  SetTextSize(3);
  PlacePen(383, 42);
  WriteLine("ANALYSIS");
  WriteLine("   OF");
  WriteLine("VARIANCE");
  NewLine(1);
  WriteText(Gap(8), "(ANOVA)");
  WriteLinesCentered(Yellow, 3, subtitleY, subtitle);
}
