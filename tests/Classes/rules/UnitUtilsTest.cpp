#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"

namespace {

// Unit 100: max level 50, growth pattern 3, HP 100 -> 1100, ATK 10 -> 20,
// DEF 0 -> 7, MDEF 50 -> 30 (a stat that falls). Growth rows at levels 1,
// 25 (45 %) and 50 (100 %); level 10 has no row.
class UnitGrowthTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAll();
        auto* u = new UnitMst();
        u->setUnitID(100);
        u->setMaxLv(50);
        u->setGrowType(3);
        u->setHpMin(100);
        u->setHpMax(1100);
        u->setAtkMin(10);
        u->setAtkMax(20);
        u->setDefMin(0);
        u->setDefMax(7);
        u->setMdefMin(50);
        u->setMdefMax(30);
        UnitMstList::shared()->addObject(u);
        for (auto [lv, rate] : {std::pair{1, 0}, {25, 45}, {50, 100}}) {
            auto* g = new UnitGrowMst();
            g->setMaxLv(50);
            g->setGrowType(3);
            g->setLv(lv);
            g->setGrowRate(rate);
            UnitGrowMstList::shared()->addObjectWithKey(g);
        }
    }
    void TearDown() override { clearAll(); }
    static void clearAll() {
        UnitMstList::shared()->removeAllObjects();
        UnitGrowMstList::shared()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static const UnitMst* unit() { return UnitMstList::shared()->getObject(100); }
};

struct GrowthCase {
    int level;
    int hp, atk, def, mdef;
};

TEST_F(UnitGrowthTest, BaseStatsFollowTheGrowthRowCappedAtTheMaxLevel) {
    const GrowthCase cases[] = {
        {1, 100, 10, 0, 50},
        {25, 550, 14, 3, 41},   // 10 * 0.45 = 4.5 -> 14; 7 * 0.45 = 3.15 -> 3; 50 - 9 = 41
        {50, 1100, 20, 7, 30},
        {51, 1100, 20, 7, 30},  // above the max level: the max-level stats
        {99, 1100, 20, 7, 30},
        {10, 100, 10, 0, 50},   // no growth row: rate 0, the level-1 value
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UnitUtils::getUnitBaseHp(unit(), c.level), c.hp);
        EXPECT_EQ(UnitUtils::getUnitBaseAtk(unit(), c.level), c.atk);
        EXPECT_EQ(UnitUtils::getUnitBaseDef(unit(), c.level), c.def);
        EXPECT_EQ(UnitUtils::getUnitBaseMdef(unit(), c.level), c.mdef);
    }
    EXPECT_EQ(UnitUtils::getUnitBaseHp(nullptr, 10), 0);
}

TEST_F(UnitGrowthTest, AUnitRecordCachesItsBaseStatsUntilCleared) {
    auto* rec = new UserUnitInfo();
    rec->setUserUnitID("7");
    rec->setUnitID(100);
    rec->setUnitLv(25);
    EXPECT_EQ(rec->getBaseHp(), 550);
    rec->setUnitLv(50);
    EXPECT_EQ(rec->getBaseHp(), 550);  // cached
    rec->clearBaseParam();
    EXPECT_EQ(rec->getBaseHp(), 1100);
    EXPECT_EQ(rec->getBaseMDef(), 30);

    auto* summoner = new UserUnitInfo();
    summoner->setUserUnitID("-2");
    summoner->setUnitID(100);
    summoner->setUnitLv(50);
    EXPECT_EQ(summoner->getBaseHp(), 0);  // summoners take their stats from the arms
    summoner->setBaseHp(321);
    EXPECT_EQ(summoner->getBaseHp(), 321);
    rec->release();
    summoner->release();
}

}  // namespace
