// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zorbin {

// Reads the leading number of a text the way typed answers and stored settings are read:
// blanks, tabs, carriage returns and line feeds anywhere in the text are ignored; then an
// optional sign, decimal digits with at most one decimal point and an optional exponent
// (E or e, optional sign, digits). Reading stops at the first character that does not fit.
// "&H" (hexadecimal) and "&O" (octal) prefixes read their digits in that radix.
// A text without a leading number reads as 0. A number too large for a double reads as
// +/- infinity, which never equals a whole answer; the result is never NaN.
double numericValue(std::string_view text);

// True when the text holds a number for numericValue() to read: after the ignored blanks, at
// least one decimal digit in its leading number, or an "&H"/"&O" prefix followed by at least
// one digit of its radix. "abc", "-", "&H" and full-width digits hold none (and read as 0).
bool hasLeadingNumber(std::string_view text);

// The text with the full-width forms of ASCII characters (U+FF01..U+FF5E: digits, signs,
// letters), the ideographic space and the minus sign U+2212 as their ASCII forms: what a
// Japanese input method sends for "１６１" or "－３" reads as 161 or -3. Everything else stays.
std::string asciiForm(std::string_view text);

// numericValue() clamped into [low, high] and truncated towards zero; infinities clamp to
// the bounds. Used where a stored setting indexes a table or bounds a loop.
int clampedInt(std::string_view text, int low, int high);

}  // namespace zorbin
