/*
 * Plays the lesson with a scripted student and samples the screen and the clock while its
 * animations run. Watch cuts one play into animations by the length of the sleeps, and the tests
 * pick theirs by its place in the Animation enum. Pacing and random walks are also tested
 * directly, without a play, and the last tests check how answers are scored and how lines are
 * spaced.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "lessons/correlation_basics/linkup01/animation.h"
#include "lessons/correlation_basics/linkup01/random_walks.h"
#include "runtime/lesson_runtime.h"
#include "tests/support/play.h"

namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

// Longer than a step of an animation, and shorter than any other delay.
constexpr Microseconds LongestStep = 20'000;

// Sees no example twice, and gives these answers in order.
Student StudentAnswering(const std::vector<std::string>& answers) {
  // The student keeps its own copy of the answers, as it may outlive the list it was made from,
  // and its own count of those given. A question beyond the last answer makes at() throw.
  return [answers, given = 0]() mutable {
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    if (WhatIsAwaited() == Awaiting::Answer) return answers.at(given++) + Enter;
    return ScreenShows("again?") ? "n" + Enter : " ";
  };
}

// Plays the lesson and returns, for each animation, what `look` saw at each of its steps.
template <typename Seen>
std::vector<std::vector<Seen>> Watch(const std::function<Seen(int animation)>& look) {
  std::vector<std::vector<Seen>> animations;
  bool moving = false;
  const auto onSleep = [&](Microseconds length) {
    // The exchange stores whether this sleep is a step and returns whether the last one was. A
    // longer sleep thus closes an animation and the next short one opens another; two animations
    // without a longer sleep between them would run into one.
    const bool wasMoving = std::exchange(moving, length <= LongestStep);
    if (moving && !wasMoving) animations.emplace_back();
    if (moving) animations.back().push_back(look(static_cast<int>(animations.size()) - 1));
  };
  EXPECT_THAT(Play(StudentAnswering({"strength", "direction"}), {.onSleep = onSleep}), IsEmpty());
  return animations;
}

// The values index what Watch returns, so they must stay in the order in which the lesson plays
// its animations.
enum Animation { SameSpeed, TwiceTheSpeed, Opposite, Unrelated, Clock, Filling, Fuel, Traffic };

TEST(Linkup01, EveryAnimationTakesItsTime) {
  std::vector<double> seconds;
  // The time runs from the first sleep of an animation to its last, so the final sleep itself is
  // not included.
  for (const auto& times : Watch<Microseconds>([](int) { return Machine.now; })) {
    seconds.push_back(static_cast<double>(times.back() - times.front()) / 1e6);
  }
  EXPECT_THAT(seconds,
              Pointwise(DoubleNear(0.05), {4.75, 4.75, 4.67, 12.5, 9.33, 2.5, 9.32, 9.33}));
}

TEST(Linkup01, SlowDrawingDoesNotSlowThePaceAndAHoldUpDoesNotRushIt) {
  Machine = {};
  // The 120 steps are due in 2 seconds, about 16,667 microseconds each. Twelve of them overrun
  // that with 40,000, but the drawing takes only 1,020,000 in all, so the quick steps can make up
  // the delay.
  Animate(120, [](int step) { Machine.now += step % 10 == 0 ? 40'000 : 5'000; });
  EXPECT_NEAR(Machine.now, 2'000'000, 1'000);

  Machine = {};
  Animate(120, [](int step) { Machine.now += step == 0 ? 60'000'000 : 0; });
  // After the minute lost in the first step, the other 119 still need nearly 2 seconds at the
  // normal pace. Hurrying to catch up would end close to 60,000,000.
  EXPECT_GT(Machine.now, 61'500'000);
}

TEST(Linkup01, CarsStayWholeAndLeaveNoTrails) {
  // One box for each animation, in enum order, leaving out whatever changes by design: the clock's
  // text ends at y 43, the fuel gauge is read down to 88, and the oncoming cars are sampled at 37.
  const ScreenBox lanes[] = {{0, 0, 639, 140},  {0, 0, 639, 140},  {0, 0, 639, 140},
                             {0, 0, 639, 140},  {0, 44, 639, 108}, {0, 93, 639, 118},
                             {0, 93, 639, 118}, {0, 62, 639, 89}};
  const auto animations = Watch<int>([&](int animation) { return LitPixels(lanes[animation]); });
  ASSERT_THAT(animations, SizeIs(std::size(lanes)));
  for (const std::vector<int>& lit : animations) {
    // A box with nothing in it would also keep a constant count.
    EXPECT_GT(lit.front(), 0);
    EXPECT_THAT(lit, Each(lit.front()));
  }
}

TEST(Linkup01, OncomingCarsEnterAndLeaveWithoutATrace) {
  // Along the side of a car there is nothing but its colour.
  const auto coloursInLane = [](int animation) {
    std::vector<Colour> cars;
    for (int x = 1; animation == Traffic && x < ScreenWidth; ++x) {
      const Colour colour = ShownPixel(x, 37);
      // A car is noted where its colour begins, so the list runs from left to right. Once its
      // colour reaches column 0 no beginning is left to find, and the car counts as gone.
      if (colour != Black && colour != ShownPixel(x - 1, 37)) cars.push_back(colour);
    }
    return cars;
  };
  const auto lane = Watch<std::vector<Colour>>(coloursInLane).at(Traffic);
  // The first sample belongs to position 1, so at(50) reads element 49.
  const auto at = [&](int mainCarX) { return lane.at(mainCarX - 1); };
  EXPECT_THAT(at(50), ElementsAre(Green));
  EXPECT_THAT(at(51), ElementsAre(Green, Red));
  EXPECT_THAT(at(291), ElementsAre(Green, Red, Magenta, Cyan, LightRed));
  EXPECT_THAT(at(292), ElementsAre(Red, Magenta, Cyan, LightRed));
  EXPECT_THAT(at(560), ElementsAre(Yellow, LightGreen, LightBlue));
}

TEST(Linkup01, TheClockRunsAndTheTankEmptiesWithTheDistance) {
  const auto times = Watch<std::string>([](int animation) {
                       return animation == Clock ? ScreenText({280, 27, 360, 43}) : "";
                     }).at(Clock);
  // Element 58 is the 59th step and still reads 00:58, as the clock advances by two seconds at a
  // time.
  EXPECT_THAT((std::vector{times[1], times[58], times[59], times.back()}),
              ElementsAre("00:02", "00:58", "01:00", "09:20"));

  const auto fuel = Watch<int>([](int) { return LitPixels({320, 37, 320, 88}); });
  // The gauge is measured along a single column of pixels: 51 are lit when it is full, and 25
  // about halfway through the drive.
  EXPECT_EQ(fuel.at(Filling).back(), 51);
  EXPECT_EQ(fuel.at(Fuel)[280], 25);
  EXPECT_EQ(fuel.at(Fuel).back(), 0);
}

TEST(Linkup01, RandomWalksKeepToTheRoadAndOnlyTheBlueCarTurnsOnIt) {
  const auto turnsOnTheRoad = [](const Walk& walk) {
    int turns = 0;
    for (int step = 1; step + 1 < WalkSteps; ++step) {
      const int x = walk[step];
      EXPECT_TRUE(x >= 0 && x <= WalkLimit && std::abs(walk[step + 1] - x) <= 4);
      // A pause counts as a turn too: 10, 12, 11 gives 2 * -1 and 10, 12, 12 gives 2 * 0, while
      // 10, 12, 14 gives 4. Turning at either end of the road is exempt.
      turns += x > 0 && x < WalkLimit && (x - walk[step - 1]) * (walk[step + 1] - x) <= 0;
    }
    return turns;
  };
  int blueTurns = 0;
  for (int seed = 0; seed < 200; ++seed) {
    SeedRandom(seed);
    const CarWalks walks = RandomCarWalks();
    ASSERT_EQ(turnsOnTheRoad(walks.red), 0) << "seed " << seed;
    blueTurns += turnsOnTheRoad(walks.blue);
  }
  EXPECT_GT(blueTurns, 200);
}

TEST(Linkup01, TheSecondQuestionWantsWhatTheFirstLeftOpen) {
  const struct {
    std::vector<std::string> answers;
    int right, rightFirstTry;
  } cases[] = {
      {{"Direction.", "strength"}, 2, 2},        {{"directon", "direction", "strength"}, 2, 1},
      {{"size", "direction", "strength"}, 2, 1}, {{"strength", "strength", "strength"}, 1, 1},
      {{"size", "sign", "direction"}, 1, 1},
  };
  // After "size", "direction" is right on the second try and "strength" on the first, hence 2 and
  // 1. After "size" and "sign" the first question is lost, and "direction" then earns 1 and 1.
  for (const auto& [answers, right, rightFirstTry] : cases) {
    SCOPED_TRACE(testing::PrintToString(answers));
    EXPECT_THAT(Play(StudentAnswering(answers)), IsEmpty());
    EXPECT_EQ(QuestionsRight, right);
    EXPECT_EQ(RightFirstTry, rightFirstTry);
  }
}

// The y of the first line that holds the text, or -1.
int RowOf(const std::string& text) {
  for (int y = 0; y <= LessonArea.y2; ++y) {
    if (ScreenText({0, y, ScreenWidth - 1, y}).find(text) != std::string::npos) return y;
  }
  return -1;
}

TEST(Linkup01, WhereATextGoesOnAtTheNextLineNoEmptyLineComesBetween) {
  constexpr int LineHeight = 18;
  const struct {
    const char* above;
    const char* below;
  } lines[] = {
      {"association between 2 variables.", "2. The"},
      {"at the same", "Since both cars"},
      {"their movements are related.", "We say that"},
      {"at twice the", "Once again"},
      {"opposite directions.", "As one car"},
      {"related at all!", "In this case"},
      {"relationship between two variables.", "Name one of them."},
  };
  std::map<std::string, int> distances;
  const Student student = StudentAnswering({"strength", "direction"});
  const auto measuring = [&] {
    for (const auto& [above, below] : lines) {
      // Measured before student() supplies the keys, while both texts are still on the screen.
      if (ScreenShows(above) && ScreenShows(below)) distances[above] = RowOf(below) - RowOf(above);
    }
    return student();
  };
  EXPECT_THAT(Play(measuring), IsEmpty());
  for (const auto& [above, below] : lines) {
    // A pair that never appeared together has no entry, so the lookup yields 0 and the test fails
    // instead of passing over it.
    EXPECT_EQ(distances[above], LineHeight) << above;
  }
}

}  // namespace
