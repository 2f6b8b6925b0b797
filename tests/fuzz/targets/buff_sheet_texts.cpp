// The status sheet's description composers over texts of the description
// tables: a pattern number as the table writes it, a buff's id, element and
// parameters, and the templates, through both the buff and the bad-state
// composer (the bad state as the oblivion state, whose templates list
// items). Every value a composer sets stays one of its keys, a pattern
// outside the table composes nothing, and the composition repeats.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "common/TextNumbers.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Scene = BattleBuffListScene;

const char* const kKeys[] = {"num", "num1", "num2", "num3", "num4", "element", "qbtype"};
constexpr int kKnownPatterns[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

bool isKnown(int pattern) {
    for (int p : kKnownPatterns) {
        if (p == pattern) return true;
    }
    return false;
}

// Line 0 the pattern text, line 1 "id,element,p0,p1,p2,p3", lines 2 to 5 the templates.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out = CommonUtils::split(text, "\n");
    out.resize(6);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::vector<std::string> in = lines(tv2fuzz::text(data, size));
    const std::vector<std::string> numbers = CommonUtils::split(in[1], ",");

    Scene::BuffText buff;
    buff.pattern = text_numbers::readInt(in[0]);
    buff.buffId = numbers.size() > 0 ? text_numbers::readInt(numbers[0]) : 0;
    buff.element = numbers.size() > 1 ? text_numbers::readInt(numbers[1]) : 0;
    for (size_t i = 0; i < 4 && i + 2 < numbers.size(); ++i) buff.params[i] = std::strtof(numbers[i + 2].c_str(), nullptr);
    for (size_t i = 0; i < 4; ++i) buff.desc[i] = in[i + 2];
    const Scene::QbTypeLabels labels{"QB・SQB", "XQB", "ALT"};

    ParamList::shared()->clear();
    const std::string text = Scene::composeBuffText(buff, labels);
    for (const std::string& key : ParamList::shared()->allKeys()) {
        bool known = false;
        for (const char* k : kKeys) known = known || key == k;
        if (!known) std::abort();
    }
    if (!isKnown(buff.pattern) && (!text.empty() || ParamList::shared()->getCount() != 0)) std::abort();
    if (Scene::composeBuffText(buff, labels) != text) std::abort();

    Scene::BadStateText state;
    state.badStateId = 15;
    for (size_t i = 2; i < numbers.size(); ++i) state.params.push_back(text_numbers::readInt(numbers[i]));
    for (size_t i = 0; i < 3; ++i) state.desc[i] = in[i + 2];
    const std::string listed = Scene::composeBadStateText(state);
    if (listed.compare(0, state.desc[0].size(), state.desc[0]) != 0) std::abort();
    state.badStateId = 1;
    if (Scene::composeBadStateText(state) != state.desc[0]) std::abort();

    tv2fuzz::drainPool();
    return 0;
}
