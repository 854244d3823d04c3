#pragma once

#include <gmock/gmock.h>

#include "tests/support/play.h"

// Plays the lesson with exactly these answers, in order, and returns its last screen.
inline std::string ReportAfter(const std::vector<std::string>& answers) {
  std::size_t given = 0;
  std::vector<std::string> screens;
  const Student student = AnsweringStudent([&] { return answers.at(given++); });
  EXPECT_THAT(Play(Recording(student, screens)), testing::IsEmpty());
  EXPECT_EQ(given, answers.size());
  return screens.back();
}
