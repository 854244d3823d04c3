// For the lessons that have no prompts but ENTER waits and judged questions.
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts;
