// Tells an onlooker what pixels alone cannot: which of them are text, and how far a fill ran.
// Unattended play uses it to read the screen. Coordinates are the screen's.
#pragma once

#include <span>

#include "platform/screen.h"

struct DrawnCharacter {
  char character;
  const PagePixels& page;
  ScreenBox cell;
  ScreenBox clip;
  Colour colour;
  std::span<const ScreenPoint> litPixels;  // also those that are clipped
};

struct DrawingObserver {
  void (*beforeCharacter)(const DrawnCharacter& drawn) = nullptr;
  void (*afterFill)(ScreenPoint seed, ScreenBox extent) = nullptr;
};

inline DrawingObserver Observer;
