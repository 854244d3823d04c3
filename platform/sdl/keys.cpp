#include "platform/sdl/keys.h"

#include <deque>
#include <string_view>
#include <utility>

#include "platform/host.h"

namespace {

std::deque<char> kept;

// Some layouts make the keypad's decimal key type a comma, but the lessons read numbers with a
// point. The key comes first, and the character it types follows.
bool decimalKeyPressed = false;

void KeepFunctionKey(const SDL_KeyboardEvent& event, char scanCode) {
  // F10 held a little too long would answer its own "are you sure".
  if (event.repeat != 0) return;
  kept.push_back(KeyExtended);
  kept.push_back(scanCode);
}

}  // namespace

void KeepControlKey(const SDL_KeyboardEvent& event) {
  decimalKeyPressed = event.keysym.scancode == SDL_SCANCODE_KP_PERIOD ||
                      event.keysym.scancode == SDL_SCANCODE_KP_DECIMAL;
  switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kept.push_back(KeyEnter);
    case SDLK_BACKSPACE:
      return kept.push_back(KeyBackspace);
    case SDLK_TAB:
      return kept.push_back(KeyTab);
    case SDLK_ESCAPE:
      return kept.push_back(KeyEscape);
    case SDLK_F1:
      return KeepFunctionKey(event, KeyF1);
    case SDLK_F5:
      return KeepFunctionKey(event, KeyF5);
    case SDLK_F10:
      return KeepFunctionKey(event, KeyF10);
    default:
      return;
  }
}

void KeepTypedText(const char* text) {
  if (std::exchange(decimalKeyPressed, false)) return kept.push_back('.');
  for (const unsigned char byte : std::string_view(text)) {
    const bool printableAscii = byte >= ' ' && byte <= '~';
    const bool startsOtherCharacter = byte >= 0xC0;
    if (printableAscii) kept.push_back(static_cast<char>(byte));
    if (startsOtherCharacter) kept.push_back(KeyNotAscii);
  }
}

bool AnyKeyKept() {
  return !kept.empty();
}

char HostTakeKey() {
  const char key = kept.front();
  kept.pop_front();
  return key;
}
