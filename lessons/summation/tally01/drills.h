// One pass of each of the two drills.
#pragma once

// Four questions: the lower and the upper limit of two highlighted runs of scores.
void RunIndexLimitDrill();

// Three questions: the sum of nine values, of some of them, and of all without limits.
void RunSumValueDrill();
