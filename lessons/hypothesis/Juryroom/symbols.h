// The lesson's symbols. Each writer without arguments is also a piece of prose.
#pragma once

#include "toolkit/prose.h"

// The sample mean.
void WriteXBar();

// The mean of a sampling distribution.
void WriteMuXBar();

// The standard error of the mean.
void WriteSigmaXBar();

// The square root of n.
void WriteRootN();

// The null and the alternative hypothesis.
void WriteH0();
void WriteH1();

// The mean and the standard deviation of the population that the subscript names.
Piece Mu(const Text255& subscript);
Piece Sigma(const Text255& subscript);
