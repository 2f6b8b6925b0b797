/*
 * Adds friend point rules to the file-ordered table after an id check and finds them by a linear
 * scan.
 */
#include "master/FriendPointMst.h"

void FriendPointMstList::addObject(FriendPointMst* record) {
    if (!record) return;
    if (!acceptRecord(*record)) {
        const engine::RefPtr<FriendPointMst> refused = engine::adoptRef(record);  // the caller's reference goes with it
        return;
    }
    // Qualified with the base class, since the plain name would call this method again without
    // end.
    MstVectorTable::addObject(record);
}

FriendPointMst* FriendPointMstList::getObjectAtIndex(int friendPointID) const {
    for (FriendPointMst* rule : *this) {
        if (rule->getFriendPointID() == friendPointID) return rule;
    }
    return nullptr;
}
