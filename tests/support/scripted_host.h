// The host of the tests: a virtual clock, keys from a script, and no window.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

// Thrown in place of ending the program.
struct ProgramEnded {
  int code;
};

// Keys as the host delivers them; join them with +.
using Keys = std::string;
inline const Keys Enter = {KeyEnter};
inline const Keys Backspace = {KeyBackspace};
inline const Keys F1 = {KeyExtended, KeyF1};
inline const Keys F5 = {KeyExtended, KeyF5};
inline const Keys F10 = {KeyExtended, KeyF10};

// Assign {} to start afresh.
struct ScriptedMachine {
  // Asked for keys whenever the program waits and none are left. They are pressed one at a time,
  // each when the program waits for it, so that no flush discards them.
  std::function<Keys()> onWait;
  std::deque<char> toPress;

  // Keys that have been pressed and not yet read.
  std::deque<char> typedAhead;

  // Called as a delay begins, with its length.
  std::function<void(Microseconds)> onSleep;

  // Since midnight of the 5th of March 2001; the date does not advance.
  Microseconds now = 0;

  // What opening the screen comes to.
  ScreenOpening screenOpening = ScreenOpening::Opened;
  bool askedToEnd = false;
  std::size_t freeMemory = 1 << 30;
  // Whether allocations that the lesson can do without fail, however much memory seems free.
  bool refusesMemory = false;

  bool screenOpen = false;
  const PagePixels* shown = nullptr;
  Palette palette = {};

  // Every change of the tone, with 0 for silence.
  std::vector<int> tones;
};

inline ScriptedMachine Machine;
