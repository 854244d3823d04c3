// Keys without delays, and answers of 16 bits of which every one uses a try.
#include <algorithm>

#include "runtime/tally03_version/tally03_runtime.h"
#include "runtime/version.h"

void FlushBeforeInput() {
  DiscardWaitingKeys();
}

// They stay for the wait that was interrupted.
void FlushAfterPreviousScreen() {}

void F5Hook() {
  RulesSummaryOnF5();
}

void StoreAnswerValue(std::optional<Real6> value) {
  AnswerReal = value.value_or(0);
  AnswerInt = Trunc(std::clamp(AnswerReal, -32767.0, 32767.0));
}

Unmatched TreatmentOfUnmatched() {
  return Unmatched::UsesTry;
}

void AddRightInteger(std::int16_t value, const Text255& feedback) {
  AddRightPattern(IntToStr(value, 0), feedback, PatternInteger);
}

void AddWrongInteger(std::int16_t value, const Text255& feedback) {
  AddWrongPattern(IntToStr(value, 0), feedback, PatternInteger);
}
