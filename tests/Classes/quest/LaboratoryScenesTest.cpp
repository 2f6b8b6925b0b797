// The laboratory: the area's banner pictures, the top's banners with their
// routes and the orb count, the mission list's friend refresh, plates, cost
// dialogs, refill, routes, background and back key; the laboratory helper
// list and mission check; and the built-in achievement list sample.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/NoticeScene.h"
#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "GameSchedules.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "quest/DualPartyEditScene.h"
#include "quest/LaboratoryMissionCheckScene.h"
#include "quest/LaboratoryMissionSelectScene.h"
#include "quest/LaboratoryReinforcementSelectScene.h"
#include "quest/LaboratoryTopScene.h"
#include "quest/MissionAchievementListScene.h"
#include "quest/ReinforcementMyFriendSelectScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "scene/ConfirmScene.h"
#include "scene/StepScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Area ids double as dungeon ids: enterList stores one as the last dungeon, and the mission list
// finds its area by it.
constexpr int kQuelhunArea = 301;
constexpr int kStudyArea = 302;
// Used both as the defined price and as the expected purchase amount. It must stay between the 1
// and the 100 gems of the cost dialog test, or both cases there would give the same dialog.
constexpr int kRefillPrice = 7;

// The button's height of 160 and the margin's height of 20 give the 180 step between banners that
// the top's row test expects.
const std::vector<std::string> kTopLayout = {
    "20,250,600,160,0,btn", "0,0,600,20,0,btn_margin", "540,330,0,0,0,btn_icon", "300,372,180,34,28,btn_pt",
    "380,600,240,420,0,navi_image",
};
// Plates start at first_list_item's position, 20 and 240, and the height of space_with_item, 8, is
// the gap between them.
const std::vector<std::string> kListLayout = {
    "20,240,600,140,0,first_list_item", "20,240,600,8,0,space_with_item", "20,236,600,300,0,clip_area",
    "20,236,600,300,0,scroll_area",     "622,236,12,300,0,scroll_bar",
};
const std::vector<std::string> kPlateLayout = {"0,0,600,140,0,quest_frame_base", "20,12,400,30,24,mission_name"};

// Builds an area and puts it in the shared list. The banners argument is a comma-separated list of
// picture names, and an empty one keeps the area off the top. A schedule id other than 0 ties the
// area to a schedule that a test can close.
AreaMst* area(int id, int type, int parent, int dispType, const std::string& banners, int order = 1,
              int schedule = 0) {
    auto* a = new AreaMst();
    a->setAreaID(id);
    a->setAreaType(type);
    a->setParentAreaID(parent);
    a->setDispType(dispType);
    a->setDispOrder(order);
    a->setBannerImg(banners);
    a->setScheduleID(schedule);
    a->setName("Study " + std::to_string(id));
    AreaMstList::shared()->addObject(a);
    return a;
}

// The default cost is of type 40, the points that SetUp fills to 100 of 100, so a mission can be
// started unless a test takes those points away. The record is returned so that a caller can still
// change it, as is done to give 9303 a closed schedule.
MissionMst* mission(int id, const std::string& costs = "40:0:50") {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setAreaID(kStudyArea);
    m->setMissionType(1);
    m->setCostInfo(costs);
    MissionMstList::shared()->addObject(m);
    return m;
}

// Marks the mission as complete, which lets its plate start it with no cost dialog even when the
// stamina is at 0.
void cleared(int id) {
    auto* c = new UserClearMissionInfo();
    c->setMissionID(id);
    c->setClearText("1");
    UserClearMissionInfoList::shared()->addObject(id, c);
}

// Records are keyed by type. The tests count on a later call for a type taking over from the
// earlier one, as when points(40, 0, 100) follows SetUp's full stamina.
void points(int type, int held, int max) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(type);
    info->setPoint(held);
    info->setMaxPoint(max);
    UserActionPointInfoList::shared()->addObject(type, info);
}

// The list is emptied first so that one record remains. Without that, a second call would leave
// SetUp's 100 gems in the list beside the new count.
void gems(int count) {
    UserDiamondInfoList::shared()->removeAllObjects();
    auto* d = new UserDiamondInfo();
    d->setCount(count);
    UserDiamondInfoList::shared()->addObject(d);
}

// The value is stored as text under its name. Tests redefine a name in mid-run, for example the
// friend update time from 300 to -1 and back, and expect the newest value to be read.
void define(const char* name, int value) {
    auto* row = new DefineMst();
    row->setName(name);
    row->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, row);
}

// The mission list puts up its background mask when this record for scene 33000 exists. SetUp
// leaves it out, so a test that needs the mask has to call this before entering the list.
void labNavi() {
    auto* n = new NaviCharaMst();
    n->setNaviId(9);
    n->setSceneId(33000);
    n->setImageName("navi_lab.png");
    n->setMessage("Pick a study.");
    NaviCharaMstList::shared()->storeRecord(n);
}

// The mask registered under the name (a used name yields its sprite).
GameSprite* maskNamed(const std::string& name) {
    // The check comes first so that setMask is never called for an unused name with a null sprite.
    if (!LayerManager::getInstance()->isExistMask(name)) return nullptr;
    return LayerManager::getInstance()->setMask(name, 1, static_cast<GameSprite*>(nullptr));
}

// The stores are the test's: no friend request unless a case sends one.
class ListUnderTest : public LaboratoryMissionSelectScene {
public:
    void initConnect() override { setUseConnectScene(false); }
};

// The screens are held as members so that TearDown can release them before the shared stores and
// the base fixture go.
class LaboratoryTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        registerStandIns({33000, 33100, 35000, 1000, 13020});
        texture = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        TextManager::shared()->addLines({"LABORATORY,Laboratory"});
        // These defaults describe a player who can start any mission of the default cost: full
        // stamina, and 100 gems against a refill price of 7. Tests for a shortage lower one of
        // them. Area 3 is the parent of the laboratory areas, and the study area takes order 2 so
        // that the Quelhun area can be put ahead of it with order 1.
        define("RECOVER_ACTION_POINT_DIA", kRefillPrice);
        define("TRIAL_FRIEND_UPDATE_TIME", 300);
        points(40, 100, 100);
        gems(100);
        area(3, 5, 0, 0, "");
        area(kStudyArea, 100, 3, 0, "study.png", 2);
        // The remembered back id is static and outlives a scene, so it is reset here to keep one
        // test's value from reaching the next.
        LaboratoryMissionCheckScene::setRememberedBackSceneID(0);
    }
    // The scenes are released first, then the state they leave in shared objects is cleared:
    // queued requests, the connector's request, the named mask, sprite frames and autoreleased
    // objects. A request left over would break the tests that expect getRequest() to be null.
    void TearDown() override {
        list.reset();
        top.reset();
        ConnectRequestList::shared()->removeAllObjects();
        HttpConnector::shared()->reset();
        LayerManager::getInstance()->removeMask(LaboratoryMissionSelectScene::MASK_NAME);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Packs the layouts and the banner pictures into one archive. A test that names a new banner
    // picture has to add it here as well.
    void packPictures() {
        std::vector<critest::Entry> entries = {
            {LaboratoryTopScene::LAYOUT, dialogtest::joinLines(kTopLayout), "", ""},
            {LaboratoryMissionSelectScene::LAYOUT, dialogtest::joinLines(kListLayout), "", ""},
            {LaboratoryMissionSelectScene::PLATE_LAYOUT, dialogtest::joinLines(kPlateLayout), "", ""},
        };
        for (const char* name : {"quelhun.png", "study.png", "other.png"})
            entries.push_back({name, tv2test::solidPNG(600, 160, tv2test::colors::kWhite), "", ""});
        entries.push_back({"mark.png", tv2test::solidPNG(110, 110, tv2test::colors::kWhite), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("lab.cpk", entries));
        FileManager::shared()->bindCpkAndWait("lab.cpk");
    }
    template <class T>
    T* enter(RefPtr<T>& held, T* scene) {
        // A screen's entry binds the game's own archives in place of the case's.
        packPictures();
        // The reference is taken before the scene is run. When a test enters a screen again, this
        // assignment also lets go of the fixture's hold on the previous one.
        held = RefPtr<T>(scene);
        // Tests that loop over cases enter several times, so the new scene replaces a running one.
        // Just the first entry starts the director.
        if (running()) director()->replaceScene(scene);
        else runScene(scene);
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 30));
        return scene;
    }
    LaboratoryTopScene* enterTop() { return enter(top, new LaboratoryTopScene()); }
    // The dungeon id must be stored before the list is entered, since the list looks up its area
    // from it. Passing an id without an area record gives the empty list.
    ListUnderTest* enterList(int dungeon = kStudyArea) {
        UserState::shared()->setLastDungeonID(dungeon);
        return enter(list, new ListUnderTest());
    }
    const MissionMst* missionOf(int id) const { return MissionMstList::shared()->getObjectWithMissionID(id); }

    Texture2D* texture = nullptr;
    RefPtr<LaboratoryTopScene> top;
    RefPtr<ListUnderTest> list;
};

// ---------------------------------------------------------------- banner pictures and the orb text

TEST(LaboratoryTextTest, ABannerPictureIsEmptyPastTheList) {
    // Indexes outside the list, on either side, give an empty name, so a caller can ask for a
    // second picture without knowing how many there are.
    RefPtr<AreaMst> a = adoptRef(new AreaMst());
    a->setBannerImg("one.png");
    EXPECT_EQ(a->getBannerImg(0), "one.png");
    EXPECT_EQ(a->getBannerImg(1), "");
    EXPECT_EQ(a->getBannerImg(-1), "");
    // Setting the text again must take effect after earlier reads: index 1 gave an empty name
    // above and now gives the second picture.
    a->setBannerImg("one.png,two.png");
    EXPECT_EQ(a->getBannerImg(1), "two.png");
}

// The colour goes by comparing count with maximum: equal is green, above is orange, and below,
// including 0, has no tag. The tag wraps the count alone, so the slash and maximum keep the
// label's own colour.
TEST(LaboratoryTextTest, TheOrbCountIsGreenWhenFullAndOrangeAbove) {
    const struct {
        int count, max;
        const char* text;
    } cases[] = {{5, 5, "<color=0:255:0>5</color>/5"}, {7, 5, "<color=255:165:0>7</color>/5"}, {3, 5, "3/5"},
                 {0, 5, "0/5"}};
    for (const auto& c : cases) EXPECT_EQ(LaboratoryTopScene::makeOrbText(c.count, c.max), c.text);
}

// ---------------------------------------------------------------- the top

TEST_F(LaboratoryTest, ClosedAndPicturelessAreasTakeNoRowAndTheRowsStepByTheButton) {
    // Schedule 55 is closed, which takes area 304 out even though it has a picture.
    tv2test::addSchedule(55, false);
    // The only area here with display type 6, which is what makes the top create the orb label
    // checked at the end.
    area(kQuelhunArea, 100, 3, 6, "quelhun.png,mark.png", 1);
    area(303, 100, 3, 0, "", 3);               // no banner picture
    area(304, 100, 3, 0, "other.png", 4, 55);  // closed
    // An ordinary area behind the two that are dropped. It shows that they leave no gap: the rows
    // are 301, 302 and 305, at y 250, 430 and 610.
    area(305, 100, 3, 0, "other.png", 5);
    enterTop();
    ASSERT_EQ(top->getBanners().size(), 3u);
    const float step = 160 + 20;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(top->getBanners()[i]->getPositionX(), 20) << i;
        EXPECT_EQ(top->getBanners()[i]->getPositionY(), 250 + step * i) << i;
    }
    EXPECT_NE(top->getOrbLabel(), nullptr);
}

TEST_F(LaboratoryTest, TheQuelhunBannerOpensTheModeAndTheOthersTheirMissions) {
    const struct {
        int dispType, scene;
    } cases[] = {{6, 35000}, {0, 33100}, {2, 33100}};
    for (const auto& c : cases) {
        enterTop();
        // Cleared in each round, so that the 777 found afterwards was written by this touch and
        // not by the one before. No area has that id, so the touch is seen to work from the id and
        // display type it is given.
        UserState::shared()->setLastDungeonID(0);
        top->onTouchBanner(777, c.dispType);
        EXPECT_EQ(UserState::shared()->getLastDungeonID(), 777);
        ASSERT_NE(top->getChangecSceneInstance(), nullptr);
        EXPECT_EQ(top->getChangecSceneInstance()->getMySceneID(), c.scene) << c.dispType;
        // Lets the prepared scene change run out before the loop enters the top again.
        settle();
    }
}

// The label is rewritten when the held count differs from the last one shown. Anyone changing the
// text by other means has to know that the next update leaves it alone as long as the count is the
// same.
TEST_F(LaboratoryTest, TheOrbLabelIsSetOnlyWhenTheCountChanges) {
    area(kQuelhunArea, 100, 3, 6, "quelhun.png,mark.png", 1);
    points(42, 5, 5);
    enterTop();
    ASSERT_NE(top->getOrbLabel(), nullptr);
    top->updateQuelhunOrbNum();
    EXPECT_EQ(top->getOrbLabel()->getString(), "<color=0:255:0>5</color>/5");
    EXPECT_EQ(top->getShownOrbCount(), 5);
    // A marker text: if the update wrote the label again, the marker would be replaced by the
    // count.
    top->getOrbLabel()->changeString("kept");
    top->updateQuelhunOrbNum();
    EXPECT_EQ(top->getOrbLabel()->getString(), "kept") << "the same count: not set again";
    // Going from 5 to 3 makes the counts differ, so the label is written again, now below the
    // maximum and without a colour tag.
    UserActionPointInfoList::shared()->setPoint(42, 3);
    top->updateQuelhunOrbNum();
    EXPECT_EQ(top->getOrbLabel()->getString(), "3/5");
}

TEST_F(LaboratoryTest, WithoutTheModesBannerOrItsRecordTheCountIsLeftAlone) {
    points(42, 4, 5);
    enterTop();
    EXPECT_EQ(top->getOrbLabel(), nullptr) << "no banner of display type 6";
    // Must be harmless with no label to write to. The point record exists here, so the missing
    // banner is the one thing being tried.
    top->updateQuelhunOrbNum();
    settle();
    area(kQuelhunArea, 100, 3, 6, "quelhun.png", 1);
    // The opposite case: the banner and label exist but the points of type 42 do not. The label
    // stays empty and the shown count stays at -1, its value before any count has been shown.
    UserActionPointInfoList::shared()->removeObject(42);
    enterTop();
    ASSERT_NE(top->getOrbLabel(), nullptr);
    top->updateQuelhunOrbNum();
    EXPECT_EQ(top->getOrbLabel()->getString(), "");
    EXPECT_EQ(top->getShownOrbCount(), -1);
}

// ---------------------------------------------------------------- the mission list

TEST_F(LaboratoryTest, AStaleFriendListIsAskedForOnceAndAFreshOneNot) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    UserState::shared()->setLastDungeonID(kStudyArea);
    // The real class is needed because ListUnderTest replaces initConnect, the very method under
    // test.
    RefPtr<LaboratoryMissionSelectScene> real(new LaboratoryMissionSelectScene());
    // Stamps the friend list as just updated, which is fresh under SetUp's limit of 300.
    FriendReinforcementInfoList::shared()->updateLastUpdateTime();
    real->initConnect();
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr) << "fresh";
    // With a negative limit even a list updated this very moment counts as stale, so the test need
    // not wait.
    define("TRIAL_FRIEND_UPDATE_TIME", -1);
    real->initConnect();
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "9WhbLCc0");
    // The limit has to go back to 300 before the check: under -1 the list would need an update
    // whatever time had been recorded.
    define("TRIAL_FRIEND_UPDATE_TIME", 300);
    EXPECT_FALSE(FriendReinforcementInfoList::shared()->isNeedUpdate()) << "the update time was recorded";
}

TEST_F(LaboratoryTest, WithoutTheAreaRecordTheListIsEmpty) {
    // A mission exists, but under the study area, so an empty list is due to the missing area and
    // not to a lack of missions.
    mission(9301);
    enterList(4444);
    EXPECT_EQ(list->getArea(), nullptr);
    EXPECT_TRUE(list->getPlates().empty());
    EXPECT_EQ(list->getContentHeight(), 0);
}

// Mission 9303 is tied to a closed schedule and gets no plate. The height is read from the first
// plate instead of being taken from the layout. The content height counts a gap after the last
// plate too: for a height of 140 the plates stand at 240 and 388, and the content is 2 * 148 =
// 296.
TEST_F(LaboratoryTest, TheAreasOpenMissionsGetPlatesInTurn) {
    tv2test::addSchedule(66, false);
    mission(9301);
    mission(9302);
    mission(9303)->setScheduleID(66);
    enterList();
    ASSERT_EQ(list->getPlates().size(), 2u);
    const float h = list->getPlates()[0]->getContentSize().height;
    EXPECT_EQ(list->getPlates()[0]->getPositionUI(), Vec2(20, 240));
    EXPECT_EQ(list->getPlates()[1]->getPositionUI(), Vec2(20, 240 + h + 8));
    EXPECT_EQ(list->getContentHeight(), static_cast<int>(2 * (h + 8)));
}

TEST_F(LaboratoryTest, ACompleteMissionStartsWithoutACostDialog) {
    mission(9301);
    cleared(9301);
    points(40, 0, 100);  // the stamina is lacking
    enterList();
    list->onTouchPlate(missionOf(9301));
    // The cast proves the screen type, and the back id of 33100 brings the player from the helper
    // list back to this mission list.
    auto* helpers = dynamic_cast<ReinforcementMyFriendSelectScene*>(list->getChangecSceneInstance());
    ASSERT_NE(helpers, nullptr);
    EXPECT_EQ(helpers->getBackSceneID(), 33100);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 9301);
}

// The stamina is short in both rounds, and the gems decide the dialog: 1 gem cannot pay the price
// of 7, giving dialog 100, while 100 gems can, giving the refill question 101. The chosen mission
// is kept so that the answer can later act on it.
TEST_F(LaboratoryTest, ALackingCostOpensItsDialog) {
    mission(9302);
    points(40, 0, 100);
    const struct {
        int gemsHeld, dialog;
    } cases[] = {{1, 100}, {100, 101}};
    for (const auto& c : cases) {
        gems(c.gemsHeld);
        enterList();
        list->onTouchPlate(missionOf(9302));
        auto* dialog = dynamic_cast<ConfirmScene*>(list->getChangecSceneInstance());
        ASSERT_NE(dialog, nullptr) << c.dialog;
        EXPECT_EQ(dialog->getDialogID(), c.dialog);
        EXPECT_EQ(list->getChosenMissionID(), 9302);
        // The dialog opens here, before the next round replaces the running scene.
        settle();
    }
}

// A key item the player lacks and no shop sells for premium currency: a
// refusal, not a start.
TEST_F(LaboratoryTest, AKeyItemLackingAndNotSoldIsRefused) {
    // The cost names a key item instead of stamina, and the test gives the player none, so neither
    // the full stamina nor the 100 gems can help.
    mission(9302, "20:31:1");
    enterList();
    list->onTouchPlate(missionOf(9302));
    auto* refusal = dynamic_cast<NoticeScene*>(list->getChangecSceneInstance());
    ASSERT_NE(refusal, nullptr) << "the mission must not start";
    EXPECT_EQ(refusal->getDialogID(), 0);
}

TEST_F(LaboratoryTest, ATwoPartyMissionOpensTheTwoPartyEdit) {
    mission(9302);
    // Terms for decks 1 and 2 are what make this a two-party mission. The stamina from SetUp
    // covers the cost, so the tap goes straight to the edit screen with no dialog between.
    for (int deck : {1, 2}) {
        auto* terms = new MissionDeckTermsMst();
        terms->setMissionID(9302);
        terms->setDeckNo(deck);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(terms);
    }
    enterList();
    list->onTouchPlate(missionOf(9302));
    auto* edit = dynamic_cast<DualPartyEditScene*>(list->getChangecSceneInstance());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getBackSceneID(), 33100);
}

// The refill runs in stages that must keep their order: the tap remembers the mission and opens
// dialog 101, Yes records the answer, onSceneVisible sends the purchase, and checkConnectResult
// starts the remembered mission. Sending right at the answer would act while the dialog is still
// closing.
TEST_F(LaboratoryTest, YesOnTheRefillBuysStaminaOnceVisibleAndTheReplyStartsTheMission) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    mission(9302);
    points(40, 0, 100);
    enterList();
    list->onTouchPlate(missionOf(9302));
    list->confirmAnswerYes(101);
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr) << "acted on once the dialog has closed";
    list->onSceneVisible();
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), 5);
    EXPECT_EQ(ShopUseInfo::shared()->getAmount(), kRefillPrice);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "xe8tiSf4");
    EXPECT_TRUE(list->isRefillSent());
    // Called directly in place of a reply arriving. Handling the result clears the sent flag and
    // goes on to the helper list, although the stamina in the store is still 0.
    EXPECT_TRUE(list->checkConnectResult());
    EXPECT_FALSE(list->isRefillSent());
    EXPECT_NE(dynamic_cast<ReinforcementMyFriendSelectScene*>(list->getChangecSceneInstance()), nullptr);
}

// Yes on the currency shortage is acted on as No: the list stays and the
// next plate's tap is taken.
TEST_F(LaboratoryTest, YesOnTheShortageLeavesTheNextTapWorking) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    mission(9301);
    mission(9302);
    // Clearing 9301 lets its tap succeed without stamina or gems, so the last check depends on
    // nothing but the list still taking taps.
    cleared(9301);
    points(40, 0, 100);
    gems(1);
    enterList();
    list->onTouchPlate(missionOf(9302));
    settle();
    list->confirmAnswerYes(100);
    list->onSceneVisible();
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr);
    // -1 means that no answer is waiting. A Yes left in place here would still be pending when the
    // next plate is tapped.
    EXPECT_EQ(list->getConfirmResult(), -1);
    list->onTouchPlate(missionOf(9301));
    EXPECT_NE(dynamic_cast<ReinforcementMyFriendSelectScene*>(list->getChangecSceneInstance()), nullptr);
}

TEST_F(LaboratoryTest, TheLaboratoryBackgroundAndMaskGoUpAndTheBackKeyTakesTheMaskDown) {
    mission(9301);
    enterList();
    // Without the navigation record the list still opens, just with no mask.
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(LaboratoryMissionSelectScene::MASK_NAME)) << "no record";
    settle();
    labNavi();
    enterList();
    GameSprite* mask = maskNamed(LaboratoryMissionSelectScene::MASK_NAME);
    ASSERT_NE(mask, nullptr);
    // The mask lies on layer 1, at order 100 and with opacity 180, so the background behind it
    // still shows through.
    EXPECT_EQ(mask->getLocalZOrder(), 100);
    EXPECT_EQ(mask->getOpacity(), 180);
    EXPECT_EQ(mask->getParent(), LayerManager::getInstance()->get(1));
    // The key press reports itself as handled. The mask belongs to the shared layer manager and
    // not to the list, so leaving has to remove it by name or it would stay over the next screen.
    // The way back goes through a StepScene that carries on to the laboratory top, 33000.
    EXPECT_TRUE(list->touchBackPressed());
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(LaboratoryMissionSelectScene::MASK_NAME));
    auto* step = dynamic_cast<StepScene*>(list->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), 33000);
}

// ---------------------------------------------------------------- helper list and check

TEST_F(LaboratoryTest, TheHelperListGoesOnToTheLaboratoryCheck) {
    // The scene is never run, so these ids must already be set by its constructor. Together with
    // the check below they form the chain 33100, 33200, 33300, in which each screen's back id is
    // the one before it.
    RefPtr<LaboratoryReinforcementSelectScene> helpers(new LaboratoryReinforcementSelectScene());
    EXPECT_EQ(helpers->getMySceneID(), 33200);
    EXPECT_EQ(helpers->getBackSceneID(), 33100);
    EXPECT_EQ(helpers->getPartyIndex(), 1);
    EXPECT_EQ(helpers->getSortSceneID(), 0);
    helpers->changeNextScene();
    auto* check = dynamic_cast<LaboratoryMissionCheckScene*>(helpers->getChangecSceneInstance());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getBackSceneID(), 33200);
    EXPECT_EQ(check->getMySceneID(), 33300);
}

// Create stores a back id other than 0 for later use, and 0 asks for the stored one: 13020 first,
// then 0, still gives 13020. The repeat flag is set beforehand because creating the check must not
// reset it.
TEST_F(LaboratoryTest, TheCheckKeepsTheRepeatSettingsAndReusesItsBackId) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    RefPtr<LaboratoryMissionCheckScene> check(LaboratoryMissionCheckScene::Create(13020));
    EXPECT_TRUE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
    check = RefPtr<LaboratoryMissionCheckScene>(LaboratoryMissionCheckScene::Create(0));
    EXPECT_EQ(check->getBackSceneID(), 13020);
    // The repeat settings are shared, so the flag set above is cleared for the tests that follow.
    MissionRepeatConfigInfo::shared()->init();
}

// ---------------------------------------------------------------- the achievement sample

TEST_F(LaboratoryTest, TheAchievementSampleDrawsItsRowsOverAMask) {
    RefPtr<MissionAchievementListScene> sample(new MissionAchievementListScene());
    // The mask sits one layer below the rows, so it dims what lies behind them but not the rows
    // themselves.
    EXPECT_EQ(sample->getMaskLayer(), 3);
    EXPECT_EQ(sample->getDrawLayer(), 4);
    runScene(sample.get());
    ASSERT_TRUE(stepUntil([&] { return sample->isInitialized(); }, 30));
    GameLayer* layer = LayerManager::getInstance()->get(4);
    // Compares the drawn size, content size times scale, so a small picture stretched to the
    // wanted size also counts. Position and size must match exactly.
    auto filled = [&](float x, float y, float w, float h) {
        for (Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<GameSprite*>(child);
            if (sprite && sprite->getContentSize().width * sprite->getScaleX() == w &&
                sprite->getContentSize().height * sprite->getScaleY() == h && sprite->getPositionUI() == Vec2(x, y))
                return true;
        }
        return false;
    };
    // The achievement rows are 110 apart. Each has an 80 by 80 square at both ends and a 600 by
    // 100 frame that begins 10 higher: for 460 the squares are at x 30 and 520, and the frame is
    // at 20, 450.
    for (int e : {460, 570, 680}) {
        EXPECT_TRUE(filled(30, e, 80, 80)) << e;
        EXPECT_TRUE(filled(520, e, 80, 80)) << e;
        EXPECT_TRUE(filled(20, e - 10, 600, 100)) << e;
    }
    // Text, width and alignment must all match, so other labels on the layer do not add to the
    // count.
    int rewards = 0;
    for (Node* child : layer->getChildren())
        if (auto* label = dynamic_cast<StringLabelList*>(child))
            if (label->getString() == "ダイヤ１個" && label->getWidth() == 500 && label->getBaseAlign() == 9) ++rewards;
    EXPECT_EQ(rewards, 4) << "the first-clear row and the three achievements";
    // The mask's name is not used here. It is found as any child of layer 3 that the layer manager
    // knows as a mask and that has opacity 180.
    bool masked = false;
    for (Node* child : LayerManager::getInstance()->get(3)->getChildren()) {
        if (LayerManager::getInstance()->isMask(child) && child->getOpacity() == 180) masked = true;
    }
    EXPECT_TRUE(masked);
}

}  // namespace
