#include "quest/MissionStartScene.h"

#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"

MissionStartScene* MissionStartScene::changeMissionStartSceneFromScript(GameScene*, int value, int missionID,
                                                                        bool, bool option) {
    lastMission() = missionID;
    // A scene is handed to the frame's pool by its constructor.
    return new MissionStartScene(MODE_FROM_SCRIPT, value, missionID, option);
}

void MissionStartScene::makeTemporaryPartyDeckFromMissionID(int missionID, const std::string& deckName) {
    const int functionType = UserState::shared()->getFunctionType();
    UserPartyInfoList::PartyInfosMap parties;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, TEMPORARY_DECK_KIND, functionType, missionID, 1);
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    const int number = UserPartyDeckList::GetDeckNumOfTemporaryType(0, 1);
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(TEMPORARY_DECK_KIND);
    deck->setDeckNo(number);
    deck->setDeckName(deckName);
    if (!parties.empty()) {
        for (UserPartyInfo* member : parties.begin()->second) deck->appendObject(member);
    }
    if (UserPartyDeck* old = decks->getObject(TEMPORARY_DECK_KIND, number, 1)) {
        UserPartyDeckList::UserPartyArray* array = decks->GetPartyArray(TEMPORARY_DECK_KIND, 1);
        if (array) array->removeObject(old);
    }
    decks->addObject(deck, 1);
}
