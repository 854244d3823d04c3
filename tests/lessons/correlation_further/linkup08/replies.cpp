/*
 * Lists single keys that the menu and the question accept or refuse.
 */
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts = {
    {"Enter your choice (1-8) >",
     {"1", "2", "3", "4", "5", "6", "7", "5", "8"},
     {"0", "9", Enter, "W"}},
    {"Answer a,b,c or d >", {"b", "D"}, {"e", "1", " ", Enter}},
};
