/*
 * Wraps a std::string so that each way of making or lengthening a text keeps to the limit. Slices
 * are copies, while View and the iterators point into the text and last only while it lives
 * unchanged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Up to 255 characters of code page 437. Whatever would make it longer is cut off.
class Text255 {
 public:
  static constexpr int MaxLength = 255;

  Text255() = default;
  Text255(std::string_view text) : characters_(text.substr(0, MaxLength)) {}
  Text255(const char* text) : Text255(std::string_view(text)) {}
  Text255(const std::string& text) : Text255(std::string_view(text)) {}
  explicit Text255(char character) : characters_(1, character) {}

  int Length() const { return static_cast<int>(characters_.size()); }
  bool Empty() const { return characters_.empty(); }
  std::string_view View() const { return characters_; }
  auto begin() const { return characters_.begin(); }
  auto end() const { return characters_.end(); }

  // Counted from 0. Every place beyond the end reads as a blank.
  char operator[](int place) const { return place < Length() ? characters_[place] : ' '; }

  Text255 First(int count) const { return View().substr(0, count); }
  // substr throws when it starts beyond the end, so the count is capped and a short text gives an
  // empty one.
  Text255 WithoutFirst(int count) const { return View().substr(std::min(count, Length())); }

  Text255& operator+=(const Text255& more) {
    // The room left is never negative, because the constructors cut too.
    characters_.append(more.characters_, 0, MaxLength - Length());
    return *this;
  }

  bool operator==(const Text255&) const = default;

 private:
  std::string characters_;
};

inline Text255 operator+(Text255 left, const Text255& right) {
  return left += right;
}
