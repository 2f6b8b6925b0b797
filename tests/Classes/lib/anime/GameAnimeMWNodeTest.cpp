// Effect nodes over a recording table of engine calls: the once-only set-up
// and its record, the remembered failed start, delays, wait frames, queued
// triggers, pause toggles, speed, nodes without data, the manager's frame
// step and removals, the cache, and the load callbacks' name checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <cstdlib>

#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "core/Scene.h"
#include "gl/GLStateCache.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "platform/FileUtils.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWEngineCalls.h"
#include "lib/anime/MWNodeManager.h"
#include "Core/Engine/Engine.h"
#include "VfxbWriter.h"

namespace {

// What the fake engine was asked, in order, and how it answers.
struct Recorder {
    // Each fake entry appends its own label here except isPlaying, so whole-list comparisons see
    // order as well as number, and polling for the end of a play does not disturb them.
    std::vector<std::string> calls;
    // What initializeFor2D returns. Set it before the first node is made, since making a node is
    // what starts the engine.
    bool startSucceeds = true;
    // When false, createDataFromFile returns null, as for a file that cannot be loaded. It is read
    // at each load, so set it before the node is created.
    bool dataLoads = true;
    // The answer of isPlaying. The fake play sets it and nothing in the table clears it, not even
    // stop; a test clears it by hand to make an effect end.
    bool playing = false;
    std::vector<int> triggers;
    // Written by both play and setSpeed, so it holds whichever of the two came last.
    float lastSpeed = 0;
    float lastUpdate = 0;
    const char* lastPath = nullptr;
    // A copy of the text, so that it can be compared after the load call has returned.
    std::string path;
    // Copied by value, but the pointers inside still refer to the caller's memory and are followed
    // later by the set-up test.
    MIRNEngine_InitializeParameters record{};
    MIRNEngine_Viewport2D viewport{};
    std::vector<std::string> textureNames;
    // Holds the callbacks of the last instance created with some; together with callbackUser it
    // lets a test call the node back as the engine would.
    MIRNEngine_InstanceCallbackParameters callbacks{};
    void* callbackUser = nullptr;

    // Matches whole labels: "Pause" does not count "Play", and "SetupDraw" does not count
    // "SetupDrawByView".
    size_t count(const std::string& name) const { return size_t(std::count(calls.begin(), calls.end(), name)); }
};
// The table's lambdas capture nothing, so they reach the current test's recorder through this
// pointer. It must be set before the first engine call and stay set until the last node has been
// released.
Recorder* g_rec = nullptr;
// Only the addresses matter: they give two distinct non-null handles that the fake hands out and
// does not read through.
char g_dataToken, g_instanceToken;
MIRNEngine_Data* const kData = reinterpret_cast<MIRNEngine_Data*>(&g_dataToken);
MIRNEngine_Instance* const kInstance = reinterpret_cast<MIRNEngine_Instance*>(&g_instanceToken);

// Overwrites entries of the one shared call table, so the change outlasts the test unless
// resetMWEngineCalls puts it back; both fixtures do that in TearDown.
void recordingTable() {
    MWEngineCalls& c = mwEngineCalls();
    c.initializeFor2D = [](const MIRNEngine_InitializeParameters* p, const MIRNEngine_Viewport2D* v) {
        g_rec->calls.push_back("InitializeFor2D");
        // Both records are copied here because the caller may build them on its stack.
        g_rec->record = *p;
        g_rec->viewport = *v;
        return g_rec->startSucceeds;
    };
    c.uninitialize = [] { g_rec->calls.push_back("Uninitialize"); };
    // Stores the time step in frames, not seconds; the second argument is ignored.
    c.update = [](float frames, const float*) {
        g_rec->calls.push_back("Update");
        g_rec->lastUpdate = frames;
    };
    c.setupDraw = [] { g_rec->calls.push_back("SetupDraw"); };
    c.setupDrawByView = [](MIRNEngine_DrawViewType, uint32_t, uint32_t, uint32_t, const float*, const float*,
                           const float*, const float*, const float*, const float*, void*,
                           const MIRN_TexcoordScaleOffset*) { g_rec->calls.push_back("SetupDrawByView"); };
    c.createDataFromFile = [](const char* path, void*, const char*, int, const char* label) -> MIRNEngine_Data* {
        g_rec->calls.push_back("CreateData_FromFile");
        g_rec->path = path;
        // An expectation inside the fake, so the label is checked in each test that loads a file
        // through this table.
        EXPECT_STREQ(label, "initWithFilepath");
        return g_rec->dataLoads ? kData : nullptr;
    };
    c.createInstance = [](MIRNEngine_Data* d, const MIRNEngine_InstanceCallbackParameters* callbacks, void* user,
                          const char*, int, const char*) -> MIRNEngine_Instance* {
        g_rec->calls.push_back("CreateInstance");
        if (callbacks) g_rec->callbacks = *callbacks;
        g_rec->callbackUser = user;
        // Null data gives a null instance, which leaves the node without anything to play.
        return d ? kInstance : nullptr;
    };
    c.deleteData = [](MIRNEngine_Data*) { g_rec->calls.push_back("DeleteData"); };
    c.deleteInstance = [](MIRNEngine_Instance*) { g_rec->calls.push_back("DeleteInstance"); };
    c.setLowSpecMode = [](bool) { g_rec->calls.push_back("SetLowSpecMode"); };
    c.play = [](MIRNEngine_Instance*, float speed, bool) {
        g_rec->calls.push_back("Play");
        g_rec->lastSpeed = speed;
        g_rec->playing = true;
    };
    // Leaves playing as it was, so after Stop the fake still reports a running effect if play was
    // called before.
    c.stop = [](MIRNEngine_Instance*) { g_rec->calls.push_back("Stop"); };
    c.pause = [](MIRNEngine_Instance*) { g_rec->calls.push_back("Pause"); };
    // Not recorded: nodes may ask this any number of times, and the exact call lists would then
    // depend on it.
    c.isPlaying = [](MIRNEngine_Instance*) { return g_rec->playing; };
    c.kickTrigger = [](MIRNEngine_Instance*, int t) {
        g_rec->calls.push_back("KickTrigger");
        g_rec->triggers.push_back(t);
    };
    c.setTransform = [](MIRNEngine_Instance*, const float*) { g_rec->calls.push_back("SetTransform"); };
    c.setModulateColor = [](MIRNEngine_Instance*, float, float, float) { g_rec->calls.push_back("SetModulateColor"); };
    c.setModulateAlpha = [](MIRNEngine_Instance*, float) { g_rec->calls.push_back("SetModulateAlpha"); };
    c.setSpeed = [](MIRNEngine_Instance*, float s) {
        g_rec->calls.push_back("SetSpeed");
        g_rec->lastSpeed = s;
    };
    c.drawSingle = [](MIRNEngine_Instance*, bool) { g_rec->calls.push_back("DrawSingle"); };
    // Answers the count in both modes: with a null table it only reports the size, with a table it
    // also fills it. The table needs room for all names, and the pointers stay valid while
    // textureNames is unchanged.
    c.getTextureResourceTable = [](void*, uint32_t, const char** table) -> uint32_t {
        g_rec->calls.push_back("GetTextureResourceTable");
        if (table)
            for (size_t i = 0; i < g_rec->textureNames.size(); ++i) table[i] = g_rec->textureNames[i].c_str();
        return uint32_t(g_rec->textureNames.size());
    };
}

// Runs nodes against the recording table. SetUp installs the recorder and a private storage
// folder, make() keeps a reference to each node, and TearDown lets nodes, engine, table and
// recorder go in that order, because releasing a node can still call the table.
class GameAnimeMWNodeTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The binder test's numbers rest on this size: its centre is (320, 480).
        useView(640, 960);
        std::string dir = ::testing::TempDir() + "mwnodeXXXXXX";
        // mkdtemp rewrites the six X's in place, hence the writable data(); storage is set only
        // once the folder exists.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        storage = dir + "/";
        engine::FileUtils::getInstance()->setWritablePath(storage);
        g_rec = &rec;
        recordingTable();
    }
    void TearDown() override {
        tv2test::GameWorld::reset();  // the managers let their nodes go while the recording table answers
        // Gives back the reference that create returned. It comes before deleteInstance, so
        // instances are deleted while the engine is still up.
        for (GameAnimeMWNode* n : nodes) n->release();
        nodes.clear();
        GameAnimeMWNode::deleteInstance();
        resetMWEngineCalls();
        g_rec = nullptr;
        // Empty when the temporary folder could not be made; then there is nothing to delete.
        if (!storage.empty()) std::filesystem::remove_all(storage);
        tv2test::GameTestFixture::TearDown();
    }
    // The fixture owns the returned reference, so tests must not release the node themselves. One
    // that has to release during its body calls create directly.
    GameAnimeMWNode* make() {
        GameAnimeMWNode* n = GameAnimeMWNode::create(FilePath("effect/hit.vfxb"), 0);
        nodes.push_back(n);
        return n;
    }
    // The number of the update (from 1) in which the call first came.
    int updateOf(GameAnimeMWNode* node, const std::string& call, int most = 20) {
        for (int i = 1; i <= most; ++i) {
            // Compares with the count before each update, so calls made earlier do not matter.
            // Returns -1 if none of the `most` updates brings the call.
            const size_t before = rec.count(call);
            node->update(1.0f / 60);
            if (rec.count(call) > before) return i;
        }
        return -1;
    }

    Recorder rec;
    std::vector<GameAnimeMWNode*> nodes;
    std::string storage;
};

TEST_F(GameAnimeMWNodeTest, BinderPointsAreTheGivenNodesCentresInTheEffectsUnits) {
    GameAnimeMWNode* n = make();
    const MIRNEngine_InstanceCallbackParameters& c = rec.callbacks;
    ASSERT_NE(c.pBinderSenderCount, nullptr);
    ASSERT_NE(c.pBinderMatrix, nullptr);
    void* user = rec.callbackUser;
    // The user pointer handed to the engine is the node itself, which is how the plain function
    // callbacks find their points.
    EXPECT_EQ(user, n);
    EXPECT_EQ(c.pBinderSenderCount(user), 0) << "none until the scene names them";
    EXPECT_EQ(c.pBinderReceiverCount(user), 0);
    engine::Node* sender = engine::Node::create();
    engine::Node* receiver = engine::Node::create();
    sender->setContentSize(engine::Size(20, 40));
    sender->setPosition(engine::Vec2(420, 580));  // centre (430, 600)
    receiver->setPosition(engine::Vec2(320, 480));
    n->setBinderPoints({sender}, {receiver});
    // One reference from create and one from the effect node, which keeps the point alive while
    // the engine may ask for it.
    EXPECT_EQ(sender->getReferenceCount(), 2u) << "retained";
    ASSERT_EQ(c.pBinderSenderCount(user), 1);
    ASSERT_EQ(c.pBinderReceiverCount(user), 1);
    // The engine refers to a point by this number and passes it back in the shape of a pointer;
    // sender and receiver numbers must differ.
    const uint32_t s = c.pBinderSenderUnique(user, 0), r = c.pBinderReceiverUnique(user, 0);
    EXPECT_NE(s, r);
    float m[16];
    // The number returns as the second argument, with 0 for a sender and 1 for a receiver. The
    // sender's centre (430, 600) lies (110, 120) from the view's centre (320, 480), which makes
    // (1.1, 1.2) units.
    ASSERT_TRUE(c.pBinderMatrix(user, reinterpret_cast<void*>(uintptr_t(s)), 0, "Hand", m));
    // From the 640 x 960 view's centre, a hundred points a unit.
    EXPECT_FLOAT_EQ(m[12], 1.1f);
    EXPECT_FLOAT_EQ(m[13], 1.2f);
    // Elements 12 and 13 carry the position; the ones checked here belong to an unscaled matrix.
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[15], 1.0f);
    ASSERT_TRUE(c.pBinderMatrix(user, reinterpret_cast<void*>(uintptr_t(r)), 1, "Hand", m));
    // The receiver has no size and stands on the view's centre, so its offset is zero on both
    // axes.
    EXPECT_FLOAT_EQ(m[12], 0.0f);
    EXPECT_FLOAT_EQ(m[13], 0.0f);
    EXPECT_FALSE(c.pBinderMatrix(user, nullptr, 0, "Hand", m)) << "no point 0";
    // A number that no sender has is refused rather than answered with some other point.
    EXPECT_FALSE(c.pBinderMatrix(user, reinterpret_cast<void*>(uintptr_t(s + 1)), 0, "Hand", m));
    n->setBinderPoints({}, {});
    EXPECT_EQ(sender->getReferenceCount(), 1u) << "let go when replaced";
    EXPECT_EQ(c.pBinderSenderCount(user), 0);
}

TEST_F(GameAnimeMWNodeTest, TheFirstNodeSetsTheEngineUpOnceWithTheGamesRecord) {
    make();
    make();
    EXPECT_EQ(rec.count("InitializeFor2D"), 1u);
    // The data handle is dropped as soon as the instance exists, so a node does not hold it. The
    // second node's calls come after these five and contain no further set-up.
    EXPECT_EQ(std::vector<std::string>(rec.calls.begin(), rec.calls.begin() + 5),
              (std::vector<std::string>{"InitializeFor2D", "CreateData_FromFile", "CreateInstance", "DeleteData",
                                        "SetLowSpecMode"}));
    engine::Settings& s = engine::Settings::shared();
    const MIRNEngine_InitializeParameters& p = rec.record;
    EXPECT_EQ(p.CacheBufferMemorySize, uint32_t(s.getInt("game.effects.cache_buffer_bytes")));
    EXPECT_EQ(p.RenderCommandBufferMemorySize, uint32_t(s.getInt("game.effects.render_command_bytes")));
    EXPECT_EQ(p.VertexCacheSize, uint32_t(s.getInt("game.effects.vertex_cache_bytes")));
    EXPECT_EQ(p.IndexCacheSize, uint32_t(s.getInt("game.effects.index_cache_bytes")));
    EXPECT_EQ(p.CatchUpFrameLimit, uint32_t(s.getInt("game.effects.catch_up_frame_limit")));
    // The setting counts blocks while the record takes a memory size, so the two differ; what is
    // pinned is that the size is larger than the count.
    EXPECT_GT(p.UnitInstanceMemorySize, uint32_t(s.getInt("game.effects.unit_instance_blocks")));
    EXPECT_EQ(p.DeviceType, 0u);
    ASSERT_NE(p.pDeviceParameter, nullptr);
    // Read after the set-up call has returned, so the value pointed to has to outlive that call.
    EXPECT_EQ(*static_cast<const uint32_t*>(p.pDeviceParameter), 2u) << "OpenGL ES 2";
    EXPECT_EQ(p.ObjectMaxCount, 128u);
    EXPECT_EQ(p.InstanceMaxCount, 1024u);
    EXPECT_EQ(p.DisableLoaderThread, 1);
    EXPECT_EQ(p.UseSingleThread, 0);
    EXPECT_EQ(p.MemoryMode, 1u);
    EXPECT_NE(p.pOnLoadBinary, nullptr);
    EXPECT_NE(p.pOnLoadTexture, nullptr);
    EXPECT_NE(p.pOnLoadReferenceVfx, nullptr) << "referenced packages come through the game's files too";
    EXPECT_EQ(p.pOnCreateTexture, nullptr);
    void* block = p.pAllocateCallback(64, MIRNEngine_MemoryAllocationType(0), "t", 1, "t");
    ASSERT_NE(block, nullptr);
    p.pReleaseCallback(block);
    // Releasing null must be accepted, as with free.
    p.pReleaseCallback(nullptr);
    EXPECT_EQ(rec.viewport.FlipX, 0);
    EXPECT_EQ(rec.viewport.FlipY, 1);
    EXPECT_FLOAT_EQ(rec.viewport.PixelsPerUnit, 100);
    // A path given without a root is looked up in the archive.
    EXPECT_EQ(rec.path, "archive://effect/hit.vfxb");
}

TEST_F(GameAnimeMWNodeTest, PlayThreeWithWaitTwoReachesTheEngineInTheSixthUpdate) {
    GameAnimeMWNode* node = make();
    node->setWaitFrames(2);
    node->Play(3);
    EXPECT_EQ(rec.count("Play"), 0u) << "nothing before an update";
    // Play's delay of 3 and the 2 wait frames use up five updates, and the next one starts the
    // effect: 3 + 2 + 1 = 6.
    EXPECT_EQ(updateOf(node, "Play"), 6);
    EXPECT_EQ(node->getState(), GameAnimeMWNode::Playing);
    EXPECT_FLOAT_EQ(rec.lastSpeed, 1.0f);
}

TEST_F(GameAnimeMWNodeTest, TwoTriggersQueuedBeforePlayGoOutInTwoUpdatesInOrder) {
    GameAnimeMWNode* node = make();
    node->setWaitFrames(1);
    node->addTrigger(4);
    node->addTrigger(9);
    node->Play(0);
    // The step is zero seconds throughout: waiting and the trigger queue go by the number of
    // updates, not by elapsed time.
    node->update(0);
    EXPECT_TRUE(rec.triggers.empty()) << "the wait frame holds them back";
    node->update(0);
    EXPECT_EQ(rec.triggers, std::vector<int>{4});
    // One trigger leaves per update, oldest first, so 9 has to wait for this one.
    node->update(0);
    EXPECT_EQ(rec.triggers, (std::vector<int>{4, 9}));
    // The queue is empty now, and nothing is sent twice.
    node->update(0);
    EXPECT_EQ(rec.triggers.size(), 2u);
}

TEST_F(GameAnimeMWNodeTest, ANodeWhoseFileDoesNotLoadFinishesAtTheUpdateAfterPlay) {
    // Must come before make(), because the file is loaded while the node is created.
    rec.dataLoads = false;
    GameAnimeMWNode* node = make();
    EXPECT_FALSE(node->hasInstance());
    EXPECT_EQ(rec.count("CreateInstance"), 0u);
    int finished = 0;
    node->setFinishCallback([&](GameAnimeNode* n) {
        ++finished;
        EXPECT_EQ(n, node);
    });
    MWNodeManager::shared()->addAnime(node);
    node->Play(0);
    // With no instance there is nothing to wait for, so this update finishes the node and calls
    // back at once. Callers waiting for the end of an effect are thus not left hanging by a
    // missing file.
    node->update(0);
    EXPECT_TRUE(node->IsFinished());
    EXPECT_EQ(finished, 1);
    node->update(0);
    EXPECT_EQ(finished, 1) << "once";
    EXPECT_EQ(rec.count("Play"), 0u) << "no instance to play";
    // Finishing alone does not take the node out; the manager drops it in its own step.
    MWNodeManager::shared()->update(0);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u) << "a finished node leaves the manager";
}

TEST_F(GameAnimeMWNodeTest, AfterAFailedSetUpNoEngineCallIsMade) {
    rec.startSucceeds = false;
    GameAnimeMWNode* first = make();
    GameAnimeMWNode* second = make();
    // The second node does not try again, and neither node goes on to load data.
    EXPECT_EQ(rec.calls, std::vector<std::string>{"InitializeFor2D"}) << "tried once, remembered";
    EXPECT_FALSE(first->hasInstance());
    EXPECT_FALSE(second->hasInstance());
    MWNodeManager::shared()->addAnime(first);
    first->Play(0);
    first->addTrigger(1);
    first->update(0);
    // The manager's step, which otherwise calls Update and the draw set-up, must also keep away
    // from the engine, and so must the explicit Setup below.
    MWNodeManager::shared()->update(1.0f / 60);
    GameAnimeMWNode::Setup();
    EXPECT_TRUE(GameAnimeMWNode::getTextureNames(FilePath("effect/hit.vfxb")).empty());
    GameAnimeMWNode::deleteInstance();
    EXPECT_EQ(rec.calls, std::vector<std::string>{"InitializeFor2D"}) << "no shut-down of a start that failed";
    EXPECT_TRUE(first->IsFinished());
}

TEST_F(GameAnimeMWNodeTest, ANodeOutlivingTheEngineNeverTouchesItsGoneInstance) {
    // Created directly instead of through make(), because the node is released in the body and
    // TearDown would release it again.
    GameAnimeMWNode* node = GameAnimeMWNode::create(FilePath("effect/hit.vfxb"), 0);
    ASSERT_TRUE(node->hasInstance());
    GameAnimeMWNode::deleteInstance();
    // Drops the calls of creation and shut-down, so the list shows just what the orphaned node
    // does from here on.
    rec.calls.clear();
    EXPECT_FALSE(node->hasInstance()) << "freed with the engine";
    node->Stop();
    node->KickTrigger(1);
    node->Play(0);
    node->update(0);
    EXPECT_TRUE(node->IsFinished());
    node->release();
    // front() is evaluated only when the expectation fails, and then the list has an element.
    EXPECT_TRUE(rec.calls.empty()) << rec.calls.front();
    GameAnimeMWNode* fresh = make();
    EXPECT_TRUE(fresh->hasInstance()) << "a later node starts the engine again";
    // One, not two: the earlier set-up was cleared from the list above.
    EXPECT_EQ(rec.count("InitializeFor2D"), 1u);
}

TEST_F(GameAnimeMWNodeTest, TheFrameStepAdvancesInSixtiethsThenSetsUpTheDrawing) {
    MWNodeManager::shared()->update(1.0f / 60);
    // The manager may be stepped each frame before any effect was made; it waits for the set-up
    // rather than starting it.
    EXPECT_TRUE(rec.calls.empty()) << "nothing before the engine is set up";
    GameAnimeMWNode::Setup();
    rec.calls.clear();
    MWNodeManager::shared()->update(0.5f);
    // Time moves on first and the drawing is prepared afterwards, so the frame shows the state
    // just reached.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"Update", "SetupDraw", "SetupDrawByView"}));
    // The engine counts in frames of a sixtieth: 0.5 s x 60 = 30.
    EXPECT_FLOAT_EQ(rec.lastUpdate, 30.0f);
    GameAnimeMWNode::deleteInstance();
    EXPECT_EQ(rec.calls.back(), "Uninitialize");
}

TEST_F(GameAnimeMWNodeTest, PauseTwiceThenOneResumeTogglesTwiceAndSpeedOnlyOnChange) {
    GameAnimeMWNode* node = make();
    node->Pause();
    node->Pause();
    // The engine's Pause is a toggle, so a second one would set the effect going again; the node
    // remembers that it is paused and sends nothing.
    EXPECT_EQ(rec.count("Pause"), 1u);
    node->resumeAnime();
    EXPECT_EQ(rec.count("Pause"), 2u) << "the engine's pause toggles back: playing again";
    node->resumeAnime();
    // Likewise a resume without a pause must send nothing, or it would pause the running effect.
    EXPECT_EQ(rec.count("Pause"), 2u);
    node->SetPlaySpeedRatio(1.0f);
    // 1 is already the ratio, so the engine is not told.
    EXPECT_EQ(rec.count("SetSpeed"), 0u);
    node->SetPlaySpeedRatio(2.0f);
    EXPECT_EQ(rec.count("SetSpeed"), 1u);
    EXPECT_FLOAT_EQ(node->GetPlaySpeedRatio(), 2.0f);
    node->Play(0);
    node->update(0);
    // Play writes lastSpeed as well, so a start at plain speed 1 would show up here.
    EXPECT_FLOAT_EQ(rec.lastSpeed, 2.0f) << "plays at the stored ratio";
    node->setOpacity(51);
    // A lower bound, since other steps may send the alpha too.
    EXPECT_GE(rec.count("SetModulateAlpha"), 1u);
}

TEST_F(GameAnimeMWNodeTest, AFinishedInstanceEndsThePlayOnceAndTheManagerDropsIt) {
    GameAnimeMWNode* node = make();
    int finished = 0;
    node->setFinishCallback([&](GameAnimeNode*) { ++finished; });
    MWNodeManager::shared()->addAnime(node);
    node->Play(0);
    node->update(0);
    EXPECT_EQ(node->getState(), GameAnimeMWNode::Playing);
    // The fake still answers that it is playing, so this update must leave the node unfinished.
    node->update(0);
    MWNodeManager::shared()->update(0);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 1u) << "still playing";
    // Stands for the engine reporting the end of the effect; the node notices at its next update.
    rec.playing = false;
    node->update(0);
    EXPECT_EQ(finished, 1);
    MWNodeManager::shared()->update(0);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
}

TEST_F(GameAnimeMWNodeTest, ExistIgnoresPlayingNodesAndMatchesSignedScales) {
    GameAnimeMWNode* node = make();
    node->setPositionUI(10, 20);
    node->setWaitFrames(3);
    node->setScale(-2, 2);
    node->setRotation3D(engine::Vec3(0, 0, 45));
    MWNodeManager* m = MWNodeManager::shared();
    m->addAnime(node);
    const engine::Vec3 r(0, 0, 45);
    // The arguments are position, wait frames, scale size and a mirror flag for each axis: the
    // scale (-2, 2) matches size 2 with the first flag set. Each check below changes one of them
    // and must fail.
    EXPECT_TRUE(m->exist(10, 20, 3, 2, true, false, r));
    EXPECT_FALSE(m->exist(10, 20, 3, 2, false, false, r));
    EXPECT_FALSE(m->exist(10, 20, 2, 2, true, false, r));
    EXPECT_FALSE(m->exist(10, 20, 3, 2, true, false, engine::Vec3()));
    EXPECT_TRUE(m->exist(10, 20, 3, 2, true, false, r, node->getFilePath()));
    EXPECT_FALSE(m->exist(10, 20, 3, 2, true, false, r, node->getFilePath() + "x")) << "another effect file";
    // Makes isPlaying answer true without a Play call.
    rec.playing = true;
    EXPECT_FALSE(m->exist(10, 20, 3, 2, true, false, r)) << "a playing node is no waiting request";
    // A null node is ignored and the list stays as it was.
    m->remove(nullptr);
    EXPECT_EQ(m->getCount(), 1u);
}

TEST_F(GameAnimeMWNodeTest, TheCacheStopsWhatItHoldsByKeyAndAnAbsentKeyChangesNothing) {
    GameAnimeMWNode* node = make();
    MWNodeManager::shared()->addAnime(node);
    EffectCache* cache = EffectCache::shared();
    cache->set("hit", node);
    // Clearing a key that is not there must leave the entry under "hit" and its node alone.
    cache->clear("other");
    EXPECT_EQ(cache->getCount(), 1u);
    EXPECT_EQ(rec.count("Stop"), 0u);
    GameAnimeMWNode* second = make();
    // Replacing an entry does not stop the old node yet: the old entry lives on until the
    // autorelease pool lets it go.
    cache->set("hit", second);
    EXPECT_EQ(cache->getCount(), 1u) << "replaced";
    EXPECT_EQ(cache->get("hit")->getNode(), second);
    cache->clear("hit");
    EXPECT_EQ(cache->getCount(), 0u);
    // This Stop belongs to the second node, which was not given to the manager; the one node the
    // manager still counts is the first.
    EXPECT_EQ(rec.count("Stop"), 1u) << "the entry cleared by key";
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 1u) << "the replaced entry still waits for its release";
    // Draining the pool frees the replaced entry, which then stops the first node and takes it out
    // of the manager.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(rec.count("Stop"), 2u) << "a released entry clears what it holds";
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
}

TEST_F(GameAnimeMWNodeTest, TextureNamesComeInTableOrder) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // they are read.
    std::ofstream(storage + "names.vfxb") << "bytes";
    rec.textureNames = {"fire", "smoke"};
    EXPECT_EQ(GameAnimeMWNode::getTextureNames(FilePath("storage://names.vfxb")),
              (std::vector<std::string>{"fire", "smoke"}));
    // Two calls: one to learn how many names there are, one to fetch them.
    EXPECT_EQ(rec.count("GetTextureResourceTable"), 2u);
}

TEST_F(GameAnimeMWNodeTest, LoadCallbacksRefuseNamesThatLeaveTheirFolder) {
    // Same base name, different ending and contents: the callbacks add the ending themselves, so
    // the bytes tell which file was read.
    std::ofstream(storage + "tex.dds") << "DDS!";
    std::ofstream(storage + "tex.vfxb") << "VFX!";
    struct Case {
        const char* name;
        const char* folder;
        uint32_t size;
    };
    // Only the first case may deliver bytes. The others try a parent step or an absolute path in
    // the name, a root inside the name, a parent step in the folder, an empty folder, and a file
    // that does not exist.
    const Case cases[] = {
        {"tex", "storage://fx", 4},
        {"../tex", "storage://fx", 0},
        {"/etc/tex", "storage://fx", 0},
        {"archive://tex", "storage://fx", 0},
        {"tex", "storage://../fx", 0},
        {"tex", "", 0},
        {"missing", "storage://fx", 0},
    };
    using Callback = bool (*)(const char*, const char*, void*, void**, uint32_t*);
    const struct {
        Callback load;
        const char* contents;
    } callbacks[] = {{&GameAnimeMWNode::onLoadTexture, "DDS!"}, {&GameAnimeMWNode::onLoadReferenceVfx, "VFX!"}};
    for (const auto& callback : callbacks) {
        SCOPED_TRACE(callback.contents);
        for (const Case& c : cases) {
            // The callback loads when it finds a null buffer here and gives the memory back when
            // it finds one set, so each case must start from null.
            void* buffer = nullptr;
            // A value no case expects, so a size of 0 shows that the callback wrote it.
            uint32_t size = 99;
            // A refused name still reports success, with a non-null buffer of size 0, so the
            // caller needs no separate failure path.
            EXPECT_TRUE(callback.load(c.name, c.folder, nullptr, &buffer, &size)) << c.name;
            EXPECT_NE(buffer, nullptr) << c.name;
            EXPECT_EQ(size, c.size) << c.name;
            // Compares only when four bytes really came; a refused name's buffer has nothing to
            // read.
            if (c.size == 4 && size == 4) {
                EXPECT_EQ(std::memcmp(buffer, callback.contents, 4), 0);
            }
            EXPECT_TRUE(callback.load(c.name, c.folder, nullptr, &buffer, &size)) << "given back";
            EXPECT_EQ(buffer, nullptr);
        }
    }
    // Here the whole path comes in one string: one climbs out of its root, one has no root, one
    // puts an absolute path after the root.
    for (const char* bad : {"storage://../x", "x.vfxb", "storage:///etc/passwd"}) {
        void* buffer = nullptr;
        uint32_t size = 99;
        EXPECT_TRUE(GameAnimeMWNode::onLoadBinary(bad, &buffer, &size)) << bad;
        EXPECT_EQ(size, 0u) << bad;
        // The second call with the same buffer returns the memory.
        GameAnimeMWNode::onLoadBinary(bad, &buffer, &size);
    }
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_TRUE(GameAnimeMWNode::onLoadBinary("storage://tex.dds", &buffer, &size));
    EXPECT_EQ(size, 4u);
    GameAnimeMWNode::onLoadBinary("storage://tex.dds", &buffer, &size);
}

}  // namespace

namespace {

// The real engine under the shared GL context, and the node's drawing.
class GameAnimeMWNodeGLTest : public tv2test::GameRenderSceneFixture {
protected:
    void TearDown() override {
        tv2test::GameWorld::reset();
        resetEngine();  // the last node references go while the recording table still answers
        GameAnimeMWNode::deleteInstance();
        resetMWEngineCalls();
        g_rec = nullptr;
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // Used by the drawing test alone; the other tests of this fixture leave the real engine's
    // table in place.
    Recorder rec;
};

TEST_F(GameAnimeMWNodeGLTest, TheRealEngineStartsFromTheGamesRecordAndANodeWithoutDataFinishes) {
    if (IsSkipped()) return;
    GameAnimeMWNode::Setup();
    ASSERT_TRUE(GameAnimeMWNode::isEngineReady()) << "the settings' sizes pass the engine's checks";
    // No package loads yet: the node's instance never plays.
    GameAnimeMWNode* node = GameAnimeMWNode::create(FilePath("effect/none.vfxb"), 1);
    MWNodeManager::shared()->addAnime(node);
    node->Play(0);
    node->update(0);
    EXPECT_TRUE(node->IsFinished());
    MWNodeManager::shared()->update(1.0f / 60);
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
    // This fixture keeps no list of nodes, so each test gives back create's reference itself,
    // before the engine is shut down.
    node->release();
    GameAnimeMWNode::deleteInstance();
    EXPECT_FALSE(GameAnimeMWNode::isEngineReady());
}

// A package naming another finds it beside itself, through the game's own
// file callbacks: the engine gives the referencing package's folder.
TEST_F(GameAnimeMWNodeGLTest, APackageNamingAnotherLoadsItFromItsOwnFolder) {
    if (IsSkipped()) return;
    std::string dir = ::testing::TempDir() + "mwrefXXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    engine::FileUtils::getInstance()->setWritablePath(dir + "/");
    // Both packages lie side by side at the top of the storage folder, while the path below names
    // a folder fx; the load finds them all the same.
    std::ofstream(dir + "/burst.vfxb", std::ios::binary) << effects_test::VfxbFixture("burst");
    std::ofstream(dir + "/spark.vfxb", std::ios::binary) << effects_test::VfxbFixture("spark");
    GameAnimeMWNode::Setup();
    ASSERT_TRUE(GameAnimeMWNode::isEngineReady());
    // Taken after the set-up, because the work data belongs to the running engine, and before the
    // node, so that the difference counts what this one load adds.
    const uint32_t before = MIRNCore::Engine::m_pWorkData->objectCount;
    GameAnimeMWNode* node = GameAnimeMWNode::create(FilePath("fx/burst.vfxb", FilePath::Storage), 0);
    EXPECT_EQ(node->getFilePath(), "storage://fx/burst.vfxb");
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData->objectCount, before + 2) << "the package and the one it names";
    node->release();
    GameAnimeMWNode::deleteInstance();
    std::filesystem::remove_all(dir);
}

// A loaded package now plays: the node stays unfinished while its instance
// plays and finishes once it is stopped.
TEST_F(GameAnimeMWNodeGLTest, ANodeOfALoadedPackagePlaysUntilStopped) {
    if (IsSkipped()) return;
    std::string dir = ::testing::TempDir() + "mwplayXXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    engine::FileUtils::getInstance()->setWritablePath(dir + "/");
    std::ofstream(dir + "/endless.vfxb", std::ios::binary) << effects_test::VfxbFromText(
        "Guid tag MIRN Ver u32 0x01010101 Name str \"endless\" Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 2 }");
    GameAnimeMWNode::Setup();
    ASSERT_TRUE(GameAnimeMWNode::isEngineReady());
    GameAnimeMWNode* node = GameAnimeMWNode::create(FilePath("endless.vfxb", FilePath::Storage), 0);
    MWNodeManager::shared()->addAnime(node);
    node->Play(0);
    for (int frame = 0; frame < 10; ++frame) {
        // The node's update hands the play to the engine and the manager's step then advances it,
        // so the node already counts as playing in round 0.
        node->update(0);
        MWNodeManager::shared()->update(1.0f / 60);
        EXPECT_TRUE(node->IsPlaying()) << frame;
        EXPECT_FALSE(node->IsFinished()) << frame;
    }
    node->Stop();
    // The engine gets a step to carry out the stop before the node's update asks whether the
    // instance still plays.
    MWNodeManager::shared()->update(1.0f / 60);
    node->update(0);
    EXPECT_TRUE(node->IsFinished());
    node->release();
    GameAnimeMWNode::deleteInstance();
    std::filesystem::remove_all(dir);
}

TEST_F(GameAnimeMWNodeGLTest, AShownNodeDrawsItsInstanceInItsOwnCommandAndEntersTheSchedule) {
    if (IsSkipped()) return;
    // The recorder must be in place before the table, and the table before the node, whose
    // creation already calls it.
    g_rec = &rec;
    recordingTable();
    GameAnimeMWNode* node = GameAnimeMWNode::create(FilePath("effect/hit.vfxb"), 0);
    scene->addChild(node);
    // The scene holds the node from here on, so the pointer stays good until removeFromParent.
    node->release();
    renderFrame();
    EXPECT_EQ(rec.count("SetTransform"), 1u);
    EXPECT_EQ(rec.count("DrawSingle"), 1u);
    EXPECT_EQ(engine::GLStateCache::shared().currentProgram(), 0u) << "the engine started from a reset state";
    node->Play(0);
    // No update() by hand: the scene's own schedule has to bring the node to its Play.
    stepFrames(1);
    EXPECT_EQ(rec.count("Play"), 1u) << "scheduled while in the running scene";
    // The stepped frame may have drawn as well, so the hidden frame is compared with the count so
    // far instead of a fixed number.
    const size_t drawn = rec.count("DrawSingle");
    node->setVisible(false);
    renderFrame();
    EXPECT_EQ(rec.count("DrawSingle"), drawn) << "hidden: not drawn";
    // Drops the scene's reference while the recording table still answers; the pointer must not be
    // used afterwards.
    node->removeFromParent();
}

}  // namespace
