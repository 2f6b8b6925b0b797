// The achievement book rows' description cutter over any byte text and area
// (BookScreenUtils::cutDescription, with the UI font's width estimate the
// rows use): a text with "<br>" keeps what lies before the first one; any
// other text is kept whole or cut where a character ends, the kept bytes a
// prefix of the text that fits the area's width less the font size, the
// ellipsis after them.
#include <string>

#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "home/BookScreenUtils.h"

namespace {

const std::string kEllipsis = "...";

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Where a character ends, written out apart from the cutter: a lead byte
// takes the continuation bytes it announces while they follow.
bool isCharacterEnd(const std::string& text, size_t cut) {
    size_t at = 0;
    while (at < cut) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        size_t wanted = 1;
        if (lead >= 0xC0 && lead < 0xE0) wanted = 2;
        if (lead >= 0xE0 && lead < 0xF0) wanted = 3;
        if (lead >= 0xF0 && lead < 0xF8) wanted = 4;
        size_t n = 1;
        while (n < wanted && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
        at += n;
    }
    return at == cut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Three bytes of area: width (0 to 1020), height (0 to 255) and font size (1 to 64).
    if (size < 3) return 0;
    const float width = static_cast<float>(data[0]) * 4;
    const float height = static_cast<float>(data[1]);
    const int fontSize = data[2] % 64 + 1;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    const std::string shown = BookScreenUtils::cutDescription(text, width, height, fontSize, kEllipsis);
    const size_t br = text.find("<br>");
    if (br != std::string::npos) {
        tv2fuzz::require(shown == text.substr(0, br) + kEllipsis);
        return 0;
    }
    if (shown == text) return 0;
    tv2fuzz::require(endsWith(shown, kEllipsis));
    const std::string kept = shown.substr(0, shown.size() - kEllipsis.size());
    tv2fuzz::require(kept.size() <= text.size() && text.compare(0, kept.size(), kept) == 0);
    tv2fuzz::require(isCharacterEnd(text, kept.size()));
    tv2fuzz::require(kept.empty() || static_cast<float>(CommonUtils::getStringWidth(kept, fontSize)) <=
                                         width - static_cast<float>(fontSize));
    return 0;
}
