#include "scene/PartyNameEditScene.h"

#include "player/UserPartyDeck.h"
#include "protocol/request/MissionRequests.h"

// Scenes autorelease themselves when built.
PartyNameEditScene::PartyNameEditScene() {
    setName("PartyNameEditScene");
    setMySceneID(SCENE_ID);
}

void PartyNameEditScene::setParam(UserPartyDeck* deck, int layer) {
    _deck = deck;
    setLayer(layer);
}

std::string PartyNameEditScene::getDefaultText() { return _deck ? _deck->getDeckName() : std::string(); }

void PartyNameEditScene::initialize() {
    PartyNameEditBaseScene::initialize();
    setSubHeader(getText("PARTY_CHANGE_NAME_TITLE"));
}

void PartyNameEditScene::onTouchedOkButton(const std::string& text) {
    if (_saving || isChangePending()) return;
    if (text.empty()) {
        changeNoticeScene(getText(BLANK_NAME_TEXT));
        return;
    }
    if (_deck) {
        _deck->setDeckName(text);
        if (DeckEditRequest* request = DeckEditRequest::create(_deck->getFunctionType(), 0)) {
            accessPhp(request);
            _saving = true;
            return;
        }
    }
    popScene();
}

void PartyNameEditScene::onTouchedCancelButton(const std::string&) {
    if (_saving || isChangePending()) return;
    popScene();
}

void PartyNameEditScene::updateEvent() {
    // The rename stays on the device whatever the reply; the dialog only
    // waits so that the request is not cut off by its own pop.
    if (!_saving || isConnecting() || isChangePending()) return;
    _saving = false;
    popScene();
}
