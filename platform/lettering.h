// Text in the default font and in the stroked ones.
#pragma once

#include "platform/fonts/stroked_font.h"
#include "platform/text255.h"

inline constexpr int FontDefault = 0;
inline constexpr int FontTriplex = 1;
inline constexpr int FontSmall = 2;
inline constexpr int LastFont = 4;

// The size at which a stroked font is scaled by SetUserCharSize.
inline constexpr int UserTextSize = 0;
inline constexpr int LargestTextSize = 10;

enum TextDirection { Horizontal };

struct TextSettings {
  int font;
  TextDirection direction;
  int size;
};

// Makes a stroked font available; its number, or a negative GraphError.
int RegisterBGIfont(const StrokedFont& font);

// Chooses font and size. A font that is not registered gives the default font at size 1.
void SetTextStyle(int font, TextDirection direction, int size);

// Puts back what GetTextSettings gave.
void SetTextStyle(const TextSettings& settings);

// Sets the scale that stroked fonts have at UserTextSize; ignores one that is not positive.
void SetUserCharSize(int multX, int divX, int multY, int divY);

// Font, direction and size.
TextSettings GetTextSettings();

// The width of a text in pixels.
int TextWidth(const Text255& text);

// The height of a text in pixels, which depends on font and size alone.
int TextHeight(const Text255& text);

// Draws a text with its top-left corner at the pen, and moves the pen to its end.
void OutText(const Text255& text);
