// The keys that were typed and not yet taken.
#pragma once

#include <SDL.h>

// Keeps a key that types no character, if the lessons know it. Every pressed key comes here, before
// the character that it types.
void KeepControlKey(const SDL_KeyboardEvent& event);

// Keeps the characters that the keyboard's layout made of some keys, given in UTF-8; the keypad's
// decimal key always types a point.
void KeepTypedText(const char* text);

// Whether a key is kept for HostTakeKey.
bool AnyKeyKept();
