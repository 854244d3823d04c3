/*
 * Holds the state of the graphics mode and two pages of palette numbers. Drawing changes only a
 * page in memory; ShowVisualPage hands the visual one to the host, and does so only between a
 * successful InitGraph and CloseGraph. A driver must be registered before InitGraph. Errors wait
 * in one shared variable until GraphResult takes them.
 */
#include "platform/screen.h"

#include <algorithm>
#include <utility>

#include "platform/graphics_state.h"

// constinit has the settings ready before any code runs, so initialisers in other files may use
// them.
constinit GraphicsSettings Graphics;
std::array<PagePixels, 2> Pages;

// The palette follows the order of Colour, so that a colour's value is its index.
const GraphicsDriver EgaVgaDriver = {EgaDriver,
                                     EgaHighMode,
                                     {{{0, 0, 0},
                                       {0, 0, 170},
                                       {0, 170, 0},
                                       {0, 170, 170},
                                       {170, 0, 0},
                                       {170, 0, 170},
                                       {170, 85, 0},
                                       {170, 170, 170},
                                       {85, 85, 85},
                                       {85, 85, 255},
                                       {85, 255, 85},
                                       {85, 255, 255},
                                       {255, 85, 85},
                                       {255, 85, 255},
                                       {255, 255, 85},
                                       {255, 255, 255}}}};

namespace {

// Driver and title are kept as pointers, so what they point to must stay alive.
const GraphicsDriver* registeredDriver = nullptr;
const char* windowTitle = "";
GraphError lastError = GraphOk;
bool inGraphics = false;

bool IsPage(int page) {
  return page == 0 || page == 1;
}

// Fills row by row, since the box may be narrower than the page; both edges belong to it, hence
// the + 1. The pen's (0, 0) is the viewport's corner, even after the whole screen was cleared.
void Clear(const ScreenBox& box) {
  for (int y = box.y1; y <= box.y2; ++y) std::fill_n(&PixelAt(box.x1, y), box.x2 - box.x1 + 1, 0);
  MoveTo(0, 0);
}

// Checks the numbers before it asks the host, so a wrong one opens no window. DetectDriver skips
// both checks, and the mode is then ignored.
GraphError OpenMode(int driver, int mode) {
  if (registeredDriver == nullptr) return GraphNoDriver;
  if (driver != DetectDriver) {
    if (driver != registeredDriver->number) return GraphNoDriver;
    if (mode != registeredDriver->mode) return GraphInvalidMode;
  }
  switch (HostOpenScreen(windowTitle)) {
    case ScreenOpening::Opened:
      return GraphOk;
    case ScreenOpening::NoDisplay:
      return GraphNoDisplay;
    case ScreenOpening::TooFewColours:
      return GraphTooFewColours;
    case ScreenOpening::NoMemory:
      return GraphNoScreenMemory;
    case ScreenOpening::CannotDraw:
      return GraphCannotDraw;
  }
  return GraphNoDisplay;
}

}  // namespace

// Keeps just the latest error and returns it, so that callers can record and return in one step.
// InitGraph records GraphOk as well, which wipes out an error not yet read.
GraphError RecordGraphError(GraphError error) {
  return lastError = error;
}

int RegisterBGIdriver(const GraphicsDriver& driver) {
  // Numbers must be positive: 0 is DetectDriver, and negative results mean errors.
  if (driver.number <= DetectDriver) return RecordGraphError(GraphInvalidDriver);
  registeredDriver = &driver;
  return driver.number;
}

void SetWindowTitle(const char* title) {
  windowTitle = title;
}

void InitGraph(int driver, int mode) {
  inGraphics = RecordGraphError(OpenMode(driver, mode)) == GraphOk;
  // Settings and pages are reset even if opening failed. Font, viewport and colours must therefore
  // be chosen after InitGraph, whereas registered drivers and fonts stay.
  Graphics = {};
  for (PagePixels& page : Pages) page.fill(0);
}

void CloseGraph() {
  inGraphics = false;
  HostCloseScreen();
}

GraphError GraphResult() {
  return std::exchange(lastError, GraphOk);
}

const char* GraphErrorMsg(GraphError error) {
  switch (error) {
    case GraphOk:
      return "no error";
    case GraphNoDisplay:
      return "this program needs a display, and none could be opened";
    case GraphNoDriver:
      return "the graphics driver is not registered";
    case GraphInvalidDriver:
      return "the graphics driver is not valid";
    case GraphInvalidMode:
      return "the graphics driver has no such mode";
    case GraphInvalidFont:
      return "the font is not valid";
    case GraphFontNotFound:
      return "the font is not registered";
    case GraphTooFewColours:
      return "the display has too few colours; this program needs 15-bit colour or more";
    case GraphNoScreenMemory:
      return "there is not enough memory to open the screen";
    case GraphCannotDraw:
      return "the display was found, but this program cannot draw on it";
  }
  return "unknown error";
}

int GetMaxX() {
  return WholeScreen.x2;
}

int GetMaxY() {
  return WholeScreen.y2;
}

void SetActivePage(int page) {
  // Another number is ignored without an error, so the page stays a valid index into Pages.
  if (IsPage(page)) Graphics.activePage = page;
}

void SetVisualPage(int page) {
  if (IsPage(page)) Graphics.visualPage = page;
}

void ShowVisualPage() {
  // This also protects the next line: inGraphics becomes true only when a driver is registered.
  if (!inGraphics) return;
  Palette palette = registeredDriver->palette;
  // Only this copy changes, so a new background recolours all pixels of number 0 at the next
  // showing without touching the pages. With Blue they appear as (0, 0, 170).
  palette[0] = palette[Graphics.background];
  HostShow(Pages[Graphics.visualPage], palette);
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // Ordered corners that both lie on the screen put the whole box on it; a box of one pixel is
  // allowed.
  if (x1 <= x2 && y1 <= y2 && Contains(WholeScreen, x1, y1) && Contains(WholeScreen, x2, y2)) {
    Graphics.view = {{x1, y1, x2, y2}, clip};
  }
}

void SetViewPort(const ViewSettings& view) {
  SetViewPort(view.box.x1, view.box.y1, view.box.x2, view.box.y2, view.clip);
}

ViewSettings GetViewSettings() {
  return Graphics.view;
}

void ClearDevice() {
  Clear(WholeScreen);
}

void ClearViewPort() {
  Clear(Graphics.view.box);
}

void MoveTo(int x, int y) {
  Graphics.pen = {x, y};
}

int GetX() {
  return Graphics.pen.x;
}

int GetY() {
  return Graphics.pen.y;
}

void SetColor(Colour colour) {
  Graphics.colour = colour;
}

Colour GetColor() {
  return Graphics.colour;
}

void SetBkColor(Colour colour) {
  Graphics.background = colour;
}

Colour GetBkColor() {
  return Graphics.background;
}

void PutPixel(int x, int y, Colour colour) {
  const ScreenPoint at = OnScreen(x, y);
  if (Contains(ClipBox(), at.x, at.y)) PixelAt(at.x, at.y) = colour;
}

Colour GetPixel(int x, int y) {
  const ScreenPoint at = OnScreen(x, y);
  // Reading is bounded by the screen and not by the clip box, so pixels outside a clipping
  // viewport can still be read.
  return Contains(WholeScreen, at.x, at.y) ? Colour{PixelAt(at.x, at.y)} : Black;
}

// The points are screen coordinates already, so the viewport's offset must not be added again.
// Each point is clipped by itself.
void PlotPixels(const std::vector<ScreenPoint>& pixels) {
  const ScreenBox clip = ClipBox();
  for (const auto [x, y] : pixels) {
    if (Contains(clip, x, y)) PixelAt(x, y) = Graphics.colour;
  }
}
