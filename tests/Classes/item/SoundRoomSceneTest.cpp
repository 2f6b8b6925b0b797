// The sound room over sound rows and switches written here: which tracks are
// listed and in what order, the rows drawn six and then two a frame, playing
// and stopping, and the music left playing when the room goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "item/SoundRoomScene.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundUtils.h"
#include "master/SoundMst.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

// One switch stays off and the other is on. A track that names 0 needs no switch and is listed
// anyway.
constexpr int kLocked = 9201;
constexpr int kOpen = 9202;

// Runs the sound room over a small layout and tracks written by each test. The tracks must be
// stored before the scene is started, since it builds its list from them.
class SoundRoomTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        tv2test::defineSwitch(kLocked, false);
        tv2test::defineSwitch(kOpen, true);
        useFrames();
        addFrames({"list_plate1.png", SoundRoomScene::ICON_PLAY, SoundRoomScene::ICON_LOCKED,
                   SoundRoomScene::BUTTON_IDLE, SoundRoomScene::BUTTON_PLAYING, SoundRoomScene::BUTTON_ICON_PLAY,
                   SoundRoomScene::BUTTON_ICON_STOP});
        world.pack("soundroom.cpk",
                   {{SoundRoomScene::LAYOUT,
                     unittest::joinLines({"20,200,600,100,0,sound_frame", "0,200,640,600,0,scroll_area",
                                          "620,200,10,600,0,scroll_bar", "0,200,640,600,0,clip_area",
                                          "30,220,60,60,0,play_state", "100,210,400,30,24,sound_name",
                                          "520,215,70,70,0,play_btn", "535,230,40,40,0,btn_icon",
                                          "100,245,400,2,0,separate_bar", "100,250,400,40,0,sound_desc"}),
                     "", ""}});
        FileManager::shared()->bindCpkAndWait("soundroom.cpk");
    }
    void TearDown() override {
        // The room is dropped before the tracks, because the list it hands out consists of plain
        // pointers to those rows.
        room.reset();
        SoundMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Texts and file name are made from the id, so the bgmId reported by SoundUtils tells which
    // track is playing. An order of 0 or less keeps a track off the list.
    static void track(int id, int order, int needSwitch) {
        auto* s = new SoundMst();
        s->setSoundID(id);
        s->setSoundName("Track " + std::to_string(id));
        s->setSoundFile("bgm_" + std::to_string(id));
        s->setDescription("About track " + std::to_string(id));
        s->setDispOrder(order);
        s->setNeedSwitchID(needSwitch);
        SoundMstList::shared()->storeRecord(s);
    }
    SoundRoomScene* open() {
        room = RefPtr<SoundRoomScene>(new SoundRoomScene());
        runScene(room.get());
        // ASSERT macros need a function returning void, so a failed start is reported here but
        // does not stop the test.
        EXPECT_TRUE(stepUntil([&] { return room->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return room.get();
    }
    static std::vector<int> ids(const SoundRoomScene* scene) {
        std::vector<int> out;
        for (const SoundMst* t : scene->getTracks()) out.push_back(t->getSoundID());
        return out;
    }
    RefPtr<SoundRoomScene> room;
};

TEST_F(SoundRoomTest, LockedTracksAndDisplayOrderZeroAreNotListed) {
    track(1, 3, 0);
    track(2, 1, kOpen);
    track(3, 2, kLocked);
    track(4, 0, kOpen);
    track(5, -1, 0);
    track(6, 2, 0);
    SoundRoomScene* scene = open();
    // Track 3 is locked, and 4 and 5 have orders 0 and -1. The rest are sorted by order, not by
    // id: 2 has 1, 6 has 2 and 1 has 3.
    EXPECT_EQ(ids(scene), (std::vector<int>{2, 6, 1}));
}

TEST_F(SoundRoomTest, SixRowsFirstThenTwoAFrameAndTheBarTakesTouchesOnlyAtTheEnd) {
    for (int i = 1; i <= 11; ++i) track(100 + i, i, 0);
    // open() is not used because it also waits for the switch to end, and further rows could be
    // drawn during that time. Here the count is read as soon as the room is initialised.
    room = RefPtr<SoundRoomScene>(new SoundRoomScene());
    runScene(room.get());
    ASSERT_TRUE(stepUntil([&] { return room->isInitialized(); }));
    GameLayer* rows = room->getLayer(SoundRoomScene::ROW_LAYER);
    ASSERT_NE(rows, nullptr);
    ScrollBar* bar = rows->getScrollBar();
    ASSERT_NE(bar, nullptr) << "eleven rows are more than the list shows";
    // Each row adds 110 to a base of 10, so eleven make 1220, about twice the 600 of the scroll
    // area. This is why a bar must exist.
    EXPECT_FLOAT_EQ(room->getContentHeight(), 10 + 110 * 11);
    // Six rows drawn at once, then at most two more a frame; the bar is
    // dragged only once the last row is there.
    EXPECT_EQ(room->getDrawnRows(), 6);
    EXPECT_FALSE(bar->isTouchEnabled());
    int before = room->getDrawnRows();
    // The 300 only keeps a stuck room from looping for ever; going from 6 to 11 rows takes at
    // least three frames, by way of 8 and 10.
    for (int frame = 0; frame < 300 && room->isGrowing(); ++frame) {
        stepFrames(1);
        EXPECT_LE(room->getDrawnRows() - before, 2) << frame;
        // Checked only while rows are still missing, because the frame that draws the last row may
        // also free the bar.
        if (room->isGrowing()) EXPECT_FALSE(bar->isTouchEnabled()) << frame;
        before = room->getDrawnRows();
    }
    EXPECT_EQ(room->getDrawnRows(), 11);
    EXPECT_FALSE(room->isGrowing());
    EXPECT_TRUE(bar->isTouchEnabled());
}

TEST_F(SoundRoomTest, WithNoTrackTheContentIsTenHighAndGrowingStopsAtOnce) {
    track(1, 1, kLocked);
    SoundRoomScene* scene = open();
    // The one track is locked, so no row exists and growing has to end by itself instead of
    // waiting for a first row. The height is the bare base of 10.
    EXPECT_TRUE(stepUntil([&] { return !scene->isGrowing(); }));
    EXPECT_TRUE(scene->getTracks().empty());
    EXPECT_FLOAT_EQ(scene->getContentHeight(), 10);
    EXPECT_FALSE(scene->isGrowing());
    EXPECT_EQ(scene->getDrawnRows(), 0);
}

TEST_F(SoundRoomTest, ASecondRowTakesOverAndTheSameRowStops) {
    track(1, 1, 0);
    track(2, 2, 0);
    SoundRoomScene* scene = open();
    ASSERT_EQ(scene->getTracks().size(), 2u);
    SoundMst* first = scene->getTracks().at(0);
    SoundMst* second = scene->getTracks().at(1);
    // Looks the sprites up by row key at each call, so the checks see what the row holds at that
    // moment.
    auto button = [&](SoundMst* t) { return scene->getCacheSprite(SoundRoomScene::rowKey(t), "playBtn"); };
    auto icon = [&](SoundMst* t) { return scene->getCacheSprite(SoundRoomScene::rowKey(t), "icon"); };
    ASSERT_NE(button(first), nullptr);
    ASSERT_NE(icon(first), nullptr);
    // Taken before anything plays, as the picture a stopped row must return to.
    const SpriteFrame* idle = button(first)->getSpriteFrame();

    scene->doSound(first, 0);
    EXPECT_EQ(SoundUtils::state().bgmId, 1);
    EXPECT_EQ(scene->getPlayingIndex(), 0);
    EXPECT_FALSE(icon(first)->isVisible());
    EXPECT_NE(button(first)->getSpriteFrame(), idle);

    scene->doSound(second, 1);
    EXPECT_EQ(SoundUtils::state().bgmId, 2);
    EXPECT_EQ(scene->getPlayingIndex(), 1);
    // Starting the second row must also put the first back to its idle look, since at most one row
    // may show as playing.
    EXPECT_TRUE(icon(first)->isVisible());
    EXPECT_EQ(button(first)->getSpriteFrame(), idle);
    EXPECT_FALSE(icon(second)->isVisible());

    // The same row a second time means stop. The counter must not move, which shows that stopping
    // starts no other music, neither this track again nor another one.
    const int plays = SoundUtils::state().playCount;
    scene->doSound(second, 1);
    EXPECT_EQ(scene->getPlayingIndex(), -1);
    EXPECT_EQ(scene->getPlayingAnime(), nullptr);
    EXPECT_EQ(SoundUtils::state().playCount, plays);
    EXPECT_TRUE(icon(second)->isVisible());
    EXPECT_EQ(button(second)->getSpriteFrame(), idle);
}

TEST_F(SoundRoomTest, LeavingWhileATrackPlaysStartsMusicOne) {
    track(1, 1, 0);
    track(7, 2, 0);
    SoundRoomScene* scene = open();
    // Track 7 has order 2 and so stands at index 1; doSound is given the track together with its
    // own index.
    scene->doSound(scene->getTracks().at(1), 1);
    EXPECT_EQ(SoundUtils::state().bgmId, 7);
    director()->replaceScene(Scene::create());
    stepFrames(2);
    // Replacing the scene is not enough, as the fixture still holds the room. Only after this
    // reference and those in the pool are gone is the music checked.
    room.reset();
    AutoreleasePool::getInstance()->clear();
    stepFrames(2);
    EXPECT_EQ(SoundUtils::state().bgmId, SoundRoomScene::LEAVING_MUSIC);
}

}  // namespace
