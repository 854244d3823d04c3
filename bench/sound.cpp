// A private sound server plays into a sink that leads nowhere, as a desktop's server plays into its
// speakers, and what it plays is recorded from the sink's monitor: that is what a student hears.
// The recording is read as it comes, and the moment each piece arrives is kept, so that a tone is
// timed from its key as well as measured.
#include "bench/sound.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "bench/verdicts.h"
#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"
#include "tests/desktop/recording.h"

namespace {

using namespace std::literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Runs = 7;
constexpr double SamplesPerMs = 48;

// How much later than its key a lesson's beep may be heard than a bare program's.
constexpr double MostExtraLagMs = 15;

// Two sinks: one whose monitor is recorded, which keeps it from being suspended, and one that
// writes to a pipe, in time, and is suspended after a second unused, as a desktop's speakers are.
std::string ServerScript(const fs::path& pipe) {
  return "load-module module-native-protocol-unix auth-anonymous=1\n"
         "load-module module-null-sink sink_name=speakers rate=48000\n"
         "load-module module-pipe-sink sink_name=suspending file=" +
         pipe.string() +
         " format=s16le rate=48000 channels=1 use_system_clock_for_timing=yes\n"
         "set-default-sink speakers\n"
         "load-module module-suspend-on-idle timeout=1\n";
}

double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() / 2];
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// A stretch of sound with no silence of 5 ms in it, and the times at which its wave changes sign.
struct Stretch {
  double onsetMs, endMs;
  std::vector<double> edgesMs;
  // The first sample that is not silent, where a fade in begins.
  std::size_t first;
  double LengthMs() const { return endMs - onsetMs; }
};

struct SoundServer {
  fs::path folder;
  std::optional<Program> server, recorder;
  std::unique_ptr<Recording> monitor, piped;
  std::vector<std::string> clientSettings;
};

SoundServer sound;

// The lessons' tones have an amplitude of 3000, and only their fades pass through this.
std::vector<Stretch> StretchesOf(const std::vector<std::int16_t>& samples, std::size_t from) {
  constexpr int Threshold = 1000;
  constexpr std::size_t LongestGap = 5 * SamplesPerMs;
  std::vector<Stretch> stretches;
  std::size_t last = 0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < Threshold) continue;
    if (stretches.empty() || i - last > LongestGap) {
      std::size_t first = i;
      while (first > from && samples[first - 1] != 0) --first;
      stretches.push_back({i / SamplesPerMs, 0, {}, first});
    } else if ((samples[i] > 0) != (samples[last] > 0)) {
      stretches.back().edgesMs.push_back(i / SamplesPerMs);
    }
    last = i;
    stretches.back().endMs = (i + 1) / SamplesPerMs;
  }
  return stretches;
}

// What was heard while the action ran, once the recording has reached well past its last sound.
std::vector<Stretch> HeardDuring(const std::function<void()>& action, std::size_t stretches,
                                 Recording& recording) {
  const std::size_t from = recording.Size();
  action();
  std::vector<Stretch> heard;
  const bool complete = Eventually(
      [&] {
        const std::vector<std::int16_t> samples = recording.Samples();
        heard = StretchesOf(samples, from);
        return heard.size() >= stretches &&
               samples.size() / SamplesPerMs > heard.back().endMs + 300;
      },
      20ms, 15s);
  if (!complete) std::printf("  heard %zu of %zu tones\n", heard.size(), stretches);
  return heard;
}

bool StartServer() {
  sound.folder = fs::temp_directory_path() / ("sound-" + std::to_string(getpid()));
  fs::create_directories(sound.folder);
  std::ofstream(sound.folder / "server.pa") << ServerScript(sound.folder / "pipe");
  const std::string folder = sound.folder.string();
  sound.server.emplace(
      std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "-F",
                               folder + "/server.pa", "--log-target=stderr"},
      std::vector<std::string>{"HOME=" + folder, "XDG_RUNTIME_DIR=" + folder,
                               "PULSE_RUNTIME_PATH=" + folder});
  sound.clientSettings = {"PULSE_SERVER=unix:" + folder + "/native", "HOME=" + folder,
                          "XDG_RUNTIME_DIR=" + folder};
  const auto ready = [] {
    return fs::exists(sound.folder / "native") && fs::exists(sound.folder / "pipe");
  };
  if (!Eventually(ready, 10ms, 10s)) return false;
  const fs::path monitorPipe = sound.folder / "monitor";
  if (mkfifo(monitorPipe.c_str(), 0600) != 0) return false;
  sound.monitor = std::make_unique<Recording>(monitorPipe);
  sound.piped = std::make_unique<Recording>(sound.folder / "pipe");
  // Read in pieces of a few milliseconds, as the sink plays them; that also keeps the sink's own
  // latency as low as a sound card's.
  sound.recorder.emplace(std::vector<std::string>{"parec", "--device=speakers.monitor", "--raw",
                                                  "--format=s16le", "--rate=48000", "--channels=1",
                                                  "--latency-msec=2", monitorPipe.string()},
                         sound.clientSettings);
  return Eventually([] { return sound.monitor->Size() > 48000; }, 10ms, 10s);
}

void StopServer() {
  sound.recorder.reset();
  sound.server.reset();
  sound.monitor.reset();
  sound.piped.reset();
  fs::remove_all(sound.folder);
}

std::vector<std::string> ClientSettings(const std::vector<std::string>& more = {}) {
  std::vector<std::string> settings = sound.clientSettings;
  settings.push_back(DisplaySetting());
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

// Another program that keeps the output running, with silence.
Program SilentPlayer() {
  return Program({"pacat", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "/dev/zero"},
                 sound.clientSettings);
}

// Longer than the beep, so that a key is never thrown away during one.
constexpr auto BeepIsOver = 450ms;

// A program that has opened its output closes it after a second of silence.
constexpr auto OutputClosed = 2500ms;

// The program's output closes a second after a beep, and the sink is suspended a second later.
constexpr auto SinkSuspended = 3500ms;

// A beep: how long after its key it reached the sink, and how long it lasted.
struct Beep {
  double lagMs, lengthMs;
};

// The figures of one program, each from one case.
struct Beeps {
  std::vector<Beep> idle, running, othersPlaying, suspended;
};

// The beep of one press of ENTER, once the program has slept for a while.
std::optional<Beep> BeepAfter(const Program& program, std::chrono::milliseconds quiet,
                              Recording& recording) {
  AwaitSleep(program, quiet);
  Clock::time_point pressed;
  const std::vector<Stretch> heard = HeardDuring(
      [&] {
        Press("Return");
        pressed = Clock::now();
        AwaitSleep(program, BeepIsOver);
      },
      1, recording);
  if (heard.size() != 1) std::printf("  heard %zu tones for one\n", heard.size());
  if (heard.empty()) return std::nullopt;
  return Beep{MillisecondsBetween(pressed, recording.TimeOf(heard.front().first)),
              heard.front().LengthMs()};
}

void Keep(std::vector<Beep>& beeps, const std::optional<Beep>& beep) {
  if (beep) beeps.push_back(*beep);
}

// Once the program shows the "Press ENTER" box, a lesson is taken to its first question, where an
// empty answer only beeps.
void ReadyToBeep(const Program& program, bool isLesson) {
  Eventually(EnterBoxShows);
  AwaitSleep(program, 150ms);
  if (isLesson) Press("Return");
}

// Through the recorded sink: with the program's output closed, still open from the beep before,
// and closed while another program keeps the sink playing.
void MeasureBeeps(const std::vector<std::string>& command, bool isLesson, Beeps& beeps,
                  std::optional<double>* waitingShare) {
  Eventually([] { return !EnterBoxShows(); });
  const Program program(command, ClientSettings());
  ReadyToBeep(program, isLesson);
  Keep(beeps.idle, BeepAfter(program, OutputClosed, *sound.monitor));
  Keep(beeps.running, BeepAfter(program, 0ms, *sound.monitor));
  if (waitingShare != nullptr) {
    AwaitSleep(program, OutputClosed);
    const double usedBefore = CpuMilliseconds(program).value_or(0);
    std::this_thread::sleep_for(5s);
    *waitingShare = (CpuMilliseconds(program).value_or(0) - usedBefore) / 50;
  }
  const Program player = SilentPlayer();
  std::this_thread::sleep_for(500ms);
  Keep(beeps.othersPlaying, BeepAfter(program, OutputClosed, *sound.monitor));
}

// Through the sink that each fresh output must wake from its suspension.
void MeasureSuspendedBeeps(const std::vector<std::string>& command, bool isLesson, Beeps& beeps) {
  Eventually([] { return !EnterBoxShows(); });
  const Program program(command, ClientSettings({"PULSE_SINK=suspending"}));
  ReadyToBeep(program, isLesson);
  Keep(beeps.suspended, BeepAfter(program, SinkSuspended, *sound.piped));
}

void ReportLags(const char* label, const std::vector<Beep>& lesson, const std::vector<Beep>& bare) {
  if (lesson.empty() || bare.empty()) {
    std::printf("%-28s none heard  %s\n", label, Verdict(false));
    return;
  }
  const auto medianLag = [](const std::vector<Beep>& beeps) {
    std::vector<double> figures;
    for (const Beep& beep : beeps) figures.push_back(beep.lagMs);
    return Median(figures);
  };
  const double lessonLag = medianLag(lesson), bareLag = medianLag(bare);
  const double extra = lessonLag - bareLag;
  std::printf("%-28s %9.1f %9.1f %+7.1f %+7.0f  %s\n", label, lessonLag, bareLag, extra,
              MostExtraLagMs, Verdict(extra <= MostExtraLagMs));
}

void ReportLengths(const char* label, const std::vector<Beep>& beeps, bool mustBeWhole) {
  if (beeps.empty()) {
    std::printf("%-28s none heard  %s\n", label, Verdict(false));
    return;
  }
  std::vector<double> lengths;
  for (const Beep& beep : beeps) lengths.push_back(beep.lengthMs);
  const auto [shortest, longest] = std::ranges::minmax(lengths);
  const bool whole = shortest >= 345 && longest <= 375;
  std::printf("%-28s %6.1f ms, %5.1f to %5.1f (345 to 375)  %s\n", label, Median(lengths), shortest,
              longest, mustBeWhole ? Verdict(whole) : "");
}

// The lesson starts with a rocket that rises to a rising tone, and a frame that zooms out to a
// falling one. The tunes must last as long as the pictures (which are first seen a little after
// the first note, once the window is up), keep the length of their notes, and begin with the
// lowest.
struct Tune {
  double seenMs, heardMs, rocketMs, zoomMs, firstHertz;
};

Tune MeasureTune(const char* tuneLesson) {
  constexpr std::uint32_t LightRed = 0xFF5555;
  Tune tune{};
  Clock::time_point start, end;
  const std::vector<Stretch> heard = HeardDuring(
      [&] {
        const Program lesson({tuneLesson}, ClientSettings());
        Eventually([] { return std::ranges::any_of(CapturePage(), [](auto c) { return c != 0; }); },
                   1ms);
        start = Clock::now();
        // The last frame of the zoom, which stands for one pause of 20 ms.
        Eventually([] { return CapturePage({15, 150, 1, 1}).front() == LightRed; }, 1ms);
        end = Clock::now() + 20ms;
        // The sound may lag the pictures by as much as the server was slow to start it.
        std::this_thread::sleep_for(3s);
      },
      1, *sound.monitor);
  tune.seenMs = MillisecondsBetween(start, end);
  if (heard.empty()) return tune;
  if (heard.size() > 1) std::printf("  the tune had %zu pieces\n", heard.size());
  const std::vector<double>& edges = heard.front().edgesMs;
  tune.heardMs = heard.back().endMs - heard.front().onsetMs;
  if (edges.size() < 2) return tune;
  tune.firstHertz = 500 / (edges[1] - edges[0]);
  // The rocket's tone reaches 200 Hz; the zoom's starts at 624.
  const auto zoom =
      std::ranges::adjacent_find(edges, [](double a, double b) { return b - a < 1.5; });
  if (zoom == edges.end()) return tune;
  tune.rocketMs = *zoom - heard.front().onsetMs;
  tune.zoomMs = heard.back().endMs - *zoom;
  return tune;
}

void ReportTunes(const std::vector<Tune>& tunes) {
  std::vector<double> seen, heard, rocket, zoom, first;
  bool allKept = true;
  for (const Tune& tune : tunes) {
    seen.push_back(tune.seenMs);
    heard.push_back(tune.heardMs);
    rocket.push_back(tune.rocketMs);
    zoom.push_back(tune.zoomMs);
    first.push_back(tune.firstHertz);
    // The rocket has 351 notes and the zoom 101, all of the same length.
    const double notesRatio = tune.rocketMs / tune.zoomMs * 101 / 351;
    const bool kept = std::abs(tune.heardMs - tune.seenMs) <= 0.03 * tune.seenMs &&
                      std::abs(notesRatio - 1) <= 0.02 && tune.firstHertz < 27;
    if (!kept) {
      std::printf("  a run heard %.0f ms, saw %.0f; rocket %.0f, zoom %.0f; first %.1f Hz\n",
                  tune.heardMs, tune.seenMs, tune.rocketMs, tune.zoomMs, tune.firstHertz);
    }
    allKept = allKept && kept;
  }
  std::printf(
      "%-28s %.0f ms heard, %.0f seen; rocket %.0f, zoom %.0f (351:101); first %.1f Hz "
      "(25)  %s\n",
      "opening tunes", Median(heard), Median(seen), Median(rocket), Median(zoom), Median(first),
      Verdict(allKept));
}

// Without a sound server or sound device the lesson beeps in silence and says nothing of it.
void MeasureWithoutSound(const char* quizLesson) {
  Program lesson({quizLesson}, {DisplaySetting(), "ALSA_CONFIG_PATH=/dev/null",
                                "PULSE_SERVER=unix:" + (sound.folder / "none").string()});
  Eventually(EnterBoxShows);
  AwaitSleep(lesson, 150ms);
  Press("Return");
  AwaitSleep(lesson, 150ms);
  Press("Return");
  AwaitSleep(lesson, BeepIsOver);
  Press("F10");
  Eventually([] { return PageShows("stop the lesson immediately."); });
  AwaitSleep(lesson, 150ms);
  Press("F10");
  const int code = ExitCodeOf(lesson);
  const bool quiet = ErrorsOf(lesson).empty() && OutputOf(lesson).empty();
  std::printf("%-28s exit code %d, %s  %s\n", "without a sound server", code,
              quiet ? "nothing printed" : "PRINTED", Verdict(code == 0 && quiet));
}

}  // namespace

void MeasureSound(const char* quizLesson, const char* tuneLesson, const char* bareProgram) {
  if (!StartServer()) {
    std::printf("%-28s no private sound server could be started  %s\n", "sound", Verdict(false));
    StopServer();
    return;
  }
  const std::vector<std::string> lessonCommand = {quizLesson};
  const std::vector<std::string> bareCommand = {bareProgram, "beep"};
  Beeps lesson, bare;
  std::optional<double> waitingShare;
  std::vector<Tune> tunes;
  // In turns, so that a change in the machine's load falls on both alike.
  for (int run = 0; run < Runs; ++run) {
    MeasureBeeps(bareCommand, false, bare, nullptr);
    MeasureBeeps(lessonCommand, true, lesson, run == 0 ? &waitingShare : nullptr);
    MeasureSuspendedBeeps(bareCommand, false, bare);
    MeasureSuspendedBeeps(lessonCommand, true, lesson);
    tunes.push_back(MeasureTune(tuneLesson));
  }
  std::printf("\ntones heard, medians of %-4d %9s %9s %7s %7s\n", Runs, "linkup06", "bare SDL",
              "later", "limit");
  ReportLags("key to beep, idle output, ms", lesson.idle, bare.idle);
  ReportLags("key to beep, output open", lesson.running, bare.running);
  ReportLags("key to beep, others playing", lesson.othersPlaying, bare.othersPlaying);
  ReportLags("key to beep, sink suspended", lesson.suspended, bare.suspended);
  ReportLengths("beep, idle output", lesson.idle, true);
  ReportLengths("beep, output open", lesson.running, true);
  ReportLengths("beep, others playing", lesson.othersPlaying, true);
  ReportLengths("beep, sink suspended", lesson.suspended, true);
  ReportLengths("bare SDL, idle output", bare.idle, false);
  ReportLengths("bare SDL, sink suspended", bare.suspended, false);
  ReportTunes(tunes);
  std::printf("%-28s %.3f%% of a core (at most 0.1%%)  %s\n", "waiting, its output closed",
              waitingShare.value_or(100), Verdict(waitingShare.value_or(100) <= 0.1));
  MeasureWithoutSound(quizLesson);
  StopServer();
}
