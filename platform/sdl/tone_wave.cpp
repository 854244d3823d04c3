#include "platform/sdl/tone_wave.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Amplitude = 3000;
constexpr double MicrosecondsPerSample = 1e6 / WaveSamplesPerSecond;

// The wave fades in and out over about 3 ms, so that it neither starts nor stops with a click.
constexpr int FadePerSample = 20;

// The wave keeps this far behind the moment that its samples are asked for, so that the change
// that ends a tone has been asked before the tone's last sample is made, even when the device
// takes several buffers at once.
constexpr Microseconds Lead = 32'000;

// A silence at least this long ends a tune: the next tone starts as soon as the lead allows, and so
// catches up with the pictures however late the device has been.
constexpr long TuneEndSamples = WaveSamplesPerSecond / 4;

bool Sounding(const ToneWave& wave) {
  return wave.hertz > 0 || wave.amplitude > 0;
}

void ApplyDueChanges(ToneWave& wave, Microseconds now) {
  while (wave.count > 0) {
    const ToneChange next = wave.changes[wave.first];
    if (!Sounding(wave) && wave.silentSamples >= TuneEndSamples) {
      wave.clock = static_cast<double>(std::min(next.time, now - Lead));
    }
    if (static_cast<double>(next.time) > wave.clock) return;
    // A change asked after its time has been played starts the time anew, so that the tones after
    // it keep their lengths.
    if (wave.clock - static_cast<double>(next.time) > MicrosecondsPerSample) {
      wave.clock = static_cast<double>(next.time);
    }
    wave.hertz = next.hertz;
    wave.first = (wave.first + 1) % wave.changes.size();
    --wave.count;
  }
}

}  // namespace

void AskTone(ToneWave& wave, Microseconds time, int hertz) {
  if (hertz == wave.lastAsked) return;
  wave.lastAsked = hertz;
  // A device that has not played for so long has lost the tune; what is asked now still sounds.
  if (wave.count == wave.changes.size()) wave.count = 0;
  wave.changes[(wave.first + wave.count) % wave.changes.size()] = {time, hertz};
  ++wave.count;
}

void FillWave(ToneWave& wave, Microseconds now, std::span<std::int16_t> samples) {
  for (std::int16_t& sample : samples) {
    ApplyDueChanges(wave, now);
    // The wave runs on unbroken through a change of pitch, and keeps its pitch as it fades out.
    if (wave.hertz > 0) {
      wave.phasePerSample = static_cast<double>(wave.hertz) / WaveSamplesPerSecond;
    }
    const int fade = wave.hertz > 0 ? FadePerSample : -FadePerSample;
    wave.amplitude = std::clamp(wave.amplitude + fade, 0, Amplitude);
    wave.phase = std::fmod(wave.phase + wave.phasePerSample, 1.0);
    sample = static_cast<std::int16_t>(wave.phase < 0.5 ? wave.amplitude : -wave.amplitude);
    wave.clock += MicrosecondsPerSample;
    wave.silentSamples = Sounding(wave) ? 0 : wave.silentSamples + 1;
  }
}

bool WaveSilentFor(const ToneWave& wave, long samples) {
  return wave.count == 0 && !Sounding(wave) && wave.silentSamples >= samples;
}

bool ToneAsked(const ToneWave& wave) {
  return wave.count > 0;
}
