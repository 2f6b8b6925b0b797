// The header and footer strips: their slides between kinds, the player
// numbers and their caps, the recovery count-down, the level orb, the rank-up
// effect, the footer's buttons, covers and badges, and the home styles.
#include <gtest/gtest.h>

#include <type_traits>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameSwitches.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "lib/cri/FileManager.h"
#include "master/GachaMst.h"
#include "master/LibraryMst.h"
#include "master/RecipeMst.h"
#include "master/SystemMst.h"
#include "platform/Clock.h"
#include "player/HomeCustomizeInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameButton.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/HeaderRankGauge.h"
#include "ui/HomeHeader.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NodeBuilder.h"
#include "ui/NormalFooter.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// "x,y,width,height,font size,name"; the home header is the taller one.
const std::vector<std::string> kHeader = {
    "0,0,640,120,0,header_base",          "0,0,640,120,0,header_touch_area",
    "20,10,200,30,22,header_handle_name", "20,40,200,30,18,header_summoner_title",
    "250,20,60,30,0,header_summoner_rank", "240,10,80,80,0,header_rank_icon",
    "340,20,0,0,0,header_heart_icon",     "360,20,100,20,0,header_heart_num",
    "360,50,0,0,0,header_recover_full",   "360,50,0,0,0,header_recover_rest",
    "420,50,0,0,0,header_recover_time",   "480,20,120,20,0,header_dia_num",
    "480,50,120,20,0,header_zod_num",     "480,80,120,20,0,header_popularity_num",
};
// The base height of 150 against 120 is how the slide tests see that the header was rebuilt from
// this layout.
const std::vector<std::string> kHomeHeader = {"0,0,640,150,0,header_base", "250,20,60,30,0,header_summoner_rank"};
// The six buttons lie side by side and fill the 640 width: four of 106 and two of 108. The touch
// and position tests repeat these x values, so a change here must be made there too.
const std::vector<std::string> kFooter = {
    "0,0,640,110,0,footer_base",   "0,0,106,100,0,footer_btn1",   "106,0,106,100,0,footer_btn2",
    "212,0,108,100,0,footer_btn3", "320,0,108,100,0,footer_btn4", "428,0,106,100,0,footer_btn5",
    "534,0,106,100,0,footer_btn6", "212,30,40,20,0,footer_btn3_badge", "428,30,40,20,0,footer_btn5_badge",
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Controllers, status records and hooks outlive a single call and partly a single test, so SetUp
// and TearDown both reset the shared ones.
class HeaderFooterTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        ASSERT_NO_FATAL_FAILURE(world.open());
        scene = runScene(Scene::create());
        tv2test::GameWorld::openLayers(scene);
        world.pack("hf.cpk", {{"layout/header/Header.csv", joinLines(kHeader), "", ""},
                              {"layout/header/HomeHeader.csv", joinLines(kHomeHeader), "", ""},
                              {"layout/footer/Footer.csv", joinLines(kFooter), "", ""}});
        // The layouts must be bound before a controller is made, since its strip is built from
        // these entries.
        FileManager::shared()->bindCpkAndWait("hf.cpk");
        // The records are static. Without this reset a controller would start from the kind that
        // an earlier test left behind.
        HomeHeader::statusRecord() = {};
        NormalFooter::statusRecord() = {};
        cache = adoptRef(new LayoutCacheList());
        // This is in milliseconds and equals the 1700000000 seconds that stamina() writes as its
        // last update time, so no recovery time has passed when a test reads the countdown.
        Clock::setFixedTime(1700000000000);
    }
    void TearDown() override {
        // The controllers go first, while the layers they draw on and the bound files still exist.
        header.reset();
        footer.reset();
        // The starter set by the rank-up test captures that test's locals by reference, so it must
        // not stay installed after the test ends.
        HomeHeader::setEffectStarter(nullptr);
        NormalFooter::setFriendSummonIdSource(nullptr);
        HomeHeader::statusRecord() = {};
        NormalFooter::statusRecord() = {};
        Clock::resetForTests();
        tv2test::GameWorld::closeLayers();
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    HomeHeader* makeHeader() {
        // The new controller is constructed before the assignment destroys the previous one. A
        // test that needs the old one gone first calls header.reset() itself.
        header = std::make_unique<HomeHeader>(cache.get());
        return header.get();
    }
    NormalFooter* makeFooter() {
        footer = std::make_unique<NormalFooter>(cache.get());
        return footer.get();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // Stores a record under the action point type, and a later call is expected to take the place
    // of the earlier one, which lets a test move from recovering to full stamina.
    static void stamina(int point, int max, int restSeconds) {
        auto* info = new UserActionPointInfo();
        info->setCommonType(UserActionPointInfoList::ACTION_POINT);
        info->setPoint(point);
        info->setMaxPoint(max);
        info->setRestTimer(restSeconds);
        info->setLastUpdateTime(1700000000);
        UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, info);
    }
    // Updates until the controller is idle (or a frame budget runs out).
    template <class C>
    int settle(C* controller) {
        int frames = 0;
        // The update comes before the state check because a status set without the immediate flag
        // starts its slide only in update(). An idle controller thus still gets one update and one
        // frame. A result of 200 can mean that the budget ran out, so callers that depend on the
        // idle state should check it.
        do {
            controller->update();
            stepFrames(1);
            ++frames;
        } while (controller->getState() != HFControllBase::STATE_IDLE && frames < 200);
        return frames;
    }

    critest::CriWorld world;
    Scene* scene = nullptr;
    // Declared ahead of the controllers, which get only a plain pointer to it; members are
    // destroyed in reverse order, so the cache outlasts them.
    RefPtr<LayoutCacheList> cache;
    std::unique_ptr<HomeHeader> header;
    std::unique_ptr<NormalFooter> footer;
};

// Each kind of strip keeps one status record, whichever controller of it is
// made: a new header starts from what the last one left.
TEST_F(HeaderFooterTest, EachStripKindHasOneStatusRecordItsControllersShare) {
    static_assert(std::is_base_of_v<HFControll<HEADER_TYPE>, HomeHeader>);
    static_assert(std::is_base_of_v<HFControll<FOOTER_TYPE>, NormalFooter>);
    // The record belongs to the template instance for a strip type, so the derived class and its
    // base must give the same address and the two strip types different ones.
    EXPECT_EQ(&HomeHeader::statusRecord(), &HFControll<HEADER_TYPE>::statusRecord());
    EXPECT_EQ(&NormalFooter::statusRecord(), &HFControll<FOOTER_TYPE>::statusRecord());
    EXPECT_NE(&HFControll<HEADER_TYPE>::statusRecord(), &HFControll<FOOTER_TYPE>::statusRecord());
    header = std::make_unique<HomeHeader>(cache.get());
    header->setStatus(HomeHeader::KIND_HOME, true);
    EXPECT_EQ(HomeHeader::status(), HomeHeader::KIND_HOME);
    EXPECT_EQ(NormalFooter::status(), HFControllBase::NONE) << "the footer's record is its own";
    // The first controller is destroyed before the next is made, so the kind can reach the new one
    // only through the shared record.
    header.reset();
    header = std::make_unique<HomeHeader>(cache.get());
    EXPECT_EQ(header->getStatusAtStart(), HomeHeader::KIND_HOME);
    EXPECT_EQ(header->getStatus(), HomeHeader::KIND_HOME);
}

TEST_F(HeaderFooterTest, NormalToHomeSlidesOutRebuildsAndSlidesBack) {
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    EXPECT_EQ(h->getState(), HFControllBase::STATE_IDLE) << "an immediate slide in is over at once";
    // The height is that of the layout's header_base entry, which is 120 here and 150 after the
    // switch to home.
    EXPECT_EQ(h->onGetHeight(), 120.0f);
    EXPECT_NE(cache->getObject("header_dia_num"), nullptr) << "the normal layout";
    // Layer 92 carries the header and layer 94 the footer.
    EXPECT_EQ(layer(92)->getPositionUI(), Vec2(0, 0));

    h->setStatus(HomeHeader::KIND_HOME, false);
    // The slide is started by update(), not by setStatus(), so the state is read only after this
    // call.
    h->update();
    EXPECT_EQ(h->getState(), HFControllBase::STATE_SLIDING_OUT_TO_REBUILD);
    Vec2 lowest(0, 0);
    bool rebuilt = false;
    // Frames move the layer and update() advances the state, so the loop needs both. It records
    // the highest point reached because the layer has already turned back by the time the state is
    // idle.
    for (int i = 0; i < 200 && h->getState() != HFControllBase::STATE_IDLE; ++i) {
        stepFrames(1);
        lowest.y = std::min(lowest.y, layer(92)->getPositionUI().y);
        h->update();
        // Once seen, the flag stays set. The cached base rectangle changes from 120 to 150 high
        // when the home layout is read.
        rebuilt = rebuilt || cache->getObject("header_base")->rect.size.height == 150;
    }
    EXPECT_EQ(lowest, Vec2(0, -120)) << "slid out to (0, -height)";
    EXPECT_TRUE(rebuilt) << "rebuilt from the home layout";
    EXPECT_EQ(h->onGetHeight(), 150.0f);
    EXPECT_EQ(h->getState(), HFControllBase::STATE_IDLE);
    settle(h);
    // Gives the layer up to 60 more frames to reach its shown position, so the final check does
    // not depend on the exact length of the slide.
    for (int i = 0; i < 60 && !h->isShowPosition(); ++i) stepFrames(1);
    EXPECT_EQ(layer(92)->getPositionUI(), Vec2(0, 0)) << "slid back in";
}

TEST_F(HeaderFooterTest, AnImmediateSwitchRebuildsInPlace) {
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    settle(h);
    // No update or frame follows this call, so the new layout, the position and the idle state
    // must all be in place when it returns.
    h->setStatus(HomeHeader::KIND_HOME, true);
    EXPECT_EQ(layer(92)->getPositionUI(), Vec2(0, 0)) << "the layer never moved";
    EXPECT_EQ(cache->getObject("header_base")->rect.size.height, 150.0f);
    EXPECT_EQ(h->getState(), HFControllBase::STATE_IDLE);
}

TEST_F(HeaderFooterTest, FooterNoneSlidesDownThenEmptiesAndHides) {
    NormalFooter* f = makeFooter();
    f->setStatus(1, true);
    settle(f);
    // Makes sure that the strip was built; otherwise the empty layer checked at the end would
    // prove nothing.
    ASSERT_GT(layer(94)->getChildrenCount(), 0);
    f->setStatus(HFControllBase::NONE, false);
    f->update();
    EXPECT_EQ(f->getState(), HFControllBase::STATE_SLIDING_OUT);
    float deepest = 0;
    for (int i = 0; i < 200 && f->getState() != HFControllBase::STATE_IDLE; ++i) {
        stepFrames(1);
        // The footer leaves downwards, so its y grows from 0 to the 110 of footer_base, the mirror
        // image of the header's move to -120.
        deepest = std::max(deepest, layer(94)->getPositionUI().y);
        f->update();
    }
    EXPECT_EQ(deepest, 110.0f) << "down to (0, +height)";
    EXPECT_EQ(layer(94)->getChildrenCount(), 0u);
    EXPECT_FALSE(layer(94)->isVisible());
    // The controller object still exists here, held by the fixture. Reaching the NONE kind is
    // enough to stop it being the current footer.
    EXPECT_EQ(NormalFooter::current(), nullptr);
}

struct StaminaCase {
    int point, max;
    const char* shown;
    const char* over;
    const char* full;
};

TEST_F(HeaderFooterTest, StaminaShowsItsCountAndTheOverAndFullLabels) {
    // The count is capped at 99 and the maximum is not: 120 of 100 reads 99+/100. A count of 80
    // above a maximum of 50 also fills the over label, and one equal to its maximum, 50 of 50,
    // fills the full label instead.
    const StaminaCase cases[] = {
        {80, 50, "80/50", "80", ""},
        {50, 50, "50/50", "", "50"},
        {120, 100, "99+/100", "", ""},
        {30, 50, "30/50", "", ""},
    };
    HomeHeader* h = makeHeader();
    for (const StaminaCase& c : cases) {
        stamina(c.point, c.max, 0);
        // The kind is the same on each pass, so an immediate setStatus must refresh the texts even
        // when nothing switches. The labels are fetched again after it rather than kept from the
        // pass before.
        h->setStatus(HomeHeader::KIND_NORMAL, true);
        ASSERT_NE(h->getPointLabel(), nullptr);
        EXPECT_EQ(h->getPointLabel()->getString(), c.shown) << c.point;
        EXPECT_EQ(h->getOverLabel()->getString(), c.over) << c.point;
        EXPECT_EQ(h->getFullLabel()->getString(), c.full) << c.point;
    }
}

TEST_F(HeaderFooterTest, CountersAreCappedWithAPlus) {
    struct Case {
        long long value, cap;
        // The cap itself is still shown plainly and the plus starts one above it: 9999 stays 9999,
        // 10000 becomes 9999+.
        const char* text;
    } const cases[] = {{9999, 9999, "9999"},           {10000, 9999, "9999+"},
                       {1000000000, 999999999, "999999999+"}, {999999999, 999999999, "999999999"},
                       {1000000, 999999, "999999+"},   {999999, 999999, "999999"}};
    for (const Case& c : cases) EXPECT_EQ(HomeHeader::cappedText(c.value, c.cap), c.text) << c.value;
    // Goes through the real label as well, which shows that the gem counter uses the 9999 cap.
    UserDiamondInfoList::shared()->setDispDia(10000);
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    ASSERT_NE(h->getGemLabel(), nullptr);
    EXPECT_EQ(h->getGemLabel()->getString(), "9999+");
}

TEST_F(HeaderFooterTest, RecoveryTimerCapsOnlyTheHours) {
    // 359999 seconds is 99 * 3600 + 59 * 60 + 59. One second more is 100 hours: the hours stay at
    // 99 while minutes and seconds roll over to zero, so the text drops from 99:59:59 to 99:00:00.
    EXPECT_EQ(HomeHeader::recoveryText(359999), "99:59:59");
    EXPECT_EQ(HomeHeader::recoveryText(360000), "99:00:00");
    EXPECT_EQ(HomeHeader::recoveryText(61), "00:01:01");

    stamina(10, 50, 359999);
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    // The countdown and its signs are brought up to date by update(), both here and after the
    // stamina changes below.
    h->update();
    ASSERT_NE(h->getRecoveryLabel(), nullptr);
    EXPECT_EQ(h->getRecoveryLabel()->getString(), "99:59:59");
    EXPECT_TRUE(h->getRestSign()->isVisible());
    EXPECT_FALSE(h->getFullSign()->isVisible());

    // At full stamina the full sign replaces both the rest sign and the time, so the two signs are
    // never expected together.
    stamina(50, 50, 0);
    h->update();
    EXPECT_TRUE(h->getFullSign()->isVisible());
    EXPECT_FALSE(h->getRestSign()->isVisible());
    EXPECT_FALSE(h->getRecoveryLabel()->isVisible());
}

TEST_F(HeaderFooterTest, OrbOpacitiesFollowTheShareOfTheNextLevel) {
    UserTeamInfo::shared()->setLv(1);
    GameLayer* l = layer(92);
    HeaderRankGauge* gauge = HeaderRankGauge::create(0, 0, l, 10);
    gauge->setExp(40);
    // Only level 1 is set and no record for level 2 is stored yet, so there is nothing to divide
    // by and the gauge counts as full.
    EXPECT_EQ(gauge->getPercentage(), 100.0f) << "no next level: a full orb";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gauge->getOrb(i)->getOpacity(), 255) << i;

    // With the next level at 80, an experience of 40 is 50 percent. The expected opacities fit
    // orbs 1 to 3 fading in over a third of the range each: orb 2 is halfway through its third,
    // and 255 / 2 cut to an integer is 127.
    auto* next = new TeamLvMst();
    next->setLv(2);
    next->setExp(80);
    TeamLvMstList::shared()->storeRecord(next);
    gauge->setExp(40);
    EXPECT_EQ(gauge->getPercentage(), 50.0f);
    EXPECT_EQ(gauge->getOrb(0)->getOpacity(), 255);
    EXPECT_EQ(gauge->getOrb(1)->getOpacity(), 255);
    EXPECT_EQ(gauge->getOrb(2)->getOpacity(), 127);
    EXPECT_EQ(gauge->getOrb(3)->getOpacity(), 0);
    EXPECT_EQ(HeaderRankGauge::orbOpacity(3, 100.0f), 255) << "single precision keeps the full orange orb";
}

TEST_F(HeaderFooterTest, LevelLabelScaleByDigits) {
    // The scale depends on the number of digits and changes at 10 and at 100, so both sides of the
    // first step are listed.
    const std::pair<int, float> cases[] = {{9, 0.9f}, {10, 0.7f}, {99, 0.7f}, {100, 0.6f}};
    for (const auto& [level, scale] : cases) EXPECT_FLOAT_EQ(HomeHeader::levelScale(level), scale) << level;
    UserTeamInfo::shared()->setLv(100);
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    ASSERT_NE(h->getLevelLabel(), nullptr);
    EXPECT_FLOAT_EQ(h->getLevelLabel()->getScale(), 0.6f);
    EXPECT_EQ(h->getLevelLabel()->getString(), "100");
}

TEST_F(HeaderFooterTest, ARankUpStartsItsEffectOnceAboveTheLevel) {
    std::vector<std::string> started;
    Vec2 at;
    // The hook stands in for the effect player: it notes the animation and the position and
    // returns an empty node. Both variables are captured by reference and must outlive every
    // refresh in this test.
    HomeHeader::setEffectStarter([&](const std::string&, const std::string& anime, float x, float y, int, int) {
        started.push_back(anime);
        at = Vec2(x, y);
        return Node::create();
    });
    HomeHeader* h = makeHeader();
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    // Drops whatever building the header may have started, so the count below covers the refresh
    // alone.
    started.clear();
    UserTeamInfo::shared()->setRankupFlg(true);
    h->refresh();
    // The refresh clears the flag as it starts the effect, and that is what keeps the second
    // refresh from starting another.
    EXPECT_FALSE(UserTeamInfo::shared()->getRankupFlg());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], "battleresult_rankup_header/anime");
    // UI y grows downwards, so taking 6 off places the effect 6 units above the label.
    EXPECT_EQ(at, h->getLevelLabel()->getPositionUI() - Vec2(0, 6));
    h->refresh();
    EXPECT_EQ(started.size(), 1u) << "a second refresh starts nothing";
}

TEST_F(HeaderFooterTest, FooterButtonsSitOnTheBottomAndMaskedOnesGetCovers) {
    NormalFooter* f = makeFooter();
    // The mask is set ahead of the status because the immediate setStatus builds the buttons,
    // their covers and their badges.
    f->setMask(NormalFooter::TOWN);
    f->setStatus(1, true);
    const float viewHeight = Screen::UIViewHeight();
    // One x for each button in enum order. The loop runs to BUTTON_COUNT, so a new button needs an
    // entry here and in the layout.
    const float xs[] = {0, 106, 212, 320, 428, 534};
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b) {
        GameButton* button = f->getButton(NormalFooter::Button(b));
        ASSERT_NE(button, nullptr) << b;
        // A layout y of 0 is measured inside the strip: a button 100 high has its top at the view
        // height minus 100.
        EXPECT_EQ(button->getPositionUI(), Vec2(xs[b], viewHeight - 100)) << b;
    }
    EXPECT_EQ(f->getButton(NormalFooter::HOME)->getName(), "Footer::HomeButton");
    int covers = 0;
    for (Node* child : layer(94)->getChildren()) {
        auto* s = dynamic_cast<GameSprite*>(child);
        // Covers are told apart from the layer's other children by being sprites at z order 2; the
        // cast gives null for a child of another type.
        if (s && child->getLocalZOrder() == 2) {
            ++covers;
            EXPECT_EQ(s->getPositionUI(), Vec2(212, 0)) << "over the town button";
        }
    }
    EXPECT_EQ(covers, 1) << "only the town button is covered";
    // Accepts either no badge object at all or one that is attached to no parent.
    EXPECT_EQ(NormalFooter::getTownBadge() ? NormalFooter::getTownBadge()->getParent() : nullptr, nullptr)
        << "no town badge over a masked town button";
    ASSERT_NE(NormalFooter::getSummonBadge(), nullptr);
    EXPECT_EQ(NormalFooter::getSummonBadge()->getParent(), layer(94));

    int unit = 0;
    f->setCallback(NormalFooter::UNIT, [&] { ++unit; });
    // Calls the tap handler directly, without a touch event; the next test takes the whole way
    // through the dispatcher.
    f->getButton(NormalFooter::UNIT)->getTouchComponent()->onTap();
    EXPECT_EQ(unit, 1);
    f->getButton(NormalFooter::SHOP)->getTouchComponent()->onTap();  // no handler: nothing
    EXPECT_EQ(unit, 1);
}

TEST_F(HeaderFooterTest, AFingerOnAFooterButtonRunsItsHandlerUnlessItIsMasked) {
    TV2_REQUIRE_GL();
    Texture2D* picture = tv2test::RenderTestFixture::solidTexture(106, 100, tv2test::colors::kWhite);
    ASSERT_NE(picture, nullptr);
    NormalFooter* f = makeFooter();
    // Gives each button a normal and a pressed picture of 106 x 100. They are registered before
    // setStatus builds the buttons, which look them up by these names.
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b)
        for (const std::string& name : {f->normalImage(NormalFooter::Button(b), 1), f->pressedImage(NormalFooter::Button(b), 1)})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(picture, Rect(0, 0, 106, 100)), name);
    f->setMask(NormalFooter::TOWN);
    f->setStatus(1, true);
    // Lets the strip come to rest before the fingers go down at fixed positions.
    settle(f);
    std::vector<int> presses(NormalFooter::BUTTON_COUNT, 0);
    // The counter array is shared by reference, but b is copied; by reference each handler would
    // use a loop variable that no longer exists.
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b) f->setCallback(NormalFooter::Button(b), [&presses, b] { ++presses[b]; });

    // A finger put down and lifted in the middle of each button's box, in UI points.
    const float viewHeight = Screen::UIViewHeight();
    // Each is a button's x plus half its width: 212 + 108 / 2 = 266 for the third, 428 + 106 / 2 =
    // 481 for the fifth.
    const float centres[] = {53, 159, 266, 374, 481, 587};
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b) {
        const Vec2 ui(centres[b], viewHeight - 50);
        RefPtr<Touch> touch = adoptRef(new Touch());
        // Each finger has its own id and carries the point in both UI and GL coordinates, because
        // their y axes run in opposite directions.
        touch->setTouchInfo(b, ui, Director::getInstance()->convertToGL(ui));
        EventTouch event;
        event.setTouches({touch.get()});
        // The same touch object is sent as began and then as ended; a tap needs both at the same
        // place.
        for (auto code : {EventTouch::EventCode::BEGAN, EventTouch::EventCode::ENDED}) {
            event.setEventCode(code);
            Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
        stepFrames(1);
    }
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b)
        EXPECT_EQ(presses[b], b == NormalFooter::TOWN ? 0 : 1) << "button " << b;
    // The footer is destroyed before the frames it uses are taken out of the shared cache.
    // Clearing the cache keeps these pictures from later tests, and the second reset in TearDown
    // does nothing.
    footer.reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(HeaderFooterTest, TownBadgeCountsRecipesOnlyInFunctionTypeTwo) {
    // A switch that is off marks an entry as new and one that is on marks it as seen: 9001 and
    // 9002 are off, 9003 is on.
    tv2test::defineSwitch(9001, false);
    tv2test::defineSwitch(9002, false);
    tv2test::defineSwitch(9003, true);
    auto* story = new StoryMst();
    story->setCategoryId(1);
    story->setKind(2);
    story->setOpenSwitchInfo("9001");  // unread
    StoryMstList::shared()->storeRecord(story);
    auto* read = new StoryMst();
    read->setCategoryId(2);
    read->setKind(2);
    read->setOpenSwitchInfo("9003");  // read already
    StoryMstList::shared()->storeRecord(read);
    for (int id : {1, 2, 3}) {
        auto* recipe = new RecipeMst();
        recipe->setRecipeID(id);
        // Recipes 1 and 2 are new ones of target type 20. Recipe 3 differs in both its type and
        // its switch and is not counted.
        recipe->setTargetType(id == 3 ? 11 : 20);
        recipe->setTargetID(id);
        recipe->setOpenSwitchText(id == 3 ? "9003" : "9002");
        RecipeMstList::shared()->storeRecord(recipe);
    }
    // One unread story and two new recipes make 3. With function type 2 the story is left out and
    // the two recipes remain.
    EXPECT_EQ(NormalFooter::townBadgeNumber(), 3u);
    UserState::shared()->setFunctionType(2);
    EXPECT_EQ(NormalFooter::townBadgeNumber(), 2u);
}

TEST_F(HeaderFooterTest, SummonBadgeDividesFriendPointsByTheFriendGachaCost) {
    // The source tells the footer which gacha record holds the friend cost, so its id must match
    // the record stored below. It is static and is cleared in TearDown.
    NormalFooter::setFriendSummonIdSource([] { return 7; });
    auto* gacha = new GachaMst();
    gacha->setGachaID(7);
    // The number after the colon is the cost of one draw, which divides the points: 1000 points at
    // 200 each would make a badge of 5.
    gacha->setCostInfo("31:200");
    GachaMstList::shared()->storeRecord(gacha);
    UserPointInfoList::shared()->setFriendPoint(1000);
    NormalFooter* f = makeFooter();
    f->setStatus(1, true);
    f->update();
    EXPECT_EQ(NormalFooter::getSummonBadgeNumber(), UserPointInfoList::shared()->getFriendPoint() / 200u);
    // Changes the stored record through the pointer kept here. The next update reads the cost
    // again, and a cost of 0 must give 0 instead of a division by zero.
    gacha->setCostInfo("31:0");
    f->update();
    EXPECT_EQ(NormalFooter::getSummonBadgeNumber(), 0u) << "no cost: badge 0";
}

TEST_F(HeaderFooterTest, HomeStyleChoosesBackgroundAndFooterImages) {
    // Home type 3 with frame colour 3 selects the _s pictures and colour key 4, while home type 2
    // below selects _r and key 2. The key is thus not simply the home type.
    UserState::shared()->setHomeType(3);
    HomeCustomizeInfo::shared()->setFrameColor(3);
    EXPECT_EQ(HomeHeader::backgroundFrame(HomeHeader::KIND_NORMAL), "mypage_header_bg_s.png");
    EXPECT_EQ(HomeHeader::backgroundFrame(HomeHeader::KIND_HOME), "mypage_header_home_bg_s.png");
    EXPECT_EQ(NormalFooter::colourKey(), 4);
    NormalFooter* f = makeFooter();
    // The digit after the button's name is 1 for the normal and 2 for the pressed picture. The
    // colour key is passed in, so these names follow the argument and not the home type set above.
    EXPECT_EQ(f->normalImage(NormalFooter::UNIT, 4), "mypage_btn_unit1_s.png");
    EXPECT_EQ(f->pressedImage(NormalFooter::SUMMON, 4), "mypage_btn_summon2_s.png");
    UserState::shared()->setHomeType(2);
    EXPECT_EQ(HomeHeader::backgroundFrame(HomeHeader::KIND_NORMAL), "mypage_header_bg_r.png");
    EXPECT_EQ(NormalFooter::colourKey(), 2);
    EXPECT_EQ(f->normalImage(NormalFooter::TOWN, 2), "mypage_btn_bag1.png") << "no hero-meets-heroine yet";
    // A kind that is neither normal nor home falls back to the _b background, even though home
    // type 2 is still set.
    EXPECT_EQ(HomeHeader::backgroundFrame(5), "mypage_header_bg_b.png");
}

TEST_F(HeaderFooterTest, AHeaderTapAfterItsScreenWentReachesNoController) {
    int taps = 0;
    HomeHeader* h = makeHeader();
    h->setTapCallback([&] { ++taps; });
    h->setStatus(HomeHeader::KIND_NORMAL, true);
    // The static call finds the current controller by itself, as a tap arriving from outside
    // would. After clear() it must no longer reach the callback, even though the controller still
    // exists.
    HomeHeader::touchCurrent();
    EXPECT_EQ(taps, 1);
    h->clear();
    HomeHeader::touchCurrent();
    EXPECT_EQ(taps, 1);
    header.reset();
    EXPECT_EQ(HomeHeader::current(), nullptr);
    // With no current header the call must do nothing, since no object is left to take the tap.
    HomeHeader::touchCurrent();
    EXPECT_EQ(taps, 1);
}

TEST(NodeBuilderTest, AnchorTypes) {
    // Types 0 to 8 run column by column: type / 3 picks x from 0, 0.5 and 1, and type % 3 picks y
    // from 1, 0.5 and 0. Type 7 gives 2 and 1, so (1, 0.5). The value -3 lies outside the table
    // and gives the centre.
    const std::pair<int, Vec2> cases[] = {{0, Vec2(0, 1)},   {1, Vec2(0, 0.5f)}, {2, Vec2(0, 0)},
                                          {3, Vec2(0.5f, 1)}, {4, Vec2(0.5f, 0.5f)}, {5, Vec2(0.5f, 0)},
                                          {6, Vec2(1, 1)},   {7, Vec2(1, 0.5f)}, {8, Vec2(1, 0)},
                                          {-3, Vec2(0.5f, 0.5f)}};
    for (const auto& [type, anchor] : cases) EXPECT_EQ(GetAnchorPoint(type), anchor) << type;
}

}  // namespace
