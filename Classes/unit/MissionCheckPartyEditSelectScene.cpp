/*
 * Builds the list of units that may fill one slot of a mission party and writes the choice into
 * the live deck or the mission's helper data. Init copies the parameter and collects the
 * exclusions and party indexes, which getUnitList later uses to strip units that are already in
 * use. A tap on a unit goes through exchange, and a tap on the remove button through
 * touchRemoveButton; both save a changed deck with saveDeck and then return to the back scene.
 * IsOffsetUpLayout and IsDispRemoveBtn, judged on the cloned slot member, decide the layout, the
 * guest entry and the extra first cell.
 */
#include "unit/MissionCheckPartyEditSelectScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

const Color3B kMessageColour(255, 255, 255);
constexpr int kCentred = 5;

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps the order of the units that stay. With no ids the list is left untouched.
void removeIds(UnitListBaseScene::Units& units, const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    UnitListBaseScene::Units kept;
    for (UserUnitInfo* unit : units) {
        if (!contains(ids, unit->getUserUnitID())) kept.pushBack(unit);
    }
    units = std::move(kept);
}

}  // namespace

MissionCheckPartyEditSelectScene::InitParam* MissionCheckPartyEditSelectScene::CreateInitParam(
    int backSceneId, int partyIndex, int deckNumber, int deckFunctionType, int itemFunctionType, int areaId,
    int missionId, std::pair<int, UserPartyInfo*> slot, const InitParam::Members& members,
    const InitParam::Helpers& helpers) {
    // The pair carries the slot number first and the member in that slot second.
    return InitParam::Create(backSceneId, partyIndex, deckNumber, deckFunctionType, itemFunctionType, areaId, missionId,
                             slot.first, slot.second, members, helpers);
}

MissionCheckPartyEditSelectScene* MissionCheckPartyEditSelectScene::create(InitParam* param) {
    if (!param) return nullptr;
    auto* scene = new MissionCheckPartyEditSelectScene();
    // The fields must be filled before the scene initializes, since its layout, background and
    // list are all worked out from them.
    scene->Init(param);
    return scene;
}

MissionCheckPartyEditSelectScene::MissionCheckPartyEditSelectScene() : UnitListBaseScene(LIST_KIND) {
    setName("MissionCheckPartyEditSelectScene");
    setMySceneID(SCENE_ID);
    setIsPartyMark(false);
}

bool MissionCheckPartyEditSelectScene::Init(InitParam* param) {
    setBackSceneID(param->backSceneId);
    _partyIndex = param->partyIndex;
    _deckNumber = param->deckNumber;
    _deckType = param->deckFunctionType;
    _itemType = param->itemFunctionType;
    _areaId = param->areaId;
    _missionId = param->missionId;
    _members.clear();
    for (const auto& [slot, member] : param->members) {
        // Clones keep the scene's view of the slots apart from the live decks, which exchange and
        // touchRemoveButton change. Slots without a member get no entry.
        if (member) _members[slot] = UserPartyInfo::CreateClone(member.get());
    }
    _slotMember = UserPartyInfo::CreateClone(param->slotMember.get());
    _slot = param->slot;

    InitFunctionType(_deckType, _itemType, _deckNumber);

    _exclusions.clear();
    _partyIndexes.clear();
    // Missions with this two-party rule bar a unit from serving twice, so the members of the
    // active deck of every party in the terms are excluded. Guests and empty slots have no unit of
    // the player's to bar.
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(_missionId)) {
        const int first = UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(_areaId);
        RefVector<MissionDeckTermsMst> terms;
        MissionDeckTermsMstList::shared()->MakeListDataKeyDeckNoByMissionID(terms, _missionId);
        for (const MissionDeckTermsMst* row : terms) {
            const int party = row->getDeckNo();
            const int active = UserActualInfoList::shared()->GetActiveDeckNumList(_deckType, first, party);
            const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(_deckType, active, party);
            if (!deck) continue;
            for (const UserPartyInfo* member : *deck) {
                if (!member->isGuest() && !member->getUserUnitID().empty()) _exclusions.push_back(member->getUserUnitID());
            }
        }
    }
    const std::string& self = UserInfo::shared()->getUserID();
    for (const auto& [party, helper] : param->helpers) {
        // A helper counts as the player's own when its user id is the player's. The test for an
        // empty id keeps a helper without a user id from matching a player without one.
        if (helper && !self.empty() && helper->getUserID() == self) _exclusions.push_back(helper->getUserUnitID());
        // The party is recorded even when it has no helper, because getUnitList walks these
        // indexes to find the units in use.
        _partyIndexes.push_back(party);
    }
    return true;
}

// ---------------------------------------------------------------- rules

bool MissionCheckPartyEditSelectScene::IsOffsetUpLayout() const {
    // True when the mission ties the slot to a series or a unit. Such a slot gets no guest entry,
    // unit count, list window or remove button, and step 5 of getUnitList narrows its list.
    return _slotMember && _slotMember->IsConditionedOfMissionDeckMst() &&
           _slotMember->IsConditionedTypeUnitSeriesOrUnitID();
}

bool MissionCheckPartyEditSelectScene::IsDispRemoveBtn() const {
    if (!_slotMember) return false;
    // A leader, a guest and a member fixed by series or unit may not leave the slot, so no button
    // is offered for them.
    return !_slotMember->isLeader() && !_slotMember->isGuest() && !_slotMember->IsConditionedTypeUnitSeriesOrUnitID();
}

bool MissionCheckPartyEditSelectScene::isExcluded(const std::string& userUnitId) const {
    return contains(_exclusions, userUnitId);
}

int MissionCheckPartyEditSelectScene::unitListSize() {
    // The remove button takes a cell of its own: 20 units make 21 cells with it and 20 without.
    return static_cast<int>(getUnitListEntries().size()) + addFirstListNum();
}

std::vector<std::string> MissionCheckPartyEditSelectScene::getFilterUserUnitIdList() {
    std::vector<std::string> list;
    MakeFilterUserUnitIDOfReinforceOwnUnit(list);
    return list;
}

// ---------------------------------------------------------------- the list

UnitListBaseScene::Units MissionCheckPartyEditSelectScene::getUnitList() {
    // 1. The first deck number of the parties.
    const int first = UserPartyDeckList::IsStorePartyDeck4StoryType(_missionId)
                          ? UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(_areaId)
                          : 0;

    // 2. The side's units and the summoners the list shows.
    Units units;
    // Deck types 1 and 2 name the side themselves. For other types, such as the temporary 101, the
    // item type decides.
    const int type = _deckType == 1 || _deckType == 2 ? _deckType : _itemType;
    const int summoner = UserState::GetSummonerIDByFunctionType(type);
    const bool both = UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    UserUnitInfoList* all = UserUnitInfoList::shared();
    for (int i = 0; i < all->getCount(); ++i) {
        UserUnitInfo* unit = all->getObject(i);
        // Once the switch is open, units of both sides are listed; before that, just those of the
        // side's summoner.
        if (both || unit->getSummonerID() == summoner) units.pushBack(unit);
    }
    for (int id : getDispSummonerIDList()) {
        // Summoners join as copies before the removals below, so those apply to them as well. A
        // failed copy is skipped.
        if (UserUnitInfo* copy = GameUtils::copyUnitInfo(0, id)) units.pushBack(copy);
    }

    // 3. Nobody already in a party of the mission, lent as its helper or
    // fixed to it by the mission.
    const UserMissionInfo* run = UserMissionInfo::shared();
    const std::string& self = UserInfo::shared()->getUserID();
    std::vector<std::string> taken;
    // Three sources per party: the members of its active deck, the player's own unit lent as
    // helper, and the members the mission fixes in the deck with this deck number. A member
    // already in this slot is left out too when its deck is among these.
    for (int party : _partyIndexes) {
        const int active = UserActualInfoList::shared()->GetActiveDeckNumList(_deckType, first, party);
        if (const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(_deckType, active, party)) {
            for (const UserPartyInfo* member : *deck) taken.push_back(member->getUserUnitID());
        }
        if (!self.empty() && run->getReinUserID(party) == self) taken.push_back(run->getReinUserUnitID(party));
        UserPartyInfoList::PartyInfosMap fixed;
        UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(fixed, _deckType, _itemType, _missionId, party);
        auto deck = fixed.find(_deckNumber);
        if (deck != fixed.end()) {
            for (const UserPartyInfo* member : deck->second) {
                if (member->IsConditionedOfMissionDeckMst()) taken.push_back(member->getUserUnitID());
            }
        }
    }
    // Empty slots and unset helpers add empty ids. Left in, they would make removeIds drop any
    // listed unit whose own id is empty.
    taken.erase(std::remove(taken.begin(), taken.end(), std::string()), taken.end());
    removeIds(units, taken);

    // 4. The exclusions of the two-party rules and the lent own units.
    removeIds(units, _exclusions);

    // 5. A slot fixed to a series or a unit lists only those.
    _message.clear();
    if (IsOffsetUpLayout()) {
        const MissionDeckMst* row = _slotMember->GetTargetMissionDeckMst();
        const UnitMst* wanted = row ? UnitMstList::shared()->getObject(row->getUnitID()) : nullptr;
        // Without a condition row or its unit master nothing is narrowed, and the list stays as
        // the earlier steps left it.
        if (wanted) {
            const bool series = _slotMember->IsConditionedTypeUnitSeries();
            std::vector<int> ids;
            if (series) {
                UnitMstList::SeriesList members;
                // The series is looked up with the wanted unit's rarity as well as its series id,
                // so both shape which units qualify.
                UnitMstList::shared()->MakeListOfSeries(members, wanted->getSeriesID(), wanted->getRare());
                for (const UnitMst* m : members) ids.push_back(m->getUnitID());
            } else {
                ids.push_back(wanted->getUnitID());
            }
            Units kept;
            for (UserUnitInfo* unit : units) {
                // Summoners never fill a slot fixed this way, even when their unit id matches.
                if (!unit->isSummoner() && std::find(ids.begin(), ids.end(), unit->getUnitID()) != ids.end())
                    kept.pushBack(unit);
            }
            units = std::move(kept);
            // Set before the sorting and filtering of step 6, so a list emptied by the player's
            // own filter shows no such message.
            if (units.empty())
                _message = getText(series ? "MISSION_UNIT_PARTY_EDIT_LIST_EMPTY_UNIT_SERIES_CONDITION"
                                          : "MISSION_UNIT_PARTY_EDIT_LIST_EMPTY_UNIT_ID_CONDITION");
        }
    }
    // The list can be built again while the scene lives. The old label must go first or two
    // messages would overlap, and the pointer is cleared because it does not own the label.
    if (_messageLabel) {
        _messageLabel->removeFromParent();
        _messageLabel = nullptr;
    }
    if (!_message.empty()) {
        _messageLabel = GraphicUtils::drawString(MESSAGE_LAYER, _message, CommonUtils::getScreenWidth() / 2, MESSAGE_Y,
                                                 kMessageColour, kCentred, MESSAGE_FONT_SIZE, 0, false);
    }

    // 6. Sorted and filtered by the list's settings.
    return GameUtils::revertToUserUnitInfo(
        UnitUtils::filterUnitStatusList(UnitUtils::sortUnitStatusList(GameUtils::convertToUnitStatusInfo(units, _itemType))));
}

void MissionCheckPartyEditSelectScene::AddGuestUnit(Units& list) {
    // The guest needs a free slot, meaning one not fixed to a series or unit, whose member carries
    // the guest flag. Otherwise the list stays as it is.
    if (!IsAddGuestUnit() || !_slotMember || !_slotMember->hasFrameFlag(GUEST_FLAG)) return;
    const MissionDeckMst* row = _slotMember->GetTargetMissionDeckMst();
    if (!row) return;
    // A temporary unit filled from the mission's deck row. It is autoreleased, so no one here has
    // to delete it.
    UserUnitInfo* guest = autoreleasedIf(new UserUnitInfo(), true);
    UserUnitInfoList::SetupUnitInfoFromMissionDeckMst(guest, row);
    list.pushBack(guest);
}

void MissionCheckPartyEditSelectScene::updateUnitNum(const std::string& text) {
    if (IsOffsetUpLayout()) return;
    UnitListBaseScene::updateUnitNum(text);
}

void MissionCheckPartyEditSelectScene::updateUnitListWindow() {
    if (IsOffsetUpLayout()) return;
    UnitListBaseScene::updateUnitListWindow();
}

void MissionCheckPartyEditSelectScene::addFirstListDraw(int, int cell) {
    if (!IsDispRemoveBtn()) return;
    // Drops the button of an earlier draw, so that redrawing the cell does not stack a second one
    // on it.
    removeUICacheList("removeBtn");
    const Rect r = getUnitThumRect(cell);
    GameSprite* normal = GameSprite::createWithSpriteFrameName("btn_square_sub1.png");
    GameSprite* label = GameSprite::createWithSpriteFrameName("btn_square_sub_label_remove.png");
    GameSprite* pressed = GameSprite::createWithSpriteFrameName("btn_square_sub2.png");
    GameSprite* pressedLabel = GameSprite::createWithSpriteFrameName("btn_square_sub_label_remove.png");
    SpriteButton* button = SpriteButton::create(LIST_LAYER, r.getMidX(), r.getMidY() - getTopOffset(),
                                                REMOVE_BUTTON_TAG, normal, label, pressed, pressedLabel);
    if (button) getUICacheList()->setSpriteButton("removeBtn", "remove", button);
}

// ---------------------------------------------------------------- choosing

UserPartyDeck* MissionCheckPartyEditSelectScene::targetDeck() const {
    // Looked up afresh on each use rather than stored, and null when there is no such deck, which
    // both callers check.
    return UserPartyDeckList::shared()->getObject(_deckType, _deckNumber, _partyIndex);
}

void MissionCheckPartyEditSelectScene::touchUnitThum(int index) {
    const Units& list = getUnitListEntries();
    // Turns a cell into a list position. With the remove button, cell 0 gives -1 and is ignored
    // here, and cell 3 is unit 2; without it, cell 3 is unit 3.
    const int i = index - addFirstListNum();
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    UserUnitInfo* unit = list.at(static_cast<size_t>(i));
    // An excluded unit ignores the tap: no sound, no change, and the screen stays.
    if (isExcluded(unit->getUserUnitID())) return;
    playOkSe();
    exchange(unit);
    changeScene(getBackSceneID());
}

void MissionCheckPartyEditSelectScene::exchange(UserUnitInfo* unit) {
    // The helper is stored as a pair of the player's user id and the unit's id. Both are needed,
    // as getUnitList takes the unit as lent when the user id is the player's. No deck changes, so
    // no deck edit is queued.
    if (_slot == HELPER_SLOT) {
        UserMissionInfo::shared()->setReinUserID(UserInfo::shared()->getUserID(), _partyIndex);
        UserMissionInfo::shared()->setReinUserUnitID(unit->getUserUnitID(), _partyIndex);
        return;
    }
    UserPartyDeck* deck = targetDeck();
    if (!deck) return;
    deck->ChangeObjectWithUserUnitInfo(unit, _slot);
    saveDeck(deck);
}

void MissionCheckPartyEditSelectScene::saveDeck(UserPartyDeck* deck) const {
    // Runs before the check below because the change may have altered who can lead, and the check
    // looks at the deck's leader.
    deck->UpdateLeaderConsideringConditions();
    // The deck in memory keeps its change even when this returns; just the request is left out.
    if (!deck->IsExistLeaderExcludeLeaderOnDeckCondition() || _deckType == TEMPORARY_DECK_TYPE) return;
    if (DeckEditRequest* request = DeckEditRequest::create(_deckType, _deckNumber))
        ConnectRequestList::shared()->addObject(request);
}

void MissionCheckPartyEditSelectScene::touchRemoveButton() {
    playOkSe();
    if (_slot == HELPER_SLOT) {
        // Both ids are emptied together, so getUnitList no longer counts the unit as lent.
        UserMissionInfo::shared()->setReinUserID("", _partyIndex);
        UserMissionInfo::shared()->setReinUserUnitID("", _partyIndex);
    } else if (UserPartyDeck* deck = targetDeck()) {
        UserPartyInfo* member = deck->getObjectWithOrder(_slot);
        // The live member is tested again, since IsDispRemoveBtn judged the clone made in Init. A
        // leader stays in the deck, and the screen still goes back.
        if (member && !member->isLeader()) {
            deck->removeObjectWithUserUnitID(member->getUserUnitID());
            saveDeck(deck);
        }
    }
    changeScene(getBackSceneID());
}

void MissionCheckPartyEditSelectScene::onTouchEnded(Touch* touch, Event* event) {
    // The base goes first and may already have handled the tap as a unit choice. The pending scene
    // change then stops the same touch from also removing a member.
    UnitListBaseScene::onTouchEnded(touch, event);
    if (!touch || isChangePending() || !IsDispRemoveBtn()) return;
    const LayoutCache* clip = getCacheLayout("clip_area");
    // The button is part of the list, so a tap outside the visible list area must not reach it.
    if (!clip || !clip->rect.containsPoint(touch->getLocationInView())) return;
    if (isTouchTag(touch, LIST_LAYER, REMOVE_BUTTON_TAG)) touchRemoveButton();
}

// ---------------------------------------------------------------- screen

void MissionCheckPartyEditSelectScene::putBackground() {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    // Each early return leaves the base layer as it was. The picture is the first image of the
    // mission's own area, not of the area id passed to Init.
    if (!mission) return;
    GameUtils::groupBindCpk("area");
    const AreaMst* area = AreaMstList::shared()->getObject(mission->getAreaID());
    if (!area || area->getImages().empty() || area->getImages().front().empty()) return;
    if (Texture2D* texture = getTextureForCpk(area->getImages().front())) {
        if (GameSprite* background = GameSprite::createWithTexture(texture)) setBaseLayer(background);
    }
}

void MissionCheckPartyEditSelectScene::initialize() {
    const std::string title = getText("PARTY_EDIT_SELECT_TITLE");
    baseSubHeader(title);
    // The slots that skip the list window and the unit count get their title set through this call
    // as well.
    if (IsOffsetUpLayout()) setSubHeader(title);
    putBackground();
    UnitListBaseScene::initialize();
}

void MissionCheckPartyEditSelectScene::onSceneVisible() {
    UnitListBaseScene::onSceneVisible();
    // Put again after the base has run, so the area picture is set each time the scene becomes
    // visible and not just once at the start.
    putBackground();
}
