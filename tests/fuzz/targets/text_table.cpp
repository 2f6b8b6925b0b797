// The text table: the bytes split into lines as the resource reader splits
// them, filled into TextManager the way its loader does, then every line's
// first token looked up.
#include <cstring>

#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "ui/TextManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    char* bytes = new char[size + 1];
    if (size) std::memcpy(bytes, data, size);
    bytes[size] = '\0';
    const std::vector<std::string> lines = CommonUtils::getCsvList(bytes, static_cast<int64_t>(size));  // frees bytes

    TextManager* texts = TextManager::shared();
    texts->clear();
    texts->addLines(lines);
    size_t sum = texts->size();
    for (const std::string& line : lines) {
        const size_t start = line.find_first_not_of(',');
        if (start == std::string::npos) continue;
        sum += texts->getText(line.substr(start, line.find(',', start) - start)).size();
    }
    texts->clear();
    [[maybe_unused]] static volatile size_t sink;
    sink = sum;
    return 0;
}
