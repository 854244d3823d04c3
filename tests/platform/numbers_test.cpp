/*
 * Checks the conversion of numbers to text and back, the length limit of Text255, and the random
 * numbers. The conversions are tested with tables of cases. The random tests seed the generator
 * first, from a fixed number or from the scripted clock, so that each run draws the same values.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/support/scripted_host.h"

namespace {

TEST(NumberText, RoundsHalfUpAsADecimalWould) {
  // A value such as 4.35 has no exact binary form, yet it must round as the written decimal does:
  // 4.35 gives 4.4 and 4.349 gives 4.3. A negative value that rounds to zero loses its sign.
  const struct {
    Real6 value;
    int width, decimals;
    const char* text;
  } cases[] = {{4.05, 0, 1, "4.1"},
               {4.25, 0, 1, "4.3"},
               {4.35, 0, 1, "4.4"},
               {-4.35, 0, 1, "-4.4"},
               {4.349, 0, 1, "4.3"},
               {9.995, 0, 2, "10.00"},
               {0.5, 0, 0, "1"},
               {0.005, 0, 2, "0.01"},
               {-0.04, 4, 1, " 0.0"},
               {-1e-17, 0, 1, "0.0"},
               {0, 5, 2, " 0.00"},
               {-0.7, 3, 2, "-0.70"},
               {1e13, 0, 1, "10000000000000.0"}};
  for (const auto& [value, width, decimals, text] : cases) {
    EXPECT_EQ(RealToStr(value, width, decimals).View(), text) << value;
  }
  EXPECT_EQ(IntToStr(-12, 5).View(), "  -12");
  // The width is a minimum, so a longer number is not cut.
  EXPECT_EQ(IntToStr(1234, 2).View(), "1234");
}

TEST(NumberText, ReadsDecimalsAndNothingElse) {
  const std::pair<const char*, Real6> numbers[] = {{"12", 12},    {"-7.9", -7.9},  {"+.5", 0.5},
                                                   {"254.", 254}, {"2.5e3", 2500}, {"1E-2", 0.01}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(ParseNumber(text), value) << text;
  for (const char* text :
       {"", ".", "-", "--1", "+-1", "1,5", "1.2.3", "1e", "e1", "nan", "-inf", "0x10", "1e999"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
}

TEST(Text255, CutsWhatWouldMakeItLonger) {
  EXPECT_EQ(Text255(std::string(300, 'a')).Length(), 255);
  // There is room for one more character after 254, so the b stays and the c is dropped.
  EXPECT_EQ((Text255(std::string(254, 'a')) + "bc").View(), std::string(254, 'a') + "b");
}

TEST(RandomNumbers, AreTheSameEverywhereUntilSeededFromTheClock) {
  SeedRandom(0);
  // The leading bits of SplitMix64's published first output for the seed 0.
  EXPECT_EQ(Random(1 << 24), 0xE220A8);
  Machine = {};
  Randomize();
  const Real6 first = Random();
  // Randomize takes its seed from the clock, so the clock has to move for a different sequence.
  Machine.now += 10'000;
  Randomize();
  EXPECT_NE(Random(), first);
}

TEST(RandomNumbers, ReachEveryValueBelowTheBoundEqually) {
  SeedRandom(1);
  std::array<int, 3> counts = {};
  // at throws for an index of 3 or more, so a draw outside the bound also fails the test.
  for (int draw = 0; draw < 30'000; ++draw) ++counts.at(Random(3));
  for (const int count : counts) EXPECT_NEAR(count, 10'000, 300);
}

}  // namespace
