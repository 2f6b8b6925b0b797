/*
 * Keeps one maker per Kind and one for evolved arms, and forwards make calls to them; an empty
 * slot gives null, so registration has to precede use.
 */
#include "scene/UnitGetScreens.h"

#include <utility>

namespace {
UnitGetScreens::Maker& makerOf(UnitGetScreens::Kind kind) {
    // Indexed by the enum's value: ResultArms takes slot 2. Kinds must stay within 0 to KIND_COUNT
    // - 1.
    static UnitGetScreens::Maker makers[UnitGetScreens::KIND_COUNT];
    return makers[static_cast<int>(kind)];
}

UnitGetScreens::EvoArmsMaker& evoArmsMaker() {
    static UnitGetScreens::EvoArmsMaker maker;
    return maker;
}
}  // namespace

void UnitGetScreens::setMaker(Kind kind, Maker maker) { makerOf(kind) = std::move(maker); }

GameScene* UnitGetScreens::make(Kind kind, int unitID, int layerOffset) {
    const Maker& maker = makerOf(kind);
    return maker ? maker(unitID, layerOffset) : nullptr;
}

void UnitGetScreens::setEvoArmsMaker(EvoArmsMaker maker) { evoArmsMaker() = std::move(maker); }

GameScene* UnitGetScreens::makeEvoArms(UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset) {
    const EvoArmsMaker& maker = evoArmsMaker();
    return maker ? maker(summoner, arms, layerOffset) : nullptr;
}
