// Turns SIGTERM and SIGINT into SDL_QUIT. SDL's own handler only sets a flag, and so misses a
// signal that comes just before a wait or lands on another thread.
#pragma once

// Keeps the two signals pending. Threads inherit this, so it must come before the first of them.
void HoldEndSignals();

// Posts SDL_QUIT when one of the two is pending; SDL's events must be running.
void StartWatchingEndSignals();
