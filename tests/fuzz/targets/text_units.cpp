// Texts from the server and the text table split into display units
// (StringComparator::comparate, with the string length and width built on
// it) and read as flag texts (BitDataUtil). The units must give back a
// prefix of the bytes (less the spaces put under leading combining marks);
// a flag set must read back, and setting it again must change nothing.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "ui/BitDataUtil.h"
#include "common/StringComparator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> units = StringComparator::comparate(text);
    size_t at = 0;
    for (const std::string& unit : units) {
        tv2fuzz::require(!unit.empty());
        size_t start = 0;
        // A combining character with nothing before it sits on a space of our own.
        if (unit[0] == ' ' && unit.size() > 1 && (at >= size || text[at] != ' ')) start = 1;
        tv2fuzz::require(text.compare(at, unit.size() - start, unit, start, std::string::npos) == 0);
        at += unit.size() - start;
    }
    tv2fuzz::require(at <= size);
    tv2fuzz::require(CommonUtils::getStringLength(text) == static_cast<int>(units.size()));
    tv2fuzz::require(CommonUtils::getStringWidth(text, 24) <= 24 * static_cast<int>(units.size()));
    tv2fuzz::require(StringComparator::getNumCharas(text) >= static_cast<int>(units.size()));

    if (size == 0) return 0;
    std::string flags = text;
    const int n = static_cast<int>(data[0]) - 16;  // a few negative flags too
    const std::string before = BitDataUtil::getState(flags, n);
    const std::string value = before == "1" ? "0" : "1";
    const bool changed = BitDataUtil::set(flags, n, value);
    tv2fuzz::require(changed == (n >= 0));
    if (changed) {
        tv2fuzz::require(BitDataUtil::getState(flags, n) == value);
        tv2fuzz::require(!BitDataUtil::set(flags, n, value));
    } else {
        tv2fuzz::require(flags == text);
    }
    std::string binary;
    BitDataUtil::getBinaryStr(flags, binary);
    tv2fuzz::require(binary.size() == flags.size() * 4);
    return 0;
}
