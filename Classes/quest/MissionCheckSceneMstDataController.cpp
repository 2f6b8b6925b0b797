/*
 * Gathers what a mission check screen needs and answers its questions from that snapshot. Init
 * comes first: it finds the mission, settles the function types, loads the members, and only then
 * makes the helpers and the boost item list, because each of those steps reads the earlier ones.
 * Members are held per deck number for a single party and per party index for a multi-party
 * mission, and most checks look them up by that key. UserState's function type may stay switched
 * after Init, so leaving the screen has to go through RestoreUserStateFunctionType. Automatic
 * filling edits the members only, and UpdatePartyInfosToPartyDeck then carries them into the
 * decks.
 */
#include "quest/MissionCheckSceneMstDataController.h"

#include <algorithm>
#include <vector>

#include "base/CreateHelpers.h"
#include "master/AreaMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/SoundMst.h"
#include "master/SystemMst.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "quest/MissionRequirementScene.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr const char* kDeckConditionMessage = "MISSION_START_ERROR_DLG_MSG_SIMPLE_DECK_CONDITION_1";

bool sameId(const UserPartyInfo* member, const std::string& id) { return member->getUserUnitID() == id; }

}  // namespace

MissionCheckSceneMstDataController* MissionCheckSceneMstDataController::create() {
    return autoreleasedIf(new MissionCheckSceneMstDataController(), true);
}

// ---------------------------------------------------------------- set-up

int MissionCheckSceneMstDataController::firstDeckNumber() const {
    // The area comes from _mission and is 0 while that is null, so Init must have found the
    // mission before any deck numbers are worked out.
    return UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(GetAreaID());
}

bool MissionCheckSceneMstDataController::Init(const InitInfo& info) {
    _missionId = info.missionId;
    _helperUserId = info.helperUserId;
    _helperUserUnitId = info.helperUserUnitId;
    _mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    // A mission whose area is missing counts as not found. _mission goes back to null so that the
    // getters testing it give 0, false or an empty string instead of describing half a mission.
    if (!_mission || !AreaMstList::shared()->getObject(_mission->getAreaID())) {
        _mission = nullptr;
        return false;
    }

    _deckRows.clear();
    MissionDeckMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(_deckRows, _missionId);
    _clear = UserClearMissionInfoList::shared()->isExist(_missionId)
                 ? UserClearMissionInfoList::shared()->getObject(_missionId)
                 : nullptr;
    UserMissionInfo* run = UserMissionInfo::shared();
    _multiParty = run->IsMultiParty();

    _members.clear();
    _decks.clear();
    // A multi-party mission reads the decks already chosen for the run and leaves UserState's
    // function type alone. _decks stays empty here, so the methods that loop over it do nothing or
    // answer false.
    if (_multiParty) {
        _savedType = _itemType = UserState::shared()->getFunctionType();
        _deckType = UserState::shared()->GetFunctionTypeOfDeckCondition(_missionId);
        std::vector<int> parties = run->getPartyIndexList();
        std::sort(parties.begin(), parties.end());
        for (int party : parties) {
            const int number = run->getDeckNo(party);
            // The entry is made before the deck is looked up, so a party without a stored deck
            // still has a key, with an empty member list.
            PartyInfos& members = _members[party];
            if (UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(_deckType, number, party))
                members = deck->getInfoList();
        }
    } else {
        // Must come before the two list builders below, which take the _deckType and _savedType
        // that it sets.
        InitFunctionType(_missionId);
        UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(_members, _deckType, _savedType, _missionId, 1);
        UserPartyDeckList::shared()->MakePartyDeckList(_decks, _deckType, 1, firstDeckNumber());
        UpdatePartyInfosToPartyDeck();
    }

    // Made after the members, because makeHelper may turn a member in the friend slot into the
    // helper, and it also needs _deckType and _itemType.
    _helpersByParty.clear();
    for (int party : run->getPartyIndexList()) _helpersByParty[party] = makeHelper(party);

    // This second map uses the same keys as _members. With several parties it is a plain copy;
    // with one party and decks 1, 2 and 3, all three keys point to the one helper of party 1.
    _helpersByKey.clear();
    if (_multiParty) {
        _helpersByKey = _helpersByParty;
    } else {
        // Every deck keeps an entry, a null one when party 1 has no helper,
        // so the strip finds one for each page.
        auto it = _helpersByParty.find(1);
        ReinforcementInfo* helper = it == _helpersByParty.end() ? nullptr : it->second.get();
        for (UserPartyDeck* deck : _decks) _helpersByKey[deck->getDeckNo()] = helper;
    }

    // Comes after the function types are settled, since _itemType decides whose items are listed.
    collectBoostItems();
    return true;
}

// Tries three sources in order: the member in the friend slot, the mission's own deck row, then
// the helper chosen for the run. The first two count only when the mission's rows for this party
// put a condition on the friend frame. The result can be null, and users of the helper maps test
// for that.
ReinforcementInfo* MissionCheckSceneMstDataController::makeHelper(int party) {
    ReinforcementInfo* helper = nullptr;
    auto rows = _deckRows.find(party);
    int index = -1;
    if (rows != _deckRows.end() && MissionDeckMstList::shared()->IsAddConditionFriendFrame(rows->second, index)) {
        UserPartyInfo* member = nullptr;
        // With several parties the friend slot is searched in this party's own members. With one
        // party GetFriendUserPartyInfo looks in the first deck only.
        if (_multiParty) {
            for (UserPartyInfo* m : GetUserPartyInfoListByDeckNum(party)) {
                if (m->IsFriendDispOrder()) {
                    member = m;
                    break;
                }
            }
        } else {
            member = GetFriendUserPartyInfo();
        }
        if (member) helper = ReinforcementInfoList::CreateReinforcementInfoFromUserPartyInfo(member, _deckType, _itemType);
        // index starts at -1, so the range test keeps at() from throwing when no row was pointed
        // out.
        if (!helper && index >= 0 && index < static_cast<int>(rows->second.size()))
            helper = ReinforcementInfoList::CreateReinforcementInfoFromMissionDeckMst(rows->second.at(index));
    }
    if (!helper) {
        const UserMissionInfo* run = UserMissionInfo::shared();
        helper = GameUtils::CreateReinforcementInfo(_missionId, run->getReinUserID(party), run->getReinUserUnitID(party),
                                                    _itemType);
    }
    return helper;
}

void MissionCheckSceneMstDataController::collectBoostItems() {
    _boostItems.clear();
    // The list is cleared first, so for item type 2 and for laboratory missions it ends up empty
    // and not left over from an earlier Init.
    if (_itemType == 2 || GameUtils::isLaboratoryMission(_missionId)) return;
    const int summoner = UserState::GetSummonerIDByFunctionType(_itemType);
    for (UserItemInfo* item : UserItemInfoList::shared()->getBoostItemList()) {
        if (item->getSummonerId() == summoner) _boostItems.pushBack(item);
    }
}

// Whatever type UserState holds on entry becomes the saved type. Calling this again before
// RestoreUserStateFunctionType would therefore save the mission's deck type in place of the
// player's.
bool MissionCheckSceneMstDataController::InitFunctionType(int missionId) {
    UserState* state = UserState::shared();
    _savedType = state->getFunctionType();
    state->setFunctionType(state->GetFunctionTypeOfDeckCondition(missionId));
    if (state->getFunctionType() == TEMPORARY_DECK_TYPE) {
        UserActualInfoList* actual = UserActualInfoList::shared();
        // A temporary type that already has an active deck keeps it; otherwise the number is taken
        // over from the player's own type.
        const int active = actual->containsKey(TEMPORARY_DECK_TYPE) ? actual->getActiveDeckNum(TEMPORARY_DECK_TYPE)
                                                                    : actual->getActiveDeckNum(_savedType, 0, 1);
        actual->setActiveDeckNum(active, TEMPORARY_DECK_TYPE);
        // The copy is made only while there are no temporary decks, so entering again does not
        // overwrite changes already made to them.
        if (UserPartyDeckList::shared()->getCount(TEMPORARY_DECK_TYPE, 0, 1) == 0)
            UserPartyDeckList::shared()->SetupPartyInfoListOfFunctionTypeTemporary(_savedType, 1);
    }
    // Items stay under the player's own type even when the decks switch to another one, which is
    // why the two types are kept apart.
    _itemType = _savedType;
    _deckType = state->getFunctionType();
    return true;
}

// ---------------------------------------------------------------- the mission

int MissionCheckSceneMstDataController::GetAreaID() const { return _mission ? _mission->getAreaID() : 0; }

std::string MissionCheckSceneMstDataController::GetMissionName() const {
    return _mission ? _mission->getName() : std::string();
}

int MissionCheckSceneMstDataController::GetMissionCostInfoNum() const {
    return _mission ? static_cast<int>(_mission->getCostList().size()) : 0;
}

bool MissionCheckSceneMstDataController::IsMissionCostTypeItem() const {
    if (!_mission) return false;
    for (const MissionMst::CostInfo& cost : _mission->getCostList()) {
        if (cost.type == COST_TYPE_ITEM) return true;
    }
    return false;
}

bool MissionCheckSceneMstDataController::IsExistMissionChallenge() const {
    return MissionChallengeMstList::shared()->isExist(_missionId);
}

std::string MissionCheckSceneMstDataController::GetMissionChallengeName(int n) const {
    const MissionChallengeMst* challenge = MissionChallengeMstList::shared()->getObject(n, _missionId);
    return challenge ? challenge->getName() : std::string();
}

bool MissionCheckSceneMstDataController::IsClearChallengeOfMission(int n) const {
    return UserClearMissionInfoList::shared()->isClearChallenge(_missionId, n);
}

bool MissionCheckSceneMstDataController::IsExistConditionedDeckParties() const {
    // A party can have a key with no rows behind it, so the rows are tested and not just the
    // presence of the key.
    for (const auto& [party, rows] : _deckRows) {
        if (!rows.empty()) return true;
    }
    return false;
}

// True only when the area has a parent whose first image name is not empty; a missing area, a
// missing parent or an empty image list all give false.
bool MissionCheckSceneMstDataController::IsMaskBaseLayer() const {
    const AreaMst* area = AreaMstList::shared()->getObject(GetAreaID());
    const AreaMst* parent = area ? AreaMstList::shared()->getObject(area->getParentAreaID()) : nullptr;
    return parent && !parent->getImages().empty() && !parent->getImages().front().empty();
}

void MissionCheckSceneMstDataController::playBGM(GameScene*) const {
    const AreaMst* area = AreaMstList::shared()->getObject(GetAreaID());
    if (!area) return;
    const std::string file = SoundMstList::shared()->getSoundFile(area->getBgmID());
    if (!file.empty()) GameScene::playBgm(file, false);
}

void MissionCheckSceneMstDataController::ChangeSceneMissionRequirementScene(GameScene* scene, int kind) const {
    if (!scene || !_mission) return;
    auto* requirement = new MissionRequirementScene();
    requirement->setParam(_mission, kind, REQUIREMENT_SUB_HEADER);
    scene->pushScene(requirement);
}

// ---------------------------------------------------------------- decks

int MissionCheckSceneMstDataController::GetActiveDeckNum() const {
    return UserActualInfoList::shared()->GetActiveDeckNumList(_deckType, firstDeckNumber(), 1);
}

// Const because the number goes to the shared store and no field here changes; GetActiveDeckNum
// reads it back from there.
void MissionCheckSceneMstDataController::SetActiveDeckNum(int n) const {
    if (_deckType == STORY_DECK_TYPE || _multiParty) return;
    UserActualInfoList::shared()->setActiveDeckNum(n, _deckType);
}

std::string MissionCheckSceneMstDataController::GetItemDeckName(int itemType, int deck) const {
    const UserCarryItemInfo* items = UserCarryItemInfoList::shared()->getObjectAtDeckNo(itemType, deck);
    return items ? items->getDeckName() : std::string();
}

// The key is a deck number for a single party and a party index for several. The static empty list
// lets a reference be returned for an unknown key without it dangling.
const MissionCheckSceneMstDataController::PartyInfos& MissionCheckSceneMstDataController::GetUserPartyInfoListByDeckNum(
    int n) const {
    static const PartyInfos kNone;
    auto it = _members.find(n);
    return it == _members.end() ? kNone : it->second;
}

UserPartyInfo* MissionCheckSceneMstDataController::GetFriendUserPartyInfo() const {
    if (_members.empty()) return nullptr;
    // Only the deck with the lowest key is searched, so the friend slot found there stands for all
    // decks.
    for (UserPartyInfo* member : _members.begin()->second) {
        if (member->IsFriendDispOrder()) return member;
    }
    return nullptr;
}

// Each deck is emptied and refilled from the members under its number; decks with no such key are
// left as they are. Run it after anything that edits _members, or the decks keep the old line-up.
void MissionCheckSceneMstDataController::UpdatePartyInfosToPartyDeck() {
    for (const auto& [number, members] : _members) {
        for (UserPartyDeck* deck : _decks) {
            if (deck->getDeckNo() != number) continue;
            deck->removeAllObjects();
            for (UserPartyInfo* member : members) deck->appendObject(member);
            // The leader depends on who is in the deck, so it is settled once the last member is
            // in.
            deck->UpdateLeaderConsideringConditions();
        }
    }
}

bool MissionCheckSceneMstDataController::IsExistLeaderExcludePartyDeckLeaderOnDeckCondition(int number) const {
    for (UserPartyDeck* deck : _decks) {
        if (deck->getDeckNo() == number) return deck->IsExistLeaderExcludeLeaderOnDeckCondition();
    }
    return false;
}

void MissionCheckSceneMstDataController::RemovePartyInfosOfTemporaryFunctionType() const {
    UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
}

void MissionCheckSceneMstDataController::RestoreUserStateFunctionType() const {
    UserState::shared()->setFunctionType(_savedType);
}

UIPartsMissionCheckPartyDecks* MissionCheckSceneMstDataController::BuildUIPartsMissionCheckPartyDecks(
    UICacheOwner* scene) const {
    UIPartsMissionCheckPartyDecks* part = UIPartsMissionCheckPartyDecks::Create(
        scene, 1, _members, _helpersByKey, _deckType, _savedType, _missionId, _helpersByParty);
    if (!part) return nullptr;
    part->BuildUI();
    // Several parties start at the first page with touches on the unit icons switched off; a
    // single party opens on its active deck.
    if (_multiParty) {
        part->SetupActiveDeckIndex(0);
        part->SetupControllTouchOfUnitIcon(false);
    } else {
        part->SetMainDispDeckByDeckNum(GetActiveDeckNum());
    }
    return part;
}

// ---------------------------------------------------------------- boost items

UserItemInfo* MissionCheckSceneMstDataController::GetBoostItemInfoByListIndex(int i) const {
    return i >= 0 && i < GetBoostItemNum() ? _boostItems.at(static_cast<size_t>(i)) : nullptr;
}

int MissionCheckSceneMstDataController::GetItemIDByBoostItemListIndex(int i) const {
    const UserItemInfo* item = GetBoostItemInfoByListIndex(i);
    return item ? item->getItemId() : 0;
}

int MissionCheckSceneMstDataController::GetHaveNumBoostItemByListIndex(int i) const {
    const UserItemInfo* item = GetBoostItemInfoByListIndex(i);
    return item ? item->getPossessionCnt() : 0;
}

ItemMst* MissionCheckSceneMstDataController::GetBoostItemMstByBoostItemInfoListIndex(int i) const {
    const UserItemInfo* item = GetBoostItemInfoByListIndex(i);
    return item ? ItemMstList::shared()->getObject(item->getItemId()) : nullptr;
}

std::string MissionCheckSceneMstDataController::GetItemNameByBoostItemListIndex(int i) const {
    const ItemMst* row = GetBoostItemMstByBoostItemInfoListIndex(i);
    return row ? row->getName() : std::string();
}

std::string MissionCheckSceneMstDataController::GetBoostItemIconFileNameByListIndex(int i) const {
    const ItemMst* row = GetBoostItemMstByBoostItemInfoListIndex(i);
    const IconMst* icon = row ? IconMstList::shared()->getObject(row->getIconID()) : nullptr;
    return icon ? icon->getImageName() : std::string();
}

// ---------------------------------------------------------------- checks

bool MissionCheckSceneMstDataController::SimpleCheckDeckCondition(int deck, std::string& message) const {
    // An unknown deck passes. A deck fails at the first member whose place demands a certain unit
    // but has none set, and message is written only then.
    auto it = _members.find(deck);
    if (it == _members.end()) return true;
    for (const UserPartyInfo* member : it->second) {
        if (member->IsConditionedTypeUnitSeriesOrUnitID() && member->getUserUnitID().empty()) {
            message = TextManager::shared()->getText(kDeckConditionMessage);
            return false;
        }
    }
    return true;
}

// With several parties the deck argument is not used: every party is checked, and each helper is
// compared only with the members of its own party. With one party the members of the given deck
// are compared with each other.
bool MissionCheckSceneMstDataController::IsOverlapMyUnit(int deck) const {
    if (_multiParty) {
        for (const auto& [party, helper] : _helpersByKey) {
            if (!helper) continue;
            const PartyInfos& members = GetUserPartyInfoListByDeckNum(party);
            const UserPartyInfo* friendSlot = nullptr;
            for (const UserPartyInfo* m : members) {
                if (m->IsFriendDispOrder()) {
                    friendSlot = m;
                    break;
                }
            }
            // A guest in the friend slot is exempt, and so is a helper that is not a player's unit
            // when the party has no friend slot.
            if (friendSlot && friendSlot->isGuest()) continue;
            if (!GameUtils::IsPlayerUnitReinforcementInfo(helper.get()) && !friendSlot) continue;
            for (const UserPartyInfo* m : members) {
                if (sameId(m, helper->getUserUnitID())) return true;
            }
        }
        return false;
    }
    auto it = _members.find(deck);
    if (it == _members.end()) return false;
    std::vector<std::string> seen;
    for (const UserPartyInfo* member : it->second) {
        const std::string& id = member->getUserUnitID();
        // Ids "12", "0", "", "12" give true at the fourth member. Empty and "0" ids are never
        // recorded below, so any number of vacant places does not count as a duplicate.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) return true;
        if (id.empty() || id == "0") continue;
        // A guest after the first recorded unit is compared but not recorded. With "7", then a
        // guest "9", then an ordinary "9", the answer is false.
        if (member->isGuest() && !seen.empty()) continue;
        seen.push_back(id);
    }
    return false;
}

// Takes the usual party, drops what may not be used, and writes the rest into the members by
// display order. Say place 0 is fixed by the mission, place 1 is vacant and place 2 holds "8",
// while the usual party is "5", "6", "8" in places 0 to 2. "5" goes because its place is fixed,
// "8" because it is already in, and "6" lands in place 1. The decks are not touched here.
bool MissionCheckSceneMstDataController::UpdatePartyInfoListForAutoParty(int deck) {
    auto it = _members.find(deck);
    if (it == _members.end()) return false;
    PartyInfos& members = it->second;

    // The player's usual party of the side being played: the saved type, so
    // the heroine's party never takes the hero's units.
    PartyInfos candidates;
    UserPartyInfoList::MakeActiveDeckPartyInfos(candidates, _savedType, deck, 1, false);
    auto drop = [&candidates](auto matches) {
        PartyInfos kept;
        for (UserPartyInfo* c : candidates) {
            if (!matches(c)) kept.pushBack(c);
        }
        candidates = std::move(kept);
    };
    // Places set by the mission are protected by removing the candidates that share their display
    // order.
    for (const UserPartyInfo* member : members) {
        if (member->IsConditionedOfMissionDeckMst())
            drop([member](const UserPartyInfo* c) { return c->getDispOrder() == member->getDispOrder(); });
    }
    // Removing units the deck already holds keeps one unit from standing in two places.
    for (const UserPartyInfo* member : members) {
        const std::string id = member->getUserUnitID();
        drop([&id](const UserPartyInfo* c) { return c->getUserUnitID() == id; });
    }
    auto helper = _helpersByKey.find(deck);
    // The helper matters here only when it is one of the player's own units, since that unit could
    // otherwise appear twice.
    if (helper != _helpersByKey.end() && helper->second && helper->second->IsOwnedUnit()) {
        const std::string id = helper->second->getUserUnitID();
        drop([&id](const UserPartyInfo* c) { return c->getUserUnitID() == id; });
    }

    bool changed = false;
    bool fixedLeader = false;
    for (const UserPartyInfo* candidate : candidates) {
        UserPartyInfo* same = nullptr;
        for (UserPartyInfo* member : members) {
            if (member->getDispOrder() == candidate->getDispOrder()) same = member;
            if (member->IsConditionedOfMissionDeckMst() && member->isLeader()) fixedLeader = true;
        }
        // A member at the same display order is overwritten in place, so its object stays the same
        // one; with no such member a clone is added, which keeps the candidate object out of the
        // list.
        if (same) {
            same->setFrameFlags(candidate->getFrameFlags());
            same->setUserUnitID(candidate->getUserUnitID());
            same->setUserID(candidate->getUserID());
            same->setGuestID(candidate->getGuestID());
            same->setMemberType(candidate->getMemberType());
            same->setDispOrder(candidate->getDispOrder());
            same->SetConditionedMissionDeckID(candidate->GetConditionedMissionDeckID());
        } else {
            members.pushBack(UserPartyInfo::CreateClone(candidate));
        }
        changed = true;
    }
    // The copied member type can bring the usual party's leader along. When a member set by the
    // mission already leads, any other leader is set to type 1. With no candidates left the flag
    // stays false, as nothing was copied.
    if (fixedLeader) {
        for (UserPartyInfo* member : members) {
            if (!member->IsConditionedOfMissionDeckMst() && member->isLeader()) member->setMemberType(1);
        }
    }
    return changed;
}
