#include "player/UserState.h"

#include <algorithm>

#include "player/ItemCreateInfo.h"
#include "master/MissionDeckMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UnitSortInfo.h"
#include "player/UserUnitInfo.h"

UserState* UserState::shared() {
    static UserState* instance = new UserState();
    return instance;
}

UserState::UserState() {
    initialize();
    fixRandomSeedInit();
    _beforeMixStatus.clear();
    _nowPage = 0;
    _homeType = 1;
    _deviceAspectType = -1;
}

void UserState::reset() {
    initialize();
    _fixRandomSeed = 0;
    _nowPage = 0;
    _homeType = 1;
    _deviceAspectType = -1;
    _headerHeight = 0;
    _scrollPositions.clear();
    _selectUnitTabs.clear();
    _selectUserItemDataList.clear();
    _newUserArmsIdList.clear();
    _petFood.clear();
    _partyIndex = 0;
    _playerProfileInfo.clear();
    _playerTitleInfo.clear();
    _playerTitleColorID = 0;
    unitEvoClassUpMst.reset();
    armsEvoClassUpMst.reset();
}

// Leaves the home type, the aspect type, the scroll positions and unit
// tabs, the item materials, the new arms ids and the pet food as they are
// (and the fixed seed, the page and the party index, which only
// construction sets).
void UserState::initialize() {
    _functionType = 1;
    unitTopTab = 0;
    armsSkillEquipWide = 0;
    _selectFriendID.clear();
    _selectFriendType.clear();
    _selectUserUnitID.clear();
    _selectUserArmID.clear();
    _pushDeviceToken.clear();
    _changeHandleName.clear();
    _friendListTargetCnt = 0;
    _followerSortType = 0;
    _friendRandomSearchCond = 0;
    _beforeMixStatus.clear();
    _selectUserUnitIDList.clear();
    _newUserUnitIdList.clear();
    _unitScale = 0.0f;
    _lastWorldID = 0;
    _lastAreaID = 0;
    _lastDungeonID = 0;
    _lastMissionID = 0;
    _sceneID = 0;
    noReinforcementCount = 0;
    repeatDeckFunctionType = 0;
    _boostItemMissionID = 0;
    heroHomeBgMissionID = 0;
    heroineHomeBgMissionID = 0;
    _layerOffset = 0;
    returnSceneID = 0;
    _restartFlg = false;
    _gachaID = 0;
    _webViewInvisible = false;
    _isShowingWebView = false;
    _isFooterMask = false;
}

void UserState::clear(const std::string& requestID) {
    if (requestID == "jYFJ2I4r") {
        // Unit sphere equipment used the picked units.
        _selectUserUnitIDList.clear();
    } else if (requestID == "udmD4IZ9") {
        // The switch update request has delivered the opened switches.
        OpeUpdateSwitchInfo::shared()->clear();
    } else if (requestID == "0gUSE84e") {
        // Unit evolution used up its step and materials.
        unitEvoClassUpMst.reset();
        _selectUserItemDataList.clear();
        _selectUserUnitIDList.clear();
    } else if (requestID == "cU5i9BmL") {
        // Item crafting paid its costs and used its materials.
        ItemCreateResultInfoList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
    } else if (requestID == "sV3kYN6h") {
        // Arms evolution used up its step and materials.
        armsEvoClassUpMst.reset();
        _selectUserItemDataList.clear();
        _selectUserUnitIDList.clear();
    }
}

bool UserState::existSelectUserUnitIDList(const std::string& id) const {
    return std::find(_selectUserUnitIDList.begin(), _selectUserUnitIDList.end(), id) != _selectUserUnitIDList.end();
}

void UserState::addSelectUserItemDataList(int id, int elementType, int count) {
    SelectItemData item;
    item.count = count;
    item.elementType = elementType;
    item.id = id;
    _selectUserItemDataList.push_back(item);
}

namespace {

void addOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

void UserState::addNewUserUnitIdList(const std::string& id) { addOnce(_newUserUnitIdList, id); }

void UserState::clearSummonsSortFilter() {
    constexpr int kSummonUnitListScene = 4230;
    UnitSortInfo* sort = UnitSortInfo::shared();
    sort->setSortState(0);
    sort->selectAllFilter(kSummonUnitListScene);
    sort->setFlgWithSceneID(kSummonUnitListScene);
}

void UserState::addNewUserArmsIdList(const std::string& id) { addOnce(_newUserArmsIdList, id); }

engine::Vec2 UserState::getScrollPosition(int screenID) const {
    auto it = _scrollPositions.find(screenID);
    return it == _scrollPositions.end() ? engine::Vec2(0, 0) : it->second;
}

int UserState::getSelectUnitTab(int sceneID) const {
    auto it = _selectUnitTabs.find(sceneID);
    return it == _selectUnitTabs.end() ? 0 : it->second;
}

void UserState::setBeforeMixStatus(UserUnitInfo* unit) {
    if (!unit) return;
    _beforeMixStatus = {unit->getBaseHp(),  unit->getBaseAtk(),  unit->getBaseDef(),   unit->getBaseMDef(),
                        unit->getUnitLv(),  unit->getExp(),      unit->getQbExp(),     unit->getQbSkillLv(),
                        unit->getSqbSkillLv(), unit->getSphereCnt(),
                        // The record's own count as the server sent it (an override
                        // may answer another), not the status points.
                        unit->UserUnitInfoBase::getSphereCnt()};
}

int UserState::GetFunctionTypeOfDeckCondition(int missionID) const {
    if (UserPartyDeckList::IsStorePartyDeck4StoryType(missionID)) return UserPartyDeckList::kStoryKind;
    if (MissionDeckMstList::shared()->IsExistConditionDeckByMissionID(missionID) ||
        MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(missionID)) {
        return UserPartyDeckList::kTemporaryKind;
    }
    return _functionType;
}
