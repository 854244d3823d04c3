#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"
#include "tests/desktop/recording.h"

namespace {

using namespace std::literals;
namespace fs = std::filesystem;

class DesktopTone : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenDesktop(640, 480)) << "Xvfb did not start"; }
  void TearDown() override { CloseDesktop(); }
};

bool ProbeShows() {
  return CapturePage({0, 0, 1, 1}).front() == 0xFFFFFF;
}

std::vector<std::int16_t> SamplesOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

// The lengths of the stretches of sound, in samples; 5 ms of silence part two.
std::vector<std::size_t> SoundsIn(const std::vector<std::int16_t>& samples) {
  constexpr std::size_t LongestGap = 240;
  std::vector<std::size_t> sounds;
  std::size_t start = 0, last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    if (sounds.empty() || i - last > LongestGap) {
      sounds.push_back(0);
      start = i;
    }
    last = i;
    sounds.back() = i + 1 - start;
  }
  return sounds;
}

using Clock = Recording::Clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The tone in a recording since one of its samples: when its first and last samples reached the
// pipe, and how long it sounded in all; nothing when none did.
struct Tone {
  Clock::time_point first, last;
  double lengthMs;
};

std::optional<Tone> ToneSince(Recording& recording, std::size_t since) {
  const std::vector<std::int16_t> samples = recording.Samples();
  std::optional<std::size_t> first, last;
  std::size_t count = 0;
  for (std::size_t i = since; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    if (!first) first = i;
    last = i;
    ++count;
  }
  if (!first) return std::nullopt;
  return Tone{recording.TimeOf(*first), recording.TimeOf(*last), static_cast<double>(count) / 48};
}

// SDL's disk driver stands in for a sound server: while the folder of its file is missing, its
// device cannot be opened, as a server's cannot while the server is away.
TEST_F(DesktopTone, ComesBackAtTheNextToneOnceTheDeviceCanBeOpened) {
  const fs::path folder = testing::TempDir() + "sound-away-" + std::to_string(getpid());
  const fs::path recording = folder / "recording";
  fs::remove_all(folder);
  Program probe({HOST_PROBE}, {DisplaySetting(), "SDL_AUDIODRIVER=disk",
                               "SDL_DISKAUDIOFILE=" + recording.string()});
  ASSERT_TRUE(Eventually(ProbeShows));

  Press("t");
  ASSERT_TRUE(Eventually([&] { return OutputOf(probe) == "t"; }));
  // Every thread waits again once the device has been missed.
  ASSERT_TRUE(AwaitSleepOfAll(probe, 100ms));
  Press("s");
  fs::create_directory(folder);
  // Longer than the host waits before it looks for the device again.
  std::this_thread::sleep_for(1s);
  Press("t");
  const auto sounded = [&](std::size_t samples) {
    return [&, samples] {
      const std::vector<std::size_t> sounds = SoundsIn(SamplesOf(recording));
      return !sounds.empty() && sounds.back() >= samples;
    };
  };
  EXPECT_TRUE(Eventually(sounded(4800)));
  Press("s");
  // The device is closed after a second of silence, and it writes all that it plays.
  ASSERT_TRUE(AwaitSleepOfAll(probe, 100ms));
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);

  // Only the tone asked once the device could be opened: the one asked before is not played late.
  EXPECT_EQ(SoundsIn(SamplesOf(recording)).size(), 1u);
  fs::remove_all(folder);
}

// SDL's disk driver stands in for an output that is slow to start. While nothing reads its pipe,
// its device cannot be opened; and once it has been opened, a pipe made as small as it can be
// takes the first few buffers and then no more until it is read, as an output plays only once it
// has woken.
TEST_F(DesktopTone, ABeepIsWholeOnAnOutputThatIsSlowToStart) {
  const fs::path folder = testing::TempDir() + "slow-start-" + std::to_string(getpid());
  fs::remove_all(folder);
  fs::create_directory(folder);
  const struct {
    const char* slow;
    bool opened;
    std::chrono::milliseconds read;
  } cases[] = {
      {"in the open", false, 1000ms},
      {"after the first samples", true, 400ms},
      {"after the first samples", true, 1000ms},
  };
  for (const auto& [slow, opened, read] : cases) {
    SCOPED_TRACE(std::string(slow) + " by " + std::to_string(read.count()) + " ms");
    const fs::path pipe =
        folder / ("recording-" + std::to_string(opened) + "-" + std::to_string(read.count()));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int holder = opened ? open(pipe.c_str(), O_RDWR | O_CLOEXEC) : -1;
    if (opened) {
      ASSERT_EQ(fcntl(holder, F_SETPIPE_SZ, 4096), 4096);
    }
    Program probe({HOST_PROBE},
                  {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + pipe.string()});
    ASSERT_TRUE(Eventually(ProbeShows));
    Press("t");
    ASSERT_TRUE(Eventually([&] { return OutputOf(probe) == "t"; }));
    // The beep ends before the output plays.
    std::this_thread::sleep_for(350ms);
    Press("s");
    std::this_thread::sleep_for(read - 350ms);
    Recording recording(pipe);
    const Clock::time_point plays = Clock::now();
    std::this_thread::sleep_for(800ms);

    EXPECT_EQ(SoundsIn(recording.Samples()).size(), 1u);
    if (const std::optional<Tone> tone = ToneSince(recording, 0)) {
      EXPECT_LT(std::abs(MillisecondsBetween(plays, tone->first)), 150);
      EXPECT_GT(tone->lengthMs, 300);
      EXPECT_LT(tone->lengthMs, 450);
    }
    CloseWindow();
    EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
    if (holder >= 0) close(holder);
  }
  fs::remove_all(folder);
}

// The silent device is closed a second after a tone, and the close is made slow, before the device
// stops or after. A tone asked at any moment of it sounds at once and until it is stopped, and not
// after. It is held for twice as long as the close takes, so that it goes on after the close.
TEST_F(DesktopTone, AToneAskedWhileTheSilentDeviceClosesSoundsOnTimeAndStopsOnTime) {
  constexpr auto hold = 600ms;
  const fs::path folder = testing::TempDir() + "slow-close-" + std::to_string(getpid());
  fs::remove_all(folder);
  fs::create_directory(folder);
  for (const std::string slow : {"PROBE_SLOW_CLOSE", "PROBE_SLOW_CLOSE_AFTER"}) {
    for (const auto asked : {50ms, 150ms, 250ms}) {
      SCOPED_TRACE(slow + " " + std::to_string(asked.count()));
      const fs::path pipe = folder / ("recording-" + slow + "-" + std::to_string(asked.count()));
      ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
      // SDL's disk driver writes each buffer as soon as it is filled, and then waits for as long as
      // the buffer lasts, as a sound server would take it.
      Recording recording(pipe);
      Program probe({HOST_PROBE_WITH_SOUND_FAULTS},
                    {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + pipe.string(),
                     slow + "=300"});
      ASSERT_TRUE(Eventually(ProbeShows));
      // A short beep, so that the device is opened, and closed a second later.
      Press("t");
      Press("s");
      ASSERT_TRUE(Eventually([&] { return OutputOf(probe).find('c') != std::string::npos; }));
      std::this_thread::sleep_for(asked);
      const std::size_t since = recording.Size();
      Press("t");
      const Clock::time_point started = Clock::now();
      std::this_thread::sleep_for(hold);
      Press("s");
      const Clock::time_point stopped = Clock::now();
      // Long enough to hear a tone that goes on after its stop.
      std::this_thread::sleep_for(300ms);

      const std::optional<Tone> tone = ToneSince(recording, since);
      ASSERT_TRUE(tone.has_value());
      EXPECT_LT(MillisecondsBetween(started, tone->first), 200);
      EXPECT_LT(MillisecondsBetween(stopped, tone->last), 200);
      EXPECT_GT(tone->lengthMs, static_cast<double>(hold.count()) - 200);
      CloseWindow();
      EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
    }
  }
  fs::remove_all(folder);
}

// A device that is lost as soon as it is opened is looked for no more often than one that cannot be
// opened, and the sound comes back at the next tone once it is no longer lost.
TEST_F(DesktopTone, ADeviceLostAtOnceIsOpenedAgainOnlyAfterAPause) {
  const fs::path folder = testing::TempDir() + "sound-lost-" + std::to_string(getpid());
  const fs::path lost = folder / "lost", recording = folder / "recording";
  fs::remove_all(folder);
  fs::create_directory(folder);
  std::ofstream{lost};
  Program probe({HOST_PROBE_WITH_SOUND_FAULTS},
                {DisplaySetting(), "SDL_AUDIODRIVER=disk",
                 "SDL_DISKAUDIOFILE=" + recording.string(), "PROBE_DEVICE_LOST=" + lost.string()});
  ASSERT_TRUE(Eventually(ProbeShows));
  const auto opens = [&] { return std::ranges::count(OutputOf(probe), 'o'); };

  Press("t");
  std::this_thread::sleep_for(3s);
  Press("s");
  ASSERT_TRUE(AwaitSleepOfAll(probe, 100ms));
  EXPECT_EQ(opens(), 1);

  fs::remove(lost);
  // Longer than the host waits before it looks for the device again.
  std::this_thread::sleep_for(1s);
  Press("t");
  EXPECT_TRUE(Eventually([&] {
    const std::vector<std::size_t> sounds = SoundsIn(SamplesOf(recording));
    return !sounds.empty() && sounds.back() >= 4800;
  }));
  Press("s");
  ASSERT_TRUE(AwaitSleepOfAll(probe, 100ms));
  EXPECT_EQ(opens(), 2);
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
  fs::remove_all(folder);
}

// SDL's audio is kept for a while after the device has been closed, and quit once no tone has been
// asked for so long; the next tone starts it again. The probe shortens that while to a second.
TEST_F(DesktopTone, SDLsAudioIsQuitAfterAWhileWithoutATone) {
  Program probe({HOST_PROBE_WITH_SOUND_FAULTS},
                {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null",
                 "PROBE_LONG_WAITS=1000"});
  ASSERT_TRUE(Eventually(ProbeShows));
  const auto said = [&](char what) { return std::ranges::count(OutputOf(probe), what); };

  Press("t");
  Press("s");
  ASSERT_TRUE(Eventually([&] { return said('c') == 1; }));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(said('q'), 0);
  EXPECT_TRUE(Eventually([&] { return said('q') == 1; }));
  Press("t");
  EXPECT_TRUE(Eventually([&] { return said('i') == 2 && said('o') == 2; }));
  Press("s");
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
}

TEST_F(DesktopTone, WithoutSemaphoresStaysSilentAndCalm) {
  Program probe({HOST_PROBE_WITHOUT_SEMAPHORES},
                {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null"});
  ASSERT_TRUE(Eventually(ProbeShows));
  const long threads = StatusFigure(probe, "Threads");
  for (int tone = 0; tone < 3; ++tone) {
    Press("t");
    Press("s");
  }
  ASSERT_TRUE(Eventually([&] { return OutputOf(probe) == "tststs"; }));
  // Nothing keeps a device, or spins for want of a semaphore.
  EXPECT_TRUE(AwaitSleepOfAll(probe, 200ms));
  EXPECT_EQ(StatusFigure(probe, "Threads"), threads);
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0);
  EXPECT_EQ(ErrorsOf(probe), "");
}

}  // namespace
