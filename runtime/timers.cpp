#include "runtime/timers.h"

#include "platform/host.h"
#include "platform/numbers.h"

namespace {

constexpr int HundredthsInADay = 8'640'000;

int QuestionStartHund = 0;

}  // namespace

int GetTimeHund() {
  const DateTime now = HostDateTime();
  return ((now.hour * 60 + now.minute) * 60 + now.second) * 100 + now.hundredths;
}

void StartQuestionTimer() {
  QuestionStartHund = GetTimeHund();
}

// A clock that reads less than at the start has passed midnight. The day is added before the
// hundredths are cut to whole seconds, which a negative difference would round up.
int ElapsedSeconds() {
  const int hundredths = GetTimeHund() - QuestionStartHund;
  return (hundredths + HundredthsInADay) % HundredthsInADay / 100;
}

Text255 DateString() {
  const DateTime now = HostDateTime();
  return IntToStr(now.day, 0) + "/" + IntToStr(now.month, 0) + "/" + IntToStr(now.year, 0);
}

Text255 TimeString() {
  const DateTime now = HostDateTime();
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}
