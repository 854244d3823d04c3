#include "platform/sdl/tone_wave.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Amplitude = 3000;
constexpr double MicrosecondsPerSample = 1e6 / WaveSamplesPerSecond;

// The wave fades in and out over about 3 ms, so that it neither starts nor stops with a click.
constexpr int FadePerSample = 20;

// A wave that lags the moment when its samples are asked for by no more than this keeps time with
// the device, which may take several buffers at once.
constexpr Microseconds InTimeLag = 32'000;

// A device that takes no samples for longer than this, while the wave has something to play, has
// stalled. An output that is slow to start holds the wave up for less, once before its first
// samples and once after them: a sound server that answers late, or an output that wakes, takes
// about a second, and a sound server's idle output may take the second buffer two seconds after
// the first.
constexpr Microseconds StalledHoldUp = 2'500'000;

// A device whose hold-ups have left the wave this far behind has stalled too, so that nothing is
// heard later than this.
constexpr Microseconds StalledLag = 5'000'000;

// Of what a stalled device did not play, the changes of this last stretch keep their time.
constexpr Microseconds KeptAfterStall = 150'000;

// A silence at least this long ends a tune, however late the device has played it.
constexpr long TuneEndSamples = WaveSamplesPerSecond / 4;

bool Sounding(const ToneWave& wave) {
  return wave.hertz > 0 || wave.amplitude > 0;
}

// After a silence a tone has nothing before it to keep in order, so it starts at once, and its
// length counts from its first sample. A wave that keeps time with the device skips no more of a
// silence than it lags, nor more than it has played of it, so that a tune keeps its rests. A wave
// that the device plays late would skip a rest whole, so it catches up only once a tune has ended.
bool StartsAtOnce(const ToneWave& wave, const ToneChange& next, Microseconds now) {
  if (Sounding(wave)) return false;
  if (wave.silentSamples >= TuneEndSamples) return true;
  const double skipped = static_cast<double>(next.time) - wave.clock;
  const double played = static_cast<double>(wave.silentSamples) * MicrosecondsPerSample;
  return static_cast<double>(now) - wave.clock <= InTimeLag && skipped <= played;
}

// Whether the wave has been silent for long and has a tone to play, which then starts at once.
bool WaitsAfterASilence(const ToneWave& wave) {
  return wave.count > 0 && !Sounding(wave) && wave.silentSamples >= TuneEndSamples;
}

// How far the wave lags the device. The silence before a tone that starts at once counts as played.
double LagOf(const ToneWave& wave, Microseconds now) {
  const double played =
      WaitsAfterASilence(wave) ? static_cast<double>(wave.changes[wave.first].time) : wave.clock;
  return static_cast<double>(now) - played;
}

// How long the device has taken no samples while the wave had something to play: since its last
// samples, or since a tone was asked after a long silence.
double HeldUpFor(const ToneWave& wave, Microseconds now) {
  double since = static_cast<double>(wave.lastFill);
  if (WaitsAfterASilence(wave)) {
    since = std::max(since, static_cast<double>(wave.changes[wave.first].time));
  }
  return static_cast<double>(now) - since;
}

// What a device that stalled did not play is not played late: a change older than the last
// stretch is dropped. A tone asked within it keeps its start, and so does a tune its notes and
// rests; of what was asked before, only a tone that is still asked sounds on, from now.
void DropWhatWasNotPlayedInTime(ToneWave& wave, Microseconds now) {
  if (HeldUpFor(wave, now) <= StalledHoldUp && LagOf(wave, now) <= StalledLag) return;
  const double dropBefore = static_cast<double>(now - KeptAfterStall);
  int asked = wave.hertz;
  while (wave.count > 0 && static_cast<double>(wave.changes[wave.first].time) <= dropBefore) {
    asked = wave.changes[wave.first].hertz;
    wave.first = (wave.first + 1) % wave.changes.size();
    --wave.count;
  }
  if (wave.count == 0) {
    wave.hertz = asked;
    wave.clock = static_cast<double>(now);
  } else {
    wave.hertz = 0;
    wave.clock = static_cast<double>(wave.changes[wave.first].time);
  }
}

void ApplyDueChanges(ToneWave& wave, Microseconds now) {
  while (wave.count > 0) {
    const ToneChange next = wave.changes[wave.first];
    if (StartsAtOnce(wave, next, now)) wave.clock = static_cast<double>(next.time);
    if (static_cast<double>(next.time) > wave.clock) return;
    // A change asked after its time has been played starts the time anew, so that the tones after
    // it keep their lengths. The tone before it plays on for as long as the device took ahead, and
    // the wave then lags the device by as much more: so a tune that starts at once soon keeps time.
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
  DropWhatWasNotPlayedInTime(wave, now);
  wave.lastFill = now;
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
