/*
 * Answers lookups, lists and counts over the player's units and turns party frames into unit
 * records. The list queries share unitsWhere(), which walks from the front and hands out plain
 * pointers, so a unit kept past its removal has to be retained. Queries by side depend on the
 * function type and on the hero-meets-heroine switch, read anew at each call.
 * CreateUnitInfoFromUserPartyInfo() joins lookups and master rows: it finds a unit by id or builds
 * a temporary record without adding it to the list.
 */
#include "player/UserUnitInfoList.h"

#include <algorithm>
#include <cstdio>

#include "common/LogUtils.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "common/ResponseData.h"

UserUnitInfoList* UserUnitInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserUnitInfoList* instance = new UserUnitInfoList();
    return instance;
}

// --- lookups ------------------------------------------------------------------

UserUnitInfo* UserUnitInfoList::getObjectWithUserUnitID(const std::string& userUnitID, int functionType) const {
    // The summoner test comes before the walk, so functionType matters only for summoner ids.
    // Changing the copy does not change anything the list holds.
    const int summonerID = UserUnitInfo::summonerIDOf(userUnitID);
    if (summonerID != 0) return UserUnitInfo::createSummonerCopy(functionType, summonerID);
    return getListObjectWithUserUnitID(userUnitID);
}

UserUnitInfo* UserUnitInfoList::getObjectWithUserUnitID(const std::string& userUnitID) const {
    return getObjectWithUserUnitID(userUnitID, UserState::shared()->getFunctionType());
}

UserUnitInfo* UserUnitInfoList::getListObjectWithUserUnitID(const std::string& userUnitID) const {
    for (UserUnitInfo* unit : *this) {
        if (unit->getUserUnitID() == userUnitID) return unit;
    }
    return nullptr;
}

namespace {

template <class Keep>
UserUnitInfoList::Units unitsWhere(const UserUnitInfoList& list, Keep keep) {
    UserUnitInfoList::Units out;
    for (UserUnitInfo* unit : list) {
        if (keep(unit)) out.push_back(unit);
    }
    return out;
}

bool heroMeetsHeroineOpen() { return UserSwitchInfoList::shared()->isOpenHeroMeetHeroine(); }

}  // namespace

std::vector<std::string> UserUnitInfoList::getAllKeys() const {
    std::vector<std::string> keys;
    for (const UserUnitInfo* unit : *this) keys.push_back(unit->getUserUnitID());
    return keys;
}

UserUnitInfoList::Units UserUnitInfoList::getObjectWithAllNewFlg() const {
    return unitsWhere(*this, [](const UserUnitInfo* unit) { return unit->getNewFlg() != 0; });
}

UserUnitInfoList::Units UserUnitInfoList::getListFromSummonerID(int summonerID) const {
    if (heroMeetsHeroineOpen()) return get();
    return unitsWhere(*this, [summonerID](const UserUnitInfo* unit) { return unit->getSummonerID() == summonerID; });
}

UserUnitInfoList::Units UserUnitInfoList::getListFromFunctionType(int functionType) const {
    return getListFromSummonerID(UserState::GetSummonerIDByFunctionType(functionType));
}

void UserUnitInfoList::MakeUserUnitInfoListByUnitID(Units& out, int unitID, bool sameSeries) const {
    out.clear();
    const UnitMstList* rows = UnitMstList::shared();
    const UnitMst* row = rows->getObject(unitID);
    // Without a master row the result stays empty even if the list holds units with this id,
    // because the row is needed before any unit is compared.
    if (!row) return;
    const int series = row->getSeriesID();
    out = unitsWhere(*this, [&](const UserUnitInfo* unit) {
        if (unit->getUnitID() == unitID) return true;
        if (!sameSeries) return false;
        const UnitMst* own = rows->getObject(unit->getUnitID());
        // A unit whose own row is missing cannot match by series, but the id test above still
        // accepts it.
        return own && own->getSeriesID() == series;
    });
}

// --- counts -------------------------------------------------------------------

int UserUnitInfoList::getCountFromSummonerID(int summonerID, bool withSummoner) const {
    // With the switch open summonerID is ignored and both summoners count: 10 units give 12.
    // Closed, 6 units of the asked summoner give 7.
    if (heroMeetsHeroineOpen()) return getCount() + (withSummoner ? 2 : 0);
    int n = 0;
    for (const UserUnitInfo* unit : *this) {
        if (unit->getSummonerID() == summonerID) ++n;
    }
    return n + (withSummoner ? 1 : 0);
}

int UserUnitInfoList::getCountFromHomeTypeWithSummoner(bool withSummoner) const {
    // While the switch is open the choice between 2 and 1 has no effect on the count.
    return getCountFromSummonerID(UserState::shared()->isHomeTypeHeroine() ? 2 : 1, withSummoner);
}

namespace {

// A summonerID of 0 means no filter. Unlike getCountFromSummonerID(), this does not look at the
// hero-meets-heroine switch, so a count for one summoner stays limited to that summoner's units
// even while it is open.
int countUnits(const UserUnitInfoList& list, int unitID, int summonerID) {
    int n = 0;
    for (const UserUnitInfo* unit : list) {
        if (unit->getUnitID() == unitID && (summonerID == 0 || unit->getSummonerID() == summonerID)) ++n;
    }
    return n;
}

}  // namespace

int UserUnitInfoList::getCountWithUnitID(int unitID, int functionType) const {
    // Type 0 is caught before the conversion, which would turn it into one summoner and leave out
    // the other's units.
    return countUnits(*this, unitID, functionType == 0 ? 0 : UserState::GetSummonerIDByFunctionType(functionType));
}

int UserUnitInfoList::getCountUnitIDWithFunctionType(int unitID, int functionType) const {
    return countUnits(*this, unitID, UserState::GetSummonerIDByFunctionType(functionType));
}

// --- party membership ---------------------------------------------------------

UserUnitInfoList::Units UserUnitInfoList::getParty(int deckKind, int /*spare*/, int areaID) const {
    return unitsWhere(*this, [=](const UserUnitInfo* unit) {
        return UserPartyDeckList::shared()->hasMember(unit->getUserUnitID(), deckKind, areaID);
    });
}

UserUnitInfoList::Units UserUnitInfoList::getParty() const {
    const int type = UserState::shared()->getFunctionType();
    return getParty(type, type, 0);
}

namespace {

// Outside the decks the test names and, unless both summoners share the
// units, on the side of the current function type.
template <class InDeck>
UserUnitInfoList::Units unitsOutside(const UserUnitInfoList& list, InDeck inDeck) {
    // Both values are read once before the walk, so the whole result follows one state.
    const bool everySide = heroMeetsHeroineOpen();
    const int summonerID = UserState::shared()->GetSummonerIDOfNowFunctionType();
    return unitsWhere(list, [&](const UserUnitInfo* unit) {
        if (inDeck(unit->getUserUnitID())) return false;
        return everySide || unit->getSummonerID() == summonerID;
    });
}

}  // namespace

UserUnitInfoList::Units UserUnitInfoList::getNotParty(int deckKind, int /*spare*/, int areaID) const {
    return unitsOutside(*this, [=](const std::string& id) {
        return UserPartyDeckList::shared()->hasMember(id, deckKind, areaID);
    });
}

UserUnitInfoList::Units UserUnitInfoList::getNotParty() const {
    const int type = UserState::shared()->getFunctionType();
    return getNotParty(type, type, 0);
}

UserUnitInfoList::Units UserUnitInfoList::getNotCurrentParty(int deckKind, int /*spare*/, int areaID) const {
    return unitsOutside(*this, [=](const std::string& id) {
        // A unit standing only in a deck that is not in use is listed here, while getNotParty()
        // leaves it out.
        return UserPartyDeckList::shared()->hasMemberInActiveDeck(id, deckKind, areaID);
    });
}

// --- changes --------------------------------------------------------------------

void UserUnitInfoList::removeObjectWithUserUnitID(const std::string& userUnitID) {
    // A summoner copy is no member, so removing it changes nothing.
    if (UserUnitInfo* unit = getObjectWithUserUnitID(userUnitID)) removeObject(unit);
}

void UserUnitInfoList::replaceObject(UserUnitInfo* unit) {
    if (!unit) return;
    // Held across the removal: the unit may be the very record replaced.
    engine::RefPtr<UserUnitInfo> held(unit);
    // The list-only lookup keeps a summoner id from producing a copy here. The removal has to come
    // before the append: afterwards the search could find the new record itself and take it out
    // again.
    if (UserUnitInfo* old = getListObjectWithUserUnitID(unit->getUserUnitID())) removeObject(old);
    addObject(unit);
}

// --- sorting and the automatic choice ---------------------------------------------

void UserUnitInfoList::SortUserUnitInfoLevel(Units& list, bool ascending) {
    // Equal levels must compare false in both directions, as std::sort requires, so the
    // comparisons stay strict.
    std::sort(list.begin(), list.end(), [ascending](const UserUnitInfo* a, const UserUnitInfo* b) {
        return ascending ? a->getUnitLv() < b->getUnitLv() : a->getUnitLv() > b->getUnitLv();
    });
}

namespace {

// Sorts descending by the key and keeps the units sharing the first's key.
template <class Key>
void keepHighest(UserUnitInfoList::Units& list, Key key) {
    std::sort(list.begin(), list.end(), [&](UserUnitInfo* a, UserUnitInfo* b) { return key(a) > key(b); });
    // The list must not be empty here. The first unit matches its own key, so at least one unit
    // stays: levels 80, 100, 100 become 100, 100.
    const auto top = key(list.front());
    list.erase(std::remove_if(list.begin(), list.end(), [&](UserUnitInfo* u) { return key(u) != top; }), list.end());
}

// A unit without a master row counts as rarity 0: it loses to a positive rarity but can still be
// chosen when nothing better is tied with it.
int rarityOf(const UserUnitInfo* unit) {
    const UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID());
    return row ? row->getRare() : 0;
}

// The mission's function type for the length of one step; put back on
// every way out.
class MissionFunctionTypeScope {
public:
    // The old type is saved in the initializer, before the body overwrites it.
    explicit MissionFunctionTypeScope(int functionType) : _saved(UserMissionInfo::shared()->getFunctionType()) {
        UserMissionInfo::shared()->setFunctionType(functionType);
    }
    ~MissionFunctionTypeScope() { UserMissionInfo::shared()->setFunctionType(_saved); }
    MissionFunctionTypeScope(const MissionFunctionTypeScope&) = delete;
    MissionFunctionTypeScope& operator=(const MissionFunctionTypeScope&) = delete;

private:
    int _saved;
};

}  // namespace

UserUnitInfo* UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(Units& list, int functionType) {
    if (list.empty()) return nullptr;
    // Each pass drops the units below the best value, so a later key only breaks ties. Of levels
    // 90, 90, 70 with rarities 4, 5, 6 the second unit wins, as the 70 is gone before rarity
    // counts. The caller's list is shortened along the way.
    keepHighest(list, [](UserUnitInfo* u) { return u->getUnitLv(); });
    keepHighest(list, [](UserUnitInfo* u) { return rarityOf(u); });
    {
        // getEquipItemIDArray() reads the mission's function type.
        MissionFunctionTypeScope scope(functionType);
        // The key is computed again at each comparison, so the scope has to last for the whole
        // call.
        keepHighest(list, [](UserUnitInfo* u) { return u->getEquipItemIDArray().size(); });
    }
    // Ids compare as numbers: "99" before "100".
    std::sort(list.begin(), list.end(), [](const UserUnitInfo* a, const UserUnitInfo* b) {
        return text_numbers::readInt64(a->getUserUnitID()) < text_numbers::readInt64(b->getUserUnitID());
    });
    return list.front();
}

// --- units of mission deck frames ---------------------------------------------------

void UserUnitInfoList::SetupUnitInfoFromMissionDeckMst(UserUnitInfo* unit, const MissionDeckMst* deckRow) {
    if (!unit || !deckRow) return;
    switch (deckRow->getConditionType()) {
    case 1:
    case 6: {
        const UnitMst* row = UnitMstList::shared()->getObject(deckRow->getUnitID());
        // Leaves before the first setter, so a row naming an unknown unit changes nothing in the
        // record.
        if (!row) return;
        unit->setUserUnitID("");
        unit->setUnitID(deckRow->getUnitID());
        unit->setUnitLv(deckRow->getUnitLv());
        unit->setPassiveSkillInfo(deckRow->getPassiveSkillInfo());
        unit->setQbSkillLv(deckRow->getQbLv());
        unit->setSqbSkillLv(deckRow->getSqbLv());
        // The skill ids come from the unit's master row, their levels above from the deck row.
        unit->setQbSkillID(row->getQbSkillID());
        unit->setSqbSkillID(row->getSqbSkillID());
        unit->setEquipItemIDArray(deckRow->getSphereIDs());
        unit->setDeckFlags(unit->getDeckFlags() | UserUnitInfo::kDeckGivenByRow);
        break;
    }
    case 4:
    case 5:
        // Own-unit frames lose only the user unit id; level, skills and spheres stay as they were.
        unit->setUserUnitID("");
        break;
    case 9:
        unit->setDeckFlags(unit->getDeckFlags() | UserUnitInfo::kDeckEmptySlot);
        break;
    default:
        break;
    }
}

namespace {

// The reference from new goes to the autorelease pool, so callers return the record without
// releasing it.
UserUnitInfo* newPlaceholder(const MissionDeckMst* deckRow) {
    auto* unit = new UserUnitInfo(deckRow);
    unit->autorelease();
    return unit;
}

}  // namespace

UserUnitInfo* UserUnitInfoList::CreateUnitInfoFromUserPartyInfo(const UserPartyInfo* slot, int /*ignored*/,
                                                                int functionType) const {
    if (!slot) return nullptr;
    // Without a mission deck condition the slot's id alone decides, and an id not found gives
    // null.
    if (!slot->IsConditionedOfMissionDeckMst()) return getObjectWithUserUnitID(slot->getUserUnitID(), functionType);
    // Tested before the row is fetched, so a closed frame gets its placeholder whatever its row or
    // id.
    if (slot->hasFrameFlag(UserPartyInfo::kFrameClosed)) {
        UserUnitInfo* empty = newPlaceholder(nullptr);
        empty->setDeckFlags(UserUnitInfo::kDeckEmptySlot);
        return empty;
    }
    const MissionDeckMst* deckRow = slot->GetTargetMissionDeckMst();
    if (slot->isGuest()) {
        // The guest must be the unit the row describes: guest id "1205" fits a row with unit 1205,
        // while another number or a missing row gives null.
        if (!deckRow || text_numbers::readInt(slot->getGuestID()) != deckRow->getUnitID()) return nullptr;
        UserUnitInfo* guest = newPlaceholder(deckRow);
        SetupUnitInfoFromMissionDeckMst(guest, deckRow);
        return guest;
    }
    // This flag and the summoner flag are tested before the row is required, so such frames
    // resolve without one.
    if (slot->hasFrameFlag(UserPartyInfo::kFrameGuestOrOwnSetUp)) {
        return getObjectWithUserUnitID(slot->getUserUnitID(), functionType);
    }
    if (slot->hasFrameFlag(UserPartyInfo::kFrameSummoner)) {
        return UserUnitInfo::createSummonerCopy(functionType, UserUnitInfo::summonerIDOf(slot->getUserUnitID()));
    }
    if (!deckRow || (deckRow->getConditionType() != 4 && deckRow->getConditionType() != 5)) return nullptr;
    // An id in the slot wins over the row's unit. If it is not found the answer is null, with no
    // fallback to the row.
    if (!slot->getUserUnitID().empty()) return getObjectWithUserUnitID(slot->getUserUnitID(), functionType);
    UserUnitInfo* built = UserUnitInfo::createFromUnitRow(UnitMstList::shared()->getObject(deckRow->getUnitID()), false, 1);
    if (!built) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "set MissionDecKMst's unitID is invalid(MissionDeckID : %d, PositionNo : %d, UnitID : %d)",
                      deckRow->getDeckID(), deckRow->getPositionNo(), deckRow->getUnitID());
        LogUtils::errDebugDialogListAdd(message);
        return nullptr;
    }
    // Only conditions 4 and 5 get this far, so this just clears the user unit id; the rest stays
    // as createFromUnitRow() set it.
    SetupUnitInfoFromMissionDeckMst(built, deckRow);
    return built;
}
