/*
 * Checks the records built around a unit operation: the fusion result, the list of newly summoned
 * units, and units built from mission deck, storm and arena records. SetUp puts one unit and one
 * growth point into the shared master lists, and the deck and storm cases compute their ATK from
 * these rows. The summon cases put player units into the shared unit list first, because the
 * wrappers are looked up there by user unit ID. Results are read back through getters, so each
 * case covers both the parsing and the stored value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ArenaMst.h"
#include "master/MissionDeckMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/UnitOpeResults.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Unit 100: maximum level 60 along growth type 3, ATK 100 -> 300, HP
// 1000 -> 3000; at level 20 the curve stands at 50 %.
class UnitOpeResults : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        auto* unit = new UnitMst();
        unit->setUnitID(100);
        unit->setMaxLv(60);
        unit->setGrowType(3);
        unit->setHpMin(1000);
        unit->setHpMax(3000);
        unit->setAtkMin(100);
        unit->setAtkMax(300);
        UnitMstList::shared()->addObject(unit);
        auto* point = new UnitGrowMst();
        // The point has to carry the unit's own maximum level and growth type, 60 and 3, for the
        // formula to use it for unit 100.
        point->setMaxLv(60);
        point->setGrowType(3);
        point->setLv(20);
        point->setGrowRate(50);
        UnitGrowMstList::shared()->addObjectWithKey(point);
    }
    // Creates a player unit and hands it to the shared list; the returned pointer is for
    // convenience and is not a reference the caller must release.
    static UserUnitInfo* addUnit(const std::string& id, int unitID, int newFlg) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(id);
        unit->setUnitID(unitID);
        unit->setNewFlg(newFlg);
        UserUnitInfoList::shared()->addObject(unit);
        return unit;
    }
};

// For a repeated kind the first amount wins: "71:1200,72:30,71:5,73" gives 1200 for 71, not 5 or
// 1205. A kind without an amount counts as 0, and a third part, as in "71:-4:9", is ignored. The
// raw text is still returned unchanged.
TEST_F(UnitOpeResults, FusionExperienceKeepsTheFirstAmountOfAKind) {
    struct Case {
        const char* text;
        int exp71, exp72;
    } const cases[] = {
        {"71:1200,72:30,71:5,73", 1200, 30},
        {"72:8", 0, 8},
        {"", 0, 0},
        {"71,72", 0, 0},  // no amounts
        {"71:-4:9", -4, 0},
    };
    MixResult* mix = MixResult::shared();
    for (const Case& c : cases) {
        // Both kinds get 1 here, so an expected 0 below shows that the old amounts were dropped
        // rather than never set.
        mix->setExpInfo("71:1,72:1");  // emptied by the next text
        mix->setExpInfo(c.text);
        EXPECT_EQ(mix->getExp(71), c.exp71) << c.text;
        EXPECT_EQ(mix->getExp(72), c.exp72) << c.text;
        EXPECT_EQ(mix->getExpInfo(), c.text);
    }
}

TEST_F(UnitOpeResults, TheSummonListWrapsEachKnownUnitInOrder) {
    addUnit("u1", 100, 2);
    addUnit("u2", 100, 1);
    NewUserUnitlList::shared()->add("u2");
    // No unit has this ID, so it yields no entry: three IDs go in and two wrappers come out, in
    // the order of the IDs and not of the unit list.
    NewUserUnitlList::shared()->add("gone");
    NewUserUnitlList::shared()->add("u1");
    engine::RefVector<GetUnitInfo> list = NewUserUnitlList::shared()->createGetUnitInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0)->getUserUnitInfo()->getUserUnitID(), "u2");
    // The wrapper's flag is true for the unit's flag value 2 and false for 1.
    EXPECT_FALSE(list.at(0)->getNewFlg());
    EXPECT_EQ(list.at(1)->getUserUnitInfo()->getUserUnitID(), "u1");
    EXPECT_TRUE(list.at(1)->getNewFlg()) << "the first of its kind";
}

TEST_F(UnitOpeResults, AWrappedUnitOutlivesTheUnitListBeingReplaced) {
    addUnit("u1", 100, 0);
    engine::RefPtr<GetUnitInfo> info = GetUnitInfo::create(UserUnitInfoList::shared()->getObjectWithUserUnitID("u1"), true);
    // Clearing the pool here and again after the replacement carries out pending releases, so that
    // the wrapper has to keep the first unit alive by its own reference.
    engine::AutoreleasePool::getInstance()->clear();
    UserUnitInfoList::shared()->removeAllObjects();
    // The replacement reuses the ID "u1" with unit 200; a wrapper that looked its unit up again by
    // ID would answer 200 instead of 100.
    addUnit("u1", 200, 0);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(info->getUnitID(), 100);
    EXPECT_EQ(info->getUserUnitInfo()->getUserUnitID(), "u1");
}

TEST_F(UnitOpeResults, ADeckUnitWithoutAnAtkTextTakesTheGrowthFormula) {
    auto* row = new MissionDeckMst();
    row->setDeckID(40);
    row->setPositionNo(2);
    row->setRole(0);
    row->setUnitID(100);
    row->setUnitLv(20);
    row->setBaseHpText("1234");
    row->setBaseAtkText("");
    // One level covers both skills: the first ten go to QB and the rest to SQB, so 13 reads back
    // as 10 and 3.
    row->setSkillLv(13);
    row->setSkillInfo("501,502");
    row->setAltSkillInfo("61,62");
    row->setLeaderSkillInfo("71,72");
    row->setAltPoint(3);
    row->setSphereInfo("301,302");
    row->setAddHpStP(2);
    // Takes over the reference from new, so the row is released when the test ends.
    engine::RefPtr<MissionDeckMst> held = engine::adoptRef(row);

    engine::RefPtr<NpcUnitInfo> npc = NpcUnitInfo::create();
    // The role starts at 1, which makes the 0 read after parsing proof that the row's role was
    // taken.
    EXPECT_EQ(npc->getrole(), 1);
    npc->parse(row);
    EXPECT_EQ(npc->getBaseAtk(), 200) << "100 + (300 - 100) x 50 %";
    EXPECT_EQ(npc->getBaseHp(), 1234);
    EXPECT_EQ(npc->getMissionDeckNo(), 40);
    EXPECT_EQ(npc->getPosition(), 2);
    EXPECT_EQ(npc->getrole(), 0);
    EXPECT_EQ(npc->getQbSkillID(), 501);
    EXPECT_EQ(npc->getSqbSkillID(), 502);
    EXPECT_EQ(npc->getQbSkillLv(), 10);
    EXPECT_EQ(npc->getSqbSkillLv(), 3);
    EXPECT_EQ(npc->getAltArray(), (std::vector<int>{61, 62}));
    EXPECT_EQ(npc->getLeaderSkillID(), 71);
    EXPECT_EQ(npc->getAltPoint(), 3);
    EXPECT_EQ(npc->getEquipItemIDArray(), (std::vector<int>{301, 302}));
    EXPECT_EQ(npc->getAddHpStP(), 2);
}

TEST_F(UnitOpeResults, ArenaUnitsFillFromTheirRecords) {
    ArenaStormUnitMst storm;
    storm.setStormDeckNo(8);
    storm.setPosition(3);
    storm.setRole(2);
    storm.setUnitID(100);
    storm.setLv(20);
    storm.setAtkDropInfo("drop");
    storm.setEquipInfo("");
    engine::RefPtr<NpcUnitInfo> fromStorm = NpcUnitInfo::create();
    fromStorm->parseStormUnit(&storm);
    EXPECT_EQ(fromStorm->getStormDeckNo(), 8);
    EXPECT_EQ(fromStorm->getrole(), 2);
    EXPECT_EQ(fromStorm->getatkDropInfo(), "drop");
    EXPECT_TRUE(fromStorm->getEquipItemIDArray().empty()) << "an empty text is no sphere";
    EXPECT_EQ(fromStorm->getBaseAtk(), 200) << "no status text: the growth formula";

    engine::RefPtr<UserArenaBattleUnitInfo> arena = engine::adoptRef(new UserArenaBattleUnitInfo());
    arena->unitID = 100;
    arena->userUnitID = "a7";
    arena->lv = 20;
    // The pair is the base value and the added points; being present, it replaces the growth
    // formula, which would give 200 at level 20.
    arena->atkStatus = {150, 4};
    // The empty entry between the commas is skipped and does not become a sphere 0.
    arena->equipText = "301,,302";
    arena->unitText = "last";
    engine::RefPtr<NpcUnitInfo> fromArena = NpcUnitInfo::create();
    fromArena->parse(arena.get());
    EXPECT_EQ(fromArena->getUserUnitID(), "a7");
    EXPECT_EQ(fromArena->getBaseAtk(), 150);
    EXPECT_EQ(fromArena->getAddAtkStP(), 4);
    EXPECT_EQ(fromArena->getEquipItemIDArray(), (std::vector<int>{301, 302}));
    EXPECT_EQ(fromArena->getatkDropInfo(), "last");
}

}  // namespace
