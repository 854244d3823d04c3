// The six rules on one page, which is also the lesson's F5 screen.
#pragma once

// Shows the summary, tells the student of the F5 key and makes it work from then on.
void FinishRulesAndEnableSummaryKey();
