// The home screen over an archive of its own (its layout, readable below),
// the reel's and icons' frames on a solid texture (a GL context is made
// current), the texts it shows, and an in-process game server for its
// background requests; the clock is frozen so the polling intervals are the
// test's to pass.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/cri/FilePath.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/Coord.h"
#include "protocol/request/AccountRequests.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"
#include "ui/GameLayer.h"
#include "core/Touch.h"
#include "core/TouchInput.h"
#include "gameserver/GameServer.h"
#include "home/BannerScrlObj.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"
#include "home/HomeScrlObj.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/NoticeMst.h"
#include "platform/Clock.h"
#include "platform/UserDefault.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/UpdateInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/HttpConnector.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/PossessionLimitOverScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/WebViewScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// x, y, width, height, id, control name.
const std::vector<std::string> kLayout = {
    "20,130,600,180,1,event_banner",   "70,720,500,180,2,reel_menu_area", "140,490,0,0,3,unit_base_point",
    "556,500,64,64,4,info_btn",        "606,500,0,0,5,info_btn_badge",    "20,346,600,120,6,message_board_panel_open",
    "36,352,568,108,7,message_board_string_open",
};
// Only the quest has no "off" picture, in keeping with its being open at all times. The two MENU
// button pictures are left out here and added by HomeMenuButtonTest.
const std::vector<std::string> kFrames = {
    "mypage_quest.png",      "mypage_gate.png",       "mypage_gate_off.png",   "mypage_labo.png",
    "mypage_labo_off.png",   "mypage_arena.png",      "mypage_arena_off.png",  "mypage_icon_info1.png",
    "mypage_icon_info2.png", "positionmark_on.png",   "positionmark_off.png",  "arrow_l.png",
    "arrow_r.png",           "countbadge.png",
};
// The value needs 64 bits: 1.8 million million milliseconds is far beyond a 32-bit integer.
constexpr int64_t kStart = 1800000000000;  // ms

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Values are stored as text even when they are numbers, as with "60" for an interval.
void setDefine(const char* name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// The notice goes into the shared list, not into a screen: an open home shows it only after it has
// rebuilt its banners or drawn its badges again. An empty banner name keeps it out of the carousel
// but not out of the badge count.
void addNotice(int id, int type, const std::string& url, const std::string& banner) {
    NoticeMst* notice = NoticeMst::create();
    notice->setNoticeId(id);
    notice->setNoticeType(type);
    notice->setUrl(url);
    notice->setBannerImg(banner);
    NoticeMstNewList::shared()->addObject(notice);
}

// An empty screen for the places home leads to. Tests recognise it by its type, which proves that
// the way out was taken without building the real screen.
class StandIn : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

// Each test prepares the shared player and master data first and calls open() after that, because
// the reel, the banners and the buttons are built from that data while the home is set up.
class HomeSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        TV2_REQUIRE_GL();
        // The expected positions below rest on this size: at 640 x 1136 the layout's numbers can
        // be used as screen points without scaling.
        useView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        // The clock must be frozen before the update times are set, since they are stamped with
        // its present time. After this an interval passes only when a test advances the clock.
        Clock::setFixedTime(kStart);
        // As the login leaves them: the first poll one interval from now.
        UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_STATE);
        UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_NOTICE);
        image = tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The extra reference keeps the texture past the autorelease pool for as long as the
        // fixture uses the pointer. TearDown gives it back.
        image->retain();
        // All the names share the one white texture; the tests look at which sprite is there and
        // where, not at its picture.
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 64)), name);
        TextManager::shared()->addLines({"HOME_EXIT_GAME_TEXT,Quit the game?", "HOME_UNOPEN_MODE,Not open yet",
                                         "INFO_DETAIL_TITLE_EVENT,Event"});
        setDefine("HOME_UPDATE_INTERVAL", "60");
        setDefine("HOME_NOTICE_INTERVAL", "120");
        // Roomy boxes, so that only the cases that fill one see the dialog.
        UserTeamInfo::shared()->setExtUnitCnt(100);
        tv2test::GameWorld::openLayers();
        registerHomeScenes();
        // Done after registerHomeScenes, so that these ids lead to a StandIn whatever was
        // registered for them before.
        for (int id : {15000, 16500, 22, 33000, 50010})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });
        // layout() is virtual and is called from SetUp, not from a constructor, so a derived
        // fixture's own layout is the one packed. It must be bound before open() reads it.
        packLayout(layout());
    }
    virtual std::vector<std::string> layout() const { return kLayout; }
    void TearDown() override {
        if (!IsSkipped()) {
            // The order matters: the home goes first, then the connector drops its requests while
            // the server is still there to answer them, and the server is stopped near the end.
            home.reset();
            HttpConnector::shared()->reset();
            tv2test::GameWorld::reset();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            // Pairs with the retain in SetUp, after the frames made from the texture have left the
            // cache.
            image->release();
            world.close();
            server.reset();
            serverUrl.reset();
            UserDefault::resetForTests();
        }
        // This and the base TearDown run for a skipped test too, so a frozen clock is never
        // carried into the next test.
        Clock::resetForTests();
        kerneltest::KernelFixture::TearDown();
    }
    void packLayout(const std::vector<std::string>& lines) {
        world.pack("home.cpk", {{HomeScene::LAYOUT_PATH, joinLines(lines), "", ""}});
        FileManager::shared()->bindCpkAndWait("home.cpk");
    }
    // Called by the tests that look at requests, before the first one can be sent.
    void startServer() {
        server = std::make_unique<gameserver::GameServer>();
        // The replies are held back so that there are frames in which a request is still running;
        // the tests of the queue and of the back key need them.
        for (const char* id : {"RUV94Dqz", "68pTQAJv", "nr73zpvq"})
            server->reply(id, gameserver::Reply::text("{\"header\":{},\"body\":{}}").withDelay(150));
        ASSERT_TRUE(server->start());
        // The address is known only once the server has started, so the setting comes last.
        serverUrl = std::make_unique<ScopedSetting>("game.server_url", server->baseUrl());
    }
    // Frames stepped in real time, for the server's delayed replies: true
    // when done() held within the seconds given.
    bool stepUntilReplied(const std::function<bool()>& done, int seconds = 5) {
        // The game's clock is frozen, so a deadline measured with it would never come; the steady
        // clock goes on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tested before the deadline and before a frame is stepped, so one that
        // already holds returns true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            stepFrames(1);
            // The short sleep gives the server's thread time to work, instead of racing through
            // frames while the reply is still held back.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The home screen running and set up.
    HomeScene* open() {
        home = HomeScene::create();
        runScene(home.get());
        // Both conditions are needed: a screen can be set up while the manager is still switching
        // to it. The result is expected, not asserted, as the function returns a value.
        EXPECT_TRUE(stepUntil([&] { return home->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return home.get();
    }
    // A touch with both its points at p (UI and view space are one here).
    static RefPtr<Touch> touchAt(const Vec2& p) {
        RefPtr<Touch> touch(new Touch());
        // A new Touch starts with one reference and the RefPtr adds its own. Giving up the first
        // leaves the RefPtr as the only owner.
        touch->release();
        touch->setTouchInfo(0, p, Coord::UItoCCS(p));
        return touch;
    }
    // The image's position is in view space, while touchAt takes a UI point. Converting it back
    // makes a touch there land on the item.
    static Vec2 itemCentre(HomeScrlObj* item) {
        return Coord::CCStoUI(item->getImage()->getPosition());
    }

    critest::CriWorld world;
    // A plain pointer, kept alive by the retain in SetUp and not by its type.
    Texture2D* image = nullptr;
    RefPtr<HomeScene> home;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<ScopedSetting> serverUrl;
};

// ---------------------------------------------------------------- reel

TEST_F(HomeSceneTest, LineFormStandsTheFourItemsInOneRowOnTheCanvas) {
    // Set before open(), which builds the reel in the form stored here.
    HomeCustomizeInfo::shared()->setReelRotate(false);
    HomeScrlObjList* reel = open()->getReel();
    ASSERT_NE(reel, nullptr);
    ASSERT_EQ(reel->getCount(), 4);
    EXPECT_EQ(reel->getState(), HomeScrlObjList::STATE_LINE);
    // The four stand 153.6 apart and evenly around x = 320, the middle of the reel area (70 + 500
    // / 2). Their y of 900 is the area's lower edge, 720 + 180.
    const struct { int tag; float x; } cases[] = {
        {HomeScene::MODE_ARENA, 89.6f}, {HomeScene::MODE_QUEST, 243.2f}, {HomeScene::MODE_GATE, 396.8f},
        {HomeScene::MODE_LAB, 550.4f}};
    for (const auto& c : cases) {
        HomeScrlObj* item = nullptr;
        // The item is looked up by its tag, so the test does not depend on the order in which the
        // reel holds the modes.
        for (int i = 0; i < reel->getCount(); ++i)
            if (reel->getItem(i)->getTag() == c.tag) item = reel->getItem(i);
        ASSERT_NE(item, nullptr) << c.tag;
        EXPECT_NEAR(item->getLineDispPos().x, c.x, 0.01f) << c.tag;
        EXPECT_FLOAT_EQ(item->getLineDispPos().y, 900.0f) << c.tag;
        EXPECT_FLOAT_EQ(item->getImage()->getScale(), HomeScrlObj::LINE_DISP_SCALE) << c.tag;
    }
}

TEST_F(HomeSceneTest, TheDragSpeedIsTwoItemStepsPerFifthOfTheScreen) {
    // With four items one step is a quarter turn, pi / 2, and two steps are pi. A fifth of the 640
    // wide screen is 128, so one unit gives pi / 128 = 0.0245, ten give 0.245 and thirty 0.736.
    // The sign follows the direction of the drag.
    const struct { float dx; float speed; } cases[] = {{1, 3.14159265f / 128}, {10, 0.245f}, {-10, -0.245f}, {30, 0.736f}};
    for (const auto& c : cases) EXPECT_NEAR(HomeScene::getReelMenuAccel(4, 100, 100 + c.dx), c.speed, 0.001f) << c.dx;
    // On the screen a drag of 30 units is held at the largest speed (halved while the finger is down).
    HomeScrlObjList* reel = open()->getReel();
    ASSERT_NE(reel, nullptr);
    // Both points have y = 800, inside the reel area that runs from 720 to 900; the drag goes from
    // x = 200 to 230.
    RefPtr<Touch> down = touchAt(Vec2(200, 800));
    home->onTouchBegan(down.get(), nullptr);
    RefPtr<Touch> moved = touchAt(Vec2(230, 800));
    home->onTouchMoved(moved.get(), nullptr);
    EXPECT_FLOAT_EQ(reel->getAccel(), HomeScrlObjList::MAX_ACCEL / 2);
}

TEST_F(HomeSceneTest, AFastSpinBrakesGentlyUntilItStopsThenTheBrakeReturns) {
    HomeScrlObjList* reel = open()->getReel();
    ASSERT_NE(reel, nullptr);
    reel->setAccel(1.0f);  // 0.5 while held
    reel->setAccel(1.0f);  // above 0.4 now
    EXPECT_TRUE(reel->isHighBrake());
    EXPECT_FLOAT_EQ(reel->getBrake(), HomeScrlObjList::HIGH_BRAKE);
    reel->touchEnded(Vec2(320, 800));
    int frames = 0;
    // The brake has to bring the speed to exactly 0. The limit of 2000 frames ends the loop if it
    // never does, and the checks after it then decide.
    while (reel->getAccel() != 0 && frames < 2000) {
        EXPECT_FLOAT_EQ(reel->getBrake(), HomeScrlObjList::HIGH_BRAKE) << frames;
        reel->update();
        ++frames;
    }
    // The normal brake is expected only after one more update, made once the reel already stands
    // still.
    reel->update();
    EXPECT_FALSE(reel->isHighBrake());
    EXPECT_FLOAT_EQ(reel->getBrake(), HomeScrlObjList::DEFAULT_BRAKE);
}

// Backwards over the seam is no slot passed, whatever the item count; a
// slot passed forwards ticks once.
TEST_F(HomeSceneTest, GoingBackFromTheFirstSlotToTheLastPlaysNoTick) {
    // At -0.3 a reel on its first slot turns back over the seam into the last, with three, four or
    // five items. At 4.0 a single update carries it forward into another slot, which must count
    // once and not more.
    const struct { int items; float speed; int ticks; } cases[] = {
        {3, -0.3f, 0}, {4, -0.3f, 0}, {5, -0.3f, 0}, {4, 4.0f, 1}};
    for (const auto& c : cases) {
        // The reel is built alone, without a home. 320, 810 and 250, 90 match the centre and half
        // the size of the reel area in kLayout: 70 + 500 / 2, 720 + 180 / 2.
        RefPtr<HomeScrlObjList> reel(HomeScrlObjList::create(4, 320, 810, 220, 150, 250, 90));
        reel->release();
        for (int i = 0; i < c.items; ++i) reel->addObject(HomeScrlObj::create());
        int ticks = 0;
        // The counter is captured by reference and belongs to this round of the loop, as does the
        // reel, so ticks of one case cannot add to the next.
        reel->setSlotChangeCallback([&ticks] { ++ticks; });
        reel->setAccel(c.speed);
        reel->update();
        EXPECT_EQ(ticks, c.ticks) << c.items << " items at speed " << c.speed;
    }
}

TEST_F(HomeSceneTest, TheHeroineHomeBuildsOnlyTheQuestAndALongPressKeepsItsForm) {
    // The switch and the function type must both be set before open(), which decides from them
    // which items the reel gets.
    tv2test::openSwitch("SWITCH_ID_OPEN_HEROINE_SIDE", 7);
    UserState::shared()->setFunctionType(2);
    HomeScrlObjList* reel = open()->getReel();
    ASSERT_NE(reel, nullptr);
    ASSERT_EQ(reel->getCount(), 1);
    EXPECT_EQ(reel->getItem(0)->getTag(), HomeScene::MODE_QUEST);
    RefPtr<Touch> touch = touchAt(itemCentre(reel->getItem(0)));
    home->onTouchBegan(touch.get(), nullptr);
    home->onTouchLong(touch.get(), nullptr);
    // The same touch on the normal home changes the reel to the line form; here it must stay in
    // the turning form, with no switch noted.
    EXPECT_EQ(reel->getState(), HomeScrlObjList::STATE_TURN);
    EXPECT_FALSE(home->isReelSwitchedByTouch());
}

// A flat or missing area gives no radius to scale and fade by: no reel,
// and reel touches do nothing.
class HomeSceneNoReelTest : public HomeSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Just the banner row and the row under test are packed, so the other controls are missing as
    // well.
    std::vector<std::string> layout() const override { return {"20,130,600,180,1,event_banner", GetParam()}; }
};

TEST_P(HomeSceneNoReelTest, WithoutAUsableReelAreaThereIsNoReel) {
    HomeScene* scene = open();
    EXPECT_EQ(scene->getReel(), nullptr);
    // The point lies where kLayout has its reel, so these touches would reach one if it existed.
    RefPtr<Touch> touch = touchAt(Vec2(320, 800));
    scene->onTouchBegan(touch.get(), nullptr);
    scene->onTouchMoved(touchAt(Vec2(360, 800)).get(), nullptr);
    EXPECT_FALSE(scene->onTouchLong(touch.get(), nullptr));
    scene->onTouchEnded(touch.get(), nullptr);
    scene->onTouchEnded2(touch.get(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
}

// The three rows stand for an area that is missing, one with no height and one just 1 wide, which
// still counts as flat.
INSTANTIATE_TEST_SUITE_P(Areas, HomeSceneNoReelTest,
                         ::testing::Values("0,0,1,1,9,other_control", "70,720,500,0,2,reel_menu_area",
                                           "70,720,1,180,2,reel_menu_area"));

// ---------------------------------------------------------------- reel actions

// One home screen per case: the mode touched and what it opens.
struct ModeCase {
    // One of the HomeScene::MODE_ values, passed straight to openReelItem.
    int tag;
    // Whether the mode opens when the test has opened no switch.
    bool open;
};

class HomeSceneModeTest : public HomeSceneTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(HomeSceneModeTest, AClosedModeShowsTheUnopenNoticeAndStays) {
    HomeScene* scene = open();
    // The item is opened directly, so the result does not depend on where the reel has turned it.
    scene->openReelItem(GetParam().tag);
    if (GetParam().open) {
        EXPECT_NE(dynamic_cast<StandIn*>(scene->getChangecSceneInstance()), nullptr) << "the quest is always open";
        return;
    }
    auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessage(), "Not open yet");
}

TEST_P(HomeSceneModeTest, AFullUnitBoxOpensThePossessionDialogFirstEvenForAClosedMode) {
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    // SetUp gave room for 100 more units. Taking it away before open() fills the box.
    UserTeamInfo::shared()->setExtUnitCnt(0);  // the summoner alone is more than nothing
    HomeScene* scene = open();
    scene->openReelItem(GetParam().tag);
    auto* dialog = dynamic_cast<PossessionLimitOverScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParam().kind, PossessionLimitOverScene::UNIT);
    // The dialog must know the way back, since it is opened in place of the mode that was touched.
    EXPECT_EQ(dialog->getParam().backSceneId, HomeScene::SCENE_ID);
}

INSTANTIATE_TEST_SUITE_P(Modes, HomeSceneModeTest,
                         ::testing::Values(ModeCase{HomeScene::MODE_QUEST, true}, ModeCase{HomeScene::MODE_ARENA, false},
                                           ModeCase{HomeScene::MODE_GATE, false}, ModeCase{HomeScene::MODE_LAB, false}));

TEST_F(HomeSceneTest, ALongPressSwitchesTheFormSavesItAndItsEndOpensNothing) {
    HomeScrlObjList* reel = open()->getReel();
    ASSERT_NE(reel, nullptr);
    RefPtr<Touch> touch = touchAt(itemCentre(reel->getItem(0)));
    // The long press belongs to a touch that has begun on an item, so the start has to be sent
    // first.
    home->onTouchBegan(touch.get(), nullptr);
    EXPECT_TRUE(home->onTouchLong(touch.get(), nullptr));
    EXPECT_EQ(reel->getState(), HomeScrlObjList::STATE_LINE);
    EXPECT_FALSE(HomeCustomizeInfo::shared()->getReelRotate());
    // The form is looked for in the saved text as well as in memory, because only the saved one
    // lasts beyond the running game.
    EXPECT_NE(LocalSaveData::shared()->loadHomeCustomizeText().find("reel_rotate:0,"), std::string::npos)
        << LocalSaveData::shared()->loadHomeCustomizeText();
    // Lifting the finger over an item would normally open it. After a long press the same touch
    // must not do that too.
    home->onTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(home->getChangecSceneInstance(), nullptr);
}

// ---------------------------------------------------------------- banners

// Banner addresses come from downloaded notices: only web pages open.
struct BannerCase {
    const char* url;
    bool opens;
};

class HomeSceneBannerTest : public HomeSceneTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(HomeSceneBannerTest, ABannerOpensOnlyAWebAddressInTheWebView) {
    // Added before open(), which builds the carousel from the notices present at that time.
    addNotice(7, 2, GetParam().url, "banner_event.png");
    HomeScene* scene = open();
    ASSERT_NE(scene->getBanners(), nullptr);
    ASSERT_EQ(scene->getBanners()->getNowBannerIndex(), 0);
    scene->openBanner(0);
    // Compared as a yes or no with the case: for a refused address it is enough that no web view
    // was opened.
    EXPECT_EQ(dynamic_cast<WebViewScene*>(scene->getChangecSceneInstance()) != nullptr, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Addresses, HomeSceneBannerTest,
                         ::testing::Values(BannerCase{"https://tv2.test/event", true}, BannerCase{"http://tv2.test/event", true},
                                           BannerCase{"javascript:alert(1)", false}, BannerCase{"file:///etc/passwd", false},
                                           BannerCase{"tv2app://summon", false}, BannerCase{"", false}));

TEST_F(HomeSceneTest, OnlyNoticesWithABannerPictureMakeTheCarousel) {
    addNotice(1, 2, "https://tv2.test/a", "banner_a.png");
    addNotice(2, 1, "https://tv2.test/b", "");
    addNotice(3, 4, "https://tv2.test/c", "banner_c.png");
    BannerScrlObjectList* banners = open()->getBanners();
    ASSERT_NE(banners, nullptr);
    ASSERT_EQ(banners->getCount(), 2);
    // Carousel positions are not notice positions: the second notice has no picture, so index 1
    // holds the third.
    EXPECT_EQ(banners->getBanner(1)->getNotice()->getNoticeId(), 3);
    EXPECT_NE(banners->getBanner(0)->getSprite(), nullptr) << "a missing picture leaves a blank banner";
    const Vec2 second = home->getPageMarkPos(1);
    // Two marks divide the banner area's width of 600 into three parts. Mark 1 stands at 20 + 200
    // x 2 = 420, and 15 below the area's lower edge, at 130 + 180 + 15 = 325.
    EXPECT_FLOAT_EQ(second.x, 20 + 600.0f / 3 * 2);
    EXPECT_FLOAT_EQ(second.y, 130 + 180 + 15);
}

// ---------------------------------------------------------------- polling

TEST_F(HomeSceneTest, PollingSendsOneRequestAtATimeAndANoticeReplyRebuildsTheBanners) {
    // The server runs before the home opens, so its background requests have somewhere to go from
    // the first frame.
    ASSERT_NO_FATAL_FAILURE(startServer());
    HomeScene* scene = open();
    UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_STATE);
    UpdateInfo::shared()->setUpdatetime(UpdateInfo::HOME_NOTICE);
    stepFrames(3);
    EXPECT_EQ(server->receivedCount(), 0u) << "no interval has passed";
    Clock::advanceFixedTime(200 * 1000);  // past both intervals
    stepFrames(2);
    ASSERT_TRUE(server->waitForRequests(1, 5));
    // Further frames are stepped while the first reply is held back. Both polls are due, yet the
    // count must stay at one.
    stepFrames(2);
    EXPECT_EQ(server->receivedCount(), 1u);
    EXPECT_EQ(server->received().at(0).requestId, HomeScene::UPDATE_REQUEST_ID);
    EXPECT_EQ(scene->getPollQueue().size(), 1u) << "the notice poll waits in the queue";
    // While the notices travel a banner arrives; their reply rebuilds the carousel.
    addNotice(9, 2, "https://tv2.test/new", "banner_new.png");
    ASSERT_TRUE(stepUntilReplied([&] { return server->receivedCount() == 2; }));
    EXPECT_EQ(server->received().at(1).requestId, HomeScene::NOTICE_REQUEST_ID);
    // The new notice is already in the shared list, but the carousel still shows the old state
    // because the reply has not arrived.
    EXPECT_EQ(scene->getBanners()->getCount(), 0);
    // The end of the connection is not enough: the sent id is cleared when its reply has been
    // dealt with. One more frame is then given for the rebuild.
    ASSERT_TRUE(stepUntilReplied([&] { return !scene->isConnecting() && scene->getLastSentID().empty(); }));
    stepFrames(1);
    EXPECT_EQ(scene->getBanners()->getCount(), 1);
    EXPECT_NE(scene->getCacheSprite("info_count_badge", "1"), nullptr) << "the badges are drawn again";
    // The clock has not moved since both polls were sent, so neither may be due again.
    EXPECT_EQ(server->receivedCount(), 2u);
}

TEST_F(HomeSceneTest, ACappedBadgeGoesWhenItsCountFalls) {
    HomeScene* scene = open();
    // Any count above 99 is drawn as "99+", and 150 is well above it. With no picture names, these
    // notices leave the carousel alone.
    for (int id = 1; id <= 150; ++id) addNotice(id, 1, "", "");
    scene->drawBadges();
    // Badge sprites are cached under the text they show, so "99+" and "1" are two sprites. Drawing
    // the new one does not remove the old one, which has to be hidden.
    GameSprite* capped = scene->getCacheSprite("info_count_badge", "99+");
    ASSERT_NE(capped, nullptr);
    EXPECT_TRUE(capped->isVisible());
    NoticeMstNewList::shared()->removeAllObjects();
    addNotice(1, 1, "", "");
    scene->drawBadges();
    EXPECT_FALSE(capped->isVisible()) << "one unread notice left";
    ASSERT_NE(scene->getCacheSprite("info_count_badge", "1"), nullptr);
    EXPECT_TRUE(scene->getCacheSprite("info_count_badge", "1")->isVisible());
}

// ---------------------------------------------------------------- back key and entry check

TEST_F(HomeSceneTest, TheBackKeyAsksToQuitAndYesLeavesForTheExitScreen) {
    // An id is set so that its being emptied by the Yes can be seen.
    UserInfo::shared()->setUserID("demo-user");
    HomeScene* scene = open();
    EXPECT_TRUE(scene->touchBackPressed());
    auto* confirm = dynamic_cast<ConfirmScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getDialogID(), HomeScene::CONFIRM_EXIT);
    scene->confirmAnswerYes(HomeScene::CONFIRM_EXIT);
    EXPECT_EQ(UserInfo::shared()->getUserID(), "");
    EXPECT_TRUE(stepUntil([&] { auto* s = dynamic_cast<GameScene*>(running()); return s && s->getMySceneID() == HomeScene::APP_EXIT_SCENE_ID && dynamic_cast<StandIn*>(s); }, 600));
}

TEST_F(HomeSceneTest, TheBackKeyDoesNothingWhileARequestRuns) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    HomeScene* scene = open();
    scene->setUseConnectScene(false);
    scene->accessPhp(new UpdateInfoRequest());
    // Without a request under way the check below would prove nothing, so the test stops here if
    // none runs.
    ASSERT_TRUE(scene->isConnecting());
    // The key counts as handled although nothing opens, so it is not passed on.
    EXPECT_TRUE(scene->touchBackPressed());
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
    // The request is waited out, so that TearDown does not find it still running.
    ASSERT_TRUE(stepUntilReplied([&] { return !scene->isConnecting(); }));
}

TEST_F(HomeSceneTest, ASupportNamingLostArmsTakesTheSummonersWornArms) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    // The player owns one piece of arms, "77", and the summoner wears it.
    tv2test::addArmsRow({5001, 1});
    tv2test::addUserArms("77", 5001, 1);
    tv2test::addSummonerEntry(1, 1, "77");
    // The text is a list of slot:id pairs. Slot 1 names arms 55, which the player does not have,
    // so it becomes the worn 77 and slot 2 is written as 0. Slot 10 keeps its 900.
    UserTeamInfo::shared()->setReinInfo("1:55,10:900");
    // The home is created but not run: the check works on the player's data alone.
    RefPtr<HomeScene> scene(HomeScene::create());
    EXPECT_TRUE(scene->checkReinforcementArms());
    std::map<int, std::string> rein;
    GameUtils::castReinInfoAtMapData(rein, UserTeamInfo::shared()->getReinInfo());
    EXPECT_EQ(rein[1], "77");
    EXPECT_EQ(rein[2], "0");
    EXPECT_EQ(rein[10], "900");
    // A corrected entry is also sent to the server, not just kept in memory.
    ASSERT_TRUE(server->waitForRequests(1, 5));
    EXPECT_EQ(server->received().at(0).requestId, "nr73zpvq");
    // Drops the request from the first part before the cases that must change nothing.
    HttpConnector::shared()->reset();
    // Arms the player has, no entry, or no worn arms: nothing changes.
    for (const char* text : {"1:77", "", "2:0"}) {
        UserTeamInfo::shared()->setReinInfo(text);
        EXPECT_FALSE(scene->checkReinforcementArms()) << text;
        EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), text);
    }
}

// The effect list is shared by every screen: home leaving drops only its own.
TEST_F(HomeSceneTest, LeavingHomeKeepsTheEffectsOtherScreensMade) {
    // The archive holds no such effect file, yet a node is made; the test needs its place in the
    // list, not its picture.
    GameAnimeMWNode* other = GameAnimeMWNode::create(FilePath("effect/none.vfxb"), 0);
    ASSERT_NE(other, nullptr);
    MWNodeManager::shared()->addAnime(other);
    // The manager now holds the node, so the reference from create is given up. The pointer stays
    // good for the comparison only while the manager keeps the node.
    other->release();
    { RefPtr<HomeScene> scene(HomeScene::create()); }
    // The RefPtr's block has ended, but the pool still holds the screen that create made. Clearing
    // it runs the destructor, the step under test.
    AutoreleasePool::getInstance()->clear();  // the screen goes here
    ASSERT_EQ(MWNodeManager::shared()->getCount(), 1u) << "another screen's effect is kept";
    EXPECT_EQ(MWNodeManager::shared()->getNode(0), other);
    // The manager is shared, so the effect is taken out here and does not reach the next test.
    MWNodeManager::shared()->removeAll();
}

// A summoner back unit without its arms' image set draws no illustration.
TEST_F(HomeSceneTest, ASummonerBackUnitWithoutItsImageSetDrawsNothing) {
    tv2test::addArmsRow({5001, 1});
    tv2test::addUserArms("77", 5001, 1);
    tv2test::addSummonerEntry(1, 1, "77");
    // The entry "-1" stands for the summoner and not for a unit of the player's. It is set before
    // open(), which builds the back unit.
    HomeCustomizeInfo::shared()->setBackUserUnitID(1, "-1");
    HomeScene* scene = open();
    EXPECT_EQ(scene->getBackUnitView(), nullptr);
    // The layer itself exists; it just has nothing on it.
    EXPECT_EQ(LayerManager::getInstance()->get(HomeScene::LAYER_BACK_UNIT)->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------- home from home

// The layout with the main-menu button on its shared layer.
class HomeMenuButtonTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from there. Going on would use a
        // texture that may never have been made.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* name : {"mypage_icon_menu1.png", "mypage_icon_menu2.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 64)),
                                                            name);
    }
    // Called from the base SetUp, so the button's row is packed before its pictures are added.
    // That is early enough, as both are needed only at open().
    std::vector<std::string> layout() const override {
        std::vector<std::string> lines = kLayout;
        lines.push_back("20,500,64,64,8,menu_btn");
        return lines;
    }
};

// The old home goes after the new one has drawn: it takes only its own
// button off the shared layer, and the new home keeps its MENU button.
TEST_F(HomeMenuButtonTest, HomeEnteredFromHomeKeepsItsMenuButton) {
    HomeScene* first = open();
    ASSERT_NE(first->getMenuButton(), nullptr);
    // The reference keeps the first button's picture alive beyond its home, so its parent can
    // still be asked for at the end.
    RefPtr<Node> firstPicture(first->getMenuButton()->getNormalSprite());
    ASSERT_NE(firstPicture, nullptr);
    // Going to home's own id builds a second HomeScene, so both exist for a time and share the
    // menu layer.
    first->changeScene(HomeScene::SCENE_ID);
    ASSERT_TRUE(stepUntil([&] {
        auto* now = dynamic_cast<HomeScene*>(running());
        return now && now != first && now->isInitialized() && !SceneManager::getInstance()->isSwitching();
    }, 600));
    auto* second = static_cast<HomeScene*>(running());
    // The fixture's reference and the pool are the last to be given up, so the first home goes
    // here, after the second has drawn its button. The pointer first must not be used from here
    // on.
    home.reset();
    AutoreleasePool::getInstance()->clear();
    stepFrames(2);
    GameLayer* layer = LayerManager::getInstance()->get(HomeScene::LAYER_MENU);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(second->getMenuButton(), nullptr);
    // The button being there is not enough: its picture has to hang on the shared layer, or it
    // would not be drawn.
    EXPECT_EQ(second->getMenuButton()->getNormalSprite()->getParent(), layer) << "the new home's MENU button";
    EXPECT_EQ(firstPicture->getParent(), nullptr) << "the first home's button went with it";
}

}  // namespace
