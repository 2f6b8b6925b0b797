#pragma once
#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// One fusion row: what a material of a type and condition gives a target.
// Least form: the record and a list tests fill now, not yet the loader (so
// no keys). Mix kind 10 is unit fusion; material type 10 a unit, 22 an
// element item; reward kind 71 unit exp, 72 QB exp; a rate of 100 or more
// is certain, one below is counted apart.
#define TV2_MIX_INFO_FIELDS(X)          \
    X(KEEP, int, MixInfoID, "")         \
    X(KEEP, int, MixKind, "")           \
    X(KEEP, int, MaterialType, "")      \
    X(KEEP, int, ConditionKind, "")     \
    X(KEEP, int, ConditionValue, "")    \
    X(KEEP, int, RewardKind, "")        \
    X(KEEP, int, BaseAmount, "")        \
    X(KEEP, int, MaterialExpRate, "")   \
    X(KEEP, int, SameElementRate, "")   \
    X(KEEP, int, ZodBase, "")           \
    X(KEEP, int, ZodRate, "")           \
    X(KEEP, int, Rate, "")

class MixInfoMst : public engine::Ref {
    TV2_MST_FIELDS(MixInfoMst, TV2_MIX_INFO_FIELDS)
};

// "F_MIX_INFO_MST": fusion rows in file order.
class MixInfoMstList : public GenericCCVector<MixInfoMst> {
public:
    static MixInfoMstList* shared() {
        static MixInfoMstList* instance = new MixInfoMstList();
        return instance;
    }
};
