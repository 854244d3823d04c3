// For tests of the layers below the lessons, which draw and type for themselves.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "runtime/lesson_runtime.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_host.h"

// A lesson that has just been started.
class OnScreen : public testing::Test {
 protected:
  OnScreen() {
    Machine = {};
    RuntimeUnitInit("test");
    StartLesson("test");
    StartReadingScreen();
    ShowVisualPage();
  }
};

// Presses the first keys at the next wait, the second when those are used up, and so on.
// `seen` gets the text of the screen before each.
inline void Script(std::deque<Keys> steps, std::vector<std::string>* seen = nullptr) {
  Machine.onWait = [steps, seen]() mutable {
    if (steps.empty()) throw std::runtime_error("the program waits after its script has ended");
    if (seen != nullptr) seen->push_back(ScreenText());
    const Keys keys = steps.front();
    steps.pop_front();
    return keys;
  };
}

// Has a line typed and read.
inline void Answer(const Keys& line) {
  Script({line + Enter});
  ReadAnswer();
}

// The exit code with which `run` ends the program, or -1 if it returns.
inline int ExitCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramEnded& end) {
    return end.code;
  }
  return -1;
}

// How many pixels of a box have the colour.
inline int CountPixels(Colour colour, const ScreenBox& box = LessonArea) {
  int count = 0;
  for (int y = box.y1; y <= box.y2; ++y) {
    for (int x = box.x1; x <= box.x2; ++x) count += GetPixel(x, y) == colour;
  }
  return count;
}

// The smallest box around the pixels of the lesson area that have the colour, or NoInk.
inline constexpr ScreenBox NoInk = {ScreenWidth, ScreenHeight, -1, -1};
inline ScreenBox InkOf(Colour colour) {
  ScreenBox ink = NoInk;
  for (int y = 0; y <= LessonArea.y2; ++y) {
    for (int x = 0; x <= LessonArea.x2; ++x) {
      if (GetPixel(x, y) != colour) continue;
      ink = {std::min(ink.x1, x), std::min(ink.y1, y), std::max(ink.x2, x), std::max(ink.y2, y)};
    }
  }
  return ink;
}

// A character that lights its whole cell, so that InkOf shows where it was written.
inline const Text255 Block = "\xDB";

inline void PrintTo(const ScreenPoint& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const ScreenBox& box, std::ostream* out) {
  *out << '(' << box.x1 << ", " << box.y1 << ")-(" << box.x2 << ", " << box.y2 << ')';
}
