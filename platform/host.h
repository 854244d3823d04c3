// All that a lesson needs of the machine. A program links exactly one host: the desktop's
// (platform/sdl) or the scripted one of the tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 350;

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;

// One palette number a pixel, row after row from the top.
using PagePixels = std::array<std::uint8_t, ScreenWidth * ScreenHeight>;

using Microseconds = std::int64_t;

struct DateTime {
  int year, month, day, hour, minute, second, hundredths;
};

// Keys are bytes: a character, or KeyExtended followed by a scan code.
inline constexpr char KeyExtended = 0;
inline constexpr char KeyBackspace = 8;
inline constexpr char KeyTab = 9;
inline constexpr char KeyEnter = 13;
inline constexpr char KeyEscape = 27;
inline constexpr char KeyNotAscii = '\xFF';

// Scan codes.
inline constexpr char KeyF1 = 59;
inline constexpr char KeyF5 = 63;
inline constexpr char KeyF10 = 68;

// What came of opening the screen.
enum class ScreenOpening { Opened, NoDisplay, TooFewColours, NoMemory, CannotDraw };

// Opens the screen, or keeps it as it is when it is open already; or says what stood in the way.
ScreenOpening HostOpenScreen(const char* title);

// Closes the screen, if it is open.
void HostCloseScreen();

// Puts a page on the screen; costs next to nothing when it is the one already shown.
void HostShow(const PagePixels& pixels, const Palette& palette);

// Whether a typed key is waiting to be taken.
bool HostKeyWaiting();

// Sleeps until a key is waiting; false, at once, when the program has been asked to end.
bool HostWaitForKey();

// Takes the next byte of the waiting keys; one must be waiting.
char HostTakeKey();

// The reading of a clock that never jumps.
Microseconds HostNow();

// Sleeps until HostNow() reaches the deadline and keeps the keys typed meanwhile; false, at once,
// when the program has been asked to end.
bool HostSleepUntil(Microseconds deadline);

// The local date and time of day.
DateTime HostDateTime();

// Sounds a tone until the next call; 0 is silence.
void HostSetTone(int hertz);

// The bytes of memory that are free in all.
std::size_t HostFreeMemory();

// The bytes that one allocation can have, when it is one that the lesson can do without.
std::size_t HostLargestFreeBlock();

// Makes allocations that the lesson can do without, such as those of the F1 view; false when
// memory ran short for them, whatever the two figures above said. Memory that runs short anywhere
// else ends the program with a line that says so, and exit code 1.
bool HostTryToAllocate(const std::function<void()>& allocations);

// Silences the tone, closes the screen and ends the program.
[[noreturn]] void HostExit(int code);
