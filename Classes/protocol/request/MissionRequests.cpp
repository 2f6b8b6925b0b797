#include "protocol/request/MissionRequests.h"

#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"

DeckEditRequest* DeckEditRequest::create(int deckType, int value) {
    if (deckType == UserPartyDeckList::kTemporaryKind) return nullptr;
    if (deckType == UserPartyDeckList::kStoryKind && value == 0) return nullptr;
    return new DeckEditRequest(deckType, value);
}

void DeckEditRequest::createBody() {
    createDungeonEventUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    int start = 0;
    int end = 0;
    decks->MakeStartAndEndDeckNumber(_deckType, _value, start, end, 1);
    JsonGroup* group = addGroup("dX7S2Lc1");
    for (int number = start; number < end; ++number) {
        const UserPartyDeck* deck = decks->getObject(_deckType, number, 1);
        if (!deck) continue;
        JsonNode* node = group->addNode();
        node->addParam("31YmCVJS", deck->getFunctionType());
        node->addParam("zsiAn9P1", deck->getDeckNo());
        node->addParam("s35idar9", deck->getDeckName());
        node->addParam("bS9s4GCp", deck->MakeMemberTextForSendServer());
    }
    JsonNode* active = addGroup("dK8Js5P4")->addNode();
    if (_deckType == UserPartyDeckList::kStoryKind) {
        active->addParam("31YmCVJS", _deckType);
        active->addParam("Z0Y4RoD7", _value);
    } else if (const UserActualInfo* record = UserActualInfoList::shared()->getObject(_deckType)) {
        active->addParam("31YmCVJS", record->getDeckKind());
        active->addParam("Z0Y4RoD7", record->getActiveDeckNum());
    }
    const UserInfo* user = UserInfo::shared();
    active->addParam("h7eY3sAK", user->getUserID());
    active->addParam("nrg19RGe", user->getModelChangeCnt());
}
