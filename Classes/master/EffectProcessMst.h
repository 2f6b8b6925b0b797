#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// The frames of one attack effect process: the effect timing text, handed
// to the battle unit as it is, and the damage timing text ("," entries of
// ":" values, the first value of an entry the frame of a hit). Units,
// monsters, arms and skills name a process by its id.
#define TV2_EFFECT_PROCESS_FIELDS(X)                \
    X(VAL, int, ProcessID, "y8cu5XYj")              \
    X(VAL, std::string, Name, "sFaLnZ04")           \
    X(VAL, std::string, EffectFrame, "eyUo6a8c")    \
    X(VAL, std::string, DamageFrame, "6Aou5M9r")    \
    X(VAL, std::string, ExtraText1, "WDUyI85C")

class EffectProcessMst : public engine::Ref {
    TV2_MST_FIELDS(EffectProcessMst, TV2_EFFECT_PROCESS_FIELDS)
};

// "F_EFFECT_PROCESS_MST" (and the reply group "q2yHAeI7"): processes by id.
// A file or a group adds its ids and replaces the records it carries; the
// rest stay, since skills and units loaded earlier still name them.
class EffectProcessMstList : public MstMapTable<EffectProcessMstList, int, EffectProcessMst> {
    TV2_MST_TABLE(EffectProcessMstList, "F_EFFECT_PROCESS_MST", "o93aYBTP")
    static constexpr bool kEmptiesOnLoad = false;
    static int recordKey(const EffectProcessMst& r) { return r.getProcessID(); }

    // The record, or null.
    EffectProcessMst* getObjectAtProcessID(int processID) const { return getObject(processID); }
};

using EffectProcessMstResponse = EffectProcessMstList::Reader;
