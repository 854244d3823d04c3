/*
 * Lists prompts with replies the lesson should accept and replies it should refuse.
 */
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts = {
    {"examples again?", {"yes" + Enter, "no thanks" + Enter}, {Enter, " yes" + Enter}},
    {"Press any key to start the car.", {" "}, {}},
};
