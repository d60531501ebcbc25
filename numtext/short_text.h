// A bounded single-byte text that lives on the stack.
//
// Positions are 1-based. Storing or appending more than the capacity keeps
// only what fits; no operation ever fails.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace varnolt {

/// Text of at most N single-byte characters (1 <= N <= 255).
template <int N>
class ShortText {
  static_assert(N >= 1 && N <= 255, "capacity must be 1 to 255");

 public:
  static constexpr int kCapacity = N;

  ShortText() = default;
  /// Keeps the first min(length, N) characters of `text`.
  ShortText(std::string_view text) { Assign(text); }                  // NOLINT: implicit by design
  ShortText(const char* text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}  // NOLINT
  template <int M>
  ShortText(const ShortText<M>& other) : ShortText(other.View()) {}  // NOLINT

  int Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  std::string_view View() const { return {chars_, static_cast<std::size_t>(length_)}; }
  /// The character at 1-based `position`, which must lie within the text.
  char At(int position) const { return chars_[position - 1]; }

  /// Appends what fits of `text`.
  void Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(N - length_));
    if (count == 0) return;
    std::memcpy(chars_ + length_, text.data(), count);
    length_ = length_ + static_cast<int>(count);
  }
  void Append(char c) {
    if (length_ < N) chars_[length_++] = c;
  }
  /// Removes the characters from 0-based `first` on, for `count` characters.
  void Erase(int first, int count) {
    std::memmove(chars_ + first, chars_ + first + count,
                 static_cast<std::size_t>(length_ - first - count));
    length_ = length_ - count;
  }
  /// Writable access to the characters, for in-place conversions.
  char* Data() { return chars_; }

  template <int M>
  bool operator==(const ShortText<M>& other) const {
    return View() == other.View();
  }
  bool operator==(std::string_view other) const { return View() == other; }

 private:
  void Assign(std::string_view text) {
    // Compared before narrowing: a text of 2^31 characters or more has no
    // int length.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(N));
    std::memcpy(chars_, text.data(), count);
    length_ = static_cast<int>(count);
  }

  int length_ = 0;
  char chars_[N] = {};
};

/// `dest` followed by `src`, cut to dest's capacity.
template <int N>
void AppendText(ShortText<N>& dest, std::string_view src) {
  dest.Append(src);
}

/// Position of the first occurrence of `sub` in `text`; 0 when there is none,
/// when `sub` is empty or when it is longer than `text`.
int FindText(std::string_view sub, std::string_view text);

/// `count` characters from `index` on. An index below 1 counts as 1; an index
/// past the end or a count below 1 gives the empty text.
ShortText<255> CopyText(std::string_view text, int index, int count);

/// Removes `count` characters from `index` on. Nothing happens for an index
/// below 1 or past the end, or a count below 1.
template <int N>
void DeleteText(ShortText<N>& text, int index, int count) {
  if (index < 1 || index > text.Length() || count < 1) return;
  text.Erase(index - 1, std::min(count, text.Length() - index + 1));
}

/// Each of "a" to "z" becomes its capital; every other code stays, whatever
/// the locale.
template <int N>
ShortText<N> UpperText(const ShortText<N>& text) {
  ShortText<N> upper = text;
  char* c = upper.Data();
  for (int i = 0; i < upper.Length(); ++i) {
    if (c[i] >= 'a' && c[i] <= 'z') c[i] = static_cast<char>(c[i] - 0x20);
  }
  return upper;
}

}  // namespace varnolt
