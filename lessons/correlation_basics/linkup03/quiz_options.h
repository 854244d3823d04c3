// The coefficients that a question offers as a, b, c and d.
#pragma once

#include <array>

#include "platform/numbers.h"

using QuizOptions = std::array<Real6, 4>;

// High positive, very low, negative and 0.1; the negative one is always the strongest.
QuizOptions RandomStrengthOptions();

// Strong positive, moderate positive, about zero and negative: far enough apart to tell by eye.
QuizOptions RandomScatterplotOptions();
