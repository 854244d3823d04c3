/*
 * Runs the lesson's menu: it draws the list, reads one key, runs the chosen topic and draws the
 * list again until the exit key is pressed. Which topics are done and whether to go on are kept in
 * two variables shared by the functions here, and set afresh at each start of the menu. Topics may
 * be taken in any order and repeated.
 */
#include "lessons/correlation_further/linkup08/menu.h"

#include <algorithm>
#include <array>

#include "lessons/correlation_further/linkup08/choice_key.h"
#include "lessons/correlation_further/linkup08/topics.h"
#include "toolkit/lesson_toolkit.h"

namespace {

struct Topic {
  const char* item;
  void (*present)();
};

// The order matters: the digit in each item is the key that selects it, and the position is also
// the index into TopicPending.
constexpr Topic Topics[] = {
    {"1. Linearity vs. non-linearity", PresentLinearity},
    {"2. The effects of extreme scores", PresentExtremeScores},
    {"3. The presence of subgroups", PresentSubgroups},
    {"4. Restriction of range.", PresentRangeRestriction},
    {"5. Causation and correlation", PresentCausation},
    {"6. The effects of unreliability", PresentUnreliability},
    {"7. The effects of skewness", PresentSkewness},
};
constexpr int TopicCount = std::size(Topics);
// Follows the last topic's digit. A new topic would change this key, the accepted keys, the exit
// item and both prompts.
constexpr char ExitKey = '8';

std::array<bool, TopicCount> TopicPending;
bool MenuRunning;

// Starts a new line, then writes either a star or three blanks, so that the items line up.
void WriteMenuMark(bool pending) {
  NewLine(1);
  WriteText(In(LightRed, pending ? "   " : "*  "));
}

bool AnyTopicDone() {
  return std::ranges::count(TopicPending, false) > 0;
}

void ShowMenu() {
  StartPage(30, 5);
  WriteLine(In(LightCyan, "FACTORS AFFECTING THE INTERPRETATION"));
  WriteLine(In(LightCyan, "    OF CORRELATION COEFFICIENTS"));
  NewLine(1);
  WriteLine("Select the factor you wish to study:");
  for (int topic = 0; topic < TopicCount; ++topic) {
    WriteMenuMark(TopicPending[topic]);
    WriteText(Topics[topic].item);
  }
  // Exit is never completed, so it is passed as pending to get the blank mark.
  WriteMenuMark(true);
  WriteText("8. EXIT from this lesson");
  if (AnyTopicDone()) {
    NewLine(1);
    // Passed as done to get the star, which makes this line the legend; it appears once a topic
    // has been finished.
    WriteMenuMark(false);
    WriteText("indicates a completed objective.");
  }
  NewLine(2);
  WriteText(In(Yellow, "Enter your choice (1-8) > "));
}

void ReadMenuChoice() {
  const char key = ReadChoiceKey("12345678", [] {
    NewLine(1);
    Beep();
    WriteLine("Please respond with a number 1-8");
  });
  if (key == ExitKey) {
    MenuRunning = false;
    return;
  }
  // Digits are consecutive, so key '3' gives index 2, the third topic. Only '1' to '7' get here,
  // which keeps the index within the table.
  const int topic = key - '1';
  Topics[topic].present();
  // Set after the topic returns, so the star means that it was seen to its end.
  TopicPending[topic] = false;
}

}  // namespace

void RunMenu() {
  TopicPending.fill(true);
  MenuRunning = true;
  while (MenuRunning) {
    ShowMenu();
    ReadMenuChoice();
  }
}
