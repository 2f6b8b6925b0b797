#include <gtest/gtest.h>

#include <string>

#include "base/AutoreleasePool.h"
#include "master/UnitMst.h"
#include "player/UserSwitchInfo.h"

namespace {

// Units of two series, each with its dictionary bit.
class DimensionStory : public ::testing::Test {
protected:
    void SetUp() override {
        addUnit(map[1001], 10011, 0);
        addUnit(map[1001], 10012, 1);
        addUnit(map[2001], 20011, 5);
    }
    void TearDown() override {
        map.clear();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void addUnit(UnitMstList::SeriesList& list, int id, int bit) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setDictionaryBit(bit);
        list.pushBack(unit);
        unit->release();
    }

    UnitMstList::SeriesMap map;
};

TEST_F(DimensionStory, EntryByConditionTypeAndTheUnitsOwnBits) {
    struct Case {
        int type;
        const char* value;
        bool expected;
    };
    const Case cases[] = {
        {0, "", true},
        {1, "84", true},   // bit 0 (series 1001) and bit 5 (series 2001)
        {1, "8", false},   // series 2001 has no unit with its bit on
        {1, "44", true},   // bit 1 serves series 1001 as well
        {1, "04", false},
        {2, "04", true},   // any unit of any series
        {2, "4", true},
        {2, "2", false},   // bit 2: nobody's
        {2, "", false},
        {3, "FF", false},
        {-1, "FF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.value);
        EXPECT_EQ(UserSwitchInfoList::IsAbleDepartDimentionStoryQuest(c.type, map, c.value), c.expected);
    }
    // No series: every series (none) qualifies, no unit does.
    UnitMstList::SeriesMap none;
    EXPECT_TRUE(UserSwitchInfoList::IsAbleDepartDimentionStoryQuest(1, none, "FF"));
    EXPECT_FALSE(UserSwitchInfoList::IsAbleDepartDimentionStoryQuest(2, none, "FF"));
}

}  // namespace
