// The random samples of the topics, in the unit square. Nothing here draws or seeds.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/samples.h"

using Points = std::vector<WorldPoint>;

// Pearson's r; none for fewer than two points or a constant variable.
std::optional<Real6> CorrelationOf(const Points& points);

// A sample with exactly this correlation, from 0.1 to 0.9 on both axes.
Points RandomSample(Real6 correlation, int size);

// The points whose x is above the cut.
Points PointsBeyond(Real6 cut, const Points& points);

// Nine levels of x, each with a point below, on and above an arch.
Points RandomInvertedU();

// The share of the variance of y that lies between the groups of points with the same x.
Real6 EtaSquared(const Points& points);

// Twenty uncorrelated points in the lower left, then two in the upper right.
Points RandomSampleWithExtremes();

enum class Sex { Male, Female };

struct Person {
  WorldPoint scores;
  Sex sex;
};

using People = std::vector<Person>;

inline constexpr int PeopleInSample = 50;

// Everybody's scores.
Points ScoresOf(const People& people);

// The scores of one sex.
Points ScoresOf(const People& people, Sex sex);

// No correlation overall, but one within each sex: the males lie above the rising diagonal.
People RandomGroupsHidingCorrelation();

// A correlation of 0.7 overall, but less within each sex: the males lie above the falling diagonal.
People RandomGroupsMakingCorrelation();

// Males who correlate 0.75 and as many females who correlate -0.75.
People RandomOppositeGroups();
