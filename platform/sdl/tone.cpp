// The sound device is opened on a thread of its own, because that can take long and a lesson must
// keep the same time with sound and without. A silent device is closed on a thread of its own too,
// so that a tone asked meanwhile sounds on a new device at once, however long the close takes.
#include "platform/sdl/tone.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/host.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/tone_wave.h"

namespace {

constexpr int SamplesPerBuffer = 512;

// An open device is fed even when it is silent, which would cost more than all the rest of a wait.
constexpr long CloseAfterSilentSamples = WaveSamplesPerSecond;

constexpr Uint32 ShutDownPatienceMilliseconds = 300;

// A sound server that was not there (being restarted, say) is looked for again at the next tone,
// but not sooner than this after it was missed, so that a tune does not look for it at every note.
constexpr Microseconds LookAgainAfter = 500'000;

// SDL's audio is kept while tones come, and quit once none has been asked for this long: some of
// its drivers look for new devices ten times a second for as long as it runs. A quit holds up a
// tone asked meanwhile, so it is left for a silence in which a lesson is seldom asked for one.
constexpr Uint32 QuitAudioAfterMilliseconds = 10'000;

std::atomic<bool> shuttingDown = false;
SDL_Thread* keeperThread = nullptr;
// The lesson and the device's callback tell the keeper of a tone, and of a long silence.
SDL_sem* newsForKeeper = nullptr;
SDL_sem* keeperDone = nullptr;
SDL_sem* closeDone = nullptr;

std::mutex waveLock;
ToneWave wave;
// Which device plays the wave, as given to it when it was opened. A device being closed fills
// silence, so that two devices never take from the wave.
std::uintptr_t player = 0;

// What the keeper holds, on its own thread. It is in one of three states:
// - silent: no device. SDL's audio may be up, with devices still being closed on threads of their
//   own; it is quit once no tone has been asked for a while. A tone asked opens a device, which
//   makes the keeper play. A device that cannot be opened is tried again once the devices still
//   being closed are closed; with none, the keeper quits SDL's audio and rests.
// - playing: the device plays the wave. After a second of silence the device is handed over for
//   closing, and the keeper is silent again. A device that is lost is closed with SDL's audio, and
//   the keeper is silent again, or rests if the device was lost as soon as it was opened.
// - resting: a device was missed a moment ago. Tones asked until LookAgainAfter has passed are
//   forgotten; the first one after it opens a device again.
// The keeper plays while it has a device, rests while it missed one less than LookAgainAfter ago,
// and is silent otherwise.
struct Keeper {
  SDL_AudioDeviceID device = 0;
  bool audioStarted = false;
  // Devices being closed on threads of their own.
  int closing = 0;
  std::optional<Microseconds> missed;
};

// Whether the wave has anything left to play: a change asked, or a tone that it sounds. A device
// that was lost plays from the wave until it is closed, so it may already have begun the tone that
// the keeper asked again for the next device.
bool ToneToPlay() {
  const std::scoped_lock lock(waveLock);
  return !WaveSilentFor(wave, 0);
}

bool LongSilent() {
  const std::scoped_lock lock(waveLock);
  return WaveSilentFor(wave, CloseAfterSilentSamples);
}

void FillBuffer(void* which, Uint8* buffer, int bytes) {
  const std::scoped_lock lock(waveLock);
  if (reinterpret_cast<std::uintptr_t>(which) != player) {
    std::fill_n(buffer, bytes, 0);
    return;
  }
  const bool wasSilent = WaveSilentFor(wave, CloseAfterSilentSamples);
  FillWave(wave, HostNow(), std::span(reinterpret_cast<Sint16*>(buffer), bytes / sizeof(Sint16)));
  if (!wasSilent && WaveSilentFor(wave, CloseAfterSilentSamples)) SDL_SemPost(newsForKeeper);
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA also writes to the terminal while it plays, whenever a busy machine feeds it late.
void SilenceAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) return;
  using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
  if (void* setHandler = SDL_LoadFunction(alsa, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaMessage);
  }
}

// SDL's audio is kept from one device to the next, since quitting it would close every device,
// and it cannot be started or quit beside an open or a close.
bool OpenDevice(Keeper& keeper) {
  SilenceAlsa();
  if (!keeper.audioStarted && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  keeper.audioStarted = true;
  SDL_AudioSpec format{};
  format.freq = WaveSamplesPerSecond;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = SamplesPerBuffer;
  format.callback = FillBuffer;
  static std::uintptr_t opened = 0;
  format.userdata = reinterpret_cast<void*>(++opened);
  {
    const std::scoped_lock lock(waveLock);
    player = opened;
  }
  keeper.device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  return keeper.device != 0;
}

int CloseOnItsOwn(void* which) {
  SDL_CloseAudioDevice(static_cast<SDL_AudioDeviceID>(reinterpret_cast<std::uintptr_t>(which)));
  SDL_SemPost(closeDone);
  return 0;
}

// The device stops taking from the wave at once, and is closed on a thread of its own; here when
// no thread can be had.
void HandOverForClosing(Keeper& keeper) {
  {
    const std::scoped_lock lock(waveLock);
    player = 0;
  }
  void* const which = reinterpret_cast<void*>(static_cast<std::uintptr_t>(keeper.device));
  if (SDL_Thread* closer = SDL_CreateThread(CloseOnItsOwn, "tone close", which)) {
    SDL_DetachThread(closer);
    ++keeper.closing;
  } else {
    SDL_CloseAudioDevice(keeper.device);
  }
  keeper.device = 0;
}

void AwaitCloses(Keeper& keeper) {
  for (; keeper.closing > 0; --keeper.closing) SDL_SemWait(closeDone);
}

// After a long silence, a device that could not be opened or was lost, and at the end. SDL's audio
// is started afresh at the next try, so that a sound server that has come back is found at once.
void CloseAll(Keeper& keeper) {
  if (keeper.device != 0) SDL_CloseAudioDevice(keeper.device);
  keeper.device = 0;
  AwaitCloses(keeper);
  if (keeper.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  keeper.audioStarted = false;
}

void AwaitTone(Keeper& keeper) {
  if (!keeper.audioStarted) {
    SDL_SemWait(newsForKeeper);
  } else if (SDL_SemWaitTimeout(newsForKeeper, QuitAudioAfterMilliseconds) == SDL_MUTEX_TIMEDOUT) {
    CloseAll(keeper);
  }
}

// Tones asked while there was no device to play them are not played late.
void ForgetAskedTones() {
  const std::scoped_lock lock(waveLock);
  wave = ToneWave{};
}

// What a lost device did not play is forgotten too, but the tone asked last sounds on.
void KeepOnlyLatestTone() {
  const std::scoped_lock lock(waveLock);
  const int latest = wave.lastAsked;
  wave = ToneWave{};
  AskTone(wave, HostNow(), latest);
}

// Counted in samples played, so that the last of a tone has left the device before it is closed;
// false when the device was lost first. A device whose sound server has gone says that it has
// stopped, and what it is given reaches nobody; that is seen at the next tone.
bool PlayUntilLongSilence(const Keeper& keeper) {
  SDL_PauseAudioDevice(keeper.device, 0);
  while (!shuttingDown && !LongSilent()) {
    if (SDL_GetAudioDeviceStatus(keeper.device) != SDL_AUDIO_PLAYING) return false;
    SDL_SemWait(newsForKeeper);
  }
  return true;
}

void Play(Keeper& keeper) {
  const Microseconds opened = HostNow();
  keeper.missed.reset();
  if (PlayUntilLongSilence(keeper)) {
    HandOverForClosing(keeper);
    return;
  }
  KeepOnlyLatestTone();
  // A sound server that takes the device and drops it at once costs no more than one that is
  // away: the device is looked for again as long after.
  if (HostNow() - opened < LookAgainAfter) keeper.missed = HostNow();
  CloseAll(keeper);
}

bool Resting(const Keeper& keeper) {
  return keeper.missed && HostNow() - *keeper.missed < LookAgainAfter;
}

int KeepDevice(void*) {
  Keeper keeper;
  while (!shuttingDown) {
    if (!ToneToPlay()) {
      AwaitTone(keeper);
    } else if (Resting(keeper)) {
      ForgetAskedTones();
    } else if (Quietly([&] { return OpenDevice(keeper); })) {
      Play(keeper);
    } else if (keeper.closing > 0) {
      // A device that can be opened only once is free again when the one before it is closed.
      AwaitCloses(keeper);
    } else {
      keeper.missed = HostNow();
      ForgetAskedTones();
      CloseAll(keeper);
    }
  }
  CloseAll(keeper);
  SDL_SemPost(keeperDone);
  return 0;
}

// At the first tone. Without the means to keep the device the lesson runs on in silence.
void StartKeeper() {
  newsForKeeper = SDL_CreateSemaphore(0);
  keeperDone = SDL_CreateSemaphore(0);
  closeDone = SDL_CreateSemaphore(0);
  if (newsForKeeper != nullptr && keeperDone != nullptr && closeDone != nullptr) {
    keeperThread = SDL_CreateThread(KeepDevice, "tone", nullptr);
  }
}

}  // namespace

void HostSetTone(int hertz) {
  {
    const std::scoped_lock lock(waveLock);
    AskTone(wave, HostNow(), std::max(hertz, 0));
  }
  static bool keeperStarted = false;
  if (hertz > 0 && !keeperStarted) {
    keeperStarted = true;
    StartKeeper();
  }
  if (keeperThread != nullptr) SDL_SemPost(newsForKeeper);
}

bool ShutDownTone() {
  if (keeperThread == nullptr) return true;
  shuttingDown = true;
  HostSetTone(0);
  if (SDL_SemWaitTimeout(keeperDone, ShutDownPatienceMilliseconds) != 0) return false;
  SDL_WaitThread(keeperThread, nullptr);
  keeperThread = nullptr;
  return true;
}
