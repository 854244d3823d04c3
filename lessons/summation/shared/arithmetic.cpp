/*
 * Adds up terms and writes the addition out, taking the printed total from the same terms.
 */
#include "lessons/summation/shared/arithmetic.h"

#include <numeric>

#include "toolkit/prose.h"

int TotalOf(const std::vector<int>& terms) {
  return std::accumulate(terms.begin(), terms.end(), 0);
}

Text255 WorkedSum(const std::vector<int>& terms, const char* plus) {
  Text255 text;
  for (const int term : terms) {
    // Puts the sign before every term but the first.
    if (!text.Empty()) text += plus;
    text += IntToText(term);
  }
  return text + " = " + IntToText(TotalOf(terms));
}
