#pragma once
#include <map>
#include <string>
#include <utility>

#include "master/MstRecord.h"

// Effect process records by id: the process text (its first ","-field
// starts with a normal attack's hit frame) and the effect frame text.
// Least form: records are added by hand (tests, the battle harness); the
// master loader does not fill it yet (so no keys).
#define TV2_EFFECT_PROCESS_FIELDS(X)          \
    X(KEEP, int, Id, "")                      \
    X(KEEP, std::string, Process, "")         \
    X(KEEP, std::string, EffectFrame, "")

class EffectProcessMst {
    TV2_MST_FIELDS(EffectProcessMst, TV2_EFFECT_PROCESS_FIELDS)
    EffectProcessMst(int id, std::string process, std::string effectFrame) {
        m_Id = id; m_Process = std::move(process); m_EffectFrame = std::move(effectFrame);
    }
};

class EffectProcessMstList {
public:
    static EffectProcessMstList* shared() {
        static EffectProcessMstList instance;
        return &instance;
    }
    const EffectProcessMst* getObjectAtProcessID(int id) const {
        auto it = _records.find(id);
        return it == _records.end() ? nullptr : &it->second;
    }
    void addObject(const EffectProcessMst& record) {
        _records.erase(record.getId());
        _records.emplace(record.getId(), record);
    }
    void removeAllObjects() { _records.clear(); }

private:
    std::map<int, EffectProcessMst> _records;
};
