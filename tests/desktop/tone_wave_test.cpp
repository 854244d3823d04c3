#include "platform/sdl/tone_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BufferSamples = 512;
constexpr double BufferMicroseconds = 1e6 * BufferSamples / WaveSamplesPerSecond;
constexpr Microseconds Millisecond = 1000;

struct Ask {
  Microseconds time;
  int hertz;
};

// The samples of a device that asks for a buffer at each of the times, while a lesson asks for
// tones at theirs.
std::vector<std::int16_t> Play(const std::vector<Ask>& asks,
                               const std::vector<Microseconds>& fills) {
  const auto wave = std::make_unique<ToneWave>();
  std::vector<std::int16_t> samples;
  auto ask = asks.begin();
  for (const Microseconds fill : fills) {
    for (; ask != asks.end() && ask->time <= fill; ++ask) AskTone(*wave, ask->time, ask->hertz);
    samples.resize(samples.size() + BufferSamples);
    FillWave(*wave, fill, std::span(samples).last(BufferSamples));
  }
  return samples;
}

// A buffer at a time, as the samples are played, from one moment to another.
std::vector<Microseconds> InStep(Microseconds from, Microseconds until) {
  std::vector<Microseconds> fills;
  for (double fill = static_cast<double>(from); fill < static_cast<double>(until);
       fill += BufferMicroseconds) {
    fills.push_back(static_cast<Microseconds>(fill));
  }
  return fills;
}

std::vector<Microseconds> Joined(std::vector<Microseconds> first,
                                 const std::vector<Microseconds>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A stretch of the wave with no silence in it: where it starts, how long it lasts, and how often
// the wave changes its sign there.
struct Sound {
  double onsetMs, lengthMs;
  int edges;
};

std::vector<Sound> SoundsIn(const std::vector<std::int16_t>& samples) {
  constexpr double SamplesPerMs = WaveSamplesPerSecond / 1000.0;
  std::vector<Sound> sounds;
  std::size_t last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    if (sounds.empty() || i > last + 1) {
      sounds.push_back({i / SamplesPerMs, 0, 0});
    } else {
      sounds.back().edges += (samples[i] > 0) != (samples[last] > 0);
    }
    last = i;
    sounds.back().lengthMs = (i + 1) / SamplesPerMs - sounds.back().onsetMs;
  }
  return sounds;
}

// The notes of a stretch of 1000 and 2000 Hz: their pitches, in order, and their lengths, told
// apart by how far apart the wave changes its sign.
struct Note {
  int hertz;
  double lengthMs;
};

std::vector<Note> NotesIn(const std::vector<std::int16_t>& samples) {
  constexpr double SamplesPerMs = WaveSamplesPerSecond / 1000.0;
  std::vector<std::size_t> edges;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i] != 0 && samples[i - 1] != 0 && (samples[i] > 0) != (samples[i - 1] > 0)) {
      edges.push_back(i);
    }
  }
  std::vector<Note> notes;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    // Half a wave is 24 samples at 1000 Hz and 12 at 2000.
    const int hertz = edges[i] - edges[i - 1] < 18 ? 2000 : 1000;
    const double lengthMs = static_cast<double>(edges[i] - edges[i - 1]) / SamplesPerMs;
    if (notes.empty() || notes.back().hertz != hertz) {
      notes.push_back({hertz, lengthMs});
    } else {
      notes.back().lengthMs += lengthMs;
    }
  }
  return notes;
}

// Where the samples of the first buffer that the device asks for at or after the time begin.
double FirstFillAtOrAfterMs(const std::vector<Microseconds>& fills, Microseconds time) {
  const auto fill = std::ranges::lower_bound(fills, time);
  return static_cast<double>(fill - fills.begin()) * BufferMicroseconds / Millisecond;
}

TEST(ToneWave, ABeepIsWholeHoweverTheDeviceTakesItsSamples) {
  const std::vector<Ask> beep = {{0, 1000}, {350 * Millisecond, 0}};
  // A beep that starts at once can only be ended once its end is asked, and so plays on for as
  // long as the device took ahead of that: a buffer, or three.
  const struct {
    const char* device;
    std::vector<Microseconds> fills;
    int buffersAtOnce;
  } cases[] = {
      {"playing already", InStep(-1000 * Millisecond, 2000 * Millisecond), 1},
      {"opened as the beep starts", InStep(30 * Millisecond, 2000 * Millisecond), 1},
      {"opened late, as a slow sound server may", InStep(120 * Millisecond, 2000 * Millisecond), 1},
      {"started by its server, as a suspended output is, after its first buffer",
       Joined({30 * Millisecond}, InStep(90 * Millisecond, 3000 * Millisecond)), 1},
      {"held up for a tenth of a second during the beep",
       Joined(InStep(-1000 * Millisecond, 100 * Millisecond),
              InStep(200 * Millisecond, 2000 * Millisecond)),
       1},
      {"taking three buffers at a time",
       [] {
         std::vector<Microseconds> fills;
         for (const Microseconds fill : InStep(0, 2000 * Millisecond)) {
           fills.push_back(fill / 32'000 * 32'000);
         }
         return fills;
       }(),
       3},
  };
  for (const auto& [device, fills, buffersAtOnce] : cases) {
    SCOPED_TRACE(device);
    const std::vector<Sound> sounds = SoundsIn(Play(beep, fills));
    ASSERT_EQ(sounds.size(), 1u);
    // The fades add a little at either end.
    EXPECT_GE(sounds[0].lengthMs, 350);
    EXPECT_LE(sounds[0].lengthMs, 353 + buffersAtOnce * BufferMicroseconds / Millisecond);
    EXPECT_NEAR(sounds[0].edges, 2 * sounds[0].lengthMs, 3);
  }
}

TEST(ToneWave, ABeepIsWholeWhenTheOutputIsSlowToStart) {
  const std::vector<Ask> beep = {{0, 1000}, {350 * Millisecond, 0}};
  struct Case {
    std::string device;
    std::vector<Microseconds> fills;
  };
  // A sound server that answers late or an output that wakes takes up to a second, and a sound
  // server's idle output may take the second buffer two seconds after the first.
  std::vector<Case> cases = {
      {"opened a second late, taking the next buffer two seconds after the first",
       Joined({1000 * Millisecond}, InStep(3000 * Millisecond, 6000 * Millisecond))},
  };
  for (const Microseconds delay : {200, 400, 800, 1000, 2000}) {
    const std::string by = " by " + std::to_string(delay) + " ms";
    cases.push_back({"taking the first buffer at once and the next late" + by,
                     Joined({0}, InStep(delay * Millisecond, 4000 * Millisecond))});
    cases.push_back({"opened late" + by, InStep(delay * Millisecond, 4000 * Millisecond)});
  }
  for (const auto& [device, fills] : cases) {
    SCOPED_TRACE(device);
    const std::vector<Sound> sounds = SoundsIn(Play(beep, fills));
    EXPECT_EQ(sounds.size(), 1u);
    if (sounds.empty()) continue;
    EXPECT_NEAR(sounds[0].onsetMs, 1, 0.5);
    EXPECT_GE(sounds[0].lengthMs, 350);
    EXPECT_LE(sounds[0].lengthMs, 353 + BufferMicroseconds / Millisecond);
  }
}

TEST(ToneWave, ABeepAfterASilenceStartsAtOnceAndLastsItsWholeLength) {
  const std::vector<Ask> beep = {{5 * Millisecond, 1000}, {355 * Millisecond, 0}};
  const std::vector<Ask> twoBeeps = {
      {0, 1000}, {350 * Millisecond, 0}, {450 * Millisecond, 1000}, {800 * Millisecond, 0}};
  const struct {
    const char* device;
    std::vector<Ask> asks;
    std::vector<Microseconds> fills;
  } cases[] = {
      {"playing already", beep, InStep(-1000 * Millisecond, 2000 * Millisecond)},
      {"opened just after the key", beep, InStep(8 * Millisecond, 2000 * Millisecond)},
      {"still playing after the beep before", twoBeeps,
       InStep(-1000 * Millisecond, 2000 * Millisecond)},
  };
  for (const auto& [device, asks, fills] : cases) {
    SCOPED_TRACE(device);
    const std::vector<Sound> sounds = SoundsIn(Play(asks, fills));
    ASSERT_FALSE(sounds.empty());
    // The fade takes about a millisecond to reach the threshold.
    EXPECT_NEAR(sounds.back().onsetMs, FirstFillAtOrAfterMs(fills, asks[asks.size() - 2].time) + 1,
                0.5);
    EXPECT_GE(sounds.back().lengthMs, 350);
    EXPECT_LE(sounds.back().lengthMs, 353 + BufferMicroseconds / Millisecond);
  }
}

TEST(ToneWave, ATuneThatStartsAtOnceKeepsItsNotesInOrderAndInTime) {
  // Twenty notes of 20 ms that change between 1000 and 2000 Hz, on a device that plays already,
  // asked at each millisecond of a buffer.
  const std::vector<Microseconds> fills = InStep(-1000 * Millisecond, 2000 * Millisecond);
  for (Microseconds start = 0; start < 11 * Millisecond; start += Millisecond) {
    SCOPED_TRACE(start);
    std::vector<Ask> tune;
    for (int note = 0; note < 20; ++note) {
      tune.push_back({start + note * 20 * Millisecond, 1000 + note % 2 * 1000});
    }
    tune.push_back({start + 400 * Millisecond, 0});
    const std::vector<std::int16_t> samples = Play(tune, fills);

    const std::vector<Sound> sounds = SoundsIn(samples);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0].onsetMs, FirstFillAtOrAfterMs(fills, start) + 1, 0.5);
    // Some notes play on for what the device took ahead, a buffer at most in all, until the wave
    // lags the device by as much; the others keep their length.
    const std::vector<Note> notes = NotesIn(samples);
    ASSERT_EQ(notes.size(), 20u);
    double lengthened = 0;
    for (int note = 0; note < 20; ++note) {
      EXPECT_EQ(notes[note].hertz, 1000 + note % 2 * 1000);
      // Each end is read to half a wave.
      EXPECT_GE(notes[note].lengthMs, 19);
      lengthened += notes[note].lengthMs - 20;
    }
    // The last note also holds the fade out.
    EXPECT_LE(lengthened, BufferMicroseconds / Millisecond + 3);
  }
}

TEST(ToneWave, ATuneKeepsItsNotesAndRestsWhenTheDeviceIsLate) {
  // Twenty notes of 20 ms that change between 1000 and 2000 Hz, a rest of 100 ms, one more note.
  std::vector<Ask> tune;
  for (int note = 0; note < 20; ++note)
    tune.push_back({note * 20 * Millisecond, 1000 + note % 2 * 1000});
  tune.push_back({400 * Millisecond, 0});
  tune.push_back({500 * Millisecond, 1000});
  tune.push_back({700 * Millisecond, 0});
  const struct {
    const char* device;
    std::vector<Microseconds> fills;
  } cases[] = {
      {"opened a little late", InStep(80 * Millisecond, 3000 * Millisecond)},
      {"opened as a sound server's first output is", InStep(400 * Millisecond, 3000 * Millisecond)},
      {"taking the first buffer at once and the next a second later",
       Joined({0}, InStep(1000 * Millisecond, 4000 * Millisecond))},
  };
  for (const auto& [device, fills] : cases) {
    SCOPED_TRACE(device);
    const std::vector<std::int16_t> samples = Play(tune, fills);
    const std::vector<Sound> sounds = SoundsIn(samples);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR(sounds[0].lengthMs, 400, 3);
    EXPECT_NEAR(sounds[1].onsetMs - sounds[0].onsetMs, 500, 1);
    EXPECT_NEAR(sounds[1].lengthMs, 200, 3);
    // The fade takes about a millisecond to reach the threshold.
    const long onset = static_cast<long>(sounds[0].onsetMs * 48) - 50;
    for (int note = 0; note < 20; ++note) {
      SCOPED_TRACE(note);
      const std::vector<Sound> noteSound =
          SoundsIn({samples.begin() + onset + note * 960 + 24,
                    samples.begin() + onset + (note + 1) * 960 - 24});
      ASSERT_EQ(noteSound.size(), 1u);
      EXPECT_NEAR(noteSound[0].edges, note % 2 == 0 ? 38 : 76, 2);
    }
  }
}

TEST(ToneWave, ABeepAfterALongSilenceCatchesUpWithALateDevice) {
  const std::vector<Ask> beeps = {
      {0, 1000}, {350 * Millisecond, 0}, {3000 * Millisecond, 1000}, {3350 * Millisecond, 0}};
  const Microseconds opened = 100 * Millisecond;
  const std::vector<Sound> sounds = SoundsIn(Play(beeps, InStep(opened, 5000 * Millisecond)));
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[0].onsetMs, 0, 2);
  const double secondPlayedMs = static_cast<double>(opened / Millisecond) + sounds[1].onsetMs;
  EXPECT_GT(secondPlayedMs, 3000);
  EXPECT_LT(secondPlayedMs, 3050);
  EXPECT_GE(sounds[1].lengthMs, 350);
  EXPECT_LE(sounds[1].lengthMs, 353 + BufferMicroseconds / Millisecond);
}

TEST(ToneWave, WhatAStalledDeviceDidNotPlayInTimeIsNotPlayedLate) {
  // Twelve beeps half a second apart, the last from 5500 to 5850 ms.
  std::vector<Ask> beeps;
  for (int beep = 0; beep < 12; ++beep) {
    beeps.push_back({beep * 500 * Millisecond, 1000});
    beeps.push_back({(beep * 500 + 350) * Millisecond, 0});
  }
  const std::vector<Ask> sixBeeps(beeps.begin(), beeps.begin() + 12);
  const std::vector<Ask> oneBeep = {{0, 1000}, {350 * Millisecond, 0}};
  // A device that played in time until just before the first beep, then took no samples until it
  // went on; or one that was opened only then. What it plays from then on is heard.
  const std::vector<Microseconds> before = InStep(-1000 * Millisecond, -100 * Millisecond);
  const struct {
    const char* device;
    std::vector<Ask> asks;
    std::vector<Microseconds> stalled;
    Microseconds goesOn;
    // The length of what is heard, or 0 for nothing.
    double heardMs;
  } cases[] = {
      {"going on well after the last beep", beeps, before, 7000 * Millisecond, 0},
      {"going on just after the last beep", beeps, before, 5900 * Millisecond, 0},
      {"going on when the last beep has long begun", beeps, before, 5700 * Millisecond, 150},
      {"going on a little after the last beep began", beeps, before, 5600 * Millisecond, 350},
      {"going on after a stall of three seconds", sixBeeps, before, 3200 * Millisecond, 0},
      {"going on after hold-ups of two seconds that left it six behind", beeps,
       Joined(Joined(InStep(-1000 * Millisecond, 500 * Millisecond),
                     InStep(2500 * Millisecond, 3000 * Millisecond)),
              InStep(5000 * Millisecond, 5400 * Millisecond)),
       7500 * Millisecond, 0},
      {"opened long after the beep", oneBeep, {}, 3000 * Millisecond, 0},
  };
  for (const auto& [device, asks, stalled, goesOn, heardMs] : cases) {
    SCOPED_TRACE(device);
    const std::vector<Microseconds> fills =
        Joined(stalled, InStep(goesOn, goesOn + 3000 * Millisecond));
    const std::vector<std::int16_t> samples = Play(asks, fills);
    const std::vector<Sound> sounds = SoundsIn(
        {samples.begin() + static_cast<long>(stalled.size() * BufferSamples), samples.end()});
    if (heardMs == 0) {
      EXPECT_EQ(sounds.size(), 0u);
      continue;
    }
    // Only the tone asked as the device goes on, and at once.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0].onsetMs, 1, 0.5);
    EXPECT_GE(sounds[0].lengthMs, heardMs - BufferMicroseconds / Millisecond);
    EXPECT_LE(sounds[0].lengthMs, heardMs + 3 + BufferMicroseconds / Millisecond);
  }
}

TEST(ToneWave, IsSilentOnlyOnceTheLastToneHasBeenPlayed) {
  const auto wave = std::make_unique<ToneWave>();
  std::vector<std::int16_t> buffer(BufferSamples);
  AskTone(*wave, 0, 1000);
  AskTone(*wave, 10 * Millisecond, 0);
  EXPECT_FALSE(WaveSilentFor(*wave, 0));
  // The device starts late: the tone has still to be played.
  FillWave(*wave, 100 * Millisecond, buffer);
  EXPECT_FALSE(WaveSilentFor(*wave, 0));
  FillWave(*wave, 111 * Millisecond, buffer);
  EXPECT_TRUE(WaveSilentFor(*wave, 0));
  EXPECT_FALSE(WaveSilentFor(*wave, BufferSamples));
}

}  // namespace
