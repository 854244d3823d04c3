// The advice that ends the two lessons on reading sums.
#pragma once

#include "toolkit/score_report.h"

// To go on takes two thirds of the answers right, and more than half right at the first try.
Advice AdviceOnDrills();
