/*
 * Drives the topic menu with scripted keys and examines the menus, texts and pictures that result,
 * and tests the sample generators and statistics behind the topics directly. Most of the screen
 * tests go through one helper that resets the clock and the random numbers at each choice, so that
 * a topic can be compared between runs or with a sample drawn in the test.
 */
#include <gmock/gmock.h>

#include "lessons/correlation_further/linkup08/topic_samples.h"
#include "platform/random.h"
#include "tests/support/play.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Seen {
  std::vector<std::string> menus;  // at each key asked for
  std::vector<std::string> texts;  // the screens of the last topic
  std::vector<PagePixels> pictures;
};

// Presses these keys at the menu and then leaves. Every topic finds the same clock and the same
// random numbers.
Seen Study(const std::string& choices, int seed = 0) {
  Seen seen;
  const auto student = [&]() -> Keys {
    if (!ScreenShows("Enter your choice")) {
      seen.texts.push_back(ScreenText());
      seen.pictures.push_back(*Machine.shown);
      return WhatIsAwaited() == Awaiting::Reply ? "c" : Enter;
    }
    seen.menus.push_back(ScreenText());
    // Comes before the clearing below, so leaving the lesson keeps the screens of the last topic.
    // It also means that there is one more menu than there are choices.
    if (seen.menus.size() > choices.size()) return "8";
    seen.texts.clear();
    seen.pictures.clear();
    // Without this reset a topic's pictures would depend on what was studied before it.
    Machine.now = 0;
    SeedRandom(seed);
    return {choices[seen.menus.size() - 1]};
  };
  EXPECT_THAT(Play(student), IsEmpty());
  return seen;
}

// The numbers of the starred items, and "i" if the line that explains the star is there.
std::string Starred(const std::string& menu) {
  std::string starred;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    // The item's number stands three characters after its star; in the line of explanation an i
    // stands there.
    if (menu[i] == '*') starred += menu.at(i + 3);
  }
  return starred;
}

TEST(Linkup08, TheMenuStarsWhatWasStudiedAndRefusesOtherKeys) {
  // The 9 and the 0 are refused and star nothing. The valid 6 between them shows that the
  // complaint goes away.
  const std::vector<std::string> menus = Study("63960").menus;
  std::vector<std::string> stars;
  for (const std::string& menu : menus) stars.push_back(Starred(menu));
  EXPECT_THAT(stars, ElementsAre("", "6i", "36i", "36i", "36i", "36i"));
  EXPECT_THAT(menus.at(3), EndsWith("(1-8) >\nPlease respond with a number 1-8"));
  EXPECT_THAT(menus.at(4), Not(HasSubstr("Please respond")));
}

TEST(Linkup08, OnlyTheFourLettersAnswerTheQuestionOnCauses) {
  // 5 opens the topic; e, 1, a blank and Enter are refused at its question, B is accepted, and 8
  // leaves. The question is therefore seen five times.
  const std::string keys = "5e1 \rB8";
  std::vector<std::string> screens;
  const auto student = [&, next = 0]() mutable {
    return WhatIsAwaited() == Awaiting::Reply ? Keys{keys.at(next++)} : Enter;
  };
  EXPECT_THAT(Play(Recording(student, screens)), IsEmpty());
  EXPECT_THAT(screens, Contains(EndsWith("Answer a,b,c or d >")).Times(5));
  EXPECT_THAT(screens, Contains(HasSubstr("or d > B\nYou may be correct.")));
}

TEST(Linkup08, TheOpaqueTextThatCausationLeavesSpoilsNoTopic) {
  for (const std::string topic : {"1", "2", "3", "4", "5", "6", "7"}) {
    // Studying topic 5 first must leave the later topic's pictures the same, pixel for pixel.
    EXPECT_TRUE(Study("5" + topic).pictures == Study(topic).pictures) << "topic " << topic;
  }
}

TEST(Linkup08, OnePointBeyondTheCutHasADashForItsCorrelation) {
  // About one sample in a million is like this.
  constexpr int SeedWithOnePoint = 768827;
  SeedRandom(SeedWithOnePoint);
  // Confirms that the seed still yields such a sample. The topic draws the same one, since the
  // helper seeds again when 4 is chosen.
  ASSERT_EQ(PointsBeyond(0.7, RandomSample(0.6, 50)).size(), 1u);
  EXPECT_THAT(Study("4", SeedWithOnePoint).texts,
              Contains(AllOf(HasSubstr("is 0.60."), EndsWith("range the correlation is -."))));
}

TEST(Linkup08, EachSexIsGivenItsOwnCorrelation) {
  EXPECT_THAT(Study("3").texts, Contains(EndsWith("for males,   0.75\nfor females, -0.75.")));
}

TEST(Linkup08, EtaSquaredIsTheShareOfVarianceBetweenTheGroups) {
  // Squares about the group means sum to 6, and about the grand mean of 4 to 54.
  const Points points = {{1, 1}, {1, 3}, {2, 7}, {2, 9}, {3, 1}, {3, 3}};
  // The group means are 2, 8 and 2, so the part between groups is 2 x (4 + 16 + 4) = 48.
  EXPECT_NEAR(EtaSquared(points), 48.0 / 54, 1e-12);
}

TEST(Linkup08, TheSamplesBearOutWhatIsSaidOfThem) {
  constexpr int Seeds = 300;
  Real6 meanWhenHidden = 0;
  Real6 meanWhenMade = 0;
  for (int seed = 0; seed < Seeds; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    const Points arch = RandomInvertedU();
    ASSERT_NEAR(CorrelationOf(arch).value(), 0, 0.2);
    ASSERT_GT(EtaSquared(arch), 0.55);

    Points withExtremes = RandomSampleWithExtremes();
    ASSERT_GT(CorrelationOf(withExtremes).value(), 0.55);
    // Keeps the first twenty points, which have no correlation by themselves, so the extremes must
    // come after them in the sample.
    withExtremes.resize(20);
    ASSERT_NEAR(CorrelationOf(withExtremes).value(), 0, 1e-9);

    const People hiding = RandomGroupsHidingCorrelation();
    const People making = RandomGroupsMakingCorrelation();
    ASSERT_NEAR(CorrelationOf(ScoresOf(hiding)).value(), 0, 1e-9);
    for (const Sex sex : {Sex::Male, Sex::Female}) {
      // Divides by twice the seeds because both sexes add to the one mean.
      meanWhenHidden += CorrelationOf(ScoresOf(hiding, sex)).value() / (2 * Seeds);
      meanWhenMade += CorrelationOf(ScoresOf(making, sex)).value() / (2 * Seeds);
    }
  }
  // The averages are bounded, not the single samples, because the correlation within a group
  // varies from draw to draw.
  EXPECT_GT(meanWhenHidden, 0.35);
  EXPECT_LT(meanWhenMade, 0.35);
}

}  // namespace
