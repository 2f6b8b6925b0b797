// Friend-point gacha draws: the draw count rule (balance over cost held to
// the detail's limit, off for a zero cost or a maximum below 1), the need
// that follows the slider, the edit box applied the frame after it closes,
// the confirmed draw written to GachaExeInfo and sent, and the draw scene's
// ways on: the gate for the first unit's rarity, the gacha again without a
// unit, the summon top after notice -9998 with a list request queued.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "master/GachaMst.h"
#include "master/UnitMst.h"
#include "player/GachaInfo.h"
#include "player/UnitOpeResults.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "summon/GachaSliderView.h"
#include "summon/SummonScenes.h"
#include "summon/SummonsGachaAnimeScene.h"
#include "summon/SummonsGachaScenes.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// The list request and the draw request, by the IDs the server sees. Replies are registered and
// received requests recognised by these strings, so they must match exactly.
constexpr const char* kList = "Uo86DcRh";
constexpr const char* kExe = "a6KFWm8d";
// One ID ties the test together: the gacha record, its details, the choice in UserState and the
// value sent.
constexpr int kGacha = 700;

// The limit is text because the detail record holds it as text, so the rule has to cope with text
// that is not a number.
struct CountCase {
    int cost;
    long long points;
    const char* limit;
    int max;
};

// GoogleTest picks this up for the case's type and prints a failing case in words instead of raw
// bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "cost " << c.cost << ", points " << c.points << ", limit \"" << c.limit << '"';
}

class GachaDrawCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(GachaDrawCountTest, TheBalanceOverTheCostHeldToTheLimit) {
    const CountCase& c = GetParam();
    EXPECT_EQ(GachaSliderView::maxDrawCount(c.cost, c.points, c.limit), c.max);
}

// 950 points at 100 pay 9 whole draws: a limit of 5 holds them to 5, a limit of 20 leaves 9. Text
// without a leading number gives 0, while "7x" still reads as 7. A cost of zero or less gives 0
// before it could serve as a divisor, and 99 points do not pay one draw.
INSTANTIATE_TEST_SUITE_P(Counts, GachaDrawCountTest,
                         ::testing::Values(CountCase{100, 950, "5", 5}, CountCase{100, 950, "20", 9},
                                           CountCase{100, 950, "", 0}, CountCase{100, 950, "abc", 0},
                                           CountCase{100, 99, "5", 0}, CountCase{0, 950, "5", 0},
                                           CountCase{-100, 950, "5", 0}, CountCase{100, 950, "-3", 0},
                                           CountCase{100, 950, "7x", 7}));

// Runs the gacha top and the draw scene against the loopback server. The static helpers write the
// balance, gacha and unit records into the shared lists; they must be called before the scene that
// reads them opens.
class SummonsGachaTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        // A landing scene takes the place of the summon top, so the last test needs to see just
        // that its ID is reached.
        SceneUtils::registerGameScene(4000, [](int) -> GameScene* { return new LandingScene(); });
        server.reply(kList, emptyReplyFor(kList));
        // Both are shared objects that outlive a test: a draw or a new unit left from another test
        // would change which way the draw scene goes. TearDown clears them again.
        GachaExeInfo::shared()->clear();
        NewUserUnitlList::shared()->clear();
    }
    void TearDown() override {
        top.reset();
        NewUserUnitlList::shared()->clear();
        GachaExeInfo::shared()->clear();
        SceneServerFixture::TearDown();
    }
    static void friendPoints(int points) {
        auto* balance = new UserPointInfo();
        balance->setCommonType(UserPointInfoList::FRIEND_POINT);
        balance->setValue(points);
        UserPointInfoList::shared()->addObject(balance);
    }
    // The cost is written as "2:100", the amount after the colon. Detail 1 has the limit "99" and
    // detail 2 the limit under test, so a panel that used the first detail would show 9 draws for
    // 950 points instead of 5.
    static GachaMst* gacha(int cost, const char* limit) {
        auto* g = new GachaMst();
        g->setGachaID(kGacha);
        g->setCostInfo("2:" + std::to_string(cost));
        GachaMstList::shared()->addObject(kGacha, g);
        for (int id : {1, 2}) {
            auto* d = new GachaDetailMst();
            d->setGachaID(kGacha);
            d->setGachaDetailID(id);
            // The draw limit is carried in the detail's image field; that text is what the
            // counting rule receives.
            d->setDetailImg(id == 2 ? limit : "99");
            GachaDetailMstList::shared()->addObject(d);
        }
        return g;
    }
    // The rarity is found in three steps: the new-unit list gives the user unit ID, that record
    // gives the unit ID, and the unit's master record gives the rarity. All three must agree, and
    // the order of calls is the order of the draw.
    static void drawnUnit(const std::string& userUnitId, int unitId, int rarity) {
        auto* mst = new UnitMst();
        mst->setUnitID(unitId);
        mst->setRare(rarity);
        UnitMstList::shared()->addObject(mst);
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(userUnitId);
        unit->setUnitID(unitId);
        UserUnitInfoList::shared()->addObject(unit);
        NewUserUnitlList::shared()->add(userUnitId);
    }
    // The gacha is chosen through UserState, so the ID is stored before the scene is created. A
    // second call replaces the scene held in top.
    void openTop() {
        UserState::shared()->setGachaID(kGacha);
        top = SummonsGachaTopScene::create();
        show(top.get());
        ASSERT_TRUE(pumpUntil([&] { return top->isInitialized(); }, 10));
    }
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }

    RefPtr<SummonsGachaTopScene> top;
};

TEST_F(SummonsGachaTest, ThePanelRunsFromOneToTheMaximumAndTheNeedFollowsInTheSameFrame) {
    friendPoints(950);
    gacha(100, "5");
    openTop();
    GachaSliderView* panel = top->getSliderView();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(top->getRatesButton(), nullptr);
    EXPECT_EQ(panel->getMaxCount(), 5);
    ASSERT_NE(panel->getSlider(), nullptr);
    EXPECT_FLOAT_EQ(panel->getSlider()->getMaxValue(), 5);
    EXPECT_TRUE(panel->getSlider()->isEnabled());
    EXPECT_TRUE(panel->isSummonEnabled());
    // Setting the slider alone is not enough: the panel takes the value over in update(). One call
    // with no time passed must already bring the need to 3 * 100 = 300.
    panel->getSlider()->setNowValue(3);
    panel->update(0);
    EXPECT_EQ(panel->getNeedPoint(), 300);
}

// The footer keeps to the screen's bottom: on the short design the draw
// panel comes up with it, keeping its distance to the bottom.
TEST_F(SummonsGachaTest, OnTheShortDesignTheDrawPanelComesUpWithTheFooter) {
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    // The layout depends on the screen height, so the test makes sure that the short design is in
    // force before opening the scene.
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    friendPoints(950);
    gacha(100, "5");
    openTop();
    GachaSliderView* panel = top->getSliderView();
    ASSERT_NE(panel, nullptr);
    // The distance from the panel's lower edge to the bottom on the tall design. The panel must
    // keep it at height 960, which means it moves up as a whole; the height check below rules out
    // squeezing.
    const float tallGap = SummonsGachaTopScene::TALL_HEIGHT -
                          (SummonsGachaTopScene::PANEL_Y + SummonsGachaTopScene::PANEL_HEIGHT);
    EXPECT_FLOAT_EQ(960 - panel->getRect().getMaxY(), tallGap);
    EXPECT_FLOAT_EQ(panel->getRect().size.height, SummonsGachaTopScene::PANEL_HEIGHT);
}

TEST_F(SummonsGachaTest, AnEditBoxValueAppliesTheFrameAfterItCloses) {
    friendPoints(950);
    gacha(100, "5");
    openTop();
    GachaSliderView* panel = top->getSliderView();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSlider()->getEditBox(), nullptr);
    panel->getSlider()->setNowValue(2);
    panel->setEditBoxOpen(true);
    // This update sees the box open. The panel needs to have seen that state to notice the closing
    // later.
    panel->update(0);
    panel->getSlider()->setEditBoxText("4");
    panel->update(0);
    EXPECT_EQ(panel->getValue(), 2) << "open: the slider keeps its value";
    // Closing changes just the state; the text is applied by the next update(), so the value is
    // still 2 straight afterwards and becomes 4 one frame on, with a need of 4 * 100 = 400.
    panel->setEditBoxOpen(false);
    EXPECT_EQ(panel->getValue(), 2);
    panel->update(0);
    EXPECT_EQ(panel->getValue(), 4);
    EXPECT_EQ(panel->getNeedPoint(), 400);
}

TEST_F(SummonsGachaTest, NothingToDrawSwitchesTheSliderOffAndDisablesSummon) {
    for (const char* limit : {"", "abc"}) {
        SCOPED_TRACE(limit);
        // The helpers add to shared lists, so each pass starts from a reset world rather than on
        // top of the previous pass's gacha and balance.
        tv2test::GameWorld::reset();
        friendPoints(950);
        gacha(100, limit);
        openTop();
        GachaSliderView* panel = top->getSliderView();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->getSlider()->isEnabled());
        EXPECT_FALSE(panel->isSummonEnabled());
        ASSERT_NE(panel->getSummonButton(), nullptr);
        EXPECT_FALSE(panel->getSummonButton()->getIsEnable());
        // The press is made on the panel directly, not through the disabled button, so the panel
        // itself must hold back the event that would set the draw count.
        panel->pressSummon();
        EXPECT_EQ(top->getDrawCount(), 0) << "no event";
    }
}

TEST_F(SummonsGachaTest, ACostOfZeroOrTooFewPointsSwitchTheSliderOff) {
    for (int points : {99, 5000}) {
        tv2test::GameWorld::reset();
        friendPoints(points);
        // Two separate reasons for no draws: 99 points against a cost of 100, and a cost of 0,
        // where even 5000 points do not help.
        gacha(points == 99 ? 100 : 0, "5");
        openTop();
        ASSERT_NE(top->getSliderView(), nullptr);
        EXPECT_FALSE(top->getSliderView()->isSummonEnabled()) << points;
        EXPECT_FALSE(top->getSliderView()->getSlider()->isEnabled()) << points;
    }
}

TEST_F(SummonsGachaTest, AGachaWithoutARecordOrADetailShowsNoPanelOrButton) {
    openTop();
    EXPECT_EQ(top->getSliderView(), nullptr);
    EXPECT_EQ(top->getRatesButton(), nullptr);
    // The record is built by hand because gacha() would add the two details as well, and this half
    // is about a gacha that has none.
    auto* g = new GachaMst();
    g->setGachaID(kGacha);
    g->setCostInfo("2:100");
    GachaMstList::shared()->addObject(kGacha, g);
    openTop();
    EXPECT_EQ(top->getSliderView(), nullptr) << "no detail";
    EXPECT_EQ(top->getRatesButton(), nullptr);
}

TEST_F(SummonsGachaTest, YesWritesTheDrawTheNextFrameAndTheDrawIsSentWithoutAUnitBackToTheGacha) {
    friendPoints(950);
    gacha(100, "5");
    // An empty reply to the draw brings no unit, which decides the way on at the end of the test.
    server.reply(kExe, emptyReplyFor(kExe));
    openTop();
    top->getSliderView()->getSlider()->setNowValue(3);
    top->getSliderView()->pressSummon();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(top->getDrawCount(), 3);
    confirm()->answerYes();
    // Yes merely notes the answer; the draw is written in a later frame. SetUp cleared the gacha
    // ID, so 0 means not written yet.
    EXPECT_EQ(GachaExeInfo::shared()->getGachaID(), 0) << "written the frame after";
    ASSERT_TRUE(pumpUntil([&] { return GachaExeInfo::shared()->getGachaID() == kGacha; }, 10));
    EXPECT_EQ(GachaExeInfo::shared()->getGachaParam(), 2) << "the gacha's last detail";
    EXPECT_EQ(GachaExeInfo::shared()->getExeCount(), 3);
    // The count is tested first so that the last element is not asked for while the list is empty.
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() >= 2 && server.received().back().requestId == kExe; },
                          10));
    auto sent = server.received().back().group("xQFBar25");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["7Ffmi96v"].to_str(), "700");
    EXPECT_EQ(sent[0]["8Z9CYQDq"].to_str(), "2");
    EXPECT_EQ(sent[0]["8dsYH6qR"].to_str(), "3");
    EXPECT_EQ(sent[0]["vIw7b5jo"].to_str(), "0");
    // No unit came back: the gacha again, no gate.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == SummonsGachaTopScene::SCENE_ID && director()->getRunningScene() != top.get(); }, 10));
    EXPECT_EQ(dynamic_cast<SummonsGachaAnimeScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(SummonsGachaTest, TheDrawOpensTheGateOfTheFirstUnitsRarity) {
    server.reply(kExe, emptyReplyFor(kExe));
    // The first unit has rarity 6 and the second 2, so a gate that followed the last unit would
    // show 2.
    drawnUnit("u1", 10010, 6);
    drawnUnit("u2", 10020, 2);
    // The draw scene is made straight from its ID, so this test needs neither the top nor the
    // confirmation.
    RefPtr<GameScene> action(SceneUtils::getGameScene(SummonsGachaActionScene::SCENE_ID));
    ASSERT_NE(action, nullptr);
    show(action.get());
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<SummonsGachaAnimeScene*>(director()->getRunningScene()); }, 10));
    auto* gate = dynamic_cast<SummonsGachaAnimeScene*>(director()->getRunningScene());
    EXPECT_EQ(gate->getRarity(), 6);
}

TEST_F(SummonsGachaTest, NoticeMinus9998QueuesASynchronousListRequestAndStepsToTheSummonTop) {
    server.reply(kExe, refusalFor(kExe));
    RefPtr<GameScene> action(SceneUtils::getGameScene(SummonsGachaActionScene::SCENE_ID));
    show(action.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    // The way to the summon top opens with the OK on the notice, so the scene change is awaited
    // after it.
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 4000; }, 10));
    // Once sent the request leaves the queue before the server has read it:
    // wait for one of the two.
    EXPECT_TRUE(pumpUntil(
        [&] {
            // One copy: the begin of one copy and the end of another make no range.
            const std::vector<gameserver::ReceivedRequest> received = server.received();
            return std::any_of(received.begin(), received.end(),
                               [](const gameserver::ReceivedRequest& r) { return r.requestId == kList; }) ||
                   ConnectRequestList::shared()->getObjectRequestID(kList) != nullptr;
        },
        10))
        << "the list is asked for before the summon top";
}

}  // namespace
