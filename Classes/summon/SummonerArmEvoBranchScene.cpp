/*
 * Shows an arms beside the arms it can evolve into and passes the picked target to the detail
 * scene. initialize collects the targets first: with fewer than two there is nothing to choose, so
 * it moves straight on or back to the list. Otherwise it loads the layouts, whose controls are
 * cached by setLayoutControl, and draws the panels from that cache. Buttons and panel taps meet in
 * touchSelect, while a long press opens a detail view. Panels are identified by tag: SOURCE_TAG
 * for the current arms, TARGET_TAG_FIRST plus the index for a target.
 */
#include "summon/SummonerArmEvoBranchScene.h"

#include "base/Log.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "summon/SummonerArmEvoDetailScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerArmEvoBranch";
const Color3B kWhite(255, 255, 255);

// A control missing from the cache counts as (0, 0), so the drawing goes on without that offset.
Vec2 originOf(const LayoutCache* at) { return at ? at->rect.origin : Vec2(0, 0); }
}  // namespace

// Scenes autorelease themselves when built.
SummonerArmEvoBranchScene::SummonerArmEvoBranchScene() : GameScene(TOP_LAYER) {
    setName("SummonerArmEvoBranchScene");
    setBackSceneID(LIST_SCENE_ID);
    // The list slid its layers out: they come back when this one starts.
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

SummonerArmEvoBranchScene::~SummonerArmEvoBranchScene() = default;

// Call this before the scene is initialized: initialize derives the targets and the summoner from
// _arms.
void SummonerArmEvoBranchScene::setParam(UserArmsInfo* arms) { _arms = arms; }

// Follows the class-up recipes of the arms to their targets in the master list. A recipe whose
// target has no master entry is skipped, so the count covers just the targets that can be drawn.
// Null arms give an empty list.
RefVector<ArmsMst> SummonerArmEvoBranchScene::targetsOf(const UserArmsInfo* arms) {
    RefVector<ArmsMst> out;
    if (!arms) return out;
    for (const ArmsClassUpMst* recipe : ArmsClassUpMstList::shared()->getObjectList(arms->getArmsId())) {
        if (ArmsMst* target = ArmsMstList::shared()->getObject(recipe->getClassUpArmsID())) out.pushBack(target);
    }
    return out;
}

std::string SummonerArmEvoBranchScene::branchLayoutOf(int targetCount) {
    if (targetCount == 2) return LAYOUT_SUMMONER_ARM_EVO_BRANCH2WAY;
    if (targetCount == 3) return LAYOUT_SUMMONER_ARM_EVO_BRANCH3WAY;
    return "";
}

std::string SummonerArmEvoBranchScene::lineFrameOf(int targetCount) {
    return targetCount == 3 ? "unit_evo_threeline.png" : "unit_evo_twoline.png";
}

// ---------------------------------------------------------------- stages

void SummonerArmEvoBranchScene::initialize() {
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    clearWorkLayer();
    _targets = targetsOf(_arms.get());
    const ArmsMst* source = _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
    _summoner = source ? UserSummonerInfoList::shared()->getObject(source->getSummonerID(), 1) : nullptr;
    const int count = static_cast<int>(_targets.size());
    ENGINE_LOGI(kTag, "arms %s: %d targets", _arms ? _arms->getUserArmsId().c_str() : "(none)", count);
    if (count < 2) {
        // Set before the scene change, so that initSubHeader and onSceneVisible leave the header
        // and footer alone if they still run for this scene.
        _noSubHeader = true;
        // With one target, a forward visit goes on to the detail scene, but with _back set it goes
        // to the list; otherwise stepping back would lead forward again. With no target, the list
        // is the one way out.
        if (_back || count == 0) {
            changeScene(LIST_SCENE_ID);
            return;
        }
        changeNextScene(0);
        return;
    }
    GameUtils::groupBindCpkAsync("weapon", false);
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindCpkAsync("item", false);
    // The three binds are started together and waited for once, ahead of the loads below.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadLayout(LAYOUT_SUMMONER_ARM_EVO_BRANCH);
    loadLayout(LAYOUT_SUMMONER_ARM_EVO_BRANCH_PARTS);
    const std::string layout = branchLayoutOf(count);
    if (!layout.empty()) loadLayout(layout);
    loadLayout(LAYOUT_UNIT_BASE_WEAPON);
    // Drawing starts after the last loadLayout, because the panels look their positions up in the
    // layout cache.
    drawSource();
    // The screen has room for three targets; more show only the arms and
    // the lines.
    if (count <= MAX_SHOWN_TARGETS) {
        for (int i = 0; i < count; ++i) drawTarget(i);
        // Bounds the loops in the touch handlers, so they test only panels that were drawn.
        _shownTargets = count;
    }
    drawLines();
}

// Every control is cached; the panels are drawn from them once all are read.
void SummonerArmEvoBranchScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void SummonerArmEvoBranchScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_noSubHeader) return;
    showHeader(0, false);
    showFooter(0, false);
}

void SummonerArmEvoBranchScene::initSubHeader() {
    if (_noSubHeader) {
        clearLayer(TOP_LAYER);
        return;
    }
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_EVO_TITLE"));
}

// ---------------------------------------------------------------- drawing

Rect SummonerArmEvoBranchScene::drawPanel(const ArmsMst* arms, const Vec2& offset, int tag) {
    const LayoutCache* thum = getCacheLayout("arm_thum");
    Rect rect = thum ? thum->rect : Rect(0, 0, 0, 0);
    rect.origin = rect.origin + offset;
    if (EvoDotView* view = EvoDotView::create(PANEL_LAYER, rect, EvoDotViewInfo::create(_summoner.get(), arms))) {
        // A node can have only one parent, so a view that is already attached is not added again.
        if (!view->getParent()) LayerManager::getInstance()->addChild(PANEL_LAYER, view);
    }
    // A fully transparent rectangle over the panel: it carries the tag that isTouchTag looks for
    // in the touch handlers.
    if (GameSprite* area = GraphicUtils::fillRect(PANEL_LAYER, rect.origin.x, rect.origin.y, rect.size.width,
                                                  rect.size.height, kWhite, 0, 0))
        area->setTag(tag);
    _touchRects.emplace_back(tag, rect);
    ENGINE_LOGI(kTag, "panel %d: arms %d at (%d, %d)", tag, arms ? arms->getArmsID() : 0, static_cast<int>(rect.origin.x),
                static_cast<int>(rect.origin.y));
    return rect;
}

void SummonerArmEvoBranchScene::drawSource() {
    const ArmsMst* source = _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
    const Rect rect = drawPanel(source, originOf(getCacheLayout("before_arm_area")), SOURCE_TAG);
    if (GameSprite* label = GameSprite::createWithSpriteFrameName("unit_label_before.png"))
        LayerManager::getInstance()->addSprite(PANEL_LAYER, label, rect.origin.x - 88, rect.origin.y - 64, 1);
}

void SummonerArmEvoBranchScene::drawTarget(int index) {
    ArmsMst* target = _targets.at(static_cast<size_t>(index));
    // The panel controls are numbered from 1 and lie relative to the scroll area. For index 0, a
    // scroll area at (0, 200) and "after_arm_panel_1" at (40, 100) give (40, 300), to which
    // drawPanel adds the thumbnail's own position.
    const Vec2 offset = originOf(getCacheLayout("scroll_area")) +
                        originOf(getCacheLayout("after_arm_panel_" + std::to_string(index + 1)));
    const Rect rect = drawPanel(target, offset, TARGET_TAG_FIRST + index);
    SpriteButton::createWithSpriteFrameName(PANEL_LAYER, rect.origin.x - 24, rect.origin.y + 152, "btn_short1.png",
                                            "btn_middle_label_choice.png", "btn_short2.png",
                                            "btn_middle_label_choice.png", [this, index] { touchSelect(index); });
    // The sign marks targets whose evolution is possible now; the others can still be selected.
    if (SummonerUnitUtils::isPossibleEvo(_arms.get(), target)) {
        if (GameSprite* sign = GameSprite::createWithSpriteFrameName("c_label_orange18_evopossible.png"))
            LayerManager::getInstance()->addSprite(SIGN_LAYER, sign, rect.origin.x + 8, rect.origin.y + 140, 1);
    }
}

void SummonerArmEvoBranchScene::drawLines() {
    const LayoutCache* area = getCacheLayout("scroll_area");
    GameSprite* lines = GameSprite::createWithSpriteFrameName(lineFrameOf(static_cast<int>(_targets.size())));
    if (!lines || !area) return;
    lines->setAnchorPoint(Vec2(0.5f, 0));
    // The x is the middle of the scroll area, matching the anchor's 0.5: an area at x 20 with
    // width 600 puts the lines at 320.
    LayerManager::getInstance()->addSprite(PANEL_LAYER, lines, area->rect.origin.x + area->rect.size.width / 2,
                                           area->rect.origin.y, 0);
    lines->setPositionUI(Vec2(area->rect.origin.x + area->rect.size.width / 2, area->rect.origin.y));
}

// An unknown tag gives an empty rectangle.
Rect SummonerArmEvoBranchScene::getTouchRect(int tag) const {
    for (const auto& [t, rect] : _touchRects)
        if (t == tag) return rect;
    return Rect(0, 0, 0, 0);
}

// ---------------------------------------------------------------- choices

void SummonerArmEvoBranchScene::touchSelect(int index) {
    // The choice button and the panel's touch area both lead here; once one has started a scene
    // change, a second call does nothing.
    if (isChangePending()) return;
    playOkSe();
    changeNextScene(index);
}

void SummonerArmEvoBranchScene::changeNextScene(int index) {
    if (index < 0 || index >= static_cast<int>(_targets.size())) return;
    SummonerArmEvoDetailScene* detail = SummonerArmEvoDetailScene::create();
    // The last argument is true when this is the sole target, that is, when the player never saw
    // the branch screen.
    detail->setParam(_arms.get(), _targets.at(static_cast<size_t>(index)), _targets.size() < 2);
    changeScene(detail);
}

void SummonerArmEvoBranchScene::changeBackScene() {
    playCancelSe();
    changeScene(LIST_SCENE_ID);
}

bool SummonerArmEvoBranchScene::touchBackPressed() {
    // The press is consumed even while a change is pending, so a second one cannot start another
    // change.
    if (isChangePending()) return true;
    changeBackScene();
    return true;
}

bool SummonerArmEvoBranchScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The base's answer is ignored and the touch claimed, since an unclaimed touch would get no
    // onTouchEnded.
    return true;
}

void SummonerArmEvoBranchScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || isChangePending()) return;
    for (int i = 0; i < _shownTargets; ++i) {
        if (isTouchTag(touch, PANEL_LAYER, TARGET_TAG_FIRST + i)) {
            touchSelect(i);
            return;
        }
    }
}

bool SummonerArmEvoBranchScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (!touch || isChangePending()) return true;
    if (isTouchTag(touch, PANEL_LAYER, SOURCE_TAG)) {
        playOkSe();
        if (_arms) pushUnitDetailScene(DETAIL_LAYER, _arms.get(), 1);
        return true;
    }
    const ArmsMst* source = _arms ? ArmsMstList::shared()->getObject(_arms->getArmsId()) : nullptr;
    for (int i = 0; i < _shownTargets; ++i) {
        if (isTouchTag(touch, PANEL_LAYER, TARGET_TAG_FIRST + i)) {
            playOkSe();
            // A target is opened with the maximum level of the current arms, so a source with a
            // maximum of 60 passes 60; without a master entry for the source it is 1.
            pushUnitDetailScene(DETAIL_LAYER, _targets.at(static_cast<size_t>(i)), source ? source->getMaxLv() : 1);
            return true;
        }
    }
    return true;
}
