// The six rules, each stated in a frame and then worked through with small numbers.
#pragma once

// Rule 1: a constant summed n times is n times the constant.
void PresentSumOfConstant();

// Rule 2: a constant factor can be brought out of a sum.
void PresentConstantFactor();

// Rule 3: summation distributes over addition.
void PresentDistribution();

// Rule 4: a sum of products is not the product of the sums.
void PresentSumOfProducts();

// Rule 5: a sum of squares is not the square of the sum.
void PresentSumOfSquares();

// Rule 6: a variable with only the outside index can be brought out of the inner sum.
void PresentOutsideFactor();
