// Linked into a program in place of SDL's own, this makes every semaphore that the program asks
// for fail to be made, as on a system that has none to spare. SDL itself still makes its own.
#include <SDL.h>

SDL_sem* SDL_CreateSemaphore(Uint32) {
  return nullptr;
}
