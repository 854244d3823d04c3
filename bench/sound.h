// What a student hears, recorded from a private sound server.
#pragma once

// Records the beep of an empty answer in a lesson and the beep of a key in a bare SDL program,
// through an idle, a running and a suspended output, and times each from its key; records the
// opening tunes of a lesson with tunes beside its pictures; prints the figures, each with its
// verdict.
void MeasureSound(const char* quizLesson, const char* tuneLesson, const char* bareProgram);
