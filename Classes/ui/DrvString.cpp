#include "ui/DrvString.h"

#include <cstdio>
#include <string>

#include "common/TextNumbers.h"

namespace _drv {

std::string to_string(int value) { return std::to_string(value); }

std::string to_string(float value) {
    // What a stream writes for the double by default (six significant
    // digits), without making a stream: the records write it every turn.
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string to_string(const std::string& value) { return value; }

int stoi(const std::string& text) { return text_numbers::readInt(text); }

unsigned stou(const std::string& text) { return text_numbers::readUInt(text); }

float stof(const std::string& text) { return text_numbers::readFloat(text); }

}  // namespace _drv
