/*
 * Offers the player's own units as helper for one party of the last mission. getUnitList gathers
 * the candidates, removes those already in use and sorts and filters the rest; touchUnitThum
 * writes the choice to the shared UserMissionInfo under this party's index. That same object is
 * read when the list is built, which is how a choice made for one party disappears from the list
 * of another. The back scene id also selects the mask drawn in onSceneVisible.
 */
#include "unit/ReinforcementMyUnitSelectScene.h"

#include <algorithm>
#include <set>

#include "core/Touch.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr int kTemporaryDeckKind = 101;
// Where a back id of 0 leads, by the kind of the last mission.
struct BackByKind {
    bool (*is)(int missionId);
    int sceneId;
};
// Rows are tested from the top and the first match wins. The three scene ids appear again as cases
// in onSceneVisible, so a changed id has to be changed there too.
const BackByKind kBackByKind[] = {
    {GameUtils::isNormalMission, 13000},
    {GameUtils::isQuelhunMission, 35010},
    {GameUtils::isLaboratoryMission, 13020},
};
constexpr int kOtherBack = 16507;
}  // namespace

int ReinforcementMyUnitSelectScene::backSceneForMission(int missionId) {
    for (const BackByKind& row : kBackByKind) {
        if (row.is(missionId)) return row.sceneId;
    }
    return kOtherBack;
}

ReinforcementMyUnitSelectScene* ReinforcementMyUnitSelectScene::Create(int nextBackId, int backSceneId,
                                                                       int partyIndex) {
    // Only 0 is replaced; another id is kept whatever the kind of the mission.
    if (backSceneId == 0) backSceneId = backSceneForMission(UserState::shared()->getLastMissionID());
    return new ReinforcementMyUnitSelectScene(nextBackId, backSceneId, partyIndex);
}

ReinforcementMyUnitSelectScene::ReinforcementMyUnitSelectScene(int nextBackId, int backSceneId, int partyIndex)
    : UnitListBaseScene(partyIndex), _partyIndex(partyIndex), _nextBackId(nextBackId) {
    setName("ReinforcementMyUnitSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    setIsPartyMark(false);
    if (GameUtils::isQuelhunMission(UserState::shared()->getLastMissionID()))
        setHeaderActionPointType(QUELHUN_HEADER_GAUGE);
}

void ReinforcementMyUnitSelectScene::initialize() {
    baseSubHeader(getText("UNIT_REIN_SELECT"));
    UnitListBaseScene::initialize();
}

UnitListBaseScene::Units ReinforcementMyUnitSelectScene::getUnitList() {
    const int missionId = UserState::shared()->getLastMissionID();
    int storyBase = 0;
    // The base number stays 0 unless the mission stores its decks by story and both its own row
    // and its area's row exist.
    if (UserPartyDeckList::IsStorePartyDeck4StoryType(missionId)) {
        const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(missionId);
        if (mission && AreaMstList::shared()->getObject(mission->getAreaID()))
            storyBase = UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(mission->getAreaID());
    }
    // Two ids are in play: kind comes from the mission's deck condition and is tried first for
    // deck numbers, while functionType picks the summoner, the status conversion and the fallback
    // deck number.
    const int kind = UserState::shared()->GetFunctionTypeOfDeckCondition(missionId);
    const int functionType = getFunctionType();

    Units units;
    const bool heroineMet = UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    const int summoner = UserState::GetSummonerIDByFunctionType(functionType);
    UserUnitInfoList* all = UserUnitInfoList::shared();
    for (int i = 0; i < all->getCount(); ++i) {
        UserUnitInfo* unit = all->getObject(i);
        // Until the switch is open, only units of the summoner belonging to this function type are
        // listed; afterwards units of any summoner are.
        if (heroineMet || unit->getSummonerID() == summoner) units.pushBack(unit);
    }
    for (int id : getDispSummonerIDList()) {
        if (UserUnitInfo* copy = GameUtils::copyUnitInfo(0, id)) units.pushBack(copy);
    }

    UserMissionInfo* info = UserMissionInfo::shared();
    // Building the list also writes: a mission without dual parties forgets the helper of party 1
    // first. Without this, an own unit chosen earlier would be counted as taken below and could
    // not be chosen again.
    if (!MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(missionId)) {
        info->setReinUserID("", 1);
        info->setReinUserUnitID("", 1);
    }
    // Nobody lends a unit that already plays in a party of the mission, nor
    // the own unit another party already took as its helper.
    std::set<std::string> taken;
    const std::string& self = UserInfo::shared()->getUserID();
    UserActualInfoList* actual = UserActualInfoList::shared();
    for (int party : info->getPartyIndexList()) {
        int deck = 0;
        std::vector<int> numbers;
        actual->MakeActiveDeckNumList(kind, numbers);
        // The mission's own kind is used when it has active decks. If it has none, kind 101 takes
        // the number from the function type, and other kinds keep deck 0.
        if (!numbers.empty()) deck = actual->GetActiveDeckNumList(kind, storyBase, party);
        else if (kind == kTemporaryDeckKind) deck = actual->GetActiveDeckNumList(functionType, storyBase, party);
        UserPartyInfoList::PartyInfosMap parties;
        UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, kind, functionType, missionId, party);
        // A deck number without a party in the map adds nothing to the taken units.
        const auto members = parties.find(deck);
        if (members != parties.end()) {
            for (const UserPartyInfo* m : members->second) taken.insert(m->getUserUnitID());
        }
        // The user id is compared first because a helper borrowed from another player does not use
        // up one of the player's own units.
        if (!self.empty() && info->getReinUserID(party) == self) taken.insert(info->getReinUserUnitID(party));
    }
    Units kept;
    for (UserUnitInfo* unit : units) {
        // The order is kept: from units A, B and C with B taken, A and C remain.
        if (!taken.count(unit->getUserUnitID())) kept.pushBack(unit);
    }
    // Works from the inside out: the units become status objects, which are sorted, then filtered,
    // then turned back into the unit type the base list holds.
    return GameUtils::revertToUserUnitInfo(
        UnitUtils::filterUnitStatusList(UnitUtils::sortUnitStatusList(GameUtils::convertToUnitStatusInfo(kept, functionType))));
}

void ReinforcementMyUnitSelectScene::redrawUnitList() {
    removeUICacheList("removeBtn");
    UnitListBaseScene::redrawUnitList();
}

void ReinforcementMyUnitSelectScene::touchUnitThum(int index) {
    playOkSe();
    const Units& list = getUnitListEntries();
    const int i = index - addFirstListNum();
    // A cell outside the entries gives null. The stored helper then stays as it was, but the scene
    // still moves on.
    _chosen = i >= 0 && i < static_cast<int>(list.size()) ? list.at(static_cast<size_t>(i)) : nullptr;
    if (_chosen) {
        UserMissionInfo* info = UserMissionInfo::shared();
        // User id and unit id form a pair under one party index; getUnitList reads both, so they
        // must be written together.
        info->setReinUserID(UserInfo::shared()->getUserID(), _partyIndex);
        info->setReinUserUnitID(_chosen->getUserUnitID(), _partyIndex);
    }
    if (_nextBackId == TWO_PARTY_EDIT_SCENE_ID) {
        changeScene(TWO_PARTY_EDIT_SCENE_ID);
        return;
    }
    // The mission check of the list's screen, by id: the screens reach each other so.
    GameScene* check = SceneUtils::getGameScene(MISSION_CHECK_SCENE_ID);
    // The check screen receives this screen's back id, so going back from there leads past the
    // unit choice to the scene before it.
    if (check) check->setBackSceneID(getBackSceneID());
    changeScene(check);
}

bool ReinforcementMyUnitSelectScene::onTouchLong(Touch* touch, Event* /*event*/) {
    if (!touch) return false;
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Cells can extend beyond the visible list area, so a long touch outside it is refused before
    // the cell lookup.
    if (!clip || !clip->rect.containsPoint(touch->getLocationInView())) return false;
    const int index = checkUnitTouch(touch);
    if (index < 0) return false;
    playOkSe();
    touchLongUnitThum(index);
    return true;
}

void ReinforcementMyUnitSelectScene::onSceneVisible() {
    UnitListBaseScene::onSceneVisible();
    // The earlier mask goes first, since some of the cases below set none and would leave it
    // standing.
    removeMask();
    showFooter(-2, false);
    switch (getBackSceneID()) {
        case 35010: setMask("quelhun_base_mask", 1, 0, 0, getGameCanvasWidth(), getGameCanvasHeight(), 100, Color3B(0, 0, 0), MASK_ALPHA); break;
        case 13020: setMask("lab_base_mask", 1, 0, 0, getGameCanvasWidth(), getGameCanvasHeight(), 100, Color3B(0, 0, 0), MASK_ALPHA); break;
        case 13000: {
            const AreaMst* dungeon = AreaMstList::shared()->getObject(UserState::shared()->getLastDungeonID());
            const AreaMst* parent = dungeon ? AreaMstList::shared()->getObject(dungeon->getParentAreaID()) : nullptr;
            // The mask is set only when the dungeon's parent area exists and names a first image.
            if (parent && !parent->getImages().empty() && !parent->getImages().front().empty())
                setMask("", 1, 0, 0, getGameCanvasWidth(), getGameCanvasHeight(), 1, Color3B(0, 0, 0), MASK_ALPHA);
            break;
        }
        default: break;
    }
}
