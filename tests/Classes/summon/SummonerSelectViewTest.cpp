// The summoner row: thumbnails centred in the rectangle, one active (its
// cover hidden), the arrows from two summoners on with their wrapping
// choice, and the event a thumbnail or arrow raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "../ui/ViewEventsScene.h"
#include "ArmsRecords.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "master/ArmsMst.h"
#include "player/UserSummonerInfo.h"
#include "summon/SummonerSelectView.h"
#include "ui/StringLabel.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

constexpr int kLayer = 10;
// The row's top is 260 and its middle 260 + 42 / 2 = 281; the thumbnails are checked against the
// first, the arrows against the second.
const Rect kRow(0, 260, 640, 42);

// Builds a row of summoners on a running scene that records the thumbnail events, so a test can
// tap a sprite and compare both what was heard and what the row made of it.
class SummonerSelectViewTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here, and again in TearDown, before touching what was not set up.
        if (IsSkipped()) return;
        openLayers();
        // The arrows' 20 by 30 enters the positions expected in the arrow test.
        addFrames({{"unit_choiceframe_bg.png", 100, 50},
                   {"unit_choiceframe.png", 104, 70},
                   {"arrow_l.png", 20, 30},
                   {"arrow_r.png", 20, 30}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{"summoner_thum.png", 140, 100}}));
        screen = RefPtr<viewtest::EventRecordingScene>(new viewtest::EventRecordingScene());
        screen->addCustomEvent(VIEW_MSG_SUMMONER_THUM);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The row leaves its parent before the references are dropped and the base tears down.
            // A test that makes no row has a null view here.
            if (view && view->getParent()) view->removeFromParent();
            view.reset();
            screen.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Summoners with those ids, each in its own arms with a thumbnail.
    static std::vector<UserSummonerInfo*> summoners(const std::vector<int>& ids) {
        std::vector<UserSummonerInfo*> list;
        for (int id : ids) {
            // Each summoner gets a chain of records joined by ID: for summoner 2, arms 102, an
            // image for arms 102, and user arms "a2", which the summoner entry then names.
            const int arms = 100 + id;
            const std::string userArms = "a" + std::to_string(id);
            tv2test::addArmsRow({arms, id});
            auto* image = new ArmsImageMst();
            image->setArmsImgID(arms);
            image->setArmsID(arms);
            image->setImgThum("summoner_thum.png");
            ArmsImageMstList::shared()->addObject(image);
            tv2test::addUserArms(userArms, arms, 1);
            list.push_back(tv2test::addSummonerEntry(1, id, userArms));
        }
        return list;
    }
    // The row is added to the running scene, which is what lets the tests' taps reach it; the
    // fixture keeps the reference that TearDown releases.
    SummonerSelectView* make(const std::vector<int>& ids) {
        view = SummonerSelectView::create(kLayer, kRow, summoners(ids));
        Director::getInstance()->getRunningScene()->addChild(view.get());
        return view.get();
    }
    // The UI position is taken as the sprite's upper left corner, so half the size is added on
    // both axes.
    static Vec2 centreOf(GameSprite* sprite) {
        const Vec2 at = sprite->getPositionUI();
        const Size size = sprite->getBoundingBox().size;
        return Vec2(at.x + size.width / 2, at.y + size.height / 2);
    }

    RefPtr<viewtest::EventRecordingScene> screen;
    RefPtr<SummonerSelectView> view;
};

TEST_F(SummonerSelectViewTest, TheRowIsCentredWithFifteenBetweenAndAroundTheThumbnails) {
    struct Case {
        const char* what;
        std::vector<float> widths;
        std::vector<float> expected;
    };
    // Each x is the one before plus its width plus 15: 205.5 + 100 + 15 = 320.5, and 183 + 50 + 15
    // = 248, then 248 + 100 + 15 = 363. No widths give no positions.
    const Case cases[] = {
        {"two 100 wide", {100, 100}, {205.5f, 320.5f}},
        {"one", {100}, {263.0f}},
        {"three of different widths", {50, 100, 80}, {183.0f, 248.0f, 363.0f}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The placing is a static calculation on widths, so it is checked without any view or
        // picture.
        const std::vector<float> xs = SummonerSelectView::getThumPositionList(kRow, c.widths);
        ASSERT_EQ(xs.size(), c.expected.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], c.expected[i]);
    }
}

TEST_F(SummonerSelectViewTest, TheThumbnailsStandInTheRowAndTheFirstIsActive) {
    SummonerSelectView* row = make({1, 2});
    const RefVector<SummonerThumView>& thums = row->getThumList();
    ASSERT_EQ(thums.size(), 2u);
    // The width is read from the view and fed back into the placing rule, so the test does not
    // depend on how the thumbnail is sized. A width of zero would make the comparisons below
    // meaningless.
    const float w = thums.at(0)->getThumWidth();
    ASSERT_GT(w, 0);
    const std::vector<float> xs = SummonerSelectView::getThumPositionList(kRow, {w, w});
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(thums.at(i)->getThum()->getPositionUI(), Vec2(xs[i], 260));
        EXPECT_EQ(thums.at(i)->getCover()->getPositionUI(), Vec2(xs[i], 260));
        EXPECT_FLOAT_EQ(thums.at(i)->getCover()->getBoundingBox().size.width, w);
        EXPECT_EQ(thums.at(i)->getCover()->getOpacity(), 128);
        const StringLabel* name = thums.at(i)->getNameLabel();
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isShadowEnabled());
        EXPECT_EQ(name->getShadowOffset(), Size(2, -2));
        EXPECT_EQ(name->getShadowColor(), Color4B(0, 0, 0, 255));
    }
    // The list width is the sum of the thumbnails alone, without the gaps of 15.
    EXPECT_FLOAT_EQ(row->getThumListWidth(), 2 * w);
    EXPECT_TRUE(thums.at(0)->isActive());
    EXPECT_FALSE(thums.at(1)->isActive());
    EXPECT_TRUE(thums.at(1)->getCover()->isVisible()) << "an inactive face is covered";
    EXPECT_EQ(row->getActiveSummonerID(), 1);
    EXPECT_EQ(row->getActiveSummonerIndex(), 0);

    // The event carries the summoner's ID as text, not the position in the row: the second
    // thumbnail sends "2" and has index 1.
    input()->tap(centreOf(thums.at(1)->getThum()));
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_SUMMONER_THUM, "2"}}));
    EXPECT_EQ(row->getActiveSummonerID(), 2) << "the row answers its own event";
    EXPECT_EQ(row->getActiveSummonerIndex(), 1);
}

TEST_F(SummonerSelectViewTest, TheArrowsChooseTheNeighboursWrappingAround) {
    SummonerSelectView* row = make({1, 2, 3});
    ASSERT_NE(row->getArrowLeft(), nullptr);
    ASSERT_NE(row->getArrowRight(), nullptr);
    EXPECT_TRUE(row->getArrowLeft()->isVisible());
    // Each arrow stands 5 from its edge of the row and is centred on its height: 281 - 15 = 266
    // for y, and 640 - 5 - 20 = 615 for the right one's x.
    EXPECT_EQ(row->getArrowLeft()->getPositionUI(), Vec2(5, 281 - 15));
    EXPECT_EQ(row->getArrowRight()->getPositionUI(), Vec2(640 - 5 - 20, 281 - 15));
    int lefts = 0;
    row->setArrowLeftFunction([&lefts] { ++lefts; });
    // Summoner 1 is active, so the one before wraps round to the last, 3.
    EXPECT_EQ(row->getBeforeSummonerID(), 3);
    EXPECT_EQ(row->getNextSummonerID(), 2);

    input()->tap(centreOf(row->getArrowLeft()));
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_SUMMONER_THUM, "3"}})) << "before the first: the last";
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(row->getActiveSummonerID(), 3);
    // Without clearing, the next comparison would also see the event of the left arrow.
    screen->heard.clear();
    input()->tap(centreOf(row->getArrowRight()));
    EXPECT_EQ(screen->heard, (viewtest::Heard{{VIEW_MSG_SUMMONER_THUM, "1"}})) << "after the last: the first";

    row->setArrowVisible(false);
    screen->heard.clear();
    // The handler is called directly, past any hit test, so it is the handler itself that must
    // respect the hidden state: no event and no call of the function.
    row->touchArrowLeft();
    EXPECT_TRUE(screen->heard.empty()) << "a hidden arrow does nothing";
    EXPECT_EQ(lefts, 1);
}

TEST_F(SummonerSelectViewTest, OneSummonerHasNoArrowsAndIsItsOwnNeighbour) {
    SummonerSelectView* row = make({4});
    // The arrows exist even for one summoner and are merely hidden, so they can be asked for
    // without a null case.
    ASSERT_NE(row->getArrowLeft(), nullptr);
    EXPECT_FALSE(row->getArrowLeft()->isVisible());
    EXPECT_FALSE(row->getArrowRight()->isVisible());
    row->setArrowVisible(true);
    EXPECT_FALSE(row->getArrowLeft()->isVisible()) << "never with one summoner";
    EXPECT_EQ(row->getNextSummonerID(), 4);
    EXPECT_EQ(row->getBeforeSummonerID(), 4);
    input()->tap(centreOf(row->getArrowRight()));
    EXPECT_TRUE(screen->heard.empty());
}

TEST_F(SummonerSelectViewTest, WithNoneActiveTheIdAndIndexReadZero) {
    SummonerSelectView* row = make({1, 2});
    // An ID that is not in the row switches every thumbnail off. Index 0 is also the first
    // summoner's index, so it is the ID 0 that tells that none is active.
    row->active(99);
    EXPECT_EQ(row->getActiveSummonerID(), 0);
    EXPECT_EQ(row->getActiveSummonerIndex(), 0);
    for (SummonerThumView* thum : row->getThumList()) EXPECT_FALSE(thum->isActive());
    row->active(2);
    EXPECT_EQ(row->getActiveSummonerIndex(), 1);

    RefPtr<SummonerSelectView> empty(SummonerSelectView::create(kLayer, kRow, {}));
    EXPECT_EQ(empty->getActiveSummonerID(), 0);
    EXPECT_EQ(empty->getNextSummonerID(), 0);
    EXPECT_EQ(empty->getBeforeSummonerID(), 0);
}

TEST_F(SummonerSelectViewTest, AThumbnailKeepsItsPlaceWhenRedrawn) {
    SummonerSelectView* row = make({1, 2});
    SummonerThumView* second = row->getThumList().at(1);
    GameSprite* before = second->getThum();
    // The position is copied before the redraw, because updateView() gives the thumbnail a new
    // sprite that has to take over the same place.
    const Vec2 at = before->getPositionUI();
    row->updateView();
    ASSERT_NE(second->getThum(), nullptr);
    EXPECT_NE(second->getThum(), before);
    EXPECT_EQ(before->getParent(), nullptr) << "the old face leaves the layer";
    EXPECT_EQ(second->getThum()->getPositionUI(), at);
    EXPECT_FALSE(second->isActive()) << "redrawing leaves the choice";
}

}  // namespace
