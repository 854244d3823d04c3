/*
 * Draws each slot's label once on page 1, keeps it as a picture, and later shows or hides slots by
 * pasting pictures. InitStatusLine must run before SetSlotVisibility, because it fills the
 * pictures, the blank one included. The bar lies under the lesson area, so setting a slot's label
 * or visibility borrows the whole screen as viewport and then puts the old one back.
 */
#include "runtime/status_line.h"

#include "runtime/drawing.h"
#include "runtime/pen.h"
#include "runtime/text.h"
#include "runtime/window.h"

namespace {

constexpr int BarTop = LessonArea.y2 + 1;
constexpr int BarBottom = WholeScreen.y2;
constexpr int LabelY = BarTop + 1;
constexpr int SlotWidth = 160;
constexpr int LabelIndent = 16;

// The bar without a label. Its picture can hide any slot, as all pictures have the same width.
StatusSlot SlotBlank = {0, {}};

void FillBarFrom(int x, Colour colour) {
  SetPenColor(colour);
  DrawFrame(x, BarTop, GetMaxX(), BarBottom, 0);
  SetFill(SolidFill, colour);
  // The frame just drawn in this colour bounds the fill, so the seed must lie inside it: row 345
  // is below BarTop, 341.
  FloodFillAt(x + 10, 345, colour);
}

void DrawEnterBox() {
  FillBarFrom(SlotEnter.x + LabelIndent, LightRed);
  SetPenColor(Blue);
  PlacePen(523, LabelY);
  SetTextSize(1);
  WriteText("Press ENTER");
}

void ShowStatusSlot(const StatusSlot& slot) {
  PutImage(slot.x, BarTop, slot.picture, CopyPut);
}

void HideStatusSlot(const StatusSlot& slot) {
  PutImage(slot.x, BarTop, SlotBlank.picture, CopyPut);
}

// SlotKeep matches neither test, which leaves the slot's pixels alone.
void SetSlotState(const StatusSlot& slot, SlotState state) {
  if (state == SlotShow) ShowStatusSlot(slot);
  if (state == SlotHide) HideStatusSlot(slot);
}

}  // namespace

void InitStatusLine(bool offerPreviousScreen) {
  SetActivePage(1);
  ClearDevice();
  SetDrawMode(DrawNormal);
  SetUnderline(false);
  UseWholeScreen();
  DrawStatusBar();
  // Taken while the bar is still plain: SlotF1 lies at the same x, and its label would end up in
  // the blank picture.
  SetStatusSlot(SlotBlank, "", "");
  if (offerPreviousScreen) {
    SetStatusSlot(SlotF1, "F1", "-Previous Screen");
  } else {
    SetStatusSlot(SlotF1, "", "");
  }
  SetStatusSlot(SlotLesson, "", "");
  SetStatusSlot(SlotF10, "F10", "-Stop");
  DrawEnterBox();
  // The empty texts write nothing, so this captures the box that DrawEnterBox has just drawn.
  SetStatusSlot(SlotEnter, "", "");
  ClearDevice();

  SetActivePage(0);
  ClearDevice();
  SetVisualPage(0);
  SetSlotVisibility(SlotShow, SlotShow, SlotShow, SlotHide);
}

void DrawStatusBar() {
  FillBarFrom(0, Blue);
}

void SetStatusSlot(StatusSlot& slot, const Text255& key, const Text255& label) {
  const ViewSettings view = UseWholeScreen();
  const TextSettings style = GetTextSettings();
  SetTextSize(1);
  PlacePen(slot.x + LabelIndent, LabelY);
  SetPenColor(Cyan);
  WriteText(key);
  SetPenColor(Yellow);
  WriteText(label);
  GetImage(slot.x, BarTop, slot.x + SlotWidth - 1, BarBottom, slot.picture);
  SetViewPort(view);
  SetTextStyle(style);
}

void SetSlotVisibility(SlotState f1, SlotState lesson, SlotState f10, SlotState enter) {
  const ViewSettings view = UseWholeScreen();
  SetSlotState(SlotF1, f1);
  SetSlotState(SlotLesson, lesson);
  SetSlotState(SlotF10, f10);
  SetSlotState(SlotEnter, enter);
  SetViewPort(view);
}
