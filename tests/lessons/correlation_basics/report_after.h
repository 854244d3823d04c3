#pragma once

#include <gmock/gmock.h>

#include "tests/support/play.h"

// Plays a quiz with these answers, in order, and returns the report.
inline std::string ReportAfter(const std::vector<std::string>& answers) {
  std::size_t given = 0;
  std::vector<std::string> screens;
  const auto student = [&] {
    return WhatIsAwaited() == Awaiting::Answer ? answers.at(given++) + Enter : Enter;
  };
  EXPECT_THAT(Play(Recording(student, screens)), testing::IsEmpty());
  EXPECT_EQ(given, answers.size());
  return screens.back();
}
