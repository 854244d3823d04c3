// Runs of subscripts, and sums written out.
#pragma once

#include <vector>

#include "platform/text255.h"

// Consecutive subscripts, both ends included.
struct IndexRange {
  int from, to;
};

// The terms added up.
int TotalOf(const std::vector<int>& terms);

// The addition written out with `plus` between the terms, as in "2+0+1 = 3".
Text255 WorkedSum(const std::vector<int>& terms, const char* plus);
