/*
 * Lists replies that the offer of another example accepts or refuses.
 */
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts = {
    {"another example ?", {"Yes" + Enter, "n" + Enter}, {"not just now, thanks" + Enter, Enter}}};
