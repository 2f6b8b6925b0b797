/*
 * Checks that a unit group patches one record inside the unit table, while a placement group swaps
 * the whole placement table. Units are read back both by id and by series, because the two views
 * must still agree after the patch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"

namespace {

// Replies whose unit groups patch the unit table and replace the placements.
class UnitGroups : public ReplyFixtureTest {
protected:
    static void addUnit(int id, int series, int rare) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setSeriesID(series);
        unit->setRare(rare);
        unit->setUnitName("unit " + std::to_string(id));
        UnitMstList::shared()->addObject(unit);
    }
    // Gives the ids in the list's own order, so a comparison also catches a unit that moved or is
    // listed twice.
    static std::vector<int> series(int seriesID) {
        UnitMstList::SeriesList out;
        UnitMstList::shared()->MakeListOfSeries(out, seriesID, 0);
        std::vector<int> ids;
        for (const UnitMst* u : out) ids.push_back(u->getUnitID());
        return ids;
    }
};

TEST_F(UnitGroups, AUnitGroupPatchesOneUnitAndEverySeriesStaysWhole) {
    addUnit(10011, 1001, 3);
    // The patched unit sits in the middle of its series: added again instead of patched, it would
    // make five units or turn up at the end.
    addUnit(10012, 1001, 4);
    addUnit(10013, 1001, 5);
    addUnit(20011, 2001, 3);
    auto* placement = new UnitDispPosMst();
    // A unit the reply does not place, so a count of 1 afterwards means this record went.
    placement->setUnitID(777);
    UnitDispPosMstList::shared()->addObject(placement);

    EXPECT_TRUE(parse("unit_groups"));
    UnitMstList* units = UnitMstList::shared();
    EXPECT_EQ(units->getCount(), 4);
    const UnitMst* patched = units->getObject(10012);
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->getUnitName(), "Rina+ patched");
    EXPECT_EQ(patched->getRare(), 5);
    EXPECT_EQ(patched->getAttackType(), 1);
    EXPECT_EQ(units->getObject(10011)->getUnitName(), "unit 10011");
    EXPECT_EQ(series(1001), (std::vector<int>{10011, 10012, 10013}));
    EXPECT_EQ(series(2001), (std::vector<int>{20011}));

    // The placement group replaces the whole placement table.
    UnitDispPosMstList* placements = UnitDispPosMstList::shared();
    ASSERT_EQ(placements->getCount(), 1);
    const UnitDispPosMst* p = placements->getObject(10012, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDispPos().y, 2);
    EXPECT_FLOAT_EQ(p->getDispScale(), 3.0f);
}

}  // namespace
