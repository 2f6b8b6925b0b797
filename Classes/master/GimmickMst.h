#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// The puzzle mini-games a mission starts: 1 and 3 sliding puzzles (two
// layouts), 2 a code puzzle; the puzzle is handed the id and both params.

#define TV2_GIMMICK_FIELDS(X)                       \
    X(VAL, int, GimmickID, "a5P9fTBM")              \
    X(VAL, std::string, ExtraText1, "fywS05nu")     \
    X(VAL, int, GimmickType, "S2gvhA9G")            \
    X(VAL, std::string, GimmickParam, "RWB2meJ6")   \
    X(VAL, std::string, ExtraText2, "Hc3P8Y6X")     \
    X(VAL, std::string, GimmickParam2, "t5R47iwj")

class GimmickMst : public engine::Ref {
    TV2_MST_FIELDS(GimmickMst, TV2_GIMMICK_FIELDS)
};

// "F_GIMMICK_MST": gimmicks in file order; rows of id 0 are not kept.
class GimmickMstList : public MstVectorTable<GimmickMstList, GimmickMst> {
    TV2_MST_TABLE(GimmickMstList, "F_GIMMICK_MST", "4TZ3UAQI")
    bool acceptRecord(const GimmickMst& r) const { return r.getGimmickID() != 0; }
    // Takes over the caller's reference; a gimmick of id 0 is released.
    void addObject(GimmickMst* mst);
    // Despite the name, by gimmick id: the first gimmick with the id, or null.
    GimmickMst* getObjectAtIndex(int gimmickID) const;
};

using GimmickMstResponse = GimmickMstList::Reader;
