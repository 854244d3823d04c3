/*
 * Runs a virtual X display and lets tests look at it and act on it as a user would. OpenDesktop
 * must succeed before anything is captured, pressed or covered, since these share its connection
 * and the rectangle `picture`, where the scaled page lies on the display. Checks of the page map
 * page pixels to display pixels, take one screenshot through Capture and compare its colours as
 * RGB.
 */
#include "tests/desktop/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <sstream>

#include "platform/fonts/bitmap_font.h"
#include "tests/desktop/program.h"

namespace {

std::optional<Program> server;
std::string displayName;
Display* display = nullptr;
PixelRect wholeDisplay;
PixelRect picture;
Window cover = None;

// Scales a channel of any width to 0 to 255. With the mask 0xF800 the shift is 11 and the largest
// value 31, so 31 gives 255 and 16 gives 131.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  const int shift = std::countr_zero(mask);
  return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

// Gives the display column at the middle of a page column, away from the edges where scaled pixels
// meet. In a picture at x 0 that is twice as wide as the page, page columns 0 and 1 land on 1 and
// 3.
int DisplayX(int pageX) {
  return picture.x + (2 * pageX + 1) * picture.width / (2 * ScreenWidth);
}

int DisplayY(int pageY) {
  return picture.y + (2 * pageY + 1) * picture.height / (2 * ScreenHeight);
}

bool TextStandsAt(const std::uint32_t* corner, std::string_view text, int size) {
  std::optional<std::uint32_t> ink, paper;
  for (const unsigned char character : text) {
    const BitmapGlyph& glyph = BitmapGlyphOf(character);
    for (int row = 0; row < BitmapCellSize; ++row) {
      for (int column = 0; column < BitmapCellSize; ++column) {
        // Reads the top-left pixel of each block of size by size: at size 2, row 3 and column 5 of
        // the glyph are 6 rows down and 10 columns across.
        const std::uint32_t colour = corner[(row * ScreenWidth + column) * size];
        auto& expected = (glyph[row] & (0x80 >> column)) != 0 ? ink : paper;
        if (!expected) expected = colour;
        // The colours are not known beforehand: the first ink pixel and the first paper pixel set
        // them, and the rest must agree. Equal colours are refused, or a plain area would pass as
        // text.
        if (expected != colour || ink == paper) return false;
      }
    }
    corner += BitmapCellSize * size;
  }
  return true;
}

Window TopmostWindow() {
  Window root, parent;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  Window topmost = root;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, children[i], &attributes);
    // XQueryTree lists children from bottom to top, so the last viewable one is the topmost. The
    // root stands in when there is none.
    if (attributes.map_state == IsViewable) topmost = children[i];
  }
  XFree(children);
  return topmost;
}

}  // namespace

bool OpenDesktop(int width, int height, int colourBits) {
  CloseDesktop();
  const std::string mode =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(colourBits);
  // The server finds a free display number itself, and prints it when it is ready.
  server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", mode,
                                          "-nolisten", "tcp", "-noreset"});
  // The newline shows that the whole number has arrived; half of it would name another display.
  if (!Eventually([] { return OutputOf(*server).ends_with('\n'); })) return false;
  // Going through stoi drops the newline: "99\n" becomes ":99".
  displayName = ":" + std::to_string(std::stoi(OutputOf(*server)));
  display = XOpenDisplay(displayName.c_str());
  if (display == nullptr) return false;

  // On a busy machine a key's release can come late enough for the key to repeat.
  XAutoRepeatOff(display);
  // Xlib buffers requests. XSync sends them and waits until the server has handled them.
  XSync(display, False);
  wholeDisplay = {0, 0, width, height};
  picture = ScalingFor(width, height).picture;
  return true;
}

void CloseDesktop() {
  // The connection is closed while the server is still there, because Xlib ends the whole process
  // on a lost connection.
  if (display != nullptr) XCloseDisplay(display);
  display = nullptr;
  server.reset();
}

std::string DisplaySetting() {
  return "DISPLAY=" + displayName;
}

// The area must lie within the display, or XGetImage fails. Pixels come row by row as 0xRRGGBB; at
// a depth other than 24 they are put together from the image's channel masks.
std::vector<std::uint32_t> Capture(PixelRect area) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                            area.height, AllPlanes, ZPixmap);
  const bool alreadyRgb = image->depth == 24;
  std::vector<std::uint32_t> colours;
  colours.reserve(area.width * area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      colours.push_back(alreadyRgb ? static_cast<std::uint32_t>(pixel)
                                   : Channel(pixel, image->red_mask) << 16 |
                                         Channel(pixel, image->green_mask) << 8 |
                                         Channel(pixel, image->blue_mask));
    }
  }
  XDestroyImage(image);
  return colours;
}

// Takes one screenshot that spans the middles of the first and last page pixels, then picks one
// display pixel for each page pixel. All colours thus come from the same moment.
std::vector<std::uint32_t> CapturePage(PixelRect area) {
  const int left = DisplayX(area.x);
  const int top = DisplayY(area.y);
  const int width = DisplayX(area.x + area.width - 1) - left + 1;
  const int height = DisplayY(area.y + area.height - 1) - top + 1;
  const std::vector<std::uint32_t> shown = Capture({left, top, width, height});
  std::vector<std::uint32_t> colours;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      colours.push_back(shown[(DisplayY(y) - top) * width + DisplayX(x) - left]);
    }
  }
  return colours;
}

// Tries every position where the whole text fits on one captured page. A text wider than the page
// is never found.
bool PageShows(std::string_view text, int size) {
  const std::vector<std::uint32_t> page = CapturePage();
  const int height = BitmapCellSize * size;
  const int width = height * static_cast<int>(text.size());
  for (int y = 0; y + height <= ScreenHeight; ++y) {
    for (int x = 0; x + width <= ScreenWidth; ++x) {
      if (TextStandsAt(&page[y * ScreenWidth + x], text, size)) return true;
    }
  }
  return false;
}

bool EnterBoxShows() {
  constexpr std::uint32_t LightRed = 0xFF5555;
  // The ENTER box starts at column 496 and its label at 523, so this pixel is background that no
  // letter covers.
  return CapturePage({500, 345, 1, 1}).front() == LightRed;
}

// Takes X keysym names joined by "+", such as "Control_L+c". Keys go down in order and up in
// reverse, so a modifier is held while the key after it is struck.
void Press(const std::string& keys) {
  std::vector<KeyCode> codes;
  std::istringstream names(keys);
  for (std::string name; std::getline(names, name, '+');) {
    codes.push_back(XKeysymToKeycode(display, XStringToKeysym(name.c_str())));
  }
  for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
  std::ranges::reverse(codes);
  for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, False, CurrentTime);
  // Afterwards the server has the keys, but the program may not have dealt with them yet, so a
  // test still has to wait for their effect.
  XSync(display, False);
}

std::string WindowTitle() {
  XTextProperty name;
  if (XGetWMName(display, TopmostWindow(), &name) == 0) return "";
  std::string title(name.value, name.value + name.nitems);
  XFree(name.value);
  return title;
}

// Sends the message a window manager sends when a window's close button is used, which leaves the
// closing to the program itself.
void CloseWindow() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = TopmostWindow();
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With no event mask, the event goes to the client that created the window.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XSync(display, False);
}

// Hides everything under a white window. Until Uncover destroys it, this is the topmost window, so
// WindowTitle and CloseWindow would act on it instead of the program's.
void Cover() {
  cover = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, wholeDisplay.width,
                              wholeDisplay.height, 0, 0, WhitePixel(display, 0));
  XMapRaised(display, cover);
  XSync(display, False);
}

void Uncover() {
  XDestroyWindow(display, cover);
  XSync(display, False);
}
