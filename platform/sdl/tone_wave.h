// The wave that the sound device plays. A sound server may start a fresh output some tens of
// milliseconds after it was opened, and take its samples unevenly; the wave still sounds each tone
// whole and for as long as it was asked, and keeps the time between the tones of a tune. A tone
// after a silence starts with the next samples that the device asks for. An output that is slow to
// start, in its open, its first samples or those after, plays what was asked whole and late. A
// device that took no samples for more than 2.5 s while there was something to play, or that is
// more than 5 s behind, has stalled, and what it did not play in time is dropped, not played late:
// of what was asked more than 150 ms before the device went on, only a tone that is still asked
// sounds, from then until it is stopped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/host.h"

inline constexpr int WaveSamplesPerSecond = 48000;

struct ToneChange {
  Microseconds time;
  int hertz;
};

struct ToneWave {
  // Changes not yet played, oldest first.
  std::array<ToneChange, 1024> changes{};
  std::size_t first = 0, count = 0;
  int lastAsked = 0;

  // The time of the next sample on the clock of the changes: behind the time it is played by as
  // much as the device has been late.
  double clock = 0;
  // When the device last asked for samples.
  Microseconds lastFill = std::numeric_limits<Microseconds>::min();
  int hertz = 0;
  double phase = 0, phasePerSample = 0;
  int amplitude = 0;
  long silentSamples = WaveSamplesPerSecond;
};

// Asks for a tone of this pitch from the given time on; 0 is silence.
void AskTone(ToneWave& wave, Microseconds time, int hertz);

// The next samples of the wave, at the moment when the device asks for them.
void FillWave(ToneWave& wave, Microseconds now, std::span<std::int16_t> samples);

// Whether the wave has played nothing for this many samples, and has nothing to play.
bool WaveSilentFor(const ToneWave& wave, long samples);
