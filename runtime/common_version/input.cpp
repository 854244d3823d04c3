// Keys that are left to settle, and answers of 32 bits of which not all use a try.
#include "runtime/lesson_runtime.h"
#include "runtime/version.h"

namespace {

bool CountUnrecognized = true;

}  // namespace

void FlushKeys(bool wait) {
  if (wait && !KeyPressed()) Delay(330);
  do {
    DiscardWaitingKeys();
    Delay(70);
  } while (KeyPressed());
}

void FlushBeforeInput() {
  FlushKeys(false);
}

void FlushAfterPreviousScreen() {
  FlushKeys(true);
}

// No lesson on this version has an F5 screen.
void F5Hook() {}

void StoreAnswerValue(std::optional<Real6> value) {
  AnswerReal = value.value_or(AnswerNotNumber);
  if (AnswerReal <= -2e9) {
    AnswerInt = AnswerNotNumber;
  } else if (AnswerReal >= 2e9) {
    AnswerInt = AnswerTooLarge;
  } else {
    AnswerInt = Trunc(AnswerReal);
  }
}

void SetCountUnrecognized(bool on) {
  CountUnrecognized = on;
}

Unmatched TreatmentOfUnmatched() {
  if (AnswerText.Empty()) return Unmatched::OnlyBeeps;
  return CountUnrecognized ? Unmatched::UsesTry : Unmatched::IsFree;
}
