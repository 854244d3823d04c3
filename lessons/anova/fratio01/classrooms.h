// Where the students stand and sit, and how they get there. Whatever changes one student at a time
// pauses after each, so that it can be watched.
#pragma once

#include "lessons/anova/fratio01/groups.h"

// Clears all that is below the class or the rooms, queues included, and starts body text there.
void StartCommentary(int x, int y);

// Draws the whole class in white.
void DrawClass();

// Gives each student of the class the colour of their group.
void ColourClass(const ClassSplit& inRedGroup);

// Moves the class into a red and a blue queue.
void FormQueues(const ClassSplit& inRedGroup);

// Draws two rooms with seats in rows and moves each queue into its room.
void EnterClassrooms();

// Draws both rooms full: the red group in rows, the blue group around the walls.
void DrawTwoSeatingPlans();

// Replaces the students of EnterClassrooms by their scores.
void ShowScoresInRows(const TestResults& results);

// Replaces the students of DrawTwoSeatingPlans by their scores.
void ShowScoresInTwoSeatingPlans(const TestResults& results);
