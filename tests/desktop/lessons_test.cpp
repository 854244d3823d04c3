#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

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

void ExpectOneLineSayingWhyAndExitCode1(Program& lesson, std::string_view why) {
  ASSERT_EQ(ExitCodeOf(lesson), 1);
  const std::string errors = ErrorsOf(lesson);
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  EXPECT_NE(errors.find(why), std::string::npos) << errors;
  EXPECT_EQ(OutputOf(lesson), "");
}

// Every new thread fails as it does when the user may have no more processes: clone3 seems to be
// missing, so that the C library falls back on clone, and clone refuses to make a thread. False
// when the system lets no filter be installed.
bool DenyThreads() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // The lower half of the flags.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Whether a process of ours may refuse itself threads, tried in a child that then ends.
bool ThreadsCanBeDenied() {
  const pid_t child = fork();
  if (child == 0) _exit(DenyThreads() ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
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

TEST_F(DeliveredLesson, RunsWithNoThreadToBeHadAndEndsOnASignal) {
  if (!ThreadsCanBeDenied()) {
    GTEST_SKIP() << "No seccomp filter can be installed here, and only one can refuse threads";
  }
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Program lesson({LessonFolder + "linkup06"}, {DisplaySetting(), "SDL_AUDIODRIVER=dummy"}, [] {
      if (!DenyThreads()) {
        std::perror("seccomp");
        _exit(126);
      }
    });
    ASSERT_TRUE(Appears("Mastery", 4)) << ErrorsOf(lesson);
    PressWhenReady(lesson, "Return");
    ASSERT_TRUE(Appears("greatest linear relationship"));
    ASSERT_TRUE(AwaitSleep(lesson, 30ms));
    kill(lesson.pid, signal);
    // Without a thread to turn the signal into an event, it ends the program as it ends any.
    EXPECT_EQ(ExitCodeOf(lesson), 128 + signal);
    EXPECT_EQ(OutputOf(lesson) + ErrorsOf(lesson), "");
  }
}

TEST(NoDisplay, GivesOneLineAndExitCode1) {
  for (const char* setting : {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    SCOPED_TRACE(setting);
    Program lesson({LessonFolder + "linkup06"}, {setting});
    ExpectOneLineSayingWhyAndExitCode1(lesson, "needs a display");
  }
}

// A Wayland display of the test's own, which counts those that connect to it and sends them away.
class WaylandListener {
 public:
  WaylandListener() : folder(testing::TempDir() + "wayland-" + std::to_string(getpid())) {
    std::filesystem::create_directory(folder);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + "/wayland-0";
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket_, 4) != 0) {
      ADD_FAILURE() << "no socket at " << path;
    }
  }
  ~WaylandListener() {
    close(socket_);
    std::filesystem::remove_all(folder);
  }

  std::vector<std::string> Settings() const {
    return {"XDG_RUNTIME_DIR=" + folder, "WAYLAND_DISPLAY=wayland-0"};
  }

  // Closes any connection that is waiting, so that its program hears no more.
  void SendAway() {
    for (int connection; (connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      close(connection);
      ++connections;
    }
  }

  int connections = 0;

 private:
  std::string folder;
  int socket_ = -1;
};

TEST(NoX11Display, WaylandIsLeftToAUserWhoChoosesIt) {
  const struct {
    const char* driver;
    bool reachesWayland;
  } cases[] = {{nullptr, false}, {"SDL_VIDEODRIVER=", false}, {"SDL_VIDEODRIVER=wayland", true}};
  for (const auto& [driver, reachesWayland] : cases) {
    SCOPED_TRACE(driver == nullptr ? "no driver named" : driver);
    WaylandListener wayland;
    std::vector<std::string> settings = wayland.Settings();
    if (driver != nullptr) settings.push_back(driver);
    Program lesson({LessonFolder + "linkup06"}, settings, [] {
      // A driver that the user chose may crash on a display that goes away.
      const rlimit none = {0, 0};
      setrlimit(RLIMIT_CORE, &none);
    });
    siginfo_t end{};
    EXPECT_TRUE(Eventually([&] {
      wayland.SendAway();
      return waitid(P_PID, lesson.pid, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid != 0;
    }));
    wayland.SendAway();
    EXPECT_EQ(wayland.connections > 0, reachesWayland);
    if (!reachesWayland) ExpectOneLineSayingWhyAndExitCode1(lesson, "needs a display");
  }
}

// An X11 display on the loopback that takes every connection and never answers, as a hung server
// or a stale forwarded display does; or, given a display of this machine, one that joins each
// connection to it only after a delay, as a slow forwarded display does.
class LoopbackDisplay {
 public:
  explicit LoopbackDisplay(std::string lateDisplay = "", std::chrono::milliseconds delay = 0ms)
      : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
        lateDisplay_(std::move(lateDisplay)),
        delay_(delay) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket_, 8) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ntohs(address.sin_port) < X11Port) {
      ADD_FAILURE() << "no port for a display";
    }
    name = "127.0.0.1:" + std::to_string(ntohs(address.sin_port) - X11Port);
    // A silent display leaves its connections waiting to be accepted.
    if (!lateDisplay_.empty()) relay_ = std::jthread([this](std::stop_token stop) { Relay(stop); });
  }
  ~LoopbackDisplay() {
    relay_ = {};
    close(socket_);
  }

  std::string name;

 private:
  static constexpr int X11Port = 6000;

  struct Joined {
    int client;
    int server;
    std::chrono::steady_clock::time_point since;
  };

  int ConnectToTheLateDisplay() const {
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + lateDisplay_.substr(lateDisplay_.find(':') + 1);
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ADD_FAILURE() << "cannot reach " << path;
    }
    return server;
  }

  // Joins each connection to the late display once it has waited, and copies what either end
  // writes to the other until one of them leaves.
  void Relay(const std::stop_token& stop) {
    std::vector<Joined> connections;
    while (!stop.stop_requested()) {
      std::vector<pollfd> watched = {{socket_, POLLIN, 0}};
      std::vector<Joined*> of = {nullptr};
      for (Joined& joined : connections) {
        if (joined.server < 0) continue;
        watched.push_back({joined.client, POLLIN, 0});
        watched.push_back({joined.server, POLLIN, 0});
        of.insert(of.end(), 2, &joined);
      }
      poll(watched.data(), watched.size(), 20);
      for (std::size_t i = 1; i < watched.size(); ++i) {
        Joined& joined = *of[i];
        // Both ends of a connection that has just been closed may have been ready.
        if (watched[i].revents == 0 || joined.client < 0) continue;
        const int from = watched[i].fd;
        const int to = from == joined.client ? joined.server : joined.client;
        char bytes[1 << 16];
        const ssize_t got = read(from, bytes, sizeof bytes);
        if (got > 0 && write(to, bytes, got) == got) continue;
        close(joined.client);
        close(joined.server);
        joined = {-1, -1, {}};
      }
      std::erase_if(connections, [](const Joined& joined) { return joined.client < 0; });
      if ((watched[0].revents & POLLIN) != 0) {
        const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) connections.push_back({client, -1, std::chrono::steady_clock::now()});
      }
      for (Joined& joined : connections) {
        if (joined.server < 0 && std::chrono::steady_clock::now() - joined.since >= delay_) {
          joined.server = ConnectToTheLateDisplay();
        }
      }
    }
    for (const Joined& joined : connections) {
      close(joined.client);
      if (joined.server >= 0) close(joined.server);
    }
  }

  int socket_;
  std::string lateDisplay_;
  std::chrono::milliseconds delay_;
  std::jthread relay_;
};

TEST(SilentDisplay, IsWaitedForAndTheEndSignalsEndTheWait) {
  using Clock = std::chrono::steady_clock;
  const struct {
    int signal;
    bool waitForTheLine;
  } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}, {SIGINT, true}};
  for (const auto& [signal, waitForTheLine] : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << signal << (waitForTheLine ? ", told" : ""));
    LoopbackDisplay display;
    Program lesson({LessonFolder + "linkup06"}, {"DISPLAY=" + display.name});
    const std::string line =
        "linkup06: waiting for the display \"" + display.name + "\" to answer\n";
    if (waitForTheLine) {
      ASSERT_TRUE(Eventually([&] { return ErrorsOf(lesson) == line; })) << ErrorsOf(lesson);
      // It goes on waiting, in case the display is only slow.
      std::this_thread::sleep_for(500ms);
    } else {
      // Well into the wait, before the line.
      std::this_thread::sleep_for(800ms);
    }
    ASSERT_EQ(waitpid(lesson.pid, nullptr, WNOHANG), 0) << ErrorsOf(lesson);
    const auto sent = Clock::now();
    kill(lesson.pid, signal);
    EXPECT_EQ(ExitCodeOf(lesson), 128 + signal);
    EXPECT_LT(Clock::now() - sent, 2s);
    EXPECT_EQ(ErrorsOf(lesson), waitForTheLine ? line : "");
    EXPECT_EQ(OutputOf(lesson), "");
  }
}

TEST_F(DeliveredLesson, GoesOnWhenADisplayThatItWaitedForAnswersLate) {
  LoopbackDisplay display(DisplaySetting(), 3500ms);
  Program lesson({LessonFolder + "linkup06"}, {"DISPLAY=" + display.name});
  ASSERT_TRUE(Appears("Mastery", 4)) << ErrorsOf(lesson);
  EXPECT_EQ(ErrorsOf(lesson),
            "linkup06: waiting for the display \"" + display.name + "\" to answer\n");
  kill(lesson.pid, SIGTERM);
  EXPECT_EQ(ExitCodeOf(lesson), 0);
}

TEST_F(DeliveredLesson, SaysThatAnEightBitDisplayHasTooFewColours) {
  ASSERT_TRUE(OpenDesktop(1280, 960, 8));
  Program lesson({LessonFolder + "linkup06"}, {DisplaySetting()});
  ExpectOneLineSayingWhyAndExitCode1(lesson, "the display has too few colours");
}

TEST_F(DeliveredLesson, SaysWhenMemoryIsShortForTheScreen) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer reserves more address space than any limit would leave";
#endif
  // The pixels of this display take 130 MiB, and all the rest far less than the limit.
  ASSERT_TRUE(OpenDesktop(7680, 4320));
  Program lesson({LessonFolder + "linkup06"}, {DisplaySetting(), "SDL_AUDIODRIVER=dummy"}, [] {
    constexpr rlim_t Limit = 100 << 20;
    const rlimit limit = {Limit, Limit};
    setrlimit(RLIMIT_AS, &limit);
  });
  ExpectOneLineSayingWhyAndExitCode1(lesson, "not enough memory to open the screen");
}

TEST_F(DeliveredLesson, UnderAnyLimitOnItsAddressSpaceRunsOrSaysInALineThatMemoryIsShort) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The address sanitizer reserves more address space than any limit would leave";
#endif
  // From limits that the loader refuses, well past the first that lets the lesson run. Memory runs
  // short at every stage of the start on the way, each for a few hundred KiB of the limit; above
  // it the F1 view goes first, and the lesson runs without it.
  constexpr rlim_t Step = 64 << 10;
  constexpr rlim_t Beyond = 2 << 20;
  std::optional<rlim_t> firstRun;
  for (rlim_t limit = 16 << 20; limit < (firstRun ? *firstRun + Beyond : 64 << 20); limit += Step) {
    SCOPED_TRACE(testing::Message() << "a limit of " << limit / 1024 << " KiB");
    Program lesson({LessonFolder + "linkup06"}, {DisplaySetting(), "SDL_AUDIODRIVER=dummy"}, [=] {
      const rlimit none = {0, 0};
      setrlimit(RLIMIT_CORE, &none);
      const rlimit address = {limit, limit};
      setrlimit(RLIMIT_AS, &address);
    });
    siginfo_t end{};
    bool ran = false;
    ASSERT_TRUE(Eventually([&] {
      if (waitid(P_PID, lesson.pid, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid != 0) {
        return true;
      }
      return ran = PageShows("Mastery", 4);
    }));
    if (ran) {
      firstRun = firstRun.value_or(limit);
      kill(lesson.pid, SIGTERM);
      EXPECT_EQ(ExitCodeOf(lesson), 0);
      EXPECT_EQ(OutputOf(lesson) + ErrorsOf(lesson), "");
      continue;
    }
    EXPECT_FALSE(firstRun) << "though it ran under " << *firstRun / 1024 << " KiB";
    if (end.si_code != CLD_EXITED || end.si_status != 127) {
      ExpectOneLineSayingWhyAndExitCode1(lesson, "there is not enough memory to ");
    }
  }
  EXPECT_TRUE(firstRun);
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
