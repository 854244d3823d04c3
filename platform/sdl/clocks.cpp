// The clocks: the steady one that keeps the pace of pauses and tones, and the date and time of day.
#include <chrono>
#include <ctime>

#include "platform/host.h"

Microseconds HostNow() {
  const auto reading = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(reading).count();
}

DateTime HostDateTime() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .hundredths = static_cast<int>(now.tv_nsec / 10'000'000)};
}
