/*
 * Answers lookups over the pet tables by walking their rows in file order, so where several rows
 * match, the first one wins. Texts holding several values stay as read and are cut again on each
 * indexed call. Affinity needs are summed per level, and skill rows are gathered by collectList,
 * then narrowed by highestLevelPerSkill to one row per skill.
 */
#include "master/PetMst.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// Entry n of a "," text with empty entries kept, by the integer rule; 0
// outside it.
int intAt(const std::string& text, int n) {
    // Empty entries hold their place: in "5,,7" entry 1 is 0 and entry 2 is 7.
    const std::vector<int> values = mst_convert::intList(text);
    return n < 0 || static_cast<size_t>(n) >= values.size() ? 0 : values[static_cast<size_t>(n)];
}

}  // namespace

// --- pets ----------------------------------------------------------------------

void PetMst::setPair(const std::string& text) {
    const std::vector<std::string> parts = mst_convert::pieces(text);
    // Checked before either assignment, so a short text can't change one half of the pair alone.
    if (parts.size() < 2) return;
    m_Pair1 = parts[0];
    m_Pair2 = parts[1];
}

std::string PetMst::getImgCgsParam(int n) const {
    // Empty entries are dropped before counting, unlike in intAt: entry 1 of "a,,b" is "b".
    const std::vector<std::string> entries = mst_convert::tokens(m_ImgCgsInfo);
    return n < 0 || static_cast<size_t>(n) >= entries.size() ? std::string() : entries[static_cast<size_t>(n)];
}

// --- affinity ------------------------------------------------------------------

int PetAffinityMst::getRandomAtkParamAtIndex(int n) const { return intAt(m_RandomAtkParam, n); }
int PetAffinityMst::getPicUpParamAtIndex(int n) const { return intAt(m_PicUpParam, n); }

PetAffinityMst* PetAffinityMstList::getObject(int summonerID, int lv) const {
    return mstFirstOf(*this, [&](const PetAffinityMst& r) { return r.getSummonerID() == summonerID && r.getLv() == lv; });
}

int PetAffinityMstList::getMaxLv(int summonerID) const {
    int maxLv = 0;
    // Lets the first matching row set the maximum, so a summoner whose only level is -3 gives -3,
    // not 0.
    bool any = false;
    for (const PetAffinityMst* r : *this) {
        if (r->getSummonerID() != summonerID) continue;
        maxLv = any ? std::max(maxLv, r->getLv()) : r->getLv();
        any = true;
    }
    return maxLv;
}

int PetAffinityMstList::getNeedTotalAffinity(int summonerID, int lv) const {
    // The rows are walked, not the levels: lv may be any number.
    std::map<int, int> needByLevel;
    // Rows of levels 1, 2, 2 and 4 needing 10, 20, 99 and 5 give 35 for lv 4: the second level-2
    // row is ignored and level 3 adds nothing. An lv below 1 gives 0.
    for (const PetAffinityMst* r : *this) {
        if (r->getSummonerID() == summonerID && r->getLv() >= 1 && r->getLv() <= lv)
            needByLevel.emplace(r->getLv(), r->getNeedAffinity());  // the first row of a level holds
    }
    // Summed in a wider type because int overflow is undefined; the clamp then makes the narrowing
    // cast exact.
    long long total = 0;
    for (const auto& entry : needByLevel) total += entry.second;
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// --- food ----------------------------------------------------------------------

engine::RefVector<PetFeedMst> PetFeedMstList::collectIdFood(int petId) const {
    engine::RefVector<PetFeedMst> out;
    for (PetFeedMst* r : *this) {
        if (r->getPetId() == petId) out.pushBack(r);
    }
    return out;
}

PetFeedMst* PetFeedMstList::get(int petId, int itemId) const {
    return mstFirstOf(*this, [&](const PetFeedMst& r) { return r.getPetId() == petId && r.getItemId() == itemId; });
}

// --- skills --------------------------------------------------------------------

int PetSkillMst::getUniquePoint() const {
    const std::vector<std::string> parts = mst_convert::pieces(m_UniquePointInfo);
    // "3,40" gives 40; the first piece is not used here.
    return parts.size() < 2 ? 0 : mst_convert::from<int>(parts[1]);
}

PetSkillMst* PetSkillMstList::findAlt(int skillId) const {
    // First in file order, which need not be the skill's lowest level.
    return mstFirstOf(*this, [&](const PetSkillMst& r) { return r.getSkillId() == skillId; });
}

PetSkillMst* PetSkillMstList::findAlt(int skillId, int lv) const {
    return mstFirstOf(*this, [&](const PetSkillMst& r) { return r.getSkillId() == skillId && r.getLv() == lv; });
}

PetSkillMst* PetSkillMstList::get(int petId, int lv) const {
    // The skill id plays no part, so when a pet has two skills at this level only the first is
    // found; collectList returns both.
    return mstFirstOf(*this, [&](const PetSkillMst& r) { return r.getPetId() == petId && r.getLv() == lv; });
}

engine::RefVector<PetSkillMst> PetSkillMstList::collectList(int petId, int lv, bool limit) const {
    engine::RefVector<PetSkillMst> out;
    for (PetSkillMst* r : *this) {
        // Rows at levels 1, 5 and 10 with lv 7 and limit set give 1 and 5, even if both belong to
        // one skill. Without limit, lv is ignored.
        if (r->getPetId() == petId && (!limit || r->getLv() <= lv)) out.pushBack(r);
    }
    return out;
}

engine::RefVector<PetSkillMst> PetSkillMstList::highestLevelPerSkill(const engine::RefVector<PetSkillMst>& rows) {
    std::map<int, PetSkillMst*> best;  // ordered: the result goes by ascending skill id
    for (PetSkillMst* r : rows) {
        // A skill already in the map keeps its row here; the iterator then points at that row for
        // the level comparison.
        auto [it, added] = best.emplace(r->getSkillId(), r);
        if (!added && r->getLv() > it->second->getLv()) it->second = r;  // strictly: the earlier row keeps a tie
    }
    engine::RefVector<PetSkillMst> out;
    out.reserve(best.size());
    for (const auto& entry : best) out.pushBack(entry.second);
    return out;
}

// --- passive effects -------------------------------------------------------------

int PetPassiveSkillMst::getRandomAtkParamAtIndex(int n) const { return intAt(getRandomAttackInfo(), n); }
// Shares intAt with the affinity levels, so an index past the end gives 0 here too.
int PetPassiveSkillMst::getPicUpParamAtIndex(int n) const { return intAt(getPickupItemInfo(), n); }
