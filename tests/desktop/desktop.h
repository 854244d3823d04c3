// A private X server without a window manager, and the eyes and hands of somebody sitting at it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/scaling.h"

// Starts the server in place of any earlier one; false when it does not come up.
bool OpenDesktop(int width, int height, int colourBits = 24);

// Stops the server, if there is one.
void CloseDesktop();

// The setting that sends a program to this desktop.
std::string DisplaySetting();

// What the display shows in a rectangle of its pixels, as 0xRRGGBB row after row.
std::vector<std::uint32_t> Capture(PixelRect area);

// The same for an area of the page: the colour in the middle of each of the page's pixels. On
// a desktop smaller than 1280 by 960 it may be a blend.
std::vector<std::uint32_t> CapturePage(PixelRect area = WholePage);

// Whether the text stands anywhere on the page, in the default font and in one colour.
bool PageShows(std::string_view text, int size = 2);

// Whether the status line has its "Press ENTER" box.
bool EnterBoxShows();

// Presses and releases a key by its X name, such as "a", "Return" or "F10"; with "+" between their
// names several keys are held together.
void Press(const std::string& keys);

// The title of the topmost window.
std::string WindowTitle();

// Does to the topmost window what a window manager's close button does.
void CloseWindow();

// Lays a white window over the whole desktop, and takes it away.
void Cover();
void Uncover();
