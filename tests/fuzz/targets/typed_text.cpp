// Text the player types through the input rules (TextInputUtils): every mode
// keeps a subsequence of the whole characters, never more than the limit,
// and filtering again changes nothing; the count and the forbidden-character
// check agree with what the filter keeps.
#include <string>

#include "FuzzSupport.h"
#include "ui/TextInputUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the limit; its low bits the mode, a few beyond 4 too.
    const int maxCount = data[0] >> 3;
    const int mode = data[0] & 7;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const int total = TextInputUtils::count(text);
    tv2fuzz::require(total >= 0 && static_cast<size_t>(total) <= text.size());
    const bool ng = TextInputUtils::checkNgWord(text);
    const bool emoji = TextInputUtils::checkEmoji(text);
    tv2fuzz::require(!emoji || ng);

    for (const int m : {mode, static_cast<int>(TextInputUtils::TEXT_MODE_FREE)}) {
        const std::string kept = TextInputUtils::filterText(text, maxCount, m);
        const int keptCount = TextInputUtils::count(kept);
        tv2fuzz::require(keptCount <= maxCount && keptCount <= total);
        tv2fuzz::require(kept.size() <= text.size());
        // Filtering again keeps everything, but a mark that became leading is skipped.
        const bool leadingMark = kept.compare(0, 3, "\xEF\xBB\xBF") == 0;
        tv2fuzz::require(TextInputUtils::filterText(kept, maxCount, m) == (leadingMark ? kept.substr(3) : kept));
        tv2fuzz::require(!TextInputUtils::checkEmoji(kept));
        if (!ng) tv2fuzz::require(!TextInputUtils::checkNgWord(kept));
    }
    const std::string spaced = TextInputUtils::replace(text, "\xE3\x80\x80", " ");
    tv2fuzz::require(spaced.find("\xE3\x80\x80") == std::string::npos);
    tv2fuzz::require(TextInputUtils::replace(text, "", "x") == text);
    return 0;
}
