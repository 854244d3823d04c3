// SIGTERM and SIGINT end a lesson at any moment. SDL's own handler only sets a flag, and so misses
// a signal that comes just before a wait or lands on another thread; and it is of no use while
// the program waits for a display that does not answer.
#pragma once

// Keeps the two signals for a thread of its own, which ends the program when one comes, as the
// signal would. The same thread times the start: when the window is not open some seconds on, it
// tells the user, in a line that names the program and the display, that the program is waiting
// for that display. Threads inherit the blocking, so this must come before the first of them.
// Without a thread to be had, the two signals end the program as they end any.
void WatchEndSignalsAndTellOfASlowDisplay(const char* program, const char* display);

// From now on the two signals post SDL_QUIT, so the lesson ends in good order; SDL's events must
// be running.
void PostQuitOnEndSignals();
