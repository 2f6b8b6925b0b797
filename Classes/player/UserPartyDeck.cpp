#include "player/UserPartyDeck.h"

#include "master/MissionDeckMst.h"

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
