// A defence game's parameters as the battle script hands them over: the
// first line names the indexes the game reads ("0,1,7"), the rest is the
// unit's "$"-joined parameter text. Each item read must be the item's
// decimal value or 0, and the score the game hands back never goes
// below 0 on the unit.
#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/Ref.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "common/CommonUtils.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What an item reads as: a plain decimal integer in int's range, else 0,
// counted digit by digit.
int expected(const std::string& params, int index) {
    if (index < 0) return 0;
    const std::vector<std::string> items = CommonUtils::split(params, "$");
    if (static_cast<size_t>(index) >= items.size()) return 0;
    const std::string& item = items[static_cast<size_t>(index)];
    const bool negative = !item.empty() && item[0] == '-';
    const size_t first = !item.empty() && (negative || item[0] == '+') ? 1 : 0;
    if (first >= item.size()) return 0;
    long long value = 0;
    for (size_t i = first; i < item.size(); ++i) {
        if (item[i] < '0' || item[i] > '9') return 0;
        value = value * 10 + (item[i] - '0');
        if (value > 1LL + INT_MAX) return 0;
    }
    if (negative) value = -value;
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    size_t at = 0;
    const std::string indexLine = tv2fuzz::nextLine(text, &at);
    const std::string params = at < text.size() ? text.substr(at) : std::string();
    {
        auto unit = engine::adoptRef(new tv2fuzz::FuzzBattleUnit(2));
        engine::RefPtr<BattledefActionBaseScene> game(new BattledefActionBaseScene());
        game->setting(unit.get(), params);
        for (const std::string& word : CommonUtils::split(indexLine, ",")) {
            const int index = static_cast<int>(std::strtol(word.c_str(), nullptr, 10));
            const int value = game->getParam(index);
            const int want = expected(params, index);
            tv2fuzz::require(value == want);
            game->eventBaseResult(value);
            tv2fuzz::require(unit->getDefActionResult() >= 0);
            tv2fuzz::require(unit->getDefActionResult() == (value > 0 ? value : 0));
        }
    }
    tv2fuzz::drainPool();
    return 0;
}
