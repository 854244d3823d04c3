// The animations with which the lesson opens and closes.
#pragma once

// Starts the runtime, builds the pictures and plays the title. The title takes over the whole
// screen, so StartLesson must be called again after it.
void ShowTitleSequence();

// Says goodbye and gives away who the children were.
void ShowClosingSequence();
