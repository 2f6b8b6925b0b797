/*
 * Sets up and tears down what battle screens have in common. The constructor and destructor mirror
 * each other on the footer layer and the shared BattleState switches, while initialize() walks
 * three fixed tables to bind archives and load sheets and layouts, then takes the battle mode from
 * the mission. Touch handlers run the GameScene version first and then pass the same event to the
 * derived host's hook.
 */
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
// Loaded in this order by initialize(); each entry names both the frame list and its picture, so
// the two must be kept as a pair.
constexpr Sheet kSheets[] = {{"battle.plist", "battle.png"}, {"battle2.plist", "battle2.png"},
                             {"unit.plist", "unit.png"},     {"quest.plist", "quest.png"},
                             {"unit2.plist", "unit2.png"},   {"arena.plist", "arena.png"},
                             {"colorlabel.plist", "colorlabel.png"}};

constexpr const char* kLayouts[] = {LAYOUT_BATTLE, LAYOUT_BATTLE_INFO, LAYOUT_DRAW_SKILL_HEAD_LINE,
                                    LAYOUT_DRAW_SKILL_DESC_LINE};

// Called at both ends of a host's life, because BattleState is shared and would otherwise carry a
// switch from one battle into the next screen.
void clearBattleSwitches(BattleState* state) {
    state->setPetChaseActInvalid(false);
    state->setAutoBattleActInvalid(false);
    state->setHeadIconInvalid(false);
}

}  // namespace

BaseBattleScene::BaseBattleScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    changeFooterLayerActive(false);
    clearBattleSwitches(BattleState::shared());
}

// The lists, the game layers and BattleState are reached through shared instances that do not go
// away with the scene, so they have to be emptied here by hand.
BaseBattleScene::~BaseBattleScene() {
    DamageList::shared()->removeAllObjects();
    BattleItemList::shared()->removeAllObjects();
    LayerManager::getInstance()->removeAllGameLayer();
    BattleState* state = BattleState::shared();
    state->setBattleMode(0);
    state->setTutorialMode(0);
    clearBattleSwitches(state);
    // Undoes the changeFooterLayerActive(false) of the constructor.
    changeFooterLayerActive(true);
}

void BaseBattleScene::initConnect() { setUseConnectScene(false); }

void BaseBattleScene::downloadFiles() { setDownloadFilesFlg(false); }

void BaseBattleScene::loadFiles() { setLoadingFilesFlg(false); }

void BaseBattleScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void BaseBattleScene::initialize() {
    // No result is checked: a missing group or file leaves that part blank.
    for (const char* group : kGroups) bindGroup(group);
    for (const Sheet& sheet : kSheets) loadSheet(sheet.plist, sheet.texture);
    for (const char* path : kLayouts) loadBattleLayout(path);
    waitBinds();
    // When no mission has the last mission id, the battle mode keeps the value it had before.
    if (const MissionMst* mission =
            MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID())) {
        BattleState::shared()->setBattleMode(mission->getMissionType());
    }
}

void BaseBattleScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

void BaseBattleScene::bindGroup(const char* group) { GameUtils::groupBindCpk(group); }

void BaseBattleScene::loadSheet(const char* plist, const char* texture) { loadSpriteFrame(plist, texture); }

void BaseBattleScene::loadBattleLayout(const char* path) { loadLayout(path, 0, 0); }

void BaseBattleScene::waitBinds() { FileManager::shared()->bindWait(); }

// --- touches

bool BaseBattleScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = GameScene::onTouchBegan(touch, event);
    // A touch that GameScene refuses is not shown to the host. The other handlers have no such
    // test and pass on whatever they receive.
    if (accepted) touchBeganChild(touch, event);
    return accepted;
}

void BaseBattleScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    touchMovedChild(touch, event);
}

bool BaseBattleScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    // The result of the base call is dropped, as the return value here is fixed.
    GameScene::onTouchLong(touch, event);
    touchLongChild(touch, event);
    return false;
}

void BaseBattleScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    touchEndedChild(touch, event);
}

void BaseBattleScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded2(touch, event);
    touchEnded2Child(touch, event);
}

// The event scroll in BattleManager cancels touches with a null touch and a null event, so
// touchCancelledChild must not dereference either without a test.
void BaseBattleScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchCancelled(touch, event);
    touchCancelledChild(touch, event);
}
