// The AI, reward, quest extension, quest bonus and reward limit tables: the
// input is plain record lines, encoded with each table's key and loaded as
// each of the five files, then every lookup over what was read: the AI's
// filters and condition terms, the clear bonus totals of every reward id
// text read, the quest extension walks and conversions.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/AIMst.h"
#include "master/RewardMst.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 8192) return 0;  // every line is encoded five times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {AIMstList::shared(), QuestExtMstList::shared(), QuestBonusMstList::shared(),
                               RewardMstList::shared(), RewardLimitMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    const AIMstList* ai = AIMstList::shared();
    for (int i = -1; i <= ai->getCount(); ++i) {
        const AIMst* entry = ai->getObject(i);
        if (!entry) continue;
        for (const AITerm* term : entry->getActTermList()) term->getIntParam();
        for (bool init : {false, true}) {
            for (bool operation : {false, true}) ai->getObjectList(entry->getAiID(), init, operation);
        }
        ai->getObject(entry->getAiID(), entry->getPriority());
    }
    const RewardMstList* rewards = RewardMstList::shared();
    for (const auto& entry : *rewards) {
        rewards->getClearBonusTotals(entry.second->getName());
        rewards->getClearBonusTotals(entry.second->getOpenSwitchInfo());
    }
    const QuestExtMstList* quests = QuestExtMstList::shared();
    engine::RefVector<QuestExtMst> rows;
    quests->MakeAllQuestExtMstList(rows);
    for (const auto& entry : *quests) {
        const int area = QuestExtMstList::ConvertSceneParamOfQuestExtMstToAreaID(entry.second);
        quests->getObjectWithAreaID(area);
        quests->MakeQuestExtMstListFilterInfoTypeSummoner(
            QuestExtMstList::ConvertInfoParamOfQuestExtMstToSummonerID(entry.second), rows);
    }

    for (MstDataLoader* table : tables) table->loadMst();  // a second load replaces the first
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
