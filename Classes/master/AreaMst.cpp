#include "master/AreaMst.h"

#include <set>

AreaMstList* AreaMstList::shared() {
    static AreaMstList* instance = new AreaMstList();
    return instance;
}

AreaMst* AreaMstList::getRootArea(int areaID) const {
    std::set<int> seen;
    AreaMst* area = getObject(areaID);
    while (area && area->getParentAreaID() != 0 && seen.insert(area->getAreaID()).second) {
        area = getObject(area->getParentAreaID());
    }
    return area;
}
