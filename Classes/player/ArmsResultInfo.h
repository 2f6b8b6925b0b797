#pragma once
#include <string>

#include "master/MstRecord.h"

// The last results of an arms evolution and of an arms operation, as their
// reply groups report them; kept for the requests' callers, shown by no
// screen. Each field list gives the record its members and the reply keys.

#define TV2_ARMS_EVO_RESULT_FIELDS(X)          \
    X(VAL, int, ArmsId, "j2PWmRC1")            \
    X(VAL, int, UserArmsId, "7LsMcW3r")        \
    X(VAL, int, EvoValue1, "TZwK37Yu")         \
    X(VAL, int, EvoValue2, "6wu91ZSK")

#define TV2_ARMS_OPE_RESULT_FIELDS(X)              \
    X(VAL, int, ArmsId, "j2PWmRC1")                \
    X(VAL, int, UserArmsId, "7LsMcW3r")            \
    X(VAL, int, Exp, "d96tuT2E")                   \
    X(VAL, int, SuccessType, "6hMI5xeF")           \
    X(VAL, int, BeforeLv, "81CsGAR9")              \
    X(VAL, int, AfterLv, "MD8r7Wa0")               \
    X(VAL, int, BeforeExp, "rQ9JVD0w")             \
    X(VAL, int, AfterExp, "K3iqB72Q")              \
    X(VAL, std::string, BeforeSkillLv, "vZH12LoA") \
    X(VAL, std::string, AfterSkillLv, "8hVR4Fjr")  \
    X(VAL, std::string, LvupStatus, "5Hi7MVQe")    \
    X(VAL, std::string, ParamUpState, "Xoq6z0VI")

// The one record of a result kind, cleared by each group that reports it.
template <class Self>
class ArmsResultRecord {
public:
    static Self* shared() {
        static Self* instance = new Self();
        return instance;
    }
    // Every integer 0, every text empty.
    void clear() { *static_cast<Self*>(this) = Self(); }
};

// The user arms id is a number here, unlike in the arms store.
class ArmsEvoResultInfo : public ArmsResultRecord<ArmsEvoResultInfo> {
    TV2_MST_FIELDS(ArmsEvoResultInfo, TV2_ARMS_EVO_RESULT_FIELDS)
};

class ArmsOpeResultInfo : public ArmsResultRecord<ArmsOpeResultInfo> {
    TV2_MST_FIELDS(ArmsOpeResultInfo, TV2_ARMS_OPE_RESULT_FIELDS)
};
