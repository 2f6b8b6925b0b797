/*
 * Tests the reward, quest extension, quest bonus and reward limit tables, from the parsing of
 * their column texts to the lookups and filters built on the loaded rows. Rows come either from
 * fixture files or from a helper that files them straight into the shared list. The quest
 * extension walks also depend on two switch functions held outside the tables, which decide
 * whether a row is offered; a test may install its own, and they are cleared after each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/MstConditions.h"
#include "master/RewardMst.h"

namespace {

// The reward, quest extension, quest bonus and reward limit tables.
class MasterRewardTables : public MasterFixture {
protected:
    void TearDown() override {
        // The switch functions are shared by the whole process, so those set by one test would
        // still answer in the next if they were not cleared here.
        MstSwitchConditions::set(nullptr, nullptr);
        MasterFixture::TearDown();
    }
    void loadRewards() { ASSERT_EQ(loadFromSource(RewardMstList::shared(), "reward_mst.src.jsonl"), 0); }
    void loadQuestExt() { ASSERT_EQ(loadFromSource(QuestExtMstList::shared(), "quest_ext_mst.src.jsonl"), 0); }

    static std::vector<int> idsOf(const engine::RefVector<QuestExtMst>& rows) {
        std::vector<int> ids;
        for (const QuestExtMst* r : rows) ids.push_back(r->getQuestExtID());
        return ids;
    }
    // Builds a row and files it in the shared list under its own id, so a test can choose scene,
    // info and filing order without a fixture file. The switch columns are left unset.
    static QuestExtMst* row(int id, int sceneType, const std::string& sceneParam, int infoType,
                            const std::string& infoParam) {
        auto* r = new QuestExtMst();
        r->setQuestExtID(id);
        r->setSceneType(sceneType);
        r->setSceneParam(sceneParam);
        r->setInfoType(infoType);
        r->setInfoParam(infoParam);
        QuestExtMstList::shared()->addObject(id, r);
        return r;
    }
};

struct Entry {
    int type, id, count, param;
    // Lets whole vectors of entries be compared with EXPECT_EQ, so order and count are checked
    // along with the values.
    bool operator==(const Entry& o) const {
        return type == o.type && id == o.id && count == o.count && param == o.param;
    }
};

std::vector<Entry> entriesOf(const RewardMst& reward) {
    std::vector<Entry> out;
    for (const auto& i : reward.getRewardInfoList()) out.push_back({i.type, i.id, i.count, i.param});
    return out;
}

TEST_F(MasterRewardTables, RewardTextsGiveEntriesOfFourIntegers) {
    struct Case {
        const char* text;
        std::vector<Entry> expected;
    };
    // A piece needs at least three numbers: "30:500" and "1:2" are dropped, and a missing fourth
    // reads 0. Text that is no number reads 0 and a fifth part is ignored, so "a:b:c:d:e" gives
    // one entry of zeros. An empty part keeps its place: "70::5" puts 5 in the count, not in the
    // id.
    const Case cases[] = {
        {"20:1001:3,90:0:50:1,30:500", {{20, 1001, 3, 0}, {90, 0, 50, 1}}},
        {"1:2:3", {{1, 2, 3, 0}}},
        {"1:2", {}},
        {"", {}},
        {",,", {}},
        {"a:b:c:d:e", {{0, 0, 0, 0}}},
        {"70::5", {{70, 0, 5, 0}}},
    };
    for (const Case& c : cases) {
        RewardMst reward;
        reward.setRewardInfo(c.text);
        EXPECT_EQ(entriesOf(reward), c.expected) << c.text;
    }
    RewardMst twice;  // the setter appends
    twice.setRewardInfo("30:0:1");
    twice.setRewardInfo("90:0:2");
    EXPECT_EQ(entriesOf(twice), (std::vector<Entry>{{30, 0, 1, 0}, {90, 0, 2, 0}}));
    EXPECT_EQ(twice.getExtraInt4(), 0);
}

TEST_F(MasterRewardTables, RewardRowsByIdWithTheirColumns) {
    loadRewards();
    const RewardMstList* list = RewardMstList::shared();
    EXPECT_EQ(list->getCount(), 4);
    const RewardMst* speed = list->getObject(2);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->getName(), "Speed clear");
    EXPECT_EQ(speed->getExtraInt1(), 1);
    EXPECT_EQ(speed->getExtraInt2(), 2);
    EXPECT_EQ(speed->getExtraInt3(), 3);
    EXPECT_EQ(speed->getIconID(), 4);
    EXPECT_EQ(speed->getOpenSwitchInfo(), "30");
    EXPECT_EQ(entriesOf(*speed), (std::vector<Entry>{{70, 0, 100, 0}, {90, 0, 5, 0}, {30, 0, 1500, 0}}));
    EXPECT_EQ(entriesOf(*list->getObject(3)), (std::vector<Entry>{{20, 1001, 3, 0}, {90, 0, 50, 1}}));
    EXPECT_TRUE(list->getObject(4)->getRewardInfoList().empty());
    EXPECT_EQ(list->getObject(1)->getDescription(), "100 experience");
}

TEST_F(MasterRewardTables, ClearBonusTotalsSumTheirTypesOverTheNamedRewards) {
    loadRewards();
    struct Case {
        const char* clearBonus;
        int exp, premium, gold;
    };
    // Type 70 adds to experience, 90 to premium and 30 to gold. Reward 1 gives 100 experience;
    // reward 2 gives 100 experience, 5 premium and 1500 gold; so "1,2" totals 200, 5 and 1500. An
    // id named twice counts twice, while an empty piece and reward 4, which has no entries, add
    // nothing. The type 20 entry of reward 3 goes into none of the totals.
    const Case cases[] = {
        {"1,2", 200, 5, 1500},  // two rewards of 100 experience each
        {"1", 100, 0, 0},
        {"3", 0, 50, 0},  // the piece 30:500 granted nothing
        {"1,1", 200, 0, 0},
        {"2,99,,4", 100, 5, 1500},  // an id missing from the table adds nothing
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ClearBonusTotals t = RewardMstList::shared()->getClearBonusTotals(c.clearBonus);
        EXPECT_EQ(t.exp, c.exp) << c.clearBonus;
        EXPECT_EQ(t.premium, c.premium) << c.clearBonus;
        EXPECT_EQ(t.gold, c.gold) << c.clearBonus;
    }
}

TEST_F(MasterRewardTables, QuestExtensionConversionsNeedTheirTypeAndOnePiece) {
    loadQuestExt();
    const QuestExtMstList* list = QuestExtMstList::shared();
    struct Case {
        int id;
        int areaID;
        int summonerID;
    };
    // 20: two pieces in both; 40: scene and info type 2.
    for (const Case& c : {Case{10, 100, 7}, Case{20, 0, 0}, Case{40, 0, 0}, Case{50, 500, 7}}) {
        const QuestExtMst* r = list->getObject(c.id);
        ASSERT_NE(r, nullptr) << c.id;
        // Zero stands for "no id". A parameter with two pieces gives 0 and not its first piece,
        // and so does a row of another type or a null row, so callers can pass on the result of a
        // failed lookup.
        EXPECT_EQ(QuestExtMstList::ConvertSceneParamOfQuestExtMstToAreaID(r), c.areaID) << c.id;
        EXPECT_EQ(QuestExtMstList::ConvertInfoParamOfQuestExtMstToSummonerID(r), c.summonerID) << c.id;
    }
    EXPECT_EQ(QuestExtMstList::ConvertSceneParamOfQuestExtMstToAreaID(nullptr), 0);
    EXPECT_EQ(QuestExtMstList::ConvertInfoParamOfQuestExtMstToSummonerID(nullptr), 0);
    const QuestExtMst* r = list->getObject(40);
    EXPECT_TRUE(r->IsInSceneType(QuestExtMst::SceneType(2)));
    EXPECT_FALSE(r->IsInSceneType(QuestExtMst::SceneType(QuestExtMst::SceneType::AREA)));
    EXPECT_TRUE(r->IsInInfoType(QuestExtMst::InfoType(2)));
    EXPECT_FALSE(r->IsInInfoType(QuestExtMst::InfoType(QuestExtMst::InfoType::SUMMONER)));
    ASSERT_NE(list->getObjectWithAreaID(100), nullptr);
    EXPECT_EQ(list->getObjectWithAreaID(100)->getQuestExtID(), 10);  // 30 opens it too, later in id
    EXPECT_EQ(list->getObjectWithAreaID(300), nullptr);               // scene type 2
    EXPECT_EQ(list->getObject(10)->getPriority(), 2);
    EXPECT_EQ(list->getObject(10)->getScheduleID(), 3);
}

TEST_F(MasterRewardTables, TheOfferedRowsFollowTheSwitchesInAscendingId) {
    loadQuestExt();
    const QuestExtMstList* list = QuestExtMstList::shared();
    engine::RefVector<QuestExtMst> rows;
    // A row is put in beforehand because an empty list could not show that the call clears it; if
    // it did not, 40 would stand first.
    rows.pushBack(list->getObject(40));  // emptied first
    list->MakeAllQuestExtMstList(rows);
    // Before the switch store answers: 50 needs a switch, nothing hides 60.
    EXPECT_EQ(idsOf(rows), (std::vector<int>{10, 20, 30, 40, 60}));

    // The first function decides whether a needed switch is on, the second whether a hiding switch
    // is on. Row 50 now joins the list because its need is met, and row 60 drops out because its
    // hiding switch is set. The first answers true for an empty text, so rows that need no switch
    // stay.
    MstSwitchConditions::set([](const std::string& need) { return need.empty() || need == "105"; },
                             [](const std::string& hide) { return hide == "106"; });
    list->MakeAllQuestExtMstList(rows);
    EXPECT_EQ(idsOf(rows), (std::vector<int>{10, 20, 30, 40, 50}));

    engine::RefVector<QuestExtMst> story;
    list->MakeQuestExtMstListFilterInfoTypeSummoner(7, story);
    EXPECT_EQ(idsOf(story), (std::vector<int>{10, 30, 50}));  // 40 names 7 under info type 2
    // MakeAllQuestExtMstList empties the list it is given, but this filter does not, so a caller
    // that reuses a list has to clear it first, as done below.
    list->MakeQuestExtMstListFilterInfoTypeSummoner(7, story);
    EXPECT_EQ(idsOf(story), (std::vector<int>{10, 30, 50, 10, 30, 50}));  // appended, not emptied
    story.clear();
    list->MakeQuestExtMstListFilterInfoTypeSummoner(8, story);
    EXPECT_TRUE(story.empty());
}

// Whatever order the rows were filed in, the walks visit them by ascending
// id: the lowest id wins an area, and the offered list is sorted.
TEST_F(MasterRewardTables, QuestExtensionWalksDoNotDependOnTheMapsOrder) {
    std::vector<int> ids = {3, 9, 5, 12, 1};
    // next_permutation stops after the last order in sorting sequence, so starting from the sorted
    // one is what makes the loop cover all 120 orders of the five ids.
    std::sort(ids.begin(), ids.end());
    do {
        QuestExtMstList::shared()->removeAllObjects();
        // All five rows open area 77, so the area lookup has to choose between them, and the
        // answer must be id 1 in each round.
        for (int id : ids) row(id, 1, "77", 1, "4");
        SCOPED_TRACE(::testing::PrintToString(ids));
        const QuestExtMst* first = QuestExtMstList::shared()->getObjectWithAreaID(77);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getQuestExtID(), 1);
        engine::RefVector<QuestExtMst> rows;
        QuestExtMstList::shared()->MakeAllQuestExtMstList(rows);
        EXPECT_EQ(idsOf(rows), (std::vector<int>{1, 3, 5, 9, 12}));
        // Lets go of whatever a round left in the autorelease pool, so that it does not pile up
        // over the 120 rounds.
        engine::AutoreleasePool::getInstance()->clear();
    } while (std::next_permutation(ids.begin(), ids.end()));
}

TEST_F(MasterRewardTables, TheAreaLookupTakesSceneTypeOneOnly) {
    row(4, 2, "100", 1, "");
    EXPECT_EQ(QuestExtMstList::shared()->getObjectWithAreaID(100), nullptr);
    // Row 4 has the lower id and the same area text but scene type 2. Finding 8 shows that the
    // walk passes over it instead of stopping at the first matching text.
    row(8, 1, "100", 2, "");
    ASSERT_NE(QuestExtMstList::shared()->getObjectWithAreaID(100), nullptr);
    EXPECT_EQ(QuestExtMstList::shared()->getObjectWithAreaID(100)->getQuestExtID(), 8);
    EXPECT_EQ(QuestExtMstList::shared()->getObjectWithAreaID(101), nullptr);
}

TEST_F(MasterRewardTables, QuestBonusRowsKeepEveryColumn) {
    ASSERT_EQ(loadFromSource(QuestBonusMstList::shared(), "quest_bonus_mst.src.jsonl"), 0);
    const QuestBonusMst* bonus = QuestBonusMstList::shared()->getObject(1);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getTargetType(), 2);
    EXPECT_EQ(bonus->getTargetText(), "100,101");
    EXPECT_EQ(bonus->getPriority(), 1);
    EXPECT_FLOAT_EQ(bonus->getBonusRate(), 1.5f);
    EXPECT_EQ(bonus->getScheduleID(), 12);
    EXPECT_EQ(QuestBonusMstList::shared()->getObject(2)->getExtraInt2(), 4);
}

TEST_F(MasterRewardTables, ARewardLimitFileOfThreeObjectsLeavesOneRecordUnderIdZero) {
    auto* stale = new RewardLimitMst();
    stale->setRewardLimitID(5);
    // A row is planted under id 5 before the load. The count of 1 below then shows two things: the
    // load emptied the table, and the three objects of the file all went to key 0, where one
    // record remains.
    RewardLimitMstList::shared()->addObject(5, stale);
    ASSERT_EQ(loadFromSource(RewardLimitMstList::shared(), "reward_limit_mst.src.jsonl"), 0);
    const RewardLimitMstList* list = RewardLimitMstList::shared();
    ASSERT_EQ(list->getCount(), 1);
    const RewardLimitMst* only = list->getObject(0);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getExtraText1(), "");
    EXPECT_EQ(only->getExtraText2(), "");
}

}  // namespace
