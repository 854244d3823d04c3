// Two experiments on sleep deprivation, from their design to the decision.
#pragma once

// The groups do not differ significantly.
void RunForwardAlphabetExample();

// The groups differ significantly.
void RunBackwardAlphabetExample();
