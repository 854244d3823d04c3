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

// A blank inside a number counts only where it sets off the thousands of its whole part, once
// before every group of three digits: "1 849" and "12 345.5" are numbers, "2 54" and "0 5" are not.
bool BlanksSetOffThousands(std::string_view number) {
  if (number.starts_with('-') || number.starts_with('+')) number.remove_prefix(1);
  const std::string_view whole = number.substr(0, number.find_first_not_of("0123456789 "));
  if (number.substr(whole.size()).find(' ') != std::string_view::npos) return false;
  const std::size_t first = whole.find(' ');
  if (first == std::string_view::npos) return true;
  if (first == 0 || first > 3 || (whole.size() - first) % 4 != 0) return false;
  for (std::size_t place = first; place < whole.size(); ++place) {
    if ((whole[place] == ' ') != ((place - first) % 4 == 0)) return false;
  }
  return true;
}

// Where blanks count, the punctuation goes first, so that a point with a blank after it leaves a
// blank inside the number, as in "0 . 5", and not a number. A blank that it leaves at the end, as
// of "254 .", stood after the number and not in it.
std::optional<Real6> ValueOfAnswer(Text255 answer) {
  TrimLeading(answer);
  if (JudgeNoPunct) RemovePunctuationOfNumber(answer);
  TrimTrailing(answer);
  if (!BlanksSetOffThousands(answer.View())) return std::nullopt;
  return ValueOfLine(answer);
}

// How an alternative that is a number is matched: by its value, and where a wrong answer is only
// told its mistake, by its text as case and punctuation are judged too. A close match is no good
// for it, since it would take 2 for 22 and then name a number that was never typed.
enum class Numbers { ByValue, ByValueOrText };

// Tolerant spelling squeezes the blanks out of a word before it is compared, and a number is read
// without them too, so that "1 6" is 16 there. Otherwise a blank inside a number counts only where
// it sets off the thousands.
bool MatchesNumberAlternative(Real6 number, const Text255& alternative, Text255 answer,
                              Numbers numbers) {
  if (JudgeFuzzy) RemoveSpaces(answer);
  if (ValueOfAnswer(answer) == number) return true;
  return numbers == Numbers::ByValueOrText &&
         Normalised(answer, RemovePunctuation) == Normalised(alternative, RemovePunctuation);
}

bool MatchesAlternative(const Text255& alternative, const Text255& answer, Numbers numbers) {
  // A slip in a number makes another number, which must not be judged right.
  if (const std::optional<Real6> number = ParseNumber(Trimmed(alternative).View())) {
    return MatchesNumberAlternative(*number, alternative, answer, numbers);
  }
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

bool MatchAnswerByText(const Text255& pattern, const Text255& answer, PatternKind kind) {
  if (kind == PatternInteger || kind == PatternReal) return MatchesNumber(pattern, kind);
  return MatchesText(pattern.View(), answer, Numbers::ByValueOrText);
}
