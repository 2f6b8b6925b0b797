/*
 * Fills an item list that has no tabs with the important item stacks whose summoner id fits the
 * player's function type. initialize loads the layout and switches the tabs off before the base
 * scene sets itself up.
 */
#include "item/ImportantItemListScene.h"

#include "player/ItemSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "rules/ItemUtils.h"

ImportantItemListScene::ImportantItemListScene() {
    setName("ImportantItemListScene");
    setMySceneID(SCENE_ID);
}

ImportantItemListScene::~ImportantItemListScene() = default;

void ImportantItemListScene::initialize() {
    loadLayout(LAYOUT);
    setNoTabs(true);
    ItemListBaseScene::initialize();
}

void ImportantItemListScene::initSubHeader() { GameScene::setSubHeader(getText("ITEM_IMPORTANT_TITLE")); }

void ImportantItemListScene::createItemList() {
    Entries& entries = mutableEntries();
    entries.clear();
    if (ItemSortInfo::shared()->isFilterUse()) entries.pushBack(createRemoveFilterThum());
    const UserItemInfoList::Stacks stacks = UserItemInfoList::shared()->getImportantItemList();
    // A function type other than 2 counts as 1, so a player of type 0 or 3 sees the entries marked
    // 1.
    const int functionType = UserState::shared()->getFunctionType() == 2 ? 2 : 1;
    for (UserItemInfoByFrame* entry : ItemUtils::convertUserItem2EditList(stacks))
        if (entry->getSummonerId() == functionType) entries.pushBack(entry);
}
