#include "ui/DrvString.h"

#include <sstream>

namespace _drv {
namespace {

template <class N>
N readNumber(const std::string& text) {
    std::istringstream in(text);
    N value{};
    in >> value;
    return in.fail() ? N{} : value;
}

}  // namespace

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

int stoi(const std::string& text) { return readNumber<int>(text); }

unsigned stou(const std::string& text) { return readNumber<unsigned>(text); }

}  // namespace _drv
