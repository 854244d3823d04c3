// What the rest of the desktop host needs of the window.
#pragma once

#include <SDL.h>

// Whether the screen is open.
bool WindowIsOpen();

// Repaints the window when the event says that it was uncovered or has changed its size.
void ServeWindowEvent(const SDL_WindowEvent& event);
