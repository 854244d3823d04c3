// Linked into a program, this stands between it and SDL's sound devices, to make them fail as a
// sound server or a busy machine can. It writes "o" to standard output at each open of a device,
// and "c" as each close begins.
// - PROBE_SLOW_CLOSE=MS: a close waits that long before the device stops, as a thread that is
//   preempted there does.
// - PROBE_SLOW_CLOSE_AFTER=MS: a close waits that long after the device has stopped, as one does
//   that is preempted in the driver's close or whose sound server is slow to let go.
// - PROBE_DEVICE_LOST=FILE: while the file exists, every device says that it has stopped, as one
//   does whose server takes the connection and drops it at once.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Say(const char* what) {
  if (write(STDOUT_FILENO, what, 1) != 1) std::abort();
}

}  // namespace

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* name, int capture, const SDL_AudioSpec* wanted,
                                      SDL_AudioSpec* obtained, int changes) {
  static const auto real = Real<decltype(SDL_OpenAudioDevice)>("SDL_OpenAudioDevice");
  Say("o");
  return real(name, capture, wanted, obtained, changes);
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
  static const auto real = Real<decltype(SDL_CloseAudioDevice)>("SDL_CloseAudioDevice");
  Say("c");
  if (const char* delay = std::getenv("PROBE_SLOW_CLOSE")) SDL_Delay(std::atoi(delay));
  real(device);
  if (const char* delay = std::getenv("PROBE_SLOW_CLOSE_AFTER")) SDL_Delay(std::atoi(delay));
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID device) {
  static const auto real = Real<decltype(SDL_GetAudioDeviceStatus)>("SDL_GetAudioDeviceStatus");
  const char* lost = std::getenv("PROBE_DEVICE_LOST");
  if (lost != nullptr && std::filesystem::exists(lost)) return SDL_AUDIO_STOPPED;
  return real(device);
}
