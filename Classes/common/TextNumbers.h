#pragma once
#include <string>
#include <string_view>

// The one reading of numbers written as text, whatever wrote them: master
// files, replies, saved settings, layout, animation and script files. Every
// reader of the game converts through here, so a text means the same number
// everywhere.
//
// Integers: leading blanks (space, tab and the line breaks: C's isspace), one
// optional sign ('+' or '-'), decimal digits; whatever follows the digits is
// ignored; no digit gives 0 ("", "+", "-", "abc", "- 3"). A value beyond the
// type's range gives its nearest limit ("4294967297" reads INT_MAX as int).
//
// Floats: the same start, then digits with an optional fraction and an
// optional exponent ("1e5"; an "e" without a digit after it is trailing
// junk, so "1e" reads 1). No locale, no hexadecimal ("0x10" reads 0), no
// "inf" or "nan" (both read 0). A value the type cannot hold as a finite
// number gives 0, as does a text with no number.
namespace text_numbers {

int readInt(std::string_view text);
long long readInt64(std::string_view text);
// A negative value gives 0.
unsigned readUInt(std::string_view text);
unsigned long long readUInt64(std::string_view text);

// True when the text is nothing but the sign and digits (no blanks, nothing
// after them) of a value int holds; then *out is that value. For texts that
// must be a number, not merely start with one.
bool readWholeInt(std::string_view text, int* out);

// An integer written as a C literal, as strtol reads it with base 0: the
// same start as readInt, then hexadecimal digits after "0x" or "0X", octal
// digits after a leading 0, else decimal ("010" is 8, "0x10" 16, "0x" 0).
// Held at int's limits like readInt.
int readIntLiteral(std::string_view text);

float readFloat(std::string_view text);
double readDouble(std::string_view text);

// As a default output stream writes it: up to six significant digits, no
// trailing zeros ("37.5", "100", "1e+06").
std::string writeFloat(float value);

}  // namespace text_numbers
