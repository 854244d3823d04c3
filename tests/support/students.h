// Simulated students. They serve every lesson: judged questions they answer from the runtime's
// pattern lists, and any other prompt from the lesson's table of replies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scripted_host.h"

enum class Awaiting {
  EnterKey,  // the "Press ENTER" box is up
  Answer,    // a judged question
  Reply,     // a menu, an offer to repeat, "press any key"
};

// What the lesson is waiting for now.
Awaiting WhatIsAwaited();

// Gives the keys to press when the lesson waits.
using Student = std::function<Keys()>;

// How to reply to a prompt that is not judged.
struct Prompt {
  std::string text;             // of all those on the screen, the one written last is replied to
  std::vector<Keys> replies;    // given in turn, and round again; they must lead to the end
  std::vector<Keys> refusable;  // what the prompt should refuse
};

// A lesson that has prompts defines this in replies.cpp in its folder of tests.
extern const std::vector<Prompt> LessonPrompts;

// Answers everything right at the first try.
Student RightStudent();

// Types what `answer` returns at every judged question, and is the right student elsewhere.
Student AnsweringStudent(const std::function<std::string()>& answer);
Student AnsweringStudent(const std::function<int()>& answer);

// First gives the anticipated wrong answers, an unrecognised one and an empty line: with an odd
// seed until the tries are used up, with an even one only once. Learns a question that keeps
// coming back.
Student MistakenStudent(int seed);

// Hits so many random keys, with an earnest answer now and then so as to get on, then stops the
// lesson with F10.
Student RandomStudent(int seed, int keyCount);

// Presses F1, F5 and F10 before and in the middle of all that another student types, and returns
// from each. The clock stands still meanwhile, so the lesson draws the same data.
Student DistractedStudent(const Student& student);
