// All that the student is asked.
#pragma once

#include <optional>

#include "platform/numbers.h"

// Names the lesson that should come first, and ends the program unless the student wants to go on.
void ConfirmPrerequisite();

// Asks, below the pen, whether the standard situation rejects the null hypothesis.
void AskQuest1();

// Asks, below the short plot, whether this mean rejects the null hypothesis at this cutoff.
void AskQuest4(Real6 mean, Real6 cutoff);

// Asks until a letter from A to E is chosen and returns it; none for ENTER alone, if that is
// allowed.
std::optional<char> ReadChoiceLetter(bool enterAllowed);
