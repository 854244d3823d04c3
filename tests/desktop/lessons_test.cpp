#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "tests/desktop/desktop.h"
#include "tests/desktop/program.h"

namespace {

using namespace std::literals;

const std::string LessonFolder = LESSON_FOLDER "/";

class DeliveredLesson : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenDesktop(1280, 960)) << "Xvfb did not start"; }
  void TearDown() override { CloseDesktop(); }
};

bool Appears(std::string_view text, int size = 2) {
  return Eventually([&] { return PageShows(text, size); });
}

// A lesson throws away keys that were typed ahead. It has done so once it sleeps for longer than
// it does between two looks at the keyboard.
void PressWhenReady(const Program& lesson, const std::string& key,
                    std::chrono::milliseconds sleep = 120ms) {
  EXPECT_TRUE(AwaitSleep(lesson, sleep));
  Press(key);
}

TEST_F(DeliveredLesson, IsPlayedWithRealKeys) {
  Program lesson({LessonFolder + "linkup06"}, {DisplaySetting()});
  const auto press = [&](const std::string& key, std::chrono::milliseconds sleep = 120ms) {
    PressWhenReady(lesson, key, sleep);
  };

  ASSERT_TRUE(Appears("Mastery", 4));
  EXPECT_TRUE(Appears("Press ENTER", 1));
  EXPECT_EQ(WindowTitle(), "linkup06");
  press("Return");
  ASSERT_TRUE(Appears("greatest linear relationship"));
  EXPECT_FALSE(PageShows("Mastery", 4));

  press("x");
  Press("BackSpace");
  Press("Shift_L+c");
  ASSERT_TRUE(Appears("C "));
  const std::vector<std::uint32_t> halfAnswered = CapturePage();

  press("F1");
  ASSERT_TRUE(Appears("Mastery", 4));
  press("Return");
  ASSERT_TRUE(Eventually([&] { return CapturePage() == halfAnswered; }));
  press("KP_Enter", 450ms);
  ASSERT_TRUE(Appears("Yes!"));

  press("F10");
  ASSERT_TRUE(Appears("stop the lesson immediately."));
  press("F10");
  EXPECT_EQ(ExitCodeOf(lesson), 0);
  EXPECT_EQ(OutputOf(lesson) + ErrorsOf(lesson), "");
}

TEST_F(DeliveredLesson, EndsInGoodOrderOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Program lesson({LessonFolder + "linkup06"}, {DisplaySetting()});
    ASSERT_TRUE(Eventually(EnterBoxShows));
    kill(lesson.pid, signal);
    EXPECT_EQ(ExitCodeOf(lesson), 0) << "signal " << signal << ErrorsOf(lesson);
  }
}

TEST_F(DeliveredLesson, RunsWithStandardErrorClosedAsWithItSentNowhere) {
  const std::string recording = testing::TempDir() + "tone-" + std::to_string(getpid());
  Program lesson({LessonFolder + "linkup06"},
                 {DisplaySetting(), "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording},
                 [] { close(STDERR_FILENO); });
  ASSERT_TRUE(Appears("Mastery", 4));
  PressWhenReady(lesson, "Return");
  ASSERT_TRUE(Appears("greatest linear relationship"));

  // An empty answer is met with a tone, for which the sound device is opened.
  PressWhenReady(lesson, "Return");
  ASSERT_TRUE(Eventually([&] {
    std::error_code absent;
    return std::filesystem::file_size(recording, absent) > 0 && !absent;
  }));
  // Past the tone, which throws away the keys typed during it.
  PressWhenReady(lesson, "Shift_L+c", 450ms);
  ASSERT_TRUE(Appears("C "));
  PressWhenReady(lesson, "Return", 450ms);
  ASSERT_TRUE(Appears("Yes!"));
  PressWhenReady(lesson, "F10");
  ASSERT_TRUE(Appears("stop the lesson immediately."));
  PressWhenReady(lesson, "F10");
  EXPECT_EQ(ExitCodeOf(lesson), 0);
  EXPECT_EQ(OutputOf(lesson), "");
  std::filesystem::remove(recording);
}

TEST(NoDisplay, GivesOneLineAndExitCode1) {
  for (const char* setting : {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    SCOPED_TRACE(setting);
    Program lesson({LessonFolder + "linkup06"}, {setting});
    ASSERT_EQ(ExitCodeOf(lesson), 1);
    const std::string errors = ErrorsOf(lesson);
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_NE(errors.find("display"), std::string::npos) << errors;
    EXPECT_EQ(OutputOf(lesson), "");
  }
}

class EveryLesson : public DeliveredLesson, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLesson, ShowsAScreenAndEndsWhenItsWindowIsClosed) {
  Program lesson({LessonFolder + GetParam()}, {DisplaySetting(), "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(Eventually([] {
    const std::vector<std::uint32_t> lessonArea = CapturePage({0, 0, ScreenWidth, 341});
    return std::ranges::min(lessonArea) != std::ranges::max(lessonArea);
  })) << ErrorsOf(lesson);
  CloseWindow();
  EXPECT_EQ(ExitCodeOf(lesson), 0);
  EXPECT_EQ(OutputOf(lesson) + ErrorsOf(lesson), "");
}

INSTANTIATE_TEST_SUITE_P(Delivered, EveryLesson, testing::Values(LESSON_NAMES));

}  // namespace
