/*
 * Shows a party's decks as a looping horizontal strip with a name plate, paging arrows and unit
 * icons that react to taps and long presses. InnerInit prepares the deck records, may lend the
 * player's own unit to the decks and decides whether the strip is fixed; BuildUI, run by the
 * caller after Create, turns that into one part per deck. _mainIndex mirrors the scroll's page,
 * and Update has to be called to notice a change. Taps lead to a helper selection or a member
 * choice, and a long press opens a unit detail and locks the strip until ReBuildUIOfUnitIcon
 * releases it.
 */
#include "quest/UIPartsMissionCheckPartyDecks.h"

#include <utility>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/NodeHorizontalScroll.h"
#include "quest/NodeStringLabel.h"
#include "quest/QuelhunReinforcementSelectScene.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/ReinforcementSelectDimentionScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/UIPartsListScrollArrow.h"
#include "scene/GameScene.h"
#include "scene/MissionCheckPartyEditParam.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameSprite.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UIPartsMissionCheckPartyDecks";
const Color3B kNameColour(255, 255, 255);

// Tells the player's own unit from a friend's by user id. Null counts as not the player's, which
// the callers rely on for decks without a helper.
bool isPlayers(const UserUnitInfo* unit) { return unit && unit->getUserID() == UserInfo::shared()->getUserID(); }

// Null when no scene runs or the running one is not a GameScene, so callers have to check it.
GameScene* runningGameScene() { return dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene()); }

}  // namespace

// GetLayoutCache can find just the names recorded from this list. A new rectangle has to be added
// here, and the array's size raised, before BuildUI can use it.
const std::array<const char*, 7> UIPartsMissionCheckPartyDecks::CONTROLS = {
    "base_contents", "deck_bg_pos", "name_prate", "party_name_label", "scroll_potch_rect", "left_arrow", "right_arrow"};

UIPartsMissionCheckPartyDecks* UIPartsMissionCheckPartyDecks::Create(UICacheOwner* scene, int partyIndex,
                                                                     const PartyInfosMap& decks, const Helpers& helpers,
                                                                     int deckType, int itemType, int missionId,
                                                                     const Helpers& helpersByParty) {
    // The fields are set here because InitOfBase, which createPart calls next, runs InnerInit, and
    // that reads the mission, the decks and the helpers.
    return createPart(scene, [&](UIPartsMissionCheckPartyDecks* part) {
        part->_partyIndex = partyIndex;
        part->_decks = decks;
        part->_helpers = helpers;
        part->_deckType = deckType;
        part->_itemType = itemType;
        part->_missionId = missionId;
        part->_helpersByParty = helpersByParty;
    });
}

UIPartsMissionCheckPartyDecks::~UIPartsMissionCheckPartyDecks() = default;

void UIPartsMissionCheckPartyDecks::MakeNeedLayoutMap(UICacheOwner* scene) { recordLayouts(scene, CONTROLS); }

// Each path returns true, so this step does not make Create fail. Its results are the deck
// records, the _fixed flag and perhaps an added friend slot member.
bool UIPartsMissionCheckPartyDecks::InnerInit() {
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    // An unknown mission gives area 0, and the deck records are still requested with it.
    const int area = mission ? mission->getAreaID() : 0;
    _deckList.clear();
    UserPartyDeckList::shared()->MakePartyDeckList(
        _deckList, _deckType, _partyIndex, UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(area));

    // Two conditions together fix the strip: the mission needs two parties and the dual party edit
    // scene is the one running. The same mission seen from another scene can still be paged.
    const GameScene* running = runningGameScene();
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(_missionId) && running &&
        running->getMySceneID() == DUAL_PARTY_EDIT_SCENE_ID)
        _fixed = true;

    // One member already standing in the friend slot of any deck ends the search: no member is
    // added to the others, and _fixed keeps the value it has so far.
    for (const auto& [number, members] : _decks) {
        for (const UserPartyInfo* member : members) {
            if (member->getDispOrder() == FRIEND_SLOT) return true;
        }
    }
    // The player's own unit lent to every deck stands in each deck's friend
    // slot, and the strip cannot page away from it.
    if (_decks.empty()) return true;
    const UserUnitInfo* common = nullptr;
    bool first = true;
    for (const auto& [number, members] : _decks) {
        const UserUnitInfo* helper = getHelperOfDeck(number);
        // The flag marks the first deck because null is a valid helper value. With helpers none
        // and A, a null test would take A as the common one; here A differs from none and the
        // method returns.
        if (first) {
            common = helper;
            first = false;
        } else if (helper != common) {
            return true;
        }
    }
    // Also ends here when no deck has a helper, since common is then null.
    if (!isPlayers(common)) return true;
    // One object is shared by all decks, so a change to it shows in each of them. _addedMembers
    // holds a reference to it beyond the autorelease.
    UserPartyInfo* own = autoreleasedIf(new UserPartyInfo(), true);
    own->setUserID(UserInfo::shared()->getUserID());
    own->setUserUnitID(common->getUserUnitID());
    own->setDispOrder(FRIEND_SLOT);
    own->setMemberType(1);
    _addedMembers.pushBack(own);
    // Has to happen before BuildUI, which hands these member lists to the deck parts.
    for (auto& [number, members] : _decks) members.pushBack(own);
    _fixed = true;
    return true;
}

UserUnitInfo* UIPartsMissionCheckPartyDecks::getHelperOfDeck(int deckNumber) const {
    // A deck without an entry has no helper.
    auto it = _helpers.find(deckNumber);
    return it == _helpers.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- building

void UIPartsMissionCheckPartyDecks::BuildUI() {
    // The steps depend on each other: the size comes first since placeAt measures from it, the
    // deck parts come before the arrows, which need their number, and names and icon overlays come
    // last because they read the finished parts.
    const LayoutCache* base = GetLayoutCache("base_contents");
    if (!base) {
        needLayout("base_contents", "the strip");
        return;
    }
    setContentSize(base->rect.size);
    const float height = base->rect.size.height;
    // Without decks the strip has its size but no scroll, which is why the paging methods test
    // _scroll.
    if (_decks.empty()) return;

    _namePlate = addFrameAt(this, NAME_PLATE, "name_prate", 1);
    // Tested with GetLayoutCache so that a layout without a name label is passed over without a
    // message.
    if (GetLayoutCache("party_name_label")) {
        NodeStringLabel* label =
            NodeStringLabel::create("", Size(NAME_WIDTH, NAME_HEIGHT), kNameColour, NAME_ALIGN, NAME_FONT_SIZE);
        if (label) {
            label->setName("party_name_label");
            if (placeAt(this, label, "party_name_label", 2)) _nameLabel = label;
        }
    }

    const LayoutCache* deckPos = needLayout("deck_bg_pos", "the decks");
    const float deckX = deckPos ? deckPos->rect.origin.x : 0;
    const float deckY = deckPos ? deckPos->rect.origin.y : 0;
    NodeHorizontalScroll* scroll = NodeHorizontalScroll::CreateAutoAdjustScrollLoop();
    if (!scroll) return;
    scroll->setName("deck_scroll");
    // A fixed strip starts locked, and ReBuildUIOfUnitIcon leaves that lock in place.
    scroll->setLock(_fixed);
    scroll->setPosition(Vec2(0, height - deckY));
    addChild(scroll, 0);
    _scroll = scroll;
    for (const auto& [number, members] : _decks) {
        UIPartsPartyDeck* deck =
            UIPartsPartyDeck::Create(getScene(), number, members, getHelperOfDeck(number), _deckType, _itemType);
        // A deck that could not be made gets no page. Parts and scroll nodes are added together,
        // so page i of the scroll is _deckParts[i], which need not be entry i of _decks.
        if (!deck) continue;
        deck->BuildUI();
        // The second width adds what the screen has beyond the strip: a screen of 640, a strip of
        // 600 and deckX 20 give 60.
        scroll->AddNode(deck, Size(deckX, 0),
                        Size(CommonUtils::getScreenWidth() - getContentSize().width + deckX, 0));
        _deckParts.push_back(deck);
    }
    _mainIndex = 0;

    if (!_fixed) {
        if (const LayoutCache* potch = GetLayoutCache("scroll_potch_rect")) {
            // The scroll node stands at the decks' top, so the rectangle's y is made relative to
            // it, still counted downward: deckY 200 and a rectangle at y 150 give -50.
            scroll->SetupScrollPotch(Vec2(potch->rect.origin.x, -(deckY - potch->rect.origin.y)), potch->rect.size);
        }
    }

    // Counts the parts that were built, not the entries of _decks: two entries of which one failed
    // leave a single page and no arrows.
    if (_deckParts.size() > 1 && !_fixed) {
        const LayoutCache* left = GetLayoutCache("left_arrow");
        const LayoutCache* right = GetLayoutCache("right_arrow");
        if (left) {
            _leftArrow = UIPartsListScrollArrow::create(
                getScene(), 1, Size(LEFT_ARROW_TOUCH_SCALE * left->rect.size.width, left->rect.size.height));
            if (_leftArrow) {
                _leftArrow->setName("left_arrow");
                // create does not build the arrow's children, so BuildUI has to be called here;
                // without it there is no image and nothing to tap.
                _leftArrow->BuildUI();
                placeAt(this, _leftArrow, "left_arrow", 3);
                _leftArrow->SetCallBackOnClick([this] { onTapArrow(_leftArrow->getDirection()); });
            }
        }
        if (right) {
            _rightArrow = UIPartsListScrollArrow::create(getScene(), 3, right->rect.size);
            if (_rightArrow) {
                _rightArrow->setName("right_arrow");
                _rightArrow->BuildUI();
                placeAt(this, _rightArrow, "right_arrow", 3, Vec2(RIGHT_ARROW_SHIFT, 0));
                _rightArrow->SetCallBackOnClick([this] { onTapArrow(_rightArrow->getDirection()); });
            }
        }
    }

    SetupDeckNames();
    SetupUIPartsUnitIcons();
}

// With one deck the name uses the party index or a fixed text. With several, a multi-party mission
// numbers by page, so page 0 reads as 1, and otherwise the name stored for that page's deck number
// is used. A page or record that cannot be found gives an empty name.
std::string UIPartsMissionCheckPartyDecks::GetDeckName(int page) const {
    TextManager* texts = TextManager::shared();
    const bool multi = UserMissionInfo::shared()->IsMultiParty();
    if (_decks.size() == 1) {
        return multi ? texts->getText("PARTY_NAME_WORD") + std::to_string(_partyIndex)
                     : texts->getText("PARTY_NAME_FIXED");
    }
    if (multi) return texts->getText("PARTY_NAME_WORD") + std::to_string(page + 1);
    const UIPartsPartyDeck* deck = GetUIPartsPartyDeckByIndex(page);
    if (!deck) return std::string();
    for (const UserPartyDeck* record : _deckList) {
        if (record->getDeckNo() == deck->getDeckNumber()) return record->getDeckName();
    }
    return std::string();
}

void UIPartsMissionCheckPartyDecks::SetupDeckNames() {
    if (_nameLabel) _nameLabel->UpdateString(GetDeckName(_mainIndex));
}

void UIPartsMissionCheckPartyDecks::SetupUIPartsUnitIcons() {
    // _units holds the unit infos made for the icons; clearing it releases the last set before new
    // ones are made.
    _units.clear();
    for (UIPartsPartyDeck* deck : _deckParts) applyIconOverlays(deck, true);
}

// Gives each icon of a deck its display elements and, when wire is set, its touch handlers. The
// first build wires; later refreshes pass false, otherwise each icon would collect another touch
// component.
void UIPartsMissionCheckPartyDecks::applyIconOverlays(UIPartsPartyDeck* deck, bool wire) {
    UserUnitInfoList* store = UserUnitInfoList::shared();
    // The bound is inclusive: orders below FRIEND_SLOT are the deck's own members, and the last
    // round is the helper, whose unit comes from the deck instead of being created.
    for (int order = 0; order <= FRIEND_SLOT; ++order) {
        UserPartyInfo* member = deck->GetUserPartyInfoByDispOrder(order);
        UserUnitInfo* unit = nullptr;
        UnitIconElemDispOrderList list;
        if (order < FRIEND_SLOT) {
            unit = member ? store->CreateUnitInfoFromUserPartyInfo(member, _deckType, _itemType) : nullptr;
            if (unit) _units.pushBack(unit);
            UIPartsUnitIcon::MakeUnitIconDispOrder4PartyDeckOfMissionCheck(list, unit, member, _itemType);
        } else {
            unit = deck->getHelper();
            UIPartsUnitIcon::MakeUnitIconDispOrder4ReinUnitInfoOfMissionCheck(list, unit, member, _itemType);
        }
        UIPartsUnitIcon* icon = deck->GetUIPartsUnitIconByDispOrder(order);
        if (!icon) continue;
        icon->OrderDispElement(list);
        if (!wire) continue;
        TouchComponent* touch = ccsutil::node::addTouchComponent(icon, nullptr);
        if (!touch) continue;
        // The touch is passed on, so a drag that begins on an icon can still reach the scroll.
        touch->setSwallowTouches(false);
        if (UIPartsUnitIcon::IsEnableClickPartyEdit(member, unit)) {
            // The handler runs long after this loop, so it holds its own reference to the member.
            // An empty slot holds null, which onTapUnitIcon takes as "nobody here".
            RefPtr<UserPartyInfo> held(member);
            touch->onTap = [this, deck, order, held] { onTapUnitIcon(deck, order, held.get()); };
        }
        // Empty slots and blocked placeholders get no long press, as there is no unit to show.
        if (unit && !UIPartsUnitIcon::isBlockedPlaceholder(unit)) {
            RefPtr<UserUnitInfo> heldUnit(unit);
            touch->onLongTouch = [this, heldUnit, order] { onLongPressUnitIcon(heldUnit.get(), order); };
        }
    }
}

// Releases the lock set by a long press and refreshes the icons' elements. The touch handlers from
// the first build stay attached.
void UIPartsMissionCheckPartyDecks::ReBuildUIOfUnitIcon() {
    if (_scroll && !_fixed) _scroll->setLock(false);
    _units.clear();
    for (UIPartsPartyDeck* deck : _deckParts) applyIconOverlays(deck, false);
}

// ---------------------------------------------------------------- paging

void UIPartsMissionCheckPartyDecks::SetMainDispDeckByDeckNum(int n) {
    // A deck number not in the strip falls back to page 0, so the first deck is shown.
    SetupActiveDeckIndex(GetDeckIndexByDeckNum(n));
    SetupDeckNames();
}

void UIPartsMissionCheckPartyDecks::SetupActiveDeckIndex(int i) {
    if (!_scroll) return;
    _scroll->SetupDisplayMainIndex(i);
    // The index is read back from the scroll, so _mainIndex follows the page it really shows and
    // not the one asked for.
    _mainIndex = _scroll->GetDispMainIndex();
}

// Notices a page change by comparing the scroll's page with _mainIndex. It does nothing while they
// agree, so it can be called repeatedly.
void UIPartsMissionCheckPartyDecks::Update() {
    if (!_scroll) return;
    const int page = _scroll->GetDispMainIndex();
    if (page == _mainIndex) return;
    // Has to run before _mainIndex changes: afterwards mainDeck() would no longer give the deck
    // being left.
    if (UIPartsPartyDeck* old = mainDeck()) old->PopupSkillWindow();
    _mainIndex = page;
    SetupDeckNames();
}

// A node's own flag stays true when a parent is hidden, so the whole chain up to the root is
// checked.
bool UIPartsMissionCheckPartyDecks::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool UIPartsMissionCheckPartyDecks::isScrollMoving() const { return _scroll && _scroll->IsInStateScrolling(); }

// Ignores taps while the strip moves or is hidden. _mainIndex is left alone here; Update takes
// over the new page and its name once the scroll reports it.
void UIPartsMissionCheckPartyDecks::onTapArrow(const Vec2& direction) {
    if (isScrollMoving() || !isShownWithAncestors() || !_scroll) return;
    GameScene::playSe(PAGE_SE, false);
    if (UIPartsPartyDeck* deck = mainDeck()) deck->PopupSkillWindow();
    _scroll->MoveForceScroll(direction);
}

// ---------------------------------------------------------------- queries

int UIPartsMissionCheckPartyDecks::GetDeckNumOfMainDispIndex() const {
    const UIPartsPartyDeck* deck = mainDeck();
    // 0 stands for "no main deck".
    return deck ? deck->getDeckNumber() : 0;
}

bool UIPartsMissionCheckPartyDecks::IsEmptyMainDispDeck() const {
    const UIPartsPartyDeck* deck = mainDeck();
    // A missing deck counts as empty, so a strip without decks answers true.
    return !deck || deck->IsEmptyDeck();
}

bool UIPartsMissionCheckPartyDecks::IsPopDownWndOfMainDispDeck() const {
    const UIPartsPartyDeck* deck = mainDeck();
    return deck && deck->IsDispTypePopDownWindow();
}

float UIPartsMissionCheckPartyDecks::GetStretchinHeightOfBGPlateOfMainDispDeck() const {
    const UIPartsPartyDeck* deck = mainDeck();
    return deck ? deck->getStretchHeight() : 0;
}

void UIPartsMissionCheckPartyDecks::AddOrderDispElementOfMainDispDeckUnitIcon(const UnitIconElemDispOrder& record,
                                                                              int order) {
    if (UIPartsPartyDeck* deck = mainDeck()) deck->AddOrderDispElementOfUnitIcon(record, order);
}

void UIPartsMissionCheckPartyDecks::RemoveOrderDispElementOfMainDispDeckUnitIcon(const UnitIconElemDispOrder& record,
                                                                                 int order) {
    if (UIPartsPartyDeck* deck = mainDeck()) deck->RemoveOrderDispElementOfUnitIcon(record, order);
}

bool UIPartsMissionCheckPartyDecks::IsDuplicateUnit(std::vector<int>& orders, std::vector<int>& otherOrders,
                                                    const UIPartsMissionCheckPartyDecks* other) const {
    // Emptied before the checks, so a strip without a main deck gives false together with an empty
    // list.
    orders.clear();
    const UIPartsPartyDeck* theirs = other ? other->mainDeck() : nullptr;
    const UIPartsPartyDeck* ours = mainDeck();
    if (!theirs || !ours) return false;
    return ours->IsDuplicateUnit(orders, otherOrders, theirs);
}

UIPartsPartyDeck* UIPartsMissionCheckPartyDecks::GetUIPartsPartyDeckByIndex(int i) const {
    // The lower bound is tested before the cast to size_t, where -1 would become a huge index.
    return i >= 0 && i < static_cast<int>(_deckParts.size()) ? _deckParts[static_cast<size_t>(i)] : nullptr;
}

UIPartsPartyDeck* UIPartsMissionCheckPartyDecks::GetUIPartsPartyDeckByDeckNum(int n) const {
    for (UIPartsPartyDeck* deck : _deckParts) {
        if (deck->IsSamePartyDeckNum(n)) return deck;
    }
    return nullptr;
}

int UIPartsMissionCheckPartyDecks::GetDeckIndexByDeckNum(int n) const {
    for (size_t i = 0; i < _deckParts.size(); ++i) {
        if (_deckParts[i]->IsSamePartyDeckNum(n)) return static_cast<int>(i);
    }
    // An unknown number gives 0, the same as the first deck. Use GetUIPartsPartyDeckByDeckNum
    // where the two must be told apart.
    return 0;
}

// ---------------------------------------------------------------- icons

GameScene* UIPartsMissionCheckPartyDecks::ownerScene() const {
    // The layouts may come from an owner that is not itself a GameScene; the running scene then
    // stands in, and the result can still be null.
    if (auto* owner = dynamic_cast<GameScene*>(getScene())) return owner;
    return runningGameScene();
}

// Picks the helper selection by the scene the mission was entered from. On the dual party edit
// scene that is the scene behind it, and the edit scene becomes the way back: edit over 12000
// gives the same selection as 12000 itself, but with back set to the edit scene instead of 0.
// Scenes outside the list give null.
GameScene* UIPartsMissionCheckPartyDecks::makeHelperSelection(int runningSceneId) const {
    int chooser = runningSceneId;
    int back = 0;
    if (runningSceneId == DUAL_PARTY_EDIT_SCENE_ID) {
        const GameScene* running = runningGameScene();
        chooser = running ? running->getBackSceneID() : 0;
        back = DUAL_PARTY_EDIT_SCENE_ID;
    }
    switch (chooser) {
        case 12000:
        case 15300:
            return ReinforcementSelectScene::Create(back, _partyIndex);
        case 16504:
        case 16508:
            return ReinforcementSelectDimentionScene::Create(back, _partyIndex);
        case 33100:
        case 33300:
            return ReinforcementMyFriendSelectScene::Create(back, _partyIndex);
        case 35000:
        case 35020:
            return QuelhunReinforcementSelectScene::Create(back, _partyIndex);
        default:
            return nullptr;
    }
}

void UIPartsMissionCheckPartyDecks::onTapUnitIcon(UIPartsPartyDeck* deck, int order, UserPartyInfo* member) {
    // Consumes the tap that follows a long press. It stands before the other checks so that the
    // flag is cleared even when the tap would be refused anyway.
    if (_skipNextTap) {
        _skipNextTap = false;
        return;
    }
    if (!_touchControl || !isShownWithAncestors() || isScrollMoving() || !deck) return;
    GameScene* owner = ownerScene();
    const GameScene* running = runningGameScene();
    const int runningId = running ? running->getMySceneID() : (owner ? owner->getMySceneID() : 0);
    if (!owner) return;

    const UserUnitInfo* helper = deck->getHelper();
    // The friend slot opens the helper selection when it is empty or holds someone else's unit.
    // The player's own unit lent there falls through to the member choice, like the ordinary
    // slots.
    if (order == FRIEND_SLOT && (!member || (helper && !isPlayers(helper)))) {
        GameScene* selection = makeHelperSelection(runningId);
        if (!selection) {
            ENGINE_LOGD(kTag, "no helper selection from scene %d", runningId);
            return;
        }
        GameScene::playOkSe();
        owner->changeScene(selection);
        return;
    }

    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
    if (!mission) return;
    MissionCheckPartyEditParam::Members members;
    // Collects the deck's own members by slot. Empty slots get no entry, and the friend slot is
    // left out.
    for (int slot = 0; slot < FRIEND_SLOT; ++slot) {
        if (UserPartyInfo* m = deck->GetUserPartyInfoByDispOrder(slot)) members[slot] = m;
    }
    MissionCheckPartyEditParam* param = MissionCheckPartyEditParam::Create(
        runningId, _partyIndex, deck->getDeckNumber(), _deckType, _itemType, mission->getAreaID(), _missionId, order,
        member, members, _helpersByParty);
    GameScene* choice = MissionCheckPartyEditParam::makeScene(param);
    if (!choice) {
        ENGINE_LOGW(kTag, "no member choice installed: registerUnitScenes makes it");
        return;
    }
    GameScene::playOkSe();
    // Carries the current header's action point type over to the choice before the scene changes.
    choice->setHeaderActionPointType(owner->getHeaderActionPointType());
    owner->changeScene(choice);
}

void UIPartsMissionCheckPartyDecks::onLongPressUnitIcon(UserUnitInfo* unit, int order) {
    // Cleared first, so a refused long press does not leave the previous detail behind.
    _openedDetail.reset();
    if (!unit || !isShownWithAncestors() || isScrollMoving()) return;
    UIPartsPartyDeck* deck = mainDeck();
    GameScene* owner = ownerScene();
    if (!deck || !owner) return;
    UserPartyInfo* member = deck->GetUserPartyInfoByDispOrder(order);
    const bool guest = UIPartsUnitIcon::isGuestUnit(unit) || (member && member->isGuest());
    // A guest is shown from its slot's deck row; without one there is
    // nothing to show, and the strip must not stay locked waiting for a
    // detail screen that never opens.
    const MissionDeckMst* guestRow = guest && member ? member->GetTargetMissionDeckMst() : nullptr;
    if (guest && !guestRow) {
        ENGINE_LOGD(kTag, "guest at order %d has no deck row: no detail", order);
        return;
    }

    // Set after the refusals above, so a press that is turned away neither swallows the next tap
    // nor locks the strip.
    _skipNextTap = true;
    if (_scroll) _scroll->setLock(true);
    UserState::shared()->setFunctionType(_itemType);
    int start = 0;
    UIPartsPartyDeck::DetailList slides;
    // The deck fills in the slides and the index to start from; both are handed to the detail
    // screen below.
    deck->MakeParams4UnitDetaiScene(order, &start, &slides);
    GameScene::playOkSe();

    UnitDetailStepScene* step = nullptr;
    // The order of the cases matters: a guest is caught first, whatever its user id. Then come
    // another player's unit, shown as a helper, a unit of the player's that is not owned, shown
    // from its master row, and last an owned one.
    if (guest) {
        NpcUnitInfo* npc = NpcUnitInfo::create();
        if (npc) {
            npc->parse(guestRow);
            step = owner->pushUnitDetailScene(DETAIL_KIND, npc);
        }
    } else if (!isPlayers(unit)) {
        // A unit that is not a ReinforcementInfo leaves step null, and no detail is pushed.
        if (auto* helper = dynamic_cast<ReinforcementInfo*>(unit)) step = owner->pushUnitDetailScene(DETAIL_KIND, helper);
    } else if (!unit->IsOwnedUnit()) {
        if (UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID()))
            step = owner->pushUnitDetailScene(DETAIL_KIND, row, 1);
    } else {
        step = owner->pushUnitDetailScene(DETAIL_KIND, unit, _itemType, true);
    }
    if (step) step->setSlideList(start, slides);
    _openedDetail = step;
}
