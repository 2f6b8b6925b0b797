/*
 * Runs a small state machine that presents one unit and then leaves. A setter stores the unit and
 * the way back, initialize starts the machine, and updateEvent moves it on once per call. Touches
 * only choose the next state; the work itself is done in the following update. Coming back from
 * the detail page is noticed in onSceneVisible, which sets the leaving state. The zoom helper at
 * the end is static and shares none of this state.
 */
#include "unit/UnitDetailCommentScene.h"

#include <cmath>
#include <cstdlib>

#include "constants/ColorPalette.h"
#include "lib/cri/SoundPlayer.h"
#include "player/UserFontSetting.h"
#include "scene/UnitDetailStepScene.h"
#include "script/UnitResult.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The zoom's frames and the screen point it grows from.
constexpr int kZoomFrames = 20;
constexpr float kZoomCentreX = 320;
constexpr float kZoomCentreY = 568;

// Text that does not start with a number gives 0, and reading stops at the first character that
// does not fit, so "12px" gives 12.
float number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace

const std::vector<UnitDetailCommentScene::Setup>& UnitDetailCommentScene::setups() {
    // The setters pick their row by position, so the order must stay as it is. Row 0 keeps the
    // home scene set by the constructor as its way back; row 2 also keeps the default slide footer
    // setting.
    static const std::vector<Setup> rows = {
        {"summon", true, -1, 1, false},
        {"summon list", true, SUMMON_LIST_SCENE_ID, 0, false},
        {"mission result", true, -1, -1, false},
        {"evolution result", false, EVOLUTION_SCENE_ID, 0, true},
    };
    return rows;
}

UnitDetailCommentScene::UnitDetailCommentScene() : GameScene(SUB_HEADER_LAYER) {
    setName("UnitDetailCommentScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

// Defined here because the header only forward-declares several of the classes its RefPtr members
// hold.
UnitDetailCommentScene::~UnitDetailCommentScene() = default;

void UnitDetailCommentScene::apply(const Setup& setup, UserUnitInfo* unit, int baseLayer) {
    _unit = unit;
    _pushed = setup.pushed;
    // Negative means "keep", so a setter called after another one can inherit that one's value.
    if (setup.backScene >= 0) setBackSceneID(setup.backScene);
    if (setup.slideFooter >= 0) _slideFooterDetail = setup.slideFooter == 1;
    setLayerID(baseLayer);
}

void UnitDetailCommentScene::setParamSummon(UserUnitInfo* unit, bool, int baseLayer) { apply(setups()[0], unit, baseLayer); }
void UnitDetailCommentScene::setParamSummonList(UserUnitInfo* unit, int baseLayer) {
    apply(setups()[1], unit, baseLayer);
}
void UnitDetailCommentScene::setParamMissionResult(UserUnitInfo* unit, int baseLayer) {
    apply(setups()[2], unit, baseLayer);
}
void UnitDetailCommentScene::setParamUnitEvoResult(UserUnitInfo* unit, int baseLayer, bool evolution, bool) {
    apply(setups()[3], unit, baseLayer);
    _evolution = evolution;
}

// Stacks six consecutive layers. With base 2 the panel is on 3, the comment on 4, the extra layer
// on 5, the detail page on 6 and the flash on 7. onSceneInvisible relies on this order when it
// clears from panel to extra layer.
void UnitDetailCommentScene::setLayerID(int baseLayer) {
    _baseLayer = baseLayer;
    _panelLayer = baseLayer + 1;
    _commentLayer = baseLayer + 2;
    _extraLayer = baseLayer + 3;
    _detailLayer = baseLayer + 4;
    _flashLayer = baseLayer + 5;
}

// ---------------------------------------------------------------- stages

void UnitDetailCommentScene::initialize() {
    _state = STATE_ENTER;
    loadLayout(LAYOUT);
}

void UnitDetailCommentScene::setUnitInfo() {
    // Without a unit there is no panel, sound or label, but the states still advance.
    if (!_unit) return;
    if (CUnitResult* panel = CUnitResult::create(_unit.get(), _evolution ? 0 : 1, nullptr)) {
        _panel = panel;
        LayerManager::getInstance()->addChild(_panelLayer, PANEL_Z, panel);
    }
    SoundPlayer::shared()->playLocalSe(UNIT_GET_SE);
    // Where a unit's comment comes from is not known yet: the label stays empty.
    UserFontSetting::CSetting font(COMMENT_FONT);
    // The layout cache is filled through initialize; if the area is not in it, no label is made
    // and _comment stays null. The font setting above lives until the function returns, so the
    // label is drawn under it.
    if (const LayoutCache* area = getCacheLayout(COMMENT_AREA)) {
        _comment = GraphicUtils::drawString(_commentLayer, "", area->rect.origin.x, area->rect.origin.y,
                                            area->rect.size.width, area->rect.size.height, COLOR_WHITE, 2, area->id,
                                            COMMENT_LINE_SPACE, true, true, COMMENT_Z);
    }
}

void UnitDetailCommentScene::updateEvent() {
    switch (_state) {
        case STATE_ENTER:
            fadeIn(_flashLayer, FLASH_SECONDS, Color3B(255, 255, 255));
            setUnitInfo();
            _fadeCounter = FADE_FRAMES;
            _state = STATE_FADE;
            break;
        case STATE_FADE:
            // The counter starts at 80, so 80 updates count it down to 0 and the 81st unlocks
            // touches.
            if (_fadeCounter > 0) {
                --_fadeCounter;
            } else {
                _touchLocked = false;
                _state = STATE_WAIT_TAP;
            }
            break;
        case STATE_OPEN_DETAIL:
            openDetail();
            // Set after the push, so that the next onSceneVisible can tell a return from the
            // detail page from the first showing.
            _state = STATE_IN_DETAIL;
            break;
        case STATE_LEAVE:
            leave();
            break;
        default:
            break;
    }
}

void UnitDetailCommentScene::openDetail() {
    if (_slideFooterDetail) {
        _detail = pushUnitDetailSlideFooterScene(_detailLayer, _unit.get(), DETAIL_HIDE_FLAGS, true,
                                                 DETAIL_FUNCTION_TYPE);
    } else {
        _detail = pushUnitDetailScene(_detailLayer, _unit.get(), DETAIL_HIDE_FLAGS, false, DETAIL_FUNCTION_TYPE, true);
    }
}

void UnitDetailCommentScene::leave() {
    // STATE_LEAVE is not left again, so updateEvent calls this on every further update. The flag
    // keeps a second pop or scene change from following the first.
    if (_left) return;
    _left = true;
    if (_pushed) {
        popScene();
    } else {
        changeSceneWithFadeBlack(getBackSceneID());
    }
}

void UnitDetailCommentScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The lock covers the flash; the two states cover an open detail page and a departure already
    // under way.
    if (_state == STATE_IN_DETAIL || _state == STATE_LEAVE || _touchLocked) return;
    // From the summon list a tap goes straight back, without a detail page.
    _state = getBackSceneID() == SUMMON_LIST_SCENE_ID ? STATE_LEAVE : STATE_OPEN_DETAIL;
}

// ---------------------------------------------------------------- visibility

void UnitDetailCommentScene::onSceneVisible() {
    GameScene::onSceneVisible();
    const bool first = !_visited;
    _visited = true;
    if (first && _slideFooterDetail) {
        showHeader(-1, true);
        showFooter(-1, true);
    }
    slideOutSubHeader();
    // Back from the detail page: the mask covers this scene until the next update leaves it, and
    // its tag is kept so that onSceneInvisible can remove it.
    if (_state == STATE_IN_DETAIL) {
        _maskTag = LayerManager::getInstance()->getNextMaskTag();
        setMask(_maskTag, MASK_LAYER, 255);
        _state = STATE_LEAVE;
    }
    if (!first) return;
    if (_pushed) {
        // Layers below 2 are left alone. Base 5 hides layers 2 to 4; base 2 has nothing to hide.
        // onSceneInvisible must use the same range to show them again.
        if (_baseLayer - 1 >= 2) setLayerVisible(2, _baseLayer - 1, false);
    } else {
        clearWorkLayer();
    }
}

void UnitDetailCommentScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (!_maskTag.empty()) {
        removeMask(_maskTag);
        _maskTag.clear();
    }
    if (!_pushed) return;
    clearLayer(_panelLayer, _extraLayer);
    if (_baseLayer - 1 >= 2) setLayerVisible(2, _baseLayer - 1, true);
}

// ---------------------------------------------------------------- the zoom

void UnitDetailCommentScene::animUnit(GameSprite* sprite, const std::vector<std::string>& place, int frame, int start,
                                      bool hide) {
    // All four texts are read below without further checks, so a shorter list is refused here.
    if (!sprite || place.size() < 4) return;
    const int t = frame - start;
    // Frames 0 to 20 after the start are animated, both ends included. Outside them the sprite is
    // left as it is, or made transparent when hide is set; this function does not raise the
    // opacity again.
    if (t < 0 || t > kZoomFrames) {
        if (hide) sprite->setOpacity(0);
        return;
    }
    const float x = number(place[0]), y = number(place[1]), w = number(place[2]), h = number(place[3]);
    // The factor falls from 4 to 1: 4.0 at t = 0, 2.5 at t = 10 and 1.0 at t = 20, where place and
    // size are exactly those given.
    const float c = float(300 - t * 300 / kZoomFrames) / 100.0f + 1.0f;
    const Size size = sprite->getContentSize();
    // A sprite without width would mean dividing by zero. With w = 64 and a sprite 128 wide, the
    // scale goes from 2 down to 0.5.
    if (size.width > 0) {
        const float scaleX = std::trunc(w * c) / size.width;
        if (sprite->getScaleX() != scaleX) sprite->setScaleX(scaleX);
    }
    if (size.height > 0) {
        const float scaleY = std::trunc(h * c) / size.height;
        if (sprite->getScaleY() != scaleY) sprite->setScaleY(scaleY);
    }
    // The distance to the centre is multiplied by the factor: x = 100 starts at 320 - 220 * 4 =
    // -560 and ends at 100.
    const float px = kZoomCentreX - (kZoomCentreX - x) * c;
    // Below the centre line the offset also depends on the height. For y = 700 and h = 100 it
    // starts at 700 - 232 * 3 * 0.5 = 352 and ends at 700.
    const float py = y <= kZoomCentreY ? kZoomCentreY - (kZoomCentreY - y) * c : y - (y + h - kZoomCentreY) * (c - 1) * 0.5f;
    sprite->setPositionUI(px, py);
}
