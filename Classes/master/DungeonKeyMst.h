#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One dungeon key. The game has no file for the table: it is not
// registered and no reply fills it, so the list stays empty.
#define TV2_DUNGEON_KEY_FIELDS(X)                   \
    X(VAL, int, DungeonKeyID, "16KMNJLb")           \
    X(VAL, std::string, ExtraText1, "BM29ZgnK")     \
    X(VAL, int, ExtraValue1, "MHx05sXt")            \
    X(VAL, std::string, ImgThum, "M2cv6dum")        \
    X(VAL, std::string, ExtraText2, "VX0j1fni")     \
    X(VAL, std::string, ExtraText3, "9unNZ6b0")     \
    X(VAL, int, ExtraValue2, "i9sBW8uD")            \
    X(VAL, int, ExtraValue3, "EK5I6MQ9")            \
    X(VAL, int, ExtraValue4, "khsb74Nq")            \
    X(VAL, int, ScheduleID, "UYJk1GR4")

class DungeonKeyMst : public engine::Ref {
    TV2_MST_FIELDS(DungeonKeyMst, TV2_DUNGEON_KEY_FIELDS)
};

// "F_DUNGEON_KEY_MST": by key id; an empty file name and decoder key.
class DungeonKeyMstList : public MstMapTable<DungeonKeyMstList, int, DungeonKeyMst> {
    TV2_MST_TABLE(DungeonKeyMstList, "F_DUNGEON_KEY_MST", "")
    static int recordKey(const DungeonKeyMst& r) { return r.getDungeonKeyID(); }
    // No key setting to look up for a file that does not exist.
    std::string getMstFileKey() const override { return std::string(); }
};
using DungeonKeyMstResponse = DungeonKeyMstList::Reader;
