/*
 * Turns reward texts into granted things and totals, and picks quest extension rows by area,
 * summoner and switch conditions. Each quest walk starts from rowsByID, which fixes the order of
 * the results. The summoner filter builds on MakeAllQuestExtMstList, so it yields only rows whose
 * switch conditions hold at the time of the call.
 */
#include "master/RewardMst.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "master/ItemMst.h"
#include "master/MstConditions.h"

namespace {

// The one piece of a "," text (empty pieces kept) by the integer rule; 0
// for a text of more pieces.
int onlyPieceOf(const std::string& text) {
    const std::vector<std::string> list = mst_convert::pieces(text);
    return list.size() == 1 ? mst_convert::from<int>(list.front()) : 0;
}

}  // namespace

// --- rewards -------------------------------------------------------------------

void RewardMst::setRewardInfo(const std::string& text) {
    // "20:1001:3,30:0:500:7" appends {20, 1001, 3, 0} and {30, 0, 500, 7}. Earlier entries stay,
    // so setting the text twice on one record doubles its list.
    for (const std::string& piece : mst_convert::pieces(text)) {
        const std::vector<int> v = CommonUtils::splitInt(piece, ":");
        if (v.size() < 3) continue;
        _rewardInfo.push_back({v[0], v[1], v[2], v.size() > 3 ? v[3] : 0});
    }
}

ClearBonusTotals RewardMstList::getClearBonusTotals(const std::string& clearBonus) const {
    ClearBonusTotals totals;
    for (int rewardID : mst_convert::idList(clearBonus)) {
        const RewardMst* reward = getObject(rewardID);
        if (!reward) continue;
        for (const RewardMst::Info& info : reward->getRewardInfoList()) {
            // Only the count matters here, not the id, and other types add nothing. If reward 5 is
            // "30:0:100", the bonus text "5,5" gives 200 gold.
            if (info.type == ItemBaseMst::ITEM_TYPE_EXP) totals.exp += info.count;
            else if (info.type == ItemBaseMst::ITEM_TYPE_PREMIUM) totals.premium += info.count;
            else if (info.type == ItemBaseMst::ITEM_TYPE_GOLD) totals.gold += info.count;
        }
    }
    return totals;
}

// --- quest extensions ------------------------------------------------------------

std::vector<QuestExtMst*> QuestExtMstList::rowsByID() const {
    std::vector<QuestExtMst*> rows;
    rows.reserve(count());
    for (const auto& entry : *this) rows.push_back(entry.second);
    // Sorted anew on each call, so look-ups do not depend on the table's own iteration order. The
    // pointers are borrowed from the table.
    std::sort(rows.begin(), rows.end(),
              [](const QuestExtMst* a, const QuestExtMst* b) { return a->getQuestExtID() < b->getQuestExtID(); });
    return rows;
}

QuestExtMst* QuestExtMstList::getObjectWithAreaID(int areaID) const {
    const QuestExtMst::SceneType area(QuestExtMst::SceneType::AREA);
    for (QuestExtMst* row : rowsByID()) {
        // Switch conditions are not consulted, so a row that is currently hidden can be returned.
        if (row->IsInSceneType(area) && mst_convert::from<int>(row->getSceneParam()) == areaID) return row;
    }
    return nullptr;
}

int QuestExtMstList::ConvertInfoParamOfQuestExtMstToSummonerID(const QuestExtMst* row) {
    if (!row || !row->IsInInfoType(QuestExtMst::InfoType(QuestExtMst::InfoType::SUMMONER))) return 0;
    // "7" gives 7, but "7,8" gives 0, the same answer as for a null row or another info type.
    return onlyPieceOf(row->getInfoParam());
}

int QuestExtMstList::ConvertSceneParamOfQuestExtMstToAreaID(const QuestExtMst* row) {
    if (!row || !row->IsInSceneType(QuestExtMst::SceneType(QuestExtMst::SceneType::AREA))) return 0;
    return onlyPieceOf(row->getSceneParam());
}

void QuestExtMstList::MakeAllQuestExtMstList(engine::RefVector<QuestExtMst>& out) const {
    out.clear();
    for (QuestExtMst* row : rowsByID()) {
        if (MstSwitchConditions::isOffered(row->getReleaseSwitchText(), row->getHideSwitchText())) out.pushBack(row);
    }
}

void QuestExtMstList::MakeQuestExtMstListFilterInfoTypeSummoner(int summonerID,
                                                                engine::RefVector<QuestExtMst>& out) const {
    engine::RefVector<QuestExtMst> all;
    // Collected into a separate list because this call empties its argument, which would lose what
    // the caller already had in out.
    MakeAllQuestExtMstList(all);
    const QuestExtMst::InfoType summoner(QuestExtMst::InfoType::SUMMONER);
    for (QuestExtMst* row : all) {
        // The type test is not redundant: the conversion gives 0 for rows of other types, which
        // would otherwise match a summonerID of 0.
        if (row->IsInInfoType(summoner) && ConvertInfoParamOfQuestExtMstToSummonerID(row) == summonerID)
            out.pushBack(row);
    }
}
