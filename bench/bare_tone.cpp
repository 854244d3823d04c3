// The yardstick for sound: the least that SDL needs to sound 1000 Hz for 350 ms, in the lessons'
// format, through a stream of its own. It ends once the last sample has been played, and prints
// how long the sound server kept the stream waiting before it began to play.
#include <SDL.h>

#include <cstdio>
#include <vector>

int main() {
  constexpr int SamplesPerSecond = 48000;
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  SDL_AudioSpec format{};
  format.freq = SamplesPerSecond;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = 512;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device == 0) return 1;

  std::vector<Sint16> tone(SamplesPerSecond * 350 / 1000);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = i / 24 % 2 == 0 ? 3000 : -3000;
  SDL_QueueAudio(device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
  SDL_PauseAudioDevice(device, 0);
  const Uint64 start = SDL_GetTicks64();
  while (SDL_GetQueuedAudioSize(device) > 0) SDL_Delay(1);
  // How much longer than the tone its samples took to leave, which is how long the server kept
  // the fresh stream waiting.
  std::printf("%d\n", static_cast<int>(SDL_GetTicks64() - start) - 350);
  // What SDL has taken from the queue may still wait in its buffer and the server's.
  SDL_Delay(200);
  SDL_CloseAudioDevice(device);
  SDL_Quit();
}
