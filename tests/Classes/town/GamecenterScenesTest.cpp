// The game-center menu and the card arena top over layouts written here:
// which buttons stand, which of them open a screen, the start countdown and
// the card arena scenes' own state machine.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "master/BattleGroupMst.h"
#include "master/LibraryMst.h"
#include "scene/NoticeScene.h"
#include "texture/SpriteFrame.h"
#include "texture/Texture2D.h"
#include "texture/SpriteFrameCache.h"
#include "town/GamecenterTopScene.h"
#include "town/TownScenes.h"
#include "town/cardarena/GamecenterCardArenaTopScene.h"
#include "ui/GraphicUtils.h"
#include "ui/GameLayer.h"
#include "ui/HomeHeader.h"
#include "ui/LayerManager.h"
#include "ui/NormalFooter.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

int gBattleScenesMade = 0;

class GamecenterTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        registerStandIns({30000});
        // The counter is a global of the whole process; a battle made in an earlier test would
        // otherwise spoil the checks for 0 and 1.
        gBattleScenesMade = 0;
        // The count rises when the scene is made, not when it is shown, so a battle requested
        // twice is seen even if one scene replaces the other.
        SceneUtils::registerGameScene(GamecenterCardArenaTopScene::BATTLE_SCENE_ID, [](int) -> GameScene* {
            ++gBattleScenesMade;
            auto* s = new dialogtest::StandIn();
            s->setMySceneID(GamecenterCardArenaTopScene::BATTLE_SCENE_ID);
            return s;
        });
        Texture2D* fill = GraphicUtils::getFillTexture();
        ASSERT_NE(fill, nullptr);
        // One plain fill texture stands in for both button pictures; the frame size 264 x 112 is
        // the size the button rows below use.
        for (const char* name : {"btn_large1.png", "btn_large2.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(fill, Rect(0, 0, 264, 112)),
                                                            name);
        // Rows begin with x, y, width and height. The arena's btn_1 at 188,200 with 264 x 112 has
        // its centre at (188 + 132, 200 + 56) = (320, 256), the point the tests tap; the rows
        // after it follow 140 lower each. Moving a row here means moving those taps too.
        world.pack("gamecenter.cpk",
                   {{GamecenterTopScene::LAYOUT,
                     dialogtest::joinLines({"20,100,200,400,0,navi_image", "300,200,264,112,0,btn_1",
                                            "300,340,264,112,0,btn_2", "300,480,264,112,0,btn_3",
                                            "300,620,264,112,0,btn_4", "20,800,600,100,0,balloon"}),
                     "", ""},
                    {GamecenterCardArenaTopScene::LAYOUT,
                     dialogtest::joinLines({"188,200,264,112,0,btn_1", "188,340,264,112,0,btn_2",
                                            "188,480,264,112,0,btn_3", "188,620,264,112,0,btn_4",
                                            "188,760,264,112,0,btn_5", "188,900,264,112,0,btn_6"}),
                     "", ""},
                    {"navi/gc.png", tv2test::solidPNG(50, 60, Color4B(0, 0, 200, 255)), "", ""},
                    {"bg/gc.png", tv2test::solidPNG(64, 64, Color4B(0, 120, 0, 255)), "", ""},
                    {"bg/arena.png", tv2test::solidPNG(32, 48, Color4B(120, 0, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("gamecenter.cpk");
    }
    // The scenes are let go first, then the lists are emptied, and the base fixture goes last. A
    // navigator left in the list would also turn up in the test that expects none.
    void TearDown() override {
        menu.reset();
        top.reset();
        NaviCharaMstList::shared()->removeAllObjects();
        BgMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Stores a navigator for the menu together with background record 5, whatever bgId is. So
    // navi(5) gives a background that can be found, and navi(99) an id that leads to no record.
    static void navi(int bgId) {
        auto* n = new NaviCharaMst();
        n->setNaviId(7);
        n->setSceneId(GamecenterTopScene::SCENE_ID);
        n->setImageName("navi/gc.png");
        n->setMessage("Welcome to the game center");
        n->setBgID(bgId);
        NaviCharaMstList::shared()->storeRecord(n);
        auto* bg = new BgMst();
        bg->setBgID(5);
        bg->setBgImg("bg/gc.png");
        BgMstList::shared()->storeRecord(bg);
    }
    // Runs a new scene and keeps it in the holder; the returned pointer is good as long as the
    // holder keeps the scene. The waits use EXPECT, so a timeout marks the test as failed but
    // still returns the scene.
    template <class S>
    S* open(RefPtr<S>& holder) {
        holder = RefPtr<S>(new S());
        runScene(holder.get());
        EXPECT_TRUE(stepUntil([&] { return holder->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        // Touches wait for the slide-in.
        EXPECT_TRUE(stepUntil([&] { return holder->checkTouchEnable(); }, 240));
        return holder.get();
    }
    RefPtr<GamecenterTopScene> menu;
    RefPtr<GamecenterCardArenaTopScene> top;
};

// No record is stored here, so the navigator lookup comes back null and the picture, balloon and
// background stay away with it.
TEST_F(GamecenterTest, WithoutANavigatorTheMenuHasOnlyItsFourButtons) {
    GamecenterTopScene* scene = open(menu);
    EXPECT_EQ(scene->getNavi(), nullptr);
    EXPECT_FALSE(scene->hasBackground());
    EXPECT_EQ(scene->getNaviPictures().first, nullptr);
    EXPECT_FALSE(scene->hasBalloon());
    for (int n = 1; n <= 4; ++n) EXPECT_NE(scene->getButton(n), nullptr) << n;
}

TEST_F(GamecenterTest, TheNavigatorBringsItsBackgroundPictureAndBalloon) {
    navi(5);
    GamecenterTopScene* scene = open(menu);
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_TRUE(scene->hasBackground());
    EXPECT_NE(scene->getNaviPictures().first, nullptr);
    EXPECT_TRUE(scene->hasBalloon());
}

// The missing record must not take the navigator down with it: picture and balloon are still
// expected. Whether a background stands is left unchecked.
TEST_F(GamecenterTest, ABackgroundIdWithoutARecordStillShowsTheNavigator) {
    navi(99);
    GamecenterTopScene* scene = open(menu);
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_NE(scene->getNaviPictures().first, nullptr);
    EXPECT_TRUE(scene->hasBalloon());
}

// Given an action that did nothing, the card arena button left the arena
// out of reach; the other three buttons are given an action that does nothing.
TEST_F(GamecenterTest, OnlyTheCardArenaButtonOpensAScreen) {
    GamecenterTopScene* scene = open(menu);
    for (int n : {1, 3, 4}) {
        ASSERT_NE(scene->getButton(n), nullptr) << n;
        ASSERT_NE(scene->getButton(n)->getTouchComponent(), nullptr) << n;
        // onTap() is called on the component itself, so this checks the button's action and not
        // whether a touch at its place would hit it.
        scene->getButton(n)->getTouchComponent()->onTap();
        EXPECT_EQ(scene->getChangecSceneInstance(), nullptr) << n;
    }
    // Button 2 comes last because it sets the pending scene, which the loop above needs to find
    // null after each tap.
    ASSERT_NE(scene->getButton(2), nullptr);
    ASSERT_NE(scene->getButton(2)->getTouchComponent(), nullptr);
    scene->getButton(2)->getTouchComponent()->onTap();
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), GamecenterCardArenaTopScene::SCENE_ID);
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<GamecenterCardArenaTopScene*>(running()) != nullptr; }));
}

TEST_F(GamecenterTest, BackFadesToTheTown) {
    GamecenterTopScene* scene = open(menu);
    EXPECT_TRUE(scene->touchBackPressed());
    EXPECT_TRUE(stepUntil([&] {
        // The running scene may be null or of another type while the fade is under way; the cast
        // and the null test let the wait go on until the town's id appears.
        auto* now = dynamic_cast<GameScene*>(running());
        return now && now->getMySceneID() == GamecenterTopScene::BACK_SCENE_ID;
    }));
}

TEST_F(GamecenterTest, TheCardArenaTopHasFiveButtonsAndIdles) {
    GamecenterCardArenaTopScene* scene = open(top);
    // The layout also holds a btn_6 row, yet the scene is expected to build five buttons.
    EXPECT_EQ(scene->getButtonCount(), 5);
    EXPECT_TRUE(scene->isTouchTag(Vec2(320, 256), GamecenterCardArenaTopScene::UI_LAYER, GamecenterCardArenaTopScene::VS_CPU_TAG));
    EXPECT_TRUE(scene->IsInState(GamecenterCardArenaTopSceneStateIdle::getInstance()));
    EXPECT_FLOAT_EQ(scene->getStartCountdown(), 0);
}

// The top used to stand on the bare base layer: its own navigator's
// background, or else the game center's, or none without either.
struct BackgroundCase {
    // The two flags say which navigators are stored; the width tells the pictures apart, since
    // bg/gc.png is 64 wide and bg/arena.png 32.
    bool menuNavi, ownNavi;
    float width;  // of the background picture, 0: none
};

class GamecenterBackgroundTest : public GamecenterTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(GamecenterBackgroundTest, TheCardArenaTopStandsOnItsOwnOrTheGameCentersBackground) {
    const BackgroundCase& c = GetParam();
    if (c.menuNavi) navi(5);
    // The arena's own navigator gets background 6 but no picture or message, which is enough to
    // decide the background.
    if (c.ownNavi) {
        auto* n = new NaviCharaMst();
        n->setNaviId(8);
        n->setSceneId(GamecenterCardArenaTopScene::SCENE_ID);
        n->setBgID(6);
        NaviCharaMstList::shared()->storeRecord(n);
        auto* bg = new BgMst();
        bg->setBgID(6);
        bg->setBgImg("bg/arena.png");
        BgMstList::shared()->storeRecord(bg);
    }
    GameLayer* base = LayerManager::getInstance()->get(LayerManager::LAYER_BACKGROUND);
    ASSERT_NE(base, nullptr);
    // The layer is shared and may hold children already; emptied first, its count afterwards is
    // what opening the scene put there.
    base->removeAllChildren();
    GamecenterCardArenaTopScene* scene = open(top);
    EXPECT_EQ(scene->hasBackground(), c.width > 0);
    ASSERT_EQ(base->getChildrenCount(), c.width > 0 ? 1u : 0u);
    if (c.width > 0) {
        auto* picture = dynamic_cast<Sprite*>(base->getChildren().at(0));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->getTexture(), nullptr);
        EXPECT_FLOAT_EQ(picture->getTexture()->getContentSize().width, c.width);
    }
}

// In order: no navigator gives no picture, the menu's alone gives 64, both give 32 because the
// arena's own goes first, and its own alone gives 32.
INSTANTIATE_TEST_SUITE_P(Navigators, GamecenterBackgroundTest,
                         ::testing::Values(BackgroundCase{false, false, 0}, BackgroundCase{true, false, 64},
                                           BackgroundCase{true, true, 32}, BackgroundCase{false, true, 32}));

// A second call used to delete the retained machine and leave the scene
// without one, so neither frames nor touches reached a state any more.
TEST_F(GamecenterTest, ASecondMachineSetUpKeepsTheMachineItHas) {
    GamecenterCardArenaTopScene* scene = open(top);
    // Holding a reference keeps the first machine's address from being reused, so equal pointers
    // below really mean the same machine.
    RefPtr<GamecenterCardArenaTopScene::Machine> first(scene->GetStateMachine());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(scene->InitStateMachine());
    EXPECT_EQ(scene->GetStateMachine(), first.get());
    EXPECT_TRUE(scene->IsInState(GamecenterCardArenaTopSceneStateIdle::getInstance()));
    tap(Vec2(320, 256));
    stepFrames(1);
    EXPECT_GT(scene->getStartCountdown(), 0.4f) << "the touch still reaches the state";
}

TEST_F(GamecenterTest, VersusTheComputerClearsTheBarsAndStartsTheBattleOnceHalfASecondLater) {
    GamecenterCardArenaTopScene* scene = open(top);
    tap(Vec2(320, 256));
    stepFrames(1);
    // The countdown starts at half a second and one frame has passed, so it must still be above
    // 0.4.
    EXPECT_GT(scene->getStartCountdown(), 0.4f);
    EXPECT_EQ(scene->getHeader()->getStatus(), -1);
    EXPECT_EQ(scene->getFooter()->getStatus(), -1);
    stepFrames(10);
    const float before = scene->getStartCountdown();
    EXPECT_LT(before, 0.5f);
    EXPECT_GT(before, 0);
    tap(Vec2(320, 256));  // a second tap starts the half second again
    stepFrames(1);
    // Had the second tap been ignored, the value would have gone on falling below the one read
    // before it.
    EXPECT_GT(scene->getStartCountdown(), before);
    EXPECT_EQ(gBattleScenesMade, 0);
    EXPECT_TRUE(stepUntil([&] { return gBattleScenesMade > 0; }, 120));
    // These further frames would bring out a second battle, from the first tap or from a countdown
    // that fires again.
    stepFrames(60);
    EXPECT_EQ(gBattleScenesMade, 1);
}

// Friends nearby and far away, the record and the help, by their rows.
class GamecenterNoticeTest : public GamecenterTest, public ::testing::WithParamInterface<float> {};

// The parameter is the y of the tap. An untouched countdown and battle counter show that the tap
// did not reach the versus button's action.
TEST_P(GamecenterNoticeTest, TheButtonOpensAnEmptyNoticeOverTheTop) {
    GamecenterCardArenaTopScene* scene = open(top);
    tap(Vec2(320, GetParam()));
    settle();
    auto* notice = dynamic_cast<NoticeScene*>(running());
    ASSERT_NE(notice, nullptr);
    EXPECT_FLOAT_EQ(scene->getStartCountdown(), 0);
    EXPECT_EQ(gBattleScenesMade, 0);
}

// Centres of btn_2 to btn_5, each the row's y plus half its height: 340 + 56 = 396, up to 760 + 56
// = 816.
INSTANTIATE_TEST_SUITE_P(Rows, GamecenterNoticeTest, ::testing::Values(396.0f, 536.0f, 676.0f, 816.0f));

TEST_F(GamecenterTest, BackFromTheCardArenaTopGoesToTheMenuThroughTheStepScene) {
    GamecenterCardArenaTopScene* scene = open(top);
    EXPECT_TRUE(scene->touchBackPressed());
    // The scene set up first is a step scene in between, not the menu itself, so the menu is
    // awaited separately with a longer limit.
    auto* step = scene->getChangecSceneInstance();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isStepScene());
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<GamecenterTopScene*>(running()) != nullptr; }, 240));
}

}  // namespace
