/*
 * Edits a line of text at the pen and turns it into the answer values. EditLine passes each key to
 * Append or DeleteLast, which touch only the last character while the whole line fits, and
 * otherwise redraw through ShowTail. Both rely on the pen standing just after the shown text.
 */
#include "runtime/answer_line.h"

#include <algorithm>

#include "runtime/keys.h"
#include "runtime/pen.h"
#include "runtime/text.h"
#include "runtime/text_cleaning.h"
#include "runtime/version.h"
#include "runtime/window.h"

namespace {

struct Field {
  int x, y, width;
};

bool Fits(const Text255& text, const Field& field) {
  return TextAdvance(text) <= field.width;
}

void ShowTail(const Text255& line, const Field& field) {
  // Goes back from the end for as long as one more character still fits, so the newest characters
  // stay in sight.
  int first = line.Length();
  while (first > 0 && Fits(line.WithoutFirst(first - 1), field)) --first;
  ClearTextLine(field.x, field.y, field.width);
  MovePen(field.x, field.y);
  WriteText(line.WithoutFirst(first));
}

void Append(Text255& line, char key, const Field& field) {
  line += Text255(key);
  if (!Fits(line, field)) return ShowTail(line, field);
  WriteText(Text255(key));
}

void DeleteLast(Text255& line, const Field& field) {
  // Must be measured before the line is shortened: a line that was scrolled needs a redraw even if
  // it fits now.
  const bool wasAllShown = Fits(line, field);
  const int width = TextAdvance(line.WithoutFirst(line.Length() - 1));
  line = line.First(line.Length() - 1);
  if (!wasAllShown) return ShowTail(line, field);
  MovePen(GetX() - width, field.y);
  ClearTextLine(GetX(), field.y, width);
}

}  // namespace

void EditLine(Text255& line) {
  const Field field = {GetX(), GetY(), std::max(CharWidth(), ViewportRight() - GetX())};
  ClearString(line);
  for (char key; (key = ReadKeyChar(false)) != KeyEnter;) {
    if (IsTypableKey(key) && line.Length() < Text255::MaxLength) Append(line, key, field);
    if (key == KeyBackspace && !line.Empty()) DeleteLast(line, field);
  }
}

void ReadAnswer() {
  FlushBeforeInput();
  EditLine(AnswerText);
  const std::optional<Real6> value = ValueOfLine(AnswerText);
  AnswerIsNumber = value.has_value();
  StoreAnswerValue(value);
}

std::optional<Real6> ValueOfLine(Text255 line) {
  RemoveSpaces(line);
  // The blanks are gone by now, so " + 5" has its plus in front; an empty line reads as a blank
  // here.
  if (line[0] == '+') line = line.WithoutFirst(1);
  return ParseNumber(line.View());
}
