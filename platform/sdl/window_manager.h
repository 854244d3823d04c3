#pragma once

#include <SDL.h>

// Whether anybody would answer a request for full screen; not so on a bare X server.
bool HasWindowManager(SDL_Window* window);
