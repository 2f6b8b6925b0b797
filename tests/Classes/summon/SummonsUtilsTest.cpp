// The summon top's page: the entries of the winning open page less those of
// closed unit shops, and the friend gacha the footer's badge counts draws
// of, the last gacha entry of the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSchedules.h"
#include "GameWorld.h"
#include "master/GachaMst.h"
#include "master/UnitShopMst.h"
#include "summon/SummonsUtils.h"

namespace {

// Rows go straight into the shared master lists that SummonsUtils reads, so each test states its
// own data. The helpers hand their new objects to those lists and keep no pointer.
class SummonsUtilsTest : public tv2test::GameTestFixture {
protected:
    static void page(int id, int priority, int schedule) {
        auto* p = new SummonPageMst();
        p->setSummonPageID(id);
        p->setPriority(priority);
        p->setScheduleID(schedule);
        SummonPageMstList::shared()->addObject(p);
    }
    // What param means follows the scene type: for type 1 it is a unit shop's id, for type 3 the
    // gacha id that getFriendSummonId returns as a number.
    static void entry(int pageID, int sceneType, const std::string& param) {
        auto* e = new SummonPageDetailMst();
        e->setSummonPageID(pageID);
        e->setSceneType(sceneType);
        e->setParam(param);
        SummonPageDetailMstList::shared()->addObject(e);
    }
    static void unitShop(int id, int schedule) {
        auto* s = new UnitShopMst();
        s->setShopID(id);
        s->setShopType(1);
        s->setScheduleID(schedule);
        UnitShopMstList::shared()->addObject(id, s);
    }
};

// The page and its entry exist but schedule 2 is closed, so null, empty and 0 come from the
// schedule and not from missing rows.
TEST_F(SummonsUtilsTest, WithoutAnOpenPageThereIsNothingToShowAndNoFriendGacha) {
    tv2test::addSchedule(2, false);
    page(10, 1, 2);
    entry(10, 3, "700");
    EXPECT_EQ(SummonsUtils::getActivePageMst(), nullptr);
    EXPECT_TRUE(SummonsUtils::createPageDetailMstList().empty());
    EXPECT_EQ(SummonsUtils::getFriendSummonId(), 0);
}

TEST_F(SummonsUtilsTest, TheOpenPageShowsItsEntriesLessClosedShopsAndItsLastGachaIsTheFriendOne) {
    tv2test::addSchedule(1, true);
    tv2test::addSchedule(2, false);
    page(11, 1, 1);
    unitShop(5, 2);  // closed
    unitShop(6, 1);
    entry(11, 3, "700");
    entry(11, 1, "5");
    entry(11, 1, "6");
    // Second entry of type 3, so it wins over 700. The type 2 entry that follows shows that "last"
    // is counted among the gacha entries, not over the whole page.
    entry(11, 3, "701");
    entry(11, 2, "9");
    ASSERT_NE(SummonsUtils::getActivePageMst(), nullptr);
    EXPECT_EQ(SummonsUtils::getActivePageMst()->getSummonPageID(), 11);
    std::vector<std::string> shown;
    for (const SummonPageDetailMst* e : SummonsUtils::createPageDetailMstList()) shown.push_back(e->getParam());
    EXPECT_EQ(shown, (std::vector<std::string>{"700", "6", "701", "9"}));
    EXPECT_EQ(SummonsUtils::getFriendSummonId(), 701) << "the last gacha entry";
}

}  // namespace
