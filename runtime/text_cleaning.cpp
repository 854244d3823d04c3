/*
 * Changes a text in place by building the result and assigning it back. Functions that delete
 * characters anywhere in the text give DeletePlaces a test of places instead of characters, so
 * that a test can look at neighbours too.
 */
#include "runtime/text_cleaning.h"

#include "platform/numbers.h"

namespace {

void DeletePlaces(Text255& text, const auto& unwanted) {
  std::string kept;
  for (int place = 0; place < text.Length(); ++place) {
    if (!unwanted(place)) kept += text[place];
  }
  // Assigned only after the loop, because the tests read this same text and need its places
  // unchanged.
  text = kept;
}

bool IsPunctuation(char character) {
  return std::string_view("!\"',.?").find(character) != std::string_view::npos;
}

}  // namespace

void ClearString(Text255& text) {
  text = {};
}

void RemoveSpaces(Text255& text) {
  DeletePlaces(text, [&](int place) { return text[place] == ' '; });
}

void TrimLeading(Text255& text) {
  while (text.Length() > 1 && text[0] == ' ') text = text.WithoutFirst(1);
}

void TrimTrailing(Text255& text) {
  while (text.Length() > 1 && text.View().back() == ' ') text = text.First(text.Length() - 1);
}

void UpperCase(Text255& text) {
  std::string capitals(text.View());
  for (char& character : capitals) {
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
  }
  text = capitals;
}

void RemovePunctuation(Text255& text) {
  DeletePlaces(text, [&](int place) { return IsPunctuation(text[place]); });
}

void RemovePunctuationOfNumber(Text255& text) {
  DeletePlaces(text, [&](int place) {
    // "1,250.5" becomes "1250.5", while "No. 5" loses its point because a blank follows it.
    return IsPunctuation(text[place]) && !(text[place] == '.' && IsDigit(text[place + 1]));
  });
}

void CollapseRepeats(Text255& text) {
  // Compares with the neighbour in the uncut text, so "aaab" gives "ab".
  DeletePlaces(text, [&](int place) { return place > 0 && text[place] == text[place - 1]; });
}
