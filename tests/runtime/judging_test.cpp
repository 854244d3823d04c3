/*
 * Checks how MatchAnswer compares an answer with a pattern, whose alternatives are separated by
 * bars. Words are compared with some tolerance, numbers by value, and SetJudging makes single
 * aspects strict. The text tests pass the answer directly, while the tests of integer and real
 * patterns first type it through Answer. The last test covers the limit on the number of patterns.
 */
#include "tests/support/on_screen.h"

namespace {

using Judging = OnScreen;

struct TextCase {
  const char* pattern;
  std::vector<const char*> accepted, refused;
};

// Judges with whatever SetJudging has set before the call, so the same pattern can be checked
// under different switches.
void Check(std::initializer_list<TextCase> cases) {
  for (const auto& [pattern, accepted, refused] : cases) {
    for (const char* answer : accepted) {
      EXPECT_TRUE(MatchAnswer(pattern, answer, PatternText)) << answer << " for " << pattern;
    }
    for (const char* answer : refused) {
      EXPECT_FALSE(MatchAnswer(pattern, answer, PatternText)) << answer << " for " << pattern;
    }
  }
}

TEST_F(Judging, WordsAreForgivenTheirCasePunctuationAndSmallSlips) {
  // One wrong, missing or extra letter is forgiven, as in posative, positiv and possitive. Two
  // extra letters, as in nnoo, or two swapped ones, as in on, are not. An empty alternative counts
  // only in front: |0 accepts an empty answer, but y| does not.
  Check({{"y|yes", {"Y", " Yes ", "YES!", "yes ."}, {"", "no", "yes sir"}},
         {"positive", {"posative", "positiv", "possitive", "poxsitive"}, {"negative", "posit"}},
         {"no", {"n o", "noo"}, {"on", "nnoo"}},
         {"|0", {""}, {"1"}},
         {"y|", {"y"}, {""}}});
}

TEST_F(Judging, ANumberGoesByItsValueAndHasNoCloseMatch) {
  // A number next to the pattern's is a different answer, not a slip: 255 is refused for 254,
  // although one wrong letter in a word would pass. Digits alone are not enough either, so 693 is
  // refused for 0.693. In a mixed pattern the word keeps its tolerance, and rxyy passes for rxy.
  Check({{"11", {"11"}, {"1", "111"}},
         {"10", {"10!"}, {"100", "1.0"}},
         {"254", {"254.", " 254 ", "254 .", "+254", "254.0"}, {"2.54", ".254", "255", "-254"}},
         {"0.693|.693", {".693", "0.693."}, {"693", "6.93", "0693", ".694"}},
         {"rxy|.45", {"rxyy", ".45", "0.450"}, {"45"}}});
}

// With exact spelling a blank may only separate groups of three digits, as in 1 849. Tolerant
// spelling also takes 18 49, since removing the blank gives the same number. A blank never stands
// for a missing point, so 0 5 is not .5, and 1 8490 stays a different number.
TEST_F(Judging, ABlankInsideANumberCountsForNothingWhereSpellingIsTolerantElseOnlyByThousands) {
  // Whether the answer matches with tolerant spelling, and with exact spelling.
  const struct {
    const char *pattern, *answer;
    bool tolerant, exact;
  } cases[] = {{"16", "1 6", true, false},
               {"-12", "- 12", true, false},
               {"0.5|.5", "0 . 5", true, false},
               {".5", ". 5", true, false},
               {".5", "+ .5", true, false},
               {"5", "5. 0", true, false},
               {"254", "2 54", true, false},
               {"254", "25 4", true, false},
               {"254", "+ 254", true, false},
               {"1849", "18 49", true, false},
               {"1849", "184 9", true, false},
               {"1849", "1  849", true, false},
               {"12345", "1 2345", true, false},
               {"12345", "1 23 45", true, false},
               {"1000000.5", "1000 000.5", true, false},
               {"1000000.5", "1 000 000. 5", true, false},
               {"1849", "1 849", true, true},
               {"1849", " 1 849. ", true, true},
               {"1849", "1,849", true, true},
               {"1849", "1 849.0", true, true},
               {"12345", "+12 345", true, true},
               {"1000000.5", "1 000 000.5", true, true},
               {"254", "254 .", true, true},
               {"254", "254!", true, true},
               {"5", "5 .", true, true},
               {".5", ".5 .", true, true},
               {".5", "0 5", false, false},
               {"5", "0 . 5", false, false},
               {"5", ". 5", false, false},
               {"1849", "1 8490", false, false},
               {"1000000.5", "1 000 0000.5", false, false},
               {"22", "2", false, false},
               {"26", "2 26", false, false},
               {"-999", "- 99", false, false}};
  for (const auto& [pattern, answer, tolerant, exact] : cases) {
    SetJudging(TolerantSpelling);
    EXPECT_EQ(MatchAnswer(pattern, answer, PatternText), tolerant) << answer << " for " << pattern;
    SetJudging(ExactSpelling);
    EXPECT_EQ(MatchAnswer(pattern, answer, PatternText), exact) << answer << " for " << pattern;
  }
}

TEST_F(Judging, EachSwitchCanBeMadeStrict) {
  // Minding case does not switch off the tolerance for slips: YESS still passes while yes fails.
  SetJudging(MindCase);
  Check({{"YES", {"YESS"}, {"yes"}}});
  SetJudging(ExactSpelling);
  Check({{"YES", {"YES!"}, {"YESS"}}});
  SetJudging(MindPunctuation);
  // Blanks around the answer stay free even when punctuation counts, and the mark after a number
  // is refused as well.
  Check({{"YES|5", {" YES "}, {"YES!", "5!"}}});
}

TEST_F(Judging, NumberPatternsGoByValue) {
  // Reals match within a small tolerance that lies between 0.000000001 and 0.0001 at 2.5. Integers
  // are compared after dropping the fraction, so 12.9 matches 12 and 11.9 does not. A word is not
  // read as zero.
  const struct {
    Text255 pattern;
    PatternKind kind;
    const char* line;
    bool matches;
  } cases[] = {{RealToExponentForm(2.5), PatternReal, "2.500000001", true},
               {RealToExponentForm(2.5), PatternReal, "2.5001", false},
               {RealToExponentForm(-4.1), PatternReal, "-4.10", true},
               {RealToExponentForm(0), PatternReal, "0.0", true},
               {RealToExponentForm(0), PatternReal, "zero", false},
               {"12", PatternInteger, "+12.9", true},
               {"12", PatternInteger, "11.9", false},
               {"254", PatternInteger, "2 54", true},
               {RealToExponentForm(0.5), PatternReal, "0 . 5", true}};
  for (const auto& [pattern, kind, line, matches] : cases) {
    Answer(line);
    EXPECT_EQ(MatchAnswer(pattern, AnswerText, kind), matches) << line;
  }
}

TEST_F(Judging, AnEleventhPatternIsIgnored) {
  // The list holds ten patterns, and a further one leaves it as it was.
  for (int value = 1; value <= 11; ++value) AddWrongReal(value, "");
  EXPECT_EQ(WrongList.count, 10);
}

}  // namespace
