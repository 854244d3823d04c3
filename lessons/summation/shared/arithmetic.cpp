#include "lessons/summation/shared/arithmetic.h"

#include <numeric>

#include "toolkit/prose.h"
#include "toolkit/random_real.h"

int RandomIntInRange(int low, int high) {
  return Trunc(RandomRealBetween(low, high));
}

int TotalOf(const std::vector<int>& terms) {
  return std::accumulate(terms.begin(), terms.end(), 0);
}

Text255 WorkedSum(const std::vector<int>& terms, const char* plus) {
  Text255 text;
  for (const int term : terms) {
    if (!text.Empty()) text += plus;
    text += IntToText(term);
  }
  return text + " = " + IntToText(TotalOf(terms));
}
