#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// One party combo and the units that activate it; the activation text is
// "kind:id" entries joined by ",".
// Least form: the id and activation text now, not yet the loader, the
// combo's effects and the availability test. Filled by code: no keys yet.
#define TV2_XQB_FIELDS(X)                   \
    X(KEEP, int, XqbID, "")                 \
    X(KEEP, std::string, ActivateCond, "")

class XQBMst : public engine::Ref {
    TV2_MST_FIELDS(XQBMst, TV2_XQB_FIELDS)
    std::vector<std::string> getActiveCondUnitID() const;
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
