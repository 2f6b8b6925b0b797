#pragma once
#include <string>
#include <vector>

#include "master/GenericCCVector.h"
#include "player/UserUnitInfo.h"

class MissionDeckMst;
class UserPartyInfo;

// The player's own units in the order they were added: reply order for a
// full unit group, new units of a patch at the end, patched units in their
// place. Every lookup walks the list from the front and answers the first
// match. The summoners are not in the list: "-1" to "-3" answer a new copy of
// the summoner's equipped arms instead. Main thread only.
class UserUnitInfoList : public GenericCCVector<UserUnitInfo> {
public:
    using Units = std::vector<UserUnitInfo*>;

    static UserUnitInfoList* shared();

    // "-1" to "-3": a new summoner record (released at the end of the frame
    // unless retained; null without arms). Otherwise the first unit with the
    // id, null when none. The one-argument form takes UserState's function type.
    UserUnitInfo* getObjectWithUserUnitID(const std::string& userUnitID, int functionType) const;
    UserUnitInfo* getObjectWithUserUnitID(const std::string& userUnitID) const;
    // Only units the list holds (no summoner copies): what a patch may change.
    UserUnitInfo* getListObjectWithUserUnitID(const std::string& userUnitID) const;
    bool exist(const std::string& userUnitID) const { return getObjectWithUserUnitID(userUnitID) != nullptr; }
    // Units wear no equipment frames or frame spheres of their own here.
    int getUserUnitIDEqpFrame(const std::string&) const { return 0; }
    bool existEqpSphere(const std::string&) const { return false; }

    Units get() const { return {begin(), end()}; }
    std::vector<std::string> getAllKeys() const;
    // Units whose new flag is set, in list order.
    Units getObjectWithAllNewFlg() const;
    // Hero meets heroine open: every unit; otherwise that summoner's units.
    Units getListFromSummonerID(int summonerID) const;
    // Summoner 2's for function type 2, summoner 1's for any other.
    Units getListFromFunctionType(int functionType) const;
    // out emptied; with a unit row for unitID, the units of that unit id and,
    // when sameSeries, also those whose unit row is of the same series.
    void MakeUserUnitInfoListByUnitID(Units& out, int unitID, bool sameSeries) const;

    // Units of the unit id: function type 2 counts summoner 2's, another
    // non-zero type summoner 1's, 0 every one.
    int getCountWithUnitID(int unitID, int functionType = 0) const;
    // Summoner 2's for function type 2, else summoner 1's (also for 0).
    int getCountUnitIDWithFunctionType(int unitID, int functionType) const;
    // Hero meets heroine open: every unit (+2 with the summoners); otherwise
    // the units of that summoner (+1 with the summoner).
    int getCountFromSummonerID(int summonerID, bool withSummoner) const;
    // The summoner of the home type (2 for the heroine home, else 1).
    int getCountFromHomeTypeWithSummoner(bool withSummoner) const;

    // Units standing in a deck of (kind, area) (UserPartyDeckList::hasMember;
    // spare is not read), in list order; the short form takes UserState's
    // function type as kind.
    Units getParty(int deckKind, int spare, int areaID) const;
    Units getParty() const;
    // Units in no such deck and, unless hero meets heroine is open, of the
    // summoner of UserState's function type.
    Units getNotParty(int deckKind, int spare, int areaID) const;
    Units getNotParty() const;
    // The same, counting only the deck in use (hasMemberInActiveDeck).
    Units getNotCurrentParty(int deckKind, int spare, int areaID) const;

    // Removes that record (the same object) and releases it; nothing when absent.
    void removeObject(UserUnitInfo* unit) { GenericCCVector::removeObject(unit); }
    void removeObjectWithUserUnitID(const std::string& userUnitID);
    // Takes out the first unit of the same user unit id, then appends unit,
    // taking over the caller's reference as addObject does.
    void replaceObject(UserUnitInfo* unit);

    // By level, ascending or descending; equal levels in no set order.
    static void SortUserUnitInfoLevel(Units& list, bool ascending);
    // The unit the automatic party edit puts into a slot: the highest level,
    // then the highest rarity, then the most spheres of the function type,
    // then the smallest user unit id as a number. Reorders the list; null
    // for an empty one.
    static UserUnitInfo* SelectUserUnitInfoForAutoPartyEdit(Units& list, int functionType);

    // Sets a unit up from a mission deck row by the row's condition: a row
    // unit (1, 6), an own-unit frame (4, 5), a closed frame (9). Nothing for
    // a null unit or row.
    static void SetupUnitInfoFromMissionDeckMst(UserUnitInfo* unit, const MissionDeckMst* deckRow);
    // The unit record of a party frame: an own unit, a guest built from its
    // row, a closed-frame placeholder, a summoner copy or a unit built from
    // the row's unit; null when the frame cannot be resolved. New records
    // are released at the end of the frame unless retained.
    UserUnitInfo* CreateUnitInfoFromUserPartyInfo(const UserPartyInfo* slot, int ignored, int functionType) const;
};
