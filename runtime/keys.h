// The one key reader, so that F1, F5 and F10 work wherever a lesson waits; pauses and the beep.
#pragma once

#include "platform/host.h"

// Whether the character is between the blank and "~".
bool IsTypableKey(char key);

// Waits for an ordinary key, serving F1, F5 and F10 meanwhile. With `echo`, a typable key is
// written at the pen and becomes AnswerText.
char ReadKeyChar(bool echo);

// Discards the keys that are waiting now.
void DiscardWaitingKeys();

// Discards keys until none has come for 70 ms; with `wait`, gives the first 330 ms to come.
// Only the common version has it.
void FlushKeys(bool wait);

// Waits so many hundredths of a second, or for any ordinary key when that is 0 or less.
void Pause(int hundredths);

// Sounds 1000 Hz for 350 ms.
void Beep();
