/*
 * Draws a random split and random scores, then bends or repeats the draws until they suit the
 * lesson. SplitClass keeps a tally for each group, while the scores are rejected and redrawn one
 * by one and then by whole groups.
 */
#include "lessons/anova/fratio01/groups.h"

#include <cmath>

#include "platform/random.h"

namespace {

constexpr int LongestRun = 3;

struct Tally {
  int count = 0;
  int run = 0;
};

// Says no to a full group, and to one with three in a row unless the other is full.
bool GetsNextStudent(const Tally& preferred, const Tally& other) {
  if (preferred.count == GroupSize) return false;
  return other.count == GroupSize || preferred.run < LongestRun;
}

// Twelve uniform reals add up to a nearly normal one with mean 6 and variance 1.
Real6 RandomNormal(Real6 mean, Real6 deviation) {
  Real6 sum = 0;
  for (int term = 0; term < 12; ++term) sum += Random();
  return mean + deviation * (sum - 6);
}

// Redraws instead of clamping, which would pile up scores at 0 and 9.
int RandomScore(Real6 target) {
  int score;
  do {
    score = Round(RandomNormal(target, 2));
  } while (score < 0 || score > 9);
  return score;
}

GroupScores GenerateGroupScores(Real6 target) {
  GroupScores group;
  do {
    Real6 sum = 0;
    for (int& score : group.scores) {
      score = RandomScore(target);
      sum += score;
    }
    group.mean = sum / GroupSize;
  } while (std::abs(group.mean - target) >= 0.5);
  return group;
}

}  // namespace

ClassSplit SplitClass() {
  ClassSplit inRedGroup;
  Tally red, blue;
  for (int student = 0; student < StudentCount; ++student) {
    // The group that is behind is the likelier, so that neither fills up early.
    const Real6 blueShare = student == 0 ? 0.5 : static_cast<Real6>(blue.count) / student;
    // With blue at 6 of 10, a draw of 0.3 is below 0.6 and prefers red; the student turns blue if
    // red may not take one.
    const bool toRed =
        Random() < blueShare ? GetsNextStudent(red, blue) : !GetsNextStudent(blue, red);
    Tally& joined = toRed ? red : blue;
    Tally& other = toRed ? blue : red;
    ++joined.count;
    ++joined.run;
    other.run = 0;
    inRedGroup[student] = toRed;
  }
  return inRedGroup;
}

TestResults GenerateTwoGroups(Real6 redTarget, Real6 blueTarget) {
  TestResults results;
  results.red = GenerateGroupScores(redTarget);
  do {
    results.blue = GenerateGroupScores(blueTarget);
  } while (results.blue.mean == results.red.mean);
  return results;
}
