/*
 * Works out each sum from the formula and the matrix on the simulated screen, and compares the
 * lesson's judgement with it. BlockOnScreen parses the formula into rows and columns, and
 * EntryOnScreen reads the cells through the layout that QuestionId selects, so both depend on the
 * question being displayed. FramesOnScreen goes by pixels instead, to check which cells are framed
 * after a missed sum. The remaining tests check the random matrices and limits, and how many
 * questions a run asks after given slips.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "lessons/summation/tally02/exercises.h"
#include "lessons/summation/tally02/matrix_display.h"
#include "platform/random.h"
#include "tests/support/play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

int EntryOnScreen(int i, int j) {
  const MatrixLayout layout = QuestionId == "quest1"   ? TreatmentLayout
                              : QuestionId == "quest2" ? NumberedLayout
                                                       : QuizLayout;
  const int x = ColumnX(layout, j);
  const int y = RowY(layout, i);
  // Conversion skips leading blanks and stops behind the number, so the box may be wider than the
  // entry.
  return std::stoi(ScreenText({x, y, x + 31, y + 17}));
}

// The cells of the last formula on the screen, such as "j=2 3 X4j" or just "X41".
Block BlockOnScreen() {
  const std::string text = ScreenText({200, 0, 639, 340});
  const std::size_t x = text.rfind('X');
  // A digit as subscript is a range of one. For a letter the nearest limits before the X count: in
  // "j=2 3 X4j" the 2 stands two places after the j and the 3 four places after it, giving row 4
  // and columns 2 to 3.
  const auto range = [&](char subscript) -> IndexRange {
    if (IsDigit(subscript)) return {subscript - '0', subscript - '0'};
    const std::size_t limits = text.rfind(std::string{subscript, '='}, x);
    return {text.at(limits + 2) - '0', text.at(limits + 4) - '0'};
  };
  return {range(text.at(x + 1)), range(text.at(x + 2))};
}

int WorkedOutAnswer() {
  const auto [rows, columns] = BlockOnScreen();
  int sum = 0;
  for (int i = rows.from; i <= rows.to; ++i) {
    for (int j = columns.from; j <= columns.to; ++j) sum += EntryOnScreen(i, j);
  }
  return sum;
}

// The frames on the matrix of the quiz, found by their top-left corners, and the cells in them.
struct Frames {
  int count = 0;
  std::set<std::pair<int, int>> cells;
};

Frames FramesOnScreen() {
  const auto red = [](int x, int y) { return ShownPixel(x, y) == LightRed; };
  Frames frames;
  for (int i = 1; i <= RowCount; ++i) {
    for (int j = 1; j <= ColumnCount; ++j) {
      const int left = ColumnX(QuizLayout, j) - 6;
      const int top = RowY(QuizLayout, i) - 5;
      // Tests one pixel along the top edge and one down the left edge. A cell further inside a
      // frame lacks at least one of them, so each frame is counted once, at its first cell.
      if (!red(left + 1, top) || !red(left, top + 1)) continue;
      ++frames.count;
      // Follows the left edge down and the top edge to the right for as long as they are red,
      // which gives the rows and columns that the frame spans.
      for (int row = i; red(left, RowY(QuizLayout, row)); ++row) {
        for (int column = j; red(ColumnX(QuizLayout, column), top); ++column) {
          frames.cells.insert({row, column});
        }
      }
    }
  }
  return frames;
}

TEST(Tally02, MatricesNeverRewardTheWrongColumnOrSwappedSubscripts) {
  for (int seed = 0; seed < 2000; ++seed) {
    SeedRandom(seed);
    const Matrix sums = RandomMatrixWithDistinctTotals();
    const std::set<int> totals = {0, SumOver(sums, Column(1)), SumOver(sums, Column(2)),
                                  SumOver(sums, Column(3))};
    // With 0 in the set, a size of 4 means that the three column totals differ and that none of
    // them is 0.
    ASSERT_EQ(totals.size(), 4u) << "seed " << seed;
    const Matrix entries = RandomLookUpMatrix();
    ASSERT_TRUE(entries.At(1, 2) != entries.At(2, 1) && entries.At(1, 3) != entries.At(3, 1) &&
                entries.At(2, 3) != entries.At(3, 2))
        << "seed " << seed;
  }
}

TEST(Tally02, LimitsStayInTheMatrixAndChangeFromPassToPass) {
  SeedRandom(1);
  for (const RowRule& rule : {LongRuns, LongInnerRuns, ShortRuns}) {
    Block previous = {};
    std::set<int> heights;
    for (int pass = 0; pass < 2000; ++pass) {
      const auto [rows, columns] = RandomBlock(rule, previous);
      ASSERT_TRUE(rows.from >= 1 && rows.to <= RowCount);
      ASSERT_TRUE(columns.from >= 1 && columns.from < columns.to && columns.to <= ColumnCount);
      // Both row limits and the first column must change from pass to pass; the last column may
      // stay the same.
      ASSERT_TRUE(rows.from != previous.rows.from && rows.to != previous.rows.to &&
                  columns.from != previous.columns.from);
      heights.insert(rows.to - rows.from + 1);
      previous = {rows, columns};
    }
    // Each rule yields exactly three heights, from its least number of rows to two more.
    EXPECT_THAT(heights, ElementsAre(rule.leastRows, rule.leastRows + 1, rule.leastRows + 2));
  }
}

TEST(Tally02, AnswersWorkedOutFromTheScreenAreRight) {
  const Student student = AnsweringStudent([] {
    if (Tries > 0) throw std::runtime_error("judged wrong:\n" + ScreenText());
    return WorkedOutAnswer();
  });
  for (int seed = 0; seed < 15; ++seed) {
    EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty()) << "seed " << seed;
    EXPECT_EQ(QuestionsAsked, 17);
  }
}

TEST(Tally02, APhaseRepeatsUntilEnoughAreRightAtOnce) {
  struct Case {
    std::set<int> slips;  // the questions, from 0, that are right only at the second try
    int extraQuestions;
  };
  // A slip at 6 alone costs nothing, but another at 10 brings five more questions. With slips at
  // 16 and 17, the last question is repeated as 17, missed again and right as 18, so two are
  // added.
  for (const Case& test : {Case{{0, 1, 2}, 0}, Case{{3}, 1}, Case{{6}, 0}, Case{{6, 10}, 5},
                           Case{{11}, 2}, Case{{14}, 2}, Case{{15}, 1}, Case{{16, 17}, 2}}) {
    Play(AnsweringStudent([&] {
      return Tries == 0 && test.slips.contains(QuestionsAsked) ? 99 : WorkedOutAnswer();
    }));
    EXPECT_EQ(QuestionsAsked, 17 + test.extraQuestions) << "slip " << *test.slips.begin();
  }
}

TEST(Tally02, SwappedSubscriptsAreRecognised) {
  bool swapped = false;
  const Student student = AnsweringStudent([&] {
    const auto [rows, columns] = BlockOnScreen();
    // The swapped cell must exist and be another one: the row serves as column, so it may be 3 at
    // most, and on the diagonal a swap changes nothing. For X31 the entry at row 1, column 3 is
    // given.
    if (swapped || QuestionId != "quest2" || rows.from > 3 || rows.from == columns.from) {
      return WorkedOutAnswer();
    }
    swapped = true;
    return EntryOnScreen(columns.from, rows.from);
  });
  std::vector<std::string> screens;
  // Tries further seeds until one asks for a cell that can be swapped.
  for (int seed = 0; seed < 20 && !swapped; ++seed) {
    Play(Recording(student, screens), {.seed = seed});
  }
  EXPECT_THAT(screens, Contains(HasSubstr("You have confused")));
}

TEST(Tally02, AMissedSumHasItsCellsFramedUntilTheNextQuestion) {
  const Student right = RightStudent();
  std::map<std::string, int> firstAsked;
  int framed = 0;
  const Student student = [&]() -> Keys {
    const bool isSum = QuestionId != "quest1" && QuestionId != "quest2" && QuestionsAsked > 0;
    const Frames frames = isSum && ScreenShows("=") ? FramesOnScreen() : Frames{};
    if (WhatIsAwaited() == Awaiting::Answer) {
      // The frames of an earlier question must be gone by the time an answer is awaited.
      EXPECT_EQ(frames.count, 0);
      // Every kind of sum is missed when it first comes up.
      const bool rowsOuter =
          QuestionId == "quest10" && ScreenText({200, 70, 207, 99}).find("i") != std::string::npos;
      const std::string kind = std::string(QuestionId.View()) + (rowsOuter ? " by rows" : "");
      // An earlier entry is left as it is by try_emplace, so this holds at each try of the
      // question that introduced the kind, and for no later question.
      const bool isNew =
          firstAsked.try_emplace(kind, QuestionsAsked).first->second == QuestionsAsked;
      if (isSum && isNew) return "99" + Enter;
    } else if (frames.count > 0) {
      ++framed;
      const auto [rows, columns] = BlockOnScreen();
      // The set is ordered by row, then column, so its ends are the top-left and bottom-right
      // cells. Together with the number of cells this shows that the whole block is framed and
      // nothing else.
      EXPECT_EQ(*frames.cells.begin(), std::pair(rows.from, columns.from));
      EXPECT_EQ(*frames.cells.rbegin(), std::pair(rows.to, columns.to));
      EXPECT_EQ(std::ssize(frames.cells),
                (rows.to - rows.from + 1) * (columns.to - columns.from + 1));
    }
    return right();
  };
  EXPECT_THAT(Play(student, {.seed = 2}), IsEmpty());
  EXPECT_EQ(framed, 9);
}

}  // namespace
