/*
 * Turns away gimmick rows as they arrive and finds one by scanning, so the earliest of several
 * sharing an id wins.
 */
#include "master/GimmickMst.h"

#include "master/MstShapes.h"

void GimmickMstList::addObject(GimmickMst* mst) {
    if (!mst) return;
    if (!acceptRecord(*mst)) {
        const engine::RefPtr<GimmickMst> refused = engine::adoptRef(mst);  // the caller's reference goes with it
        return;
    }
    // Qualified, because the bare name would call this method again without end.
    MstVectorTable::addObject(mst);
}

GimmickMst* GimmickMstList::getObjectAtIndex(int gimmickID) const {
    return mstFirstOf(*this, [gimmickID](const GimmickMst& g) { return g.getGimmickID() == gimmickID; });
}
