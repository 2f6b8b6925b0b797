// A mission's challenge texts as the requirement dialog reads them: the
// clear record's "," list of cleared challenges (MissionRequirementScene::
// clearedFlags), a challenge's condition with its "<...>" parts shown and
// masked (conditionText) and a reward's name masked (maskText). A flag is
// set only for a number the list names; a mask has one mark per character;
// a text without brackets is shown as it is either way.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/CommonUtils.h"
#include "common/StringComparator.h"
#include "quest/MissionRequirementScene.h"

namespace {

// The input's three texts: clear list, "|", condition, "|", reward name.
std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (int i = 0; i < 2; ++i) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) break;
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

bool listNames(const std::string& clearText, int number) {
    for (const std::string& entry : CommonUtils::split(clearText, ",")) {
        if (std::atoi(entry.c_str()) == number) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = partsOf(std::string(reinterpret_cast<const char*>(data), size));
    const std::string& clearText = parts[0];
    const std::string& condition = parts[1];
    const std::string& name = parts[2];

    for (int count : {-1, 0, 1, 3, 7}) {
        const std::vector<bool> flags = MissionRequirementScene::clearedFlags(clearText, count);
        tv2fuzz::require(flags.size() == static_cast<size_t>(count < 0 ? 0 : count));
        for (size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) tv2fuzz::require(listNames(clearText, static_cast<int>(i) + 1));
        }
    }

    const std::string shown = MissionRequirementScene::conditionText(condition, true);
    const std::string masked = MissionRequirementScene::conditionText(condition, false);
    tv2fuzz::require(shown.size() <= condition.size());
    if (condition.find('<') == std::string::npos && condition.find('>') == std::string::npos) {
        tv2fuzz::require(shown == condition);
        tv2fuzz::require(masked == condition);
    }

    const std::string mask = MissionRequirementScene::maskText(name);
    const std::string mark = MissionRequirementScene::MASK_CHARACTER;
    tv2fuzz::require(mask.size() == mark.size() * StringComparator::comparateAll(name).size());
    for (size_t at = 0; at < mask.size(); at += mark.size()) tv2fuzz::require(mask.compare(at, mark.size(), mark) == 0);
    tv2fuzz::require(name.empty() == mask.empty());
    return 0;
}
