// The shop, sound and trophy stores, the sphere sort filter ids, the image
// page and the operation targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "player/ImgPageInfo.h"
#include "player/ShopInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserSoundInfo.h"
#include "player/UserTrophyGradeInfo.h"

namespace {

class ShopPageStores : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        // The pool is emptied before the base fixture tears down, so references still waiting
        // there are given up first.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // The returned pointer is borrowed: the list owns the offer's one reference, so a caller must
    // not release it and may use it just as long as the list holds it.
    static ShopUnitInfo* offer(int unit, int now, int regular) {
        auto* o = new ShopUnitInfo();
        o->setUnitID(unit);
        o->setDiaNum(now);
        o->setRegularDiaNum(regular);
        ShopUnitInfoList::shared()->addObject(o);  // takes over the reference
        return o;
    }
};

// Rarity positions 0 to 6 map to 16 plus the position, so 6 gives 22. Kind positions 1 to 14 are
// their own ids. Outside its range each function answers 0, and the two sphere classes must agree
// on that.
TEST_F(ShopPageStores, SphereFilterIdsCoverSevenRaritiesAndFourteenKinds) {
    struct Case {
        int pos;
        int rare;
        int kind;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 16, 0}, {1, 17, 1}, {6, 22, 6}, {7, 0, 7},
                          {14, 0, 14}, {15, 0, 0}, {-2147483647 - 1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SphereSortInfo::getBitRare(c.pos), c.rare) << c.pos;
        EXPECT_EQ(SphereSortInfo::getBitKind(c.pos), c.kind) << c.pos;
        EXPECT_EQ(SphereDictSortInfo::getBitRare(c.pos), c.rare) << c.pos;
        EXPECT_EQ(SphereDictSortInfo::getBitKind(c.pos), c.kind) << c.pos;
    }
}

TEST_F(ShopPageStores, AnOfferBelowItsRegularPriceIsADiscountAndAPurchaseTakesItsSellingPrice) {
    const ShopUnitInfo* cheap = offer(20, 150, 300);
    const ShopUnitInfo* regular = offer(30, 500, 500);
    // A second, cheaper offer of unit 20 shows that the lookup goes by the order added and not by
    // price.
    offer(20, 90, 300);
    EXPECT_TRUE(cheap->isDiscount());
    EXPECT_FALSE(regular->isDiscount());
    EXPECT_EQ(ShopUnitInfoList::shared()->getObjectByUnitID(20), cheap) << "the first offer of the unit";
    EXPECT_EQ(ShopUnitInfoList::shared()->getObjectByUnitID(40), nullptr);

    // The purchase must carry the selling price 150, not the regular 300. Without an offer, create
    // gives null and not an empty purchase.
    const ShopUnitBuyInfo* buy = ShopUnitBuyInfo::create(cheap, 3);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getUnitID(), 20);
    EXPECT_EQ(buy->getDiaNum(), 150);
    EXPECT_EQ(buy->getBuyNum(), 3);
    EXPECT_EQ(ShopUnitBuyInfo::create(nullptr, 1), nullptr);
}

TEST_F(ShopPageStores, AShopUseStartsAgainWithoutTargetsAndKeepsItsSummonPage) {
    ShopUseInfo* use = ShopUseInfo::shared();
    use->setSummonPageID(12);
    use->setSummonPageIndex(2);
    use->setShopItemID(400);
    use->setUseType(8);
    use->setAmount(300);
    use->setSubAmount(2);
    use->setCommonType(5);
    use->setExtraValue(1);
    // The arguments are target type, target id, operation type and count. The id may be text or a
    // number.
    use->setTargetInfo(10, "u-5", 1, 2);
    use->setTargetInfo(22, 20001, 3, 9);
    ASSERT_EQ(use->getTargetListSize(), 2);
    EXPECT_EQ(use->getTargetType(0), 10);
    EXPECT_EQ(use->getTargetID(0), "u-5");
    EXPECT_EQ(use->getTargetID(1), "20001") << "an id given as a number is kept as its decimal text";
    EXPECT_EQ(use->getOpeType(1), 3);
    EXPECT_EQ(use->getTargetCnt(1), 9);

    // The fields were set to nonzero values above, so one that init forgets to clear shows up
    // here. The two summon page fields must survive.
    use->init();
    EXPECT_EQ(use->getShopItemID(), 0);
    EXPECT_EQ(use->getUseType(), 0);
    EXPECT_EQ(use->getAmount(), 0);
    EXPECT_EQ(use->getSubAmount(), 0);
    EXPECT_EQ(use->getCommonType(), 0);
    EXPECT_EQ(use->getExtraValue(), 0);
    EXPECT_EQ(use->getTargetListSize(), 0);
    EXPECT_EQ(use->getSummonPageID(), 12);
    EXPECT_EQ(use->getSummonPageIndex(), 2);
}

// With one target held, 0 is the one valid index. Both the first index past the end and a negative
// one must read as defaults.
TEST_F(ShopPageStores, ATargetOutsideTheListReadsZeroAndEmpty) {
    ShopUseInfo* use = ShopUseInfo::shared();
    use->setTargetInfo(10, "u-5", 1, 2);
    for (int i : {-1, 1, 2, 1000}) {
        EXPECT_EQ(use->getTargetType(i), 0) << i;
        EXPECT_EQ(use->getTargetID(i), "") << i;
        EXPECT_EQ(use->getOpeType(i), 0) << i;
        EXPECT_EQ(use->getTargetCnt(i), 0) << i;
    }
}

// The text bgm_0 is the start of both stored ids and still not found, so the match is on the whole
// id.
TEST_F(ShopPageStores, SoundEntriesAreFoundByTheirSoundId) {
    for (const char* id : {"bgm_01", "bgm_07"}) {
        auto* entry = new UserSoundInfo();
        entry->setUserID("u-1");
        entry->setSoundID(id);
        UserSoundInfoList::shared()->addObject(entry);
    }
    EXPECT_EQ(UserSoundInfoList::shared()->getCount(), 2);
    EXPECT_TRUE(UserSoundInfoList::shared()->isExistSound("bgm_07"));
    EXPECT_FALSE(UserSoundInfoList::shared()->isExistSound("bgm_0"));
    UserSoundInfoList::shared()->removeAllObjects();
    EXPECT_FALSE(UserSoundInfoList::shared()->isExistSound("bgm_01"));
}

TEST_F(ShopPageStores, TrophyGradesAreHeldByTheirId) {
    auto* grade = new UserTrophyGradeInfo();
    grade->setGradeID(7);
    UserTrophyGradeInfoList::shared()->addObject(7, grade);
    EXPECT_TRUE(UserTrophyGradeInfoList::shared()->exist(7));
    EXPECT_FALSE(UserTrophyGradeInfoList::shared()->exist(3));
}

// Areas are split at | and their parts at commas, in the order x, y, width, height, key. Four
// parts (5,6,7,8) or six (1,2,3,4,a,b) drop the area. An empty fifth part still counts as a part,
// so "x,2,3,4," is kept with an empty key, and its x need not be a number.
TEST_F(ShopPageStores, OnlyLinkAreasOfFivePartsAreKept) {
    struct Case {
        const char* text;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"10,20,300,40,event_top|5,6,7,8", {"event_top"}},
        {"1,2,3,4,a|5,6,7,8,b", {"a", "b"}},
        {"1,2,3,4,a,b|", {}},
        {"", {}},
        {"x,2,3,4,", {""}},
    };
    ImgPageInfo* page = ImgPageInfo::shared();
    for (const Case& c : cases) {
        // The page is not cleared between cases, so parsing must replace the earlier areas.
        // Otherwise event_top would turn up again in the second case.
        page->parseLinkInfo(c.text);
        std::vector<std::string> keys;
        for (const ImgPageInfo::LinkInfo& link : page->getLinkInfoList()) keys.push_back(link.urlKey);
        EXPECT_EQ(keys, c.keys) << c.text;
    }
    page->parseLinkInfo("10,20,300,40,event_top|5,6,7,8");
    ASSERT_EQ(page->getLinkInfoList().size(), 1u);
    const ImgPageInfo::LinkInfo& link = page->getLinkInfoList()[0];
    EXPECT_EQ(link.x, 10);
    EXPECT_EQ(link.y, 20);
    EXPECT_EQ(link.width, 300);
    EXPECT_EQ(link.height, 40);

    page->parseImg("page_01.png,page_02.png");
    page->parseImg("page_03.png");
    EXPECT_EQ(page->getImgList(), (std::vector<std::string>{"page_03.png"})) << "each text replaces the pictures";
}

}  // namespace
