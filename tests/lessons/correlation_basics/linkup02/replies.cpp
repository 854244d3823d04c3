/*
 * Lists the replies that the offer of more should accept or refuse.
 */
#include "tests/support/students.h"

const std::vector<Prompt> LessonPrompts = {
    {"some more ?", {"Yes please" + Enter, "n" + Enter}, {Enter, " yes" + Enter, "ok" + Enter}},
};
