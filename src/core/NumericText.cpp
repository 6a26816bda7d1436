// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zorbin {
namespace {

bool isIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string withoutBlanks(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!isIgnoredBlank(c)) compact.push_back(c);
  }
  return compact;
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

double radixValue(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    const int d = digitValue(c);
    if (d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

// The longest prefix of s that is a decimal number: sign, digits, one point, exponent.
std::string_view decimalPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return {};
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return s.substr(0, i);
}

// For a decimal text that does not fit a double: the decimal exponent of its first
// significant digit, positive when it overflows, not positive when it underflows.
long magnitudeBeyondDouble(std::string_view number) {
  long position = 0;
  bool seenPoint = false;
  bool significant = false;
  long exponentOfFirst = 0;
  size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.') {
      seenPoint = true;
      continue;
    }
    if (!seenPoint) ++position;
    if (!significant && number[i] != '0') {
      significant = true;
      exponentOfFirst = seenPoint ? -(static_cast<long>(i) - position) : position;
    }
  }
  long exponent = 0;
  if (i < number.size()) {
    std::string_view digits = number.substr(i + 1);
    const bool minus = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (minus) exponent = -exponent;
  }
  return exponentOfFirst + exponent;
}

}  // namespace

double numericValue(std::string_view text) {
  const std::string s = withoutBlanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return radixValue(std::string_view(s).substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return radixValue(std::string_view(s).substr(2), 8);
  }
  std::string_view number = decimalPrefix(s);
  if (number.empty()) return 0;
  const bool negative = number.front() == '-';
  if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
  // from_chars ignores the locale, unlike strtod: a German desktop still reads "12.5".
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = magnitudeBeyondDouble(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

bool hasLeadingNumber(std::string_view text) {
  const std::string s = withoutBlanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return s.size() > 2 && digitValue(s[2]) < 16;
    if (s[1] == 'O' || s[1] == 'o') return s.size() > 2 && digitValue(s[2]) < 8;
  }
  return !decimalPrefix(s).empty();
}

int clampedInt(std::string_view text, int low, int high) {
  const double value = numericValue(text);
  if (!(value > low)) return low;
  if (!(value < high)) return high;
  return static_cast<int>(value);
}

std::string asciiForm(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (i + 2 < text.size() && byte(0) == 0xEF && (byte(1) == 0xBC || byte(1) == 0xBD)) {
      // U+FF00..U+FF7F: EF BC 80..BF, EF BD 80..BF.
      const int point = 0xFF00 + (byte(1) - 0xBC) * 0x40 + (byte(2) - 0x80);
      if (point >= 0xFF01 && point <= 0xFF5E) {
        ascii += static_cast<char>(point - 0xFEE0);
        i += 3;
        continue;
      }
    }
    if (i + 2 < text.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
      ascii += ' ';
      i += 3;
      continue;
    }
    if (i + 2 < text.size() && byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) {
      ascii += '-';
      i += 3;
      continue;
    }
    ascii += text[i++];
  }
  return ascii;
}

}  // namespace zorbin
