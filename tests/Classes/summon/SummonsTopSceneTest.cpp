// The summon top: the banners of the open page of highest priority, the
// friend-point badge of a gacha that can be paid, the banner's hit polygon
// (crossing number, boundary inside) and where a touched banner leads, once,
// with one OK sound.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Cri/CriAtom.h"
#include "GameSchedules.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "master/GachaMst.h"
#include "master/UnitShopMst.h"
#include "player/ShopInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"
#include "summon/SummonBannerView.h"
#include "summon/SummonScenes.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsTopScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// Named twice in each entry's image text, on both sides of the comma.
constexpr const char* kBanner = "summon_banner_gacha.png";

// Hit test cases, relative to a banner at (40, 300).
struct HitCase {
    // Corners written as "dx,dy" and separated by colons, measured from the banner's upper left.
    // An empty text stands for the banner's own rectangle.
    const char* polygon;
    float dx;
    float dy;
    bool inside;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << '"' << c.polygon << "\" at " << c.dx << "," << c.dy; }

class SummonBannerHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(SummonBannerHitTest, APointIsInsideTheBannersPolygon) {
    const HitCase& c = GetParam();
    // The banner is 200 by 100 here. The L reaches 200 down, and its points below 100 still count
    // as inside, so the size does not clip a polygon that is given.
    const auto polygon = SummonBannerView::parseHitPolygon(c.polygon, 40, 300, 200, 100);
    EXPECT_EQ(SummonBannerView::isInsidePolygon(Vec2(40 + c.dx, 300 + c.dy), polygon), c.inside);
}

constexpr const char* kSquare = "0,0:200,0:200,100:0,100";
// The notch is the upper right square. From (150, 50) a line to the right crosses no edge, an even
// count, so the point is outside; from (50, 150) it crosses the edge at x = 200 once, so the point
// is inside.
constexpr const char* kL = "0,0:100,0:100,100:200,100:200,200:0,200";  // an L, concave at (100, 100)

// The boundary is covered separately because counting crossings alone does not settle points on an
// edge or corner. The last polygon has two corners and encloses nothing.
INSTANTIATE_TEST_SUITE_P(
    Polygons, SummonBannerHitTest,
    ::testing::Values(HitCase{kSquare, 100, 50, true}, HitCase{kSquare, 250, 50, false},
                      HitCase{kSquare, 0, 0, true},      // a corner
                      HitCase{kSquare, 200, 100, true},  // the far corner
                      HitCase{kSquare, 200, 50, true},   // on an edge
                      HitCase{kSquare, 100, -1, false},
                      HitCase{"", 100, 50, true},  // the banner's rectangle
                      HitCase{"", 199, 99, true}, HitCase{"", 201, 50, false},
                      HitCase{kL, 50, 150, true}, HitCase{kL, 150, 150, true}, HitCase{kL, 50, 50, true},
                      HitCase{kL, 150, 50, false},  // in the notch
                      HitCase{kL, 100, 100, true},  // the inner corner
                      HitCase{"0,0:1,0", 50, 50, false}));

TEST(SummonBannerPolygon, TheTextReadsDxDyPairsPlacedAtTheBanner) {
    // Placed at (10, 20): "5,6" gives (15, 26), "x,7" reads x as 0 and gives (10, 27), and "8" has
    // no dy and gives (18, 20). The size 1 by 1 plays no part, as the text is not empty.
    const auto polygon = SummonBannerView::parseHitPolygon("5,6:x,7:8", 10, 20, 1, 1);
    ASSERT_EQ(polygon.size(), 3u);
    EXPECT_EQ(polygon[0], Vec2(15, 26));
    EXPECT_EQ(polygon[1], Vec2(10, 27)) << "text without digits reads 0";
    EXPECT_EQ(polygon[2], Vec2(18, 20)) << "a point without dy";
}

// The count is the number of draws the points pay; 0 means that no badge is expected at all.
struct BadgeCase {
    int cost;
    int points;
    int count;
};

void PrintTo(const BadgeCase& c, std::ostream* os) { *os << "cost " << c.cost << ", points " << c.points; }

// Fills the page, entry, gacha and balance tables through small helpers, then opens the top over
// the loopback server. The records have to be in place before open(), as the scene chooses its
// page from them.
class SummonsTopTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        // The unit shop asks for its offers on entry.
        server.reply("X91hHsGZ", emptyReplyFor("X91hHsGZ"));
        // The gacha top is replaced by a landing scene: these tests check that its ID is reached,
        // not what it shows.
        SceneUtils::registerGameScene(SummonsTopScene::GACHA_TOP_SCENE_ID,
                                      [](int) -> GameScene* { return new LandingScene(); });
    }
    void TearDown() override {
        top.reset();
        SceneServerFixture::TearDown();
    }
    // Schedule 0 means no schedule: such a page counts as open without a record added for it.
    static void page(int id, int priority, int schedule) {
        auto* p = new SummonPageMst();
        p->setSummonPageID(id);
        p->setPriority(priority);
        p->setScheduleID(schedule);
        SummonPageMstList::shared()->addObject(p);
    }
    // The scene type decides where a touch leads: 1 to the select list, 2 to the set list, 3 to
    // the gacha named by param. The position is "x,y", optionally followed by "#" and a hit
    // polygon.
    static void entry(int pageID, int sceneType, const std::string& param, const std::string& pos) {
        auto* e = new SummonPageDetailMst();
        e->setSummonPageID(pageID);
        e->setSceneType(sceneType);
        e->setParam(param);
        e->setPos(pos);
        e->setImg(std::string(kBanner) + "," + kBanner);
        SummonPageDetailMstList::shared()->addObject(e);
    }
    static void friendPoints(int points) {
        auto* balance = new UserPointInfo();
        balance->setCommonType(UserPointInfoList::FRIEND_POINT);
        balance->setValue(points);
        UserPointInfoList::shared()->addObject(balance);
    }
    static void gacha(int id, int cost) {
        auto* g = new GachaMst();
        g->setGachaID(id);
        g->setCostInfo("2:" + std::to_string(cost));
        GachaMstList::shared()->addObject(id, g);
    }
    // Each call makes a new scene and waits until it is initialized; a test that follows several
    // banners opens the top again for each.
    void open() {
        top = SummonsTopScene::create();
        show(top.get());
        ASSERT_TRUE(pumpUntil([&] { return top->isInitialized(); }, 10));
    }
    std::vector<std::string> shownParams() const {
        std::vector<std::string> params;
        for (const SummonPageDetailMst* e : top->getPageDetailList()) params.push_back(e->getParam());
        return params;
    }
    // Every banner gets the touch, whatever it answers to the beginning, so each must decide by
    // its own polygon whether it was meant. The touch carries the UI point and its GL counterpart,
    // and adoptRef takes over the reference from new.
    void touchAt(float x, float y) {
        RefPtr<Touch> t(adoptRef(new Touch()));
        t->setTouchInfo(0, Vec2(x, y), director()->convertToGL(Vec2(x, y)));
        for (SummonBannerView* banner : top->getBannerViews()) {
            banner->onTouchBegan(t.get(), nullptr);
            banner->onTouchEnded(t.get(), nullptr);
        }
    }

    RefPtr<SummonsTopScene> top;
};

// The parameter comes in through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second test base.
class SummonsTopOrderTest : public SummonsTopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SummonsTopOrderTest, TheOpenPageOfHighestPriorityShowsWhateverTheTableOrder) {
    const bool nineFirst = GetParam();
    tv2test::addSchedule(1, true);
    tv2test::addSchedule(2, false);
    // Page 20 goes in before or after page 10, so neither the first nor the last place in the
    // table can explain the choice. Page 30 has the highest priority but a closed schedule, and
    // page 40 ties with 20 and always stands after it.
    if (nineFirst) page(20, 9, 1);
    page(10, 5, 0);
    if (!nineFirst) page(20, 9, 1);
    page(30, 12, 2);  // closed
    page(40, 9, 0);   // equal to 20: the first in table order shows
    entry(10, 3, "1", "0,0");
    entry(20, 3, "2", "0,0");
    entry(20, 2, "3", "0,300");
    entry(40, 2, "4", "0,0");
    open();
    // Both entries of page 20 in table order, and none from the other pages.
    EXPECT_EQ(shownParams(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(top->getBannerViews().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(TableOrders, SummonsTopOrderTest, ::testing::Values(false, true));

TEST_F(SummonsTopTest, WithoutAnOpenPageThereAreNoBannersAndATouchDoesNothing) {
    tv2test::addSchedule(1, false);
    page(10, 5, 1);
    entry(10, 3, "1", "0,0");
    open();
    EXPECT_TRUE(top->getBannerViews().empty());
    EXPECT_TRUE(top->getBadges().empty());
    // Index 0 has no banner behind it here, so the touch must be ignored without selecting
    // anything.
    top->touchShopBtn(0);
    EXPECT_EQ(top->getSelectCount(), 0);
    EXPECT_EQ(top->getSelectedDetail(), nullptr);
}

class SummonsTopBadgeTest : public SummonsTopTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(SummonsTopBadgeTest, AGachaBannerCountsTheDrawsTheFriendPointsPay) {
    const BadgeCase& c = GetParam();
    page(10, 1, 0);
    // The gacha ID 700 matches the entry's param, which is how the banner finds its cost.
    gacha(700, c.cost);
    entry(10, 3, "700", "40,100");
    friendPoints(c.points);
    open();
    if (c.count == 0) {
        // A count of zero shows no badge, rather than a badge reading 0.
        EXPECT_TRUE(top->getBadges().empty());
        return;
    }
    ASSERT_EQ(top->getBadges().size(), 1u);
    EXPECT_EQ(top->getBadges()[0].count, c.count);
    // At the banner's lower right, whatever the picture's size (no picture here).
    const SummonBannerView* banner = top->getBannerViews().at(0);
    // The entry stands at (40, 100) and the banner area starts 256 down. The badge keeps 23 in
    // from the right edge and 80 up from the lower one, so it follows the width and height of the
    // view.
    EXPECT_FLOAT_EQ(top->getBadges()[0].x, 40 + banner->getViewWidth() - 23);
    EXPECT_FLOAT_EQ(top->getBadges()[0].y, 100 + 256 + banner->getViewHeight() - 80);
}

// 149 points at 50 pay 2 draws with 49 left over, and 49 points pay none. A cost of zero or less
// shows no badge however many points there are.
INSTANTIATE_TEST_SUITE_P(Costs, SummonsTopBadgeTest,
                         ::testing::Values(BadgeCase{50, 149, 2}, BadgeCase{50, 49, 0}, BadgeCase{0, 1000, 0},
                                           BadgeCase{-5, 1000, 0}, BadgeCase{100, 100, 1}));

TEST_F(SummonsTopTest, ATouchInsideTheBannersPolygonChoosesItThroughItsEvent) {
    page(10, 1, 0);
    entry(10, 2, "9", "40,100#0,0:200,0:200,100:0,100");
    open();
    ASSERT_EQ(top->getBannerViews().size(), 1u);
    // The banners slide in with the work layers: the polygon follows the layer.
    ASSERT_TRUE(pumpUntil([] { return LayerManager::getInstance()->get(3)->getPositionX() == 0; }, 10));
    // 356 is the entry's y of 100 plus the 256 above the banner area. At dx 250 the touch is past
    // the polygon's right side at 200.
    touchAt(40 + 250, 356 + 50);
    EXPECT_EQ(top->getSelectCount(), 0) << "outside the polygon though on the picture";
    touchAt(40 + 100, 356 + 50);
    // The count is 0 until a banner is chosen and SELECT_WAIT straight after; the scene change
    // follows later, so it is awaited.
    EXPECT_EQ(top->getSelectCount(), SummonsTopScene::SELECT_WAIT);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == SummonSetListScene::SCENE_ID; }, 10));
}

TEST_F(SummonsTopTest, EachSceneTypeLeadsToItsScreenWithTheShopValuesStored) {
    page(10, 1, 0);
    entry(10, 3, "700", "0,0");
    entry(10, 1, "55", "0,300");
    entry(10, 2, "56", "0,600");
    // Cleared first, so the 700 found below was written by the touch.
    UserState::shared()->setGachaID(0);

    open();
    top->touchShopBtn(0);
    EXPECT_EQ(UserState::shared()->getGachaID(), 700);
    EXPECT_EQ(ShopUseInfo::shared()->getSummonSceneType(), 3);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == SummonsTopScene::GACHA_TOP_SCENE_ID; }, 10));

    open();
    top->touchShopBtn(1);
    // Entry 2 has scene type 2, so had this touch counted, the stored type and index would not
    // both still be 1.
    top->touchShopBtn(2);  // a second touch before the change does nothing
    EXPECT_EQ(ShopUseInfo::shared()->getSummonSceneType(), 1);
    EXPECT_EQ(ShopUseInfo::shared()->getSummonPageID(), 10);
    EXPECT_EQ(ShopUseInfo::shared()->getSummonPageIndex(), 1);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == SummonsSelectListScene::SCENE_ID; }, 10));
    auto* list = dynamic_cast<SummonsSelectListScene*>(director()->getRunningScene());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getPageDetail(), nullptr);
    // The list screen finds its entry from the stored page ID 10 and index 1, which is the entry
    // with param "55".
    EXPECT_EQ(list->getPageDetail()->getParam(), "55");
    // The list is left to finish its entry before the next open() replaces it.
    ASSERT_TRUE(pumpUntil([&] { return list->isInitialized(); }, 10));

    open();
    top->touchShopBtn(2);
    EXPECT_EQ(ShopUseInfo::shared()->getSummonSceneType(), 2);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == SummonSetListScene::SCENE_ID; }, 10));
}

// The sounds a banner touch plays, read back from the player's cues.
class SummonsTopSoundTest : public SummonsTopTest {
protected:
    static constexpr CriAtomExCueId kOkCue = 2, kProbeCue = 9;

    // The order matters: the sound files are written before the library starts and the player is
    // created, so that the player finds its cues. Both sheets get the same cues, so an OK sound is
    // recognised from either.
    void SetUp() override {
        SummonsTopTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        const std::string cues = "TV2ACB 1\n2,ok,60000\n9,probe,60000\n";
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource(AdxSoundPlayer::kBuiltInSheet), cues));
        ASSERT_TRUE(tv2test::writeFile(CommonUtils::getLocalPath(AdxSoundPlayer::kCommonSheet), cues));
        criAtomEx_Initialize(nullptr);
        // Set once the library is running. A fatal check above leaves SetUp early, and TearDown
        // then must not finalize what was never initialized.
        soundOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
    }
    void TearDown() override {
        const bool sound = soundOn;
        // The scene is released first and the sound library finalized last, after the base has
        // torn down.
        top.reset();
        world.close();
        SummonsTopTest::TearDown();
        if (sound) criAtomEx_Finalize();
    }
    // The OK sounds played since the last call.
    int okSounds() {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) {
            if (criAtomExPlayback_GetCueId(id) == kOkCue) ++count;
        }
        lastProbe = probe;
        return count;
    }

    critest::CriWorld world;
    bool soundOn = false;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(SummonsTopSoundTest, ABannerTouchPlaysOneOkSoundAndASecondBeforeTheChangeNone) {
    page(10, 1, 0);
    entry(10, 2, "9", "40,100#0,0:200,0:200,100:0,100");
    entry(10, 2, "8", "40,500#0,0:200,0:200,100:0,100");
    open();
    ASSERT_EQ(top->getBannerViews().size(), 2u);
    ASSERT_TRUE(pumpUntil([] { return LayerManager::getInstance()->get(3)->getPositionX() == 0; }, 10));
    // Drops whatever sounded while the screen opened, so the next count covers the touch alone.
    okSounds();
    touchAt(40 + 10, 356 + 10);
    ASSERT_EQ(top->getSelectCount(), SummonsTopScene::SELECT_WAIT);
    EXPECT_EQ(okSounds(), 1) << "the chosen banner";
    // The second banner stands at y = 500 + 256 = 756. The touch lies inside its polygon, so it is
    // the choice already made that keeps it silent and leaves entry "9" selected.
    touchAt(40 + 10, 756 + 10);
    EXPECT_EQ(top->getSelectedDetail()->getParam(), "9");
    EXPECT_EQ(okSounds(), 0) << "a second banner before the change";
}

}  // namespace
