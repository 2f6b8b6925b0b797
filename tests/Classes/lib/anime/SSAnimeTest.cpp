// The game's sprite-animation players over our player: waits, missing
// animations, the list's walk, user-data reactions, loop restarts, the
// monster figure's flips, ids, sizes and layers, and a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "battle/view/SSMonsterAnime.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "texture/Texture2D.h"

using namespace engine;
using tv2test::rgbNear;

namespace {

constexpr int kLayer = 5;
// One update of this length moves a playing animation by one frame, so the tests can count updates
// and frames as the same thing.
constexpr float kStep = 1.0f / 30.0f;

// Gives every test a list holding the "emblem" resource and a two-coloured picture behind all
// cells. Time passes only through step(), so frame numbers are exact.
class SSAnimeTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // A skip in the base SetUp() returns only from that function, so it has to be asked for
        // here before the scene is used.
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView(scene);
        // With the layer at the origin a player's position is also its place in the rendered
        // picture, which the pixel test relies on.
        LayerManager::getInstance()->get(kLayer)->setPosition(0, 0);
        // Left half red, right half blue: cell "a" red, cell "b" blue.
        std::vector<Color4B> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) pixels.push_back(x < 8 ? tv2test::colors::kRed : tv2test::colors::kBlue);
        image = makeTexture(16, 8, tv2test::rgbaOf(pixels));
        // The loader below hands out this one texture for as long as the test lasts, so the
        // fixture keeps its own reference and gives it back in TearDown().
        image->retain();
        // Whatever image name a project asks for, it gets the fixture's texture. The function
        // captures this, so it must be taken out again before the fixture ends.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        addProject("emblem", ssbptest::twoAnimationEmblem());
    }
    void TearDown() override {
        // After a skip no layers were opened and image is still null, so there is nothing to undo
        // but the base fixture.
        if (!IsSkipped()) {
            tv2test::GameWorld::reset();  // the players and layers go before their picture
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // Serialises the project and hands it to the list under the given key. The list answers the
    // key when it accepts the data and an empty string when the key is already held, so each
    // project in a test needs a key of its own.
    static void addProject(const std::string& key, const ssbptest::Project& project) {
        const std::string text = ssbptest::write(project);
        char* bytes = new char[text.size()];
        std::copy(text.begin(), text.end(), bytes);
        // The bytes come from new char[], so the array carries a matching delete[] as its deleter.
        // Ownership then moves into the list with std::move.
        _drv::unique_array array(bytes, uint32_t(text.size()), [](char* d, uint32_t) { delete[] d; });
        ASSERT_EQ(SSAnimeList::shared()->addResourceWithKey(key, std::move(array), "img"), key);
    }
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) SSAnimeList::shared()->update(kStep);
    }
    Texture2D* image = nullptr;
};

TEST_F(SSAnimeTest, WaitTwoStartsPlayingAtTheThirdUpdate) {
    // The eighth argument is the wait, as the exist() and getWait() checks show. The player joins
    // its layer at once, before the wait has passed.
    SSAnime* player = SSAnimeList::shared()->addPlayer("emblem", "move", kLayer, 10, 20, -1, 0, 2, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), LayerManager::getInstance()->get(kLayer));
    EXPECT_TRUE(SSAnimeList::shared()->exist("move", 10, 20, 2, 9.0f, "emblem")) << "the scale takes no part";
    EXPECT_FALSE(SSAnimeList::shared()->exist("move", 10, 21, 2, 1.0f, "emblem"));
    // The wait goes 2, 1, 0 in these updates without a start. The start comes at the update that
    // finds it at 0, so a wait of 2 means the third update.
    step(2);
    EXPECT_FALSE(player->isStart());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->getWait(), 0);
    step();
    EXPECT_TRUE(player->isStart());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getFrameNo(), 1) << "started and stepped in that update";
    EXPECT_FALSE(SSAnimeList::shared()->exist("move", 10, 20, 0, 1.0f, "emblem")) << "playing: no longer waiting";
}

TEST_F(SSAnimeTest, AMissingAnimationDropsThePlayerAtThatUpdate) {
    SSAnime* kept = SSAnimeList::shared()->addPlayer("emblem", "idle", kLayer, 0, 0, 3, 0, 0, 0);
    // The unknown name is not refused here: a player comes back and joins the list. The animation
    // is looked up only when the wait is over, so with a wait of 1 the first update still keeps it
    // and the second drops it.
    SSAnime* missing = SSAnimeList::shared()->addPlayer("emblem", "nothing", kLayer, 0, 0, 3, 0, 1, 0);
    // List and layer both let go of the player when it is dropped; this reference keeps it
    // readable for the checks.
    missing->retain();
    step();
    EXPECT_EQ(SSAnimeList::shared()->getSize(), 2u) << "still waiting";
    step();
    EXPECT_EQ(SSAnimeList::shared()->getSize(), 1u);
    EXPECT_EQ(SSAnimeList::shared()->getPlayer(0), kept);
    EXPECT_FALSE(missing->isValid());
    EXPECT_EQ(missing->getParent(), nullptr) << "off its layer";
    missing->release();
}

TEST_F(SSAnimeTest, RemovedPlayersLeaveAtTheNextUpdateAndResourcesByKey) {
    SSAnimeList* list = SSAnimeList::shared();
    list->addPlayer("emblem", "idle", kLayer, 0, 0, -1, 0, 0, 0);
    list->addPlayer("emblem", "move", kLayer, 0, 0, -1, 0, 0, 0);
    list->addPlayer("emblem", "move", kLayer, 0, 0, -1, 0, 0, 0);
    step();
    // Removal by name only marks the players, here both that play "move". The size stays 3 until
    // the next update sweeps the marked ones out, so the list does not change under a caller
    // between updates.
    list->removeAnime("move");
    EXPECT_EQ(list->getSize(), 3u);
    step();
    EXPECT_EQ(list->getSize(), 1u);
    EXPECT_EQ(list->getPlayer(0)->getAnimeName(), "idle");
    _drv::unique_array none;
    // The array is empty, yet it does not matter: the key is tested and "emblem" is held since
    // SetUp().
    EXPECT_EQ(list->addResourceWithKey("emblem", std::move(none), "img"), "") << "a held key keeps nothing";
    EXPECT_EQ(list->getResourceCount(), 1u);
    // The key must go from both places, the list's own count and the resource manager, or the same
    // key could not be loaded anew.
    list->removeResource("emblem");
    EXPECT_EQ(list->getResourceCount(), 0u);
    EXPECT_FALSE(ss::ResourceManager::getInstance()->isDataKeyExists("emblem"));
}

TEST_F(SSAnimeTest, AResourceFileIsKeyedByItsNameAndAPlayerCanLeaveItsLayer) {
    std::string dir = ::testing::TempDir() + "ssanimeXXXXXX";
    // mkdtemp writes the final name over the X's in place, so the string has to be writable and
    // dir holds the real path afterwards.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    engine::FileUtils::getInstance()->setWritablePath(dir + "/");
    std::ofstream(dir + "/unit_a.ssbp") << ssbptest::write(ssbptest::twoAnimationEmblem());
    std::ofstream(dir + "/broken.ssbp") << "TV2SS 0\n";
    SSAnimeList* list = SSAnimeList::shared();
    EXPECT_EQ(ss::SS5Manager::getInstance()->getEffectBufferSize(), 1024);
    // The key is the file name without directory and extension, and players are then asked for by
    // that key.
    EXPECT_EQ(list->addResource(FilePath("storage://unit_a.ssbp")), "unit_a");
    EXPECT_EQ(list->addResource(FilePath("storage://broken.ssbp")), "") << "a refused file";
    EXPECT_EQ(list->getResourceCount(), 2u) << "emblem and unit_a; nothing kept of the refused one";
    // The player is in the list but on no layer. It still starts playing at the next update,
    // because the list drives it and not the scene.
    SSAnime* player = list->addPlayerRemoveFromLayer("unit_a", "idle", -1, 0, 0, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), nullptr);
    EXPECT_EQ(player->getPosition(), Vec2(0, 0));
    EXPECT_EQ(player->getKey(), "unit_a");
    step();
    EXPECT_TRUE(player->isPlaying());
    std::filesystem::remove_all(dir);
}

// Each case puts a jump tag at frame 2 and looks two updates later. With the label at 7 the third
// update lands on 7 and the fourth on 8; a label at 0 or no label at all lets the frames run on
// through 3 to 4 with no jump counted.
TEST_F(SSAnimeTest, JumpsGoOnlyToLabelsAtFrameOneOrLater) {
    struct Case {
        const char* label;
        // A value of -1 means the project gets no such label, while the tag still names it.
        int labelFrame;
        int frameAfter;  // after the update that passes frame 2, and the next
        int jumps;
    };
    const Case cases[] = {{"far", 7, 8, 1}, {"zero", 0, 4, 0}, {"absent", -1, 4, 0}};
    int n = 0;
    for (const Case& c : cases) {
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        project.animations[0].user(2, std::string("JMP1:") + c.label);
        if (c.labelFrame >= 0) project.animations[0].label(c.label, c.labelFrame);
        // A key that is already held would be refused, so every case loads its project under a new
        // one: "jump0", "jump1", "jump2".
        const std::string key = "jump" + std::to_string(n++);
        addProject(key, project);
        SSAnimeUd* player = SSAnimeUd::create();
        // The reaction is switched on before setup() makes the player ready to run, so the tag at
        // frame 2 cannot pass unheeded.
        player->setJumpFlg(true);
        SSAnimeUd::setup(player, key, "idle", 0, 0, 0);
        EXPECT_EQ(player->getUdKey(), key);
        step(2);  // frames 1, 2 (the jump tag)
        step(2);  // the jump (or frame 3), then one frame on
        EXPECT_EQ(player->getFrameNo(), c.frameAfter) << c.label;
        EXPECT_EQ(player->getJumpCount(), c.jumps) << c.label;
        // Removal takes effect at the next update, so the step after it clears this player away
        // before the next case counts its own frames.
        SSAnimeList::shared()->removeAnime(player);
        step();
    }
}

TEST_F(SSAnimeTest, PauseTagsPauseAndOtherUserDataReachTheCallback) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    // The plain text comes first and the tag later, so one run shows both ways that user data can
    // go.
    project.animations[0].user(1, "hello").user(3, "PAUSE");
    addProject("tags", project);
    SSAnimeUd* player = SSAnimeUd::create();
    player->setPauseTagFlg(true);
    std::vector<std::string> seen;
    player->setUdCallback([&](SSAnimeUd*, const ss::UserData& d) { seen.push_back(d.text); });
    SSAnimeUd::setup(player, "tags", "idle", 0, 0, 0);
    // Five updates are two more than frame 3 needs. The frame staying at 3 shows the pause holds,
    // and "PAUSE" missing from seen shows that the tag is used up and not passed on.
    step(5);
    EXPECT_EQ(seen, std::vector<std::string>{"hello"});
    EXPECT_TRUE(player->isPausing());
    EXPECT_EQ(player->getFrameNo(), 3) << "paused on the tag's frame";
}

// Both players have the end-loop flag set, but the flag alone does not loop: the animation also
// needs a "loop" label. A restart takes the place of the end callback, so exactly one of the two
// happens at an end.
TEST_F(SSAnimeTest, AnEndWithALoopLabelRestartsThereOtherwiseTheEndCallbackRuns) {
    SSAnimeUd* looping = SSAnimeUd::create();
    looping->setEndLoopFlg(true);
    int loopingEnds = 0;
    looping->setEndCallback([&](SSAnimeUd*) { ++loopingEnds; });
    SSAnimeUd::setup(looping, "emblem", "move", 1, 0, 0);
    SSAnimeUd* plain = SSAnimeUd::create();
    plain->setEndLoopFlg(true);
    int plainEnds = 0;
    plain->setEndCallback([&](SSAnimeUd*) { ++plainEnds; });
    SSAnimeUd::setup(plain, "emblem", "idle", 1, 0, 0);  // no "loop" label
    step(20);
    EXPECT_EQ(looping->getEndLoopCount(), 1);
    EXPECT_EQ(loopingEnds, 0);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(looping->getFrameNo(), 10) << "back at the label";
    // Further updates after the end do not report it again, so the count stays at one.
    EXPECT_EQ(plainEnds, 1);
    EXPECT_FALSE(plain->isPlaying());
}

// Adds a figure, which groups several players under ids and shows one of them at a time. step()
// moves the players through their own list, while the figure's list has a separate action() that a
// test must call itself.
class SSMonsterAnimeTest : public SSAnimeTest {
protected:
    // Id 0 plays "idle" and id 1 plays "move", which has the "loop" label. Each player is known
    // both to the player list and to the figure, and the figure to its own list.
    SSMonsterAnime* figureWithTwo() {
        SSMonsterAnime* figure = SSMonsterAnime::create();
        for (int id : {0, 1}) {
            SSAnime* p = SSAnimeList::shared()->addPlayer("emblem", id ? "move" : "idle", kLayer, 0, 0, -1, 0, 0, 0);
            figure->addAnime(id, p);
        }
        SSMonsterAnimeList::shared()->addAnime(figure);
        return figure;
    }
};

TEST_F(SSMonsterAnimeTest, FlipXFalseNegatesEachPlayersScaleOnceHoweverOftenCalled) {
    SSMonsterAnime* figure = figureWithTwo();
    EXPECT_TRUE(figure->getIsFlipX()) << "a new figure answers true";
    figure->setIsFlipX(true);
    EXPECT_FLOAT_EQ(figure->getAnime(0)->getScaleX(), 1);
    figure->setIsFlipX(false);
    // The second call finds the state already false and changes nothing. Negating on every call
    // would bring the scale back from -1 to 1.
    figure->setIsFlipX(false);
    EXPECT_FALSE(figure->getIsFlipX());
    EXPECT_FLOAT_EQ(figure->getAnime(0)->getScaleX(), -1);
    EXPECT_FLOAT_EQ(figure->getAnime(1)->getScaleX(), -1);
    figure->setIsFlipY(false);
    EXPECT_FLOAT_EQ(figure->getAnime(1)->getScaleY(), -1);
}

TEST_F(SSMonsterAnimeTest, ActiveIdsShowOnePlayerAndAnIdWithoutOneLeavesAllHiddenAndPaused) {
    SSMonsterAnime* figure = figureWithTwo();
    figure->setActiveAnimeID(1, false);
    EXPECT_EQ(figure->getActiveAnimeID(), 1);
    EXPECT_TRUE(figure->getAnime(1)->isVisible());
    EXPECT_FALSE(figure->getAnime(0)->isVisible());
    EXPECT_TRUE(figure->getAnime(1)->isPlaying());
    // No player has id 7. The one shown before is hidden and paused all the same, yet the figure
    // goes on naming 1 as its active id.
    figure->setActiveAnimeID(7, false);
    for (int id : {0, 1}) {
        EXPECT_FALSE(figure->getAnime(id)->isVisible()) << id;
        EXPECT_TRUE(figure->getAnime(id)->isPausing()) << id;
    }
    EXPECT_EQ(figure->getActiveAnimeID(), 1) << "the active id stays";
    EXPECT_EQ(figure->getAnimeType(), 3);
    EXPECT_TRUE(figure->isLoop());
}

TEST_F(SSMonsterAnimeTest, TheEndRestartsAtTheLoopLabelOtherwiseEndsTheFigure) {
    SSMonsterAnime* figure = figureWithTwo();
    // The players were added with -1; a loop of 1 lets the animation come to an end within the
    // steps below. It is set before the id is made active, since that starts the play.
    figure->getAnime(1)->setLoop(1);
    figure->setActiveAnimeID(1, false);
    step(20);
    EXPECT_FALSE(figure->isEnd());
    EXPECT_EQ(figure->getAnime(1)->getFrameNo(), 10);
    figure->getAnime(0)->setLoop(1);
    // The switch makes the figure follow the other player. With no label to return to, that
    // animation's end becomes the figure's own end.
    figure->setActiveAnimeID(0, false);  // "idle" has no loop label
    step(10);
    EXPECT_TRUE(figure->isEnd());
}

// The core part shows cell "a", 8 by 8 pixels, with an x scale of 2, so the size is 8 * 2 = 16 by
// 8. Its y key of 30 gives the core position (0, 30).
TEST_F(SSMonsterAnimeTest, SizesComeFromTheCorePartOrAreSixtyFour) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    project.animations[1].part("monster_core").key(1, "cell", 0, "emblem/a").key(1, "sx", 0, 2.0f).key(1, "y", 0,
                                                                                                          30.0f);
    addProject("core", project);
    SSMonsterAnime* figure = SSMonsterAnime::create();
    figure->addAnime(2, SSAnimeList::shared()->addPlayer("core", "move", kLayer, 0, 0, -1, 0, 0, 0));
    // Only "move" was given the core part, so this player of the same project has to fall back to
    // 64 by 64.
    figure->addAnime(3, SSAnimeList::shared()->addPlayer("core", "idle", kLayer, 0, 0, -1, 0, 0, 0));
    figure->setActiveAnimeID(2, false);
    // If the player's own scale took part, the width asked for next would come out as -16.
    figure->getAnime(2)->setScaleX(-1);  // a flipped player keeps the part's own scale
    EXPECT_EQ(figure->getSize(2), Size(16, 8));
    EXPECT_EQ(figure->getSize(3), Size(64, 64)) << "no core part";
    EXPECT_EQ(figure->getSize(9), Size(64, 64)) << "no player";
    // Takes no id: the answer comes from the active player, here id 2.
    EXPECT_EQ(figure->getCorePos(), Vec2(0, 30));
}

// Follows the order in which a figure goes: action() lets it out of its list, the pool drops the
// last reference, the dying figure marks its players and takes them off the layer, and the next
// update drops them from the player list.
TEST_F(SSMonsterAnimeTest, ADisabledFigureLeavesTheListAndTakesItsPlayersAlong) {
    SSMonsterAnime* figure = figureWithTwo();
    SSAnime* player = figure->getAnime(0);
    // The figure's end and the update after it drop the other references, so the test keeps one
    // until its last check.
    player->retain();
    figure->setZorder(4);
    // The z-order set on the figure reaches its players only here, and the changed flag is cleared
    // so that it is applied once.
    SSMonsterAnimeList::shared()->action();
    EXPECT_EQ(player->getLocalZOrder(), 4) << "a changed z-order is applied";
    EXPECT_FALSE(figure->getZorderChanged());
    // Disabling by itself leaves the figure in the list; the next action() is what removes it.
    figure->setIsEnable(false);
    SSMonsterAnimeList::shared()->action();
    EXPECT_EQ(SSMonsterAnimeList::shared()->getCount(), 0u);
    AutoreleasePool::getInstance()->clear();  // the figure's last reference
    EXPECT_FALSE(player->isValid()) << "the figure's end marks its players";
    EXPECT_EQ(player->getParent(), nullptr);
    step();
    EXPECT_EQ(SSAnimeList::shared()->getSize(), 0u) << "the list dropped both marked players";
    player->release();
}

TEST_F(SSAnimeTest, APlayerFromTheListDrawsDifferentlyOnTwoFrames) {
    // "idle" shows cell a (red) until frame 4 and cell b (blue) from frame 5.
    SSAnime* player = SSAnimeList::shared()->addPlayer("emblem", "idle", kLayer, 20, 40, 1, 0, 0, 0);
    ASSERT_NE(player, nullptr);
    // Cells are 8 by 8, so a scale of 4 gives the 32 by 32 square that the sample point relies on.
    player->setScale(4);
    step();
    renderFrame();
    // Read back from the player, since the position given to addPlayer need not be the one in
    // engine space.
    const Vec2 at = player->getPosition();
    const int x = int(at.x) + 16, y = int(at.y) + 16;  // inside the 32x32 part, pivot at its lower left
    const Color4B first = pixel(x, y);
    EXPECT_TRUE(rgbNear(first, tv2test::colors::kRed)) << int(first.r) << "," << int(first.g) << "," << int(first.b);
    // One update came before, so these four lead to frame 5, the first blue one.
    step(4);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(x, y), tv2test::colors::kBlue));
}

}  // namespace
