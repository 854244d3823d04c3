#include "lessons/anova/fratio02/critical_f.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/random.h"
#include "tests/lessons/anova/fratio02/two_decimals.h"
#include "tests/support/play.h"

namespace {

using testing::IsEmpty;

// The upper 5 per cent points of F, to six decimals, by denominator and then numerator degrees of
// freedom: the regularised incomplete beta function inverted at 0.95 in 40-digit arithmetic, and
// checked by integrating the density. None lies within 0.0002 of a half in the second decimal.
// clang-format off
constexpr double ExactCriticalF[MaxDenominatorDf][MaxNumeratorDf] = {
    {161.447639, 199.500000, 215.707345, 224.583241},
    { 18.512821,  19.000000,  19.164292,  19.246794},
    { 10.127964,   9.552094,   9.276628,   9.117182},
    {  7.708647,   6.944272,   6.591382,   6.388233},
    {  6.607891,   5.786135,   5.409451,   5.192168},
    {  5.987378,   5.143253,   4.757063,   4.533677},
    {  5.591448,   4.737414,   4.346831,   4.120312},
    {  5.317655,   4.458970,   4.066181,   3.837853},
    {  5.117355,   4.256495,   3.862548,   3.633089},
    {  4.964603,   4.102821,   3.708265,   3.478050},
    {  4.844336,   3.982298,   3.587434,   3.356690},
    {  4.747225,   3.885294,   3.490295,   3.259167},
    {  4.667193,   3.805565,   3.410534,   3.179117},
    {  4.600110,   3.738892,   3.343889,   3.112250},
    {  4.543077,   3.682320,   3.287382,   3.055568},
};
// clang-format on

// The exact value as the table is to show it, plus `cents`.
std::string TableText(int numeratorDf, int denominatorDf, int cents = 0) {
  return TwoDecimals(ExactCriticalF[denominatorDf - 1][numeratorDf - 1], cents);
}

// The number after the first "=" that follows the label on the screen.
double ValueAfter(const std::string& label) {
  const std::string screen = ScreenText();
  return std::stod(screen.substr(screen.find('=', screen.find(label)) + 1));
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(CriticalF, TheTableShowsTheUpperFivePerCentPointsRoundedHalfUp) {
  std::set<std::string> wrong;
  bool read = false;
  const Student right = RightStudent();
  const auto student = [&] {
    if (!read && ScreenShows("df numerator")) {
      read = true;
      for (int denominator = 1; denominator <= MaxDenominatorDf; ++denominator) {
        for (int numerator = 1; numerator <= MaxNumeratorDf; ++numerator) {
          const int x = 40 + 56 * (numerator - 1);
          const int y = 25 + 10 * denominator;
          const std::string shown = Trimmed(ScreenText({x, y, x + 55, y}));
          if (shown != TableText(numerator, denominator)) {
            wrong.insert("(" + std::to_string(numerator) + ", " + std::to_string(denominator) +
                         ") shows " + shown + ", not " + TableText(numerator, denominator));
          }
        }
      }
    }
    return right();
  };
  EXPECT_THAT(Play(student), IsEmpty());
  EXPECT_TRUE(read);
  EXPECT_THAT(wrong, IsEmpty());
}

// Each critical value that the quiz asks for is typed one below and one above in its last digit,
// and then as it is. The quiz goes on until it has asked for every entry that it can.
TEST(CriticalF, TheQuizWantsTheValueToTheLastDigitShown) {
  constexpr std::size_t Entries = 4 * 14;
  std::set<std::pair<int, int>> asked;
  std::set<std::string> faults;
  int tries = 0;
  std::string typed;
  const auto student = [&]() -> Keys {
    if (WhatIsAwaited() != Awaiting::Answer) {
      if (!typed.empty() && ScreenShows("Good!") != (tries == 3)) {
        faults.insert(typed + (tries == 3 ? " was refused" : " was taken"));
      }
      if (ScreenShows("Good!") || tries == 3) tries = 0;
      typed.clear();
      return Enter;
    }
    if (ScreenShows("Do we conclude")) return "yes" + Enter;
    if (ScreenShows("Should we reject")) {
      // A wrong decision keeps the quiz going.
      const bool reject = ValueAfter("Computed F-ratio") > ValueAfter("Critical F-value");
      return (reject == (asked.size() == Entries) ? "yes" : "no") + Enter;
    }
    const int numerator = static_cast<int>(ValueAfter("dfBG"));
    const int denominator = static_cast<int>(ValueAfter("dfWG"));
    asked.emplace(numerator, denominator);
    const int cents[] = {-1, 1, 0};
    typed = TableText(numerator, denominator, cents[tries++]);
    return typed + Enter;
  };
  EXPECT_THAT(Play(student), IsEmpty());
  EXPECT_EQ(asked.size(), Entries);
  EXPECT_THAT(faults, IsEmpty());
}

TEST(CriticalF, RandomTestsReachEveryEntryOffTheDiagonalAndAreNeverACloseCall) {
  std::set<std::tuple<int, int, bool>> seen;
  for (int seed = 0; seed < 5000; ++seed) {
    SeedRandom(seed);
    const FTest test = RandomFTest();
    const double distance = std::abs(test.computed - CriticalF(test));
    ASSERT_NE(test.numeratorDf, test.denominatorDf) << "seed " << seed;
    ASSERT_TRUE(distance >= 0.2 && distance <= CriticalF(test) / 2) << "seed " << seed;
    seen.emplace(test.numeratorDf, test.denominatorDf, test.computed > CriticalF(test));
  }
  EXPECT_EQ(seen.size(), 2u * 4 * 14);
}

}  // namespace
