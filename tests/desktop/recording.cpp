/*
 * A background thread drains a pipe into one growing list of samples and, after each read, notes
 * the total so far with the time. Callers on other threads get copies under the same lock, and the
 * time of a single sample is worked back from those totals.
 */
#include "tests/desktop/recording.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

constexpr double SamplesPerMs = 48;

}  // namespace

// The thread starts last, because reader_ is declared after the fields that it uses.
Recording::Recording(const std::filesystem::path& pipe)
    : file_(open(pipe.c_str(), O_RDWR | O_CLOEXEC)), reader_([this] { Read(); }) {}

Recording::~Recording() {
  stopping_ = true;
  // Joined before the close, so that the thread never polls a closed descriptor; its poll wakes at
  // least every 50 ms to see the flag.
  reader_.join();
  if (file_ >= 0) close(file_);
}

std::vector<std::int16_t> Recording::Samples() {
  const std::scoped_lock lock(lock_);
  return samples_;
}

std::size_t Recording::Size() {
  const std::scoped_lock lock(lock_);
  return samples_.size();
}

Recording::Clock::time_point Recording::TimeOf(std::size_t sample) {
  using namespace std::literals;
  const std::scoped_lock lock(lock_);
  std::optional<Clock::time_point> best;
  for (const auto& [count, time] : arrivals_) {
    if (count <= sample) continue;
    // Sample 4320 of a piece that brought the total to 4800 is 480 samples from its end, so it
    // counts as played 10 ms before the arrival.
    const auto played = time - std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double, std::milli>(
                                       static_cast<double>(count - sample) / SamplesPerMs));
    if (best && time > *best + 1s) break;
    if (!best || played < *best) best = played;
  }
  // A sample that has not arrived yet gets the latest time there is.
  return best.value_or(Clock::time_point::max());
}

// Opened for writing too, so that the pipe never reads as ended while no writer has it.
void Recording::Read() {
  std::vector<char> pending;
  while (!stopping_ && file_ >= 0) {
    pollfd wait = {file_, POLLIN, 0};
    if (poll(&wait, 1, 50) <= 0) continue;
    char block[4096];
    const ssize_t count = read(file_, block, sizeof block);
    const auto now = Clock::now();
    if (count <= 0) continue;
    pending.insert(pending.end(), block, block + count);
    const std::size_t whole = pending.size() / 2;
    const std::scoped_lock lock(lock_);
    const std::size_t before = samples_.size();
    samples_.resize(before + whole);
    std::copy_n(pending.data(), whole * 2, reinterpret_cast<char*>(samples_.data() + before));
    // A read can end in the middle of a sample; the odd byte stays for the next one.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(whole * 2));
    arrivals_.emplace_back(samples_.size(), now);
  }
}
