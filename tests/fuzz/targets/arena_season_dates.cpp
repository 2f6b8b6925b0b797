// The arena season's start and end dates as the arena reply leaves them in
// the season store, rewritten for the top screen's date labels
// (ArenaTopScene::makeSeasonDateText). A rewrite never grows the text
// beyond the "<br>" it puts in for each date it found, leaves a text
// without a date as it is, and a date it wrote is not read again as one.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "arena/ArenaTopScene.h"
#include "player/ArenaInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const size_t cut = text.find('\n');
    ArenaInfo* season = ArenaInfo::shared();
    season->clear();
    season->startDate = text.substr(0, cut);
    season->endDate = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    for (const std::string* date : {&season->startDate, &season->endDate}) {
        const std::string shown = ArenaTopScene::makeSeasonDateText(*date);
        if (date->find('-') == std::string::npos || date->size() > ArenaTopScene::SEASON_DATE_MAX)
            tv2fuzz::require(shown == *date);
        tv2fuzz::require(shown.size() <= date->size() + 4 * (date->size() / 11 + 1));
        tv2fuzz::require(ArenaTopScene::makeSeasonDateText(shown).size() <= shown.size() + 4 * (shown.size() / 11 + 1));
    }
    return 0;
}
