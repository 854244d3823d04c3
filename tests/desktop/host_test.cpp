/*
 * Runs the probe program on a private X server and judges it from outside: by the display's
 * pixels, the bytes it prints, its exit code and the sound it writes to a file. The fixture gives
 * each test a fresh server. A test that presses keys first waits for the probe's white page, so
 * that there is a window to take them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"

namespace {

using namespace std::literals;

constexpr std::uint32_t White = 0xFFFFFF;

class DesktopHost : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenDesktop(1366, 768)) << "Xvfb did not start"; }
  void TearDown() override { CloseDesktop(); }
};

bool ProbeShows() {
  return CapturePage({0, 0, 1, 1}).front() == White;
}

TEST_F(DesktopHost, FillsTheDisplayAndRepaintsAfterBeingCovered) {
  std::vector<std::uint32_t> expected(1366 * 768);
  // The page is four to three: at the full height of 768 it is 1024 wide, which leaves (1366 -
  // 1024) / 2 = 171 black columns on either side.
  for (int y = 0; y < 768; ++y) std::fill_n(&expected[y * 1366 + 171], 1024, White);
  const auto asExpected = [&] { return Capture({0, 0, 1366, 768}) == expected; };

  for (const int colourBits : {24, 16}) {
    SCOPED_TRACE(colourBits);
    ASSERT_TRUE(OpenDesktop(1366, 768, colourBits));
    // A white backdrop, so that the black margins must be the program's own.
    Cover();
    const Program probe({HOST_PROBE}, {DisplaySetting()});
    ASSERT_TRUE(Eventually(asExpected));
    // Once the probe is idle its first painting is over, so a later repaint can only answer the
    // uncovering.
    ASSERT_TRUE(AwaitSleep(probe, 50ms));
    Cover();
    ASSERT_FALSE(asExpected());
    Uncover();
    EXPECT_TRUE(Eventually(asExpected));
  }
}

TEST_F(DesktopHost, KeysFollowTheLayout) {
  const struct {
    std::string key, bytes;
  } cases[] = {
      {"z", "z"},
      {"Shift_L+a", "A"},
      {"Shift_L+7", "/"},
      {"Shift_L+comma", ";"},
      {"odiaeresis", "\xFF"},
      {"space", " "},
      {"Return", "\r"},
      {"KP_Enter", "\r"},
      {"BackSpace", "\b"},
      {"Tab", "\t"},
      {"Escape", "\x1B"},
      {"F1", {KeyExtended, KeyF1}},
      {"F5", {KeyExtended, KeyF5}},
      {"F10", {KeyExtended, KeyF10}},
      {"Left", ""},
      {"Num_Lock", ""},
      {"KP_4", "4"},
      {"KP_Separator", "."},  // The keypad's decimal key, which in this layout types a comma.
      {"comma", ","},
      {"KP_Subtract", "-"},
  };
  Program german({"setxkbmap", "de"}, {DisplaySetting()});
  ASSERT_EQ(ExitCodeOf(german), 0) << ErrorsOf(german);
  const Program probe({HOST_PROBE}, {DisplaySetting()});
  ASSERT_TRUE(Eventually(ProbeShows));

  // A key with no bytes must print nothing; a stray byte from it would shift all that follows.
  std::string expected;
  for (const auto& [key, bytes] : cases) {
    Press(key);
    expected += bytes;
  }
  // The result is dropped because the comparison below tells more when the wait runs out.
  Eventually([&] { return OutputOf(probe).size() >= expected.size(); });
  EXPECT_EQ(OutputOf(probe), expected);
}

TEST_F(DesktopHost, SignalsAndTheCloseButtonEndAWaitOrAPause) {
  constexpr int CloseButton = 0;
  // After "w" the probe is back in HostWaitForKey, while "p" takes it into HostSleepUntil.
  for (const std::string key : {"w", "p"}) {
    for (const int way : {SIGTERM, SIGINT, CloseButton}) {
      SCOPED_TRACE("key " + key + ", signal " + std::to_string(way));
      Program probe({HOST_PROBE}, {DisplaySetting()});
      ASSERT_TRUE(Eventually(ProbeShows));
      Press(key);
      ASSERT_TRUE(Eventually([&] { return OutputOf(probe) == key; }));
      // The key is printed before the pause starts, so it takes the sleep to show that the end
      // will come during it.
      ASSERT_TRUE(AwaitSleep(probe, 30ms));
      if (way == CloseButton) {
        CloseWindow();
      } else {
        kill(probe.pid, way);
      }
      ASSERT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
    }
  }
}

TEST_F(DesktopHost, ToneIsASquareWaveOfThePitchAsked) {
  const std::string recording = testing::TempDir() + "tone-" + std::to_string(getpid());
  Program probe({HOST_PROBE},
                {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording});
  ASSERT_TRUE(Eventually(ProbeShows));
  Press("t");

  // A tenth of a second, from well after the wave has faded in.
  std::vector<std::int16_t> samples(4800);
  EXPECT_TRUE(Eventually([&] {
    std::ifstream file(recording, std::ios::binary);
    // Skips the silence before the tone. The 2000 bytes ignored next are 1000 samples, about 21 ms
    // at 48,000 a second.
    for (std::int16_t sample = 0; file && sample == 0;) {
      file.read(reinterpret_cast<char*>(&sample), sizeof sample);
    }
    file.ignore(2000).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return file.good();
  }));
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0) << ErrorsOf(probe);
  std::filesystem::remove(recording);

  const int peak = std::ranges::max(samples);
  EXPECT_TRUE(peak > 1000 && peak < 10000) << peak;
  EXPECT_TRUE(std::ranges::all_of(samples, [&](int sample) { return std::abs(sample) == peak; }));
  int edges = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) edges += samples[i] != samples[i - 1];
  // A tenth of a second holds 100 periods of two edges each; where the window begins can shift the
  // count by one.
  EXPECT_NEAR(edges, 200, 1);
}

TEST_F(DesktopHost, WithoutASoundDeviceNothingIsWrittenToTheTerminal) {
  Program probe({HOST_PROBE},
                {DisplaySetting(), "ALSA_CONFIG_PATH=/dev/null", "PULSE_SERVER=unix:/dev/null"});
  ASSERT_TRUE(Eventually(ProbeShows));
  Press("t");
  ASSERT_TRUE(Eventually([&] { return OutputOf(probe) == "t"; }));
  // The "t" is printed before HostSetTone is called, so this sleep is what shows that the attempt
  // at sound is over.
  ASSERT_TRUE(AwaitSleep(probe, 200ms));
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(probe), 0);
  EXPECT_EQ(ErrorsOf(probe), "");
}

}  // namespace
