/*
 * Carries the data for choosing a party member from the party strip to a scene maker installed
 * elsewhere. Create fills a new parameter, and makeScene hands it to that maker. setSceneMaker has
 * to run before the first makeScene, which otherwise returns null.
 */
#include "scene/MissionCheckPartyEditParam.h"

#include <utility>

#include "base/CreateHelpers.h"

namespace {

MissionCheckPartyEditParam::Maker& sceneMaker() {
    // A function-local static is built on first use, so a maker can be installed even while other
    // statics are still being set up.
    static MissionCheckPartyEditParam::Maker maker;
    return maker;
}

}  // namespace

MissionCheckPartyEditParam* MissionCheckPartyEditParam::Create(int backSceneId, int partyIndex, int deckNumber,
                                                               int deckFunctionType, int itemFunctionType, int areaId,
                                                               int missionId, int slot, UserPartyInfo* slotMember,
                                                               const Members& members, const Helpers& helpers) {
    auto* param = new MissionCheckPartyEditParam();
    param->backSceneId = backSceneId;
    param->partyIndex = partyIndex;
    param->deckNumber = deckNumber;
    param->deckFunctionType = deckFunctionType;
    param->itemFunctionType = itemFunctionType;
    param->areaId = areaId;
    param->missionId = missionId;
    param->slot = slot;
    param->slotMember = slotMember;
    param->members = members;
    param->helpers = helpers;
    // The caller gets no reference of its own and has to retain the parameter to keep it beyond
    // the autorelease.
    return engine::autoreleasedIf(param, true);
}

void MissionCheckPartyEditParam::setSceneMaker(Maker maker) { sceneMaker() = std::move(maker); }

GameScene* MissionCheckPartyEditParam::makeScene(MissionCheckPartyEditParam* param) {
    if (!param || !sceneMaker()) return nullptr;
    return sceneMaker()(param);
}
