/*
 * Splits the run's reinforcement text at "|" and builds one record per piece, even for an empty
 * one, so a record's index stays its party's.
 */
#include "mission/MissionHelperRecords.h"

#include <string>

#include "common/CommonUtils.h"
#include "player/UserMissionInfo.h"

using namespace engine;

std::vector<RefPtr<ReinforcementInfo>> missionHelperRecords() {
    const UserMissionInfo* run = UserMissionInfo::shared();
    const std::string& text = run->getReinforcementText();
    // "|" alone: two parties, neither with a helper.
    if (text.empty() || text == "|") return {};
    const std::vector<std::string> pieces = CommonUtils::split(text, "|");
    const std::vector<int>& parties = run->getPartyIndexList();
    std::vector<RefPtr<ReinforcementInfo>> helpers;
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto helper = adoptRef(new ReinforcementInfo());
        const bool keyed = helper->loadEitherText(pieces[i]);
        // From two parties up, piece i takes parties[i], so {3, 5} gives 5 for the second; a
        // single party, or a piece past the list, takes 1.
        const int party = parties.size() > 1 && i < parties.size() ? parties[i] : 1;
        if (!keyed && !pieces[i].empty()) helper->setUserUnitID(run->getReinUserUnitID(party));
        helpers.push_back(helper);
    }
    return helpers;
}
