#pragma once

// From the title, through the product of deviations and the covariance, to the formulas for r.
void PresentPearsonDerivation();
