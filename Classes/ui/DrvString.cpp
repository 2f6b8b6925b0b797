#include "ui/DrvString.h"

#include <sstream>

#include "common/TextNumbers.h"

namespace _drv {

std::string to_string(int value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string to_string(float value) {
    std::ostringstream out;
    out << static_cast<double>(value);
    return out.str();
}

std::string to_string(const std::string& value) { return value; }

int stoi(const std::string& text) { return text_numbers::readInt(text); }

unsigned stou(const std::string& text) { return text_numbers::readUInt(text); }

float stof(const std::string& text) { return text_numbers::readFloat(text); }

}  // namespace _drv
