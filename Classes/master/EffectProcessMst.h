#pragma once
#include <map>
#include <string>

// Filled by code for now: no keys yet.
#define TV2_EFFECT_PROCESS_FIELDS(X)          \
    X(KEEP, int, Id, "")                      \
    X(KEEP, std::string, Process, "")         \
    X(KEEP, std::string, EffectFrame, "")

// Effect process records by id: the process text (its first ","-field
// starts with a normal attack's hit frame) and the effect frame text.
// Least form: records are added by hand (tests, the battle harness); the
// master loader does not fill it yet.
class EffectProcessMst {
public:
    EffectProcessMst(int id, std::string process, std::string effectFrame)
        : _id(id), _process(std::move(process)), _effectFrame(std::move(effectFrame)) {}
    int getId() const { return _id; }
    const std::string& getProcess() const { return _process; }
    const std::string& getEffectFrame() const { return _effectFrame; }

private:
    int _id;
    std::string _process;
    std::string _effectFrame;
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
