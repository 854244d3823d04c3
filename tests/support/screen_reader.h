// Reads the screen as a student would, and notices what is wrong with it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/screen.h"

struct Findings {
  // Text that is cut off, and fills that escape.
  std::set<std::string> faults;
  // Text that is overprinted or partly erased. It may be meant, so a person has to look.
  std::set<std::string> remarks;
};

inline Findings Noticed;

// Forgets what has been read and noticed, and watches all drawing from now on.
void StartReadingScreen();

// The text of the lesson area that is being shown, in the order in which it was written and
// without the blanks at the ends of lines. Scripts run on in their line: "rxy = 0.45".
std::string ScreenText();

// The same, only of what is in one colour or starts within a box.
std::string ScreenText(Colour colour);
std::string ScreenText(const ScreenBox& box);

// Whether ScreenText() holds the text.
bool ScreenShows(std::string_view text);

// The number that follows the first occurrence of `lead` in ScreenText().
double NumberAfter(std::string_view lead);

// A pixel of the page that is being shown.
Colour ShownPixel(int x, int y);

// How many pixels of a box are not black on that page.
int LitPixels(const ScreenBox& box);

// Whether the status line says "Press ENTER".
bool EnterBoxShown();
