/*
 * Loads small fixture sources, or JSON lines written inline, into the shared unit tables and
 * compares what their getters give back. Most tests take the same path: a fixture helper fills a
 * shared list, a lookup by id, key or position finds a record, and its parsed fields are checked.
 * The lists are shared objects, so a record taken from one can be replaced by a later load, and
 * several tests check exactly that. The sums over status points also read the unit table, so the
 * units are loaded before them.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"

namespace {

// The unit table and the tables around it, each loaded from its readable
// fixture source.
class MasterUnitTables : public MasterFixture {
protected:
    // ASSERT_EQ leaves only this helper when it fails, not the test that called it. A failed load
    // therefore shows up again as missing units in the checks that follow.
    void loadUnits() { ASSERT_EQ(loadFromSource(UnitMstList::shared(), "unit_mst.src.jsonl"), 0); }

    // Hands out the table's own record, so a later load or removal can end its life; ask again
    // after changing the table. An id without a unit is reported with its number and answered with
    // a blank static record, so the remaining checks run instead of dereferencing null.
    static const UnitMst& unit(int id) {
        const UnitMst* u = UnitMstList::shared()->getObject(id);
        EXPECT_NE(u, nullptr) << id;
        static const UnitMst kNone;
        return u ? *u : kNone;
    }
    // Keeps the list's order, so a comparison with the result checks the order of the units as
    // well as which ones are there.
    static std::vector<int> ids(const UnitMstList::SeriesList& list) {
        std::vector<int> out;
        for (const UnitMst* u : list) out.push_back(u->getUnitID());
        return out;
    }
    // The minimum rarity is inclusive: unit 10011 has rarity 3 and is still listed for minRare 3.
    // The default of 0 is for tests that want the whole series.
    static std::vector<int> series(int seriesID, int minRare = 0) {
        UnitMstList::SeriesList out;
        UnitMstList::shared()->MakeListOfSeries(out, seriesID, minRare);
        return ids(out);
    }
    // A unit line read through the table's reader, as a reply group hands it.
    static void readGroup(const std::string& json) {
        picojson::value group;
        // picojson returns its error as text, and an empty text means the JSON was read. Broken
        // JSON stops here, before a reader is created.
        ASSERT_EQ(picojson::parse(group, json), "");
        auto* reader = new UnitMstResponse();
        EXPECT_TRUE(reader->parse(group));
        // The reader is reference counted, so it is given back with release() and not deleted. It
        // must not be used after this line.
        reader->release();
    }
};

// One fully filled line, unit 10011, is read field by field, then a sparse one, unit 10012, shows
// what a field holds when its key is absent.
TEST_F(MasterUnitTables, EveryFieldOfAUnitLine) {
    loadUnits();
    EXPECT_EQ(UnitMstList::shared()->getCount(), 5);
    const UnitMst& u = unit(10011);
    EXPECT_EQ(u.getUnitName(), "Rina");
    EXPECT_EQ(u.getRare(), 3);
    EXPECT_EQ(u.getSex(), 2);
    EXPECT_EQ(u.getSeriesID(), 1001);
    EXPECT_EQ(u.getRoleList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(u.getMaxLv(), 100);
    EXPECT_EQ(u.getExpPatternID(), "7");
    EXPECT_EQ(u.getStatusPatternID(0), 1);
    EXPECT_EQ(u.getStatusPatternID(1), 2);
    EXPECT_EQ(u.getStatusPatternID(2), 0);
    EXPECT_EQ(u.getGrowType(), 3);
    EXPECT_EQ(u.getHpMin() + u.getHpMax(), 4000);
    EXPECT_EQ(u.getAtkMin() + u.getAtkMax(), 1600);
    EXPECT_EQ(u.getDefMin() + u.getDefMax(), 1200);
    EXPECT_EQ(u.getMdefMin() + u.getMdefMax(), 800);
    EXPECT_EQ(u.getEffectProcessID(), 501);
    // The partition text has the physical share first and the magic share second, so "80,20" gives
    // 80 here and 20 below. The attack type is derived from the same pair.
    EXPECT_EQ(u.getAtkParititionPhysical(), 80);
    EXPECT_EQ(u.getAtkParititionMagic(), 20);
    EXPECT_EQ(u.getMoveSpeed(), 4);
    EXPECT_EQ(u.getActionMoveType(), 1);
    EXPECT_EQ(u.getSkillMoveType(), 3);
    EXPECT_FLOAT_EQ(u.getMoveOffsetPoint().x, 12.5f);  // floats: the fraction stays
    EXPECT_FLOAT_EQ(u.getMoveOffsetPoint().y, -4.0f);
    EXPECT_EQ(u.getQbSkillID(), 10011);
    EXPECT_EQ(u.getSqbSkillID(), 0);
    EXPECT_EQ(u.getSkillID(5), 0);
    EXPECT_EQ(u.getAltSkillArray(), (std::vector<int>{301, 302}));
    EXPECT_EQ(u.getAltSkillID(1), 302);
    EXPECT_EQ(u.getAltPoint(), 5);
    EXPECT_EQ(u.getLeaderSkillID(0), 12010);
    EXPECT_EQ(u.getPassiveSkillGroupID(1), 41);
    EXPECT_EQ(u.getPassiveSkillGroupID(2), 0);  // n equal to the size
    EXPECT_EQ(u.getAiID(), "ai_10011");
    EXPECT_EQ(u.getImgCgg(), "unit_10011_cgg.csv");
    EXPECT_EQ(u.getImgCgsParam(0), "unit_10011_cgs.csv");
    EXPECT_EQ(u.getImgCgsParam(1), "");  // empty pieces keep their place
    EXPECT_EQ(u.getImgCgsParam(2), "idle");
    EXPECT_EQ(u.getImgCgsParam(3), "");
    EXPECT_EQ(u.getBaseImgPos().x, -8);
    EXPECT_EQ(u.getBaseImgPos().y, 16);
    EXPECT_EQ(u.getHomeImgPos().x, 10);
    EXPECT_EQ(u.getHomeImgPos().y, -20);
    EXPECT_FLOAT_EQ(u.getHomeImgScale(), 1.5f);
    EXPECT_EQ(u.getDetailImgPos().x, 4);
    EXPECT_FLOAT_EQ(u.getDetailImgScale(), 1.0f);
    // Values such as 0.8 have no exact binary form, so the scales are compared with the float
    // macro, which accepts a difference of a few units in the last place.
    EXPECT_FLOAT_EQ(u.getConfirmImgScale(), 0.8f);
    EXPECT_EQ(u.getSummonImgPos().x, 0);  // one value: left as it was
    EXPECT_FLOAT_EQ(u.getSummonImgScale(), 1.0f);
    EXPECT_EQ(u.getCutInImgPos().y, 40);
    EXPECT_FLOAT_EQ(u.getCutInImgScale(), 1.2f);
    // Three offsets of one line, each its own text whatever the key order.
    EXPECT_EQ(u.getHpDispPos(), "10,-20");
    EXPECT_EQ(u.getBuffIconDispPos(), "5,6");
    EXPECT_EQ(u.getCursorDispPos(), "7,8");
    // The same texts read as points: "10,-20" gives y -20, "5,6" gives x 5 and "7,8" gives y 8.
    // Checking different halves shows that the three offsets are not mixed up.
    EXPECT_EQ(u.getHpDispPoint().y, -20);
    EXPECT_EQ(u.getBuffIconDispPoint().x, 5);
    EXPECT_EQ(u.getCursorDispPoint().y, 8);
    // This flag tells a face placement that was given from one that was not. It is false for unit
    // 10012 below, whose position and scale then read as 0 and 1.0.
    EXPECT_TRUE(u.isLoadFaceDispStatus());
    EXPECT_EQ(u.getFaceDispPos().x, 12);
    EXPECT_EQ(u.getFaceDispPos().y, 34);
    EXPECT_FLOAT_EQ(u.getFaceDispScale(), 1.0f);
    EXPECT_FLOAT_EQ(u.getFootDispScale(), 0.5f);
    EXPECT_EQ(u.getDictionaryFlag(), 1);
    EXPECT_EQ(u.getDescription(), "A swordswoman of the north.");
    EXPECT_EQ(u.getExtraSphereCnt(), 1);
    EXPECT_EQ(u.getUnitType(), 1);
    EXPECT_EQ(u.getEditStatus(), 2);
    EXPECT_EQ(u.getDispOrder(), 1);
    // Defaults of a line that lacks the keys.
    const UnitMst& plain = unit(10012);
    // Not every default is zero: the after image is 1, the offsets are the text "0,0" and the
    // scale is 1.0. Code that reads an offset always finds two numbers in it, even for a sparse
    // line.
    EXPECT_EQ(plain.getAfterImage(), 1);
    EXPECT_EQ(plain.getMoveOffset(), "0,0");
    EXPECT_EQ(plain.getHpDispPos(), "0,0");
    EXPECT_FALSE(plain.isLoadFaceDispStatus());
    EXPECT_EQ(plain.getFaceDispPos().x, 0);
    EXPECT_FLOAT_EQ(plain.getFaceDispScale(), 1.0f);
    EXPECT_TRUE(plain.getRoleList().empty());
    EXPECT_EQ(plain.getQbSkillID(), 0);
    EXPECT_EQ(unit(10020).getRoleList(), (std::vector<int>{0}));  // an empty role text is one role 0
}

// Each of the two values is reachable through two getters. Both have to give what the file held,
// and a value set by hand must be seen as well.
TEST_F(MasterUnitTables, TheFileBackMoveTypeAndResistancesReachTheBattleGetters) {
    loadUnits();
    const UnitMst& u = unit(10011);
    EXPECT_EQ(u.getBackMoveTypeValue(), 2);
    EXPECT_EQ(u.getBackMoveType(), 2);
    EXPECT_EQ(u.getBadStateResistText(), "10:0:0:0:0:20");
    EXPECT_EQ(u.getBadStateResists(), "10:0:0:0:0:20");
    // The setters still set what the battle reads.
    UnitMst record;
    record.setBackMoveType(4);
    record.setBadStateResists("1:1:1:1:1:1");
    EXPECT_EQ(record.getBackMoveType(), 4);
    EXPECT_EQ(record.getBadStateResists(), "1:1:1:1:1:1");
}

// The larger share decides the type: physical gives 1, magic gives 2, equal shares give 3, and 0
// means that no partition was read.
TEST_F(MasterUnitTables, AttackTypesAndFrames) {
    loadUnits();
    EXPECT_EQ(unit(10011).getAttackType(), 1);  // 80,20
    EXPECT_EQ(unit(10012).getAttackType(), 2);  // 50,80
    EXPECT_EQ(unit(10013).getAttackType(), 3);  // 50,50
    EXPECT_EQ(unit(10030).getAttackType(), 0);  // no partition read
    // A record outside any table is enough here, since the type is worked out when the text is
    // set.
    UnitMst record;
    record.setAtkPartitionText("80,20");
    record.setAtkPartitionText("");  // no value: the type stays
    EXPECT_EQ(record.getAttackType(), 1);
    // A difference of one point is enough: 74 against 75 already counts as magic, type 2.
    record.setAtkPartitionText("74,75");
    EXPECT_EQ(record.getAttackType(), 2);

    struct Frame {
        int element;
        const char* name;
    };
    // Elements 1 and 6 have frames of their own. The values just outside that range, 0 and 7, and
    // the negative -1 all fall back to frame 7, so a frame name exists for them too.
    for (const Frame& f : {Frame{1, "chara_frame_1.png"}, Frame{6, "chara_frame_6.png"}, Frame{0, "chara_frame_7.png"},
                           Frame{7, "chara_frame_7.png"}, Frame{-1, "chara_frame_7.png"}}) {
        record.setElement(f.element);
        EXPECT_EQ(record.getSpriteFrameName(), f.name) << f.element;
    }
    // The same fallback reached from a loaded unit, with the element as the table left it and not
    // one set by the test.
    EXPECT_EQ(unit(10020).getSpriteFrameName(), "chara_frame_7.png");
}

// Unit 5 is on the first and third lines. The third replaces the record, so the name becomes
// "second", while the series list still reads 5, 6: a replacement keeps the place of the first add
// and does not add a second entry.
TEST_F(MasterUnitTables, TwoLinesOfOneUnitLeaveOneRecordAndOneSeriesEntry) {
    ASSERT_EQ(loadLines(UnitMstList::shared(),
                        "{\"pn16CNah\":\"5\",\"9PsmH7tz\":\"50\",\"utP1c0CD\":\"first\"}\n"
                        "{\"pn16CNah\":\"6\",\"9PsmH7tz\":\"50\"}\n"
                        "{\"pn16CNah\":\"5\",\"9PsmH7tz\":\"50\",\"utP1c0CD\":\"second\"}\n"),
              0);
    EXPECT_EQ(UnitMstList::shared()->getCount(), 2);
    EXPECT_EQ(unit(5).getUnitName(), "second");
    EXPECT_EQ(series(50), (std::vector<int>{5, 6}));
}

TEST_F(MasterUnitTables, SeriesListsByRarityInTheOrderAdded) {
    loadUnits();
    // Raising the minimum from 3 to 4 drops 10011 alone, and 6 is above all three units of the
    // series. The order stays that of adding, whatever the limit.
    EXPECT_EQ(series(1001, 3), (std::vector<int>{10011, 10012, 10013}));
    EXPECT_EQ(series(1001, 4), (std::vector<int>{10012, 10013}));
    EXPECT_EQ(series(1001, 6), std::vector<int>{});
    // The size is remembered because a lookup with a map's operator[] would quietly create an
    // empty entry for series 4242.
    const size_t known = UnitMstList::shared()->getSeriesIndex().size();
    UnitMstList::SeriesList out;
    // The output list starts with a unit in it, so finding it empty afterwards proves that the
    // call clears what the caller passed in.
    out.pushBack(UnitMstList::shared()->getObject(10030));
    UnitMstList::shared()->MakeListOfSeries(out, 4242, 0);
    EXPECT_TRUE(out.empty());  // an absent series: emptied, nothing listed
    EXPECT_EQ(UnitMstList::shared()->getSeriesIndex().size(), known);  // and nothing inserted

    UnitMstList::SeriesMap bySeries;
    // Four ids give two entries: 99999 has no unit and is passed over, and 10012 and 10013 share
    // series 1001. With the last argument true, 10013 takes the place of 10012 there.
    UnitMstList::shared()->MakeUnitMstMapListKeySeries(bySeries, {10012, 99999, 10030, 10013}, true);
    ASSERT_EQ(bySeries.size(), 2u);
    EXPECT_EQ(ids(bySeries.at(1001)), (std::vector<int>{10013}));  // the later unit of the series wins
    EXPECT_EQ(ids(bySeries.at(1003)), (std::vector<int>{10030}));
}

TEST_F(MasterUnitTables, AReplyGroupOfOneUnitReplacesOnlyThatUnit) {
    loadUnits();
    // The group holds a single unit out of five. Unlike a load of a whole file, a reply must
    // update that record and leave the other four alone, so the count stays 5.
    readGroup(R"([{"pn16CNah":"10012","utP1c0CD":"Rina+ new","7ofj5xa1":"4","9PsmH7tz":"1001"}])");
    EXPECT_EQ(UnitMstList::shared()->getCount(), 5);
    EXPECT_EQ(unit(10012).getUnitName(), "Rina+ new");
    EXPECT_EQ(unit(10011).getUnitName(), "Rina");
    // Every unit keeps its place in its series.
    EXPECT_EQ(series(1001), (std::vector<int>{10011, 10012, 10013}));
    EXPECT_EQ(series(1002), (std::vector<int>{10020}));
    EXPECT_EQ(series(1003), (std::vector<int>{10030}));
    EXPECT_EQ(UnitMstList::shared()->getSeriesIndex().size(), 3u);

    // A unit that moves to another series leaves its old one.
    readGroup(R"([{"pn16CNah":"10013","9PsmH7tz":"1003","7ofj5xa1":"5"}])");
    // Unit 10013 goes from 1001 to 1003 and is listed ahead of 10030. The place in a series
    // follows when a unit was first added to the table, not when it joined that series.
    EXPECT_EQ(series(1001), (std::vector<int>{10011, 10012}));
    EXPECT_EQ(series(1003), (std::vector<int>{10013, 10030}));  // first added before 10030

    // An empty group changes nothing.
    readGroup("[]");
    EXPECT_EQ(series(1001), (std::vector<int>{10011, 10012}));
    EXPECT_EQ(UnitMstList::shared()->getCount(), 5);
}

// The table offers its records by position as well as by id. After a replacement both ways must
// lead to the new record, or a reader going by position would reach a freed one.
TEST_F(MasterUnitTables, TheIndexNeverHoldsAReplacedUnit) {
    loadUnits();
    UnitMstList* list = UnitMstList::shared();
    const UnitMst* old = list->getObject(10011);
    bool seen = false;
    // Walking all positions before the replacement matters: an index first built afterwards would
    // hold the new record anyway, and the test would show nothing.
    for (int i = 0; i < list->getCount(); ++i) seen = seen || list->getObjectAtIndex(i) == old;
    ASSERT_TRUE(seen);  // the index is built and holds the unit
    // Both sides just outside the valid range, -1 and the count itself, answer null, so valid
    // positions run from 0 to the count minus 1.
    EXPECT_EQ(list->getObjectAtIndex(-1), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(list->getCount()), nullptr);

    auto* replacement = new UnitMst();
    replacement->setUnitID(10011);
    replacement->setSeriesID(1001);
    replacement->setUnitName("replaced");
    list->addObject(replacement);
    // Draining the pool carries out releases that were put off, so the replaced record is gone if
    // nothing else holds it. The old pointer must not be read from here on.
    engine::AutoreleasePool::getInstance()->clear();
    std::set<const UnitMst*> indexed;
    for (int i = 0; i < list->getCount(); ++i) indexed.insert(list->getObjectAtIndex(i));
    // Five positions giving five different pointers means no record is listed twice. With the
    // replacement among them, the old record's place has been taken over.
    EXPECT_EQ(indexed.size(), 5u);
    EXPECT_TRUE(indexed.count(replacement));
    EXPECT_EQ(series(1001), (std::vector<int>{10011, 10012, 10013}));
    EXPECT_EQ(UnitMstList::shared()->getObject(10011)->getUnitName(), "replaced");
}

TEST_F(MasterUnitTables, DisplayOrdersKeysListsAndCopies) {
    UnitMstList* list = UnitMstList::shared();
    // An empty table answers 0 for the highest order and null for a lookup, so callers can ask
    // before anything is loaded.
    EXPECT_EQ(list->getMaxDispOrder(), 0);
    EXPECT_EQ(list->getObjectAtDispOrder(0), nullptr);
    loadUnits();
    EXPECT_EQ(list->getMaxDispOrder(), 9);
    ASSERT_NE(list->getObjectAtDispOrder(4), nullptr);
    EXPECT_EQ(list->getObjectAtDispOrder(4)->getUnitID(), 10030);
    EXPECT_EQ(list->getObjectAtDispOrder(77), nullptr);
    std::vector<int> keys = list->getAllKeys();
    // Sorted before comparing, so the test does not depend on the order in which the table returns
    // its keys.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int>{10011, 10012, 10013, 10020, 10030}));
    EXPECT_EQ(list->getList().size(), 5u);

    // The copied map holds references of its own. It is taken before the table is emptied and read
    // after the pool is drained, when only those references can keep the records alive.
    engine::RefMap<int, UnitMst> copy = list->getMapList();
    list->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(list->getCount(), 0);
    // The series index has to be emptied together with the table, since its lists point at the
    // same records.
    EXPECT_TRUE(list->getSeriesIndex().empty());
    ASSERT_TRUE(copy.contains(10020));
    EXPECT_EQ(copy.at(10020)->getUnitName(), "Grey");  // the copy's own reference keeps it
}

// Building the dummy replaces the five loaded units with two, 10011 and 10030, instead of adding
// to them.
TEST_F(MasterUnitTables, TheDummyTable) {
    loadUnits();
    UnitMstList::shared()->createDummy();
    EXPECT_EQ(UnitMstList::shared()->getCount(), 2);
    for (int id : {10011, 10030}) {
        // Adds the unit id to each failure message inside the loop, which otherwise would not say
        // which of the two units was wrong.
        SCOPED_TRACE(id);
        const UnitMst& u = unit(id);
        EXPECT_FALSE(u.getUnitName().empty());
        EXPECT_EQ(u.getRare(), 2);
        EXPECT_EQ(u.getHpMin(), 100);
        EXPECT_EQ(u.getQbSkillID(), 10011);
        EXPECT_EQ(u.getLeaderSkillID(0), 12010);
        // Loaded from the fixture, unit 10011 had back move type 2 and other resistances. The
        // values 1 and all zeros show that nothing of the loaded record is left.
        EXPECT_EQ(u.getBackMoveType(), 1);
        EXPECT_EQ(u.getBadStateResists(), "0:0:0:0:0:0");
        EXPECT_EQ(u.getHpDispPoint().y, -20);
    }
    EXPECT_NE(unit(10011).getUnitName(), unit(10030).getUnitName());
}

TEST_F(MasterUnitTables, GrowthPointsByTheirTextKey) {
    // The key joins maximum level, growth type and level in that order, with underscores between
    // them.
    EXPECT_EQ(UnitGrowMstList::getKey(80, 3, 45), "80_3_45");
    ASSERT_EQ(loadFromSource(UnitGrowMstList::shared(), "unit_grow_mst.src.jsonl"), 0);
    UnitGrowMstList* list = UnitGrowMstList::shared();
    EXPECT_EQ(list->getCount(), 5);
    ASSERT_NE(list->getObjectWithKey(80, 3, 45), nullptr);
    EXPECT_EQ(list->getObjectWithKey(80, 3, 45)->getGrowRate(), 35);  // the second of two
    EXPECT_EQ(list->getObjectWithKey(80, 4, 2)->getGrowRate(), 2);     // "2.5"
    EXPECT_EQ(list->getObjectWithKey(100, 3, 50)->getGrowRate(), 40);
    // Only an exact key matches: level 50 has a row and level 51 does not, and no neighbouring row
    // is used in its place.
    EXPECT_EQ(list->getObjectWithKey(100, 3, 51), nullptr);
    auto* point = new UnitGrowMst();
    point->setMaxLv(100);
    point->setGrowType(3);
    point->setLv(50);
    point->setGrowRate(41);
    // The key is made from the record's own fields, so they must all be set before this call. Here
    // it becomes "100_3_50", which is taken, so the rate changes from 40 to 41 and the count stays
    // 5.
    list->addObjectWithKey(point);
    EXPECT_EQ(list->getObjectWithKey(100, 3, 50)->getGrowRate(), 41);
    EXPECT_EQ(list->getCount(), 5);
}

// Rows are appended and not keyed, so a repeated pair stays in the list and a lookup by two
// numbers returns the first match. The form with one number takes a position counted from 0.
TEST_F(MasterUnitTables, ExperienceRowsInFileOrder) {
    ASSERT_EQ(loadFromSource(UnitExpMstList::shared(), "unit_exp_mst.src.jsonl"), 0);
    UnitExpMstList* list = UnitExpMstList::shared();
    EXPECT_EQ(list->getCount(), 5);  // equal rows both stay
    EXPECT_EQ(list->getObject(7, 2)->getNeedExp(), 100);
    EXPECT_EQ(list->getObject(8, 2)->getNeedExp(), 90);  // the first of the two
    EXPECT_EQ(list->getObject(4)->getNeedExp(), 95);     // by position
    EXPECT_EQ(list->getObject(7, 4), nullptr);
}

TEST_F(MasterUnitTables, StatusPointSums) {
    // The units come first because the sums depend on the unit's own record: its maximum level
    // limits which rows count, and an id without a unit sums to 0.
    loadUnits();
    ASSERT_EQ(loadFromSource(UnitLvStatusPointMstList::shared(), "unit_lv_status_p_mst.src.jsonl"), 0);
    ASSERT_EQ(loadFromSource(UnitBattleCntStatusPointMstList::shared(), "unit_battle_cnt_status_p_mst.src.jsonl"),
              0);
    UnitLvStatusPointMstList* byLevel = UnitLvStatusPointMstList::shared();
    // Rows at levels 1, 10 and 200 for a unit of maximum level 100.
    EXPECT_EQ(byLevel->getStatusPointMax(10011, 5), 8);
    // Starts at 10 to show that points are added to the caller's value and not written over it:
    // the level-1 row gives 3, so 10 becomes 13. A caller who wants a plain sum must pass in 0.
    int earned = 10;
    EXPECT_EQ(byLevel->getStatusPointMax(10011, 5, &earned), 8);
    EXPECT_EQ(earned, 13);  // only the level-1 row's points added
    earned = 0;
    // At level 100 the rows of levels 1 and 10 are both earned, 3 + 5 = 8, equal to the maximum.
    // The row at level 200 lies above the unit's maximum level and counts in neither sum.
    EXPECT_EQ(byLevel->getStatusPointMax(10011, 100, &earned), 8);
    EXPECT_EQ(earned, 8);
    EXPECT_EQ(byLevel->getObject(2, 1)->getStatusPoint(), 7);
    EXPECT_EQ(byLevel->getObject(2, 2), nullptr);

    EXPECT_EQ(UnitBattleCntStatusPointMstList::shared()->getStatusPointMax(10011), 6);
    EXPECT_EQ(UnitBattleCntStatusPointMstList::shared()->getObject(0)->getConditionText(), "win");
    EXPECT_EQ(UnitBattleCntStatusPointMstList::shared()->getObject(1)->getBattleCnt(), 50);

    // A unit id without a unit: 0, and nothing added.
    earned = 4;
    EXPECT_EQ(byLevel->getStatusPointMax(55555, 5, &earned), 0);
    EXPECT_EQ(earned, 4);
    EXPECT_EQ(UnitBattleCntStatusPointMstList::shared()->getStatusPointMax(55555), 0);
}

// A row can be found from either end: by the unit that evolves or by the unit it becomes. The
// material text is cut into entries of type, id and number.
TEST_F(MasterUnitTables, EvolutionMaterials) {
    ASSERT_EQ(loadFromSource(UnitClassUpMstList::shared(), "unit_class_up_mst.src.jsonl"), 0);
    UnitClassUpMstList* list = UnitClassUpMstList::shared();
    const UnitClassUpMst* first = list->getObjectAtUnitID(10011);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getClassUpUnitID(), 10012);
    EXPECT_EQ(first->getCostInfo(), "30:0:5000");
    EXPECT_EQ(first->getNeedSwitchInfo(), "4");
    ASSERT_EQ(first->getElemListSize(), 3);
    EXPECT_EQ(first->getElemType(1), 20);
    EXPECT_EQ(first->getElemID(1), 20001);
    EXPECT_EQ(first->getElemNum(1), 2);
    // An index outside the list, on either side, answers -1 from all three getters. That differs
    // from 0, so a missing entry cannot be taken for a real zero.
    EXPECT_EQ(first->getElemType(3), -1);
    EXPECT_EQ(first->getElemID(-1), -1);
    EXPECT_EQ(first->getElemNum(3), -1);

    // "1:20001:2,20:5,,22:7:3": the short and the empty entries are passed over.
    const UnitClassUpMst* second = list->getObjectAtClassUpUnitID(10013);
    ASSERT_NE(second, nullptr);
    // Of the four pieces only the complete ones are kept. "22:7:3" is the last piece of the text
    // but gets index 1, so an index counts kept entries and not positions in the text.
    ASSERT_EQ(second->getElemListSize(), 2);
    EXPECT_EQ(second->getElemType(0), 1);
    EXPECT_EQ(second->getElemID(0), 20001);
    EXPECT_EQ(second->getElemNum(0), 2);
    EXPECT_EQ(second->getElemType(1), 22);
    EXPECT_EQ(list->getObjectAtUnitID(10030)->getElemListSize(), 0);  // an empty text
    // The two lookups do not stand in for each other: 10013 is only ever the result of an
    // evolution here, and 10011 only the start of one.
    EXPECT_EQ(list->getObjectAtUnitID(10013), nullptr);
    EXPECT_EQ(list->getObjectAtClassUpUnitID(10011), nullptr);
}

TEST_F(MasterUnitTables, UnitTypes) {
    ASSERT_EQ(loadFromSource(UnitTypeMstList::shared(), "unit_type_mst.src.jsonl"), 0);
    ASSERT_EQ(UnitTypeMstList::shared()->getCount(), 2);
    // The argument is a position, not a type id: the type with id 1 sits at position 0.
    const UnitTypeMst* t = UnitTypeMstList::shared()->getObject(0);
    EXPECT_EQ(t->getUnitTypeID(), 1);
    EXPECT_EQ(t->getTypeText1(), "Balanced");
    EXPECT_EQ(t->getTypeText4(), "c");
    EXPECT_EQ(UnitTypeMstList::shared()->getObject(1)->getTypeText5(), "e");
}

TEST_F(MasterUnitTables, PlacementsByUnitAndScreenKind) {
    ASSERT_EQ(loadFromSource(UnitDispPosMstList::shared(), "unit_disp_pos_mst.src.jsonl"), 0);
    UnitDispPosMstList* list = UnitDispPosMstList::shared();
    EXPECT_EQ(list->getCount(), 4);
    const UnitDispPosMst* p = list->getObject(10011, 2);
    ASSERT_NE(p, nullptr);
    // Comparing the pointers tells which of the two matching rows was returned, which equal field
    // values could not.
    EXPECT_EQ(p, list->getObject(1));  // the first of the two for that screen kind
    EXPECT_EQ(p->getOtherImageNum(), 0);
    EXPECT_EQ(p->getDispPos().x, 10);
    EXPECT_EQ(p->getDispPos().y, -20);
    EXPECT_FLOAT_EQ(p->getDispScale(), 1.0f);
    EXPECT_FLOAT_EQ(list->getObject(2)->getDispScale(), 0.5f);
    const UnitDispPosMst* single = list->getObject(10030, 2);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getDispPos().x, 0);  // one piece: no position
    // The unit has rows for another screen kind, but none of them is used as a substitute; the
    // caller must expect null.
    EXPECT_EQ(list->getObject(10011, 3), nullptr);
}

TEST_F(MasterUnitTables, DownloadCommentsOfDictionaryUnits) {
    loadUnits();
    ASSERT_EQ(loadFromSource(UnitExplainMstList::shared(), "unit_explain_mst.src.jsonl"), 0);
    UnitExplainMstList* list = UnitExplainMstList::shared();
    // Five records are held, while the download list checked below offers two units. Being stored
    // does not mean being offered.
    EXPECT_EQ(list->getCount(), 5);
    const UnitExplainMst* rina = list->getObject(10011);
    ASSERT_NE(rina, nullptr);
    EXPECT_EQ(rina->getComment1(), "First words");
    EXPECT_EQ(rina->getComment2(), "Second words");
    EXPECT_EQ(rina->getComment3(), "Third words");
    EXPECT_EQ(rina->getUnitDesc(), "Rina's story");
    EXPECT_EQ(rina->getShortInfo(), "Sword");
    EXPECT_EQ(rina->getExplainText7(), "t7");
    EXPECT_EQ(list->getObject(10012)->getDownloadComment(), "Rina+ is ready.");  // the later line
    // Gathered in a set so that the order of the returned list does not matter.
    std::set<int> listed;
    for (const UnitExplainMst* e : list->getDownloadCommnetList()) listed.insert(e->getUnitID());
    EXPECT_EQ(listed, (std::set<int>{10011, 10012}));
}

TEST_F(MasterUnitTables, AlternativePicturesAreKeptButNeverOffered) {
    ASSERT_EQ(loadFromSource(UnitOtherImgMstList::shared(), "unit_other_img_mst.src.jsonl"), 0);
    UnitOtherImgMstList* list = UnitOtherImgMstList::shared();
    // Fatal on purpose, since the lines below dereference the record at position 0.
    ASSERT_EQ(list->getCount(), 2);  // appended, not dropped
    const UnitOtherImgMst* first = list->getObject(0);
    EXPECT_EQ(first->getUnitID(), 10011);
    EXPECT_EQ(first->getOtherImageNum(), 1);
    EXPECT_EQ(first->getNeedSwithInfo(), "7");
    EXPECT_EQ(first->getFaceDispPos().y, 4);
    EXPECT_FLOAT_EQ(first->getFaceDispScale(), 2.0f);
    EXPECT_FLOAT_EQ(first->getFootDispScale(), 1.0f);
    // Unit 10011 does have a picture, the one just read by position, and still its list is empty.
    // Callers must cope with an empty list for any unit tested here.
    EXPECT_TRUE(list->getList(10011).empty());
    EXPECT_TRUE(list->getList(10012).empty());
    // A later load replaces the pictures.
    ASSERT_EQ(loadLines(list, "{\"pn16CNah\":\"1\"}\n"), 0);
    EXPECT_EQ(list->getCount(), 1);
}

}  // namespace
