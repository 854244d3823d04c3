// Getting from screen to screen: the ENTER waits, the F1 view and the F10 stop dialog.
// The lesson is on page 0; whatever interrupts it is shown on page 1.
#pragma once

#include "runtime/pen.h"

// There was memory for the F1 view.
inline bool PrevScreenOn = false;

// F5 shows the lesson's own screen.
inline bool F5On = false;

// F1, F5 and F10 are ignored.
inline bool NavKeysOff = false;

inline bool InStopDialog = false;
inline bool ShowingPrevious = false;

// Reserves the memory of the F1 view, if there is enough, and clears the flags above.
void ResetNavigation();

// Waits for ENTER; the screen stays, and becomes what F1 shows.
void WaitForEnter();

// The same, then clears the window.
void WaitForEnterAndClear();

// Waits for ENTER without changing what F1 shows: for a page that is built up in steps.
void WaitForEnterNoSnapshot();

// Shows the screen of the last ENTER wait until ENTER is pressed.
void ShowPreviousScreen();

// Asks whether the student really wants to stop; returns if not.
void StopDialog();

// Shows page 1, clear and ready for plain text, and returns what LeaveSidePage puts back.
PenState EnterSidePage();

// Goes back to the screen that was interrupted.
void LeaveSidePage(const PenState& interrupted);
