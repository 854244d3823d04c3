// Readings of the clock for the progress log.
#pragma once

#include "platform/text255.h"

// The time of day in hundredths of a second.
int GetTimeHund();

// Notes that a question starts now.
void StartQuestionTimer();

// The whole seconds since StartQuestionTimer, also across midnight.
int ElapsedSeconds();

// Today as day/month/year.
Text255 DateString();

// The time of day as hh:mm:ss.
Text255 TimeString();
