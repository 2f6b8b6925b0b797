// The battle's records as a resumed battle reads them: the first byte picks
// the text (the log's record, one of its tables, the used items, the won
// items, the shown rewards, the point record, the score list), the rest is
// the text. Whatever was kept writes out, reads back into cleared stores and
// writes out again to the same text, and the end-request texts are built.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"

#include <functional>
#include <string>

namespace {

struct Store {
    std::function<void()> clear;
    std::function<void(const std::string&)> load;
    std::function<std::string()> write;
};

BattleLog* log() { return BattleLog::shared(); }
BattleRewardList* rewards() { return BattleRewardList::shared(); }

Store table(LogTable t) {
    return {[] { log()->clear(); }, [t](const std::string& s) { log()->parseTable(t, s); },
            [t] { return log()->getTableCsv(t); }};
}

const std::vector<Store>& stores() {
    static const std::vector<Store> all = [] {
        std::vector<Store> out = {
            {[] { log()->clear(); }, [](const std::string& s) { log()->loadSuspendData(s); },
             [] { return log()->createSuspendData(); }},
            {[] { BattleUseItemLogList::shared()->removeAllObjects(); },
             [](const std::string& s) { BattleUseItemLogList::shared()->loadCsv(s); },
             [] { return BattleUseItemLogList::shared()->getCsv(); }},
            {[] { rewards()->removeAllObjects(); }, [](const std::string& s) { rewards()->loadItemCsv(s); },
             [] { return rewards()->getItemCsv(); }},
            {[] { rewards()->removeAllRewardObjects(); }, [](const std::string& s) { rewards()->loadDispRewardCsv(s); },
             [] { return rewards()->getDispRewardCsv(); }},
            {[] { rewards()->removeAllObjects(); }, [](const std::string& s) { rewards()->loadPointCsv(s); },
             [] { return rewards()->getPointCsv(); }},
        };
        for (int t = 0; t < kLogTables; ++t) out.push_back(table(static_cast<LogTable>(t)));
        out.push_back({[] { BattleScoreInfoList::shared()->removeAllObjects(); },
                       [](const std::string& s) { BattleScoreInfoList::shared()->loadSuspendCsv(s); },
                       [] { return BattleScoreInfoList::shared()->getSuspendCsv(); }});
        return out;
    }();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    if (size == 0) return 0;
    const Store& store = stores()[data[0] % stores().size()];
    store.clear();
    store.load(tv2fuzz::text(data + 1, size - 1));
    const std::string written = store.write();
    store.clear();
    store.load(written);
    tv2fuzz::require(store.write() == written);
    // What the end requests read of a restored battle.
    tv2fuzz::require(!log()->sendSumDamage().empty() && !log()->sendMaxTurnDamage().empty());
    tv2fuzz::require(rewards()->getSendZod().compare(0, 5, "30:0:") == 0);
    BattleScoreSetting::shared()->dummySet();
    const BattleScoreInfoList* score = BattleScoreInfoList::shared();
    (void)score->getNote();
    for (const BattleScoreInfo& info : score->getInfos())
        tv2fuzz::require(info.getSparkScore() >= 0 && info.getTurnWinScore() >= 0 &&
                         score->getOrderUntilTotalScore(info.getBattleOrder(), true) >= 0);
    store.clear();
    return 0;
}
