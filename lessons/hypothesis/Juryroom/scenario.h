// The story of the sixteen children, and the two hypotheses about them.
#pragma once

// Says what the lesson is about.
void IntroduceLesson();

// Presents the two races, their IQs, the sample and the question to be decided.
void TellTheStory();

// States the hypotheses, in words and then formally, under a banner with the data.
void StateHypotheses();
