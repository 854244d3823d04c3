#pragma once

// Readies the runtime and runs the main block of the lesson that is linked; it does not return.
void RunLessonProgram();
