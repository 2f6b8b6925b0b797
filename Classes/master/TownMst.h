#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/MstRecord.h"

// The towns and their facilities. Switch texts are progress switch
// conditions (see master/MstConditions.h); the town screen reads them.

#define TV2_TOWN_FIELDS(X)                                  \
    X(VAL, int, TownId, "VIMC82Tf")                         \
    X(VAL, std::string, Name, "s35idar9")                   \
    X(VAL, int, IconId, "TMc8k5uF")                         \
    X(POINT, engine::Vec2, DispPos, "5L3Q1Kbe")             \
    X(VAL, std::string, ExtraText1, "k8mCo19p")             \
    X(VAL, std::string, ExtraText2, "iUGekJ37")             \
    X(APPEND, std::vector<int>, FacilityIdList, "Rve9T26a") \
    X(VAL, std::string, ExtraText3, "P8z69BkA")             \
    X(VAL, int, BgID, "8q4pgcmV")                           \
    X(VAL, int, BgmID, "k7Lf0jTt")                          \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")         \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih")         \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

#define TV2_TOWN_FACILITY_FIELDS(X)                 \
    X(VAL, int, FacilityId, "y9ET7Aub")             \
    X(VAL, std::string, Name, "aAFI6S5w")           \
    X(VAL, int, PosX, "SnNtTh51")                   \
    X(VAL, int, PosY, "M6C1aXfR")                   \
    X(VAL, int, NameWidth, "dRhvW13q")              \
    X(VAL, int, NameHeight, "FCzW4g6P")             \
    X(VAL, std::string, ExtraText1, "P8z69BkA")     \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih") \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// One town: its place on the map and its facilities in drawing order (the
// facility list keeps an empty piece as a 0 entry, so places never shift).
class TownMst : public engine::Ref {
    TV2_MST_FIELDS(TownMst, TV2_TOWN_FIELDS)
};

// "F_TOWN_MST": towns by id.
TV2_MST_MAP_LIST(TownMstList, int, TownMst, getTownId, "F_TOWN_MST", "6AHnLv7W");

// One facility of a town screen: a plate centred on (posX, posY) with its
// name in a nameWidth by nameHeight box on the same centre.
class TownFacilityMst : public engine::Ref {
    TV2_MST_FIELDS(TownFacilityMst, TV2_TOWN_FACILITY_FIELDS)
    // What a touch opens, from the id: 101 to 106, 201 to 205 and 301 to
    // 305 by their last digit (1 creation, 2 items, 3 library, 4 shop,
    // 5 trade, 6 game centre); any other id 0.
    int getFacilityType() const;
};

// "F_TOWN_FACILITY_MST": facilities by id.
TV2_MST_MAP_LIST(TownFacilityMstList, int, TownFacilityMst, getFacilityId, "F_TOWN_FACILITY_MST", "b7fn2L05");
