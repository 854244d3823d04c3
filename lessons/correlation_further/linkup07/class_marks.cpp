/*
 * Keeps the marks of the class as constants and derives sorted copies, averaged ranks and sums
 * from them. The ranks are stored beside the scores rather than worked out, so a changed score
 * needs its ranks changed by hand.
 */
#include "lessons/correlation_further/linkup07/class_marks.h"

#include <algorithm>
#include <vector>

namespace {

int CountWithPhysicsScore(int score) {
  return static_cast<int>(std::ranges::count(ClassList, score, &Pupil::physicsScore));
}

}  // namespace

const Pupils ClassList = {{
    {"FRED", 44, 11, 6, 53, 10},
    {"ETHEL", 58, 7, 5, 68, 7},
    {"BRUCE", 55, 8, 11, 57, 9},
    {"JANE", 96, 1, 3, 89, 1},
    {"JOAN", 80, 3, 1, 80, 2},
    {"BILL", 87, 2, 4, 72, 4},
    {"KAREN", 60, 6, 2, 68, 5},
    {"PETER", 72, 4, 9, 80, 3},
    {"HELEN", 50, 10, 12, 48, 12},
    {"JIM", 62, 5, 7, 68, 6},
    {"BRIAN", 38, 12, 10, 50, 11},
    {"JUDY", 52, 9, 8, 59, 8},
}};

Pupils InOrderOf(Mark rank) {
  Pupils pupils = ClassList;
  std::ranges::sort(pupils, {}, rank);
  return pupils;
}

Real6 AveragedPhysicsRank(const Pupil& pupil) {
  Real6 sum = 0;
  // The pupil is in the list too, so the count is at least 1. For KAREN, 68 gives (5+6+7)/3 = 6.
  for (const Pupil& other : ClassList) {
    if (other.physicsScore == pupil.physicsScore) sum += other.physicsRank;
  }
  return sum / CountWithPhysicsScore(pupil.physicsScore);
}

bool IsTiedInPhysics(const Pupil& pupil) {
  return CountWithPhysicsScore(pupil.physicsScore) > 1;
}

PearsonSums SumsOfRanks() {
  std::vector<int> x, y;
  for (const Pupil& pupil : ClassList) {
    x.push_back(pupil.readingRank);
    y.push_back(pupil.mathematicsRank);
  }
  return SumsOfScores(x, y);
}
