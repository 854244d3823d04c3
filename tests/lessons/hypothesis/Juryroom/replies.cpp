#include "tests/support/students.h"

namespace {

const Keys LongReply = "far more than a single letter" + Enter;

}  // namespace

// Each experiment gets its five choices, the longest alpha first, and is then left.
const std::vector<Prompt> LessonPrompts = {
    {"Do you want to continue ?",
     {"yes" + Enter},
     {Enter, "perhaps, perhaps not" + Enter, " y" + Enter}},
    {"Enter your choice >", {"e" + Enter, "A" + Enter}, {Enter, LongReply, " a" + Enter}},
    {"(or ENTER to continue the lesson) >",
     {"b" + Enter, "c" + Enter, "d, please" + Enter, Enter},
     {LongReply, " " + Enter}},
};
