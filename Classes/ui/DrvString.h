#pragma once
#include <string>

// Text and number conversions of the shared utility namespace: numbers to
// text through standard text streams with their default settings, text to
// numbers by the game's number rule (common/TextNumbers.h).
namespace _drv {

std::string to_string(int value);
// Widened to double, general format, 6 significant digits: 0.1 gives 0.1.
std::string to_string(float value);
std::string to_string(const std::string& value);
// One number from the start after leading white space; 0 when none can be
// read; a value beyond the type's range gives its nearest limit (0 for a
// negative unsigned); trailing characters are ignored.
int stoi(const std::string& text);
unsigned stou(const std::string& text);
// The same for a decimal number with an optional fraction and exponent; 0
// for a value beyond float's range.
float stof(const std::string& text);

}  // namespace _drv
