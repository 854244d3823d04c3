// The start and the end of a lesson.
#pragma once

#include "platform/fonts/stroked_font.h"
#include "platform/text255.h"

// What StartLesson was given; it names the progress log.
inline Text255 LessonId;

// Who the progress log is about.
inline Text255 StudentName;

// Readies the runtime; every program does this before its lesson's main block.
void RuntimeUnitInit(const char* programName);

// Registers a stroked font that the lesson carries; call it before StartLesson.
void FontUnitInit(const StrokedFont& font);

// Enters graphics, draws the status line and puts every setting at its default.
// Without a display it says so and ends the program with code 1.
void StartLesson(const Text255& id);

// Writes the progress log, if one is kept, and ends the program with code 0.
[[noreturn]] void EndLesson();
