// Texts from the server and the text table split into display units
// (StringComparator::comparate, with the string length and width built on
// it), cut to a sphere's passive line and read as flag texts (BitDataUtil). The units must give back a
// prefix of the bytes (less the spaces put under leading combining marks);
// a cut line must be a prefix that ends where a character starts; a flag
// set must read back, and setting it again must change nothing.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "ui/BitDataUtil.h"
#include "common/StringComparator.h"
#include "rules/GameUtils.h"
#include "ui/TextManager.h"

namespace {

const std::string kDots = "…";

void checkPassiveLineCut(const std::string& text, int maxChars) {
    const std::string line = GameUtils::shortenPassiveLine(text, maxChars);
    if (static_cast<long long>(text.size()) <= static_cast<long long>(maxChars) * 3) {
        tv2fuzz::require(line == text);
        return;
    }
    tv2fuzz::require(line.size() >= kDots.size() && line.compare(line.size() - kDots.size(), kDots.size(), kDots) == 0);
    const size_t kept = line.size() - kDots.size();
    tv2fuzz::require(kept <= text.size() && text.compare(0, kept, line, 0, kept) == 0);
    // The byte after the cut starts a character (or is a stray byte of the
    // text itself), never the middle of one that was kept in part.
    tv2fuzz::require(kept == 0 || (static_cast<unsigned char>(text[kept]) & 0xC0) != 0x80);
}

}  // namespace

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

    static const bool textsAdded = [] {
        TextManager::shared()->addLines({"THREE_DOT," + kDots});
        return true;
    }();
    (void)textsAdded;
    for (int maxChars : {-1, 0, 1, 2, 7, static_cast<int>(size / 3), static_cast<int>(size / 3) + 1}) {
        checkPassiveLineCut(text, maxChars);
    }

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
