/*
 * Plays the lesson through with scripted students and judges it by the pixels and text that reach
 * the screen. Some tests sample the display from the sleep callback, others from the student,
 * which supplies the keys. MarkedRooms serves the two score tests: it replays one seed and keeps
 * both rooms as they stand when the means are shown, so that digits, ink and text can be compared
 * afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "lessons/anova/fratio01/figures.h"
#include "tests/support/play.h"
#include "tests/support/report_after.h"
#include "toolkit/pictures.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr ScreenBox LeftRoom = {62, 2, 254, 166};
constexpr ScreenBox RightRoom = {383, 2, 574, 166};
constexpr ScreenBox RoomsAndQueues = {0, 0, 639, 220};

int InkOf(const ImageBuffer& picture) {
  return picture.pixels.size() - std::ranges::count(picture.pixels, Black);
}

// The lit pixels that are not walls, the teacher or body text.
int InkOfStudents(const ScreenBox& box) {
  int ink = 0;
  for (int y = box.y1; y <= box.y2; ++y) {
    for (int x = box.x1; x <= box.x2; ++x) {
      const Colour colour = ShownPixel(x, y);
      ink += colour != Black && colour != White && colour != Green && colour != LightGrey;
    }
  }
  return ink;
}

// A room once the scores are in, and the screen that gives its mean.
struct MarkedRoom {
  std::string digits;
  int ink;
  std::string screen;
};

// Red and blue of the first story, then of the second.
std::vector<MarkedRoom> MarkedRooms(int seed) {
  std::vector<MarkedRoom> rooms;
  const Student right = RightStudent();
  const auto student = [&] {
    // Each path calls right() once, as that call supplies the keys for this wait. The rooms are
    // copied before it, while the scores are still displayed.
    if (!ScreenShows("The mean for")) return right();
    for (const ScreenBox& room : {LeftRoom, RightRoom}) {
      rooms.push_back({ScreenText(room), InkOfStudents(room), ScreenText()});
      std::erase_if(rooms.back().digits, [](char character) { return !IsDigit(character); });
    }
    return right();
  };
  EXPECT_THAT(Play(student, {.seed = seed}), IsEmpty());
  return rooms;
}

TEST(Fratio01, EveryStudentIsSeenToChangeAndNoneIsLostOrLeftBehindOnTheWay) {
  PagePixels before = {};
  int steps = 0;
  int moves = 0;
  const auto watch = [&](Microseconds length) {
    if (length != 100'000) return;
    // Here a pause counts only if the page has changed since the last one, while moves counts the
    // pauses themselves, so a move that changes nothing leaves steps short. The 80 moves and 3 *
    // 40 other changes make 200.
    steps += *Machine.shown != before;
    before = *Machine.shown;
    if (!ScreenShows("Now we separate")) return;
    ++moves;
    // A pixel left behind would raise this count, and a lost or overlapped figure would lower it.
    // Measuring all 40 by the red figure relies on the blue one having as much ink.
    EXPECT_EQ(InkOfStudents(RoomsAndQueues), 40 * InkOf(RedStudentFigure)) << "move " << moves;
  };
  EXPECT_THAT(Play(RightStudent(), {.onSleep = watch}), IsEmpty());
  EXPECT_EQ(moves, 2 * 40) << "into the queues, then into the rooms";
  EXPECT_EQ(steps, moves + 3 * 40) << "besides being coloured, and marked twice";
}

TEST(Fratio01, NothingOfTheFiguresRemainsUnderTheScores) {
  const std::vector<MarkedRoom> rooms = MarkedRooms(1);
  ASSERT_EQ(rooms.size(), 4u);
  for (const MarkedRoom& room : rooms) {
    EXPECT_EQ(room.digits.size(), 20u);
    const ImageBuffer digitsAlone = BuildPicture(LessonArea, [&] {
      SetTextSize(2);
      WriteText(room.digits);
    });
    // An ink count does not depend on where the digits stand, so the same 20 digits written alone
    // give the ink to expect.
    EXPECT_EQ(room.ink, InkOf(digitsAlone));
  }
}

TEST(Fratio01, TheMeansAreThoseOfTheScoresShownAndRoundHalfUp) {
  int halves = 0;
  for (int seed = 0; seed < 10; ++seed) {
    const std::vector<MarkedRoom> rooms = MarkedRooms(seed);
    for (int room = 0; room < 4; ++room) {
      int sum = 0;
      for (const char digit : rooms.at(room).digits) sum += digit - '0';
      const bool oneDecimal = room >= 2;
      halves += oneDecimal && sum % 2 == 1;
      // A sum of 93 over 20 scores is 4.65. The first story shows 93 * 5 = 465 as 4.65, the second
      // (93 + 1) / 2 = 47 as 4.7. Putting the point after the first digit needs a mean of at least
      // 1.
      const std::string mean = std::to_string(oneDecimal ? (sum + 1) / 2 : sum * 5).insert(1, ".");
      const std::string group = room % 2 == 0 ? "red" : "blue";
      EXPECT_THAT(rooms[room].screen, HasSubstr(group + " group is " + mean + "."));
    }
  }
  // An odd sum is what puts the mean halfway between two tenths, so without one the rounding would
  // go untested.
  EXPECT_GT(halves, 0);
}

TEST(Fratio01, TheFactorIsRecognisedInThePluralThatTheLessonUses) {
  for (const char* factor : {"seating plans", "Seating arrangements"}) {
    const std::vector<std::string> answers = {"no", "no", "seating plans", "reading", factor, "b"};
    std::size_t given = 0;
    std::vector<std::string> screens;
    const auto student = [&] {
      return WhatIsAwaited() == Awaiting::Answer ? answers.at(given++) + Enter : Enter;
    };
    EXPECT_THAT(Play(Recording(student, screens)), IsEmpty());
    EXPECT_THAT(screens, testing::Contains(HasSubstr("You are confusing")));
    EXPECT_THAT(screens.back(), HasSubstr("you got 3 correct")) << factor;
  }
}

// Score and advice are checked as a pair, since the number alone does not settle the advice: two
// of the scripts report a 2, one with "ready" and one with "should do this".
TEST(Fratio01, TheReportJudgesTheLastThreeQuestionsOnly) {
  const struct {
    std::vector<std::string> answers;
    const char* score;
    const char* advice;
  } cases[] = {
      {{"what", "YES", "blue", "achievment", "Reading achievement", "seating plan", "c", "B."},
       "You got 2 right",
       "you should be ready"},
      {{"no", "maybe", "seats", "scores", "reading", "seating", "qualitative"},
       "You got 1 right",
       "you may want to do this"},
      {{"perhaps", "n", "reading", "seating arrangement", "quantitative"},
       "you got 2 correct",
       "you should do this"},
      {{"y", "y", "seats", "age", "sex", "reading", "age", "sex", "a"},
       "you got 0 correct",
       "you should do this"},
  };
  for (const auto& [answers, score, advice] : cases) {
    const std::string report = ReportAfter(answers);
    EXPECT_THAT(report, HasSubstr(score));
    EXPECT_THAT(report, HasSubstr(advice));
  }
}

}  // namespace
