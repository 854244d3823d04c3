/*
 * Rebuilds the text on the screen from the characters and fills that the drawing layer reports
 * through Observer. NoteCharacter keeps each visible character with its page and pixel offsets in
 * `written`, in the order of writing, and drops those it replaces. Readers go through TextOf,
 * which first discards what has been erased, then joins the rest with the blanks or line ends that
 * their cells imply. Faults and remarks collect in Noticed along the way, so StartReadingScreen
 * has to come before any drawing that matters.
 */
#include "tests/support/screen_reader.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/drawing_observer.h"
#include "runtime/window.h"
#include "tests/support/scripted_host.h"

namespace {

// A character that may still be on a page. Nothing reports erasing, so its pixels have to tell.
struct Written {
  ScreenBox cell;
  const PagePixels* page;
  char character;
  Colour colour;
  std::vector<int> pixels;  // offsets into the page, in order
};

std::vector<Written> written;

std::string Place(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Named(char character, const ScreenBox& cell) {
  return std::string("'") + character + "' at " + Place(cell.x1, cell.y1);
}

int CountIn(const Written& text, Colour colour) {
  const std::uint8_t* page = text.page->data();
  int count = 0;
  for (const int offset : text.pixels) count += page[offset] == colour;
  return count;
}

// A character is gone once no more than half of its pixels have its colour: of 9 pixels, 5 keep it
// and 4 do not. One without pixels counts as gone.
bool IsGone(const Written& text) {
  return 2 * CountIn(text, text.colour) <= std::ssize(text.pixels);
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.y1 <= b.y2 && b.y1 <= a.y2 && a.x1 <= b.x2 && b.x1 <= a.x2;
}

// The binary search needs the offsets of `b` in ascending order, which NoteCharacter sees to.
bool SharePixels(const Written& a, const Written& b) {
  return std::ranges::any_of(
      a.pixels, [&](int offset) { return std::ranges::binary_search(b.pixels, offset); });
}

// Whether the older character is no more once the newer is drawn.
bool Supersedes(const Written& newer, const Written& older) {
  if (!Overlap(newer.cell, older.cell) || newer.page != older.page) return false;
  // The same letter redrawn in place in the same colour leaves all pixels lit, so IsGone cannot
  // tell; equal offsets show that it is a repeat and not a second letter.
  if (IsGone(older) || newer.pixels == older.pixels) return true;
  if (newer.colour != Black && SharePixels(newer, older)) {
    Noticed.remarks.insert(Named(newer.character, newer.cell) + " overprints " +
                           Named(older.character, older.cell));
  }
  return false;
}

void NoteCharacter(const DrawnCharacter& drawn) {
  // Blanks light nothing and are not recorded; Separator works them out again from the gaps.
  if (drawn.litPixels.empty()) return;
  Written text = {drawn.cell, &drawn.page, drawn.character, drawn.colour, {}};
  text.pixels.reserve(drawn.litPixels.size());
  for (const auto [x, y] : drawn.litPixels) {
    if (Contains(drawn.clip, x, y)) text.pixels.push_back(y * ScreenWidth + x);
  }
  if (text.pixels.size() < drawn.litPixels.size()) {
    Noticed.faults.insert(Named(drawn.character, drawn.cell) + " is cut off");
  }
  // Text below the lesson area is checked for being cut off but is not part of what is read.
  if (drawn.cell.y1 > LessonArea.y2) return;
  if (!std::ranges::is_sorted(text.pixels)) std::ranges::sort(text.pixels);
  // This runs before the new character is added, or it would find its own pixels equal and remove
  // itself.
  std::erase_if(written, [&](const Written& older) { return Supersedes(text, older); });
  // Writing in black only erases, so it can end older characters but leaves none of its own.
  if (text.colour != Black) written.push_back(std::move(text));
}

void NoteFill(ScreenPoint seed, ScreenBox extent) {
  if (extent.y1 > LessonArea.y2) return;
  // Touching the outermost row or column of the lesson area already counts, since a fill that
  // leaks is stopped only there.
  if (extent.x1 <= LessonArea.x1 || extent.x2 >= LessonArea.x2 || extent.y1 <= LessonArea.y1 ||
      extent.y2 >= LessonArea.y2) {
    Noticed.faults.insert("the fill from " + Place(seed.x, seed.y) + " escapes");
  }
}

// What lies between two characters that were written one after the other.
std::string Separator(const ScreenBox& before, const ScreenBox& after) {
  const int width = after.x2 - after.x1 + 1;
  const int gap = after.x1 - before.x2 - 1;
  // Lines of text are 2 rows apart; scripts and the limits of a sum come closer than that.
  const bool sameLine = after.y1 <= before.y2 + 2 && before.y1 <= after.y2 + 2;
  // A step back of more than three cells starts a new line even at the same height; a shorter one
  // is a script set over another.
  if (!sameLine || gap < -3 * width) return "\n";
  // The third of a cell makes up for narrow gaps. With cells of 16, a gap of 0 gives 5 / 16 = 0
  // blanks, one of 11 gives 16 / 16 = 1, and one of 16 still gives 1.
  return std::string(std::max(0, gap + width / 3) / width, ' ');
}

std::string TextOf(const std::function<bool(const Written&)>& wanted) {
  std::erase_if(written, IsGone);
  std::string text;
  const Written* last = nullptr;
  for (const Written& next : written) {
    // Characters on another page are passed over but kept, because that page may be shown later.
    if (next.page != Machine.shown || !wanted(next)) continue;
    if (CountIn(next, Black) > 0) {
      Noticed.remarks.insert(Named(next.character, next.cell) + " is partly erased");
    }
    if (last != nullptr) text += Separator(last->cell, next.cell);
    text += next.character;
    last = &next;
  }
  return text;
}

}  // namespace

void StartReadingScreen() {
  written.clear();
  Noticed = {};
  Observer = {NoteCharacter, NoteFill};
}

std::string ScreenText() {
  return ScreenText(WholeScreen);
}

std::string ScreenText(Colour colour) {
  return TextOf([&](const Written& text) { return text.colour == colour; });
}

std::string ScreenText(const ScreenBox& box) {
  return TextOf([&](const Written& text) { return Contains(box, text.cell.x1, text.cell.y1); });
}

bool ScreenShows(std::string_view text) {
  return ScreenText().find(text) != std::string::npos;
}

double NumberAfter(std::string_view lead) {
  const std::string screen = ScreenText();
  // Throws if the lead is not on the screen or no number follows it; stod skips blanks in between.
  return std::stod(screen.substr(screen.find(lead)).substr(lead.size()));
}

Colour ShownPixel(int x, int y) {
  return Colour{Machine.shown->at(y * ScreenWidth + x)};
}

int LitPixels(const ScreenBox& box) {
  int count = 0;
  for (int y = box.y1; y <= box.y2; ++y) {
    const auto row = Machine.shown->begin() + y * ScreenWidth;
    count += static_cast<int>(
        std::count_if(row + box.x1, row + box.x2 + 1, [](int pixel) { return pixel != Black; }));
  }
  return count;
}

bool EnterBoxShown() {
  return ShownPixel(WholeScreen.x2, WholeScreen.y2) == LightRed;
}
