/*
 * Cuts the comma-joined text members of the combo tables into typed values and finds records by
 * scanning their lists. createParser supplies the combo reader, whose keep flag decides whether a
 * read empties the list first. Lookups by id give null or an empty list for an unknown id, so
 * callers must test the result.
 */
#include "master/XQBMst.h"

#include "common/CommonUtils.h"
#include "master/MstShapes.h"

// --- combos ----------------------------------------------------------------------

void XQBMst::setRangeInfo(const std::string& text) {
    const std::vector<std::string> values = CommonUtils::split(text, ",");  // never empty
    // "3,5" stores 3 and 5, while "3" sets the first value and leaves RangeValue2 as it was.
    m_RangeValue1 = mst_convert::from<int>(values[0]);
    if (values.size() > 1) m_RangeValue2 = mst_convert::from<int>(values[1]);
}

std::vector<std::string> XQBMst::getActiveCondUnitID() const { return CommonUtils::parseList(m_ActivateCond, ","); }

void XQBMstResponse::onReadStarted() {
    if (!_keepList) MstRecordReader::onReadStarted();
}

// The flag starts unset, so a read through this parser replaces the combos held.
BaseResponse* XQBMstList::createParser() { return new XQBMstResponse(); }

XQBMst* XQBMstList::getObject(int xqbID) const {
    return mstFirstOf(*this, [xqbID](const XQBMst& r) { return r.getXqbID() == xqbID; });
}

// --- processes, incidental sets ----------------------------------------------------

void XQBProcessMst::setProcessInfo(const std::string& text) {
    const std::vector<std::string> values = CommonUtils::parseList(text, ",");
    if (values.empty()) return;
    // Positions count after empty values are dropped: "7,,x" gives command 7 and parameter "x".
    _cmdID = mst_convert::from<int>(values[0]);
    if (values.size() > 1) _processParam = values[1];
}

int XQBProcessMst::getCmdID() const {
    CommonUtils::leaveBreadcrumb("get cmdID");
    return _cmdID;
}

std::string XQBProcessMst::getProcessParam() const {
    CommonUtils::leaveBreadcrumb("get ProcessParam");
    return _processParam;
}

engine::RefVector<XQBProcessMst> XQBProcessMstList::getListWithID(int xqbID) const {
    engine::RefVector<XQBProcessMst> out;
    for (XQBProcessMst* r : *this) {
        if (r->getXqbID() == xqbID) out.pushBack(r);
    }
    return out;
}

XQBIncidentalMst* XQBIncidentalMstList::getObject(int incidentalID) const {
    return mstFirstOf(*this, [incidentalID](const XQBIncidentalMst& r) { return r.getIncidentalID() == incidentalID; });
}
