/*
 * Puts the pen back to the same cell before each read, so a refusal that writes elsewhere cannot
 * shift where the next key echoes.
 */
#include "lessons/correlation_further/linkup08/choice_key.h"

#include "runtime/lesson_runtime.h"

char ReadChoiceKey(std::string_view choices, void (*refuse)()) {
  const ScreenPoint cell = PenPosition();
  while (true) {
    ClearBox(cell.x, cell.y, CharWidth(), CharHeight());
    MovePen(cell.x, cell.y);
    FlushKeys(true);
    const char key = ReadKeyChar(true);
    if (choices.find(key) != std::string_view::npos) return key;
    refuse();
  }
}
