/*
 * Compares the random exercises and their decisions with an independent calculation, then plays
 * the lesson with students who work from the screen. The shared helper finds the question, reads
 * the figure it depends on and turns it into an answer. The other students alter that answer, or
 * make a set number of mistakes, to see what feedback and advice follow.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <tuple>

#include "lessons/correlation_further/linkup10/exercises.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// From the size of z alone; 0 when it is not significant.
int ExpectedConfidence(double z) {
  z = std::abs(z);
  // Tests the highest limit first, and a value on a limit counts as reached: 2.0 gives 95 and 1.5
  // gives 0.
  return z >= 2.58 ? 99 : z >= 1.96 ? 95 : z >= 1.68 ? 90 : 0;
}

// Fisher's transformation, rounded to three places as a printed table would have it, so that r =
// .6 gives 0.693. The rounding matters to a z close to a limit.
double FisherZ(double r) {
  return std::round(std::atanh(r) * 1000) / 1000;
}

TEST(Linkup10, EveryPossibleDrawKeepsItsPromisesAndIsDecidedRightly) {
  std::set<std::tuple<double, double, int>> oneSample;
  std::set<std::tuple<double, double, int, int>> twoSamples;
  SeedRandom(1);
  // There are 360 possible pairs of samples, so each should turn up some 55 times; the fixed seed
  // makes the outcome repeatable.
  for (int draw = 0; draw < 20'000; ++draw) {
    const OneSampleExercise one = RandomOneSampleExercise();
    oneSample.insert({one.sample.r, one.hypothesis.r, one.n});
    ASSERT_EQ(ConfidenceReached(ZValue(one)).value_or(0),
              ExpectedConfidence((FisherZ(one.sample.r) - FisherZ(one.hypothesis.r)) *
                                 std::sqrt(one.n - 3)));
    const TwoSampleExercise two = RandomTwoSampleExercise();
    twoSamples.insert({two.first.r, two.second.r, two.n1, two.n2});
    ASSERT_EQ(ConfidenceReached(ZValue(two)).value_or(0),
              ExpectedConfidence((FisherZ(two.first.r) - FisherZ(two.second.r)) /
                                 std::sqrt(1.0 / (two.n1 - 3) + 1.0 / (two.n2 - 3))));
    // Less 3, these sizes are the squares of 5 to 9, so the roots come out whole.
    ASSERT_THAT(one.n, testing::AnyOf(28, 39, 52, 67, 84));
  }
  // Ordered pairs of different rows, but for .0 with .8; and five sizes.
  EXPECT_EQ(oneSample.size(), 18 * 5);
  // A combination that is missing or one too many would change the count.
  EXPECT_EQ(twoSamples.size(), 18 * 5 * 4);
  // A negative z right on the limit, to show that both the sign and the equality are handled.
  EXPECT_EQ(ConfidenceReached(-1.96), 95);
}

// Works the answer out from the screen, and writes table values without their leading zero.
std::string WorkedOutAnswer() {
  if (ScreenShows("Can we conclude")) {
    return std::abs(NumberAfter("Our z value is")) > NumberAfter("AND +") ? "yes" : "no";
  }
  // Pairs the end of a question with the words before the figure that answers it.
  const std::pair<const char*, const char*> sources[] = {
      {"of n ?", "a sample of"},    {"of n1 ?", "one sample of"}, {"of n2 ?", "another sample of"},
      {"of zr ?", "compute rxy ="}, {"of za ?", "xy ="},          {"of zr1 ?", "compute r1 ="},
      {"of zr2 ?", "compute r2 ="}};
  for (const auto& [question, lead] : sources) {
    if (!ScreenShows(question)) continue;
    const double value = NumberAfter(lead);
    // Above 1 the figure is a sample size and is written whole; otherwise it is a correlation, and
    // its table value is wanted.
    const std::string text(value > 1 ? IntToStr(Round(value), 0).View()
                                     : RealToStr(FisherZ(value), 0, 3).View());
    // The comparison gives 1 or 0, the number of characters to skip: 0.693 becomes .693, while 28
    // stays as it is.
    return text.substr(text[0] == '0');
  }
  throw std::runtime_error("an unknown question:\n" + ScreenText());
}

TEST(Linkup10, AnswersWorkedOutFromTheScreenAreRight) {
  for (int seed = 0; seed < 12; ++seed) {
    EXPECT_THAT(Play(AnsweringStudent(WorkedOutAnswer), {.seed = seed}), IsEmpty());
    EXPECT_EQ(RightFirstTry, 18) << "seed " << seed;
  }
}

TEST(Linkup10, ACorrelationTypedForItsTableValueIsToldToUseTheTable) {
  const std::pair<const char*, const char*> sources[] = {{"of zr ?", "compute rxy ="},
                                                         {"of za ?", "xy ="},
                                                         {"of zr1 ?", "compute r1 ="},
                                                         {"of zr2 ?", "compute r2 ="}};
  int typed = 0;
  int told = 0;
  const auto student = [&] {
    if (WhatIsAwaited() == Awaiting::EnterKey) {
      told += ScreenShows("No, you must use the table to make the");
      return Enter;
    }
    if (WhatIsAwaited() == Awaiting::Reply) return "no" + Enter;
    for (const auto& [question, lead] : sources) {
      // The raw correlation is typed at the first try alone. After that the student falls through
      // to the proper answer, so one slip earns one reminder.
      if (!ScreenShows(question) || Tries > 0) continue;
      // The correlation as the student reads it off, such as 6 for .6; but .0 is right as 0.
      const int tenths = Round(NumberAfter(lead) * 10);
      if (tenths != 0) {
        ++typed;
        return std::to_string(tenths) + Enter;
      }
    }
    return WorkedOutAnswer() + Enter;
  };
  for (int seed = 0; seed < 4; ++seed) EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty());
  // Equal counts would mean nothing if both were zero.
  EXPECT_GT(typed, 8);
  EXPECT_EQ(told, typed);
}

TEST(Linkup10, ZeroIsRightToAnyNumberOfPlacesThatTheTableHas) {
  const std::string spellings[] = {"0", "0.0", ".0", "0.00", ".00", "0.000"};
  std::size_t zeros = 0;
  const auto student = [&] {
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    if (WhatIsAwaited() == Awaiting::Reply) {
      // Asks for further examples until there have been enough zeros to try the six spellings.
      return (zeros < std::size(spellings) ? "y" : "n") + Enter;
    }
    const std::string answer = WorkedOutAnswer();
    return (answer == ".000" ? spellings[zeros++ % std::size(spellings)] : answer) + Enter;
  };
  EXPECT_THAT(Play(student), IsEmpty());
  EXPECT_EQ(RightFirstTry, QuestionsAsked);
}

TEST(Linkup10, SixRightAndFiveAtTheFirstTryAreEnoughToProceed) {
  // For each of the nine questions, how many wrong answers come first.
  const std::pair<const char*, const char*> cases[] = {{"222010000", "should be ready"},
                                                       {"222011000", "may want review"}};
  for (const auto& [mistakes, advice] : cases) {
    std::vector<std::string> screens;
    const auto student = [&] {
      if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
      if (WhatIsAwaited() == Awaiting::Reply) return "no" + Enter;
      return (Tries < mistakes[QuestionsAsked] - '0' ? "1" : WorkedOutAnswer()) + Enter;
    };
    EXPECT_THAT(Play(Recording(student, screens)), IsEmpty());
    EXPECT_THAT(screens.back(), HasSubstr(advice));
  }
}

TEST(Linkup10, AMisplacedPointIsWrongAndCostsTheRecommendation) {
  std::vector<std::string> screens;
  const auto student = [] {
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    if (WhatIsAwaited() == Awaiting::Reply) return "no" + Enter;
    std::string answer = WorkedOutAnswer();
    if (answer == ".000") answer = ".001";  // Zero stays zero wherever its point is.
    // First .693 is typed as 693, and at the second try as 6.93. Sizes and yes or no have no point
    // and stay right.
    if (const std::size_t point = answer.find('.'); point != std::string::npos) {
      answer.erase(point, 1);
      if (Tries > 0) answer.insert(point + 1, ".");
    }
    return answer + Enter;
  };
  EXPECT_THAT(Play(Recording(student, screens), {.seed = 2}), IsEmpty());
  // The four table values are lost out of nine questions.
  EXPECT_THAT(screens.back(), HasSubstr("you got 5 correct"));
  EXPECT_THAT(screens.back(), HasSubstr("you should review"));
}

}  // namespace
