// What is written into a pipe, such as a sound server's monitor or SDL's disk driver writes there,
// read as it comes, with the moment at which each piece arrived.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Signed 16-bit samples, one channel, 48000 a second.
class Recording {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Recording(const std::filesystem::path& pipe);
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording();

  std::vector<std::int16_t> Samples();
  std::size_t Size();

  // When the sample reached the pipe. Samples arrive in pieces, each a little after its last
  // sample was played; the piece that came soonest after its samples tells best.
  Clock::time_point TimeOf(std::size_t sample);

 private:
  void Read();

  int file_;
  std::atomic<bool> stopping_ = false;
  std::mutex lock_;
  std::vector<std::int16_t> samples_;
  std::vector<std::pair<std::size_t, Clock::time_point>> arrivals_;
  std::thread reader_;
};
