// Effects played by id and by group over real files: frame-sprite sheets in
// the writable directory, an effect package and a sprite-animation project
// in a bound archive (the effects engine answered by a stand-in table). The
// row's sounds, the three kinds and their duplicate tests, names that are
// not plain relative names, the cache entries, the end callbacks, and the
// group's placement, jitter, flips, rotation, delays, short entries, sounds
// and shakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "../ui/ArchiveSceneFixture.h"
#include "EffectEngineStandIn.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "common/CommonUtils.h"
#include "common/FileCrypt.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWEngineCalls.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "platform/Random.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// The layer() helper looks up this same number, so the parent checks compare a node with the very
// layer its request named.
constexpr int kLayer = 7;
// Each id has a row from SetUp on. Tests call addEffect again with one of these ids to give it a
// new row, and kSilent in particular serves as a scratch id for rows of other kinds.
constexpr int kEdge = 1001, kWisp = 2001, kOtherWisp = 2002, kSprite = 3001, kSilent = 4001;
// The two areas share no edge and no centre line: x runs 100, 125, 150 here against 40, 190, 340
// below, and y runs 200, 230, 260 against 500, 560, 620. A placement that takes the wrong area or
// the wrong anchor therefore gives a different position.
const Rect kRect1(100, 200, 50, 60);
const Rect kRect2(40, 500, 300, 120);

// The row's scale is a percentage that multiplies the scale passed to the play call: a row of 50
// asked for at 2.0 plays at 1.0.
void addEffect(int id, int kind, const std::string& file, const std::string& sounds, float scale = 100) {
    auto* row = new EffectMst();
    row->setEffectID(id);
    row->setEffectType(kind);
    row->setEffectFile(file);
    row->setSeInfo(sounds);
    row->setScale(scale);
    EffectMstList::shared()->addObject(id, row);
}

// Each list holds entries parted by commas, with fields parted by colons. An effect entry is
// delay, effect id, scale in percent, area, x anchor, y anchor, x offset and y offset, optionally
// followed by a vertical flip, a horizontal flip and the z, y and x rotation.
void addGroup(int id, const std::string& effects, const std::string& sounds = "", const std::string& shake = "") {
    auto* row = new EffectGroupMst();
    row->setEffectGroupID(id);
    row->setEffectInfo(effects);
    row->setSeInfo(sounds);
    row->setShakeInfo(shake);
    EffectGroupMstList::shared()->addObject(id, row);
}

using Sounds = std::vector<std::pair<int, int>>;  // sound id, wait frames

// Reads the queue in order without draining it, so a test that checks several cases has to empty
// the list between them or it sees the earlier sounds again.
Sounds queuedSounds() {
    Sounds out;
    for (const auto& r : SoundRequestList::shared()->getFrameQueue()) out.emplace_back(r->getSoundID(), r->getWaitFrame());
    return out;
}

class GameUtilsEffect : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it is tested again here.
        // TearDown makes the same test, because gtest runs it even after a skip, when nothing
        // below was set up.
        if (IsSkipped()) return;
        tv2test::useEffectEngineStandIn(nullptr);
        ASSERT_NO_FATAL_FAILURE(world.open());
        tv2test::GameWorld::openLayersOnView(scene);
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        // The name is read from the project itself, so the rows and direct calls ask for an
        // animation that the written file really holds.
        shortAnimation = project.animations.at(0).name;
        const std::string ssbp = ssbptest::write(project);
        // The two names with a leading "../" are packed on purpose: when a request for them plays
        // nothing, a file left out of the archive cannot be the reason.
        world.pack("effects.cpk", {{"effect/hit.vfxb", "package", "", ""},
                                   {"effect/slash.vfxb", "package", "", ""},
                                   {"../up.vfxb", "package", "", ""},
                                   {"ss/fx.ssbp", ssbp, "", ""},
                                   {"../up.ssbp", ssbp, "", ""}});
        FileManager::shared()->bindCpkAndWait("effects.cpk");
        image = makeTexture(16, 8, tv2test::rgbaOf(std::vector<Color4B>(16 * 8, tv2test::colors::kRed)));
        // The loader below hands out this one pointer for every picture asked for, so the fixture
        // keeps its own reference until TearDown releases it.
        image->retain();
        // The loader is global and captures the fixture, so it must be unset before the fixture
        // goes.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        writeEdgeFiles();
        addEffect(kEdge, 1, "fx.png,fx_cgg.csv,fx_cgs.csv", "", 50);
        addEffect(kWisp, 2, "effect/hit.vfxb,4", "", 200);
        addEffect(kOtherWisp, 2, "effect/slash.vfxb", "", 200);
        addEffect(kSprite, 3, "ss/fx.ssbp," + shortAnimation, "", 100);
        addEffect(kSilent, 0, "", "12:305");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The shake test installs a callback that refers to a local vector, which is gone by
            // now, so it is dropped before anything else is torn down.
            GameUtils::setShakeMaker(nullptr);
            tv2test::GameWorld::reset();  // nodes and players go while the stand-in answers
            GameAnimeMWNode::deleteInstance();
            resetMWEngineCalls();
            // The loader goes before the picture: in the other order it could still hand out a
            // released texture.
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        uitest::ArchiveSceneFixture::TearDown();
    }
    // A scrambled picture, a one-part sheet and a three-frame sequence in the
    // writable directory, as a download leaves them (nothing binds them).
    void writeEdgeFiles() {
        std::string png = tv2test::solidPNG(32, 48, tv2test::colors::kBlue);
        // Scrambled in place at the same length. The later check that the batch node exists thus
        // also depends on the picture being unscrambled on load.
        FileCrypt::encode(png.data(), png.size());
        ASSERT_TRUE(CommonUtils::saveFile("fx.png", png));
        ASSERT_TRUE(CommonUtils::saveFile("fx_cgg.csv", "0,1,10,20,1,0,100,0,0,0,32,48,0\n"));
        // One line per frame, which is where the frame count of 3 in the sequence check comes
        // from; the single line of the sheet above likewise gives a group count of 1.
        ASSERT_TRUE(CommonUtils::saveFile("fx_cgs.csv", "0,0,0,2\n0,1,1,2\n0,2,2,2\n"));
    }
    // Sums the nodes of all three kinds, so a zero also rules out that a refused request of one
    // kind was played as another.
    static size_t nodes() {
        return EdgeAnimeList::shared()->getCount() + MWNodeManager::shared()->getCount() +
               SSAnimeList::shared()->getCount();
    }
    static EdgeAnime* edge(size_t i) { return EdgeAnimeList::shared()->getAnime(int(i)); }
    static GameAnimeMWNode* wisp(size_t i) { return MWNodeManager::shared()->getNode(i); }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }

    // Stays null when SetUp is skipped, which is why TearDown releases it only inside its own skip
    // test.
    Texture2D* image = nullptr;
    std::string shortAnimation;
};

// ---------------------------------------------------------------- by id

TEST_F(GameUtilsEffect, AnIdWithoutARowMakesNoNodeAndNoSound) {
    GameUtils::playEffect(kLayer, 9999, 10, 20, 30, 0, 0);
    // A key is passed as well, yet the cache stays empty. A row whose file is missing behaves
    // differently: that request does write an entry.
    GameUtils::playScriptEffect(kLayer, 9999, 10, 20, 0, "key");
    EXPECT_EQ(nodes(), 0u);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 0u);
    EXPECT_EQ(EffectCache::shared()->getCount(), 0u);
    EXPECT_EQ(GameUtils::createEffectSpriteStudioID(9999, 0, 0, kLayer, 0, 1, 0, 1, ""), nullptr);
}

TEST_F(GameUtilsEffect, TheRowsSoundsAreQueuedAtTheBaseDelayPlusTheirOffsets) {
    struct Case {
        std::string sounds;
        Sounds queued;
    };
    // Each entry is offset:sound and the base delay is 30, so "0:7,5:8" queues sound 7 at 30 and
    // sound 8 at 35. Empty entries, entries without a sound and a sound of -1 are dropped, fields
    // after the second are ignored, and a negative offset counts back, as -5 gives 25. INT_MAX
    // plus 30 stays at INT_MAX instead of wrapping round.
    const Case cases[] = {
        {"12:305", {{305, 42}}},
        {"12:-1", {}},
        {"0:7,5:8", {{7, 30}, {8, 35}}},
        {",,4:9,", {{9, 34}}},
        {"12", {}},
        {"", {}},
        {"-5:6:99", {{6, 25}}},
        {"2147483647:5", {{5, INT_MAX}}},  // kept within int
    };
    for (const Case& c : cases) {
        addEffect(kSilent, 0, "", c.sounds);
        SoundRequestList::shared()->removeAllObjects();
        GameUtils::playEffect(kLayer, kSilent, 0, 0, 30, 0, 0);
        EXPECT_EQ(queuedSounds(), c.queued) << c.sounds << ": a row of kind 0 still sounds";
        SoundRequestList::shared()->removeAllObjects();
        // The direct call has to queue the same sounds as playEffect did for the same row and
        // delay.
        GameUtils::effectMstPlaySound(EffectMstList::shared()->getObject(kSilent), 30);
        EXPECT_EQ(queuedSounds(), c.queued) << c.sounds;
    }
    EXPECT_EQ(nodes(), 0u);
    SoundRequestList::shared()->removeAllObjects();
    // A null row is accepted and queues nothing.
    GameUtils::effectMstPlaySound(nullptr, 30);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 0u);
}

TEST_F(GameUtilsEffect, AFrameSpriteEffectReadsItsThreeFilesAndComesOncePerWaitingRequest) {
    GameUtils::playEffect(kLayer, kEdge, 100, 200, 6, 3, 0, 2.0f);
    GameUtils::playEffect(kLayer, kEdge, 100, 200, 6, 3, 0, 2.0f);
    ASSERT_EQ(EdgeAnimeList::shared()->getCount(), 1u) << "the same request in one frame";
    EdgeAnime* anime = edge(0);
    EXPECT_EQ(anime->getAnimeID(), kEdge);
    // Scale 2.0 times the row's 50 percent gives 1.0.
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), 1.0f) << "2 times the row's 50 %";
    EXPECT_EQ(anime->getPositionUI(), Vec2(100, 200));
    EXPECT_EQ(anime->getWaitFrame(), 6);
    EXPECT_EQ(anime->getZorder(), 3);
    EXPECT_EQ(anime->getLayerID(), kLayer);
    ASSERT_NE(anime->getCgg(), nullptr);
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 1);
    EXPECT_TRUE(anime->existCgs("fx_cgs.csv"));
    ASSERT_NE(anime->getCgs(1), nullptr);
    EXPECT_EQ(anime->getCgs(1)->getFrameCount(), 3) << "the sequence read from local storage";
    EXPECT_FALSE(anime->isLoop()) << "played once";
    EXPECT_NE(anime->getBatchNode(), nullptr) << "the picture loaded";
    // Each of these two calls differs from the first request in a single value, the delay (7 for
    // 6) or x (101 for 100). Both are made, which brings the count from 1 to 3.
    GameUtils::playEffect(kLayer, kEdge, 100, 200, 7, 3, 0, 2.0f);
    GameUtils::playEffect(kLayer, kEdge, 101, 200, 6, 3, 0, 2.0f);
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), 3u) << "another delay or place is another request";
}

TEST_F(GameUtilsEffect, EffectFileNamesThatAreNotPlainRelativeNamesPlayNothing) {
    struct Case {
        int kind;
        std::string file;
    };
    // For kind 1 each of the three names is spoiled in turn, then one name is left out, then all
    // of them. Kind 2 is tried with a parent path and an absolute path, kind 3 with a parent path
    // and without its animation name.
    const Case cases[] = {
        {1, "../fx.png,fx_cgg.csv,fx_cgs.csv"},
        {1, "fx.png,../up_cgg.csv,fx_cgs.csv"},
        {1, "fx.png,fx_cgg.csv,/etc/passwd"},
        {1, "fx.png,fx_cgg.csv"},
        {1, ""},
        {2, "../up.vfxb"},
        {2, "/effect/hit.vfxb"},
        {3, "../up.ssbp," + shortAnimation},
        {3, "ss/fx.ssbp"},
    };
    for (const Case& c : cases) {
        addEffect(kSilent, c.kind, c.file, "1:77");
        SoundRequestList::shared()->removeAllObjects();
        GameUtils::playEffect(kLayer, kSilent, 5, 5, 0, 0, 0, 1.0f, false, false, Vec3(), "k");
        EXPECT_EQ(nodes(), 0u) << c.file;
        // The entry "1:77" at base delay 0 queues sound 77 at frame 1 for every refused name: the
        // sounds do not depend on whether a node is made.
        EXPECT_EQ(queuedSounds(), (Sounds{{77, 1}})) << c.file << ": the sounds still come";
    }
    // The builders that take a file name directly refuse the same names and return null.
    EXPECT_EQ(GameUtils::createEffectSpriteStudio("../up.ssbp", shortAnimation, 0, 0, kLayer, 0, 1), nullptr);
    EXPECT_EQ(GameUtils::createEffectSpriteStudioPermitMultiple("../up.ssbp", shortAnimation, 0, 0, kLayer, 0, 1, 0,
                                                                1.0f),
              nullptr);
    EXPECT_EQ(GameUtils::createEffectMirnWisp("../up.vfxb", 0, 0, kLayer, 0, 1.0f), nullptr);
    EXPECT_EQ(nodes(), 0u);
}

TEST_F(GameUtilsEffect, AnEffectsEngineNodeIsPlacedFlippedTurnedAndTriggeredOnItsLayer) {
    const Vec3 rotation(10, 20, 30);
    GameUtils::playEffect(kLayer, kWisp, 320, 400, 5, 4, 0, 0.5f, true, false, rotation, "hit");
    GameUtils::playEffect(kLayer, kWisp, 320, 400, 5, 4, 0, 0.5f, true, false, rotation, "hit");
    // The second call matched the first in every value, so it added no node.
    ASSERT_EQ(MWNodeManager::shared()->getCount(), 1u) << "the same request still waits";
    GameAnimeMWNode* node = wisp(0);
    EXPECT_EQ(node->getParent(), layer());
    EXPECT_EQ(node->getLocalZOrder(), 4);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The row's 200 percent times 0.5 is 1.0, and the horizontal flip negates that product. The y
    // scale keeps its sign because only the first flip flag is set.
    EXPECT_FLOAT_EQ(node->getScaleX(), -1.0f) << "flipped: the row's 200 % of 0.5, negated";
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getPositionUI(), Vec2(320, 400));
    EXPECT_EQ(node->getRotation3D().x, 10);
    EXPECT_EQ(node->getRotation3D().z, 30);
    EXPECT_EQ(node->getWaitFrames(), 5);
    // playEffect triggers the node once, whereas createEffectMirnWisp leaves the count at 0, as
    // the test of an ended node shows.
    EXPECT_EQ(node->getTriggerCount(), 1u);
    EXPECT_EQ(node->getState(), GameAnimeMWNode::PlayRequested);
    ASSERT_NE(EffectCache::shared()->get("hit"), nullptr);
    // The key was passed by both calls, and after the repeated one its entry still leads to the
    // node that is waiting.
    EXPECT_EQ(EffectCache::shared()->get("hit")->getNode(), node);
    GameUtils::playEffect(kLayer, kWisp, 320, 400, 5, 4, 0, 0.5f, false, false, rotation, "");
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 2u) << "unflipped is another request";
}

TEST_F(GameUtilsEffect, TwoEffectsEngineFilesAskedForAtOnePlaceBothPlay) {
    // A group often starts two effects at one spot on the same frame.
    GameUtils::playEffect(kLayer, kWisp, 320, 400, 5, 4, 0);
    // Place, delay and scale equal those of the call above and only the file differs, so the
    // duplicate test has to compare file names too.
    GameUtils::playEffect(kLayer, kOtherWisp, 320, 400, 5, 4, 0);
    ASSERT_EQ(MWNodeManager::shared()->getCount(), 2u);
    EXPECT_NE(wisp(0)->getFilePath(), wisp(1)->getFilePath());
    // The waiting match is the second node at this spot. A search that gave up at the first node
    // there, which plays the other file, would miss it and make a third.
    GameUtils::playEffect(kLayer, kOtherWisp, 320, 400, 5, 4, 0);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 2u) << "the second file's same request still waits";
}

TEST_F(GameUtilsEffect, AnEndedEffectsEngineNodeLeavesItsManagerAndLayer) {
    GameAnimeMWNode* node = GameUtils::createEffectMirnWisp("effect/hit.vfxb", 10, 10, kLayer, 2, 1.0f);
    ASSERT_NE(node, nullptr);
    // The manager and the layer both let go of the node when it ends. This reference keeps it
    // alive so that its state and parent can still be read.
    RefPtr<GameAnimeMWNode> held(node);
    EXPECT_EQ(node->getTriggerCount(), 0u);
    stepFrames(6);
    EXPECT_EQ(node->getState(), GameAnimeMWNode::Finished);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(GameUtilsEffect, AMissingEffectsEngineFileGivesNullAndANullCacheEntry) {
    addEffect(kSilent, 2, "effect/none.vfxb", "");
    GameUtils::playScriptEffect(kLayer, kSilent, 0, 0, 0, "gone");
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
    CacheData* entry = EffectCache::shared()->get("gone");
    // Code that looks up a key must therefore test both the entry and the node or player inside
    // it: an entry alone does not mean that something plays.
    ASSERT_NE(entry, nullptr) << "written even without a node";
    EXPECT_EQ(entry->getNode(), nullptr);
    EXPECT_EQ(entry->getAnime(), nullptr);
    entry->clear();
    // Clearing by key takes the entry itself out, so the next lookup gives null. The call without
    // a key further down empties the whole cache.
    EffectCache::shared()->clear("gone");
    EXPECT_EQ(EffectCache::shared()->get("gone"), nullptr);
    GameUtils::playScriptEffect(kLayer, kSilent, 0, 0, 0, "gone");
    EffectCache::shared()->clear();
    EXPECT_EQ(EffectCache::shared()->getCount(), 0u);
}

TEST_F(GameUtilsEffect, ASpriteAnimationEffectFlipsToMinusOneAndLeavesWhenItEnds) {
    GameUtils::playEffect(kLayer, kSprite, 50, 60, 1, 2, 0, 3.0f, false, true, Vec3(0, 0, 45), "ss");
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u);
    SSAnime* player = SSAnimeList::shared()->getPlayer(0);
    // Keeps the player alive after the list and the layer drop it, for the last check on its
    // parent.
    RefPtr<SSAnime> held(player);
    EXPECT_EQ(player->getParent(), layer());
    EXPECT_EQ(player->getAnimeName(), shortAnimation);
    EXPECT_EQ(player->getLoop(), 1);
    EXPECT_EQ(player->getWait(), 1);
    // The key "ss" names the cache entry only; it is not handed on to the player.
    EXPECT_EQ(player->getKey(), "");
    // Scale 3.0 times the row's 100 percent. The flipped y axis does not keep this size, unlike an
    // effects engine node, whose flip negates the full scale.
    EXPECT_FLOAT_EQ(player->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(player->getScaleY(), -1.0f) << "a flip is -1, not -scale";
    EXPECT_EQ(player->getRotation3D().z, 45);
    EXPECT_EQ(EffectCache::shared()->get("ss")->getAnime(), player);
    // At most 120 steps of a thirtieth of a second, four seconds in all, so an end callback that
    // never comes fails the test instead of hanging it.
    for (int i = 0; i < 120 && SSAnimeList::shared()->getCount(); ++i) SSAnimeList::shared()->update(1.0f / 30);
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u) << "the end callback takes it out";
    EXPECT_EQ(player->getParent(), nullptr);
}

TEST_F(GameUtilsEffect, SpriteAnimationRequestsAreTestedByAnimationPlaceDelayAndKey) {
    SSAnimeList* list = SSAnimeList::shared();
    SSAnime* first = GameUtils::createEffectSpriteStudio("ss/fx.ssbp", shortAnimation, 10, 20, kLayer, 0, 1, 3, 1.0f,
                                                         "a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getKey(), "a");
    struct Case {
        float x;
        int delay;
        std::string key;
        bool made;
    };
    // The first case repeats the request above and gives null, not the player already waiting.
    // Each of the others changes one value, x, delay or key, and gets a new player.
    const Case cases[] = {{10, 3, "a", false}, {11, 3, "a", true}, {10, 4, "a", true}, {10, 3, "b", true}};
    for (const Case& c : cases) {
        // Taken afresh for each case, because the players made by earlier cases stay in the list.
        const size_t before = list->getCount();
        SSAnime* p = GameUtils::createEffectSpriteStudio("ss/fx.ssbp", shortAnimation, c.x, 20, kLayer, 0, 1, c.delay,
                                                         1.0f, c.key);
        EXPECT_EQ(p != nullptr, c.made) << c.x << " " << c.delay << " " << c.key;
        EXPECT_EQ(list->getCount(), before + (c.made ? 1 : 0));
    }
    const size_t before = list->getCount();
    // Place and delay match players already waiting, and the second round also repeats the first
    // exactly, yet both calls make a player.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(GameUtils::createEffectSpriteStudioPermitMultiple("ss/fx.ssbp", shortAnimation, 10, 20, kLayer, 0, 1,
                                                                    3, 2.0f),
                  nullptr);
    EXPECT_EQ(list->getCount(), before + 2) << "no duplicate test";
    EXPECT_FLOAT_EQ(list->getPlayer(list->getCount() - 1)->getScale(), 2.0f);
    EXPECT_EQ(GameUtils::createEffectSpriteStudio("ss/none.ssbp", shortAnimation, 0, 0, kLayer, 0, 1), nullptr);
    EXPECT_EQ(GameUtils::createEffectSpriteStudio("ss/fx.ssbp", 0, 0, kLayer, 0, 1), nullptr) << "no animation name";
}

TEST_F(GameUtilsEffect, ASpriteAnimationByIdSoundsFirstAndPlaysOnlyRowsOfItsKind) {
    addEffect(kSprite, 3, "ss/fx.ssbp," + shortAnimation, "0:41", 50);
    addEffect(kEdge, 1, "fx.png,fx_cgg.csv,fx_cgs.csv", "2:42", 50);
    SSAnime* player = GameUtils::createEffectSpriteStudioID(kSprite, 5, 6, kLayer, 0, 1, 10, 4.0f, "id");
    ASSERT_NE(player, nullptr);
    // Scale 4.0 times the row's 50 percent gives 2.0.
    EXPECT_FLOAT_EQ(player->getScale(), 2.0f);
    EXPECT_EQ(player->getKey(), "id");
    // A row of another kind gives null and is not played through its own path, as the empty
    // frame-sprite list shows.
    EXPECT_EQ(GameUtils::createEffectSpriteStudioID(kEdge, 5, 6, kLayer, 0, 1, 10, 4.0f, "id"), nullptr);
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), 0u);
    // Sound 42 comes from the row that was turned down: 10 plus its offset 2 gives 12. Its sounds
    // are queued even though the call returns null.
    EXPECT_EQ(queuedSounds(), (Sounds{{41, 10}, {42, 12}}));
}

// ---------------------------------------------------------------- by group

TEST_F(GameUtilsEffect, ABandEntryPlaysAtTheBandsBottomCentreWithoutARandomDraw) {
    // In order: delay 0, effect 1001, 150 percent, area 2 (the band), x anchor 2 (centre), y
    // anchor 3 (bottom), offsets 0 and -10.
    addGroup(1, "0:1001:150:2:2:3:0:-10");
    // The number drawn here is the first after the seed. Seeding again and drawing after the play
    // call gives the same number only if the call drew nothing in between.
    Random::seed(31);
    const int next = Random::nextInt(0, 1 << 30);
    Random::seed(31);
    GameUtils::playEffectWithGroupID(kLayer, 1, kRect1, kRect2, 4, 2);
    EXPECT_EQ(Random::nextInt(0, 1 << 30), next) << "no jitter, no draw";
    ASSERT_EQ(EdgeAnimeList::shared()->getCount(), 1u);
    EdgeAnime* anime = edge(0);
    EXPECT_EQ(anime->getAnimeID(), kEdge);
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), 1.5f * 0.5f) << "1.5 times the row's scale";
    // The band takes just its height from the second area: x is 320, not that area's own centre of
    // 190, and y is 620 - 10 = 610.
    EXPECT_EQ(anime->getPositionUI(), Vec2(320, kRect2.getMaxY() - 10));
    EXPECT_EQ(anime->getWaitFrame(), 4);
}

TEST_F(GameUtilsEffect, EntriesArePlacedByAreaAndAnchorWithTheirOffsetsAndDelays) {
    struct Case {
        std::string entry;
        Vec2 at;
        int wait;
    };
    // Anchors 1 and 4 mean the low edge, 2 and 5 the middle, 3 and 6 the high edge, on either
    // axis. The band's left edge is 0. An unknown area or anchor counts as 0, so just the offset
    // remains. Empty fields are dropped before counting: the last entry reads as area 3, anchors 1
    // and 2, offsets 3 and 4, and its delay of -4 turns 10 into 6.
    const Case cases[] = {
        {"0:1001:100:1:4:6:5:7", {kRect1.getMinX() + 5, kRect1.getMaxY() + 7}, 10},
        {"3:1001:100:1:5:4:0:0", {kRect1.getMidX(), kRect1.getMinY()}, 13},
        {"0:1001:100:3:3:2:-1:1", {kRect2.getMaxX() - 1, kRect2.getMidY() + 1}, 10},
        {"0:1001:100:3:6:5:0:0", {kRect2.getMaxX(), kRect2.getMidY()}, 10},
        {"0:1001:100:2:1:1:0:0", {0, kRect2.getMinY()}, 10},
        {"0:1001:100:9:2:2:4:4", {4, 4}, 10},
        {"0:1001:100:3:7:0:6:6", {6, 6}, 10},
        {"-4:1001:100:3:::1:2:3:4", {kRect2.getMinX() + 3, kRect2.getMidY() + 4}, 6},
    };
    for (const Case& c : cases) {
        // The previous case's node would otherwise still be counted and would sit at index 0.
        EdgeAnimeList::shared()->removeAllAnime();
        addGroup(2, c.entry);
        GameUtils::playEffectWithGroupID(kLayer, 2, kRect1, kRect2, 10, 0, false, 0.5f, 9);
        ASSERT_EQ(EdgeAnimeList::shared()->getCount(), 1u) << c.entry;
        EXPECT_EQ(edge(0)->getPositionUI(), c.at) << c.entry;
        EXPECT_EQ(edge(0)->getWaitFrame(), c.wait) << c.entry;
    }
}

TEST_F(GameUtilsEffect, TheFirstAreasJitterStaysWithinEightUnitsOnEachAxis) {
    std::string entries;
    // Each entry has its own delay, so two that happen to land on the same spot are still
    // different requests and all 40 are made. The trailing comma leaves an empty entry, which adds
    // nothing.
    for (int i = 0; i < 40; ++i) entries += std::to_string(i) + ":1001:100:1:1:1:0:0,";
    addGroup(3, entries);
    // This form takes one area only, and its placements jitter; the calls with two areas above
    // land on exact positions.
    GameUtils::playEffectWithGroupID(kLayer, 3, kRect1, 0, 0);
    ASSERT_EQ(EdgeAnimeList::shared()->getCount(), 40u);
    std::vector<float> xs, ys;
    for (size_t i = 0; i < 40; ++i) {
        const Vec2 at = edge(i)->getPositionUI();
        // Anchors 1 and 1 aim at the corner (100, 200), so x must lie between 92 and 108 and,
        // below, y between 192 and 208.
        EXPECT_LE(std::abs(at.x - kRect1.getMinX()), 8) << at.x;
        EXPECT_LE(std::abs(at.y - kRect1.getMinY()), 8) << at.y;
        xs.push_back(at.x), ys.push_back(at.y);
    }
    // Guards against a jitter that is always the same: at least two of the 40 values must differ
    // on each axis.
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), *std::min_element(xs.begin(), xs.end())) << "it moves";
    EXPECT_GT(*std::max_element(ys.begin(), ys.end()), *std::min_element(ys.begin(), ys.end()));
}

TEST_F(GameUtilsEffect, FlipAllXFlipsEveryEffectOfTheGroupAndEntriesCarryFlipsAndRotation) {
    // The first entry leaves both flips at 0 and turns by 30, 20, 10, given in the order z, y, x.
    // The second sets both flips and has no rotation fields.
    addGroup(4, "0:2001:50:3:2:2:0:0:0:0:30:20:10,1:2001:50:3:2:2:0:0:1:1");
    for (bool flipAll : {false, true}) {
        // A node is held by both its manager and its layer, so both are emptied before the next
        // round.
        MWNodeManager::shared()->removeAll();
        LayerManager::getInstance()->get(kLayer)->removeAllChildren();
        GameUtils::playEffectWithGroupID(kLayer, 4, kRect1, kRect2, 0, 0, flipAll);
        ASSERT_EQ(MWNodeManager::shared()->getCount(), 2u);
        EXPECT_EQ(wisp(0)->getScaleX() < 0, flipAll) << "the entry says no";
        EXPECT_GT(wisp(0)->getScaleY(), 0);
        EXPECT_EQ(wisp(0)->getRotation3D().x, 10);
        EXPECT_EQ(wisp(0)->getRotation3D().y, 20);
        EXPECT_EQ(wisp(0)->getRotation3D().z, 30);
        // Holds in both rounds: flipping the whole group does not turn an entry's own flip back.
        EXPECT_LT(wisp(1)->getScaleX(), 0);
        EXPECT_LT(wisp(1)->getScaleY(), 0) << "field 8 flips vertically";
    }
}

TEST_F(GameUtilsEffect, AnEntryShortOfItsEightFieldsIsSkipped) {
    // The first entry has seven fields. The second has eight places, but its empty one is dropped,
    // which leaves seven. Then come an entry of two fields and an empty one. Only the last has its
    // eight, and its delay of 2 identifies it below.
    addGroup(5, "0:1001:150:2:2:3:0,0:1001:150::2:3:0:-10,1:1001,,2:1001:100:3:2:2:0:0");
    GameUtils::playEffectWithGroupID(kLayer, 5, kRect1, kRect2, 0, 0);
    ASSERT_EQ(EdgeAnimeList::shared()->getCount(), 1u) << "only the whole entry plays";
    EXPECT_EQ(edge(0)->getWaitFrame(), 2);
}

TEST_F(GameUtilsEffect, AGroupsSoundsAndShakeStartAtItsDelay) {
    std::vector<GameUtils::ShakeRequest> shakes;
    GameUtils::setShakeMaker([&](const GameUtils::ShakeRequest& r) { shakes.push_back(r); });
    // With a delay of 30, "12:305" sounds at 42 and "0:9" at 30, while "4" and "3:-1" are dropped.
    // The shake's first field is its own delay, so it starts at 30 + 2 = 32.
    addGroup(6, "", "12:305,4,3:-1,0:9", "2:1:10:0:3:30");
    GameUtils::playEffectWithGroupID(kLayer, 6, kRect1, 30, 0, 1.0f);
    EXPECT_EQ(queuedSounds(), (Sounds{{305, 42}, {9, 30}}));
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].waitFrames, 32);
    EXPECT_EQ(nodes(), 0u);
    // An unknown group id must not reach the shake callback, so the count stays at 1.
    GameUtils::playEffectWithGroupID(kLayer, 404, kRect1, 30, 0, 1.0f, 0);
    EXPECT_EQ(shakes.size(), 1u) << "no group, nothing";
}

}  // namespace
