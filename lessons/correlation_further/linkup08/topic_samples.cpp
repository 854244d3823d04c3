/*
 * Makes the point sets that the topics plot and computes the statistics they print. Most samples
 * start from the toolkit's generator, whose result is copied into a vector of points; the arch is
 * built directly. People are made either by splitting one sample with a rule about a diagonal or
 * by joining two samples. Random numbers are drawn throughout, so a caller that wants a fresh
 * sample has to seed first.
 */
#include "lessons/correlation_further/linkup08/topic_samples.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "toolkit/random_ranges.h"

namespace {

// The squared distances of y from its mean, not divided by the count. The list must not be empty,
// as the mean divides by its size.
Real6 SumOfSquaresOfY(const Points& points) {
  Real6 sum = 0;
  for (const WorldPoint& point : points) sum += point.y;
  const Real6 mean = sum / std::ssize(points);
  Real6 squares = 0;
  for (const WorldPoint& point : points) squares += (point.y - mean) * (point.y - mean);
  return squares;
}

People SplitBy(bool (*isMale)(WorldPoint), const Points& points) {
  People people;
  for (const WorldPoint& point : points) {
    people.push_back({point, isMale(point) ? Sex::Male : Sex::Female});
  }
  return people;
}

// Near the diagonal a coin decides, so that the groups mingle a little.
bool IsRoughlyAboveRisingDiagonal(WorldPoint point) {
  // The coin is tossed only within 0.1 of the diagonal: (0.5, 0.55) may become either sex, while
  // (0.3, 0.6) is always male.
  return std::abs(point.y - point.x) < 0.1 ? RandomRealBetween(0, 1) > 0.5 : point.y > point.x;
}

bool IsAboveFallingDiagonal(WorldPoint point) {
  // For (0.6, 0.7), 0.4 is below 0.7, so the person is male. A point exactly on the diagonal
  // counts as female.
  return 1 - point.x < point.y;
}

}  // namespace

std::optional<Real6> CorrelationOf(const Points& points) {
  std::vector<Real6> x, y;
  for (const WorldPoint& point : points) {
    x.push_back(point.x);
    y.push_back(point.y);
  }
  return PearsonR(x, y);
}

Points RandomSample(Real6 correlation, int size) {
  // The generator takes its target from this shared variable and leaves its result in SampleX and
  // SampleY, so the target is set first and the points are copied out before another sample is
  // made.
  TargetCorrelation = correlation;
  GenerateCorrelatedSample(size);
  Points points;
  for (int i = 0; i < size; ++i) points.push_back({SampleX[i], SampleY[i]});
  return points;
}

Points PointsBeyond(Real6 cut, const Points& points) {
  Points beyond;
  for (const WorldPoint& point : points) {
    if (point.x > cut) beyond.push_back(point);
  }
  return beyond;
}

Points RandomInvertedU() {
  Points points;
  for (int level = 1; level <= 9; ++level) {
    const Real6 x = 0.1 * level;
    // The arch is part of a circle around (0.5, 0): 0.447 high at x 0.5 and 0.2 at x 0.1 and 0.9.
    // The square subtracted is at most 0.16, so the root is taken of a positive number.
    const Real6 arch = std::sqrt(0.2 - (x - 0.5) * (x - 0.5));
    for (const int side : {-1, 0, 1}) {
      // Side -1 goes below the arch, 0 stays on it and 1 goes above. All three share the very same
      // x, which the grouping in EtaSquared relies on.
      points.push_back({x, arch + side * RandomRealBetween(0.02, 0.1)});
    }
  }
  return points;
}

Real6 EtaSquared(const Points& points) {
  // Points fall in one group only when their x is exactly equal, so this suits samples with fixed
  // levels; if every x differed, the result would be 1.
  std::map<Real6, Points> groups;
  for (const WorldPoint& point : points) groups[point.x].push_back(point);
  Real6 within = 0;
  for (const auto& [x, group] : groups) within += SumOfSquaresOfY(group);
  // What is left after the spread within the groups is taken out: 0.2 within out of 1.0 in total
  // gives 0.8. The y values must not all be equal, or the total is zero.
  return 1 - within / SumOfSquaresOfY(points);
}

Points RandomSampleWithExtremes() {
  Points points = RandomSample(0, 20);
  // Brings the largest x to 0.35, and to 0.4 after the shift by 0.05. Both axes get the same
  // positive factor and shift, so the correlation of zero is kept.
  const Real6 shrink = 0.35 / std::ranges::max(points, {}, &WorldPoint::x).x;
  for (WorldPoint& point : points) point = {point.x * shrink + 0.05, point.y * shrink + 0.05};
  // Added last on purpose of order: the screen finds the extreme points as the last two.
  for (int extreme = 0; extreme < 2; ++extreme) {
    points.push_back({RandomRealBetween(0.7, 0.9), RandomRealBetween(0.7, 0.9)});
  }
  return points;
}

Points ScoresOf(const People& people) {
  Points points;
  for (const Person& person : people) points.push_back(person.scores);
  return points;
}

Points ScoresOf(const People& people, Sex sex) {
  Points points;
  for (const Person& person : people) {
    if (person.sex == sex) points.push_back(person.scores);
  }
  return points;
}

People RandomGroupsHidingCorrelation() {
  return SplitBy(IsRoughlyAboveRisingDiagonal, RandomSample(0, PeopleInSample));
}

People RandomGroupsMakingCorrelation() {
  return SplitBy(IsAboveFallingDiagonal, RandomSample(0.7, PeopleInSample));
}

People RandomOppositeGroups() {
  const Points males = RandomSample(0.75, PeopleInSample / 2);
  const Points females = RandomSample(-0.75, PeopleInSample / 2);
  People people;
  // Both samples have 25 points, so one index serves both; the sexes alternate in the list.
  for (std::size_t i = 0; i < males.size(); ++i) {
    people.push_back({males[i], Sex::Male});
    people.push_back({females[i], Sex::Female});
  }
  return people;
}
