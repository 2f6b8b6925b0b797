#pragma once
#include <string>

// Text and number conversions of the shared utility namespace, through
// standard text streams with their default settings.
namespace _drv {

std::string to_string(int value);
// Widened to double, general format, 6 significant digits: 0.1 gives 0.1.
std::string to_string(float value);
std::string to_string(const std::string& value);
// One number from the start after leading white space; 0 when none can be
// read (or it does not fit); trailing characters are ignored.
int stoi(const std::string& text);
unsigned stou(const std::string& text);

}  // namespace _drv
