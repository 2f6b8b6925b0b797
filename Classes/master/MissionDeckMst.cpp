#include "master/MissionDeckMst.h"

#include "common/CommonUtils.h"

void MissionDeckMst::setSphereInfo(const std::string& text) { m_SphereIDs = CommonUtils::splitInt(text, ","); }

MissionDeckMstList* MissionDeckMstList::shared() {
    // Lives for the process; its one reference is never given up.
    static MissionDeckMstList* instance = new MissionDeckMstList();
    return instance;
}

void MissionDeckMstList::MakeMissionDeckMstListByDeckID(engine::RefVector<MissionDeckMst>& out, int deckID) const {
    out.clear();
    for (MissionDeckMst* row : *this) {
        if (row->getDeckID() != deckID) continue;
        if (row->getPositionNo() == 5 && row->IsRoleLeader()) continue;
        out.pushBack(row);
    }
}
