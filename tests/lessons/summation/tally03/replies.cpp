#include "tests/support/students.h"

// Both quizzes and the review offer ask the same way, so each is repeated once.
const std::vector<Prompt> LessonPrompts = {
    {"Respond YES or NO >", {"yes" + Enter, "N" + Enter}, {Enter, " y" + Enter, "ok" + Enter}},
};
