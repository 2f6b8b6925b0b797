// An effect-group text as the downloaded skill and combo tables carry it
// (BattleUtils::readBattleEffect, then BattleUtils::playBattleEffect toward a
// target): no entry yields more than one step, a group step has a known
// z order, and once an entry pins the fixed rectangle every later group
// step keeps it.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "../../Classes/battle/BattleNumbersUnit.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "lib/anime/SSAnimeList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const engine::Rect placement(280, 460, 40, 80), area(0, 100, 640, 600);
    const engine::Rect fixed(CommonUtils::getGameCanvasWidth() / 2.0f, BattleUtils::FIXED_EFFECT_Y, 1, 1);
    const std::vector<BattleUtils::EffectStep> steps = BattleUtils::readBattleEffect(text, 10, 5, placement, area);
    tv2fuzz::require(steps.size() <= CommonUtils::split(text, ",").size() + 1);
    bool pinned = false;
    for (const BattleUtils::EffectStep& s : steps) {
        if (s.action != BattleUtils::EffectStep::GROUP) continue;
        tv2fuzz::require(s.z == 80 || s.z == 2000);
        if (s.placement == fixed && s.layer == 31) pinned = true;
        if (pinned) tv2fuzz::require(s.placement == fixed && s.area == fixed);
    }
    auto* unit = new NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10);
    auto* target = new NumbersUnit(BattleUnit::TYPE_ENEMY, 10, 10);
    BattleUtils::playBattleEffect(unit, target, text, 10, 5);
    target->release();
    unit->release();
    SSAnimeList::shared()->removeAllAnime();
    tv2fuzz::drainPool();
    return 0;
}
