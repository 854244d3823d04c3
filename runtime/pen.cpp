/*
 * Passes pen settings on to the graphics library and keeps the margins, draw mode, underlining and
 * free text scale in variables of its own. A setter for one text property reads the current style
 * and sends it back with that property changed. SavePenState and RestorePenState carry the pen
 * across a screen that interrupts the lesson.
 */
#include "runtime/pen.h"

#include <algorithm>

ScreenPoint PenPosition() {
  return {GetX(), GetY()};
}

void PlacePen(int x, int y) {
  MoveTo(x, y);
  LeftMargin = x;
}

void MovePen(int x, int y) {
  MoveTo(x, y);
}

void NewLine(int lines) {
  // At size 2 the default font is 16 pixels high, so one line moves the pen down by 18.
  MovePen(LeftMargin, GetY() + lines * (CharHeight() + 2));
}

void SetRightMargin(int x) {
  RightMargin = x;
}

void SetDrawMode(int mode) {
  if (mode >= DrawErase && mode <= DrawOpaque) CurrentDrawMode = static_cast<DrawMode>(mode);
}

void SetPenColor(Colour colour) {
  SetColor(colour);
}

void SetBackground(Colour colour) {
  SetBkColor(colour);
}

void SetUnderline(bool on) {
  UnderlineOn = on;
}

void SetFont(int font) {
  const TextSettings style = GetTextSettings();
  // A font number above LastFont becomes LastFont.
  SetTextStyle(std::min(font, LastFont), style.direction, style.size);
}

void SetTextSize(int size) {
  const TextSettings style = GetTextSettings();
  SetTextStyle(style.font, style.direction, size);
}

void SetHorizontal() {
  const TextSettings style = GetTextSettings();
  SetTextStyle(style.font, Horizontal, style.size);
}

void SetTextScale(int multX, int divX, int multY, int divY) {
  UserCharSize = {multX, divX, multY, divY};
  SetUserCharSize(multX, divX, multY, divY);
  SetTextSize(UserTextSize);
}

void RestoreTextSettings(const TextSettings& style) {
  // The scale factors come from UserCharSize, not from the saved style, and are sent before the
  // style that may use them.
  SetUserCharSize(UserCharSize.multX, UserCharSize.divX, UserCharSize.multY, UserCharSize.divY);
  SetTextStyle(style);
}

int CharHeight() {
  return TextHeight("X");
}

int CharWidth() {
  return std::max(1, TextWidth("X"));
}

PenState SavePenState() {
  return {PenPosition(),   LeftMargin,  GetColor(),        GetBkColor(),
          CurrentDrawMode, UnderlineOn, GetTextSettings(), GetViewSettings()};
}

void RestorePenState(const PenState& state) {
  // Setting a viewport moves the pen to its corner, so the view is restored before the pen's
  // place.
  SetViewPort(state.view);
  MovePen(state.pen.x, state.pen.y);
  LeftMargin = state.leftMargin;
  SetPenColor(state.colour);
  SetBackground(state.background);
  SetDrawMode(state.drawMode);
  SetUnderline(state.underline);
  RestoreTextSettings(state.style);
}
