/*
 * Lists replies that the offer of another example accepts or refuses.
 */
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts = {
    {"try another example ?",
     {"yes" + Enter, "n" + Enter},
     {"perhaps" + Enter, " y" + Enter, Enter}},
};
