/*
 * Reads two columns of digits off the simulated screen, computes every expression the quizzes can
 * ask about them, and looks up the one on the answer line by its spelling. ValuesOnScreen and
 * ExpressionAsked must therefore spell alike, or the lookup throws. The tests answer with the
 * right value, a neighbouring expression's value or no number at all, and check score, feedback
 * and screens. Others cover the random data, the replies that repeat the review and the F5
 * summary.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "lessons/summation/tally03/exercises.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::vector<int> DigitsIn(const ScreenBox& box) {
  std::vector<int> digits;
  for (const char character : ScreenText(box)) {
    // Takes every digit as a number of its own, which works because the entries are only 0, 1 or
    // 2.
    if (IsDigit(character)) digits.push_back(character - '0');
  }
  return digits;
}

// The value of every expression that can be asked about the two columns on the screen, by its
// spelling with S for the summation sign and without blanks or upper limits.
std::map<std::string, int> ValuesOnScreen() {
  const std::vector<int> xs = DigitsIn({0, 70, 45, 240});
  const std::vector<int> ys = DigitsIn({46, 70, 90, 240});
  std::map<std::string, int> values;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const int x = xs[i];
    // Throws if the right column has fewer digits than the left, rather than pairing them wrongly.
    const int y = ys.at(i);
    values["Si=1Xi"] += x;
    values["Si=1Yi"] += y;
    values["Si=1(Xi+Yi)"] += x + y;
    values["Si=1XiYi"] += x * y;
    values["Si=1Y2i"] += y * y;
    for (int c = 2; c <= 5; ++c) {
      values["Si=1" + std::to_string(c) + "Xi"] += c * x;
      values["Si=1(" + std::to_string(c) + "Xi+Yi)"] += c * x + y;
    }
    // Here the two columns are j = 1 and j = 2 of one matrix, so x and y add up to the row total.
    values["Si=1Sj=1Xij"] += x + y;
    values["Si=1Sj=1X2ij"] += x * x + y * y;
    values["Si=1(Sj=1Xij)2"] += (x + y) * (x + y);
  }
  const int left = values["Si=1Xi"];
  const int right = values["Si=1Yi"];
  // These need the finished column totals, hence their place after the loop. For rows 1 2 and 1 0
  // both totals are 2: the square of the grand total is 16, the squared columns add up to 8, and
  // the squared rows to 9 + 1 = 10.
  values["(Si=1Sj=1Xij)2"] = (left + right) * (left + right);
  values["Sj=1(Si=1Xij)2"] = left * left + right * right;
  return values;
}

// The expression on the line where the answer is awaited, spelt as above.
std::string ExpressionAsked() {
  std::string expression = ScreenText({100, GetY(), 639, GetY() + 16});
  std::erase(expression, ' ');
  std::erase(expression, '\n');
  std::ranges::replace(expression, '\xE4', 'S');
  // Cutting at "=?" and not at the first "=" keeps the lower limits, as in "Si=1Xi".
  return expression.substr(0, expression.find("=?"));
}

int WorkedOutAnswer() {
  return ValuesOnScreen().at(ExpressionAsked());
}

TEST(Tally03, RandomDataKeepsItsPromises) {
  std::set<int> constants;
  std::set<int> entries;
  for (int seed = 0; seed < 5000; ++seed) {
    SeedRandom(seed);
    const XYExercise data = RandomXYExercise();
    ASSERT_EQ(data.sumX, std::reduce(data.x.begin(), data.x.end())) << "seed " << seed;
    // Were the two sums equal, an answer for the wrong column would pass as right.
    ASSERT_NE(data.sumX, data.sumY) << "seed " << seed;
    constants.insert(data.c);
    entries.insert({data.x.back(), data.y.back()});

    const PairMatrix matrix = RandomPairMatrix();
    ASSERT_NE(SumsOf(matrix).rowValue, SumsOf(matrix).columnValue) << "seed " << seed;
    entries.insert(matrix.back().back());
  }
  EXPECT_THAT(constants, ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(entries, ElementsAre(0, 1, 2));
}

TEST(Tally03, AnswersWorkedOutFromTheScreenAreRightAndEverySetHasNewData) {
  for (int seed = 0; seed < 5; ++seed) {
    std::set<std::string> tables;
    const auto answer = [&] {
      tables.insert(ScreenText({0, 70, 90, 240}));
      return WorkedOutAnswer();
    };
    EXPECT_THAT(Play(AnsweringStudent(answer), {.seed = seed}), IsEmpty());
    // Two sets of 7 questions and two of 5, all right at once; four different tables show that no
    // set reuses data.
    EXPECT_EQ(RightFirstTry, 2 * 7 + 2 * 5) << "seed " << seed;
    EXPECT_EQ(tables.size(), 4u) << "seed " << seed;
  }
}

TEST(Tally03, TheValueOfANeighbouringExpressionIsToldApart) {
  const struct {
    const char* asked;
    const char* given;
    const char* feedback;
  } confusions[] = {
      {"Si=1Sj=1X2ij", "(Si=1Sj=1Xij)2", "No. There are no parentheses"},
      {"(Si=1Sj=1Xij)2", "Si=1Sj=1Xij", "You have added up all"},
      {"(Si=1Sj=1Xij)2", "Si=1Sj=1X2ij", "No. You have formed the sum"},
      {"Si=1(Sj=1Xij)2", "Sj=1(Si=1Xij)2", "No. You seem to have done"},
      {"Sj=1(Si=1Xij)2", "Si=1(Sj=1Xij)2", "No. You seem to have done"},
  };
  for (const auto& confusion : confusions) {
    std::vector<std::string> screens;
    const auto answer = [&] {
      // Only the question under test gets the wrong value, and it does so at every try.
      if (ExpressionAsked() != confusion.asked) return WorkedOutAnswer();
      return ValuesOnScreen().at(confusion.given);
    };
    Play(Recording(AnsweringStudent(answer), screens));
    EXPECT_THAT(screens, Contains(HasSubstr(confusion.feedback))) << confusion.asked;
  }
}

TEST(Tally03, EachScoreCountsOnlyItsOwnSet) {
  // In turn: right at once, right at the second try, never right.
  const auto answer = [] { return Tries == QuestionsAsked % 3 ? WorkedOutAnswer() : 999; };
  std::vector<std::string> scores;
  Play(Recording(AnsweringStudent(answer), scores));
  // Keeps only the score screens, one for each of the four sets.
  std::erase_if(scores, [](const std::string& screen) { return !screen.starts_with("Of the"); });
  const auto score = [](int right, int atOnce) {
    return HasSubstr("got " + std::to_string(right) + " correct.\nYou got " +
                     std::to_string(atOnce));
  };
  EXPECT_THAT(scores, ElementsAre(score(5, 3), score(5, 2), score(3, 2), score(3, 1)));
}

TEST(Tally03, AnEmptyLineOrAWordIsNotZero) {
  // Sets are repeated until one has no products but 0.
  bool met = false;
  const auto student = [&]() -> Keys {
    Machine.now += 1'000'000;
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    if (WhatIsAwaited() == Awaiting::Reply) return (met ? "n" : "y") + Enter;
    // Only a sum of 0 can tell whether an empty line or a word is taken for zero, so everything
    // else is answered properly.
    if (ExpressionAsked() != "Si=1XiYi" || WorkedOutAnswer() != 0) {
      return std::to_string(WorkedOutAnswer()) + Enter;
    }
    met = true;
    return Tries == 0 ? Enter : "none" + Enter;
  };
  EXPECT_THAT(Play(student), IsEmpty());
  // The one question never given a number must be the only one not right.
  EXPECT_EQ(QuestionsRight, QuestionsAsked - 1);
}

TEST(Tally03, TheReviewIsRepeatedUntilAReplyBeginsWithN) {
  const std::vector<std::string> replies = {"no", "Y", "", " n", "ok", "yes please", "N", "never"};
  std::size_t given = 0;
  std::vector<std::string> screens;
  const auto student = [&, right = RightStudent()] {
    return WhatIsAwaited() == Awaiting::Reply ? replies.at(given++) + Enter : right();
  };
  EXPECT_THAT(Play(Recording(student, screens)), IsEmpty());
  // The review is shown once, then again for "Y" and for "yes please", until "N" ends it.
  EXPECT_THAT(screens, Contains(StartsWith("In addition to the six rules")).Times(3));
  // The refused replies are the empty line, " n" with its leading blank, and "ok".
  EXPECT_THAT(Machine.tones, Contains(1000).Times(3));
}

TEST(Tally03, F5ShowsTheSummaryOnceItIsAnnouncedAndOnlyEnterLeavesIt) {
  std::string summary;
  bool announced = false;
  // Takes these steps at every wait of the lesson.
  const auto student = [&, right = RightStudent(), step = 0]() mutable -> Keys {
    // Of every four waits the first three try F5 and only the fourth moves the lesson on. Before
    // the announcement F5 must do nothing; afterwards it opens the summary, the next keys must not
    // leave it, and Enter does.
    switch (step++ % 4) {
      case 0:
        // Remembers the summary as the lesson itself displays it, to compare it with what F5
        // brings up later.
        if (ScreenShows("Summary of Summation Rules")) summary = ScreenText();
        announced = announced || ScreenShows("pressing the F5 key");
        return F5;
      case 1:
        EXPECT_EQ(NavKeysOff, announced);
        return NavKeysOff ? F5 + F1 + F10 + "x" : F5;
      case 2:
        if (!NavKeysOff) return F5;
        EXPECT_EQ(ScreenText(), summary);
        return Enter;
      default:
        return right();
    }
  };
  EXPECT_THAT(Play(student), IsEmpty());
  EXPECT_TRUE(announced);
}

}  // namespace
