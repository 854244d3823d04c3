// What must hold of every lesson; each lesson's test program has these.
#include <gmock/gmock.h>

#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::IsEmpty;

// The student, who also notes the pixels and the score at every wait.
Student Fingerprinting(const Student& student, std::vector<std::size_t>& prints) {
  // Holds the vector by reference, so it must outlive the student.
  return [student, &prints] {
    const std::string_view pixels(reinterpret_cast<const char*>(Machine.shown->data()),
                                  Machine.shown->size());
    // With the score mixed in, a run that differs in score alone still gives a different print.
    prints.push_back(std::hash<std::string_view>()(pixels) + 100 * QuestionsRight + RightFirstTry);
    return student();
  };
}

TEST(PlayThrough, RightAnswersAreAllRightAtTheFirstTry) {
  for (int seed = 0; seed < 3; ++seed) {
    const Student right = RightStudent();
    const auto neverCorrected = [&] {
      // Waiting for an answer with Tries above 0 means that the first try was judged wrong.
      EXPECT_FALSE(WhatIsAwaited() == Awaiting::Answer && Tries > 0) << ScreenText();
      return right();
    };
    EXPECT_THAT(Play(neverCorrected, {.seed = seed}), IsEmpty()) << "seed " << seed;
    // Also fits a lesson without questions, where both counts stay 0.
    EXPECT_EQ(QuestionsRight > 0, QuestionsAsked > 0);
    EXPECT_EQ(RightFirstTry, QuestionsRight);
  }
}

TEST(PlayThrough, MistakesLeadToTheEndToo) {
  for (int seed = 0; seed < 6; ++seed) {
    EXPECT_THAT(Play(MistakenStudent(seed), {.seed = seed}), IsEmpty()) << "seed " << seed;
  }
}

TEST(PlayThrough, RandomKeysDoNoHarmEvenWhenMemoryIsShort) {
  EXPECT_THAT(Play(RandomStudent(1, 3000), {.seed = 1}), IsEmpty());
  EXPECT_THAT(Play(RandomStudent(2, 1000), {.seed = 2, .freeMemory = 100}), IsEmpty());
}

TEST(PlayThrough, FunctionKeysLeaveScreenLineAndScoreAsTheyWere) {
  std::vector<std::size_t> plain;
  std::vector<std::size_t> distracted;
  // Both runs make the same mistakes on the same default options. The distracting wrapper is
  // outermost, so the second list gets a print only when the wrapper calls on the inner student,
  // and the lists can be compared one to one.
  Play(Fingerprinting(MistakenStudent(2), plain));
  EXPECT_THAT(Play(DistractedStudent(Fingerprinting(MistakenStudent(2), distracted))), IsEmpty());
  EXPECT_EQ(distracted, plain);
}

}  // namespace
