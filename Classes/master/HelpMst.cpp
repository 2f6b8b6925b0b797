#include "master/HelpMst.h"

HelpMst* HelpMstList::getObjectAtKey(int helpID) const {
    return mstFirstOf(*this, [helpID](const HelpMst& r) { return r.getHelpID() == helpID; });
}

HelpSubMst* HelpSubMstList::getObjectAtKey(int helpSubID) const {
    return mstFirstOf(*this, [helpSubID](const HelpSubMst& r) { return r.getHelpSubID() == helpSubID; });
}

HelpDetailMst* HelpDetailMstList::getObject(int helpID, int helpSubID) const {
    return mstFirstOf(*this,
                      [&](const HelpDetailMst& r) { return r.getHelpID() == helpID && r.getHelpSubID() == helpSubID; });
}
