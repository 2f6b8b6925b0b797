/*
 * Looks up the active player party when the scene starts and, for each PlayerUnit in it, blacks
 * out the status panel and writes four figures there. Everything is drawn once on OVERLAY_LAYER,
 * so the numbers are a snapshot and do not follow later changes. A touch pops the scene, and the
 * layer is wiped when the scene goes invisible.
 */
#include "devtools/BattleDebugUnitStatusScene.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "constants/ColorPalette.h"
#include "ui/GraphicUtils.h"

std::vector<std::string> BattleDebugUnitStatusScene::statusLines(BattleUnit& unit) {
    // The critical rate loses its fraction in the cast, so 12.7 prints as 12.
    return {"ATK: " + std::to_string(unit.getTotalAtk()), "DEF: " + std::to_string(unit.getTotalDef()),
            "HEL: " + std::to_string(unit.getTotalMDef()),
            "CRI%: " + std::to_string(static_cast<int>(unit.getTotalCriticalPer()))};
}

void BattleDebugUnitStatusScene::initialize() {
    // Reset before the early return, so a start without a party reports 0 drawn units.
    _drawn = 0;
    // Each step of the chain may yield null; the scene then opens with nothing drawn and still
    // closes on a touch.
    BattleManager* manager = BattleState::shared()->getBattleManager();
    PlayerPartyList* parties = manager ? manager->getPlayerPartyList() : nullptr;
    BattleParty* party = parties ? parties->getActivePlayerParty() : nullptr;
    if (!party) return;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        // The party list holds BattleUnit pointers, but the panel rectangle is read through
        // PlayerUnit, so entries of another type are skipped.
        auto* player = dynamic_cast<PlayerUnit*>(unit);
        if (!player) continue;
        const engine::Rect& panel = player->getStatusPanelRect();
        // The mask goes down before the text, as both share one layer and the black would
        // otherwise cover the figures.
        setMask(OVERLAY_LAYER, panel, COLOR_BLACK);
        const std::vector<std::string> lines = statusLines(*player);
        // Rows are 20 apart from an inset of 8: the fourth (i = 3) sits at panel.origin.y + 68.
        for (size_t i = 0; i < lines.size(); ++i)
            GraphicUtils::drawString(OVERLAY_LAYER, lines[i], panel.origin.x + 8,
                                     panel.origin.y + 8 + 20 * static_cast<float>(i), COLOR_WHITE, 1, 20, 0, true);
        ++_drawn;
    }
}

void BattleDebugUnitStatusScene::onSceneInvisible() { clearLayer(OVERLAY_LAYER); }

bool BattleDebugUnitStatusScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    popScene();
    return true;
}
