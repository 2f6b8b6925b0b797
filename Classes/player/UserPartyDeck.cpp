#include "player/UserPartyDeck.h"

#include "master/MissionDeckMst.h"
#include "player/UserActualInfo.h"

MissionDeckMst* UserPartyInfo::GetTargetMissionDeckMst() const {
    if (!IsConditionedOfMissionDeckMst()) return nullptr;
    engine::RefVector<MissionDeckMst> rows;
    MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(rows, _conditionedMissionDeckID);
    for (MissionDeckMst* row : rows) {
        if (row->getPositionNo() == _dispOrder) return row;
    }
    return nullptr;
}

UserPartyDeckList* UserPartyDeckList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserPartyDeckList* instance = new UserPartyDeckList();
    return instance;
}

void UserPartyDeckList::addObject(UserPartyDeck* deck, int partyIndex) {
    if (!deck) return;
    const int kind = deck->getFunctionType();
    const engine::RefPtr<UserPartyDeck> handed = engine::adoptRef(deck);  // the caller's reference
    _decks[kind][partyIndexOf(kind, partyIndex)].pushBack(deck);
}

std::vector<UserPartyDeck*> UserPartyDeckList::getDeckList(int kind, int partyIndex) const {
    auto k = _decks.find(kind);
    if (k == _decks.end()) return {};
    auto p = k->second.find(partyIndexOf(kind, partyIndex));
    if (p == k->second.end()) return {};
    return {p->second.begin(), p->second.end()};
}

UserPartyDeck* UserPartyDeckList::getObject(int kind, int deckNo, int partyIndex) const {
    for (UserPartyDeck* deck : getDeckList(kind, partyIndex)) {
        if (deck->getDeckNo() == deckNo) return deck;
    }
    return nullptr;
}

int UserPartyDeckList::getCount(int kind, int deckNo, int partyIndex) const {
    const std::vector<UserPartyDeck*> decks = getDeckList(kind, partyIndex);
    if (kind != 100) return static_cast<int>(decks.size());
    int n = 0;
    for (const UserPartyDeck* deck : decks) n += deck->getDeckNo() == deckNo ? 1 : 0;
    return n;
}

int UserPartyDeckList::MakeStartAndEndDeckNumber(int kind, int deckNo, int& start, int& end, int partyIndex) const {
    start = kind == 100 ? deckNo : 0;
    end = start + getCount(kind, deckNo, partyIndex);
    return end;
}

bool UserPartyDeckList::hasMember(const std::string& userUnitID, int kind, int deckNo, int onlyDeck) const {
    int start = 0;
    int end = 0;
    MakeStartAndEndDeckNumber(kind, deckNo, start, end, 1);
    for (int i = start; i < end; ++i) {
        if (onlyDeck >= 0 && i != onlyDeck) continue;
        const UserPartyDeck* deck = getObject(kind, i, 1);
        if (!deck) continue;
        for (const UserPartyInfo* member : *deck) {
            if ((member->isGuest() && member->getGuestID() == userUnitID) || member->getUserUnitID() == userUnitID) {
                return true;
            }
        }
    }
    return false;
}

bool UserPartyDeckList::hasMemberInActiveDeck(const std::string& userUnitID, int kind, int deckNo) const {
    return hasMember(userUnitID, kind, deckNo, UserActualInfoList::shared()->getActiveDeckNum(kind, deckNo, 1));
}
