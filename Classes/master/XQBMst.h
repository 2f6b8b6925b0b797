#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// Filled by code for now: no keys yet.
#define TV2_XQB_FIELDS(X)                   \
    X(KEEP, int, XqbID, "")                 \
    X(KEEP, std::string, ActivateCond, "")

// One party combo and the units that activate it.
// Least form: the id and activation text now, not yet the loader, the
// combo's effects and the availability test.
class XQBMst : public engine::Ref {
public:
    int getXqbID() const { return _xqbID; }
    void setXqbID(int v) { _xqbID = v; }
    // "kind:id" entries joined by ",".
    const std::string& getActivateCond() const { return _activateCond; }
    void setActivateCond(const std::string& v) { _activateCond = v; }
    std::vector<std::string> getActiveCondUnitID() const;

private:
    int _xqbID = 0;
    std::string _activateCond;
};

// "F_XQB_MST": combos in file order.
class XQBMstList : public GenericCCVector<XQBMst> {
public:
    static XQBMstList* shared() {
        static XQBMstList* instance = new XQBMstList();
        return instance;
    }
    XQBMst* getObjectAtIndex(int i) const { return getObject(i); }
};
