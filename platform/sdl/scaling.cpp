/*
 * Turns a page of palette indexes into display colours, blending only where a display pixel
 * straddles two page pixels. ScalingFor works out the coverage of both axes, and PaintScaled uses
 * it for each area, such as those that ChangedAreas finds in page coordinates. Painting narrows
 * both axes to the area, widens page rows into colours, then mixes neighbouring rows. Nothing is
 * kept between calls.
 */
#include "platform/sdl/scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace {

using Colour = std::uint32_t;
using Colours = std::array<Colour, 16>;

constexpr Colour Opaque = 0xFF000000;

// With 2 sources and 3 targets, target 1 covers 2 to 4: it starts in source 0 and passes that
// one's end at 3 by 1, so its share is 0.5. The last source never gets a share above 0, which lets
// PaintScaled read row source + 1 unchecked.
std::vector<Coverage> CoverageOfAxis(int sources, int targets) {
  std::vector<Coverage> axis(targets);
  for (int target = 0; target < targets; ++target) {
    // In these units a page pixel is `targets` long and a display pixel `sources`.
    const int start = target * sources;
    const int source = start / targets;
    const int overhang = std::max(0, start + sources - (source + 1) * targets);
    axis[target] = {source, static_cast<float>(overhang) / static_cast<float>(sources)};
  }
  return axis;
}

// The part of an axis that shows any of `count` page pixels from `first` on.
std::span<const Coverage> Showing(const std::vector<Coverage>& axis, int first, int count) {
  // Both searches need the axis in rising order. A pixel that merely straddles into `first` counts
  // too, so the seam before an area is repainted.
  const auto begin = std::ranges::partition_point(
      axis, [&](Coverage c) { return c.source + (c.shareOfNext > 0 ? 1 : 0) < first; });
  const auto end =
      std::ranges::partition_point(axis, [&](Coverage c) { return c.source < first + count; });
  return {begin, end};
}

// Light goes with about the square of a channel's value. Mixing the values themselves would make
// a stroke with two blended edges look thinner than one with none.
Colour Mix(Colour own, Colour next, float shareOfNext) {
  Colour mixed = Opaque;
  for (int shift = 0; shift < 24; shift += 8) {
    const auto a = static_cast<float>((own >> shift) & 0xFF);
    const auto b = static_cast<float>((next >> shift) & 0xFF);
    // Black and white at a share of 0.5 give the root of 32512.5, so 180 and not 128.
    const float light = a * a + (b * b - a * a) * shareOfNext;
    mixed |= static_cast<Colour>(std::sqrt(light) + 0.5F) << shift;
  }
  return mixed;
}

void WidenRow(const std::uint8_t* row, const Colours& colours, std::span<const Coverage> columns,
              Colour* out) {
  for (const Coverage& column : columns) {
    const std::uint8_t own = row[column.source];
    // The neighbour is read even when its share is 0, so in the last column the index must be held
    // inside the row.
    const std::uint8_t next = row[std::min(column.source + 1, ScreenWidth - 1)];
    *out++ = own == next ? colours[own & 15]
                         : Mix(colours[own & 15], colours[next & 15], column.shareOfNext);
  }
}

void MixRows(const std::vector<Colour>& own, const std::vector<Colour>& next, float shareOfNext,
             Colour* out) {
  for (std::size_t x = 0; x < own.size(); ++x) {
    out[x] = own[x] == next[x] ? own[x] : Mix(own[x], next[x], shareOfNext);
  }
}

}  // namespace

Scaling ScalingFor(int width, int height) {
  // A display of 1920 by 1080 gets a picture of 1440 by 1080 that starts at x 240.
  const int pictureWidth = std::min(width, height * 4 / 3);
  const int pictureHeight = std::min(height, width * 3 / 4);
  return {{(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight},
          CoverageOfAxis(ScreenWidth, pictureWidth),
          CoverageOfAxis(ScreenHeight, pictureHeight)};
}

std::vector<PixelRect> ChangedAreas(const PagePixels& before, const PagePixels& after) {
  std::vector<PixelRect> areas;
  for (int y = 0; y < ScreenHeight; ++y) {
    const std::uint8_t* was = &before[y * ScreenWidth];
    const std::uint8_t* is = &after[y * ScreenWidth];
    if (std::memcmp(was, is, ScreenWidth) == 0) continue;

    // Equal rows were skipped above, so both loops meet a difference before they can leave the
    // row.
    int left = 0;
    int right = ScreenWidth;
    while (was[left] == is[left]) ++left;
    while (was[right - 1] == is[right - 1]) --right;

    if (areas.empty() || areas.back().y + areas.back().height < y) {
      areas.push_back({left, y, right - left, 1});
    } else {
      PixelRect& area = areas.back();
      // The old right edge must be taken before x moves: columns 10 to 15 joined with 8 to 12 give
      // x 8 and width 7.
      right = std::max(right, area.x + area.width);
      area.x = std::min(left, area.x);
      area.width = right - area.x;
      ++area.height;
    }
  }
  return areas;
}

PixelRect PaintScaled(const Scaling& scaling, const PagePixels& page, const Palette& palette,
                      PixelRect area, Canvas canvas) {
  const auto columns = Showing(scaling.columns, area.x, area.width);
  const auto rows = Showing(scaling.rows, area.y, area.height);
  const PixelRect painted = {
      scaling.picture.x + static_cast<int>(columns.data() - scaling.columns.data()),
      scaling.picture.y + static_cast<int>(rows.data() - scaling.rows.data()),
      static_cast<int>(columns.size()), static_cast<int>(rows.size())};

  Colours colours;
  std::ranges::transform(palette, colours.begin(), [](Rgb rgb) {
    return Opaque | static_cast<Colour>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
  });

  // Each row of the page is widened once, and serves all the rows of the display that show it.
  std::vector<Colour> own(columns.size());
  std::vector<Colour> next(columns.size());
  int ownSource = -1;
  int nextSource = -1;
  int y = painted.y;
  for (const Coverage& row : rows) {
    if (row.source != ownSource) {
      // The swap leaves nextSource naming the row that is now in `own`. No later row is misled by
      // it, because sources never fall along the axis and `next` is widened anew before each mix.
      if (row.source == nextSource) {
        own.swap(next);
      } else {
        WidenRow(&page[row.source * ScreenWidth], colours, columns, own.data());
      }
      ownSource = row.source;
    }
    Colour* out = canvas.pixels + y++ * canvas.stride + painted.x;
    if (row.shareOfNext > 0) {
      nextSource = row.source + 1;
      WidenRow(&page[nextSource * ScreenWidth], colours, columns, next.data());
      MixRows(own, next, row.shareOfNext, out);
    } else {
      std::ranges::copy(own, out);
    }
  }
  return painted;
}
