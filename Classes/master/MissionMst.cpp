/*
 * Looks up missions, party terms and challenges in the loaded tables and turns their packed
 * columns into usable values. Cost and battle type texts are split by the setters while a row is
 * filled, and the getters and checks later read the pieces. Missions and challenges are found by
 * scanning in file order, party terms by mission id. The party terms pass a fixed deck id on to
 * MissionDeckMstList, which in turn asks them first when it collects a mission's decks. Unknown
 * cost types and deck limit kinds are reported to the developer list and otherwise passed over.
 */
#include "master/MissionMst.h"

#include <algorithm>
#include <iterator>

#include "common/LogUtils.h"
#include "master/MissionDeckMst.h"
#include "master/MstMaterials.h"
#include "master/RewardMst.h"

namespace {

// The icon of each deck limit kind, by kind; kind 0 shows none.
constexpr const char* kDeckLimitIcons[] = {
    "",
    "quest_masthero.png",
    "quest_heroimproper.png",
    "quest_mastheroine.png",
    "quest_heroineimproper.png",
    "quest_restriction_party.png",
    "quest_item_restriction.png",
    "quest_summonerimproper.png",
    "quest_summon_unit_improper.png",
    "quest_required_unit.png",
    "quest_participationguest.png",
    "quest_party_fixation.png",
    "quest_firelimit.png",
    "quest_aqualimit.png",
    "quest_treelimit.png",
    "quest_thunderlimit.png",
    "quest_lightlimit.png",
    "quest_darknesslimit.png",
    "quest_fireimproper.png",
    "quest_aquaimproper.png",
    "quest_treeimproper.png",
    "quest_thunderimproper.png",
    "quest_lightimproper.png",
    "quest_darknessimproper.png",
    "quest_rarity_seven_lessthan.png",
    "quest_rarity_six_lessthan.png",
    "quest_rarity_five_lessthan.png",
    "quest_rarity_four_lessthan.png",
    "quest_rarity_three_lessthan.png",
    "quest_male_only.png",
    "quest_female_only.png",
    "quest_hero_only.png",
    "quest_heroine_only.png",
    "quest_weapon_designation.png",
    "quest_continueimproper.png",
    "quest_mastsummoner.png",
};

}  // namespace

// --- missions --------------------------------------------------------------------

bool MissionMst::IsExistChallengeCompReward() const {
    return RewardMstList::shared()->getObject(m_ChallengeCompRewardID) != nullptr;
}

bool MissionMst::EqualCostType(const CostInfo& cost, int type) {
    // This test comes before the comparison, so a cost of type 30 gives false even when type is 30
    // as well.
    if (cost.type != 20 && cost.type != 40 && cost.type != 42) {
        LogUtils::errDebugDialogListAdd("ERROR[NONDATA]<br>COMMON_TYPE" + std::to_string(cost.type) + "が存在しない");
        return false;
    }
    return cost.type == type;
}

void MissionMst::setCostInfo(const std::string& text) {
    // A fresh local list holds just this text's costs, so a second call does not add those already
    // in _costs again.
    MstMaterialList costs;
    costs.append(text);
    for (int i = 0; i < costs.size(); ++i) _costs.push_back({costs.getType(i), costs.getID(i), costs.getNum(i)});
}

MissionMst* MissionMstList::getObjectWithMissionID(int missionID) const {
    for (MissionMst* m : *this) {
        if (m->getMissionID() == missionID) return m;
    }
    return nullptr;
}

bool MissionMstList::isClearBonus(int missionID) const {
    const MissionMst* mission = getObjectWithMissionID(missionID);
    // An unknown mission and a mission with an empty bonus text both give false.
    return mission && !mission->getClearBonus().empty();
}

engine::RefVector<MissionMst> MissionMstList::getMissionListWithAreaIDAll(int areaID) const {
    engine::RefVector<MissionMst> out;
    for (MissionMst* m : *this) {
        if (m->getAreaID() == areaID) out.pushBack(m);
    }
    return out;
}

void MissionMstList::SortDispOrder(engine::RefVector<MissionMst>& list, bool ascending) const {
    // Both comparisons are strict, as the sort requires, and ties keep their order in either
    // direction. Descending is therefore not ascending reversed: A, B, C with orders 1, 1, 2
    // become C, A, B.
    std::stable_sort(list.begin(), list.end(), [ascending](const MissionMst* a, const MissionMst* b) {
        return ascending ? a->getDispOrder() < b->getDispOrder() : a->getDispOrder() > b->getDispOrder();
    });
}

// --- party terms -----------------------------------------------------------------

bool MissionTermsMst::isBattleType(int type) const {
    // The size test guards both pieces, so a type without a parameter matches nothing. The text
    // "3,50" matches type 3 with parameter 50, while "3" alone does not match.
    return m_BattleType.size() >= 2 && mst_convert::from<int>(m_BattleType[0]) == type;
}

int MissionTermsMst::getBattleTypeParam(int type) const {
    // isBattleType has already ensured that piece 1 exists. A result of 0 can mean another type or
    // a parameter that is really 0.
    return isBattleType(type) ? mst_convert::from<int>(m_BattleType[1]) : 0;
}

void MissionTermsMst::MakeTextureNameListOfDeckLimit(std::vector<std::string>& out) const {
    out.clear();
    // Taken from the table's size, so a new icon at its end is accepted without a change here; the
    // order matters, as the kind is the index.
    const int known = static_cast<int>(std::size(kDeckLimitIcons));
    for (int kind : m_DeckLimitTypes) {
        // Skipped before the lookup, because entry 0 is an empty name that would otherwise land in
        // out.
        if (kind == 0) continue;
        if (kind < 0 || kind >= known) {
            LogUtils::errDebugDialogListAdd("MissionDeckInfo of MissionTermsMst is undefined (MissionDeckInfo : " +
                                            std::to_string(kind) + ").");
            continue;
        }
        // Names do not line up with the positions in m_DeckLimitTypes: kinds 0, 12, 40 give the
        // single name quest_firelimit.png and one report.
        out.push_back(kDeckLimitIcons[kind]);
    }
}

// A second call adds behind the first, and isBattleType would still read the first two pieces.
void MissionTermsMst::setMissionBattleType(const std::string& text) { mst_field::appendPieces(m_BattleType, text); }

void MissionTermsMstList::MakeMissionDeckMstListByMissionID(engine::RefVector<MissionDeckMst>& out,
                                                            int missionID) const {
    // Has to happen here, as the call below is skipped without terms or with deck 0.
    // MissionDeckMstList takes an empty out as the sign to use the deck terms.
    out.clear();
    const MissionTermsMst* terms = getObject(missionID);
    if (terms && terms->getDeckID() != 0)
        MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(out, terms->getDeckID());
}

// --- challenges ------------------------------------------------------------------

MissionChallengeMst* MissionChallengeMstList::getObject(int challengeNo, int missionID) const {
    // The challenge number comes first and the mission id second; both are int, so swapped
    // arguments would compile.
    for (MissionChallengeMst* c : *this) {
        if (c->getChallengeNo() == challengeNo && c->getMissionID() == missionID) return c;
    }
    return nullptr;
}

// Builds the mission's whole list to test it, so a caller that needs the challenges anyway can
// call getObjectList once.
bool MissionChallengeMstList::isExist(int missionID) const { return !getObjectList(missionID).empty(); }

engine::RefVector<MissionChallengeMst> MissionChallengeMstList::getObjectList(int missionID) const {
    engine::RefVector<MissionChallengeMst> out;
    for (MissionChallengeMst* c : *this) {
        if (c->getMissionID() == missionID) out.pushBack(c);
    }
    return out;
}

MissionChallengeCompleteRewardMstList* MissionChallengeCompleteRewardMstList::shared() {
    // Created on the first call and not deleted, so the pointer stays valid until the program
    // ends.
    static MissionChallengeCompleteRewardMstList* instance = new MissionChallengeCompleteRewardMstList();
    return instance;
}
