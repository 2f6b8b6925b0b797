#include "battle/BattleBaseScene.h"

#include "battle/BattleItemList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "constants/LayoutPaths.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"

namespace {

// The archive groups every battle draws from, bound in this order.
constexpr const char* kGroups[] = {"unit",    "partner", "weapon",  "item", "effectMW", "effectSS",
                                   "xqb",     "dungeon", "monster", "uiSS", "ui"};

struct Sheet {
    const char* plist;
    const char* texture;
};
constexpr Sheet kSheets[] = {{"battle.plist", "battle.png"}, {"battle2.plist", "battle2.png"},
                             {"unit.plist", "unit.png"},     {"quest.plist", "quest.png"},
                             {"unit2.plist", "unit2.png"},   {"arena.plist", "arena.png"},
                             {"colorlabel.plist", "colorlabel.png"}};

constexpr const char* kLayouts[] = {LAYOUT_BATTLE, LAYOUT_BATTLE_INFO, LAYOUT_DRAW_SKILL_HEAD_LINE,
                                    LAYOUT_DRAW_SKILL_DESC_LINE};

void clearBattleSwitches(BattleState* state) {
    state->setPetChaseActInvalid(false);
    state->setAutoBattleActInvalid(false);
    state->setHeadIconInvalid(false);
}

}  // namespace

BattleBaseScene::BattleBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    changeFooterLayerActive(false);
    clearBattleSwitches(BattleState::shared());
}

BattleBaseScene::~BattleBaseScene() {
    DamageList::shared()->removeAllObjects();
    BattleItemList::shared()->removeAllObjects();
    LayerManager::getInstance()->removeAllGameLayer();
    BattleState* state = BattleState::shared();
    state->setBattleMode(0);
    state->setTutorialMode(0);
    clearBattleSwitches(state);
    changeFooterLayerActive(true);
}

void BattleBaseScene::initConnect() { setUseConnectScene(false); }

void BattleBaseScene::downloadFiles() { setDownloadFilesFlg(false); }

void BattleBaseScene::loadFiles() { setLoadingFilesFlg(false); }

void BattleBaseScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void BattleBaseScene::initialize() {
    // No result is checked: a missing group or file leaves that part blank.
    for (const char* group : kGroups) bindGroup(group);
    for (const Sheet& sheet : kSheets) loadSheet(sheet.plist, sheet.texture);
    for (const char* path : kLayouts) loadBattleLayout(path);
    waitBinds();
    if (const MissionMst* mission =
            MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID())) {
        BattleState::shared()->setBattleMode(mission->getMissionType());
    }
}

void BattleBaseScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

void BattleBaseScene::bindGroup(const char* group) { GameUtils::groupBindCpk(group); }

void BattleBaseScene::loadSheet(const char* plist, const char* texture) { loadSpriteFrame(plist, texture); }

void BattleBaseScene::loadBattleLayout(const char* path) { loadLayout(path, 0, 0); }

void BattleBaseScene::waitBinds() { FileManager::shared()->bindWait(); }

// --- touches

bool BattleBaseScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = GameScene::onTouchBegan(touch, event);
    if (accepted) touchBeganChild(touch, event);
    return accepted;
}

void BattleBaseScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    touchMovedChild(touch, event);
}

bool BattleBaseScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchLong(touch, event);
    touchLongChild(touch, event);
    return false;
}

void BattleBaseScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    touchEndedChild(touch, event);
}

void BattleBaseScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded2(touch, event);
    touchEnded2Child(touch, event);
}

void BattleBaseScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchCancelled(touch, event);
    touchCancelledChild(touch, event);
}
