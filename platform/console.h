// Keys, delays and the tone. Whatever has been drawn is shown before any wait begins.
#pragma once

#include "platform/host.h"

// Names what ends the program when the window is closed or a signal comes; it must not return.
void SetQuitHandler(void (*handler)());

// Whether a key is waiting.
bool KeyPressed();

// Waits for a key. An extended key is two reads: KeyExtended, then its scan code.
char ReadKey();

// Waits; keys typed meanwhile are kept. The time it takes to show the screen counts.
void Delay(int milliseconds);

// Waits until HostNow() reaches the deadline, so that an animation can keep a pace.
void DelayUntil(Microseconds deadline);

// Sounds a tone until NoSound.
void Sound(int hertz);

// Ends the tone.
void NoSound();
