#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/ImgPageInfo.h"
#include "player/OpeTargetInfo.h"
#include "player/ShopInfo.h"
#include "player/UserTrophyGradeInfo.h"

namespace {

// Replies with the gem shop's offers, the trophy grades, an image page and
// the operation targets.
class ShopPageReaders : public UserInfoReplyFixture {
protected:
    static std::vector<int> grades() {
        std::vector<int> ids = UserTrophyGradeInfoList::shared()->getAllKeys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> offerUnits() {
        std::vector<int> units;
        for (const ShopUnitInfo* o : *ShopUnitInfoList::shared()) units.push_back(o->getUnitID());
        return units;
    }
};

TEST_F(ShopPageReaders, TheShopOffersComeInReplyOrder) {
    ASSERT_TRUE(parse("shop_page_groups"));
    EXPECT_EQ(offerUnits(), (std::vector<int>{20, 30, 20}));
    const ShopUnitInfo* first = ShopUnitInfoList::shared()->getObject(0);
    EXPECT_EQ(first->getDiaNum(), 150);
    EXPECT_EQ(first->getRegularDiaNum(), 300);
    EXPECT_EQ(first->getSecondDiaNum(), 120);
    EXPECT_TRUE(first->isDiscount());
    EXPECT_FALSE(ShopUnitInfoList::shared()->getObject(1)->isDiscount());

    ASSERT_TRUE(parse("shop_page_groups_again"));
    EXPECT_TRUE(offerUnits().empty()) << "an empty group empties the offers";
}

TEST_F(ShopPageReaders, ATrophyGroupReplacesTheGradesHeld) {
    ASSERT_TRUE(parse("shop_page_groups"));
    EXPECT_EQ(grades(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(UserTrophyGradeInfoList::shared()->exist(7));
    ASSERT_TRUE(parse("shop_page_groups_again"));
    EXPECT_EQ(grades(), (std::vector<int>{9})) << "grades 3 and 7 were not sent again";
}

TEST_F(ShopPageReaders, AnImagePageKeepsItsPicturesAndItsWholeLinkAreas) {
    ASSERT_TRUE(parse("shop_page_groups"));
    const ImgPageInfo* page = ImgPageInfo::shared();
    EXPECT_EQ(page->getImgList(), (std::vector<std::string>{"page_01.png", "page_02.png"}));
    ASSERT_EQ(page->getLinkInfoList().size(), 1u);
    EXPECT_EQ(page->getLinkInfoList()[0].urlKey, "event_top");
    EXPECT_EQ(page->getLinkInfoList()[0].width, 300);
}

TEST_F(ShopPageReaders, TheTargetGroupsStartFromClearedTargets) {
    ASSERT_TRUE(parse("shop_page_groups"));
    EXPECT_EQ(OpeEvoTargetInfo::shared()->getTargetKind(), 10);
    EXPECT_EQ(OpeEvoTargetInfo::shared()->getTargetId(), 10011);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetNum(), 2);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetKind(), 22);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetId(), 20001);

    ASSERT_TRUE(parse("shop_page_groups_again"));
    EXPECT_EQ(OpeEvoTargetInfo::shared()->getTargetKind(), 0);
    EXPECT_EQ(OpeEvoTargetInfo::shared()->getTargetId(), 0);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetNum(), 5);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetKind(), 0);
    EXPECT_EQ(OpeUserTargetInfo::shared()->getTargetId(), 0);
}

}  // namespace
