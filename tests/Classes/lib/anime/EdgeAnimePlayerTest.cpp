// The frame-sprite player on GL ES: steps per update, delays, wait frames,
// after modes, the list's removal in mode 3, frames of groups the sheet
// lacks, parts of missing pages; pictures on a layer, in a batch and with an
// additive part.
#include <gtest/gtest.h>

#include "AnimeFixtures.h"
#include "GameWorld.h"
#include "core/ActionInterval.h"
#include "core/Scene.h"
#include "nodes/RenderTexture.h"
#include "render/Renderer.h"
#include "common/Coord.h"
#include "lib/anime/EdgeAnime.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

using namespace engine;
using tv2test::rgbNear;

namespace {

// The next layer, kLayer + 1, is used as well, as the target of changeLayer.
constexpr int kLayer = 5;

// Opens the game's layers on a 64x64 render window and holds one 16x8 page for all players. The
// helpers build players at UI (8, 8), so expected positions below start from there.
class EdgeAnimePlayerTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // The base fixture may skip the test. Nothing below is created then, which is why TearDown
        // asks the same question before it touches the page.
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView(scene);  // the 64x64 window
        layer()->setPosition(0, 0);  // no centring of the 640-wide UI in a 64-wide window
        page = makeTexture(16, 8, animetest::pageRGBA());
        // The fixture keeps its own reference, as rendering a frame drains the pool; TearDown
        // gives it back.
        page->retain();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::reset();  // the players and layers go before their page
            page->release();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }

    // The fixture sheet with one sequence under id 1.
    EdgeAnime* makeAnime(const std::string& seqName, int afterMode = 0, bool batch = false) {
        EdgeAnime* anime = EdgeAnime::create();
        // This sheet has an additive part in group 2, so a player made here gets no batch node
        // even when batch is true.
        anime->init(kLayer, page, EdgeAnimeCgg::cggWithArray(animetest::sourceLines("box_cgg.csv")), batch);
        anime->addCgs(1, EdgeAnimeCgs::cgsWithArray(animetest::sourceLines(seqName)), afterMode);
        anime->setPositionUI(8, 8);
        return anime;
    }
    // A sheet of group 0 alone, for pictures; batch true is honoured (no additive part).
    EdgeAnime* makeSingle(const std::string& line, bool batch) {
        EdgeAnime* anime = EdgeAnime::create();
        anime->init(kLayer, page, EdgeAnimeCgg::cggWithArray({line}), EdgeAnimeCgs::cgsWithArray({"0,0,0,1"}), batch);
        anime->setPositionUI(8, 8);
        return anime;
    }

    Texture2D* page = nullptr;
};

// An update makes at least one step, even for a time of 0. 0.055 s is 3.3 sixtieths and gives 3
// steps. 0.05 s is three sixtieths on paper but is expected to give 2, so the float arithmetic of
// the update is part of what is held here: a rewrite that is equal on paper can change this case.
TEST_F(EdgeAnimePlayerTest, AnUpdateStepsOncePlusOncePerFurtherWholeSixtieth) {
    struct Case {
        float dt;
        int steps;
    };
    const Case cases[] = {{0.055f, 3}, {0.05f, 2}, {0.01f, 1}, {2.0f / 60.0f, 2}, {0.0f, 1}};
    for (const Case& c : cases) {
        EdgeAnime* anime = EdgeAnime::create();
        // One frame with delay 100 cannot end within these few steps, so the counter equals the
        // number of steps made.
        anime->init(kLayer, page, EdgeAnimeCgg::cggWithArray({}), EdgeAnimeCgs::cgsWithArray({"0,0,0,100"}), false);
        anime->update(c.dt);
        EXPECT_EQ(anime->getAnimeCounter(), c.steps) << c.dt;
    }
}

// The delays 2, 0 and 3 make a run of six steps, since a frame with delay 0 is still shown for
// one. The seventh step shows group 0 again, and the end flag stays set although the sequence goes
// on.
TEST_F(EdgeAnimePlayerTest, DelaysTwoZeroThreeShowTwoOneAndThreeSteps) {
    EdgeAnime* anime = makeAnime("box_wait_cgs.csv");
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        anime->action();
        shown.push_back(anime->getShownGroup());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 2, 2, 0}));
    EXPECT_TRUE(anime->isEnd()) << "mode 0 loops with the end flag set";
    EXPECT_TRUE(anime->isLoop());

    EdgeAnime* slow = makeAnime("box_wait_cgs.csv");
    slow->setAnimeSlow(1.5f);
    int steps = 0;
    // The frame index moves on at the end of the step that uses up a delay, before the new frame
    // is drawn. It is therefore already 2 after the fourth step, while group 2 appears only with
    // the fifth.
    while (slow->getFrameIndex() != 2) {
        slow->action();
        ++steps;
    }
    EXPECT_EQ(steps, 3 + 1) << "delay 2 x 1.5 holds 3 steps, delay 0 one";
}

// Each waiting step uses up one wait frame without drawing or moving the sequence on, and the
// animation still counts as starting. The third step then shows frame 0, so waiting costs no part
// of the sequence.
TEST_F(EdgeAnimePlayerTest, WaitFramesHideTheFirstStepsThenFrameZeroIsDrawn) {
    EdgeAnime* anime = makeAnime("box_wait_cgs.csv");
    anime->setWaitFrame(2);
    for (int i = 0; i < 2; ++i) {
        anime->action();
        EXPECT_FALSE(anime->getIsVisible()) << "step " << i + 1;
        EXPECT_TRUE(anime->getShownSprites().empty()) << "step " << i + 1;
        EXPECT_TRUE(anime->getIsStart());
    }
    anime->action();
    EXPECT_TRUE(anime->getIsVisible());
    EXPECT_EQ(anime->getShownGroup(), 0);
    ASSERT_EQ(anime->getShownSprites().size(), 1u);
    EXPECT_EQ(anime->getShownSprites()[0]->getParent(), layer());
    EXPECT_TRUE(anime->getShownSprites()[0]->isVisible());
}

// Mode 4 repeats the sequence as often as its after parameter says, here twice, and then ends with
// frame index -1.
TEST_F(EdgeAnimePlayerTest, AfterModeFourPlaysTwiceThenDrawsNothing) {
    EdgeAnime* anime = makeAnime("box_wait_cgs.csv", 4);
    anime->getCgg();
    EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(animetest::sourceLines("box_wait_cgs.csv"));
    seq->setAfterParam(2);
    anime->addCgs(1, seq, 4);
    // Id 1 is already active. Force makes the player begin again with the sequence that has just
    // taken the place of the earlier one under that id.
    anime->setActiveAnimeID(1, true);
    // Six steps are one whole run of the delays 2, 0 and 3. The run count rises in the sixth step,
    // and the index is back at 0 because a second run is due.
    for (int i = 0; i < 6; ++i) anime->action();
    EXPECT_EQ(anime->getRunCount(), 1);
    EXPECT_EQ(anime->getFrameIndex(), 0) << "again";
    EXPECT_FALSE(anime->isEnd());
    for (int i = 0; i < 6; ++i) anime->action();
    EXPECT_EQ(anime->getRunCount(), 2);
    EXPECT_EQ(anime->getFrameIndex(), -1);
    EXPECT_TRUE(anime->isEnd());
    // Further steps after the end leave the index at -1 and the counter at 0, so stepping a
    // finished player does no harm.
    for (int i = 0; i < 5; ++i) anime->action();
    EXPECT_EQ(anime->getFrameIndex(), -1) << "nothing more is drawn";
    EXPECT_EQ(anime->getAnimeCounter(), 0);
}

// Mode 1 stays on the last frame with the end flag set. Mode 2 goes over to the sequence named by
// the next id, in the same step in which the first one ends.
TEST_F(EdgeAnimePlayerTest, AfterModesOneAndTwoHoldOrSwitch) {
    EdgeAnime* hold = makeAnime("box_wait_cgs.csv", 1);
    for (int i = 0; i < 9; ++i) hold->action();
    EXPECT_EQ(hold->getFrameIndex(), 2) << "the last frame stays";
    EXPECT_TRUE(hold->isEnd());

    EdgeAnime* next = makeAnime("box_wait_cgs.csv", 2);
    EdgeAnimeCgs* open = EdgeAnimeCgs::cgsWithArray(animetest::sourceLines("box_open_cgs.csv"));
    next->addCgs(7, open, 1);
    next->setActiveAnimeID(1, true);
    EdgeAnimeCgs* wait = EdgeAnimeCgs::cgsWithArray(animetest::sourceLines("box_wait_cgs.csv"));
    // The id to go to belongs to the sequence and not to the player, so it is set on a new
    // sequence that then replaces the one under id 1.
    wait->setNextCgsID(7);
    next->addCgs(1, wait, 2);
    next->setActiveAnimeID(1, true);
    for (int i = 0; i < 6; ++i) next->action();
    EXPECT_EQ(next->getActiveAnimeID(), 7);
    EXPECT_EQ(next->getFrameIndex(), 0);
    EXPECT_EQ(next->getRunCount(), 0);

    // Choosing the active id again without force is a no-op, so code may do so on each frame
    // without restarting the animation; with force the counter goes back to 0.
    next->setActiveAnimeID(7, false);
    next->action();
    next->setActiveAnimeID(7, false);
    EXPECT_EQ(next->getAnimeCounter(), 1) << "the active id without force keeps the place";
    next->setActiveAnimeID(7, true);
    EXPECT_EQ(next->getAnimeCounter(), 0);
}

// In mode 3 the list drops an animation as soon as its sequence ends. Lookup with exist compares
// id and position and finds only animations that have not stepped yet.
TEST_F(EdgeAnimePlayerTest, ModeThreeLeavesTheListInTheStepItsSequenceEnds) {
    // The test holds its own reference so that the animation can still be asked about its state
    // after the list has let it go.
    RefPtr<EdgeAnime> anime(makeAnime("box_wait_cgs.csv", 3));
    anime->setAnimeID(42);
    EdgeAnimeList* list = EdgeAnimeList::shared();
    list->addAnime(anime.get());
    EXPECT_TRUE(list->exist(42, 8, 8, 0)) << "waiting to start";
    EXPECT_FALSE(list->exist(42, 8, 9, 0));
    // Five of the six steps are made here, so the last frame is still visible; the sixth step
    // below both ends the sequence and removes it from the list.
    for (int i = 0; i < 5; ++i) list->action(1.0f / 60.0f);
    EXPECT_FALSE(list->exist(42, 8, 8, 0)) << "it has stepped";
    ASSERT_EQ(list->getCount(), 1u);
    EXPECT_TRUE(anime->getIsVisible());
    list->action(1.0f / 60.0f);
    EXPECT_EQ(list->getCount(), 0u);
    EXPECT_FALSE(anime->getIsEnable());
    EXPECT_FALSE(anime->getIsVisible());
}

// A part pause leaves alone what was already paused, and the resume wakes only the animations that
// the part pause stopped. b was paused on its own and has to stay so.
TEST_F(EdgeAnimePlayerTest, PartPauseResumesOnlyWhatItPaused) {
    EdgeAnimeList* list = EdgeAnimeList::shared();
    EdgeAnime* a = makeAnime("box_wait_cgs.csv");
    EdgeAnime* b = makeAnime("box_wait_cgs.csv");
    list->addAnime(a);
    list->addAnime(b);
    b->pauseAnime();
    list->partPause();
    EXPECT_TRUE(a->isPause());
    list->partResume();
    EXPECT_FALSE(a->isPause());
    EXPECT_TRUE(b->isPause()) << "paused before";
    list->action(1.0f / 60.0f);
    EXPECT_EQ(b->getAnimeCounter(), 0) << "a paused animation holds its frame";
    EXPECT_EQ(a->getAnimeCounter(), 1);
    // Removing the first animation moves the other to index 0. Indices into the list hold only
    // until the next removal, and one past the end gives null.
    list->removeAnime(a);
    EXPECT_EQ(list->getCount(), 1u);
    EXPECT_EQ(list->getAnime(0), b);
    EXPECT_EQ(list->getAnime(1), nullptr);
}

// The first frame names group 7, but the sheet has groups 0 to 4. The frame still lasts its two
// steps with no sprites on the layer, so timing does not depend on what can be drawn.
TEST_F(EdgeAnimePlayerTest, AGroupOutsideTheSheetDrawsNothingAndAMissingPageIsSkipped) {
    EdgeAnime* anime = makeAnime("box_open_cgs.csv");
    anime->action();
    EXPECT_EQ(anime->getShownGroup(), 7);
    EXPECT_TRUE(anime->getShownSprites().empty());
    EXPECT_EQ(layer()->getChildrenCount(), 0u);
    anime->action();
    anime->action();
    EXPECT_EQ(anime->getShownGroup(), 0) << "its two steps still counted";
    ASSERT_EQ(anime->getShownSprites().size(), 1u);
    // Origin 8, frame offset 4 and half of the 8 wide part make x = 16; y has no offset and is 8 +
    // 4 = 12.
    EXPECT_EQ(anime->getShownSprites()[0]->getPositionUI(), Vec2(8 + 4 + 4, 8 + 4)) << "moved by the frame offset";

    // Group 3 has two parts, the second on page 5. The player has a single page, so only the first
    // part gets a sprite.
    EdgeAnime* pages = EdgeAnime::create();
    pages->init(kLayer, page, EdgeAnimeCgg::cggWithArray(animetest::sourceLines("box_cgg.csv")),
                EdgeAnimeCgs::cgsWithArray({"3,0,0,1"}), false);
    pages->action();
    EXPECT_EQ(pages->getShownSprites().size(), 1u) << "the part on page 5 is skipped";
}

// A player whose sheet is empty reports 64 by 64, while asking for the size of an unknown sequence
// gives an empty size. The scale is part of the result: 16 by 8 at scale 2 is 32 by 16.
TEST_F(EdgeAnimePlayerTest, SizeCopiesCacheAndBatchChoice) {
    EdgeAnime* empty = EdgeAnime::create();
    empty->init(kLayer, page, EdgeAnimeCgg::cggWithArray({}), false);
    EXPECT_EQ(empty->getSize(), Size(64, 64));
    EdgeAnime* anime = makeAnime("box_wait_cgs.csv");
    anime->setScale(2.0f);
    EXPECT_EQ(anime->getSize(), Size(32, 16)) << "groups 0 to 2: x 0..16, y 0..8";
    EXPECT_EQ(anime->getSize(99), Size());

    anime->action();
    anime->action();
    // The copy is taken in the middle of a run and goes on from the same frame, with the same id,
    // scale and position but a sheet of its own.
    EdgeAnime* copy = anime->createCopy();
    EXPECT_EQ(copy->getFrameIndex(), 1);
    EXPECT_EQ(copy->getActiveAnimeID(), 1);
    EXPECT_NE(copy->getCgg(), anime->getCgg());
    EXPECT_EQ(copy->getAnimeScaleX(), 2.0f);
    EXPECT_EQ(copy->getAnimeX(), 8.0f);

    EdgeAnimeCache::shared()->add("box", anime);
    EXPECT_EQ(EdgeAnimeCache::shared()->get("box"), anime);
    // Adding under a name already in use replaces the entry, and a name that is not in the cache
    // gives null.
    EdgeAnimeCache::shared()->add("box", copy);
    EXPECT_EQ(EdgeAnimeCache::shared()->get("box"), copy);
    EdgeAnimeCache::shared()->removeObject("box");
    EXPECT_EQ(EdgeAnimeCache::shared()->get("box"), nullptr);

    // A request for a batch is not always met, so code must check the batch node for null before
    // it uses it.
    EXPECT_EQ(makeAnime("box_wait_cgs.csv", 0, true)->getBatchNode(), nullptr) << "the sheet has an additive part";
    EdgeAnime* batched = makeSingle("0,1,0,0,0,0,100,0,0,0,8,8,0", true);
    ASSERT_NE(batched->getBatchNode(), nullptr);
    EXPECT_EQ(batched->getBatchNode()->getParent(), layer());
    EXPECT_EQ(batched->getBatchNode()->getContentSize(), layer()->getContentSize());

    AnimeMoveParams* move = AnimeMoveParams::create(0.5f, 3, 4);
    EXPECT_EQ(move->getMovePos(), Vec2(3, 4));
    EXPECT_EQ(move->getMoveTime(), 0.5f);
}

// Draws the same two parts as separate sprites and through a batch node and compares the pixels.
// The second part is flipped and turned by 90 degrees, so the batch has to carry a part's own
// transform too.
TEST_F(EdgeAnimePlayerTest, OnALayerAndInABatchTheSamePicture) {
    const std::string line = "0,2,0,0,0,0,100,0,0,0,8,8,0,8,0,1,0,100,90,8,0,8,8,0";
    auto draw = [&](bool batch) {
        RefPtr<EdgeAnime> anime(makeSingle(line, batch));
        EXPECT_EQ(anime->getBatchNode() != nullptr, batch);
        anime->setScale(2.0f);
        anime->action();
        EXPECT_EQ(layer()->getChildrenCount(), batch ? 1u : 2u) << "one batch node, or the two part sprites";
        renderFrame();
        std::vector<Color4B> picture;
        // Every second pixel is read in both directions, so pixel (x, y) is found at (y / 2) *
        // (kSize / 2) + x / 2 in the picture.
        for (int y = 0; y < kSize; y += 2) {
            for (int x = 0; x < kSize; x += 2) picture.push_back(pixel(x, y));
        }
        // The layer is emptied after each drawing; otherwise the second picture would also show
        // the sprites of the first.
        layer()->removeAllChildrenWithCleanup(true);
        return picture;
    };
    const std::vector<Color4B> onLayer = draw(false);
    const std::vector<Color4B> inBatch = draw(true);
    ASSERT_EQ(onLayer.size(), inBatch.size());
    int differing = 0, lit = 0;
    for (size_t i = 0; i < onLayer.size(); ++i) {
        if (!rgbNear(onLayer[i], inBatch[i])) ++differing;
        // Two black pictures would be equal as well, so lit pixels are counted to show that the
        // comparison means something.
        if (!rgbNear(onLayer[i], tv2test::colors::kBlack)) ++lit;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 0) << "something was drawn";
    // The red part at UI x 8..24, y 8..24 (GL y 40..56), scaled by 2.
    EXPECT_TRUE(rgbNear(onLayer[(48 / 2) * (kSize / 2) + 12 / 2], tv2test::colors::kRed));
    // The second part starts at 8 + 8 * 2 = 24 and is 16 wide, so x = 30 lies within it.
    EXPECT_TRUE(rgbNear(onLayer[(48 / 2) * (kSize / 2) + 30 / 2], tv2test::colors::kBlue)) << "the blue part beside it";
}

// The two sheets differ only in the blend column. Red on a ground of blue 128 gives plain red for
// the normal part and (255, 0, 128) for the additive one, as the ground stays in the sum.
TEST_F(EdgeAnimePlayerTest, AnAdditivePartBrightensWhatLiesUnder) {
    GameSprite* under = GameSprite::createFill(64, 64, Color3B(0, 0, 128));
    under->setPositionUI(0, 0);
    // The negative z-order keeps the ground below the parts; without something under it an
    // additive part would look like a normal one.
    layer()->addChild(under, -1);
    EdgeAnime* normal = EdgeAnime::create();
    normal->init(kLayer, page, EdgeAnimeCgg::cggWithArray({"0,1,0,0,0,0,100,0,0,0,8,8,0"}),
                 EdgeAnimeCgs::cgsWithArray({"0,0,0,1"}), false);
    normal->setPositionUI(0, 0);
    EdgeAnime* additive = EdgeAnime::create();
    additive->init(kLayer, page, EdgeAnimeCgg::cggWithArray({"0,1,0,0,0,1,100,0,0,0,8,8,0"}),
                   EdgeAnimeCgs::cgsWithArray({"0,0,0,1"}), false);
    additive->setPositionUI(32, 0);
    ASSERT_TRUE(additive->getCgg()->isBlend());
    normal->action();
    additive->action();
    renderFrame();
    // UI y 0..8 is GL y 56..64.
    EXPECT_TRUE(rgbNear(pixel(4, 60), Color4B(255, 0, 0, 255))) << "a normal part covers";
    EXPECT_TRUE(rgbNear(pixel(36, 60), Color4B(255, 0, 128, 255))) << "an additive one adds";
    EXPECT_TRUE(rgbNear(pixel(20, 30), Color4B(0, 0, 128, 255))) << "the ground";
}

// Actions run on a proxy node in the layer, and the player takes over the proxy's position when it
// steps. Ending the action is therefore not enough: the origin is read only after the next
// action() call.
TEST_F(EdgeAnimePlayerTest, AProxyActionMovesTheOriginAndLayersChange) {
    RefPtr<EdgeAnime> anime(makeSingle("0,1,0,0,0,0,100,0,0,0,8,8,0", false));  // frames drain the pool
    // The proxy is an ordinary node, so the target is converted from UI to engine coordinates. The
    // move lasts two frames, and the four frames rendered below leave room for it to finish.
    anime->runAnimeAction(MoveTo::create(2.0f / 60.0f, Coord::UItoCCS(Vec2(20, 30))));
    ASSERT_NE(anime->getActionSprite(), nullptr);
    EXPECT_EQ(anime->getActionSprite()->getParent(), layer());
    EXPECT_TRUE(anime->isRunnningActions());
    for (int i = 0; i < 4; ++i) renderFrame();
    EXPECT_FALSE(anime->isRunnningActions());
    anime->action();
    EXPECT_EQ(anime->getAnimeX(), 20.0f) << "the origin follows the proxy";
    EXPECT_EQ(anime->getAnimeY(), 30.0f);
    EXPECT_EQ(anime->getActionSprite(), nullptr) << "a proxy without actions is dropped";
    ASSERT_EQ(anime->getShownSprites().size(), 1u);
    EXPECT_EQ(anime->getShownSprites()[0]->getPositionUI(), Vec2(24, 34));

    // Changing the layer moves the sprites already shown at once, while a new z-order is applied
    // with the next step.
    anime->changeLayer(kLayer + 1);
    EXPECT_EQ(anime->getLayerID(), kLayer + 1);
    EXPECT_EQ(anime->getShownSprites()[0]->getParent(), LayerManager::getInstance()->get(kLayer + 1));
    anime->setZorder(4);
    anime->action();
    EXPECT_EQ(anime->getShownSprites()[0]->getLocalZOrder(), 4) << "a changed z-order puts the sprites on again";

    // The touch area goes to the layer passed in, not to the player's own, which is now kLayer +
    // 1. Anchor (0, 1) is the upper left corner where y points up, so the area hangs down from its
    // UI position.
    anime->setTouchArea(kLayer, 77, 5, 6, 30, 40);
    Node* area = layer()->getChildByTag(77);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getContentSize(), Size(30, 40));
    EXPECT_EQ(area->getAnchorPoint(), Vec2(0, 1));
}

// The flag picks which parts go into the shot: false takes the normal ones, true the additive
// ones. A frame without parts of the chosen kind gives a blank texture, but a group the sheet does
// not have gives null.
TEST_F(EdgeAnimePlayerTest, AScreenShotHoldsTheFrameOfTheChosenBlend) {
    EdgeAnime* normal = makeSingle("0,1,0,0,0,0,100,0,0,0,8,8,0", false);
    normal->action();
    // The parts' default blend is not the screen shot's (one, one-minus-source-alpha).
    GameSprite* part = normal->getShownSprites().at(0);
    part->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    RenderTexture* shot = normal->getActiveAnimeScreenShot(false);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getPixelsWide(), kSize);
    // The shot's drawing is carried out by the renderer, so render has to run before pixels are
    // read.
    director()->getRenderer()->render();
    // UI (8..16, 8..16) is GL (8..16, 48..56).
    EXPECT_TRUE(rgbNear(shot->readPixel(12, 52), tv2test::colors::kRed));
    EXPECT_EQ(shot->readPixel(40, 20).a, 0) << "cleared to transparent";
    RenderTexture* additive = normal->getActiveAnimeScreenShot(true);
    ASSERT_NE(additive, nullptr);
    director()->getRenderer()->render();
    EXPECT_EQ(additive->readPixel(12, 52).a, 0) << "no additive part";

    EdgeAnime* missing = EdgeAnime::create();
    missing->init(kLayer, page, EdgeAnimeCgg::cggWithArray({}), EdgeAnimeCgs::cgsWithArray({"3,0,0,1"}), false);
    EXPECT_EQ(missing->getActiveAnimeScreenShot(false), nullptr) << "a group without parts";
}

}  // namespace
