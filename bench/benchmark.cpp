// Measures delivered lessons from outside, on a private 1920x1080 desktop: first a bare one, then
// the same with a window manager, as a student's desktop has, and with a sound server.
#include <X11/Xlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "bench/sound.h"
#include "bench/verdicts.h"
#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"

namespace {

using namespace std::literals;
using Clock = std::chrono::steady_clock;

constexpr PixelRect WholeDisplay = {0, 0, 1920, 1080};
constexpr int Runs = 15;
constexpr auto CloseWatch = 100us;

// The lesson's first screen on the first desktop, to compare with the others.
std::vector<std::uint32_t> firstScreen;

void Require(bool happened, const char* what) {
  if (happened) return;
  std::fprintf(stderr, "benchmark: waited in vain for %s\n", what);
  CloseDesktop();
  std::exit(2);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuMillisecondsOf(const Program& program) {
  const std::optional<double> used = CpuMilliseconds(program);
  Require(used.has_value(), "the program's CPU time");
  return *used;
}

// The per cent of a core that the program uses while an action runs.
double CpuShareDuring(const Program& program, const std::function<void()>& action) {
  const auto start = Clock::now();
  const double usedBefore = CpuMillisecondsOf(program);
  action();
  return 100 * (CpuMillisecondsOf(program) - usedBefore) / MillisecondsSince(start);
}

void ReportWaiting(const char* label, const Program& program) {
  const double share = CpuShareDuring(program, [] { std::this_thread::sleep_for(5s); });
  std::printf("%-28s %.3f%% of a core (at most 0.1%%)  %s\n", label, share, Verdict(share <= 0.1));
}

// A lesson throws keys away until it has slept for longer than its short pauses.
void PressWhenHeard(const Program& program, const std::string& key) {
  Require(AwaitSleep(program, 150ms), "the program to wait");
  Press(key);
}

struct Run {
  double startMs, enterMs, endMs, peakMib;
};

bool HasEnded(Program& program) {
  int status = 0;
  program.ended = waitpid(program.pid, &status, WNOHANG) == program.pid;
  Require(!program.ended || (WIFEXITED(status) && WEXITSTATUS(status) == 0), "a clean exit");
  return program.ended;
}

// The box is in the last rows of the page, which reach the display last.
Run MeasureRun(const std::vector<std::string>& command) {
  Require(Eventually([] { return !EnterBoxShows(); }), "an empty desktop");
  Run run{};
  auto start = Clock::now();
  Program program(command, {DisplaySetting()});
  Require(Eventually(EnterBoxShows, CloseWatch), "the first screen");
  run.startMs = MillisecondsSince(start);

  Require(AwaitSleep(program, 150ms), "the program to wait");
  start = Clock::now();
  Press("Return");
  Require(Eventually([] { return !EnterBoxShows(); }, CloseWatch), "the next screen");
  run.enterMs = MillisecondsSince(start);

  Require(AwaitSleep(program, 100ms), "the program to wait");
  run.peakMib = static_cast<double>(StatusFigure(program, "VmHWM")) / 1024;

  // The first F10 asks whether to stop; the second is timed to the end of the process.
  PressWhenHeard(program, "F10");
  Require(AwaitSleep(program, 150ms), "the program to wait");
  start = Clock::now();
  Press("F10");
  Require(Eventually([&] { return HasEnded(program); }, CloseWatch), "the end");
  run.endMs = MillisecondsSince(start);
  return run;
}

double Median(std::vector<Run> runs, double Run::*figure) {
  std::ranges::sort(runs, {}, figure);
  return runs[runs.size() / 2].*figure;
}

// The bare program opens its window as the lessons do, so that it waits for what they wait for.
void CompareWithBareSdl(const char* desktop, const std::string& lessonPath) {
  // In turns, so that a change in the machine's load falls on both alike.
  std::vector<Run> bare, lesson;
  for (int i = 0; i < Runs; ++i) {
    bare.push_back(MeasureRun({BARE_SDL}));
    lesson.push_back(MeasureRun({lessonPath}));
  }

  std::printf("%s\n", desktop);
  std::printf("medians of %-17d %9s %9s %7s %7s\n", Runs, "bare SDL", "linkup06", "ratio", "limit");
  const auto report = [&](const char* label, double Run::*figure, double limit) {
    const double ratio = Median(lesson, figure) / Median(bare, figure);
    std::printf("%-28s %9.1f %9.1f %7.2f %7.2f  %s\n", label, Median(bare, figure),
                Median(lesson, figure), ratio, limit, Verdict(ratio <= limit));
  };
  report("start to first screen, ms", &Run::startMs, 1.25);
  report("ENTER to next screen, ms", &Run::enterMs, 2);
  report("second F10 to end, ms", &Run::endMs, 1.25);
  report("peak memory, MiB", &Run::peakMib, 1.25);

  const Program program({lessonPath}, {DisplaySetting()});
  Require(Eventually(EnterBoxShows) && AwaitSleep(program, 150ms), "the first screen");
  const std::vector<std::uint32_t> shown = Capture(WholeDisplay);
  if (firstScreen.empty()) {
    firstScreen = shown;
  } else {
    const bool same = shown == firstScreen;
    std::printf("%-28s %s  %s\n", "first screen", same ? "as on the bare desktop" : "DIFFERENT",
                Verdict(same));
  }
  ReportWaiting("waiting", program);
}

// The x of the red car's rear in the two-car examples, or ScreenWidth when it is not there.
int RedCarRear() {
  constexpr std::uint32_t Red = 0xAA0000;
  const std::vector<std::uint32_t> row = CapturePage({0, 42, ScreenWidth, 1});
  return static_cast<int>(std::ranges::find(row, Red) - row.begin());
}

void PressEnterUntil(const Program& lesson, const std::function<bool()>& arrived) {
  for (;;) {
    Require(Eventually([&] { return EnterBoxShows() || arrived(); }, 50ms), "the next screen");
    if (arrived()) return;
    PressWhenHeard(lesson, "Return");
    // One wait can follow another so fast that the box is never seen to go.
    std::this_thread::sleep_for(100ms);
  }
}

// The first example has 285 pictures, each 2 pixels on. The first of them is where the car stood,
// so we time the way from the second to the last.
void MeasureFirstAnimation(const Program& lesson) {
  constexpr int Steps = 283;
  const int parked = RedCarRear();
  const int arrived = parked + 2 * (Steps + 1);
  Require(Eventually([&] { return RedCarRear() != parked; }, 1ms), "the car to start");

  const auto start = Clock::now();
  const auto hasArrived = [&] { return RedCarRear() == arrived; };
  const double share =
      CpuShareDuring(lesson, [&] { Require(Eventually(hasArrived, 2ms), "the car to arrive"); });
  const double pace = Steps * 1000 / MillisecondsSince(start);
  std::printf("%-28s %.2f steps a second (57 to 63)  %s\n", "pace of the cars", pace,
              Verdict(pace >= 57 && pace <= 63));
  std::printf("%-28s %.2f%% of a core (at most 10%%)  %s\n", "while they move", share,
              Verdict(share <= 10));
}

long MemoryAtReplayOffer(const Program& lesson) {
  PressEnterUntil(lesson, [] { return PageShows("4 examples again?"); });
  // By then the sound device is closed again.
  Require(AwaitSleep(lesson, 2s), "the lesson to wait");
  return StatusFigure(lesson, "VmRSS");
}

void MeasureCars(const std::string& lessonPath) {
  const Program lesson({lessonPath}, {DisplaySetting()});
  PressEnterUntil(lesson, [] { return RedCarRear() < ScreenWidth; });
  MeasureFirstAnimation(lesson);

  const long before = MemoryAtReplayOffer(lesson);
  long after = before;
  for (int replay = 0; replay < 2; ++replay) {
    PressWhenHeard(lesson, "y");
    Press("Return");
    Require(Eventually([] { return RedCarRear() < ScreenWidth; }), "the replay");
    after = MemoryAtReplayOffer(lesson);
  }
  // The allocator may touch a few more pages of what it holds already.
  std::printf("%-28s %ld KiB before, %ld KiB after  %s\n", "memory, two replays", before, after,
              Verdict(after <= before + 64));
  ReportWaiting("waiting after a beep", lesson);
}

// Waits until a window manager takes windows in hand: it has set up its own soon after it starts,
// but only then frames a new window of somebody else's.
bool AwaitWindowManager() {
  const std::string setting = DisplaySetting();
  Display* display = XOpenDisplay(setting.c_str() + setting.find('=') + 1);
  if (display == nullptr) return false;
  const Window root = DefaultRootWindow(display);
  const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XMapWindow(display, probe);
  const bool framed = Eventually([&] {
    Window parent = None, unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, probe, &unused, &parent, &children, &count);
    if (children != nullptr) XFree(children);
    return parent != root;
  });
  XCloseDisplay(display);
  return framed;
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Require(OpenDesktop(WholeDisplay.width, WholeDisplay.height), "Xvfb");
  CompareWithBareSdl("on a desktop without a window manager", QUIZ_LESSON);
  std::printf("\n");
  MeasureCars(CAR_LESSON);
  {
    const Program windowManager({"openbox", "--sm-disable"}, {DisplaySetting()});
    Require(AwaitWindowManager(), "the window manager");
    std::printf("\n");
    CompareWithBareSdl("with a window manager, openbox", QUIZ_LESSON);
    MeasureSound(QUIZ_LESSON, TUNE_LESSON, BARE_SDL);
  }
  CloseDesktop();
  return AllWithinLimits() ? 0 : 1;
}
