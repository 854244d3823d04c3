/*
 * Converts numbers to text and back. Fixed-point output goes through decimal digits: Scientific
 * yields twelve of them, RoundedDigits cuts and rounds them, and RealToStr adds point, sign and
 * padding. ParseNumber goes the other way and accepts a text only as a whole.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int SignificantDigits = 12;

std::string Scientific(Real6 magnitude, int digits) {
  char text[32];
  const auto end =
      std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, digits - 1).ptr;
  return {text, end};
}

// Carries leftwards through nines, so "999" becomes "1000". An empty string becomes "1", which is
// how 0.5 rounds to 1 at no decimals.
void AddOne(std::string& digits) {
  auto place = digits.rbegin();
  for (; place != digits.rend() && *place == '9'; ++place) *place = '0';
  if (place == digits.rend()) {
    digits.insert(0, 1, '1');
  } else {
    ++*place;
  }
}

// The digits of magnitude x 10^decimals, rounded to a whole number. The rounding is done on
// decimal digits, because in binary 4.35 lies just below the half and would go down.
std::string RoundedDigits(Real6 magnitude, int decimals) {
  const std::string scientific = Scientific(magnitude, SignificantDigits);
  // The exponent starts after the first digit, the point, eleven digits and the 'e'. For 4.35 at
  // one decimal, kept is 0 + 1 + 1 = 2; the digit after "43" is 5, so the result is "44".
  const int kept = std::stoi(scientific.substr(SignificantDigits + 2)) + 1 + decimals;
  // The value is below a tenth of the last place, too small to round up.
  if (kept < 0) return "";
  std::string digits = scientific[0] + scientific.substr(2, SignificantDigits - 1);
  // From twelve digits on there is none left to round by, and resize fills up with zeros.
  const bool roundUp = kept < SignificantDigits && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundUp) AddOne(digits);
  return digits;
}

std::string PadLeft(const std::string& text, int width, char filler) {
  return std::string(std::max(0, width - static_cast<int>(text.size())), filler) + text;
}

}  // namespace

int Round(Real6 value) {
  return static_cast<int>(std::round(value));
}

int Trunc(Real6 value) {
  return static_cast<int>(value);
}

Text255 IntToStr(int value, int width) {
  return PadLeft(std::to_string(value), width, ' ');
}

Text255 RealToStr(Real6 value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft("NaN", width, ' ');
  decimals = std::max(decimals, 0);
  // Padding guarantees a digit before the point: 0.05 at two decimals gives "5", then "005", then
  // "0.05".
  std::string text = PadLeft(RoundedDigits(std::abs(value), decimals), decimals + 1, '0');
  // The sign is decided after rounding, so -0.004 at two decimals shows as 0.00.
  const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  return PadLeft(negative ? "-" + text : text, width, ' ');
}

Text255 RealToExponentForm(Real6 value) {
  std::string text = Scientific(std::abs(value), 11);
  std::ranges::replace(text, 'e', 'E');
  return (value < 0 ? "-" : " ") + text;
}

std::optional<Real6> ParseNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  // from_chars accepts no plus sign, so it is taken off here.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars would also take a second sign, "inf" and "nan".
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;
  Real6 value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early means trailing characters, as in "12x".
  if (error != std::errc() || stop != end) return std::nullopt;
  return negative ? -value : value;
}

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

Text255 TwoDigits(int value) {
  return PadLeft(std::to_string(value), 2, '0');
}
