// The graphics mode: two pages of pixels, the viewport, the pen and the colours.
// Coordinates count from the viewport's top-left corner, y downwards.
#pragma once

#include <cstdint>

#include "platform/host.h"

enum Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

struct ScreenPoint {
  int x, y;
  bool operator==(const ScreenPoint&) const = default;
};

// Both corners belong to it.
struct ScreenBox {
  int x1, y1, x2, y2;
  bool operator==(const ScreenBox&) const = default;
};

// Whether the pixel lies in the box.
inline bool Contains(const ScreenBox& box, int x, int y) {
  return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

inline constexpr ScreenBox WholeScreen = {0, 0, ScreenWidth - 1, ScreenHeight - 1};

struct ViewSettings {
  ScreenBox box;
  bool clip;
};

enum GraphError {
  GraphOk = 0,
  GraphNoDisplay = -1,
  GraphNoDriver = -2,
  GraphInvalidDriver = -3,
  GraphInvalidMode = -4,
  GraphInvalidFont = -5,
  GraphFontNotFound = -6,
  GraphTooFewColours = -7,
  GraphNoScreenMemory = -8,
  GraphCannotDraw = -9,
};

inline constexpr int DetectDriver = 0;
inline constexpr int EgaDriver = 3;
inline constexpr int EgaHighMode = 1;

// A display adapter: the numbers that InitGraph knows it by, and its colours.
struct GraphicsDriver {
  int number;
  int mode;
  Palette palette;
};

// The one adapter there is: 640 by 350 pixels, 16 colours, two pages.
extern const GraphicsDriver EgaVgaDriver;

// Makes the driver the one that InitGraph uses; its number, or a negative GraphError.
int RegisterBGIdriver(const GraphicsDriver& driver);

// Names the window that InitGraph opens.
void SetWindowTitle(const char* title);

// Enters graphics with both pages clear and every setting at its default; a window that is open
// already is kept. DetectDriver chooses driver and mode itself.
void InitGraph(int driver, int mode);

// Leaves graphics and closes the window.
void CloseGraph();

// The last error since the previous call, or GraphOk.
GraphError GraphResult();

// An error in words.
const char* GraphErrorMsg(GraphError error);

// The screen's last column.
int GetMaxX();

// The screen's last row.
int GetMaxY();

// Chooses the page, 0 or 1, that is drawn on.
void SetActivePage(int page);

// Chooses the page that the student sees.
void SetVisualPage(int page);

// Hands the visual page to the host; every wait and delay begins with this.
void ShowVisualPage();

// Sets the viewport in screen coordinates and leaves the pen; ignores one that is not on the
// screen.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);

// Puts back what GetViewSettings gave.
void SetViewPort(const ViewSettings& view);

// The viewport.
ViewSettings GetViewSettings();

// Clears the active page; the pen goes to (0, 0).
void ClearDevice();

// Clears the viewport; the pen goes to (0, 0).
void ClearViewPort();

// Moves the pen.
void MoveTo(int x, int y);

// The pen's column.
int GetX();

// The pen's row.
int GetY();

// Sets the colour of lines and text.
void SetColor(Colour colour);

// The colour of lines and text.
Colour GetColor();

// Sets the colour in which palette number 0, and so everything that is clear, is shown.
void SetBkColor(Colour colour);

// The background colour.
Colour GetBkColor();

// Sets one pixel, unless it is clipped.
void PutPixel(int x, int y, Colour colour);

// One pixel; Black off the screen.
Colour GetPixel(int x, int y);
