#include "runtime/judging.h"

#include <cmath>
#include <cstdlib>

#include "runtime/answer_line.h"
#include "runtime/text_cleaning.h"

namespace {

bool JudgeUpperCase = true;
bool JudgeFuzzy = true;
bool JudgeNoPunct = true;

void Add(PatternList& list, const AnswerPattern& pattern) {
  if (list.count < MaxPatterns) list.entries[list.count++] = pattern;
}

Text255 Trimmed(Text255 text) {
  TrimLeading(text);
  TrimTrailing(text);
  return text;
}

Text255 Normalised(const Text255& original, void (*removePunctuation)(Text255&)) {
  Text255 text = Trimmed(original);
  if (JudgeUpperCase) UpperCase(text);
  if (JudgeNoPunct) removePunctuation(text);
  return text;
}

Text255 Squeezed(Text255 text) {
  RemoveSpaces(text);
  CollapseRepeats(text);
  return text;
}

// One error is allowed for every three characters: an extra, a missing or a wrong one.
bool IsCloseMatch(const Text255& wanted, const Text255& typed) {
  const int limit = wanted.Length() / 3;
  if (wanted.Empty() || std::abs(typed.Length() - wanted.Length()) > limit) return false;
  int errors = 0;
  for (int i = 0, j = 0; i < wanted.Length(); ++i) {
    if (wanted[i] == typed[j]) {
      ++j;
      continue;
    }
    ++errors;
    if (typed[j + 1] == wanted[i]) {
      j += 2;
    } else if (wanted[i + 1] != typed[j]) {
      ++j;
    }
  }
  return errors <= limit;
}

// Blanks go before the punctuation does, so that a point with a blank after it stays a point.
std::optional<Real6> ValueOfAnswer(Text255 answer) {
  RemoveSpaces(answer);
  if (JudgeNoPunct) RemovePunctuationOfNumber(answer);
  return ValueOfLine(answer);
}

// How an alternative that is a number is matched.
enum class Numbers { ByValue, BySpelling };

bool MatchesAlternative(const Text255& alternative, const Text255& answer, Numbers numbers) {
  // A slip in a number makes another number, which must not be judged right.
  const std::optional<Real6> number = ParseNumber(Trimmed(alternative).View());
  if (number && numbers == Numbers::ByValue) return ValueOfAnswer(answer) == number;
  const Text255 wanted = Normalised(alternative, RemovePunctuation);
  const Text255 typed = Normalised(answer, RemovePunctuation);
  return typed == wanted || (JudgeFuzzy && typed.Length() < 2 * wanted.Length() &&
                             IsCloseMatch(Squeezed(wanted), Squeezed(typed)));
}

bool MatchesText(std::string_view pattern, const Text255& answer, Numbers numbers) {
  do {
    const std::string_view alternative = pattern.substr(0, pattern.find('|'));
    if (MatchesAlternative(alternative, answer, numbers)) return true;
    pattern.remove_prefix(std::min(pattern.size(), alternative.size() + 1));
  } while (!pattern.empty());
  return false;
}

bool MatchesNumber(Text255 pattern, PatternKind kind) {
  RemoveSpaces(pattern);
  const std::optional<Real6> wanted = ParseNumber(pattern.View());
  if (!wanted || !AnswerIsNumber) return false;
  if (kind == PatternInteger) return *wanted == AnswerInt;
  return *wanted == AnswerReal || std::abs(*wanted - AnswerReal) < std::abs(*wanted * 1e-8);
}

}  // namespace

void SetJudging(JudgingOption option) {
  if (option == MindCase || option == IgnoreCase) JudgeUpperCase = option == IgnoreCase;
  if (option == ExactSpelling || option == TolerantSpelling)
    JudgeFuzzy = option == TolerantSpelling;
  if (option == MindPunctuation || option == IgnorePunctuation) {
    JudgeNoPunct = option == IgnorePunctuation;
  }
}

void AddRightPattern(const Text255& pattern, const Text255& feedback, PatternKind kind) {
  Add(RightList, {pattern, feedback, kind});
}

void AddWrongPattern(const Text255& pattern, const Text255& feedback, PatternKind kind) {
  Add(WrongList, {pattern, feedback, kind});
}

void AddRightAnswer(const Text255& pattern, const Text255& feedback) {
  AddRightPattern(pattern, feedback, PatternText);
}

void AddWrongAnswer(const Text255& pattern, const Text255& feedback) {
  AddWrongPattern(pattern, feedback, PatternText);
}

void AddRightReal(Real6 value, const Text255& feedback) {
  AddRightPattern(RealToExponentForm(value), feedback, PatternReal);
}

void AddWrongReal(Real6 value, const Text255& feedback) {
  AddWrongPattern(RealToExponentForm(value), feedback, PatternReal);
}

bool MatchAnswer(const Text255& pattern, const Text255& answer, PatternKind kind) {
  if (kind == PatternInteger || kind == PatternReal) return MatchesNumber(pattern, kind);
  return MatchesText(pattern.View(), answer, Numbers::ByValue);
}

bool MatchAnswerBySpelling(const Text255& pattern, const Text255& answer, PatternKind kind) {
  if (kind == PatternInteger || kind == PatternReal) return MatchesNumber(pattern, kind);
  return MatchesText(pattern.View(), answer, Numbers::BySpelling);
}
