#include "platform/random.h"

#include "platform/host.h"

namespace {

std::uint64_t state = 0;

// SplitMix64: neighbouring seeds, which is what a clock gives, start unrelated sequences.
std::uint64_t NextBits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  state = seed;
}

void Randomize() {
  const DateTime now = HostDateTime();
  std::uint64_t seed = 0;
  for (int field :
       {now.year, now.month, now.day, now.hour, now.minute, now.second, now.hundredths}) {
    seed = seed * 100 + field;
  }
  SeedRandom(seed);
}

Real6 Random() {
  // 40 bits leave room in a double, so that lo + (hi - lo) * Random() never rounds up to hi.
  return static_cast<Real6>(NextBits() >> 24) * 0x1p-40;
}

int Random(int bound) {
  return Trunc(Random() * bound);
}
