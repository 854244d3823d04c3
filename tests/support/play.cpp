/*
 * Runs the linked lesson once on a fresh scripted machine and gathers what went wrong as text. The
 * machine, the random generator, the screen reader and the floating-point flags are reset before
 * the lesson starts, so one run does not colour the next. The lesson is expected to leave by the
 * ProgramEnded exception; returning, or throwing a runtime_error, counts as a fault.
 */
#include "tests/support/play.h"

#include <cfenv>
#include <stdexcept>

#include "lessons/program.h"
#include "platform/random.h"

namespace {

constexpr int MostWaits = 1'000'000;

}  // namespace

std::vector<std::string> Play(const Student& student, const PlayOptions& options) {
  Machine = {};
  Machine.now = Microseconds{7'130'000} * options.seed;
  Machine.freeMemory = options.freeMemory;
  Machine.onSleep = options.onSleep;
  // The student is copied, so counts that it holds by value start afresh in each run.
  Machine.onWait = [student, waits = 0]() mutable {
    if (++waits > MostWaits) throw std::runtime_error("the lesson does not end");
    return student();
  };
  SeedRandom(options.seed);
  StartReadingScreen();
  std::feclearexcept(FE_ALL_EXCEPT);

  std::vector<std::string> faults;
  try {
    RunLessonProgram();
    faults.push_back("the main block returned without EndLesson");
  } catch (const ProgramEnded& end) {
    if (end.code != 0) faults.push_back("exit code " + std::to_string(end.code));
  } catch (const std::runtime_error& error) {
    faults.push_back(error.what());
  }
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO)) faults.push_back("arithmetic had no value");
  // A lesson that was asked to end may stop in the middle of a tone, so it is excused.
  if (!Machine.askedToEnd && !Machine.tones.empty() && Machine.tones.back() != 0) {
    faults.push_back("a tone is left sounding");
  }
  faults.insert(faults.end(), Noticed.faults.begin(), Noticed.faults.end());
  return faults;
}

Student Recording(const Student& student, std::vector<std::string>& screens) {
  return [student, &screens] {
    screens.push_back(ScreenText());
    return student();
  };
}
