// The bar under the lesson area, and its four slots.
#pragma once

#include "platform/images.h"
#include "platform/text255.h"

struct StatusSlot {
  int x;
  ImageBuffer picture;
};

inline StatusSlot SlotF1 = {0, {}};
inline StatusSlot SlotLesson = {160, {}};
inline StatusSlot SlotF10 = {320, {}};
inline StatusSlot SlotEnter = {480, {}};

enum SlotState { SlotHide, SlotShow, SlotKeep };

// Makes the slots' pictures, clears both pages and shows the status line on page 0.
void InitStatusLine(bool offerPreviousScreen);

// Fills the status line with its plain bar; the viewport must take it in.
void DrawStatusBar();

// Labels a slot on the active page. It moves the pen and the margin and leaves the colour yellow.
void SetStatusSlot(StatusSlot& slot, const Text255& key, const Text255& label);

// Shows, hides or leaves each slot on the active page.
void SetSlotVisibility(SlotState f1, SlotState lesson, SlotState f10, SlotState enter);
