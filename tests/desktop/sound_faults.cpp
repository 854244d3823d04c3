// Linked into a program, this stands between it and SDL's sound devices, to make them fail as a
// sound server or a busy machine can. It writes "o" to standard output at each open of a device,
// "c" as each close begins, "i" as SDL's audio is started and "q" as it is quit.
// - PROBE_SLOW_CLOSE=MS: a close waits that long before the device stops, as a thread that is
//   preempted there does.
// - PROBE_SLOW_CLOSE_AFTER=MS: a close waits that long after the device has stopped, as one does
//   that is preempted in the driver's close or whose sound server is slow to let go.
// - PROBE_DEVICE_LOST=FILE: while the file exists, every device says that it has stopped, as one
//   does whose server takes the connection and drops it at once.
// - PROBE_LONG_WAITS=MS: the program's waits for a semaphore of more than a second end after that
//   long instead, so that a test need not wait as long as a lesson does.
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

int SDL_InitSubSystem(Uint32 flags) {
  static const auto real = Real<decltype(SDL_InitSubSystem)>("SDL_InitSubSystem");
  if ((flags & SDL_INIT_AUDIO) != 0) Say("i");
  return real(flags);
}

void SDL_QuitSubSystem(Uint32 flags) {
  static const auto real = Real<decltype(SDL_QuitSubSystem)>("SDL_QuitSubSystem");
  if ((flags & SDL_INIT_AUDIO) != 0) Say("q");
  real(flags);
}

int SDL_SemWaitTimeout(SDL_sem* semaphore, Uint32 milliseconds) {
  static const auto real = Real<decltype(SDL_SemWaitTimeout)>("SDL_SemWaitTimeout");
  const char* shortened = std::getenv("PROBE_LONG_WAITS");
  if (shortened != nullptr && milliseconds > 1000) milliseconds = std::atoi(shortened);
  return real(semaphore, milliseconds);
}
