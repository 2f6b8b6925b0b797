/*
 * Finds a help page by matching both ids against rows in file order.
 */
#include "master/HelpMst.h"

HelpDetailMst* HelpDetailMstList::getObject(int helpID, int helpSubID) const {
    return mstFirstOf(*this,
                      [&](const HelpDetailMst& r) { return r.getHelpID() == helpID && r.getHelpSubID() == helpSubID; });
}
