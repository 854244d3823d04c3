// The answers that a question expects, and whether a typed line is one of them.
#pragma once

#include <array>

#include "platform/numbers.h"
#include "platform/text255.h"

enum PatternKind {
  PatternText,     // alternatives separated by "|"
  PatternInteger,  // compared with AnswerInt
  PatternReal,     // compared with AnswerReal, to 8 digits
};

struct AnswerPattern {
  Text255 pattern;
  Text255 feedback;
  PatternKind kind;
};

inline constexpr int MaxPatterns = 10;

// A pattern added to a full list is ignored.
struct PatternList {
  std::array<AnswerPattern, MaxPatterns> entries;
  int count;

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.begin() + count; }
};

// Emptied after every question.
inline PatternList RightList;
inline PatternList WrongList;

// StartLesson chooses the lenient one of each pair.
enum JudgingOption {
  MindCase,
  IgnoreCase,
  ExactSpelling,
  TolerantSpelling,
  MindPunctuation,
  IgnorePunctuation,
};

// Sets one of the three switches for text patterns, until it is set again.
void SetJudging(JudgingOption option);

// Expects a right answer of any kind.
void AddRightPattern(const Text255& pattern, const Text255& feedback, PatternKind kind);

// Expects a wrong answer of any kind.
void AddWrongPattern(const Text255& pattern, const Text255& feedback, PatternKind kind);

// Expects a right answer that is one of the pattern's alternatives.
void AddRightAnswer(const Text255& pattern, const Text255& feedback);

// Expects a wrong answer that is one of the pattern's alternatives.
void AddWrongAnswer(const Text255& pattern, const Text255& feedback);

// Expects a right answer with this value.
void AddRightReal(Real6 value, const Text255& feedback);

// Expects a wrong answer with this value.
void AddWrongReal(Real6 value, const Text255& feedback);

// Whether the answer matches. The two number kinds look at the last line read, not at `answer`.
// An alternative that is a number is matched by that value however it is written, and by no other.
// Where spelling is tolerant, a blank inside the answer's number counts for nothing, as it does in
// a word; elsewhere it counts only where it sets off the thousands, as in "1 849".
bool MatchAnswer(const Text255& pattern, const Text255& answer, PatternKind kind);

// Whether the answer matches, where an alternative that is a number also takes an answer written
// like it once case and punctuation are set aside as the switches say, so that a slip such as a
// lost point matches it. Only fit for choosing the feedback of an answer that is wrong anyway.
// The two number kinds go by value here too.
bool MatchAnswerByText(const Text255& pattern, const Text255& answer, PatternKind kind);
