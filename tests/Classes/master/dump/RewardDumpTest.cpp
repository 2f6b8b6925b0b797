#include <string>
#include <vector>

#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/RewardMst.h"

namespace mstdump {

// Each granted thing as "type:id:count:param".
inline std::string show(const std::vector<RewardMst::Info>& list) {
    std::string out = "[";
    for (const RewardMst::Info& i : list) {
        out += (out.size() > 1 ? "," : "") + std::to_string(i.type) + ":" + std::to_string(i.id) + ":" +
               std::to_string(i.count) + ":" + std::to_string(i.param);
    }
    return out + "]";
}

}  // namespace mstdump

namespace {

#define REWARD_DUMP(X) TV2_REWARD_FIELDS(X) X(KEEP, _, RewardInfoList, "") X(KEEP, _, ExtraInt4, "")

class RewardDump : public MasterFixture {};

// The reward, quest extension, quest bonus and reward limit tables of the
// full fixture set read as their kept dump.
TEST_F(RewardDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<RewardMstList>(TV2_MST_DUMP_LINE(REWARD_DUMP));
    dump += mstdump::table<QuestExtMstList>(TV2_MST_DUMP_LINE(TV2_QUEST_EXT_FIELDS));
    dump += mstdump::table<QuestBonusMstList>(TV2_MST_DUMP_LINE(TV2_QUEST_BONUS_FIELDS));
    dump += mstdump::table<RewardLimitMstList>(TV2_MST_DUMP_LINE(TV2_REWARD_LIMIT_FIELDS));
    mstdump::expectKept("reward", dump);
}

}  // namespace
