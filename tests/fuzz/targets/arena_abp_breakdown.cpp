// The ABP breakdown of a won arena battle as the judgement's window reads it
// (ArenaAbpCount: "kind:value" pairs joined by ","), counted up frame by
// frame as the window does and jumped to its end as its OK does; the same
// text as a record's drop text collected by the final result
// (ArenaResultRoundScene::collectDrops). A shown value never leaves 0 to
// its category's value nor falls back, every category above 0 starts 1 s
// after the one before and is whole at the end; the drops are never longer
// than the text and a comma.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "arena/ArenaAbpCount.h"
#include "mission/ArenaResultRoundScene.h"
#include "player/UserArenaBattleInfo.h"

namespace {

void countUp(const std::string& text, int gained) {
    ArenaAbpCount abp;
    abp.read(text, gained);
    abp.schedule();
    float start = ArenaAbpCount::FIRST_START;
    for (int c = 0; c < ArenaAbpCount::CATEGORIES; ++c) {
        const auto category = static_cast<ArenaAbpCount::Category>(c);
        if (abp.getValue(category) <= 0) {
            tv2fuzz::require(abp.getStartTime(category) == 0);
            continue;
        }
        tv2fuzz::require(abp.getStartTime(category) == start);
        start += ArenaAbpCount::STEP;
    }
    tv2fuzz::require(abp.getEndTime() == start);
    int shown[ArenaAbpCount::CATEGORIES] = {};
    for (int frame = 0; frame < 400 && abp.isCounting(); ++frame) {
        abp.advance(frame % 50 == 49 ? 0.3f : 1.0f / 60.0f);
        for (int c = 0; c < ArenaAbpCount::CATEGORIES; ++c) {
            const auto category = static_cast<ArenaAbpCount::Category>(c);
            const int now = abp.getShown(category);
            tv2fuzz::require(now >= shown[c]);
            tv2fuzz::require(now >= 0 && now <= (abp.getValue(category) > 0 ? abp.getValue(category) : 0));
            shown[c] = now;
        }
        tv2fuzz::require(abp.getShownTotal() >= 0);
    }
    abp.finish();
    tv2fuzz::require(!abp.isCounting());
    for (int c = 0; c < ArenaAbpCount::CATEGORIES; ++c) {
        const auto category = static_cast<ArenaAbpCount::Category>(c);
        const int value = abp.getValue(category);
        tv2fuzz::require(abp.getShown(category) == (value > 0 ? value : 0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    countUp(text, 0);
    countUp(text, 2147483647);
    UserArenaBattleInfoList* run = UserArenaBattleInfoList::shared();
    run->clear();
    UserArenaBattleInfo record;
    record.battleCnt = 1;
    record.battleResult = 1;
    record.dropInfoText = text;
    run->pushback(record);
    const std::string drops = ArenaResultRoundScene::collectDrops(*run, ArenaResultRoundScene::MAX_LINES);
    tv2fuzz::require(drops.size() <= text.size() + 1);
    tv2fuzz::require(drops.empty() || drops.back() == ',');
    run->clear();
    return 0;
}
