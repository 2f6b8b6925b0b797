#include "RulesFixture.h"
#include "rules/GameUtils.h"

namespace {

class MissionDeckRulesTest : public RulesFixture {
protected:
    // Areas: 1 and 2 are roots; 20 sits in 2, 21 in 20; 5 is a root of type 5.
    static void areas() {
        for (auto [id, type, parent] : {std::tuple{1, 0, 0}, {2, 0, 0}, {20, 3, 2}, {21, 100, 20}, {5, 5, 0}}) {
            auto* a = new AreaMst();
            a->setAreaID(id);
            a->setAreaType(type);
            a->setParentAreaID(parent);
            AreaMstList::shared()->addObject(a);
        }
    }
    static void mission(int id, int area, int missionType = 0, int questType = 0, int bgm = 0, int bossBgm = 0) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(area);
        m->setMissionType(missionType);
        m->setQuestType(questType);
        m->setNormalBgmID(bgm);
        m->setBossBgmID(bossBgm);
        MissionMstList::shared()->addObject(m);
    }
};

TEST_F(MissionDeckRulesTest, MissionKindsFollowTheAreaChainAndTheRow) {
    areas();
    mission(100, 1);
    mission(200, 21, 12, 5);
    mission(300, 5, 0, 6);
    mission(400, 999);  // its area has no row
    struct Case {
        int id;
        bool normal, dimension, laboratory, quelhun, trial;
    } cases[] = {
        {100, true, false, false, false, false},
        {200, false, true, false, true, true},
        {300, false, false, true, false, true},
        {400, false, false, false, false, false},
        {999, false, false, false, false, false},  // no mission row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GameUtils::isNormalMission(c.id), c.normal);
        EXPECT_EQ(GameUtils::isDimentionMission(c.id), c.dimension);
        EXPECT_EQ(GameUtils::isLaboratoryMission(c.id), c.laboratory);
        EXPECT_EQ(GameUtils::isQuelhunMission(c.id), c.quelhun);
        EXPECT_EQ(GameUtils::isTrialMission(c.id), c.trial);
    }
}

TEST_F(MissionDeckRulesTest, AnAreaChainThatLoopsEnds) {
    for (auto [id, parent] : {std::pair{7, 8}, {8, 7}}) {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setParentAreaID(parent);
        AreaMstList::shared()->addObject(a);
    }
    mission(700, 7);
    EXPECT_FALSE(GameUtils::isNormalMission(700));
    EXPECT_FALSE(GameUtils::isDimentionMission(700));
}

TEST_F(MissionDeckRulesTest, MissionMusicNamesTheSoundFile) {
    auto* s = new SoundMst();
    s->setSoundID(11);
    s->setSoundFile("bgm_field_01");
    SoundMstList::shared()->addObject(11, s);
    mission(100, 1, 0, 0, 11, 12);
    EXPECT_EQ(GameUtils::getMissionNormalBgm(100), "bgm_field_01");
    EXPECT_EQ(GameUtils::getMissionBossBgm(100), "");  // no sound row 12
    EXPECT_EQ(GameUtils::getMissionNormalBgm(101), "");
}

TEST_F(MissionDeckRulesTest, TheDropFilterKeepsEntriesOfOneKind) {
    const struct {
        const char* drops;
        int kind;
        const char* expected;
    } cases[] = {
        {"3:1001:2,5:7:1,3:1002:1", 3, "3:1001:2,3:1002:1,"},
        {"3:1001:2,5:7:1,3:1002:1", 5, "5:7:1,"},
        {"3:1001:2:9", 3, "3:1001:2,"},  // only the first three fields
        {"33:1:1", 3, ""},
        {"", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drops);
        MissionRewardInfo::shared()->setRewardDropInfo(c.drops);
        EXPECT_EQ(GameUtils::getMissionDropInfoWithCommonType(c.kind), c.expected);
    }
}

TEST_F(MissionDeckRulesTest, DeckSearchFindsUnitsAndGuestsOfTheKind) {
    UserState::shared()->setFunctionType(1);
    addDeck(1, 0, {"11", "12"});
    addDeck(1, 1, {"13", "g:5001"});
    addDeck(3, 0, {"31"});
    addDeck(100, 7, {"71"});
    EXPECT_TRUE(GameUtils::isDeckUnit("11"));
    EXPECT_TRUE(GameUtils::isDeckUnit("13"));
    EXPECT_TRUE(GameUtils::isDeckUnit("5001"));
    EXPECT_FALSE(GameUtils::isDeckUnit("31"));
    EXPECT_TRUE(GameUtils::isDeckUnit("31", 3, 3, 0));
    EXPECT_TRUE(GameUtils::isDeckUnit("71", 100, 100, 7));
    EXPECT_FALSE(GameUtils::isDeckUnit("71", 100, 100, 6));
    EXPECT_TRUE(GameUtils::checkEvoContainDeck("31"));
    EXPECT_TRUE(GameUtils::checkEvoContainDeck("12"));
    EXPECT_FALSE(GameUtils::checkEvoContainDeck("99"));

    // Only deck 1 is in use.
    auto* actual = new UserActualInfo();
    actual->setDeckKind(1);
    actual->setActiveDeckNum(1);
    UserActualInfoList::shared()->addObject(1, actual);
    EXPECT_FALSE(GameUtils::isCurrentDeckUnit("11"));
    EXPECT_TRUE(GameUtils::isCurrentDeckUnit("13"));
    EXPECT_TRUE(GameUtils::isCurrentDeckUnit("71", 100, 100, 7));
}

TEST_F(MissionDeckRulesTest, DeckSearchFindsTemporaryCopiesUntilTheyAreRemoved) {
    UserState::shared()->setFunctionType(1);
    addDeck(1, 0, {"11", "g:5001"});
    addDeck(1, 1, {"12"});
    EXPECT_FALSE(GameUtils::isDeckUnit("12", 101, 101, 0));
    UserPartyDeckList::shared()->SetupPartyInfoListOfFunctionTypeTemporary(1, 1);
    for (const char* id : {"11", "12", "5001"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(GameUtils::isDeckUnit(id, 101, 101, 0));
    }
    UserActualInfoList::shared()->setActiveDeckNum(1, 101);
    EXPECT_TRUE(GameUtils::isCurrentDeckUnit("12", 101, 101, 0));
    EXPECT_FALSE(GameUtils::isCurrentDeckUnit("11", 101, 101, 0));
    UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
    EXPECT_FALSE(GameUtils::isDeckUnit("11", 101, 101, 0));
    EXPECT_TRUE(GameUtils::isDeckUnit("11"));
}

TEST_F(MissionDeckRulesTest, PossessionLimitsByKind) {
    teamLevel(100, 10, 30);
    // 94 units and the summoner make 95 against a maximum of 100.
    for (int i = 0; i < 94; ++i) addUserUnit(std::to_string(i + 1), 100);
    EXPECT_TRUE(GameUtils::checkLimitCnt(10, 5));
    addUserUnit("95", 100);
    EXPECT_FALSE(GameUtils::checkLimitCnt(10, 5));
    EXPECT_TRUE(GameUtils::checkLimitCnt(10, 4));
    EXPECT_TRUE(GameUtils::checkLimitCnt(10, 5, 0, 2));  // summoner 2 holds none

    EXPECT_TRUE(GameUtils::checkLimitCnt(99, 1000000));
    EXPECT_TRUE(GameUtils::checkLimitCnt(50, 1000000));
    EXPECT_FALSE(GameUtils::checkLimitCnt(60, 0));

    defineConstant("MAX_ZOD_CNT", "1000");
    balance(30, 0, 990);
    EXPECT_TRUE(GameUtils::checkLimitCnt(30, 10));
    EXPECT_FALSE(GameUtils::checkLimitCnt(30, 11));
    // The sum is taken in 64 bits: a huge gain never wraps into room.
    defineConstant("MAX_ZOD_CNT", "2147483647");
    EXPECT_FALSE(GameUtils::checkLimitCnt(30, 2147483647));
    // Team exp is capped at the int maximum.
    EXPECT_TRUE(GameUtils::checkLimitCnt(70, 2147483647));
    UserTeamInfo::shared()->setExp(1);
    EXPECT_FALSE(GameUtils::checkLimitCnt(70, 2147483647));

    // Items ask the item room test with b as the item id and c as the summoner.
    defineConstant("MAX_ITEM_CNT", "99");
    auto* item = new ItemMst();
    item->setItemID(500);
    item->setFrameLimit(10);
    ItemMstList::shared()->addObject(500, item);
    EXPECT_TRUE(GameUtils::checkLimitCnt(20, 99, 500, 1));
    EXPECT_FALSE(GameUtils::checkLimitCnt(20, 100, 500, 1));
}

TEST_F(MissionDeckRulesTest, NewFlgDownAllClearsTheStoredNewUnits) {
    UserState::shared()->addNewUserUnitIdList("11");
    UserState::shared()->addNewUserUnitIdList("12");
    GameUtils::newFlgDownAll();
    EXPECT_TRUE(UserState::shared()->getNewUserUnitIdList().empty());
}

}  // namespace
