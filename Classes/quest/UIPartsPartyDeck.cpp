/*
 * Builds a party deck's window and runs its opening and closing. InnerInit sorts the members and
 * prepares the detail records; BuildUI then makes the plate, icons, skill names and a hidden
 * scroll list, in an order the steps depend on. The plate's stretch action carries the window
 * between its closed and open sizes, while update cuts the list's clipping rectangle to match in
 * each frame. _windowState says which way the window is going or has gone, _animeState whether it
 * is still moving, and finishWindowAction settles both views at the end.
 */
#include "quest/UIPartsPartyDeck.h"

#include <algorithm>
#include <string>

#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "constants/FeatureConstants.h"
#include "master/PassiveSkillMst.h"
#include "nodes/ClippingNode.h"
#include "player/ReinforcementInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/NodeStringLabel.h"
#include "quest/NodeVerticalScroll.h"
#include "rules/SkillUtils.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameSprite.h"
#include "ui/ScaleGameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kLeaderTitle = "txt_leaderskill.png";
constexpr const char* kHelperTitle = "txt_friendskill.png";
constexpr const char* kSeparator = "list_plate_line.png";
constexpr const char* kOpenButton = "unit_move_top.png";
constexpr const char* kDescriptionLine = "image/ui/window/common_window_line_small.png";
// The button image is turned upside down while the window is closed and set back to 0 when it
// opens.
constexpr float kClosedRotation = 180;
const Color3B kTextColour(255, 255, 255);
// Indexed by display order: 0 to 4 are the members and 5 is HELPER_SLOT.
const char* const kIconRects[] = {"unit_icon_0", "unit_icon_1", "unit_icon_2",
                                  "unit_icon_3", "unit_icon_4", "unit_icon_5"};

NodeStringLabel* textLabel(const std::string& text, const Size& box) {
    return NodeStringLabel::create(text, box, kTextColour, UIPartsPartyDeck::TEXT_ALIGN, UIPartsPartyDeck::FONT_SIZE);
}

// Anchored at the top left, so a sprite's position is its upper left corner and its lower edge is
// that y minus its height. The separator placement relies on this.
GameSprite* frameSprite(const char* frame) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setName(frame);
    sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

}  // namespace

UIPartsPartyDeck* UIPartsPartyDeck::Create(UICacheOwner* scene, int deckNumber, const PartyInfos& members,
                                           UserUnitInfo* helper, int deckType, int itemType) {
    return createPart(scene, [&](UIPartsPartyDeck* part) {
        part->_deckNumber = deckNumber;
        part->_members = members;
        part->_helper = helper;
        part->_deckType = deckType;
        part->_itemType = itemType;
    });
}

void UIPartsPartyDeck::MakeNeedLayoutMap(UICacheOwner* scene) { recordLayouts(scene, quest_parts::PARTY_DECK_CONTROLS); }

bool UIPartsPartyDeck::InnerInit() {
    // Sorts the part's own list, so the caller's list keeps its order.
    UserPartyInfoList::SortDispOrderPartyInfos(_members, true);
    _details.clear();
    for (UserPartyInfo* member : _members) {
        // A member without a detail record gets no entry, so slide numbers count existing records,
        // not display orders.
        if (UnitDetailInfo* detail = UnitDetailInfo::create(member, _deckType, _itemType))
            _details[member->getDispOrder()] = detail;
    }
    if (_helper) {
        // A helper whose party slot is a conditioned NPC is described from that slot, with the
        // deck and item type; other helpers are described from their unit record. Either way the
        // record is stored under key 5.
        UserPartyInfo* slot = GetUserPartyInfoByDispOrder(UserPartyInfo::GetFriendDispOrder());
        UnitDetailInfo* detail = slot && slot->IsConditionedTypeNPC()
                                     ? UnitDetailInfo::create(slot, _deckType, _itemType)
                                     : UnitDetailInfo::create(_helper.get());
        if (detail) _details[HELPER_SLOT] = detail;
    }
    return true;
}

// The order matters. The plate sets the content size that later steps measure from; the icons find
// _leaderUnit, which both skill steps read; the skill steps fill the list and add up _usedHeight,
// from which the stretch is computed; the button is made only if a list exists. The last call puts
// everything into the closed state.
void UIPartsPartyDeck::BuildUI() {
    CreateWindowPlate();
    CreateUnitIcons();
    CreateLeaderSkill();
    CreateHelperSkill();
    SetupMaxHeightOfBGPlate();
    CreateOpenButton();
    ChangeDispSkillInfo();
}

// ---------------------------------------------------------------- look-ups

UserPartyInfo* UIPartsPartyDeck::GetUserPartyInfoByDispOrder(int order) const {
    // Returns the first member with this order, or null for a vacant slot.
    for (UserPartyInfo* member : _members) {
        if (member->getDispOrder() == order) return member;
    }
    return nullptr;
}

UIPartsUnitIcon* UIPartsPartyDeck::GetUIPartsUnitIconByDispOrder(int order) const {
    auto it = _icons.find(order);
    return it == _icons.end() ? nullptr : it->second;
}

// This and the next two calls do nothing when the slot has no icon, for example because its
// rectangle was missing.
void UIPartsPartyDeck::OrderDispElementOnUnitIcon(const UnitIconElemDispOrderList& list, int order) {
    if (UIPartsUnitIcon* icon = GetUIPartsUnitIconByDispOrder(order)) icon->OrderDispElement(list);
}

void UIPartsPartyDeck::AddOrderDispElementOfUnitIcon(const UnitIconElemDispOrder& record, int order) {
    if (UIPartsUnitIcon* icon = GetUIPartsUnitIconByDispOrder(order)) icon->AddOrderDispElement(record);
}

void UIPartsPartyDeck::RemoveOrderDispElementOfUnitIcon(const UnitIconElemDispOrder& record, int order) {
    if (UIPartsUnitIcon* icon = GetUIPartsUnitIconByDispOrder(order)) icon->RemoveOrderDispElement(record);
}

bool UIPartsPartyDeck::IsDuplicateUnit(std::vector<int>& orders, std::vector<int>& otherOrders,
                                       const UIPartsPartyDeck* other) const {
    orders.clear();
    otherOrders.clear();
    if (!other || other->IsEmptyDeck()) return false;
    std::vector<int> unshared;
    // The comparison runs twice with the decks swapped, because each run's first output refers to
    // the deck passed first. The second output is scratch, emptied between the runs and not
    // returned.
    UserPartyInfoList::MakeDispOrderListOfDuplicateUnit(orders, unshared, _members, other->_members);
    unshared.clear();
    UserPartyInfoList::MakeDispOrderListOfDuplicateUnit(otherOrders, unshared, other->_members, _members);
    return !orders.empty();
}

void UIPartsPartyDeck::MakeParams4UnitDetaiScene(int order, int* startIndex, DetailList* list) const {
    if (list) list->clear();
    if (startIndex) *startIndex = 0;
    if (!list) return;
    // The helper holds the highest key, so the slides run down the keys;
    // the order is this part's own, never a container's.
    for (auto it = _details.rbegin(); it != _details.rend(); ++it) {
        // The list's size before the push is the index the coming slide will get. With keys 0, 1,
        // 2 and 5 the slides run 5, 2, 1, 0, so order 1 gives index 2; an order that is absent
        // leaves the index at 0.
        if (it->first == order && startIndex) *startIndex = static_cast<int>(list->size());
        list->pushBack(it->second.get());
    }
}

// ---------------------------------------------------------------- building

void UIPartsPartyDeck::CreateWindowPlate() {
    const LayoutCache* rect = needLayout("deck_bg", "the window plate");
    if (!rect) return;
    // This stays the closed size: the plate grows past it when opened, and closing shrinks the
    // plate back to it.
    setContentSize(rect->rect.size);
    CScale9GameSprite* plate = CScale9GameSprite::createSystemWindow(rect->rect.size);
    if (!plate) return;
    plate->setName("deck_bg");
    // Hung by its top-left corner at the top of the part, so that added height extends downwards.
    plate->setAnchorPoint(Vec2(0, 1));
    plate->setPosition(Vec2(rect->rect.origin.x, rect->rect.size.height));
    addChild(plate, 0);
    _plate = plate;
}

UIPartsUnitIcon* UIPartsPartyDeck::addIcon(UserUnitInfo* unit, const UnitIconElemDispOrderList& list, int order) {
    // Units made for the icons may have no other holder, so the part keeps a reference for as long
    // as it lives.
    if (unit) _iconUnits.pushBack(unit);
    UIPartsUnitIcon* icon = UIPartsUnitIcon::CreateByUserUnitInfo(getScene(), unit, Size(0, 0), 0);
    if (!icon) return nullptr;
    icon->BuildUI();
    icon->OrderDispElement(list);
    // order must be 0 to 5, the range of kIconRects. An icon that can't be placed is not entered
    // in _icons, so look-ups return null for it.
    if (!placeAt(this, icon, kIconRects[order], 1)) return nullptr;
    _icons[order] = icon;
    return icon;
}

void UIPartsPartyDeck::CreateUnitIcons() {
    UserUnitInfoList* units = UserUnitInfoList::shared();
    // Vacant slots go through the same steps with a null member and unit, so they ask for an icon
    // too.
    for (int order = 0; order < MEMBER_SLOTS; ++order) {
        UserPartyInfo* member = GetUserPartyInfoByDispOrder(order);
        UserUnitInfo* unit = member ? units->CreateUnitInfoFromUserPartyInfo(member, _deckType, _itemType) : nullptr;
        UnitIconElemDispOrderList list;
        UIPartsUnitIcon::MakeUnitIconDispOrder4PartyDeckOfMissionCheck(list, unit, member, _itemType);
        addIcon(unit, list, order);
        if (member && member->isLeader()) _leaderUnit = unit;
    }
    UserPartyInfo* friendSlot = nullptr;
    for (UserPartyInfo* member : _members) {
        if (member->IsFriendDispOrder()) friendSlot = member;
    }
    UnitIconElemDispOrderList list;
    UIPartsUnitIcon::MakeUnitIconDispOrder4ReinUnitInfoOfMissionCheck(list, _helper.get(), friendSlot, _itemType);
    addIcon(_helper.get(), list, HELPER_SLOT);
    // Runs after the member loop, so a friend slot marked as leader replaces a leader found there.
    // CreateHelperSkill then sees that helper and leader are the same unit and doesn't list the
    // skill twice.
    if (friendSlot && friendSlot->isLeader()) _leaderUnit = _helper;
}

void UIPartsPartyDeck::CreateLeaderSkill() {
    // An empty deck has no leader rows, but the helper's skill can still fill the list.
    if (IsEmptyDeck()) return;
    const LeaderSkillMst* skill = UnitUtils::getLeaderSkillMst(_leaderUnit.get());
    GameNode* leader = GameNode::create();
    if (!leader) return;
    leader->setName("leader_node");
    leader->setAnchorPoint(Vec2(0, 0));
    leader->setPosition(Vec2(0, 0));
    // The node covers the whole part from its origin, so positions inside it are the same as in
    // the part. Hiding this one node hides the title and the name together.
    leader->setContentSize(getContentSize());
    addChild(leader, 2);
    _leaderNode = leader;
    GameSprite* title = frameSprite(kLeaderTitle);
    if (title && placeAt(leader, title, "leader_skill_label", 0)) {
        _usedHeight += title->getContentSize().height;
        if (const LayoutCache* line = GetLayoutCache("skill_line")) {
            if (GameSprite* separator = frameSprite(kSeparator)) {
                // The x comes from the layout, the y from the title's lower edge: a title at y =
                // 300 and 24 high puts the line at 276. The line belongs to the part, not to the
                // leader node, so it has to be hidden separately.
                separator->setPosition(
                    Vec2(line->rect.origin.x, title->getPositionY() - title->getContentSize().height));
                addChild(separator, 2);
                _skillLine = separator;
                _usedHeight += separator->getContentSize().height;
            }
        }
    }
    if (GetLayoutCache("leader_skill_explain")) {
        if (NodeStringLabel* name = textLabel(LeaderSkillMst::GetSkillName(skill), Size(NAME_WIDTH, NAME_HEIGHT))) {
            name->setName("leader_skill_name");
            placeAt(leader, name, "leader_skill_explain", 0);
        }
    }
    addSkillRows(skill, kLeaderTitle, "leader_skill_label", "leader_skill_explain", true);
}

void UIPartsPartyDeck::CreateHelperSkill() {
    UserUnitInfo* helper = _helper.get();
    // Nothing is added for a missing helper, for one already shown as leader, or for one without a
    // user ID. The next test also drops a helper that is neither owned nor of a friend type whose
    // leader skill counts.
    if (!helper || helper == _leaderUnit.get() || helper->getUserID().empty()) return;
    if (!helper->IsOwnedUnit() && !helper->IsUseLeaderSkillFriendType()) return;
    const LeaderSkillMst* skill = UnitUtils::getLeaderSkillMst(helper);
    if (GameSprite* title = frameSprite(kHelperTitle)) {
        if (placeAt(this, title, "friend_skill_label", 2)) {
            _helperTitle = title;
            // The rectangle's height is counted here, whereas the leader's title counts the height
            // of its image.
            _usedHeight += GetLayoutCache("friend_skill_label")->rect.size.height;
        }
    }
    if (GetLayoutCache("friend_skill_explain")) {
        if (NodeStringLabel* name = textLabel(LeaderSkillMst::GetSkillName(skill), Size(NAME_WIDTH, NAME_HEIGHT))) {
            name->setName("friend_skill_name");
            if (placeAt(this, name, "friend_skill_explain", 2)) _helperName = name;
        }
    }
    addSkillRows(skill, kHelperTitle, "friend_skill_label", "friend_skill_explain", false);
}

// Adds one skill's section to the shared list: a head with title and name, then a thin rule and a
// text for each description. The leader's section is added before the helper's, and finalLine
// closes it with a separator if it had descriptions.
void UIPartsPartyDeck::addSkillRows(const LeaderSkillMst* skill, const char* title, const char* labelRect,
                                    const char* explainRect, bool finalLine) {
    const LayoutCache* label = GetLayoutCache(labelRect);
    const LayoutCache* explain = GetLayoutCache(explainRect);
    const LayoutCache* line = needLayout("skill_line", "the skill list");
    if (!label || !explain || !line) return;
    GameSprite* titleImage = frameSprite(title);
    GameNode* head = GameNode::create();
    if (!titleImage || !head) return;
    // The node hangs from its top-left corner, as the rows of the list do.
    const Size titleSize = titleImage->getContentSize();
    head->setName(std::string(title) + "_row");
    head->setAnchorPoint(Vec2(0, 1));
    head->setContentSize(titleSize);
    titleImage->setPosition(Vec2(0, titleSize.height));
    head->addChild(titleImage);
    if (NodeStringLabel* name = textLabel(LeaderSkillMst::GetSkillName(skill), Size(NAME_WIDTH, NAME_HEIGHT))) {
        // Keeps the same offset between title and name as in the closed window, turned into upward
        // y. With the label at (20, 300), the explanation at (140, 304) and a title 24 high, the
        // name goes to (120, 24 - 4 = 20).
        name->setPosition(Vec2(explain->rect.origin.x - label->rect.origin.x,
                               titleSize.height - (explain->rect.origin.y - label->rect.origin.y)));
        head->addChild(name);
    }
    AddNodeClipNode4PopDownWnd(head, GAP_TITLE);

    const SkillUtils::DescList descriptions = SkillUtils::getLeaderSkillInfoList(skill);
    for (const SkillUtils::SkillDescInfo* description : descriptions) {
        Texture2D* texture = CommonUtils::getTextureForCpk(kDescriptionLine);
        if (GameSprite* rule = GameSprite::initWithSize(texture, line->rect.size.width, line->rect.size.height)) {
            rule->setName(kDescriptionLine);
            rule->setAnchorPoint(Vec2(0, 1));
            AddNodeClipNode4PopDownWnd(rule, GAP_LINE);
        }
        if (NodeStringLabel* text = textLabel(description->text, Size(line->rect.size.width, 0))) {
            text->setName("skill_description");
            AddNodeClipNode4PopDownWnd(text, GAP_TEXT);
        }
    }
    if (finalLine && !descriptions.empty()) AddNodeClipNode4PopDownWnd(frameSprite(kSeparator), GAP_FINAL_LINE);
}

void UIPartsPartyDeck::AddNodeClipNode4PopDownWnd(Node* node, float gap) {
    // The list is created with its first row and shared by both skills. A null _skillList
    // therefore means that there is nothing to open, and later steps test for that.
    if (!_skillList) {
        const LayoutCache* line = needLayout("skill_line", "the skill list");
        if (!line) return;
        _skillList = NodeVerticalScroll::Create(Size(line->rect.size.width + LIST_VIEW_EXTRA_WIDTH, LIST_VIEW_HEIGHT));
        if (!_skillList) return;
    }
    _skillList->AddNode(node, Size(0, gap));
}

void UIPartsPartyDeck::SetupMaxHeightOfBGPlate() {
    if (!_skillList) return;
    _skillList->SetupScrollBar();
    const float listHeight = static_cast<float>(_skillList->GetScrollListHeight());
    if (!_clip) {
        const LayoutCache* label = GetLayoutCache("leader_skill_label");
        const LayoutCache* line = GetLayoutCache("skill_line");
        // The rectangle reaches from y = -listHeight up to 0 in the clip's own space, so the clip
        // can stand at the leader label's point and show the list below it.
        ClippingRectangleNode* clip =
            label && line ? ClippingRectangleNode::create(Rect(0, -listHeight, line->rect.size.width + CLIP_EXTRA_WIDTH,
                                                               listHeight))
                          : nullptr;
        if (clip) {
            clip->setName("skill_clip");
            clip->setPosition(layoutPoint(label, getContentSize().height));
            addChild(clip, 3);
            _clip = clip;
            // Kept as the fully open region; the closed and moving regions are derived from it.
            _openRect = clip->getClippingRegion();
            _skillList->setPosition(Vec2(0, 0));
            clip->addChild(_skillList.get());
        }
        // Without a clip the list would have no parent, so it is released, and CreateOpenButton
        // then makes no button.
        if (!clip) _skillList.reset();
    }
    // The closed rows are hidden on opening and the list takes their room, so their height is
    // subtracted. With _usedHeight 50, a list 320 high gives 200 + 12 - 50 = 162, and one 90 high
    // gives 90 + 12 - 50 = 52.
    _stretchHeight = std::min(listHeight, LIST_VIEW_HEIGHT) + STRETCH_MARGIN - _usedHeight;
}

void UIPartsPartyDeck::CreateOpenButton() {
    if (!_skillList) return;
    const LayoutCache* rect = needLayout("open_window_btn", "the open button");
    if (!rect) return;
    GameSprite* button = GameSprite::createWithSpriteFrameName(kOpenButton);
    if (!button) return;
    button->setName(kOpenButton);
    const Size size = button->getContentSize();
    // Anchored at its centre so that the half turn leaves it in place. The position is therefore
    // shifted by half its size: a 40 by 30 button at (400, 150) in a part 260 high is centred at
    // (420, 95).
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(Vec2(rect->rect.origin.x + size.width / 2,
                             getContentSize().height - rect->rect.origin.y - size.height / 2));
    button->setRotation(kClosedRotation);
    addChild(button, 4);
    ccsutil::node::addTouchComponent(button, [this] { onTapOpenButton(); });
    _openButton = button;
}

// ---------------------------------------------------------------- the window

bool UIPartsPartyDeck::isShownWithAncestors() const {
    // A node's visible flag doesn't reflect its parents, so the whole chain is walked up to the
    // root.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void UIPartsPartyDeck::onTapOpenButton() {
    if (!isShownWithAncestors()) return;
    GameScene::playOkSe();
    // _windowState changes as soon as a movement starts, so a tap during one asks for the opposite
    // direction; the plate's action decides whether to accept it.
    if (IsDispTypePopDownWindow()) {
        StartPopUpWindow();
    } else {
        StartPopDownWindow();
    }
}

void UIPartsPartyDeck::PopupSkillWindow() {
    // Closes without the sound or the visibility test of a tap.
    if (IsDispTypePopDownWindow()) StartPopUpWindow();
}

void UIPartsPartyDeck::setClosedRowsVisible(bool visible) {
    // Rows that were not drawn are null and are skipped.
    for (Node* node : {_leaderNode, _helperTitle, _helperName, _skillLine}) {
        if (node) node->setVisible(visible);
    }
}

void UIPartsPartyDeck::ChangeDispSkillInfo() {
    const bool open = IsDispTypePopDownWindow();
    if (_clip) {
        // Closed means a region of zero height at the open region's top edge: an open region at y
        // = -120 and 120 high becomes y = 0 with height 0.
        _clip->setClippingRegion(open ? _openRect
                                      : Rect(_openRect.origin.x, _openRect.origin.y + _openRect.size.height,
                                             _openRect.size.width, 0));
    }
    setClosedRowsVisible(!open);
    // The list takes touches only while open and long enough to scroll; otherwise they are left to
    // whatever lies beneath.
    if (_skillList) _skillList->SetSwallowTouchesOfScrollArea(open && _skillList->IsNeedScrollBar());
}

void UIPartsPartyDeck::StartPopDownWindow() {
    if (!_plate || !_clip) return;
    const Size size = _plate->getSize();
    // If the plate refuses the action, the method returns before button, states and clip are
    // touched, so they stay consistent. A plate 260 high with a stretch of 162 grows to 422.
    if (!_plate->StartActionPopDownUp(Size(size.width, size.height + _stretchHeight), [this] { finishWindowAction(); },
                                      WINDOW_DURATION))
        return;
    if (_openButton) {
        _openButton->setRotation(0);
        // A relative move of the stretch plus 70, so 232 for a stretch of 162. StartPopUpWindow
        // must move it back by the same amount, or the button would drift with each use.
        _openButton->runAction(MoveBy::create(WINDOW_DURATION, Vec2(0, -(_stretchHeight + BUTTON_TRAVEL_EXTRA))));
    }
    _windowState = WINDOW_OPEN;
    _animeState = ANIME_OPENING;
    _clip->setClippingRegion(
        Rect(_openRect.origin.x, _openRect.origin.y + _openRect.size.height, _openRect.size.width, 0));
    setClosedRowsVisible(false);
    scheduleUpdate();
}

void UIPartsPartyDeck::StartPopUpWindow() {
    if (!_plate || !_clip) return;
    if (!_plate->StartActionPopDownUp(getContentSize(), [this] { finishWindowAction(); }, WINDOW_DURATION)) return;
    if (_openButton) {
        _openButton->setRotation(kClosedRotation);
        _openButton->runAction(MoveBy::create(WINDOW_DURATION, Vec2(0, _stretchHeight + BUTTON_TRAVEL_EXTRA)));
    }
    _animeState = ANIME_CLOSING;
    // Set at the start of closing, so that finishWindowAction finds the closed state and brings
    // the rows back. Until then they stay hidden.
    _windowState = WINDOW_CLOSED;
    _clip->setClippingRegion(_openRect);
    scheduleUpdate();
}

void UIPartsPartyDeck::update(float dt) {
    UIPartsBase<UIPartsPartyDeck>::update(dt);
    if (_animeState != ANIME_IDLE) updateClip();
}

void UIPartsPartyDeck::updateClip() {
    if (!_clip || !_plate) return;
    const LayoutCache* label = GetLayoutCache("leader_skill_label");
    // The visible height follows the plate's present stretch plus the label's height. Since h is
    // subtracted from the fixed top edge, only the lower edge moves: with the top at 0, a stretch
    // of 80 and a label 24 high, the region is y = -104 and 104 high.
    const float h = _plate->GetDiffHeightOfCenterPartsFromOrigin() + (label ? label->rect.size.height : 0);
    const Rect current = _clip->getClippingRegion();
    _clip->setClippingRegion(
        Rect(current.origin.x, _openRect.origin.y + _openRect.size.height - h, current.size.width, h));
}

void UIPartsPartyDeck::finishWindowAction() {
    unscheduleUpdate();
    // Replaces the last frame's region with the exact open or closed one, and sets row visibility
    // and touch handling for the state reached.
    ChangeDispSkillInfo();
    _animeState = ANIME_IDLE;
}
