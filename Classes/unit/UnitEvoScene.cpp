/*
 * Lists the player's units for evolution and opens the detail page for a tapped one that has a
 * class-up record. The scroll position is saved in UserState when the scene is hidden and restored
 * on the next initialize, so it outlives the scene object.
 */
#include "unit/UnitEvoScene.h"

#include "master/UnitGrowthMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "ui/GameLayer.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "unit/UnitEvoDetailScene.h"

// Scenes autorelease themselves when built.
UnitEvoScene::UnitEvoScene() : UnitListBaseScene(1) {
    setName("UnitEvoScene");
    setMySceneID(SCENE_ID);
}

bool UnitEvoScene::canEvolve(const UserUnitInfo* unit) {
    return unit && UnitClassUpMstList::shared()->getObjectAtUnitID(unit->getUnitID()) != nullptr;
}

void UnitEvoScene::touchUnitThum(int index) {
    // Thumbnail indexes also count the cells placed ahead of the units. With one such cell, index
    // 0 becomes -1 and is ignored, and index 1 is the first unit.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    if (!canEvolve(unit)) return;
    playOkSe();
    UnitEvoDetailScene* detail = UnitEvoDetailScene::create();
    // Has to come before changeScene, because the page's initialize turns back without a record.
    detail->setParam(unit, nullptr);
    changeScene(detail);
}

void UnitEvoScene::initialize() {
    setIsReadyEvoMark(true);
    loadDefaultLayout();
    UnitListBaseScene::initialize();
    // Done after the base initialize, so that a list layer built there can take the position.
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
}

void UnitEvoScene::initSubHeader() { baseSubHeader(getText("UNIT_EVO_TITLE")); }

void UnitEvoScene::onSceneVisible() {
    UnitListBaseScene::onSceneVisible();
    // The evolution play hides both and always ends here: bring them back.
    if (HomeHeader* header = getHeader(); header && header->getStatus() == HFControllBase::NONE)
        showHeader(HomeHeader::KIND_NORMAL, false);
    if (NormalFooter* footer = getFooter(); footer && footer->getStatus() == HFControllBase::NONE)
        showFooter(0, false);
}

void UnitEvoScene::onSceneInvisible() {
    UnitListBaseScene::onSceneInvisible();
    if (const GameLayer* list = getLayer(LIST_LAYER))
        UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
}
