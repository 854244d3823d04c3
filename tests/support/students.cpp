/*
 * Chooses the keys for each wait of a lesson by looking at the runtime's state and at the screen.
 * WhatIsAwaited sorts the wait into three kinds; RightStudent answers each correctly, and the
 * answering, mistaken and random students do something else at some waits and fall back on a right
 * student of their own. DistractedStudent wraps another student and puts side trips between its
 * keys. Each student is a closure with its own counts, so a copy goes on independently.
 */
#include "tests/support/students.h"

#include <charconv>
#include <map>
#include <random>
#include <stdexcept>

#include "runtime/lesson_runtime.h"
#include "tests/support/screen_reader.h"

namespace {

// After so many askings of one question the mistaken student knows it, or mastery would never come.
constexpr int AskingsToLearn = 4;

// Lessons seed from the clock, so without this a repeated exercise could draw the same data.
constexpr Microseconds ThinkingTime = 1'000'000;

bool OnSidePage() {
  return InStopDialog || ShowingPrevious || NavKeysOff;
}

// A line that matches the pattern; `choice` picks among its alternatives.
Keys LineFor(const AnswerPattern& entry, int choice) {
  Text255 pattern = entry.pattern;
  if (entry.kind != PatternText) {
    RemoveSpaces(pattern);
    char text[32];
    // The pattern has to hold a number, as the result of ParseNumber is used unchecked. to_chars
    // writes the shortest form that reads back as the same value.
    return std::string(text,
                       std::to_chars(text, std::end(text), *ParseNumber(pattern.View())).ptr) +
           Enter;
  }
  std::vector<std::string> alternatives(1);
  for (const char character : pattern) {
    if (character == '|') {
      alternatives.emplace_back();
    } else {
      alternatives.back() += character;
    }
  }
  // Empty alternatives are dropped, since they would type an empty line: "a||b" leaves two, and a
  // choice of 3 picks the second.
  std::erase(alternatives, "");
  return alternatives.at(choice % alternatives.size()) + Enter;
}

const Prompt& PromptOnScreen() {
  const std::string screen = ScreenText();
  const Prompt* latest = nullptr;
  std::size_t latestEnd = 0;
  for (const Prompt& prompt : LessonPrompts) {
    const std::size_t start = screen.rfind(prompt.text);
    // The end of the last occurrence decides, so a prompt that is still on the screen from earlier
    // loses to a later one. If two end at the same place, the one listed first in LessonPrompts
    // wins.
    if (start != std::string::npos && start + prompt.text.size() > latestEnd) {
      latest = &prompt;
      latestEnd = start + prompt.text.size();
    }
  }
  if (latest == nullptr) throw std::runtime_error("no reply is known to this screen:\n" + screen);
  return *latest;
}

std::vector<Keys> MistakesFor(int choice) {
  std::vector<Keys> mistakes;
  for (const AnswerPattern& entry : WrongList) mistakes.push_back(LineFor(entry, choice));
  // These two are there for every question, so the list is not empty even if WrongList is.
  mistakes.push_back("xx" + Enter);
  mistakes.push_back(Enter);
  return mistakes;
}

Keys RandomKey(std::mt19937& dice) {
  // ENTER is listed three times to make it likelier, which helps the lesson to move on.
  const Keys special[] = {Enter, Enter,       Enter,    Backspace,     F1,     F5,
                          F10,   {KeyEscape}, {KeyTab}, {KeyNotAscii}, {'\1'}, {KeyExtended, 72}};
  constexpr std::string_view Likely = "0123456789.-+abcdeyn ";
  switch (dice() % 3) {
    case 0:
      return special[dice() % std::size(special)];
    case 1:
      return {Likely[dice() % Likely.size()]};
    default:
      // Covers the printable characters of ASCII, from 32 to 126.
      return {static_cast<char>(' ' + dice() % 95)};
  }
}

}  // namespace

Awaiting WhatIsAwaited() {
  // This is tested first, so that entries in RightList do not make an ENTER wait look like a
  // question.
  if (EnterBoxShown() || InStopDialog) return Awaiting::EnterKey;
  return RightList.count > 0 ? Awaiting::Answer : Awaiting::Reply;
}

Student RightStudent() {
  return [given = std::map<const Prompt*, int>()]() mutable {
    Machine.now += ThinkingTime;
    if (WhatIsAwaited() == Awaiting::EnterKey) return Enter;
    if (WhatIsAwaited() == Awaiting::Answer) return LineFor(RightList.entries[0], QuestionsAsked);
    const Prompt& prompt = PromptOnScreen();
    // The replies go round: with two of them, the third time gives the first again.
    return prompt.replies[given[&prompt]++ % prompt.replies.size()];
  };
}

Student AnsweringStudent(const std::function<std::string()>& answer) {
  return [answer, right = RightStudent()] {
    return WhatIsAwaited() == Awaiting::Answer ? answer() + Enter : right();
  };
}

Student AnsweringStudent(const std::function<int()>& answer) {
  return AnsweringStudent([answer] { return std::to_string(answer()); });
}

Student MistakenStudent(int seed) {
  return [seed, right = RightStudent(), askings = std::map<std::string, int>(), questionNumber = -1,
          mistakesMade = 0, refused = std::size_t{0}]() mutable {
    if (WhatIsAwaited() == Awaiting::Reply) {
      const std::vector<Keys>& refusable = PromptOnScreen().refusable;
      // Offers what should be refused one by one, then gives the right reply and starts over for
      // the next prompt.
      if (refused < refusable.size()) return refusable[refused++];
      refused = 0;
    } else if (WhatIsAwaited() == Awaiting::Answer) {
      int& asked = askings[std::string(QuestionId.View())];
      // Further tries at one question leave QuestionsAsked as it is, so only a new asking resets
      // the mistakes and counts towards learning.
      if (questionNumber != QuestionsAsked) {
        questionNumber = QuestionsAsked;
        mistakesMade = 0;
        ++asked;
      }
      // Seeds 4 and 5 begin with the same mistake and differ in how many they make. With seed 5
      // and four mistakes, the first asking starts at index 2 and goes on with 3 and 0; the next
      // asking starts at 3.
      const int turn = seed / 2 + asked - 1;
      const std::vector<Keys> mistakes = MistakesFor(turn);
      const int toMake = seed % 2 == 1 ? MaxTries + static_cast<int>(mistakes.size()) : 1;
      if (asked <= AskingsToLearn && mistakesMade < toMake) {
        return mistakes[(turn + mistakesMade++) % mistakes.size()];
      }
    }
    return right();
  };
}

Student RandomStudent(int seed, int keyCount) {
  return [dice = std::mt19937(seed), right = RightStudent(), keyCount]() mutable -> Keys {
    // Once the keys are used up, F10 asks to stop, and ENTER follows where the navigation keys are
    // off.
    if (keyCount <= 0) return NavKeysOff ? Enter : F10;
    if (dice() % 8 == 0) {
      if (OnSidePage() || WhatIsAwaited() == Awaiting::EnterKey) return Enter;
      // Removes what random keys have left on the line, or the right reply would be added to it.
      return Keys(AnswerText.Length(), KeyBackspace) + right();
    }
    Keys keys = RandomKey(dice);
    // Leaves the use of F10 in the dialog to the end, when keyCount has run out.
    if (keys == F10 && InStopDialog) keys = Enter;
    if (dice() % 200 == 0 && IsTypableKey(keys[0])) keys = Keys(250 + dice() % 50, keys[0]);
    keyCount -= keys[0] == KeyExtended ? 1 : static_cast<int>(keys.size());
    if (keys == Enter && dice() % 4 == 0) {
      // Pressed together, so the second is typed ahead of whatever comes next.
      for (const char key : Enter + RandomKey(dice)) Machine.typedAhead.push_back(key);
      // The keys are already in typedAhead, where HostWaitForKey finds them after this empty
      // reply.
      return {};
    }
    return keys;
  };
}

Student DistractedStudent(const Student& student) {
  return [student, keys = Keys(), step = 0, leftAt = Microseconds{0}]() mutable -> Keys {
    const Keys distractions[] = {F1, F5, F10};
    // This comes before the test for side pages, which includes the dialog but would answer with
    // ENTER alone.
    if (InStopDialog) return "7" + Enter;
    if (OnSidePage()) return Enter;
    if (step == 0) leftAt = Machine.now;
    if (step < std::ssize(distractions)) return distractions[step++];
    step = 0;
    // The clock goes back before the student is asked, so the time of the side trips is lost but
    // the student's own thinking time counts.
    Machine.now = leftAt;
    if (keys.empty()) keys = student();
    const Keys next = keys.substr(0, 1);
    keys.erase(0, 1);
    return next;
  };
}
