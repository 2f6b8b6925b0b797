/*
 * Draws a menu of five labelled buttons and turns a tap on one into either a delayed start of the
 * battle scene or an empty notice. A table ties each layout control to its text and touch tag;
 * setLayoutControl reads it to draw, and the touch handler relies on the same tags. The handler
 * itself changes no scene for the battle: it sets _startCountdown, which the idle update runs down
 * and then acts on.
 */
#include "town/cardarena/GamecenterCardArenaTopScene.h"

#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "rules/GameUtils.h"
#include "town/GamecenterTopScene.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

struct ButtonRow {
    const char* control;
    const char* textKey;
    int tag;
};
// Tags 1 to 4 must stay a gapless run, because the touch handler loops over exactly these for the
// notice.
constexpr ButtonRow kButtons[] = {
    {"btn_1", "DURIVIZ_GAMECENTER_VS_CPU", GamecenterCardArenaTopScene::VS_CPU_TAG},
    {"btn_2", "DURIVIZ_GAMECENTER_VS_FRIEND_NEARBY", 1},
    {"btn_3", "DURIVIZ_GAMECENTER_VS_FRIEND_FAR_AWAY", 2},
    {"btn_4", "DURIVIZ_GAMECENTER_RECORD", 3},
    {"btn_5", "DURIVIZ_GAMECENTER_HELP", 4},
};

}  // namespace

GamecenterCardArenaTopScene::GamecenterCardArenaTopScene() {
    setName("GamecenterCardArenaTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

GamecenterCardArenaTopScene::~GamecenterCardArenaTopScene() = default;

void GamecenterCardArenaTopScene::initialize() {
    InitStateMachine();
    clearWorkLayer();
    loadLayout(LAYOUT, 0, 0);
    // Without a background of its own the arena stands on the game center's:
    // the bare base layer behind the buttons reads as a missing screen.
    for (const char* group : {"event", "area"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    // The navigator is looked up for scene 32001 first and for 32000 when that finds none.
    NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(SCENE_ID);
    if (!navi) navi = NaviCharaMstList::shared()->getMstByScene(BACK_SCENE_ID);
    engine::Sprite* background = GamecenterTopScene::createBackground(navi);
    if (!background) return;
    setBaseLayer(background);
    _background = true;
}

void GamecenterCardArenaTopScene::SetEntryState() { ChangeState(GamecenterCardArenaTopSceneStateIdle::getInstance()); }

void GamecenterCardArenaTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // The first row with the control's name wins; a control with any other name, say btn_6, gets
    // no button.
    for (const ButtonRow& row : kButtons)
        if (control->name == row.control) {
            setupCmnBtn(control, getText(row.textKey), row.tag);
            return;
        }
}

void GamecenterCardArenaTopScene::setupCmnBtn(LayoutControl* control, const std::string& text, int tag) {
    if (!control) return;
    const Rect& r = control->rect;
    // The button sits on whole units, so an x of 10.7 becomes 10, while the text keeps the exact
    // rectangle.
    SpriteButton::createWithSpriteFrameName(UI_LAYER, static_cast<float>(static_cast<int>(r.origin.x)),
                                            static_cast<float>(static_cast<int>(r.origin.y)), tag, "btn_large1.png",
                                            "btn_large2.png");
    GraphicUtils::drawString(UI_LAYER, text, r.origin.x, r.origin.y, r.size.width, r.size.height,
                             Color3B(255, 255, 255), 5, 24, 0, true, true, 0);
    ++_buttons;
}

void GamecenterCardArenaTopScene::initSubHeader() {
    setSubHeader(getText("DURIVIZ_GAMECENTER_CARD_AREANA_SUB_HEADER_TITLE"));
}

void GamecenterCardArenaTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

// Zero means that no start is pending; clearing it on entry and on exit keeps an old countdown
// from firing in a later visit.
void GamecenterCardArenaTopScene::onEnterStateIdle() { _startCountdown = 0; }

void GamecenterCardArenaTopScene::onExitStateIdle() { _startCountdown = 0; }

void GamecenterCardArenaTopScene::onUpdateEventStateIdle(const float& dt) {
    if (_startCountdown <= 0) return;
    _startCountdown -= dt;
    // Only the update that crosses zero changes the scene, as later ones stop at the first check.
    // With steps of 0.2 the countdown goes 0.5, 0.3, 0.1, then below zero.
    if (_startCountdown <= 0) changeSceneWithFadeBlack(BATTLE_SCENE_ID);
}

void GamecenterCardArenaTopScene::onTouchEndedStateIdle(Touch* touch, Event*) {
    if (isTouchTag(touch, UI_LAYER, VS_CPU_TAG)) {
        playOkSe();
        showHeader(-1, false);
        showFooter(-1, false);
        _startCountdown = START_DELAY;
        return;
    }
    for (int tag = 1; tag <= 4; ++tag)
        if (isTouchTag(touch, UI_LAYER, tag)) {
            playOkSe();
            changeNoticeScene("");
            return;
        }
}
