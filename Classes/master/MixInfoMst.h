#pragma once
#include "base/Ref.h"
#include "master/MstRecord.h"

// One fusion row: what a material of a type and condition gives a target.
// Mix kind 10 is unit fusion; material type 10 a unit, 22 an element item;
// reward kind 71 unit exp, 72 QB exp; a rate of 100 or more is certain, one
// below is counted apart. The four rates come as decimal numbers and are
// kept truncated.
#define TV2_MIX_INFO_FIELDS(X)                          \
    X(VAL, int, MixInfoID, "5Ninbp86")                  \
    X(VAL, int, MixKind, "2J9rPWVC")                    \
    X(VAL, int, MaterialType, "29MgiJIQ")               \
    X(VAL, int, ConditionKind, "h5EcR3oV")              \
    X(VAL, int, ConditionValue, "TdDHf59J")             \
    X(VAL, int, RewardKind, "PK98A3G4")                 \
    X(VAL, int, BaseAmount, "DzV9GoC7")                 \
    X(FLOAT_AS_INT, int, MaterialExpRate, "1fDvANh7")   \
    X(FLOAT_AS_INT, int, SameElementRate, "9IVcaP46")   \
    X(VAL, int, ZodBase, "7BLoFbe6")                    \
    X(FLOAT_AS_INT, int, ZodRate, "aBVm2u47")           \
    X(FLOAT_AS_INT, int, Rate, "p95WfUbg")

class MixInfoMst : public engine::Ref {
    TV2_MST_FIELDS(MixInfoMst, TV2_MIX_INFO_FIELDS)
};

// "F_MIX_INFO_MST": fusion rows in file order.
TV2_MST_VECTOR_LIST(MixInfoMstList, MixInfoMst, "F_MIX_INFO_MST", "pDM3BU1P");
