// The partner views: the status record and panel (exp within the level, the
// top level's "----" and full gauge, the master's name for an empty
// nickname), the growth panel's stepped gauge, its level-up a frame after
// the crossing, the cut at the top level, and the food window's thumbnails
// with their counts (drawn over the thumbnail) and grey cover.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "../ui/ViewEventsScene.h"
#include "base/AutoreleasePool.h"
#include "PartnerRecords.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "EffectEngineStandIn.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/FileManager.h"
#include "player/UserConfigInfo.h"
#include "summon/PetGrowViews.h"
#include "summon/PetViews.h"
#include "summon/SummonerTameNameInputScene.h"
#include "summon/SummonerTameScene.h"
#include "script/ButtonMng.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/ProgressBar.h"

using namespace engine;
using namespace partnertest;

namespace {

// The layer the panels and the food window are created on. The heart effect test uses layer 16
// instead.
constexpr int kLayer = 12;
constexpr float kFrame = 1.0f / 60.0f;

// ---------------------------------------------------------------- the gauge rule

struct PercentCase {
    // The order is whole, part, expected percent, so {200, 25, 12.5f} reads as 25 of 200.
    float whole, part, percent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PercentCase. Without it a failing case is shown as raw bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.part << " of " << c.whole; }

class PetGaugePercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PetGaugePercentTest, TheShareIsHeldToZeroToAHundredAndAnEmptyWholeIsZero) {
    const PercentCase& c = GetParam();
    EXPECT_FLOAT_EQ(PetGrowStatusView::gaugePercent(c.whole, c.part), c.percent) << c.whole << " " << c.part;
}

// Both ends and both bad wholes are covered: 150 of 100 is held to 100 and -10 to 0. In floats 30
// / 0 would be infinite, which a clamp alone would turn into 100, and 0 / 0 would be NaN, so an
// empty whole has to be tested before the division.
INSTANTIATE_TEST_SUITE_P(Shares, PetGaugePercentTest,
                         ::testing::Values(PercentCase{100, 50, 50}, PercentCase{100, 100, 100},
                                           PercentCase{100, 0, 0}, PercentCase{100, 150, 100},
                                           PercentCase{100, -10, 0}, PercentCase{0, 30, 0},
                                           PercentCase{-5, 3, 0}, PercentCase{0, 0, 0}, PercentCase{200, 25, 12.5f}));

// ---------------------------------------------------------------- the status record

class ViewPetStatusInfoTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        addPartnerTables();
    }
};

// lv and total go into the pet; exp and nextExp are what the record should derive from them.
struct StatusCase {
    int lv, total;
    int exp, nextExp;
};

TEST_F(ViewPetStatusInfoTest, ExpIsWithinTheLevelAndNextIsTheLevelsCostBelowTheTop) {
    // exp is the total less the level's own need, and nextExp is the distance between two needs.
    // Level 2 starts at 100 and level 3 at 200, so a total of 150 gives 150 - 100 = 50 of 200 -
    // 100 = 100. At the top 340 - 300 = 40 is still counted, while nextExp is 0.
    const StatusCase cases[] = {
        {1, 0, 0, 100}, {2, 150, 50, 100}, {3, 200, 0, 0} /* no row for level 4 */, {5, 300, 0, 0} /* the top */,
        {5, 340, 40, 0}};
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.lv << " total " << c.total);
        UserPetInfo* pet = addPlayerPet(c.lv, c.total);
        ViewPetStatusInfo* info = ViewPetStatusInfo::create(pet);
        EXPECT_EQ(info->getLv(), c.lv);
        // The top level is 5 in each case, including level 3, whose next level has no row; the gap
        // does not lower it.
        EXPECT_EQ(info->getMaxLv(), 5);
        EXPECT_EQ(info->getExp(), c.exp);
        EXPECT_EQ(info->getNextExp(), c.nextExp);
    }
}

TEST_F(ViewPetStatusInfoTest, AnEmptyNicknameShowsTheMastersName) {
    EXPECT_EQ(ViewPetStatusInfo::create(addPlayerPet(1, 0))->getName(), "Mofu");
    EXPECT_EQ(ViewPetStatusInfo::create(addPlayerPet(1, 0, "Pip"))->getName(), "Pip");
    // A null pet still gives a record that can be read, with an empty name.
    EXPECT_EQ(ViewPetStatusInfo::create(nullptr)->getName(), "");
}

TEST_F(ViewPetStatusInfoTest, TheGaugeIsFullAtTheTopAndZeroWithoutANextLevelRowBelowIt) {
    // A pet at 5 with 300 has exp 0 and nextExp 0, so the 100 comes from the level being the top
    // one and not from a quotient. The growth panel differs here: its gauge is empty at the top.
    EXPECT_FLOAT_EQ(PetStatusView::gaugePercent(ViewPetStatusInfo::create(addPlayerPet(5, 300))), 100);
    EXPECT_FLOAT_EQ(PetStatusView::gaugePercent(ViewPetStatusInfo::create(addPlayerPet(2, 150))), 50);
    // Level 3 of 5 with no row for level 4: nothing to fill, not a division by zero.
    EXPECT_FLOAT_EQ(PetStatusView::gaugePercent(ViewPetStatusInfo::create(addPlayerPet(3, 230))), 0);
}

// ---------------------------------------------------------------- the drawn views

// Digits, "/", "-" and "X", 8 wide.
std::string glyphTable() {
    // The position in this string sets the glyph's place on the page: '/' is at x 0 and 'X', the
    // thirteenth, at 96. Thirteen cells of 8 take 104 of the 128 pixels, so three more characters
    // fit before scaleW and the page image in SetUp have to grow.
    const std::string letters = "/0123456789-X";
    std::string t = "info face=\"d\" size=10\ncommon lineHeight=12 base=10 scaleW=128 scaleH=16 pages=1\n"
                    "page id=0 file=\"d.png\"\nchars count=" + std::to_string(letters.size()) + "\n";
    // The char id is the character's code, such as 47 for '/'. A character a label shows that is
    // missing from the table has no glyph, so new label text may need a new letter here.
    for (size_t i = 0; i < letters.size(); ++i) {
        t += "char id=" + std::to_string(static_cast<int>(letters[i])) + " x=" + std::to_string(8 * i) +
             " y=0 width=6 height=10 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n";
    }
    return t;
}

class PartnerDrawnViewsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip or a return in the base SetUp does not end this one, so it is tested by hand.
        // TearDown makes the same test, because in that case nothing below was created.
        if (IsSkipped()) return;
        screen = RefPtr<viewtest::EventRecordingScene>(new viewtest::EventRecordingScene());
        openLayers(screen.get());
        // The level-up message is registered on the recording scene so that the tests can count it
        // in screen->heard.
        screen->addCustomEvent(VIEW_MSG_PET_GROW_LVUP);
        addFrames({{"partner_status_bg.png", 78, 48},
                   {"c_label_yellow22_lntimacylv.png", 90, 22},
                   {"c_label_yellow18_next.png", 50, 18},
                   {"c_label_orange24_give_item_intimacy_up.png", 200, 24},
                   {"frame_grayout.png", 98, 98}});
        const std::string page = tv2test::solidPNG(128, 16, tv2test::colors::kWhite);
        // The fonts are packed and bound before a test creates a view, since the labels load them
        // by name. The macro is needed because a fatal failure inside pack would otherwise return
        // only from pack and let SetUp run on.
        ASSERT_NO_FATAL_FAILURE(world.pack("font.cpk", {{"font/common_num14_font.fnt", glyphTable(), "", ""},
                                                        {"font/common_num14_font.png", page, "", ""},
                                                        {"font/common_num16_font.fnt", glyphTable(), "", ""},
                                                        {"font/common_num16_font.png", page, "", ""},
                                                        {"font/common_num18_font.fnt", glyphTable(), "", ""},
                                                        {"font/common_num18_font.png", page, "", ""},
                                                        {"font/common_num24_font.fnt", glyphTable(), "", ""},
                                                        {"font/common_num24_font.png", page, "", ""}}));
        FileManager::shared()->bindCpkAndWait("font.cpk");
        addPartnerTables();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The views are released before the screen and before the base fixture is torn down.
            // The food window was created with the screen, and the growth view writes its shown
            // total to its pet as it goes.
            grow.reset();
            feed.reset();
            panel.reset();
            screen.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The fixture's member holds the reference and the returned pointer is only borrowed. A second
    // call replaces the first view.
    PetGrowStatusView* makeGrow(UserPetInfo* pet) {
        grow = PetGrowStatusView::create(kLayer, Rect(60, 686, 524, 100), pet);
        return grow.get();
    }
    // Runs n updates of the growth view alone, with no scene or director loop, so one call is one
    // gauge step and the tests can count frames exactly.
    void frames(int n) {
        for (int i = 0; i < n; ++i) grow->update(kFrame);
    }
    RefPtr<viewtest::EventRecordingScene> screen;
    RefPtr<PetGrowStatusView> grow;
    RefPtr<PetGrowFeedView> feed;
    RefPtr<PetStatusView> panel;
};

TEST_F(PartnerDrawnViewsTest, TheHeartEffectIsMadeInTheOptionsLowSpecModeOverTheThrownFood) {
    tv2test::EffectEngineRecord rec;
    tv2test::useEffectEngineStandIn(&rec);
    ASSERT_NO_FATAL_FAILURE(world.pack("hearts.cpk", {{SummonerTameScene::HEART_EFFECT, "package", "", ""}}));
    FileManager::shared()->bindCpkAndWait("hearts.cpk");
    RefPtr<SummonerTameScene> scene(SummonerTameScene::create());
    scene->setParams(16, addPlayerPet(1, 0));
    // Option 1 comes first and 0 second on the same scene, which shows that the option is read at
    // each play and not kept from the first one.
    for (const int option : {1, 0}) {
        SCOPED_TRACE(option);
        // Cleared in each pass so that the size check below counts just this pass's effect.
        rec.lowSpec.clear();
        UserConfigInfo::shared()->setMirnWispLowMode(option);
        // The count before the call is also the index of the node the call adds: with n nodes
        // present, the new one is getNode(n).
        const size_t before = MWNodeManager::shared()->getCount();
        scene->playHeartEffect(456, 598);
        ASSERT_EQ(MWNodeManager::shared()->getCount(), before + 1);
        GameAnimeMWNode* heart = MWNodeManager::shared()->getNode(before);
        EXPECT_NE(heart->getFilePath().find(SummonerTameScene::HEART_EFFECT), std::string::npos);
        EXPECT_EQ(heart->getParent(), LayerManager::getInstance()->get(16 + 5)) << "over the thrown food";
        EXPECT_EQ(heart->getPositionUI(), Vec2(456, 598));
        ASSERT_EQ(rec.lowSpec.size(), 1u);
        EXPECT_EQ(rec.lowSpec[0], option == 1);
    }
    // The option lives in a shared object that outlasts the test, so it is put back to 0.
    UserConfigInfo::shared()->setMirnWispLowMode(0);
    scene.reset();
    tv2test::GameWorld::reset();  // the nodes go while the stand-in answers
    GameAnimeMWNode::deleteInstance();
    tv2test::endEffectEngineStandIn();
}

TEST_F(PartnerDrawnViewsTest, ThePanelShowsTheNeedLeftBelowTheTopAndDashesWithAFullGaugeAtIt) {
    // Level 2 with 150 has 50 of the 100 it needs, so the label shows the remaining 100 - 50 = 50
    // and the gauge stands at 50 percent.
    panel = PetStatusView::create(kLayer, Vec2(45, 468), ViewPetStatusInfo::create(addPlayerPet(2, 150)));
    ASSERT_NE(panel->getNextLabel(), nullptr);
    EXPECT_EQ(panel->getNextLabel()->getString(), "50");
    EXPECT_EQ(panel->getLevelLabel()->getString(), "2");
    EXPECT_EQ(panel->getMaxLabel()->getString(), "/5");
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 50);
    // The next text ends at x + 148.
    EXPECT_FLOAT_EQ(panel->getNextLabel()->getPositionUI().x + panel->getNextLabel()->getWidth(), 45 + 148);
    const size_t nodes = panel->getNodeList().size();
    EXPECT_GE(nodes, 6u) << "background, name, level, max, next and gauge";

    // The total is 20 past the top level's need of 300, and neither the dashes nor the full gauge
    // change for it.
    panel = PetStatusView::create(kLayer, Vec2(45, 468), ViewPetStatusInfo::create(addPlayerPet(5, 320)));
    EXPECT_EQ(panel->getNextLabel()->getString(), "----");
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 100);
}

TEST_F(PartnerDrawnViewsTest, APieceWorthTwentyFiveMovesTheGaugeByTwoAndAHalfOnNineFramesAndLandsOnTheTenth) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    makeGrow(pet);
    ASSERT_TRUE(grow->isGiveFeedEnable(kSmallFood));
    grow->startGiveFeed(kSmallFood);
    // Three totals are in play: the computed one moves in startGiveFeed, the shown one moves step
    // by step in update, and the pet's own value is written last, when the view goes.
    EXPECT_EQ(grow->getCalcTotalAffinity(), 25) << "the computed total moves at once";
    EXPECT_EQ(grow->getPreparedStepCount(), 10u);
    // Updates leave prepared steps alone. Only giveFeed releases them, which is why the prepared
    // count drops to 0 there and the gauge starts on the next frame.
    frames(3);
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 0) << "nothing moves before the piece lands";
    grow->giveFeed();
    EXPECT_EQ(grow->getPreparedStepCount(), 0u);
    // The piece is worth 25 over ten steps, so each frame adds 2.5: 2.5 after the first, 22.5
    // after the ninth.
    for (int i = 1; i <= 9; ++i) {
        frames(1);
        EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 2.5f * i) << "frame " << i;
    }
    frames(1);
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 25);
    EXPECT_FLOAT_EQ(grow->getBarPercent(), 25);
    // What is left to level 2: 100 - 25 = 75.
    EXPECT_EQ(grow->getNextLabel()->getString(), "75");
    EXPECT_EQ(grow->getLevelLabel()->getString(), "1/5");
    // Dropping the member is not enough, since the autorelease pool may still hold a reference
    // from create. Clearing the pool destroys the view, and that is when the pet's value is
    // written.
    grow.reset();
    AutoreleasePool::getInstance()->clear();  // the view goes
    EXPECT_EQ(pet->getPetValue(), 25) << "the shown total is kept as the pet's affinity";
}

TEST_F(PartnerDrawnViewsTest, TheLevelRisesOnTheFrameAfterTheDisplayReachesTheNextNeed) {
    UserPetInfo* pet = addPlayerPet(1, 90);
    makeGrow(pet);
    grow->startGiveFeed(kSmallFood);
    grow->giveFeed();
    frames(4);  // 92.5, 95, 97.5, 100
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 100);
    EXPECT_EQ(pet->getPetLv(), 1);
    // The step that reaches 100 only marks the level-up; the pet's level and the message wait for
    // the next update.
    EXPECT_TRUE(grow->isLvUpPending());
    EXPECT_TRUE(screen->heard.empty());
    frames(1);
    EXPECT_EQ(pet->getPetLv(), 2);
    // Both needs move up with the level, from 0 and 100 to 100 and 200, so the gauge now measures
    // the share between levels 2 and 3.
    EXPECT_EQ(grow->getNeedNow(), 100);
    EXPECT_EQ(grow->getNeedNext(), 200);
    ASSERT_EQ(screen->heard.size(), 1u);
    EXPECT_EQ(screen->heard[0].first, VIEW_MSG_PET_GROW_LVUP);
    EXPECT_EQ(grow->getLevelLabel()->getString(), "2/5");
}

TEST_F(PartnerDrawnViewsTest, APieceReachingTheTopIsCutToItsNeedAndFeedingStops) {
    UserPetInfo* pet = addPlayerPet(4, 250);
    makeGrow(pet);
    grow->startGiveFeed(kLargeFood);
    EXPECT_EQ(grow->getCalcTotalAffinity(), 300) << "cut to the top level's need";
    // The answer follows the computed total, already 300, although the pet is still level 4 and
    // the display still shows 250.
    EXPECT_FALSE(grow->isGiveFeedEnable(kSmallFood));
    grow->startGiveFeed(kSmallFood);
    EXPECT_EQ(grow->getCalcTotalAffinity(), 300) << "no more food is taken";
    grow->giveFeed();
    // The ten frames play the cut piece's steps; the frame after them raises the level to 5.
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_LE(grow->getDispTotalAffinity(), 300) << "the cut piece never shows more than the top's need";
    }
    frames(1);
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 300);
    EXPECT_EQ(pet->getPetLv(), 5);
    // Three dashes here, against the status panel's four.
    EXPECT_EQ(grow->getNextLabel()->getString(), "---");
    EXPECT_FLOAT_EQ(grow->getBarPercent(), 0) << "the top level shows an empty gauge";
    frames(5);
    EXPECT_EQ(pet->getPetLv(), 5) << "never past the top level";
}

TEST_F(PartnerDrawnViewsTest, ALastStepCrossingTwoLevelsRaisesOneAndTheNextWaitsForAnotherPiece) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    makeGrow(pet);
    // This moves the computed total only and the display stays at 0. The piece's own steps reach
    // 22.5 after nine frames, and the tenth lands on the computed 275 in one jump past 100 and
    // 200.
    grow->setCalcTotalAffinity(250);
    grow->startGiveFeed(kSmallFood);  // 275: past the needs of levels 2 and 3
    grow->giveFeed();
    // Ten frames of steps, one that raises the level, and one more to show that no second raise
    // follows by itself.
    frames(12);
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 275);
    EXPECT_EQ(pet->getPetLv(), 2);
    EXPECT_EQ(screen->heard.size(), 1u);
    grow->startGiveFeed(kSmallFood);
    grow->giveFeed();
    // The first frame takes a step and finds the shown total past 200; the second raises the
    // level.
    frames(2);
    EXPECT_EQ(pet->getPetLv(), 3) << "the next piece's first step tests again";
}

TEST_F(PartnerDrawnViewsTest, WithoutARowForTheNextLevelBelowTheTopTheGaugeIsEmpty) {
    makeGrow(addPlayerPet(3, 200));
    EXPECT_EQ(grow->getNeedNow(), 200);
    // With no row to read, the next need equals the present one. The whole is then 200 - 200 = 0,
    // and the gauge rule gives 0 for it.
    EXPECT_EQ(grow->getNeedNext(), 200);
    EXPECT_FLOAT_EQ(grow->getBarPercent(), 0);
    EXPECT_FLOAT_EQ(grow->getGauge()->GetPercent(), 0);
    // Without the row the level is never reached: a piece fills the total,
    // and the level stays.
    grow->startGiveFeed(kSmallFood);
    grow->giveFeed();
    // Two frames more than the ten steps, so a level-up on the following frame would have shown.
    frames(12);
    EXPECT_FLOAT_EQ(grow->getDispTotalAffinity(), 225);
    EXPECT_FALSE(grow->isLvUpPending());
    EXPECT_EQ(grow->getLevelLabel()->getString(), "3/5");
    EXPECT_TRUE(screen->heard.empty());
    EXPECT_FLOAT_EQ(grow->getGauge()->GetPercent(), 0);
    grow.reset();
    panel = PetStatusView::create(kLayer, Vec2(45, 468), ViewPetStatusInfo::create(addPlayerPet(3, 230)));
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 0);
}

// Whether a is drawn after (over) b among the children of one layer.
bool drawnOver(const Node* a, const Node* b) {
    if (!a || !b || a->getParent() != b->getParent()) return false;
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() > b->getLocalZOrder();
    return a->getOrderOfArrival() > b->getOrderOfArrival();
}

TEST_F(PartnerDrawnViewsTest, AFoodsCountIsDrawnOverItsThumbnailAndUnderTheGreyCover) {
    const std::string frame = GraphicUtils::getItemFrameName(ElementItemMstList::shared()->getObject(kSmallFood));
    ASSERT_FALSE(frame.empty());
    // The frame's file name comes from the item's master row, and both pictures are added before
    // the window is created because its thumbnails are built from them.
    addFrames({{GraphicUtils::THUMBNAIL_BACKGROUND, 98, 98}, {frame, 98, 98}});
    addStack(kSmallFood, 2);
    feed = PetGrowFeedView::create(screen.get(), kLayer, Rect(60, 802, 524, 192), addPlayerPet(1, 0));
    ASSERT_FALSE(feed->getThumList().empty());
    PetGrowItemThumView* small = feed->getThumList().at(0);
    // The thumbnail's sprites are looked up in the screen's cache by a key ending in the item's
    // ID, so each food has its own pair.
    const std::string key = "PetGrowItemCacheKey" + std::to_string(kSmallFood);
    GameSprite* base = screen->getCacheSprite(key, "thum_base_sprite");
    GameSprite* edge = screen->getCacheSprite(key, "thum_frame_sprite_" + frame);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(small->getCountLabel(), nullptr);
    EXPECT_TRUE(drawnOver(small->getCountLabel(), base)) << "under the thumbnail's background";
    EXPECT_TRUE(drawnOver(small->getCountLabel(), edge)) << "under the thumbnail's frame";
    EXPECT_TRUE(drawnOver(small->getCover(), small->getCountLabel())) << "the grey cover covers the count too";
}

TEST_F(PartnerDrawnViewsTest, TheFoodWindowHasAThumbnailPerFeedRowAndAnEmptyFoodStaysGrey) {
    // Only the small food is stocked, which leaves the large one at a count of 0 for the grey
    // cases.
    addStack(kSmallFood, 2);
    feed = PetGrowFeedView::create(screen.get(), kLayer, Rect(60, 802, 524, 192), addPlayerPet(1, 0));
    const auto& thums = feed->getThumList();
    ASSERT_EQ(thums.size(), 2u);
    EXPECT_EQ(thums.at(0)->getItemID(), kSmallFood) << "master order";
    EXPECT_EQ(thums.at(1)->getItemID(), kLargeFood);
    // The first thumbnail sits 26 right of and 56 below the window's corner: 60 + 26 = 86 and 802
    // + 56 = 858. The second starts 124 further on, its width of 98 plus a gap of 26, at 210.
    EXPECT_EQ(feed->getThumRect(kSmallFood), Rect(86, 858, 98, 98));
    EXPECT_EQ(feed->getThumRect(kLargeFood), Rect(210, 858, 98, 98));
    // An item with no thumbnail gives an empty rect.
    EXPECT_EQ(feed->getThumRect(99), Rect(0, 0, 0, 0));

    PetGrowItemThumView* small = thums.at(0);
    PetGrowItemThumView* large = thums.at(1);
    EXPECT_EQ(small->getCountLabel()->getString(), "X2");
    EXPECT_FALSE(small->getCover()->isVisible());
    EXPECT_EQ(large->getCountLabel()->getString(), "X0");
    EXPECT_TRUE(large->getCover()->isVisible());
    // The count's top-right corner is the thumbnail's.
    EXPECT_FLOAT_EQ(small->getCountLabel()->getPositionUI().x + small->getCountLabel()->getWidth(), 86 + 98);
    // Enabling the window lifts the cover only from foods with a count above 0; disabling it
    // covers the stocked one too.
    feed->setEnable(true);
    EXPECT_TRUE(large->getCover()->isVisible()) << "none left: still disabled";
    EXPECT_FALSE(large->isEnable());
    feed->setEnable(false);
    EXPECT_TRUE(small->getCover()->isVisible());
    feed->setEnable(true);
    EXPECT_FALSE(small->getCover()->isVisible());

    // A tap and a long press on a thumbnail name its item.
    ASSERT_EQ(small->getTouchEndedEvents().size(), 1u);
    EXPECT_EQ(small->getTouchEndedEvents().at(0)->getEventName(), VIEW_MSG_PET_GROW_ITEM);
    // The item's ID travels as text in the event's parameters.
    EXPECT_EQ(small->getTouchEndedEvents().at(0)->getParams(), "7");
    ASSERT_EQ(small->getTouchLongEvents().size(), 1u);
    EXPECT_EQ(small->getTouchLongEvents().at(0)->getEventName(), VIEW_MSG_PET_GROW_ITEM_TOUCH_LONG);
    EXPECT_EQ(small->getTouchLongEvents().at(0)->getParams(), "7");
}

TEST_F(PartnerDrawnViewsTest, TheNameInputsDecideButtonIsTheManagersMiddleButtonUnderThePen) {
    addFrames({{"btn_middle1.png", 202, 60}, {"btn_middle2.png", 202, 60}, {"btn_middle_label_decicion.png", 100, 30},
               {"feather_pen.png", 32, 32}});
    addPlayerPet(1, 0, "Poco");
    RefPtr<SummonerTameNameInputScene> scene(SummonerTameNameInputScene::create());
    scene->setParam(false, 2);
    scene->setInputArea();
    ASSERT_NE(scene->getDecideButton(), nullptr);
    ASSERT_EQ(scene->getButtonMng().getButtons().size(), 1u);
    const Rect box = scene->getButtonMng().getWorldRect(*scene->getDecideButton());
    EXPECT_GT(box.size.width, 0);
    ASSERT_NE(scene->getPen(), nullptr);
    // The pen is centred between x 264 and the right edge at 640: 264 + 188 = 452, less half its
    // width of 32, gives 436.
    EXPECT_EQ(scene->getPen()->getPositionUI(), Vec2(264 + (640 - 264) * 0.5f - 16, 708));
    EXPECT_EQ(scene->getBgView(), nullptr) << "the background is the first time's only";
    // In the entry loop state the button can be pressed. decide then sets the disabled flag and
    // moves the step to CHECK.
    scene->set_STATE_NAME_ENTRY_LOOP();
    EXPECT_EQ(scene->getDecideButton()->flags & CButtonMng::kFlagDisabled, 0u);
    scene->decide();
    EXPECT_NE(scene->getDecideButton()->flags & CButtonMng::kFlagDisabled, 0u) << "no second press while checking";
    EXPECT_EQ(scene->getStep(), SummonerTameNameInputScene::CHECK);
}

}  // namespace
