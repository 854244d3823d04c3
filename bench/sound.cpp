// A private sound server plays into a sink that leads nowhere, as a desktop's server plays into its
// speakers, and what it plays is recorded from the sink's monitor: that is what a student hears.
#include "bench/sound.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "bench/verdicts.h"
#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"

namespace {

using namespace std::literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Runs = 5;
constexpr double SamplesPerMs = 48;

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

// A stretch of sound with no silence of 5 ms in it, and the times at which its wave changes sign.
struct Stretch {
  double onsetMs, endMs;
  std::vector<double> edgesMs;
  double LengthMs() const { return endMs - onsetMs; }
};

struct SoundServer {
  fs::path folder;
  std::optional<Program> server, recorder, pipeReader;
  std::vector<std::string> clientSettings;
};

SoundServer sound;
const char* bareTonePath = nullptr;

// What the monitor recorded, and what came through the pipe while that sink was not suspended.
fs::path MonitorRecording() {
  return sound.folder / "monitor";
}

fs::path PipeRecording() {
  return sound.folder / "piped";
}

std::vector<std::int16_t> Recording(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

// The lessons' tones have an amplitude of 3000, and only their fades pass through this.
std::vector<Stretch> StretchesOf(const std::vector<std::int16_t>& samples, std::size_t from) {
  constexpr int Threshold = 1000;
  constexpr std::size_t LongestGap = 5 * SamplesPerMs;
  std::vector<Stretch> stretches;
  std::size_t last = 0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < Threshold) continue;
    if (stretches.empty() || i - last > LongestGap) {
      stretches.push_back({i / SamplesPerMs, 0, {}});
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
                                 const fs::path& recording = MonitorRecording()) {
  const std::size_t from = Recording(recording).size();
  action();
  std::vector<Stretch> heard;
  const bool complete = Eventually(
      [&] {
        const std::vector<std::int16_t> samples = Recording(recording);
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
  if (!Eventually([] { return fs::exists(sound.folder / "native"); }, 10ms, 10s)) return false;
  sound.recorder.emplace(
      std::vector<std::string>{"parec", "--device=speakers.monitor", "--raw", "--format=s16le",
                               "--rate=48000", "--channels=1", MonitorRecording().string()},
      sound.clientSettings);
  sound.pipeReader.emplace(std::vector<std::string>{"sh", "-c", "exec cat \"$0\" >\"$1\"",
                                                    (sound.folder / "pipe").string(),
                                                    PipeRecording().string()});
  return Eventually([] { return Recording(MonitorRecording()).size() > 48000; }, 10ms, 10s);
}

void StopServer() {
  sound.pipeReader.reset();
  sound.recorder.reset();
  sound.server.reset();
  fs::remove_all(sound.folder);
}

std::vector<std::string> ClientSettings() {
  std::vector<std::string> settings = sound.clientSettings;
  settings.push_back(DisplaySetting());
  return settings;
}

// Another program that keeps the output running, with silence.
Program SilentPlayer() {
  return Program({"pacat", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "/dev/zero"},
                 sound.clientSettings);
}

// Longer than the beep, so that a key is never thrown away during one.
constexpr auto BeepIsOver = 450ms;

// A lesson that has opened its output closes it after a second of silence.
constexpr auto OutputClosed = 2500ms;

struct Beeps {
  std::vector<double> idle, running, othersRunning, suspended;
  std::vector<double> bare, bareOthersRunning, bareSuspended;
  std::vector<double> serverWaits, serverWaitsOthersRunning, serverWaitsSuspended;
  double waitingShare = 0;
};

void PressForBeep(const Program& lesson) {
  Press("Return");
  AwaitSleep(lesson, BeepIsOver);
}

double LengthOfOne(const std::function<void()>& action,
                   const fs::path& recording = MonitorRecording()) {
  const std::vector<Stretch> heard = HeardDuring(action, 1, recording);
  if (heard.size() != 1) std::printf("  heard %zu tones for one\n", heard.size());
  return heard.empty() ? 0 : heard.front().LengthMs();
}

double BareBeep(std::vector<double>& waits, const std::vector<std::string>& sink = {},
                const fs::path& recording = MonitorRecording()) {
  std::vector<std::string> settings = sound.clientSettings;
  settings.insert(settings.end(), sink.begin(), sink.end());
  return LengthOfOne(
      [&] {
        Program bare({bareTonePath}, settings);
        if (ExitCodeOf(bare) == 0) waits.push_back(std::atof(OutputOf(bare).c_str()));
      },
      recording);
}

void MeasureBeeps(const char* quizLesson, Beeps& beeps, bool first) {
  const Program lesson({quizLesson}, ClientSettings());
  Eventually(EnterBoxShows);
  AwaitSleep(lesson, 150ms);
  Press("Return");
  // At the first question; an empty answer only beeps.
  AwaitSleep(lesson, OutputClosed);
  beeps.idle.push_back(LengthOfOne([&] { PressForBeep(lesson); }));
  const std::vector<Stretch> twice = HeardDuring(
      [&] {
        PressForBeep(lesson);
        PressForBeep(lesson);
      },
      2);
  if (twice.size() == 2) beeps.running.push_back(twice[1].LengthMs());
  std::this_thread::sleep_for(OutputClosed);
  if (first) {
    const double usedBefore = CpuMilliseconds(lesson).value_or(0);
    std::this_thread::sleep_for(5s);
    beeps.waitingShare = (CpuMilliseconds(lesson).value_or(0) - usedBefore) / 50;
  }

  const Program player = SilentPlayer();
  std::this_thread::sleep_for(500ms);
  beeps.othersRunning.push_back(LengthOfOne([&] { PressForBeep(lesson); }));
  // Alone beside the other program, with the lesson's output closed.
  std::this_thread::sleep_for(OutputClosed);
  beeps.bareOthersRunning.push_back(BareBeep(beeps.serverWaitsOthersRunning));
}

// The lesson's output closes a second after a beep, and the sink is suspended a second later.
constexpr auto SinkSuspended = 3500ms;

// Through the sink that each fresh output must wake from its suspension.
void MeasureSuspendedBeeps(const char* quizLesson, Beeps& beeps) {
  const std::vector<std::string> sink = {"PULSE_SINK=suspending"};
  std::vector<std::string> settings = ClientSettings();
  settings.insert(settings.end(), sink.begin(), sink.end());
  const Program lesson({quizLesson}, settings);
  Eventually(EnterBoxShows);
  AwaitSleep(lesson, 150ms);
  Press("Return");
  for (int beep = 0; beep < 2; ++beep) {
    AwaitSleep(lesson, SinkSuspended);
    beeps.suspended.push_back(LengthOfOne([&] { PressForBeep(lesson); }, PipeRecording()));
  }
  std::this_thread::sleep_for(SinkSuspended);
  beeps.bareSuspended.push_back(BareBeep(beeps.serverWaitsSuspended, sink, PipeRecording()));
}

void ReportLengths(const char* label, const std::vector<double>& lengths, bool mustBeWhole) {
  if (lengths.empty()) {
    std::printf("%-28s none heard  %s\n", label, Verdict(false));
    return;
  }
  const auto [shortest, longest] = std::ranges::minmax(lengths);
  const bool whole = shortest >= 345 && longest <= 365;
  std::printf("%-28s %6.1f ms, %5.1f to %5.1f (350)  %s\n", label, Median(lengths), shortest,
              longest, mustBeWhole ? Verdict(whole) : "");
}

// How long the server kept a fresh stream of the bare program waiting before it began to play. The
// figure is a buffer or two short, so that about -20 ms means no wait at all.
void ReportWaits(const char* label, const std::vector<double>& waits) {
  if (waits.empty()) return;
  const auto [shortest, longest] = std::ranges::minmax(waits);
  std::printf("%-28s %6.0f ms, %5.0f to %5.0f\n", label, Median(waits), shortest, longest);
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
      1);
  tune.seenMs = std::chrono::duration<double, std::milli>(end - start).count();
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
  PressForBeep(lesson);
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

void MeasureSound(const char* quizLesson, const char* tuneLesson, const char* bareTone) {
  if (!StartServer()) {
    std::printf("%-28s no private sound server could be started  %s\n", "sound", Verdict(false));
    StopServer();
    return;
  }
  bareTonePath = bareTone;
  Beeps beeps;
  std::vector<Tune> tunes;
  for (int run = 0; run < Runs; ++run) {
    beeps.bare.push_back(BareBeep(beeps.serverWaits));
    MeasureBeeps(quizLesson, beeps, run == 0);
    MeasureSuspendedBeeps(quizLesson, beeps);
    tunes.push_back(MeasureTune(tuneLesson));
  }
  std::printf("\ntones heard, medians of %d\n", Runs);
  ReportLengths("beep, idle output", beeps.idle, true);
  ReportLengths("beep, output running", beeps.running, true);
  ReportLengths("beep, others playing", beeps.othersRunning, true);
  ReportLengths("beep, output suspended", beeps.suspended, true);
  ReportLengths("bare SDL, idle output", beeps.bare, false);
  ReportLengths("bare SDL, others playing", beeps.bareOthersRunning, false);
  ReportLengths("bare SDL, output suspended", beeps.bareSuspended, false);
  ReportWaits("server's wait, idle output", beeps.serverWaits);
  ReportWaits("server's wait, others playing", beeps.serverWaitsOthersRunning);
  ReportWaits("server's wait, suspended", beeps.serverWaitsSuspended);
  ReportTunes(tunes);
  std::printf("%-28s %.3f%% of a core (at most 0.1%%)  %s\n", "waiting, its output closed",
              beeps.waitingShare, Verdict(beeps.waitingShare <= 0.1));
  MeasureWithoutSound(quizLesson);
  StopServer();
}
