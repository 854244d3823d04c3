// The topics of the menu. Each runs from its title to a cleared screen.
#pragma once

// A relationship that is not linear, measured by r and by eta squared.
void PresentLinearity();

// Two extreme scores that make a correlation out of none.
void PresentExtremeScores();

// Three samples whose males and females correlate otherwise than the whole.
void PresentSubgroups();

// A correlation that drops when only the high scorers are considered.
void PresentRangeRestriction();

// Why a correlation shows no cause. It leaves the text opaque.
void PresentCausation();

// Unreliable scores lower a correlation.
void PresentUnreliability();

// Skewed scores limit the range of r.
void PresentSkewness();
