// The parts of the sigma notation.
#pragma once

// Labels and explains the six components of a sum, one at a time.
void ShowSigmaComponents();

// Tells when the limits may be left out.
void ShowAbbreviatedNotation();
