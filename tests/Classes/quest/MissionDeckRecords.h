#pragma once
// The records the mission check party suites lay out: a dungeon under a
// root area, missions in it with their fixed deck rows or their two
// parties, unit rows of series, the player's units, decks and active decks,
// helpers on offer and the helpers the run has chosen.
#include <string>
#include <vector>

#include "master/AreaMst.h"
#include "master/ItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"

namespace missiondecktest {

constexpr int kRoot = 1;
constexpr int kDungeon = 901;
constexpr int kSelf = 0;  // marks the player's own id in helper()
inline const std::string kMe = "me";

struct Member {
    int order;
    std::string unit;  // user unit id
    int type = 1;      // 0 leader
};

inline void area(int id, int type, int parent, int dispType = 0, const std::string& image = "") {
    auto* a = new AreaMst();
    a->setAreaID(id);
    a->setAreaType(type);
    a->setParentAreaID(parent);
    a->setDispType(dispType);
    if (!image.empty()) a->setImg(image);
    AreaMstList::shared()->addObject(a);
}

// The dungeon under a plain story root; dispType 2 keeps story decks.
inline void dungeon(int dispType = 0, const std::string& image = "") {
    area(kRoot, 1, 0);
    area(kDungeon, 100, kRoot, dispType, image);
}

inline MissionMst* mission(int id, int areaId = kDungeon) {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setAreaID(areaId);
    m->setName("Mission " + std::to_string(id));
    MissionMstList::shared()->addObject(m);
    return m;
}

// A frame of deck `deck`: condition 1 guest, 4 unit id, 5 series, ...
inline MissionDeckMst* deckRow(int deck, int position, int condition, int unitId, int role = 1) {
    auto* r = new MissionDeckMst();
    r->setDeckID(deck);
    r->setPositionNo(position);
    r->setConditionType(condition);
    r->setUnitID(unitId);
    r->setUnitLv(10);
    r->setRole(role);
    MissionDeckMstList::shared()->addObject(r);
    return r;
}

// The mission plays the one fixed deck.
inline void fixedDeck(int missionId, int deck) {
    auto* t = new MissionTermsMst();
    t->setMissionID(missionId);
    t->setDeckID(deck);
    MissionTermsMstList::shared()->addObject(missionId, t);
}

// The mission plays one party per deck id given (party 1, 2, ...).
inline void parties(int missionId, const std::vector<int>& decks) {
    int party = 1;
    for (int deck : decks) {
        auto* row = new MissionDeckTermsMst();
        row->setMissionID(missionId);
        row->setDeckNo(party++);
        row->setDeckID(deck);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(row);
    }
}

inline UnitMst* unitRow(int id, int series, int rare = 3) {
    auto* row = new UnitMst();
    row->setUnitID(id);
    row->setSeriesID(series);
    row->setRare(rare);
    row->setMaxLv(80);
    UnitMstList::shared()->addObject(row);
    return row;
}

inline UserUnitInfo* unit(const std::string& id, int unitId, int summoner = 1) {
    auto* u = new UserUnitInfo();
    u->setUserUnitID(id);
    u->setUnitID(unitId);
    u->setSummonerID(summoner);
    u->setUnitLv(10);
    UserUnitInfoList::shared()->addObject(u);
    return u;
}

inline UserPartyDeck* deck(int kind, int number, const std::vector<Member>& members, int party = 1,
                           const std::string& name = "") {
    auto* d = new UserPartyDeck();
    d->setFunctionType(kind);
    d->setDeckNo(number);
    d->setDeckName(name.empty() ? "Deck " + std::to_string(number) : name);
    for (const Member& m : members) {
        auto* p = new UserPartyInfo();
        p->setUserID(kMe);
        p->setUserUnitID(m.unit);
        p->setDispOrder(m.order);
        p->setMemberType(m.type);
        d->addObject(p);
    }
    UserPartyDeckList::shared()->addObject(d, party);
    return d;
}

inline void activeDeck(int kind, int number) { UserActualInfoList::shared()->setActiveDeckNum(number, kind); }

// An offer of another player for the mission.
inline ReinforcementInfo* offer(const std::string& userId, const std::string& userUnitId, int unitId) {
    auto* r = new ReinforcementInfo();
    r->setUserID(userId);
    r->setUserUnitID(userUnitId);
    r->setUnitID(unitId);
    r->setUnitLv(20);
    ReinforcementInfoList::shared()->addObject(r);
    return r;
}

// The run's helper of the party.
inline void chosenHelper(int party, const std::string& userId, const std::string& userUnitId) {
    UserMissionInfo::shared()->AddPartyIndex(party);
    UserMissionInfo::shared()->setReinUserID(userId, party);
    UserMissionInfo::shared()->setReinUserUnitID(userUnitId, party);
}

// A boost item row and the player's stack of it for a summoner.
inline void boostItem(int itemId, int summoner, int count) {
    if (!ItemMstList::shared()->getObject(itemId)) {
        auto* row = new ItemMst();
        row->setItemID(itemId);
        row->setItemKind(ItemMst::KIND_BOOST);
        row->setName("Boost " + std::to_string(itemId));
        ItemMstList::shared()->addObject(itemId, row);
    }
    auto* s = new UserItemInfo();
    s->setItemKind(20);
    s->setItemId(itemId);
    s->setSummonerId(summoner);
    s->setPossessionCnt(count);
    UserItemInfoList::shared()->addObject(s);
}

template <class List>
std::vector<std::string> unitIds(const List& members) {
    std::vector<std::string> out;
    for (const auto* m : members) out.push_back(m->getUserUnitID());
    return out;
}

}  // namespace missiondecktest
