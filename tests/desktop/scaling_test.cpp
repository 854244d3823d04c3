/*
 * Paints pages of palette indices into an in-memory display for several desktop sizes and checks
 * the resulting pixels. The fixture derives the scaling from the mode, and its tests paint either
 * the whole page or only the areas found to have changed. Expected picture rectangles are written
 * out by hand, so the placement is checked against figures that the scaling code did not produce.
 */
#include "platform/sdl/scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

constexpr Palette Colours = {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{255, 85, 0}, Rgb{0, 85, 170}};

struct Mode {
  int width, height;
  PixelRect picture;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the mode in its messages.
void PrintTo(const Mode& mode, std::ostream* out) {
  *out << mode.width << "x" << mode.height;
}

class ScalingTest : public testing::TestWithParam<Mode> {
 protected:
  void Paint(const PagePixels& page, PixelRect area, std::vector<std::uint32_t>& on) const {
    PaintScaled(scaling, page, Colours, area, {on.data(), mode.width});
  }

  std::vector<std::uint32_t> Painted(const PagePixels& page) const {
    // Starts as zeros, which differ from opaque black (0xFF000000), so a pixel that was never
    // painted can be told from one painted black.
    std::vector<std::uint32_t> display(mode.width * mode.height);
    Paint(page, WholePage, display);
    return display;
  }

  const Mode mode = GetParam();
  // Declared after mode, since fields are initialised in order and this one reads it.
  const Scaling scaling = ScalingFor(mode.width, mode.height);
};

bool Holds(PixelRect rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// Every white stroke across a line of the display gives the same light, and is grey only in its
// first and last pixel.
void ExpectEvenSharpStrokes(const std::uint32_t* pixel, int step, int length, double thickness,
                            int count) {
  std::vector<std::vector<double>> strokes;
  bool inStroke = false;
  for (int i = 0; i < length; ++i, pixel += step) {
    // Squaring the lowest byte turns a stored grey into light, so that partly covered pixels add
    // up to the width they cover: 128 gives about 0.25 of a pixel.
    const double light = std::pow((*pixel & 0xFF) / 255.0, 2);
    if (light > 0 && !inStroke) strokes.emplace_back();
    inStroke = light > 0;
    if (inStroke) strokes.back().push_back(light);
  }
  ASSERT_EQ(std::ssize(strokes), count);
  for (const std::vector<double>& stroke : strokes) {
    ASSERT_NEAR(std::accumulate(stroke.begin(), stroke.end(), 0.0), thickness, 0.02);
    // A stroke 1.6 pixels thick may touch three pixels but not four.
    ASSERT_LT(stroke.size(), thickness + 2);
    for (std::size_t i = 1; i + 1 < stroke.size(); ++i) ASSERT_EQ(stroke[i], 1);
  }
}

TEST_P(ScalingTest, FillsTheLargestCentredPictureAndNothingElse) {
  PagePixels page;
  page.fill(2);
  const std::vector<std::uint32_t> display = Painted(page);
  int wrong = 0;
  for (int y = 0; y < mode.height; ++y) {
    for (int x = 0; x < mode.width; ++x) {
      // Colour 2 with full alpha inside the picture; outside it, even opaque black would count as
      // wrong.
      wrong += display[y * mode.width + x] != (Holds(mode.picture, x, y) ? 0xFFFF5500 : 0);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(ScalingTest, StrokesAreEvenAndSharp) {
  const PixelRect picture = mode.picture;
  const int corner = picture.y * mode.width + picture.x;
  PagePixels page;

  // Columns 0, 3, ... 639 are white: 214 strokes, the first and last touching the edges of the
  // picture.
  for (int i = 0; i < std::ssize(page); ++i) page[i] = i % ScreenWidth % 3 == 0;
  ExpectEvenSharpStrokes(&Painted(page)[corner], 1, picture.width, picture.width / 640.0, 214);

  // Rows 1, 4, ... 349 are white: 117 strokes, the last touching the bottom edge. Here the walk
  // steps a whole display line at a time.
  for (int i = 0; i < std::ssize(page); ++i) page[i] = i / ScreenWidth % 3 == 1;
  ExpectEvenSharpStrokes(&Painted(page)[corner], mode.width, picture.height, picture.height / 350.0,
                         117);
}

TEST_P(ScalingTest, PaintingOnlyTheChangesLeavesNoTrace) {
  std::mt19937 random(1);
  PagePixels page{};
  std::vector<std::uint32_t> display = Painted(page);
  // Fills the patches with random colours 1 to 3, then repaints only what differs from the page
  // before, on the same display. Errors left by one change therefore stay visible to the
  // comparison at the end.
  const auto change = [&](std::initializer_list<PixelRect> patches) {
    const PagePixels before = page;
    for (const PixelRect patch : patches) {
      for (int y = patch.y; y < patch.y + patch.height; ++y) {
        std::generate_n(&page[y * ScreenWidth + patch.x], patch.width,
                        [&] { return 1 + random() % 3; });
      }
    }
    for (const PixelRect area : ChangedAreas(before, page)) Paint(page, area, display);
  };
  // The first and last pixels of the page, where an area has no neighbours on two sides.
  change({{0, 0, 1, 1}, {639, 349, 1, 1}});
  change({{101, 35, 78, 19}, {503, 70, 78, 19}});
  // The first patch overlaps one from the change before, so new pixels replace coloured ones and
  // some may keep their colour by chance.
  change({{103, 36, 78, 19}, {7, 50, 30, 21}});
  change({{0, 200, 640, 1}, {333, 202, 1, 9}});
  EXPECT_TRUE(display == Painted(page));
}

// Each picture is 4:3. At 1366x768 the height limits it: 768 * 4 / 3 = 1024 wide, leaving 171 on
// either side. At 1280x1024 the width does, leaving 32 above and below.
INSTANTIATE_TEST_SUITE_P(Desktops, ScalingTest,
                         testing::Values(Mode{1366, 768, {171, 0, 1024, 768}},
                                         Mode{1920, 1080, {240, 0, 1440, 1080}},
                                         Mode{3840, 2160, {480, 0, 2880, 2160}},
                                         Mode{1280, 1024, {0, 32, 1280, 960}}));

TEST(ChangedAreas, AreNoLargerThanTheChanges) {
  const PagePixels before{};
  PagePixels after{};
  EXPECT_TRUE(ChangedAreas(before, after).empty());

  // Rows 35 and 36 touch, so they share one area from column 10 to 20, 11 wide; the unchanged rows
  // before row 70 keep that pixel apart.
  after[35 * ScreenWidth + 20] = after[36 * ScreenWidth + 10] = after[70 * ScreenWidth + 600] = 1;
  const std::vector<PixelRect> expected = {{10, 35, 11, 2}, {600, 70, 1, 1}};
  EXPECT_EQ(ChangedAreas(before, after), expected);
}

}  // namespace
