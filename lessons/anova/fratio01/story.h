// The story of a class that is split in two, taught and tested.
#pragma once

// Both groups are treated alike, so their means differ only by chance.
void TellSameTeacherStory();

// The blue group has a different seating plan, and does better.
void TellSeatingPlanStory();
