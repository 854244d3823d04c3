#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"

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

std::vector<std::int16_t> Recording(const fs::path& path) {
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
      const std::vector<std::size_t> sounds = SoundsIn(Recording(recording));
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
  EXPECT_EQ(SoundsIn(Recording(recording)).size(), 1u);
  fs::remove_all(folder);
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
