/*
 * Serves F1, F5 and F10 inside the wait for an ordinary key, so a served key may open a screen
 * that waits here again, with the flags of navigation.h deciding which keys act there.
 */
#include "runtime/keys.h"

#include "platform/console.h"
#include "runtime/answer_line.h"
#include "runtime/lesson_start.h"
#include "runtime/navigation.h"
#include "runtime/text.h"
#include "runtime/version.h"

namespace {

void ServeExtendedKey(char scanCode) {
  if (NavKeysOff) return;
  const bool onLessonPage = !InStopDialog && !ShowingPrevious;
  if (scanCode == KeyF1 && onLessonPage) ShowPreviousScreen();
  if (scanCode == KeyF5 && onLessonPage && F5On) F5Hook();
  if (scanCode == KeyF10) {
    // EndLesson does not return, so StopDialog opens only from outside the dialog.
    if (InStopDialog) EndLesson();
    StopDialog();
  }
}

}  // namespace

bool IsTypableKey(char key) {
  return key >= ' ' && key <= '~';
}

char ReadKeyChar(bool echo) {
  char key = ReadKey();
  // An extended key comes as two characters, KeyExtended and then its scan code, so the inner
  // ReadKey takes the second.
  for (; key == KeyExtended; key = ReadKey()) ServeExtendedKey(ReadKey());
  if (echo && IsTypableKey(key)) {
    AnswerText = Text255(key);
    WriteText(AnswerText);
  }
  return key;
}

void DiscardWaitingKeys() {
  while (KeyPressed()) ReadKey();
}

void Pause(int hundredths) {
  if (hundredths > 0) return Delay(hundredths * 10);
  FlushBeforeInput();
  ReadKeyChar(false);
}

void Beep() {
  Sound(1000);
  Delay(350);
  NoSound();
}
