// The three examples that are worked on the marks of the class.
#pragma once

// Sorts the reading scores and gives them ranks.
void RankTheReadingScores();

// Carries the ranks in reading and mathematics through Pearson's formula. Text stays opaque.
void CorrelateTheRanks();

// Ranks the physics scores, some of which are tied.
void AverageTheTiedRanks();
