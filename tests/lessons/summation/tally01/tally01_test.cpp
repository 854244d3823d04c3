/*
 * Answers the drills by reading the simulated screen as a student would, so that the lesson's own
 * idea of a right answer is checked against what it displays. TermsOnScreen turns the formula's
 * limits into terms, and WorkedOutAnswer and OtherAnswer derive from them the right and the
 * anticipated wrong answer. The tests mix the two through AnsweringStudent or a student of their
 * own, then read the score globals that the last play left. Further tests check the random data
 * over many seeds and the advice at set scores.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "lessons/summation/shared/advice.h"
#include "lessons/summation/tally01/exercises.h"
#include "platform/random.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<int> NumbersAfter(const std::string& pattern, const std::string& text) {
  // The group holds only the digits, so the pattern serves as context; an empty pattern finds
  // every number in the text.
  const std::regex number(pattern + "(\\d+)");
  std::vector<int> numbers;
  for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match) {
    numbers.push_back(std::stoi((*match)[1]));
  }
  return numbers;
}

// The terms of the sum that is being asked for.
std::vector<int> TermsOnScreen() {
  // The limits are the first two numbers in yellow. With no number in yellow, the sum runs over
  // all nine terms.
  std::vector<int> limits = NumbersAfter("", ScreenText(Yellow));
  if (limits.empty()) limits = {1, 9};
  std::vector<int> terms;
  for (int i = limits.at(0); i <= limits.at(1); ++i) {
    // The " = " after the index keeps X1 from matching X10, and at() throws if a term is not on
    // the screen.
    terms.push_back(NumbersAfter("X" + std::to_string(i) + " = ", ScreenText()).at(0));
  }
  return terms;
}

int WorkedOutAnswer() {
  if (ScreenShows("quantity at the right")) return TotalOf(TermsOnScreen());
  // Index questions are answered from the yellow X's in screen order: the first has the lower
  // index, the last the upper one.
  const std::vector<int> highlighted = NumbersAfter("X", ScreenText(Yellow));
  return ScreenShows("lower value") ? highlighted.front() : highlighted.back();
}

TEST(Tally01, DataCoversItsRangesAndNoMore) {
  std::set<int> openingEnds, laterStarts, laterEnds, values, partStarts, partEnds;
  for (int seed = 0; seed < 1000; ++seed) {
    SeedRandom(seed);
    openingEnds.insert(RandomOpeningRun().to);
    const IndexRange later = RandomLaterRun();
    laterStarts.insert(later.from);
    laterEnds.insert(later.to);
    const SumExercise exercise = RandomSumExercise();
    values.insert(exercise.values.begin(), exercise.values.end());
    partStarts.insert(exercise.part.from);
    partEnds.insert(exercise.part.to);
  }
  // A set compared with ElementsAre shows both that each value turned up within the 1000 seeds and
  // that none lay outside.
  EXPECT_THAT(openingEnds, ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(laterStarts, ElementsAre(10, 11, 12, 13, 14, 15, 16));
  EXPECT_THAT(laterEnds, ElementsAre(20, 21, 22, 23, 24, 25, 26, 27, 28));
  EXPECT_THAT(values, ElementsAre(0, 1, 2));
  EXPECT_THAT(partStarts, ElementsAre(2, 3, 4));
  EXPECT_THAT(partEnds, ElementsAre(6, 7, 8));
}

TEST(Tally01, AnswersWorkedOutFromTheScreenAreRight) {
  const Student student = AnsweringStudent([] {
    // A second try means that the answer read off the screen was refused, so the exception carries
    // that screen along.
    if (Tries > 0) throw std::runtime_error("judged wrong:\n" + ScreenText());
    return WorkedOutAnswer();
  });
  for (int seed = 0; seed < 20; ++seed) {
    EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty()) << "seed " << seed;
    EXPECT_EQ(QuestionsAsked, 7);
  }
}

TEST(Tally01, OneDigitDoesNotPassForADoubledOne) {
  std::set<int> tried;
  int slips = 0;
  const Student student = AnsweringStudent([&] {
    const int answer = WorkedOutAnswer();
    // Zero is also divisible by 11 but has no doubled digit. What remains is 11, typed as 1, and
    // 22, typed as 2.
    if (Tries > 0 || answer == 0 || answer % 11 != 0) return answer;
    tried.insert(answer);
    ++slips;
    return answer / 11;
  });
  for (int seed = 0; seed < 100 && tried.size() < 2; ++seed) {
    slips = 0;
    Play(student, {.seed = seed});
    // Each single digit must cost exactly one first try; if one passed, RightFirstTry would be too
    // high.
    EXPECT_EQ(RightFirstTry, QuestionsAsked - slips) << "seed " << seed;
  }
  EXPECT_THAT(tried, ElementsAre(11, 22));
}

// The anticipated wrong answer to the question on the screen.
int OtherAnswer() {
  if (ScreenShows("quantity at the right")) {
    const std::vector<int> terms = TermsOnScreen();
    return TotalOf(terms) - terms.front() - terms.back();
  }
  const std::vector<int> highlighted = NumbersAfter("X", ScreenText(Yellow));
  // The ends are the other way round than in WorkedOutAnswer, which gives the mistake of confusing
  // the two limits.
  return ScreenShows("lower value") ? highlighted.back() : highlighted.front();
}

// A way of typing numbers with a slip in them.
struct Typing {
  const char* name;
  std::function<std::string(int)> slip;   // what is typed for the anticipated wrong answer
  std::function<std::string(int)> right;  // and for the right one
  bool toldTheMistake;                    // whether the slip is told the anticipated mistake
};

std::string Spaced(int number) {
  return std::to_string(number).insert(1, " ");
}

int ValueOf(std::string typed) {
  std::erase(typed, ' ');
  return std::stoi(typed);
}

TEST(Tally01, ANumberIsToldTheAnticipatedMistakeOnlyWhenItIsThatNumber) {
  // Such as 2 for the upper index 22, 266 for 26, or 100 for the sum 10 without its end terms;
  // and, where a blank counts for nothing, 1 6 for the lower index 16.
  const auto near = [](int number) {
    const std::string digits = std::to_string(number);
    return digits[0] == digits[1] ? digits.substr(1) : digits + digits.back();
  };
  const auto asIs = [](int number) { return std::to_string(number); };
  for (const Typing& typing : {Typing{"near it", near, asIs, false},
                               Typing{"with a blank inside", Spaced, Spaced, true}}) {
    SCOPED_TRACE(typing.name);
    int typed = 0;
    int told = 0;
    for (int seed = 0; seed < 10; ++seed) {
      // Each kind of mistake, as its feedback tells it, is made once, so that the drills end.
      std::set<std::string> made;
      bool slipped = false;
      int worked = 0;
      const auto student = [&, right = RightStudent()]() mutable {
        if (WhatIsAwaited() == Awaiting::EnterKey) {
          // The feedback on a slip is looked for at the first wait for Enter after it. Clearing
          // the flag keeps a later wait from counting the same slip twice.
          told += slipped && (ScreenShows("No. That's the") || ScreenShows("Perhaps you forgot"));
          slipped = false;
          return Enter;
        }
        if (WhatIsAwaited() != Awaiting::Answer) return right();
        if (Tries > 0) return typing.right(worked) + Enter;
        worked = WorkedOutAnswer();
        // Without an anticipated mistake there is no entry 0 to take the feedback from.
        if (WrongList.count == 0) return typing.right(worked) + Enter;
        const std::string mistake(WrongList.entries[0].feedback.View());
        // A slip needs two digits at least.
        const int other = OtherAnswer();
        // When both end terms are 0, leaving them out changes nothing, so a slip with a blank
        // inside would be the right answer.
        if (other < 10 || made.contains(mistake) || ValueOf(typing.slip(other)) == worked) {
          return typing.right(worked) + Enter;
        }
        made.insert(mistake);
        ++typed;
        slipped = true;
        return typing.slip(other) + Enter;
      };
      EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty()) << "seed " << seed;
      EXPECT_EQ(QuestionsRight, QuestionsAsked) << "seed " << seed;
    }
    EXPECT_GE(typed, 20);  // both indices of the later run, for every seed
    EXPECT_EQ(told, typing.toldTheMistake ? typed : 0);
  }
}

TEST(Tally01, DrillsRepeatInWholePassesUntilEnoughAreRightAtOnce) {
  struct Case {
    std::set<int> slips;  // the questions, from 0, that are right only at the second try
    int asked;
  };
  // The first drill asks 4 questions a pass and the second 3. A slip at 3 repeats the first drill,
  // hence 8 + 3; slips at 4, 5, 7 and 8 spoil two passes of the second, hence 4 + 9.
  for (const Case& test : {Case{{3}, 8 + 3}, Case{{0, 1, 2, 4, 5}, 12 + 3}, Case{{5}, 4 + 6},
                           Case{{4, 5, 7, 8}, 4 + 9}}) {
    Play(AnsweringStudent([&] {
      // No sum exceeds 9 * 2 = 18 and no index 28, so 99 is wrong for every question.
      return Tries == 0 && test.slips.contains(QuestionsAsked) ? 99 : WorkedOutAnswer();
    }));
    EXPECT_EQ(QuestionsAsked, test.asked);
    EXPECT_EQ(QuestionsRight, test.asked);
  }
}

TEST(Tally01, LeavingOutTheEndTermsIsRecognisedAndTheSumIsWorkedOut) {
  std::vector<std::string> screens;
  std::vector<int> terms;
  const Student student = AnsweringStudent([&] {
    // Question 5 is the second sum. It is answered wrongly at every try, which brings the lesson
    // to work it out on the screen.
    if (QuestionsAsked != 5) return WorkedOutAnswer();
    terms = TermsOnScreen();
    return TotalOf(terms) - terms.front() - terms.back();
  });
  Play(Recording(student, screens), {.seed = 1});
  ASSERT_GT(terms.front() + terms.back(), 0) << "this seed hides the mistake";
  EXPECT_THAT(screens, Contains(HasSubstr("Perhaps you forgot")));
  std::string addition;
  for (const int term : terms) addition += (addition.empty() ? "" : "+") + std::to_string(term);
  EXPECT_THAT(screens, Contains(HasSubstr(addition + " = " + std::to_string(TotalOf(terms)))));
}

TEST(Tally01, AnAdditionTypedOutLeavesTheFormulaWhole) {
  std::vector<int> yellowPixels;  // at each try of each sum
  Play(AnsweringStudent([&]() -> std::string {
    if (QuestionsAsked >= 4 && QuestionsAsked < 7) {
      // Counted before anything is typed, so the count at the second try shows what the first one
      // left of the formula.
      int& count = yellowPixels.emplace_back();
      for (int y = 0; y <= LessonArea.y2; ++y) {
        for (int x = 0; x <= LessonArea.x2; ++x) count += ShownPixel(x, y) == Yellow;
      }
      if (Tries == 0) return "2+0+1+1+2+0+0+1+2";
    }
    return std::to_string(WorkedOutAnswer());
  }));
  // Three sums with two tries each; a different size would mean that the typed addition was not
  // refused exactly once per sum.
  ASSERT_EQ(yellowPixels.size(), 6u);
  for (const int first : {0, 2, 4}) EXPECT_EQ(yellowPixels[first + 1], yellowPixels[first]);
}

TEST(Tally01, AdviceChangesAtItsThresholds) {
  struct Case {
    int asked, right, firstTry;
    Advice advice;
  };
  // The cases close in on two limits. 9 right of 15 is too few and 10 is enough; of first tries,
  // 15 of 30, exactly half, still gives MayReview, while 16 gives Proceed.
  for (const Case& test :
       {Case{15, 9, 9, Advice::ShouldReview}, Case{15, 10, 7, Advice::MayReview},
        Case{15, 10, 8, Advice::Proceed}, Case{10, 6, 6, Advice::ShouldReview},
        Case{30, 20, 15, Advice::MayReview}, Case{30, 20, 16, Advice::Proceed}}) {
    QuestionsAsked = test.asked;
    QuestionsRight = test.right;
    RightFirstTry = test.firstTry;
    EXPECT_EQ(AdviceOnDrills(), test.advice) << test.asked << " " << test.right;
  }
}

}  // namespace
