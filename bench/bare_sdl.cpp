// The yardstick: the least that SDL needs to show a 640 by 350 picture on the whole display, with
// its window opened as the lessons open theirs. The picture has the colour of the "Press ENTER"
// box, and loses it at ENTER. The second F10 ends it.
//
// bare_sdl beep: ENTER beeps instead, 1000 Hz for 350 ms in the lessons' format, and the picture
// stays. The sound device is opened at the key and closed after a second of silence, as the
// lessons do, so that a beep may find it closed or still open.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string_view>
#include <vector>

namespace {

constexpr int SamplesPerSecond = 48000;
constexpr Uint32 CloseAfterSilentMilliseconds = 1000;

// Hidden, borderless and as large as the display, and full screen from the moment it shows: a
// window manager then neither frames it nor makes SDL wait for the window to move.
SDL_Window* OpenWindow() {
  SDL_Rect desktop;
  if (SDL_GetDisplayBounds(0, &desktop) != 0) return nullptr;
  SDL_Window* window = SDL_CreateWindow("bare", desktop.x, desktop.y, desktop.w, desktop.h,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &system) ||
      system.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  Display* display = system.info.x11.display;
  Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, system.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                  XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&fullScreen), 1);
  SDL_ShowWindow(window);
  return window;
}

struct Beeper {
  std::vector<Sint16> tone = std::vector<Sint16>(SamplesPerSecond * 350 / 1000);
  SDL_AudioDeviceID device = 0;
  Uint64 silentSince = 0;

  Beeper() {
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = i / 24 % 2 == 0 ? 3000 : -3000;
  }

  void Beep() {
    if (device == 0) {
      SDL_AudioSpec format{};
      format.freq = SamplesPerSecond;
      format.format = AUDIO_S16SYS;
      format.channels = 1;
      format.samples = 512;
      device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
      if (device == 0) return;
    }
    SDL_QueueAudio(device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
    SDL_PauseAudioDevice(device, 0);
  }

  // How long the next wait for a key may last before the device must be looked at again.
  int PatienceMilliseconds() {
    if (device == 0) return -1;
    const Uint64 now = SDL_GetTicks64();
    if (SDL_GetQueuedAudioSize(device) > 0) silentSince = now;
    if (now - silentSince < CloseAfterSilentMilliseconds) {
      return static_cast<int>(silentSince + CloseAfterSilentMilliseconds - now) + 1;
    }
    SDL_CloseAudioDevice(device);
    device = 0;
    return -1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool beeps = argc > 1 && std::string_view(argv[1]) == "beep";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | (beeps ? SDL_INIT_AUDIO : 0)) != 0) return 1;
  SDL_Window* window = OpenWindow();
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 640, 350, 32, SDL_PIXELFORMAT_XRGB8888);
  if (window == nullptr || page == nullptr) return 1;

  const auto show = [&](Uint32 colour) {
    SDL_FillRect(page, nullptr, colour);
    SDL_BlitScaled(page, nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_UpdateWindowSurface(window);
  };
  show(0xFF5555);
  Beeper beeper;
  int stops = 0;
  SDL_Event event;
  while (stops < 2) {
    // While the queue empties, it is looked at every few milliseconds.
    const int patience = beeper.PatienceMilliseconds();
    const bool queued = beeper.device != 0 && SDL_GetQueuedAudioSize(beeper.device) > 0;
    if (SDL_WaitEventTimeout(&event, queued ? 5 : patience) == 0) continue;
    if (event.type == SDL_QUIT) break;
    if (event.type != SDL_KEYDOWN) continue;
    if (event.key.keysym.sym == SDLK_RETURN) beeps ? beeper.Beep() : show(0x0000AA);
    if (event.key.keysym.sym == SDLK_F10) ++stops;
  }
  SDL_Quit();
}
