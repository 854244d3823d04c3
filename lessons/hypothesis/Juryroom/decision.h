// How the four characteristics together lead to a decision.
#pragma once

// Draws the whole decision in the tall plot, first at an alpha of .10 and then at .05.
void BringCharacteristicsTogether();

// States the decision rule, has the student apply it, and says how far it can be trusted.
void ExplainDecisionRule();
