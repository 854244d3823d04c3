// The class of twelve that all the tables of this lesson are about.
#pragma once

#include <array>

#include "platform/numbers.h"
#include "toolkit/pearson_formula.h"

struct Pupil {
  const char* name;
  int readingScore;
  int readingRank;
  int mathematicsRank;
  int physicsScore;
  int physicsRank;  // as if no scores were tied
};

using Pupils = std::array<Pupil, 12>;

// One of a pupil's numbers.
using Mark = int Pupil::*;

// In the order of the tables that are not sorted.
extern const Pupils ClassList;

// The class from rank 1 down.
Pupils InOrderOf(Mark rank);

// The mean of the physics ranks of all who have this pupil's score.
Real6 AveragedPhysicsRank(const Pupil& pupil);

// Whether another pupil has the same physics score.
bool IsTiedInPhysics(const Pupil& pupil);

// The values of the formula for r, with the ranks in reading as X and in mathematics as Y.
PearsonSums SumsOfRanks();
