/*
 * Ties the shared name editor to one deck: setParam has to supply it before getDefaultText fills
 * the field and before OK writes the text back.
 */
#include "item/ItemDeckNameEditScene.h"

#include "player/UserCarryItemInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsItemRequests.h"

// Scenes autorelease themselves when built.
ItemDeckNameEditScene::ItemDeckNameEditScene() { setName("ItemDeckNameEditScene"); }

ItemDeckNameEditScene::~ItemDeckNameEditScene() = default;

void ItemDeckNameEditScene::setParam(UserCarryItemInfo* deck, int layer) {
    _deck = deck;
    setLayer(layer);
}

std::string ItemDeckNameEditScene::getDefaultText() { return _deck ? _deck->getDeckName() : std::string(); }

void ItemDeckNameEditScene::initSubHeader() { setSubHeader(getText("ITEM_DECK_EDIT_TITLE")); }

void ItemDeckNameEditScene::onTouchedOkButton(const std::string& text) {
    // Once a scene change is pending, another tap must not queue a second request or pop again.
    if (isChangePending()) return;
    if (text.empty()) {
        changeNoticeScene(getText(EMPTY_TEXT));
        return;
    }
    // With no deck set, OK just closes the dialog: nothing is stored or queued.
    if (_deck) {
        _deck->setDeckName(text);
        // Built from the stores when sent, so one queued request carries every edit.
        ConnectRequestList::shared()->addObject(new ItemEditRequest());
    }
    popScene();
}

void ItemDeckNameEditScene::onTouchedCancelButton(const std::string&) {
    if (isChangePending()) return;
    popScene();
}
