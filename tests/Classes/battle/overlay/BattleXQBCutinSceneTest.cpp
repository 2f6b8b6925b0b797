// The party combo's cut-in: its group reader, entering on the active party
// (the ready step, the pause, the combo frames), the option on or off, the
// three ways it ends, the start of the combo before the pop, and a cut-in
// without a battle or without a combo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BattleEffectFixtures.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "XqbCombo.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/CommonUtils.h"
#include "ImageFixtures.h"
#include "common/FileCrypt.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "master/XQBMst.h"
#include "player/UserConfigInfo.h"

using namespace battleharness;
using Scene = BattleXQBCutinScene;

namespace {

constexpr int kCombo = 8801;

// Registers a group row under its id in the shared list, which the scene looks up by the ids in a
// combo's front and back strings. The row is handed over as a raw pointer and is not deleted here.
// Sounds are "delay:sound" pieces joined by commas.
void addGroup(int id, const std::string& sounds, const std::string& shake, const std::string& effects) {
    auto* g = new EffectGroupMst();
    g->setEffectGroupID(id);
    g->setSeInfo(sounds);
    g->setShakeInfo(shake);
    g->setEffectInfo(effects);
    EffectGroupMstList::shared()->addObject(id, g);
}

// The kind decides how the file string is read: the tests pair kind 3 with "package,animation" and
// kind 1 with a picture and its two tables. Scale is the same for all rows, so a negative scale on
// a player can come only from mirroring.
void addEffect(int id, int kind, const std::string& file) {
    auto* e = new EffectMst();
    e->setEffectID(id);
    e->setEffectType(kind);
    e->setScale(100);
    e->setEffectFile(file);
    EffectMstList::shared()->addObject(id, e);
}

// Battle sounds in the frame queue, as "sound@wait".
std::vector<std::string> queuedBattleSounds() {
    // Entries keep the order of the queue, and the tests compare the whole list, so the order in
    // which groups queue their sounds matters as well as the sounds themselves.
    std::vector<std::string> out;
    for (const auto& r : SoundRequestList::shared()->getFrameQueue())
        if (r->isBattle()) out.push_back(std::to_string(r->getSoundID()) + "@" + std::to_string(r->getWaitFrame()));
    return out;
}

// Looks in the queue without waits, where the cut-in's own sound is expected; the delayed group
// sounds are read from the frame queue instead.
bool nowQueued(int sound) {
    for (const auto& r : SoundRequestList::shared()->getNowQueue())
        if (r->getSoundID() == sound) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- the reader

TEST(BattleXQBCutinReader, GroupSoundsQueueOnlyRealSounds) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> sounds;
    };
    // "3:120,8:-1" keeps just (3, 120), as -1 names no sound. "0:117,,12:130" skips the empty
    // piece but keeps the one with delay 0. "5" has no sound after a colon and gives nothing, like
    // the "0" and the empty string.
    const Case cases[] = {{"0", {}},
                          {"", {}},
                          {"3:120,8:-1", {{3, 120}}},
                          {"0:117,,12:130", {{0, 117}, {12, 130}}},
                          {"5", {}}};
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const Scene::GroupSound& s : Scene::readGroupSounds(c.text)) got.emplace_back(s.delay, s.sound);
        EXPECT_EQ(got, c.sounds) << c.text;
    }
}

TEST(BattleXQBCutinReader, AnEffectsEntryTakesTheFirstIdItsOffsetsMirrorsAndTurns) {
    // Counting the colon-separated fields from zero, 0 is the delay, 1 the joined ids, 5 and 6 the
    // offsets, 7 and 8 the mirrors, and 9 onwards the angles. Here that reads 5, 700, -20, 40,
    // mirrored in x only, and 90 about z.
    Scene::EffectEntry e;
    ASSERT_TRUE(Scene::readEffectEntry("5:700@701:0:0:0:-20:40:1:0:90", &e));
    EXPECT_EQ(e.delay, 5);
    EXPECT_EQ(e.effectId, 700);
    EXPECT_EQ(e.x, -20);
    EXPECT_EQ(e.y, 40);
    EXPECT_TRUE(e.mirrorX);
    EXPECT_FALSE(e.mirrorY);
    EXPECT_EQ(e.rotation, engine::Vec3(0, 0, 90)) << "the first angle turns about z";
    // The same struct is filled again, so mirrorY must change from false to true. The angles 10,
    // 20, 30 are written z first, which makes the vector (30, 20, 10).
    ASSERT_TRUE(Scene::readEffectEntry("0:9:0:0:0:1:2:0:1:10:20:30", &e));
    EXPECT_TRUE(e.mirrorY);
    EXPECT_EQ(e.rotation, engine::Vec3(30, 20, 10)) << "z, y, x in that order";
    EXPECT_FALSE(Scene::readEffectEntry("5:700:0:0:0:-20", &e)) << "no y offset: nothing to place";
    // Of the four pieces, "bad" and the empty one are dropped without stopping the read. The two
    // kept end at the y offset, so mirrors and angles may be left out.
    EXPECT_EQ(Scene::readEffectEntries("1:2:0:0:0:0:0,bad,,3:4@5:0:0:0:1:1").size(), 2u);
}

// ---------------------------------------------------------------- on a battle

class BattleXQBCutinSceneTest : public tv2test::GameTestFixture {
protected:
    // Builds a battle with one combo, two units to play it and a full gauge. The cost "3,100"
    // takes exactly the 100 put on the gauge, so a ready step that ran shows as 0 and one that was
    // skipped as 100.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        world = std::make_unique<HarnessWorld>(deckFight(7, 1));
        combo = addXqbCombo(kCombo, "");
        combo->setCostInfo("3,100");
        party = world->manager()->getPlayerPartyList()->getActivePlayerParty();
        ASSERT_NE(party, nullptr);
        for (BattleUnit* u : party->getBattleUnitList())
            if (units.size() < 2) units.push_back(u);
        ASSERT_EQ(units.size(), 2u);
        party->setXqbGaugeLimit(100);
        party->setXqbGaugeNow(100);
        // Cleared last, so that sounds queued while the battle was being built are not counted as
        // the cut-in's.
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The scene goes before the world whose battle it works on, and the base fixture, set up
        // first, is torn down last.
        scene = nullptr;
        world.reset();
        tv2test::GameTestFixture::TearDown();
    }
    // What the selection leaves: a combo engine with the combo and its units.
    int prepareEngine() {
        // The run index is what leads the scene to the combo, since enter() passes it none. This
        // must therefore come before enter(), and the returned index is the one to ask the party's
        // combo state for.
        BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
        const int index = engines->getVacantIndexUniqe();
        engines->setEngingType(index, 0);
        engines->setProcXqbMst(index, combo);
        engines->addXQBUnit(index, units);
        engines->setRunIndex(index);
        return index;
    }
    Scene* enter() {
        scene = engine::RefPtr<Scene>(new Scene());
        scene->initialize();
        return scene.get();
    }
    // Counts from 1, so a result of 1 means the first updateEvent popped the scene; -1 means it
    // was still open after cap frames. It reads the popped flag and does not take the scene down,
    // so tests call onSceneInvisible themselves.
    int frameOfPop(int cap) {
        for (int f = 1; f <= cap; ++f) {
            scene->updateEvent();
            if (scene->isPopped()) return f;
        }
        return -1;
    }

    // The world owns the battle; party and units are borrowed from it and must not be used after
    // it is reset.
    std::unique_ptr<HarnessWorld> world;
    XQBMst* combo = nullptr;
    BattleParty* party = nullptr;
    std::vector<BattleUnit*> units;
    engine::RefPtr<Scene> scene;
};

TEST_F(BattleXQBCutinSceneTest, EnteringReadiesTheComboPausesTheBattleAndStartsItOnTheFirstFrameWithTheOptionOff) {
    // The option must be set before enter(), because groups queue their sounds during initialize.
    // Group 1 does carry a sound, so an empty frame queue shows that the option held it back.
    UserConfigInfo::shared()->setXQBCutIn(0);
    const int index = prepareEngine();
    combo->setCutInEffectFront("1");
    addGroup(1, "3:120", "", "");
    enter();
    EXPECT_EQ(party->getXqbGaugeNow(), 0) << "the kind-3 cost came off the gauge";
    EXPECT_TRUE(world->manager()->isPause());
    EXPECT_EQ(party->getXQBState(index), 2) << "readied";
    EXPECT_TRUE(nowQueued(Scene::SE_CUTIN));
    EXPECT_TRUE(queuedBattleSounds().empty()) << "no group plays with the option off";
    // The combo state moves in two steps: 2 after entering, 3 once the frame that pops the scene
    // has run. The start thus belongs to the update and not to the entry.
    EXPECT_EQ(frameOfPop(5), 1);
    for (BattleUnit* u : units) EXPECT_EQ(u->getActionType(), BattleUnit::ACTION_XQB) << "in its combo action";
    EXPECT_EQ(party->getXQBState(index), 3);
    // Popping alone does not resume the battle; the pause is lifted when the scene becomes
    // invisible.
    scene->onSceneInvisible();
    EXPECT_FALSE(world->manager()->isPause()) << "leaving resumes the battle";
    // The option sits in a shared object. The test without a battle manager expects its group to
    // play and does not set the option itself, so 1 is put back here.
    UserConfigInfo::shared()->setXQBCutIn(1);
}

TEST_F(BattleXQBCutinSceneTest, WithTheOptionOnTheGroupsPlayOnTheirLayersAndAFrameCountEndsIt) {
    UserConfigInfo::shared()->setXQBCutIn(1);
    prepareEngine();
    combo->setCutInEffectFront("11,12");
    combo->setCutInEffectBack("13");
    combo->setCutinFrame(90);
    addGroup(11, "0", "", "");
    addGroup(12, "3:120,8:-1", "", "");
    addGroup(13, "4:121", "", "");
    enter();
    // Group 11 names no sound, and the -1 piece of group 12 is dropped. That leaves 120 from the
    // front and 121 from the back, front first, each with its own delay.
    EXPECT_EQ(queuedBattleSounds(), (std::vector<std::string>{"120@3", "121@4"}));
    EXPECT_TRUE(nowQueued(Scene::SE_CUTIN));
    EXPECT_EQ(scene->getFramesLeft(), 90);
    // One frame more than the count: 90 updates use up the count, and the next one pops.
    EXPECT_EQ(frameOfPop(200), 91);
}

TEST_F(BattleXQBCutinSceneTest, WithoutAFrameCountANoEffectComboEndsOnTheFirstFrame) {
    prepareEngine();
    combo->setCutInEffectFront("99");  // no such group
    enter();
    // -1 stands for "no frame count", in which case the end depends on the effects that were
    // started. Group 99 is not registered, so there are none.
    EXPECT_EQ(scene->getFramesLeft(), -1);
    EXPECT_EQ(frameOfPop(5), 1) << "nothing started, nothing to wait for";
}

TEST_F(BattleXQBCutinSceneTest, WithoutABattleManagerTheStepsAreSkippedAndTheComboStillPlays) {
    const int index = prepareEngine();
    combo->setCutInEffectFront("12");
    addGroup(12, "3:120", "", "");
    // The pointer is kept so it can be put back at the end, before TearDown takes the world apart.
    BattleManager* manager = BattleState::shared()->getBattleManager();
    BattleState::shared()->setBattleManager(nullptr);
    enter();
    EXPECT_EQ(queuedBattleSounds(), (std::vector<std::string>{"120@3"})) << "it plays what the combo names";
    EXPECT_EQ(party->getXqbGaugeNow(), 100) << "no ready step";
    EXPECT_EQ(frameOfPop(5), 1);
    // The state would be 2 after a ready step and 3 after a start; 1 shows that neither happened,
    // although the scene still popped.
    EXPECT_EQ(party->getXQBState(index), 1) << "no start through nothing";
    scene->onSceneInvisible();
    BattleState::shared()->setBattleManager(manager);
}

TEST_F(BattleXQBCutinSceneTest, WithoutAComboItPopsAtOnce) {
    // Points the list at engine 0 without giving it a combo, so the scene finds nothing to play
    // and must not sound its entry either.
    BattleXqbScriptEngineList::shared()->setRunIndex(0);
    enter();
    EXPECT_TRUE(nowQueued(Scene::SE_CUTIN) == false);
    EXPECT_EQ(frameOfPop(5), 1);
}

// ---------------------------------------------------------------- on screen

class BattleXQBCutinEffectsTest : public battletest::EffectPackagesFixture {};

TEST_F(BattleXQBCutinEffectsTest, AnEntryPlaysTheFirstIdAboutTheCentreAndTheSceneWaitsForItsEnd) {
    // A fatal failure inside a helper returns from the helper alone; the wrapper makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(openPackages("xqb_cutin.cpk"));
    addEffect(700, 3, "spritestudio/battle/battle.ssbp,miss/anime");
    addEffect(701, 3, "spritestudio/battle/battle_spark/battle_spark.ssbp,spark/anime");
    addGroup(21, "0", "", "5:700@701:0:0:0:-20:40:1:0:90");
    auto combo = engine::adoptRef(new XQBMst());
    // The combo goes in through setProcMst here, with no battle or engine prepared. It is declared
    // before the scene, so its reference outlives the scene's local one. No frame count is set,
    // which leaves the animation's end to close the scene.
    combo->setCutInEffectFront("21");
    auto scene = engine::RefPtr<Scene>(new Scene());
    scene->setProcMst(combo.get());
    scene->initialize();
    ASSERT_EQ(scene->getSpriteAnimeCount(), 1u);
    SSAnime* player = SSAnimeList::shared()->getPlayer(0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getAnimeName(), "miss/anime") << "the first of the joined ids";
    EXPECT_EQ(player->getPositionUI(),
              engine::Vec2(CommonUtils::getGameCanvasWidth() / 2.0f - 20, CommonUtils::getGameCanvasHeight() / 2.0f + 40));
    EXPECT_EQ(player->getWait(), 5);
    EXPECT_LT(player->getScaleX(), 0) << "mirrored in x";
    EXPECT_GT(player->getScaleY(), 0);
    EXPECT_FLOAT_EQ(player->getRotation3D().z, 90);
    int frames = 0;
    // Scene and animation list are stepped by hand, one after the other, as no main loop runs
    // here. The limit of 200 turns an endless wait into a failed check instead of a hang.
    while (!scene->isPopped() && frames < 200) {
        scene->updateEvent();
        SSAnimeList::shared()->update(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_TRUE(scene->isPopped());
    // The lower bound is the entry's delay of 5 plus the length of the animation, less one frame
    // for the order of the two updates.
    EXPECT_GT(frames, 5 + battletest::effectPackageFrames("spritestudio/battle/battle.ssbp") - 1)
        << "it waited for the effect";
}

// A frame sprite of three frames in the writable directory, as a download leaves it.
void writeFlashFiles() {
    // The picture is encoded in place before it is saved, while the two tables are written as
    // plain text. The second table has three rows, each ending in 2, which gives the 3 * 2 frames
    // the test below counts on.
    std::string png = tv2test::solidPNG(32, 48, tv2test::colors::kBlue);
    FileCrypt::encode(png.data(), png.size());
    ASSERT_TRUE(CommonUtils::saveFile("xqb_flash.png", png));
    ASSERT_TRUE(CommonUtils::saveFile("xqb_flash_cgg.csv", "0,1,-16,-24,1,0,100,0,0,0,32,48,0\n"));
    ASSERT_TRUE(CommonUtils::saveFile("xqb_flash_cgs.csv", "0,0,0,2\n0,1,1,2\n0,2,2,2\n"));
}

TEST_F(BattleXQBCutinEffectsTest, AFrameSpriteEffectStartsOnceForOnePlaceAndDelayAndItsEndEndsTheCutin) {
    ASSERT_NO_FATAL_FAILURE(openPackages("xqb_cutin.cpk"));
    ASSERT_NO_FATAL_FAILURE(writeFlashFiles());
    addEffect(710, 1, "xqb_flash.png,xqb_flash_cgg.csv,xqb_flash_cgs.csv");
    // The same flash twice at one place and delay, then once more later.
    addGroup(22, "0", "", "2:710:0:0:0:0:0,2:710:0:0:0:0:0,6:710:0:0:0:0:0");
    auto combo = engine::adoptRef(new XQBMst());
    combo->setCutInEffectFront("22");
    auto scene = engine::RefPtr<Scene>(new Scene());
    scene->setProcMst(combo.get());
    scene->initialize();
    EXPECT_EQ(scene->getEdgeAnimeCount(), 2u) << "the second request at the same place and delay is not started";
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), 2u);
    int frames = 0;
    while (!scene->isPopped() && frames < 200) {
        scene->updateEvent();
        EdgeAnimeList::shared()->action(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(scene->isPopped()) << "a frame sprite played once ends, it is not left running";
    // The later flash waits 6 frames and shows three pictures of 2 frames each, so the scene must
    // stay past frame 12. Ending with the earlier flash would fall short of that.
    EXPECT_GT(frames, 6 + 3 * 2) << "it waited for the later flash's three frames";
}

TEST_F(BattleXQBCutinEffectsTest, AFrameSpriteWithoutItsFilesDoesNotHoldTheCutin) {
    ASSERT_NO_FATAL_FAILURE(openPackages("xqb_cutin.cpk"));
    // None of these three files is written or packed. With no frame count set either, a sprite
    // that never reports its end would keep the scene open until the limit of 50.
    addEffect(711, 1, "xqb_none.png,xqb_none_cgg.csv,xqb_none_cgs.csv");
    addGroup(23, "0", "", "0:711:0:0:0:0:0");
    auto combo = engine::adoptRef(new XQBMst());
    combo->setCutInEffectFront("23");
    auto scene = engine::RefPtr<Scene>(new Scene());
    scene->setProcMst(combo.get());
    scene->initialize();
    int frames = 0;
    while (!scene->isPopped() && frames < 50) {
        scene->updateEvent();
        EdgeAnimeList::shared()->action(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(scene->isPopped());
}

TEST_F(BattleXQBCutinEffectsTest, FrontGroupsPlayDownFromLayerThirtySixAndBackGroupsDownFromTwentyTwo) {
    ASSERT_NO_FATAL_FAILURE(openPackages("xqb_cutin.cpk"));
    UserConfigInfo::shared()->setXQBCutIn(1);
    addEffect(720, 3, "spritestudio/battle/battle.ssbp,miss/anime");
    addGroup(31, "0", "", "0:720:0:0:0:0:0");
    addGroup(32, "0", "", "0:720:0:0:0:10:0");
    addGroup(33, "0", "", "0:720:0:0:0:20:0");
    addGroup(34, "0", "", "0:720:0:0:0:30:0");
    auto combo = engine::adoptRef(new XQBMst());
    combo->setCutInEffectFront("31,32");
    combo->setCutInEffectBack("33,34");
    auto scene = engine::RefPtr<Scene>(new Scene());
    scene->setProcMst(combo.get());
    scene->initialize();
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 4u);
    // Each group's effect stands apart by its x offset: 0, 10, 20, 30.
    const float cx = CommonUtils::getGameCanvasWidth() / 2.0f;
    // The first group of each side takes the top layer and the next goes one lower: 31 and 32 on
    // 36 and 35, 33 and 34 on 22 and 21.
    const struct {
        float dx;
        int layer;
    } expected[] = {{0, 36}, {10, 35}, {20, 22}, {30, 21}};
    // Players are found by position and not by index, so the check does not depend on the order in
    // which the groups were started. The offsets must stay distinct for this to work.
    for (const auto& e : expected) {
        SSAnime* found = nullptr;
        for (size_t i = 0; i < SSAnimeList::shared()->getCount(); ++i) {
            SSAnime* p = SSAnimeList::shared()->getPlayer(int(i));
            if (p && p->getPositionUI().x == cx + e.dx) found = p;
        }
        ASSERT_NE(found, nullptr) << e.dx;
        EXPECT_EQ(found->getParent(), tv2test::GameWorld::layer(e.layer)) << "the group at +" << e.dx;
    }
}
