/*
 * Plays a summon's result as a state machine. onSceneVisible picks the first step from the number
 * of units, and updateEvent then moves _step on, passing several steps in one call where there is
 * nothing to wait for. Pushed scenes interrupt the run, so the next step is stored before each
 * push and the return finds its place. The base class keeps the units, thumbnails and timing; the
 * two subclasses supply the caption, the unit list, the presentation and the scene that follows.
 */
#include "summon/SummonResultScene.h"

#include "constants/ColorPalette.h"
#include "core/ActionInterval.h"
#include "core/Event.h"
#include "master/GachaMst.h"
#include "player/ShopInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/UnitThumView.h"
#include "scene/UnitDetailStepScene.h"
#include "scene/UnitGetScreens.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsGachaScenes.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
// Values of _step. Zero is left out: it is the field's start value and tells onSceneVisible that
// no run has been chosen yet. 1 to 9 serve several units, 10 to 12 a single one.
enum Step {
    FADE_OUT = 1,
    WAIT_FADE = 2,
    PLAY_THUM = 3,
    WAIT_THUM = 4,
    NEXT_UNIT = 5,
    NEW_FADE_IN = 6,
    PUSH_GET = 7,
    FINISH = 8,
    IDLE = 9,
    ONE_GET = 10,
    ONE_DETAIL = 11,
    ONE_LEAVE = 12,
};
}  // namespace

SummonResultScene::SummonResultScene() : GameScene(TOP_LAYER) {}

SummonResultScene::~SummonResultScene() = default;

Vec2 SummonResultScene::thumPosition(int index) {
    // Index 7 gives column 2 and row 1, so the point (268, 432).
    const int column = index % PER_ROW;
    const int row = index / PER_ROW;
    return Vec2(24.0f + 122.0f * column, 326.0f + ROW_HEIGHT * row);
}

void SummonResultScene::initialize() {
    GameUtils::groupBindCpk("summon");
    GameUtils::groupBindCpk("unit");
    loadSpriteFrame("summon.plist", "summon.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // onSceneVisible has the same guard, so whichever runs first fetches the list. updateEvent
    // reads the flag too, to tell an empty result from one not fetched yet.
    if (!_listTaken) {
        _units = getUnitInfoList();
        _listTaken = true;
    }
    addCustomEventListener(VIEW_MSG_GET_UNIT_THUM, [this](EventCustom* event) {
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) touchThum(*value);
    });
    if (_units.size() <= 1) return;
    setBaseLayer();
    if (GameSprite* caption = getCaptionSprite()) {
        caption->setAnchorPoint(Vec2(0.5f, 1));
        caption->setPositionUI(320, 170);
        if (GameLayer* layer = getLayer(CAPTION_LAYER)) layer->addChild(caption);
    }
    if (GameSprite* label = GameSprite::createWithSpriteFrameName("c_label_orange24_acquisitionunit.png")) {
        label->setAnchorPoint(Vec2(0.5f, 1));
        label->setPositionUI(320, 276);
        if (GameLayer* layer = getLayer(CAPTION_LAYER)) layer->addChild(label);
    }
    _next = SpriteButton::createWithSpriteFrameName(CAPTION_LAYER, 218, 1000, "btn_middle1.png",
                                                    "btn_middle_label_next.png", "btn_middle2.png",
                                                    "btn_middle_label_next.png", [this] { leave(); });
    if (_next) _next->setIsEnable(false);
    createScrollList();
}

void SummonResultScene::createScrollList() {
    for (int i = 0; i < static_cast<int>(_units.size()); ++i) {
        const Vec2 at = thumPosition(i);
        UnitGetThumAnimeView* thum =
            UnitGetThumAnimeView::create(this, THUM_LAYER, at.x, at.y, _units.at(i)->getUserUnitInfo());
        // Views that could not be made are left out, so _thums can be shorter than _units and
        // needs its own bounds check in updateEvent.
        if (!thum) continue;
        thum->setVisible(false);
        addChild(thum);
        _thums.pushBack(thum);
    }
    GameLayer* layer = getLayer(THUM_LAYER);
    if (!layer) return;
    // The content height runs from the window's top at 318 to 106 below the top of the last row.
    // Thirty units end with a row at 856, giving 644, exactly the window; a thirty-first gives
    // 750.
    const float lastRowY = thumPosition(static_cast<int>(_units.size()) - 1).y;
    LayerScrollCreater::CreateLayerScroll(layer, getLayer(SCROLL_BAR_LAYER), Rect(0, 318, 640, 644),
                                          Rect(629, 319, 10, 644), Rect(0, 318, 640, 640),
                                          static_cast<int>(lastRowY + 96 + 10 - 318), LayerScrollCreater::Type{2});
    lockScroll();
}

void SummonResultScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showFooter(-1, false);
    setLayerVisible(THUM_LAYER, SCROLL_BAR_LAYER, true);
    // This method runs again when a pushed scene closes; the test keeps a reveal under way from
    // starting over.
    if (_step == 0) {
        if (!_listTaken) {
            _units = getUnitInfoList();
            _listTaken = true;
        }
        _step = _units.size() == 1 ? ONE_GET : FADE_OUT;
    }
    if (_units.size() > 1) {
        if (_step == FADE_OUT) {
            clearLayer(COVER_LAYER);
            _cover = cover(255);
        }
        showHeader(0, false);
    } else if (_units.size() == 1) {
        setBaseLayer();
        clearLayer(COVER_LAYER);
        if (_step == ONE_GET) _cover = cover(255);
        // The step is already ONE_DETAIL when the presentation closes, so black fills the screen
        // until the next update pushes the detail.
        if (_step == ONE_DETAIL) {
            if (GameSprite* black = GraphicUtils::fillRect(COVER_LAYER, static_cast<float>(getScreenStartX()),
                                                            static_cast<float>(getScreenStartY()),
                                                            static_cast<float>(getScreenWidth()),
                                                            static_cast<float>(getScreenHeight()), COLOR_BLACK, 0,
                                                            255))
                _cover = black;
        }
    }
}

GameSprite* SummonResultScene::cover(int opacity) {
    return GraphicUtils::fillRect(COVER_LAYER, static_cast<float>(getScreenStartX()),
                                  static_cast<float>(getScreenStartY()), static_cast<float>(getScreenWidth()),
                                  static_cast<float>(getScreenHeight()), COLOR_WHITE, 0, opacity);
}

// A missing cover counts as done, otherwise a failed fill would hold WAIT_FADE or PUSH_GET for
// ever.
bool SummonResultScene::coverDone() const { return !_cover || _cover->getNumberOfRunningActions() == 0; }

// The tests stand in the order of the steps, so one call can pass through several. NEXT_UNIT comes
// after PLAY_THUM, so the next thumbnail has to wait for another call: even a skipped reveal shows
// one unit per call.
void SummonResultScene::updateEvent() {
    if (_units.empty()) {
        // Nothing obtained: nothing to reveal.
        if (_listTaken) leave();
        return;
    }
    const int count = static_cast<int>(_units.size());
    if (_step == FADE_OUT) {
        clearLayer(COVER_LAYER);
        _cover = cover(255);
        if (_cover) _cover->runAction(FadeOut::create(FADE_OUT_SECONDS));
        _step = WAIT_FADE;
    }
    if (_step == WAIT_FADE && coverDone()) _step = PLAY_THUM;
    if (_step == PLAY_THUM) {
        if (_index < static_cast<int>(_thums.size())) {
            _thums.at(_index)->setVisible(true);
            _thums.at(_index)->playAnime(_skip);
        }
        ++_shown;
        _wait = REVEAL_WAIT;
        _step = WAIT_THUM;
    }
    if (_step == WAIT_THUM) {
        // Without a skip the wait drops from 30 to 29 in the call that played the thumbnail,
        // reaches 0 in the thirtieth and moves on in the thirty-first. A skip also ends a wait
        // already running.
        if (_skip) _wait = 0;
        if (_wait == 0) {
            _step = _units.at(_index)->getNewFlg() ? NEW_FADE_IN : NEXT_UNIT;
        } else {
            --_wait;
        }
    }
    if (_step == NEW_FADE_IN) {
        clearLayer(COVER_LAYER);
        _cover = cover(0);
        if (_cover) _cover->runAction(FadeIn::create(NEW_FADE_SECONDS));
        _step = PUSH_GET;
    } else if (_step == PUSH_GET && coverDone()) {
        // Stored before the push, so the return goes on with the next unit, and a presentation
        // that could not be made does not stall the list.
        _step = NEXT_UNIT;
        pushUnitGetScene(_units.at(_index), GET_LAYER_OFFSET, false);
        return;  // the presentation is on top; the list goes on when it closes
    }
    if (_step == NEXT_UNIT) {
        ++_index;
        // Index 30 is the first of row 6, whose top of 326 + 6 * 106 = 962 is just the window's
        // lower edge (318 + 644). The layer therefore moves by one row height at 30, 35, 40 and so
        // on.
        if (_index % PER_ROW == 0 && _index > 29) {
            if (GameLayer* layer = getLayer(THUM_LAYER)) {
                layer->setDestPosition(0, layer->getRealPosition().y + ROW_HEIGHT,
                                       Vec2(0, _skip ? -ROW_HEIGHT : -21.0f));
            }
        }
        _step = _index < count ? PLAY_THUM : FINISH;
    }
    if (_step == FINISH) {
        clearLayer(COVER_LAYER);
        if (_next) _next->setIsEnable(true);
        unlockScroll();
        if (GameLayer* layer = getLayer(THUM_LAYER)) layer->stopScroll();
        _step = IDLE;
    }
    if (_step == ONE_GET) {
        _step = ONE_DETAIL;
        pushUnitGetScene(_units.at(0), GET_LAYER_OFFSET, false);
        return;
    }
    if (_step == ONE_DETAIL) {
        _step = ONE_LEAVE;
        pushUnitDetailScene(GET_LAYER_OFFSET, _units.at(0)->getUserUnitInfo(), 1, false);
        return;
    }
    if (_step == ONE_LEAVE) leave();
}

void SummonResultScene::leave() {
    // The next button and updateEvent both end here, and updateEvent may do so on several updates;
    // the flag lets changeNextScene run only once.
    if (_left) return;
    _left = true;
    changeNextScene();
}

bool SummonResultScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Claims the touch whatever the base class answered: under cocos2d's touch rules onTouchEnded
    // comes only after a true here, and the skip depends on it.
    return true;
}

void SummonResultScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Set in any step, even during the first fade, and not cleared again. It drops the waits
    // between thumbnails, but not the fades or the presentations of new units.
    _skip = true;
}

void SummonResultScene::touchThum(const std::string& userUnitId) {
    // Before IDLE a detail scene would break into the reveal.
    if (_step != IDLE) return;
    for (GetUnitInfo* unit : _units) {
        UserUnitInfo* user = unit->getUserUnitInfo();
        if (!user || user->getUserUnitID() != userUnitId) continue;
        if (UnitDetailStepScene* detail = pushUnitDetailScene(GET_LAYER_OFFSET, user, 1, true))
            detail->setBackHiddenFooterFlg(true);
        return;
    }
}

void SummonResultScene::changeNextScene() {
    // The overrides call this part first and then change the scene themselves; nothing here does
    // so.
    NewUserUnitlList::shared()->clear();
    if (_units.size() > 1) setWorkLayerSlideFlg(true);
}

// ---------------------------------------------------------------- the gacha's

void SummonGachaResultScene::onSceneVisible() {
    SummonResultScene::onSceneVisible();
    clearSubHeaderLayer();
}

GameSprite* SummonGachaResultScene::getCaptionSprite() {
    return GameSprite::createWithSpriteFrameName("summon_result_bonds.png");
}

RefVector<GetUnitInfo> SummonGachaResultScene::getUnitInfoList() { return SummonsUtils::getGachaResultList(); }

void SummonGachaResultScene::pushUnitGetScene(GetUnitInfo* unit, int layerOffset, bool) {
    // The unnamed flag is not used. Without a scene nothing is pushed, and the run goes on because
    // its step has already moved.
    if (GameScene* get = UnitGetScreens::make(UnitGetScreens::Kind::SummonGacha, unit->getUnitID(), layerOffset))
        pushScene(get);
}

void SummonGachaResultScene::changeNextScene() {
    SummonResultScene::changeNextScene();
    SummonsGachaTopScene* top = SummonsGachaTopScene::create();
    top->setParams(UserState::shared()->getGachaID());
    changeScene(top);
}

// ---------------------------------------------------------------- the unit shop's

void SummonSelectResultScene::onSceneVisible() {
    SummonResultScene::onSceneVisible();
    clearSubHeaderLayer();
}

GameSprite* SummonSelectResultScene::getCaptionSprite() {
    return GameSprite::createWithSpriteFrameName("summon_result_hero.png");
}

RefVector<GetUnitInfo> SummonSelectResultScene::getUnitInfoList() { return SummonsUtils::getSelectResultList(); }

void SummonSelectResultScene::pushUnitGetScene(GetUnitInfo* unit, int layerOffset, bool) {
    if (GameScene* get = UnitGetScreens::make(UnitGetScreens::Kind::SummonSelect, unit->getUnitID(), layerOffset))
        pushScene(get);
}

void SummonSelectResultScene::changeNextScene() {
    SummonResultScene::changeNextScene();
    const ShopUseInfo* shop = ShopUseInfo::shared();
    if (shop->getSummonSceneType() == 2) {
        changeScene(SummonSetListScene::create());
        return;
    }
    const RefVector<SummonPageDetailMst> details = SummonsUtils::createPageDetailMstList(shop->getSummonPageID());
    const int at = shop->getSummonPageIndex();
    SummonsSelectListScene* list = SummonsSelectListScene::create();
    // The index counts into the list just rebuilt from the page id. Outside it, as with index 0 of
    // an empty list, the select list opens without a detail.
    if (at >= 0 && at < static_cast<int>(details.size())) list->setParams(details.at(at));
    changeScene(list);
}
