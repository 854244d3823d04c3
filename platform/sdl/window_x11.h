// What the host asks of the window's X11 side, beyond what SDL asks for it.
#pragma once

#include <SDL.h>

// Asks the window manager, if there is one, to show the still hidden window full screen from the
// moment that it first shows; false when the window is not X11's, and SDL must ask. SDL would ask
// only once the window shows, and then wait up to a tenth of a second for it to move or change its
// size, which a window as large as the display need not do; and it would wait again at the end.
bool AskForFullScreenFromTheStart(SDL_Window* window);

// The bits of colour of each pixel of the window's display, when that is an X11 display; else 0.
int ColourBitsOfDisplay(SDL_Window* window);

// From now on an X11 connection that fails for want of memory ends the program with one line to
// the user, which names the program, and exit code 1, as any other lack of memory does; else
// Xlib would end it with two lines of its own, or none while standard error is shut off.
void EndInOneLineWhenX11LacksMemory();
