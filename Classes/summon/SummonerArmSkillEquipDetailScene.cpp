/*
 * Builds an edit screen for the arms skills of one arms and turns touches into changes of its set.
 * Data runs one way: SummonerUnitUtils holds the set, redrawArmsInfo reads it back into _setList,
 * and the cost text, slot squares and row buttons are drawn from there. A touch goes from
 * onTouchEnded through touchSkillEquip to the store and then to that redraw. setParam has to
 * supply the arms before initialize runs, because everything drawn hangs on it. Changes are noted
 * in _changed and turn into a request when the scene goes out of sight.
 */
#include "summon/SummonerArmSkillEquipDetailScene.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/SystemMst.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/ExplainView.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "ArmsSkillEquipDetail";
constexpr const char* kNumFont = "font/common_num32_font.fnt";
constexpr const char* kNumTexture = "font/common_num32_font.png";
constexpr const char* kButtonGroup = "skill_eqp_btn";
const Color3B kWhite(255, 255, 255);
const Color3B kLit(250, 210, 40);
const Color3B kUnlit(26, 24, 32);
const Color3B kBlue(0, 0, 255);
const Color3B kRed(255, 0, 0);
constexpr int kLeftTop = 1;
constexpr int kCentre = 5;
constexpr int kDefaultFont = 20;
constexpr int kCostFont = 26;
constexpr int kGetFont = 32;
constexpr int kTabWindowZ = 4;

// A control missing from the layout gives a default Rect, so position sums can use the result
// without testing for null.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }
// The layout entry's id doubles as the font size here; a missing entry or an id of 0 or less falls
// back to 20.
int fontOf(const LayoutCache* c) { return c && c->id > 0 ? c->id : kDefaultFont; }

// Anchors the sprite at its top left corner, so a layout rect's origin can be passed as it is.
// Returns null when the sprite cannot be made, which keep() accepts.
GameSprite* frameAt(int layer, const std::string& frame, float x, float y, int z = 0) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}
}  // namespace

SummonerArmSkillEquipDetailScene::SummonerArmSkillEquipDetailScene() : GameScene(TOP_LAYER) {
    setName("SummonerArmSkillEquipDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    // Taken once here and passed to the store calls that read or change the set and to the
    // request, so one visit edits the set of one function type even if the shared state changes
    // meanwhile.
    _functionType = UserState::shared()->getFunctionType();
}

// The kept nodes sit in layers reached through the shared LayerManager, not under this scene, so
// they are detached here by hand.
SummonerArmSkillEquipDetailScene::~SummonerArmSkillEquipDetailScene() {
    dropAll(_fixed);
    dropAll(_params);
    dropAll(_tabOn);
    dropAll(_tabOff);
    dropAll(_marks);
}

// Ignores null, so the result of a create or draw call can be passed straight in. The RefPtr holds
// a reference until dropAll clears the list.
void SummonerArmSkillEquipDetailScene::keep(std::vector<RefPtr<Node>>& into, Node* node) {
    if (node) into.emplace_back(node);
}

void SummonerArmSkillEquipDetailScene::dropAll(std::vector<RefPtr<Node>>& nodes) {
    // A node may already have lost its parent, for instance when its layer was cleared; it is then
    // just released.
    for (auto& node : nodes)
        if (node && node->getParent()) node->removeFromParent();
    nodes.clear();
}

// Distance from one row's top to the next, shared by rows, buttons and acquire marks so that they
// stay aligned. A frame 120 high gives 130, which puts row 2 at an offset of 260.
float SummonerArmSkillEquipDetailScene::getRowPitch() const {
    return rectOf(getCacheLayout("skill_frame")).size.height + ROW_GAP;
}

void SummonerArmSkillEquipDetailScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_SKILL_EQUIP_DETAIL_TITLE"));
}

bool SummonerArmSkillEquipDetailScene::isSet(const ArmsSkillMst* skill) const {
    if (!skill) return false;
    // Compares ids, not pointers, as the learned list and the set list come from separate calls.
    for (const ArmsSkillMst* set : _setList)
        if (set->getArmsSkillID() == skill->getArmsSkillID()) return true;
    return false;
}

// ---------------------------------------------------------------- the rule

bool SummonerArmSkillEquipDetailScene::isEquipSkillEnable(const ArmsSkillMst* skill) {
    // Without master data or a skill the answer is false with no notice, and _lastNotice keeps
    // whatever it held before.
    const ArmsMst* mst = _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
    if (!mst || !skill) return false;
    // Reads the set afresh from the store instead of using _setList, so the answer does not depend
    // on a redraw having run.
    const SummonerUnitUtils::ArmsSkillList set = SummonerUnitUtils::getEquipSkillList(_functionType, _arms.get());
    // Counts the slots as if the skill were already in: with 3 slots and 3 set, 4 > 3 refuses,
    // while 2 set gives 3 > 3 and passes. The signed cast keeps the unsigned size from distorting
    // the comparison.
    if (static_cast<long long>(set.size()) + 1 > mst->getSkillSlotNum()) {
        _lastNotice = getText("ARMS_SKILL_EQUIPE_OVER");
        changeNoticeScene(_lastNotice);
        return false;
    }
    // Reaching the cap exactly is allowed: 7 in use plus 3 fits a cap of 10, plus 4 does not. The
    // sum is made in long long so that it cannot overflow an int.
    if (static_cast<long long>(SummonerUnitUtils::getEquipSkillCost(set)) + skill->getSortValue() <= mst->getCost())
        return true;
    _lastNotice = getText("ARMS_SKILL_COST_OVER");
    changeNoticeScene(_lastNotice);
    return false;
}

void SummonerArmSkillEquipDetailScene::touchSkillEquip(int index) {
    playOkSe();
    // The index is a row of _equipList, the same number the buttons carry in their tags; one
    // outside the list ends here after the sound.
    if (index < 0 || index >= static_cast<int>(_equipList.size())) return;
    ArmsSkillMst* skill = _equipList.at(static_cast<size_t>(index));
    // The current state decides between release and set, not which button was hit. A release has
    // no rule to pass; a set must pass the slot and cost checks first.
    if (isSet(skill)) {
        SummonerUnitUtils::releaseEquipSkill(_functionType, _arms.get(), skill);
        ENGINE_LOGI(kTag, "skill %d released", skill->getArmsSkillID());
    } else if (isEquipSkillEnable(skill)) {
        SummonerUnitUtils::equipArmsSkill(_functionType, _arms.get(), skill);
        ENGINE_LOGI(kTag, "skill %d set", skill->getArmsSkillID());
    } else {
        ENGINE_LOGI(kTag, "skill %d refused: %s", skill->getArmsSkillID(), _lastNotice.c_str());
        // A refusal leaves store, drawing and _changed as they were, so it causes no request.
        return;
    }
    // Stays true even when a later touch undoes the change, so setting a skill and releasing it
    // again still queues a request.
    _changed = true;
    redrawArmsInfo();
}

void SummonerArmSkillEquipDetailScene::touchSkillGet(int) { playOkSe(); }

void SummonerArmSkillEquipDetailScene::redrawArmsInfo() {
    // Has to come first: the lit squares and the set or release buttons are worked out from
    // _setList and would show the old set otherwise. The rows themselves do not depend on the set
    // and are left alone.
    _setList = SummonerUnitUtils::getEquipSkillList(_functionType, _arms.get());
    drawArmsParam();
    drawSkillButtons();
    drawGetMarks();
}

// ---------------------------------------------------------------- drawing

void SummonerArmSkillEquipDetailScene::initialize() {
    if (!_arms) {
        // Nothing to edit without an arms: the list it is chosen from.
        ENGINE_LOGI(kTag, "no arms given; back to the list");
        changeScene(BACK_SCENE_ID);
        return;
    }
    // Clearing and loading come before any drawing, since every position below is looked up in the
    // two layouts loaded here.
    clearWorkLayer();
    GameUtils::groupBindCpk("weapon");
    loadSpriteFrame("unit.plist", "unit.png");
    loadLayout(LAYOUT_SUMMONER_ARM_SKILL_BASE);
    loadLayout(LAYOUT_SUMMONER_ARM_SKILL_FRAME);
    // The summoner is derived from the arms and selects the learned skills, the skills still to
    // learn and the EP shown.
    const int summonerId = SummonerUnitUtils::getSummonerIDByArmsID(_arms->getArmsId());
    // Needed before drawArmsParam and drawSkillButtons, which both read it.
    _setList = SummonerUnitUtils::getEquipSkillList(_functionType, _arms.get());
    _equipList = SummonerUnitUtils::getPossessionArmsSkillList(summonerId);
    // What the arms' summoner may still learn (summoner 0 names nobody).
    _getList = SummonerUnitUtils::getEnableGetArmsSkillList(summonerId, 0);

    if (const LayoutCache* plate = getCacheLayout("possession_sp_plate"))
        keep(_fixed, frameAt(HEADER_LAYER, "weapon_skill_plate_sp.png", plate->rect.origin.x, plate->rect.origin.y));
    _heldEp = UserPointInfoList::shared()->getSP(summonerId);
    if (const LayoutCache* label = getCacheLayout("possession_sp_label")) {
        const Rect& r = label->rect;
        keep(_fixed, BitmapLabelEx::createV3(HEADER_LAYER, 0, r.getMidX() - 6, r.origin.y - 2, std::to_string(_heldEp),
                                             0.8f, kNumFont, kNumTexture, Vec2(0.5f, 1), true));
    }
    drawTabs();
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    GraphicUtils::drawTabWindow(WINDOW_LAYER, clip.origin.x, clip.origin.y, clip.size.width, clip.size.height,
                                kTabWindowZ);
    drawArmsHeader();
    drawArmsParam();
    drawSkillInfoList(EQUIP_LAYER, EQUIP_BAR_LAYER, _equipList, true);
    drawSkillInfoList(GET_LAYER, GET_BAR_LAYER, _getList, false);
    drawSkillButtons();
    drawGetMarks();
    // Comes last, when both lists exist. _tab is still 0 on the first run, so the call gets past
    // the same-tab check, lights the equip tab and hides the acquire layers.
    changeTab(TAB_EQUIP);
    ENGINE_LOGI(kTag, "%s: %d learned, %d to learn, %d set, EP %d", _arms->getUserArmsId().c_str(),
                static_cast<int>(_equipList.size()), static_cast<int>(_getList.size()),
                static_cast<int>(_setList.size()), _heldEp);
}

// Makes a lit and an unlit sprite per tab at the same place and shows one of them. On the first
// run _tab is 0, so both tabs start unlit until changeTab runs.
void SummonerArmSkillEquipDetailScene::drawTabs() {
    dropAll(_tabOn);
    dropAll(_tabOff);
    int tag = TAB_EQUIP;
    for (const char* control : {"tab_equip", "tab_get"}) {
        const LayoutCache* at = getCacheLayout(control);
        GameSprite* on = at ? frameAt(HEADER_LAYER, "tab_three2.png", at->rect.origin.x, at->rect.origin.y) : nullptr;
        GameSprite* off = at ? frameAt(HEADER_LAYER, "tab_three1.png", at->rect.origin.x, at->rect.origin.y) : nullptr;
        // The tag is the tab's number, which onTouchEnded looks for on the header layer; the lit
        // sprite gets none.
        if (off) off->setTag(tag);
        const bool current = tag == _tab;
        if (on) on->setVisible(current);
        if (off) off->setVisible(!current);
        // Stored even when null, so that a tab's sprites stay at index tab - 1 if a control is
        // missing.
        _tabOn.emplace_back(on);
        _tabOff.emplace_back(off);
        ++tag;
    }
}

void SummonerArmSkillEquipDetailScene::drawArmsHeader() {
    const ArmsMst* mst = ArmsMstList::shared()->getObject(_arms->getArmsId());
    // The header controls are placed relative to arm_frame_area, so its y is added to each of
    // them. drawArmsParam and onTouchBegan add the same offset.
    const float dy = rectOf(getCacheLayout("arm_frame_area")).origin.y;
    if (const LayoutCache* frame = getCacheLayout("arm_frame"))
        keep(_fixed, frameAt(HEADER_LAYER, "list_plate1.png", frame->rect.origin.x, frame->rect.origin.y + dy));
    if (const LayoutCache* thum = getCacheLayout("arm_thum")) {
        const Rect& r = thum->rect;
        GraphicUtils::drawArmsThumbnail(this, HEADER_LAYER, 1, r.origin.x, r.origin.y + dy, r.size.width,
                                        r.size.height, -1, "arm_header", mst);
    }
    if (const LayoutCache* name = getCacheLayout("arm_name"); name && mst)
        keep(_fixed, GraphicUtils::drawString(HEADER_LAYER, mst->getName(), name->rect.origin.x,
                                              name->rect.origin.y + dy, kWhite, kLeftTop, fontOf(name), 0, true));
    if (const LayoutCache* cap = getCacheLayout("skill_set_num_cap"))
        keep(_fixed, frameAt(HEADER_LAYER, "weapon_skill_setnumber.png", cap->rect.origin.x, cap->rect.origin.y + dy));
    if (const LayoutCache* cap = getCacheLayout("skill_cost_cap"))
        keep(_fixed, frameAt(HEADER_LAYER, "weapon_plate_skillcost.png", cap->rect.origin.x, cap->rect.origin.y + dy));
}

void SummonerArmSkillEquipDetailScene::drawArmsParam() {
    // Runs again after every change, so the old text and squares have to go first or the new ones
    // would be drawn over them.
    dropAll(_params);
    const ArmsMst* mst = ArmsMstList::shared()->getObject(_arms->getArmsId());
    const float dy = rectOf(getCacheLayout("arm_frame_area")).origin.y;
    const int cap = mst ? mst->getCost() : 0;
    // Cost in use against the cap, such as "7/10"; the cap reads 0 when the arms has no master
    // data.
    _costText = std::to_string(SummonerUnitUtils::getEquipSkillCost(_functionType, _arms.get())) + "/" +
                std::to_string(cap);
    if (const LayoutCache* cost = getCacheLayout("skill_cost_info"))
        keep(_params, GraphicUtils::drawString(HEADER_LAYER, _costText, cost->rect.origin.x, cost->rect.origin.y + dy,
                                               kWhite, kLeftTop, kCostFont, 0, true));
    // A negative slot number counts as no squares.
    _squares = mst ? std::max(0, mst->getSkillSlotNum()) : 0;
    // Never more lit than there are squares: 4 skills set on 3 slots light 3.
    _lit = std::min(_squares, static_cast<int>(_setList.size()));
    if (const LayoutCache* info = getCacheLayout("skill_set_info")) {
        for (int j = 0; j < _squares; ++j) {
            // Squares 50 wide at steps of 60 leave gaps of 10; the third starts 120 right of the
            // first. The first _lit ones take the lit colour.
            GameSprite* square =
                GraphicUtils::getFillSprite(info->rect.origin.x + SQUARE_STEP * j, info->rect.origin.y + dy,
                                            SQUARE_SIZE, SQUARE_SIZE, j < _lit ? kLit : kUnlit, 255);
            if (!square) continue;
            LayerManager::getInstance()->addChild(HEADER_LAYER, 10, square);
            keep(_params, square);
        }
    }
}

void SummonerArmSkillEquipDetailScene::drawSkillInfoList(int layer, int barLayer, const RefVector<ArmsSkillMst>& list,
                                                         bool equip) {
    // Draws one list into its layer, each row being the layout's single sample row moved by its
    // index times the pitch. Parts whose control is missing are left out, and the rest of the row
    // is still drawn.
    const float pitch = getRowPitch();
    const LayoutCache* frame = getCacheLayout("skill_frame");
    const LayoutCache* icon = getCacheLayout("skill_icon");
    const LayoutCache* name = getCacheLayout("skill_name");
    const LayoutCache* cost = getCacheLayout("skill_cost");
    const LayoutCache* info = getCacheLayout("skill_info");
    for (size_t i = 0; i < list.size(); ++i) {
        ArmsSkillMst* skill = list.at(i);
        const float d = pitch * static_cast<float>(i);
        // One key per row, numbered within its list, such as "skill_arm_thum_equip_0" or
        // "skill_arm_thum_get_0". It is recorded whether or not the row's frame can be drawn.
        _rowKeys.push_back(std::string("skill_arm_thum_") + (equip ? "equip_" : "get_") + std::to_string(i));
        if (frame)
            keep(_fixed, frameAt(layer, "weapon_plate_g.png", frame->rect.origin.x, frame->rect.origin.y + d));
        if (icon) {
            const IconMst* iconMst = IconMstList::shared()->getObject(skill->getIconID());
            const std::string file = iconMst ? iconMst->getImageName() : std::string();
            // An icon without a master entry or without its file in the archive is skipped; the
            // row keeps its text and cost.
            if (!file.empty() && FileManager::shared()->existsInCpk(file)) {
                if (GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(file)) {
                    sprite->setAnchorPoint(Vec2(0, 1));
                    LayerManager::getInstance()->addSprite(layer, sprite, icon->rect.origin.x,
                                                           icon->rect.origin.y + d, 1);
                    keep(_fixed, sprite);
                }
            }
        }
        if (name) {
            const std::string text = skill->getArmsSkillName() + "\u3000" + getText("ARMS_SKILL_COST_CAP") +
                                     std::to_string(skill->getSortValue());
            keep(_fixed, GraphicUtils::drawString(layer, text, name->rect.origin.x, name->rect.origin.y + d, kWhite,
                                                  kLeftTop, fontOf(name), 0, true));
        }
        if (cost) {
            keep(_fixed, frameAt(layer, "weapon_label_cost.png", cost->rect.origin.x, cost->rect.origin.y + d, 1));
            keep(_fixed, BitmapLabelEx::createV3(layer, 1, cost->rect.getMaxX() + 2, cost->rect.origin.y + d,
                                                 std::to_string(skill->getSortValue()), 0.7f, kNumFont, kNumTexture,
                                                 Vec2(0, 1), true));
        }
        if (info) {
            std::string text = skill->getDescription();
            // A skill without a description of its own gets one built from its effect lines,
            // joined by line breaks with none in front of the first.
            if (text.empty()) {
                for (const SkillUtils::SkillDescInfo* line : SkillUtils::getArmsSkillInfoList(skill))
                    text += (text.empty() ? "" : "\n") + line->text;
            }
            const Rect& r = info->rect;
            keep(_fixed, GraphicUtils::drawString(layer, text, r.origin.x, r.origin.y + d, r.size.width, r.size.height,
                                                  kWhite, kLeftTop, fontOf(info), 0, true, true, 1));
        }
    }
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    // The height counts a full pitch per row, the gap below the last one included: 5 rows at 130
    // give 650.
    const int content = static_cast<int>(pitch * static_cast<float>(list.size()));
    if (equip) _equipContent = content;
    GameLayer* rows = getLayer(layer);
    // Scrolling is set up only when the rows are taller than the area: 650 in an area of 600
    // scrolls, while 600 or less just hides the bar.
    if (content - area.size.height > 0) {
        LayerScrollCreater::Type type;
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(barLayer), area, rectOf(getCacheLayout("scroll_bar")),
                                              rectOf(getCacheLayout("clip_area")), content, type);
    } else if (rows) {
        rows->setScrollBarVisible(false);
    }
}

// Each row has a set and a release button at the same spot, made once and cached by row, so later
// calls only switch them. This relies on _equipList keeping its order after initialize, because
// the cached buttons and their tags are tied to row numbers.
void SummonerArmSkillEquipDetailScene::drawSkillButtons() {
    const LayoutCache* at = getCacheLayout("skill_btn");
    if (!at) return;
    const float pitch = getRowPitch();
    for (size_t i = 0; i < _equipList.size(); ++i) {
        const float x = at->rect.origin.x, y = at->rect.origin.y + pitch * static_cast<float>(i);
        const std::string on = "btn_on_" + std::to_string(i), off = "btn_off_" + std::to_string(i);
        SpriteButton* set = getCacheSpriteButton(kButtonGroup, on);
        if (!set) {
            // Row 3 gets tag 1003 here and 2003 on its release button; the touch code adds the
            // same bases to find the row.
            set = SpriteButton::createWithSpriteFrameName(EQUIP_LAYER, x, y, SET_TAG_BASE + static_cast<int>(i),
                                                          "btn_square_sub1.png", "sub_square2_r_btn_filter_label1.png",
                                                          "btn_square_sub2.png", "sub_square2_r_btn_filter_label2.png");
            if (set) setCacheSpriteButton(kButtonGroup, on, set);
        }
        SpriteButton* release = getCacheSpriteButton(kButtonGroup, off);
        if (!release) {
            release = SpriteButton::createWithSpriteFrameName(EQUIP_LAYER, x, y, RELEASE_TAG_BASE + static_cast<int>(i),
                                                              "btn_square_sub1.png", "sub_square2_btn_undo_label1.png",
                                                              "btn_square_sub2.png", "sub_square2_btn_undo_label2.png");
            if (release) setCacheSpriteButton(kButtonGroup, off, release);
        }
        const bool isOn = isSet(_equipList.at(i));
        if (set) {
            // Exactly one of the pair is visible and enabled, so the two buttons sharing this spot
            // cannot both answer a touch.
            set->setIsVisible(!isOn);
            set->setIsEnable(!isOn);
        }
        if (release) {
            release->setIsVisible(isOn);
            release->setIsEnable(isOn);
        }
    }
}

void SummonerArmSkillEquipDetailScene::drawGetMarks() {
    dropAll(_marks);
    const LayoutCache* at = getCacheLayout("skill_btn");
    if (!at) return;
    const float pitch = getRowPitch();
    const Rect& r = at->rect;
    for (size_t i = 0; i < _getList.size(); ++i) {
        const ArmsSkillMst* skill = _getList.at(i);
        bool learned = false;
        // Compared by id against the learned list: a skill found there is marked red, any other
        // blue.
        for (const ArmsSkillMst* own : _equipList) learned = learned || own->getArmsSkillID() == skill->getArmsSkillID();
        const float y = r.origin.y + pitch * static_cast<float>(i);
        GameSprite* mark = GraphicUtils::getFillSprite(r.origin.x, y, r.size.width, r.size.height,
                                                       learned ? kRed : kBlue, 255);
        if (mark) {
            // The filled rectangle carries the row's tag and is what a touch is tested against;
            // the caption drawn next has no tag of its own.
            mark->setTag(GET_TAG_BASE + static_cast<int>(i));
            LayerManager::getInstance()->addChild(GET_LAYER, 2, mark);
            keep(_marks, mark);
        }
        keep(_marks, GraphicUtils::drawString(GET_LAYER, getText("GET_CAP"), r.origin.x, y, r.size.width,
                                              r.size.height, kWhite, kCentre, kGetFont, 0, false, true, 3));
    }
}

// ---------------------------------------------------------------- tabs and touches

void SummonerArmSkillEquipDetailScene::changeTab(int tab) {
    // Touching the current tab changes nothing. This also makes the first call depend on _tab
    // starting at 0 rather than at a real tab.
    if (tab == _tab) return;
    _tab = tab;
    for (size_t i = 0; i < _tabOn.size(); ++i) {
        // Tabs count from 1 and the sprite lists from 0, so tab 2 lights index 1.
        const bool current = static_cast<int>(i) + 1 == tab;
        if (_tabOn[i]) _tabOn[i]->setVisible(current);
        if (_tabOff[i]) _tabOff[i]->setVisible(!current);
    }
    const bool equip = tab == TAB_EQUIP;
    // Each list's rows and scroll bar are switched together, for visibility and activity alike, so
    // that just one list is in use at a time.
    setLayerVisible(EQUIP_LAYER, EQUIP_BAR_LAYER, equip);
    setLayerActive(EQUIP_LAYER, EQUIP_BAR_LAYER, equip);
    setLayerVisible(GET_LAYER, GET_BAR_LAYER, !equip);
    setLayerActive(GET_LAYER, GET_BAR_LAYER, !equip);
}

bool SummonerArmSkillEquipDetailScene::onTouchBegan(Touch* touch, Event* event) {
    // The base class handles the touch first and its answer is returned unchanged; the code below
    // only notes where the touch began.
    const bool taken = GameScene::onTouchBegan(touch, event);
    if (touch) {
        _touchStart = touch->getLocationInView();
        const Rect frame = rectOf(getCacheLayout("arm_frame"));
        const float dy = rectOf(getCacheLayout("arm_frame_area")).origin.y;
        // The same rectangle the arms frame is drawn at, area offset included. Only touches that
        // begin inside it can count as a flick.
        _touchInFrame = Rect(frame.origin.x, frame.origin.y + dy, frame.size.width, frame.size.height)
                            .containsPoint(_touchStart);
        _flick = false;
    }
    return taken;
}

void SummonerArmSkillEquipDetailScene::onTouchEnded(Touch* touch, Event* event) {
    // The base class gets the end of every touch, even one that is dropped below for want of an
    // arms or because it was a flick.
    GameScene::onTouchEnded(touch, event);
    if (!touch || !isInitialized() || !_arms) return;
    // Only sideways movement counts: from x 100, ending at 104 is a flick and ending at 103 is
    // still a tap. A flick triggers nothing.
    if (_touchInFrame && std::fabs(touch->getLocationInView().x - _touchStart.x) > FLICK_DISTANCE) _flick = true;
    if (_flick) return;
    if (isTouchTag(touch, HEADER_LAYER, TAB_EQUIP)) {
        playOkSe();
        changeTab(TAB_EQUIP);
        return;
    }
    if (isTouchTag(touch, HEADER_LAYER, TAB_GET)) {
        playOkSe();
        changeTab(TAB_GET);
        return;
    }
    if (_tab == TAB_EQUIP) {
        for (int i = 0; i < static_cast<int>(_equipList.size()); ++i) {
            // Either button of the row leads to the same handler, which chooses by the skill's
            // state. Returning at the first hit keeps one touch to one change.
            if (isTouchTag(touch, EQUIP_LAYER, SET_TAG_BASE + i) || isTouchTag(touch, EQUIP_LAYER, RELEASE_TAG_BASE + i)) {
                touchSkillEquip(i);
                return;
            }
        }
    } else if (_tab == TAB_GET) {
        for (int i = 0; i < static_cast<int>(_getList.size()); ++i) {
            if (isTouchTag(touch, GET_LAYER, GET_TAG_BASE + i)) {
                touchSkillGet(i);
                return;
            }
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void SummonerArmSkillEquipDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The header and footer calls are made only if the scene has them.
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void SummonerArmSkillEquipDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Nothing is queued after a visit without changes, nor when the scene was left at once for
    // lack of an arms.
    if (!_changed || !_arms) return;
    // The step screen of the next transition sends it.
    ConnectRequestList::shared()->addObject(new ArmsSkillEquipRequest(_functionType, _arms.get()));
    ENGINE_LOGI(kTag, "skill request queued for %s", _arms->getUserArmsId().c_str());
}
