/*
 * Keeps a picture of the last page that the student finished and runs the screens that interrupt a
 * lesson. A recorded ENTER wait copies the screen to the Snap buffers at once but moves it to the
 * Prev buffers only when ENTER comes, so F1 during the wait still shows the page before. F1 and
 * F10 draw on page 1 and leave the lesson on page 0. F10 also works over the F1 view, so
 * LeaveSidePage checks ShowingPrevious to know where to return.
 */
#include "runtime/navigation.h"

#include <utility>

#include "platform/images.h"
#include "runtime/answer_line.h"
#include "runtime/keys.h"
#include "runtime/status_line.h"
#include "runtime/text.h"
#include "runtime/version.h"
#include "runtime/window.h"

namespace {

// The halves meet between y 170 and 171 without overlap and stop at the edge of LessonArea, so
// nothing below that is pictured.
constexpr ScreenBox TopHalf = {0, 0, LessonArea.x2, 170};
constexpr ScreenBox BottomHalf = {0, 171, LessonArea.x2, LessonArea.y2};

// What F1 shows, and what it will show once the present wait is over.
ImageBuffer PrevTop, PrevBottom;
ImageBuffer SnapTop, SnapBottom;

bool SnapshotOnWait = true;

// Leaves the buffer an empty picture, so the previous screen starts out blank. The memory test
// can pass where the process's own limit then refuses the block, which is met in the same way.
bool Reserve(ImageBuffer& buffer, const ScreenBox& half) {
  const std::size_t bytes = ImageSize(half.x1, half.y1, half.x2, half.y2) + 128;
  buffer = {};
  return HostLargestFreeBlock() >= bytes &&
         HostTryToAllocate([&] { buffer.pixels.reserve(bytes); });
}

void SnapshotScreen() {
  // The whole screen is in use during the copy, so that the lesson's own window does not shift or
  // cut the picture.
  const ViewSettings view = UseWholeScreen();
  GetImage(TopHalf.x1, TopHalf.y1, TopHalf.x2, TopHalf.y2, SnapTop);
  GetImage(BottomHalf.x1, BottomHalf.y1, BottomHalf.x2, BottomHalf.y2, SnapBottom);
  SetViewPort(view);
}

void WaitForEnterCore(bool clear) {
  // Decided once, so the Prev buffers are replaced below only if the Snap buffers were filled
  // here.
  const bool recorded = PrevScreenOn && SnapshotOnWait;
  if (recorded) SnapshotScreen();
  SetSlotVisibility(SlotKeep, SlotKeep, SlotKeep, SlotShow);
  FlushBeforeInput();
  while (ReadKeyChar(false) != KeyEnter) {
  }
  SetSlotVisibility(SlotKeep, SlotKeep, SlotKeep, SlotHide);
  if (recorded) {
    PrevTop = SnapTop;
    PrevBottom = SnapBottom;
  }
  if (clear) ClearWindow();
}

void UsePage(int page) {
  SetActivePage(page);
  SetVisualPage(page);
}

void DrawPreviousScreen() {
  PutImage(TopHalf.x1, TopHalf.y1, PrevTop, CopyPut);
  PutImage(BottomHalf.x1, BottomHalf.y1, PrevBottom, CopyPut);
  SetSlotVisibility(SlotHide, SlotHide, SlotShow, SlotShow);
}

void WriteLineNamingKey(const char* before, Colour keyColour, const char* key, const char* after) {
  WriteText(before);
  SetPenColor(keyColour);
  WriteText(key);
  SetPenColor(White);
  WriteLine(after);
}

}  // namespace

void ResetNavigation() {
  F5On = NavKeysOff = InStopDialog = ShowingPrevious = false;
  SnapshotOnWait = true;
  // The chain stops at the first buffer that gets no memory, and a single failure turns off both
  // the recording and F1.
  PrevScreenOn = Reserve(PrevTop, TopHalf) && Reserve(PrevBottom, BottomHalf) &&
                 Reserve(SnapTop, TopHalf) && Reserve(SnapBottom, BottomHalf);
}

void WaitForEnter() {
  WaitForEnterCore(false);
}

void WaitForEnterAndClear() {
  WaitForEnterCore(true);
}

void WaitForEnterNoSnapshot() {
  // The earlier value is put back rather than true, since this wait can run inside another one of
  // its kind.
  const bool outer = std::exchange(SnapshotOnWait, false);
  WaitForEnter();
  SnapshotOnWait = outer;
}

void ShowPreviousScreen() {
  if (!PrevScreenOn) return;
  const ScreenPoint pen = PenPosition();
  UsePage(1);
  ClearDevice();
  DrawPreviousScreen();
  ShowingPrevious = true;
  WaitForEnterNoSnapshot();
  ShowingPrevious = false;
  UsePage(0);
  // ClearDevice sends the pen to the corner, so its place is restored; MovePen leaves the left
  // margin alone.
  MovePen(pen.x, pen.y);
  FlushAfterPreviousScreen();
}

void StopDialog() {
  const PenState interrupted = EnterSidePage();
  PlacePen(50, 80);
  SetPenColor(White);
  SetBackground(Black);
  WriteLineNamingKey("You have pressed the ", Cyan, "F10", " key to");
  WriteLine("stop the lesson immediately.");
  NewLine(2);
  WriteLine("If you are sure that you want to");
  WriteLineNamingKey("stop the lesson, press the ", Cyan, "F10", " key");
  WriteLine("again.");
  NewLine(1);
  WriteLineNamingKey("Otherwise press the ", LightRed, "Enter", " key to");
  WriteLine("continue the lesson.");

  // Not ReadAnswer: the lesson may still need the answer that it was last given.
  Text255 ignored;
  // While this is set, ServeExtendedKey takes another F10 as the confirmation and ends the lesson.
  InStopDialog = true;
  FlushBeforeInput();
  EditLine(ignored);
  InStopDialog = false;
  LeaveSidePage(interrupted);
}

PenState EnterSidePage() {
  // Saved before anything else, because the calls below change the pen, the view and the text
  // style.
  const PenState interrupted = SavePenState();
  UsePage(1);
  ClearDevice();
  UseWholeScreen();
  SetTextStyle(FontDefault, Horizontal, 2);
  SetDrawMode(DrawNormal);
  SetUnderline(false);
  return interrupted;
}

void LeaveSidePage(const PenState& interrupted) {
  ClearDevice();
  RestorePenState(interrupted);
  // After F10 over the F1 view, page 1 stays up and the pictures are drawn again; otherwise the
  // lesson's page 0 returns.
  if (ShowingPrevious) {
    DrawPreviousScreen();
  } else {
    UsePage(0);
  }
}
