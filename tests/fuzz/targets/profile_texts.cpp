// The texts a profile card and a challenge panel read from the server: the
// face text, the title list and its colour row, and a challenge condition
// with its "<" ">" parts. Input: the four texts joined by "|".
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "rules/GameUtils.h"

namespace {

void addRows(const std::string& colour) {
    TitleMstList::shared()->removeAllObjects();
    ColorMstList::shared()->removeAllObjects();
    for (int id = 0; id < 4; ++id) {
        auto* title = new TitleMst();
        title->setId(id);
        title->setName(std::string(1, static_cast<char>('a' + id)));
        TitleMstList::shared()->addObject(title);
    }
    auto* row = new ColorMst();
    row->setColorID(1);
    row->setRgb(colour);
    ColorMstList::shared()->addObject(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    std::vector<std::string> parts = CommonUtils::split(tv2fuzz::text(data, size), "|");
    parts.resize(4);
    const std::string& face = parts[0];
    const std::string& titles = parts[1];
    const std::string& colour = parts[2];
    const std::string& condition = parts[3];

    const GameUtils::FaceText read = GameUtils::readFaceText(face);
    if (read.valid != (CommonUtils::split(face, ",").size() >= 2)) __builtin_trap();

    addRows(colour);
    // The joined names are the names one by one.
    std::string joined;
    const size_t count = CommonUtils::parseIntList(titles, ",").size();
    for (size_t n = 0; n <= count; ++n) joined += GameUtils::getTitleString(titles, static_cast<int>(n));
    if (joined != GameUtils::createTitleString(titles)) __builtin_trap();
    GameUtils::getTitleColor3B(1);
    GameUtils::getTitleColor3B(CommonUtils::toInt(colour));

    // Masked or not, no bracket is ever shown.
    for (bool cleared : {false, true}) {
        const std::string shown = GameUtils::maskChallengeText(condition, cleared);
        if (shown.find('<') != std::string::npos || shown.find('>') != std::string::npos) __builtin_trap();
    }
    tv2fuzz::drainPool();  // the lists took the rows autoreleased
    return 0;
}
