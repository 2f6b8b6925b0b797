/*
 * Parses the packed cost and position texts of gacha and summon page records and looks records up
 * by linear scans in file order. The two templates at the top carry the filtered and first-match
 * lookups; the last-row and lowest-priority lookups need a full pass and have their own loops.
 * Lookups hand out the table's own records, not copies.
 */
#include "master/GachaMst.h"

#include <vector>

#include "common/CommonUtils.h"

namespace {

// The entries of a file-ordered table that keep accepts.
template <class List, class Keep>
engine::RefVector<typename List::Record> collect(const List& list, Keep keep) {
    engine::RefVector<typename List::Record> out;
    for (auto* r : list) {
        if (keep(*r)) out.pushBack(r);
    }
    return out;
}

// The first entry of a file-ordered table that keep accepts; null for none.
template <class List, class Keep>
typename List::Record* findFirst(const List& list, Keep keep) {
    for (auto* r : list) {
        if (keep(*r)) return r;
    }
    return nullptr;
}

}  // namespace

void GachaMst::setCostInfo(const std::string& text) {
    const std::vector<std::string> pieces = CommonUtils::split(text, ":");
    m_CostType = pieces.size() > 0 ? mst_convert::from<int>(pieces[0]) : 0;
    m_CostAmount = pieces.size() > 1 ? mst_convert::from<int>(pieces[1]) : 0;
}

int GachaMst::getDrawCount(long long balance) const {
    // The first test also keeps a zero cost out of the division below.
    if (m_CostAmount <= 0 || balance <= 0) return 0;
    // Whole draws only: a balance of 1000 at a cost of 300 gives 3.
    const long long draws = balance / m_CostAmount;
    // The quotient is capped at the int maximum before it is narrowed.
    return draws > 2147483647LL ? 2147483647 : static_cast<int>(draws);
}

void SummonPageDetailMst::setPos(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> pieces = CommonUtils::split(text, "#");
    if (pieces.empty()) return;
    const std::vector<std::string> xy = CommonUtils::split(pieces[0], ",");
    // For "10,20#abc" the position becomes 10 and 20 and the info abc; "10#abc" changes the info
    // alone, and an empty text changes nothing.
    if (xy.size() >= 2) {
        m_PosX = mst_convert::from<int>(xy[0]);
        m_PosY = mst_convert::from<int>(xy[1]);
    }
    if (pieces.size() > 1) m_PosInfo = pieces[1];
}

int SummonPageDetailMst::getParamID() const { return mst_convert::from<int>(m_Param); }

engine::RefVector<GachaDetailMst> GachaDetailMstList::getObjectList(int gachaID) const {
    return collect(*this, [gachaID](const GachaDetailMst& r) { return r.getGachaID() == gachaID; });
}

GachaDetailMst* GachaDetailMstList::getObject(int gachaID, int gachaDetailID) const {
    return findFirst(*this, [&](const GachaDetailMst& r) {
        return r.getGachaID() == gachaID && r.getGachaDetailID() == gachaDetailID;
    });
}

GachaDetailMst* GachaDetailMstList::getShownObject(int gachaID) const {
    GachaDetailMst* last = nullptr;
    for (GachaDetailMst* r : *this) {
        // No early exit: each match overwrites the one before, so the last row wins.
        if (r->getGachaID() == gachaID) last = r;
    }
    return last;
}

SummonPageMst* SummonPageMstList::getObjectOfNewest() const {
    SummonPageMst* best = nullptr;
    for (SummonPageMst* page : *this) {
        // With priorities 5, 2, 2 the second page is returned; a <= test would return the third.
        if (!best || page->getPriority() < best->getPriority()) best = page;  // ties keep the first
    }
    return best;
}

engine::RefVector<SummonPageDetailMst> SummonPageDetailMstList::getObjectAtSummonPageID(int pageID) const {
    return collect(*this, [pageID](const SummonPageDetailMst& r) { return r.getSummonPageID() == pageID; });
}

SummonPageDetailMst* SummonPageDetailMstList::getObjectAtSummonPageIDAndSceneType(int pageID, int sceneType) const {
    return findFirst(*this, [&](const SummonPageDetailMst& r) {
        return r.getSummonPageID() == pageID && r.getSceneType() == sceneType;
    });
}

SummonPageDetailMst* SummonPageDetailMstList::getObjectAtShopID(int shopID) const {
    return findFirst(*this, [shopID](const SummonPageDetailMst& r) {
        // Without the scene type test, an entry of another type whose parameter happens to equal
        // the number would match.
        return r.getSceneType() == SummonPageDetailMst::SCENE_TYPE_UNIT_SHOP && r.getParamID() == shopID;
    });
}
