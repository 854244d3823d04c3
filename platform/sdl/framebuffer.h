// The pixels behind the window, one for each pixel of the display, and their way onto it.
#pragma once

#include <SDL.h>

#include <span>

// Gives a window its framebuffer; false when SDL has no means of drawing on it.
bool AttachFramebuffer(SDL_Window* window);

// Whether there is too little memory for the pixels of a window of this size.
bool FramebufferLacksMemory(SDL_Window* window);

// Lets go of the window, before that is destroyed.
void DetachFramebuffer();

// Black 0xAARRGGBB pixels of the window's present size, in place of any earlier ones; or null.
SDL_Surface* FreshFramebuffer();

// Shows some areas of those pixels; false when the window has changed and needs fresh ones.
bool PresentFramebuffer(std::span<const SDL_Rect> areas);
