#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

// One passive effect a party member lends: its process and parameter text,
// the kind of source (passive type) and the unit it comes from.
class BattlePartyPassive : public engine::Ref {
public:
    virtual int getParentID() const { return _parentID; }
    virtual void setParentID(int v) { _parentID = v; }
    virtual int getGroupID() const { return _groupID; }
    virtual void setGroupID(int v) { _groupID = v; }
    virtual int getPriority() const { return _priority; }
    virtual void setPriority(int v) { _priority = v; }
    virtual int getProcessID() const { return _processID; }
    virtual void setProcessID(int v) { _processID = v; }
    virtual const std::string& getProcessParam() const { return _processParam; }
    virtual void setProcessParam(const std::string& v) { _processParam = v; }
    virtual int getPassiveType() const { return _passiveType; }
    virtual void setPassiveType(int v) { _passiveType = v; }
    virtual const std::string& getUseUserDisID() const { return _useUserDisID; }
    virtual void setUseUserDisID(const std::string& v) { _useUserDisID = v; }

private:
    int _parentID = 0;
    int _groupID = 0;
    int _priority = 0;
    int _processID = 0;
    std::string _processParam;
    int _passiveType = 0;
    std::string _useUserDisID = "0";
};

// The passives a party collects at battle start, in the order collected.
class BattlePartyPassiveList : public engine::Ref {
public:
    // Takes over the reference the passive was created with.
    void addObject(BattlePartyPassive* passive) {
        if (!passive) return;
        _list.pushBack(engine::adoptRef(passive).get());
    }
    int getCount() const { return static_cast<int>(_list.size()); }
    // Null at or past the end.
    BattlePartyPassive* getObject(int i) const {
        return i >= 0 && i < getCount() ? _list.at(static_cast<size_t>(i)) : nullptr;
    }
    void removeAllObjects() { _list.clear(); }
    // The final pass over a fresh collection: every entry stays, in order.
    void checkPassiveList() {}
    const engine::RefVector<BattlePartyPassive>& getList() const { return _list; }

private:
    engine::RefVector<BattlePartyPassive> _list;
};
