// The engine's frame update: the requests pass, the playing step with its
// trigger kicks, catch-up, zero steps, draw registration and update jobs,
// the host parameters reaching the tree, and the update-post pass.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

class FrameUpdate : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
    // The page limit is static and outlives the test, so it is put back before the base class
    // tears the core down.
    void TearDown() override {
        if (savedPageBytes_ != 0) CacheAllocator::m_MaxBytes = savedPageBytes_;
        TreeFixture::TearDown();
    }
    // Looks the tree up afresh on each call. It is null once the instance has stopped, and a
    // looping instance gets its tree rebuilt, so don't keep the pointer across such a frame.
    static PackageInstance* RootOf(Instance h) { return Entry(h).m_pPackageInstance; }
    // Hangs a recording node under the root. Its endless life keeps it from ending by itself, so
    // its counters tell how often the tree's passes reached it.
    RecordingNode* NodeUnder(Instance h, const char* name) {
        PackageInstance* root = RootOf(h);
        return RecordingNode::Under(root, RecordingNode::Parameter(root, 1000.0f, eLifeControlType_Endless), &log_,
                                    name);
    }
    // Sets the page limit to 0 so that the next frame gets no cache memory. Call it once per test:
    // a second call would save the 0 and TearDown would then restore nothing.
    void FillCachePages() {
        savedPageBytes_ = CacheAllocator::m_MaxBytes;
        CacheAllocator::m_MaxBytes = 0;
    }

    // 0 means the limit was not touched.
    uint32_t savedPageBytes_ = 0;
};

}  // namespace

TEST_F(FrameUpdate, StepsTooSmallPausedOrHiddenAreZeroAndMarkedSo) {
    struct Case {
        float frames, speed;
        bool pause, stopAtHide, zero;
        const char* what;
    };
    // The step is judged in whole thousandths of a frame: 0.0004 * 1000 = 0.4 truncates to 0,
    // while 0.001 * 1000 = 1 still steps. Pausing, or being hidden with the stop-at-hide flag,
    // gives the same zero step whatever the product is.
    const Case cases[] = {
        {0.0004f, 1.0f, false, false, true, "(int)(0.4) is 0"},
        {1.0f, 0.0005f, false, false, true, "speed 0.0005"},
        {1.0f, 0.001f, false, false, false, "speed 0.001 steps"},
        {1.0f, 1.0f, true, false, true, "paused"},
        {1.0f, 1.0f, false, true, true, "not drawn since its last update"},
        {2.0f, 1.5f, false, false, false, "frames times speed"},
    };
    for (const Case& c : cases) {
        const Instance h = Played("EMT u32 2");
        ASSERT_NE(RootOf(h), nullptr) << c.what;
        SetSpeed(h, c.speed);
        SetUpdateStopAtHide(h, c.stopAtHide);
        if (c.pause) Pause(h);
        Frame(c.frames);
        PackageInstance* root = RootOf(h);
        EXPECT_EQ(root->m_StepIsZero, c.zero ? 1 : 0) << c.what;
        // A zero step must also show as a delta of exactly 0, not as the tiny product; otherwise
        // it is frames times speed, 2 * 1.5 = 3 in the last case.
        EXPECT_EQ(root->GetTime().deltaFrame, c.zero ? 0.0f : c.frames * c.speed) << c.what;
        DeleteInstance(h);
        Frame();
    }
}

TEST_F(FrameUpdate, OneDrawReEnablesSteppingOfAStopAtHideInstanceForOneFrame) {
    const Instance h = Played("EMT u32 2 bSUH u32 1");
    // Nothing has drawn the tree yet, so its first frame here is already a zero step.
    Frame();
    EXPECT_EQ(RootOf(h)->m_StepIsZero, 1);
    RootOf(h)->m_DrawnCount = 1;  // a layer draw
    Frame();
    EXPECT_EQ(RootOf(h)->m_StepIsZero, 0);
    EXPECT_EQ(RootOf(h)->m_DrawnCount, 0) << "the update job clears it";
    // The count was used up by the frame before, so without another draw the tree stands still
    // again.
    Frame();
    EXPECT_EQ(RootOf(h)->m_StepIsZero, 1);
}

TEST_F(FrameUpdate, APausedTreeIsStillListedForDrawing) {
    const Instance h = Played("EMT u32 2 DTLT u32 5");
    // The flags are set by hand because this package holds no particles that would set them.
    Entry(h).m_Flags |= eInstanceFlag_HasPolygonParticle | eInstanceFlag_HasProjectionParticle;
    Pause(h);
    Frame();
    // The work data stays in place between updates, so the reference also shows the lists of the
    // second frame below.
    const Engine::WorkData& w = *Engine::m_pWorkData;
    ASSERT_EQ(w.layerLists[5].count, 1u);
    EXPECT_EQ(w.layerLists[5].items[0], &Entry(h));
    ASSERT_EQ(w.projectionCount, 1u);
    EXPECT_EQ(w.projectionItems[0], &Entry(h));
    EXPECT_EQ(w.layerLists[0].count, 0u);
    EXPECT_EQ(RootOf(h)->m_StepIsZero, 1);
    // Only the projection flag goes, so the layer list must keep its one entry while the
    // projection list becomes empty. The cast is needed because ~ widens the flag to int.
    Entry(h).m_Flags &= uint8_t(~eInstanceFlag_HasProjectionParticle);
    Frame();
    EXPECT_EQ(w.layerLists[5].count, 1u) << "the lists are emptied every update";
    EXPECT_EQ(w.projectionCount, 0u);
}

TEST_F(FrameUpdate, ADrawLayerOutsideTheSixteenListsIsNotListed) {
    const Instance h = Played("EMT u32 2");
    Entry(h).m_Flags |= eInstanceFlag_HasPolygonParticle;
    // The lists are numbered 0 to 15, which makes 16 the first value outside them.
    SetDrawLayer(h, eDrawLayerType(16));
    Frame();
    const Engine::WorkData& w = *Engine::m_pWorkData;
    for (const Engine::LayerList& list : w.layerLists) EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(w.projectionCount, 0u) << "nothing written past the lists";
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing);
}

TEST_F(FrameUpdate, AnEndedTreeIsStoppedOrWithTheLoopFlagPlayedAgainWithANewSeed) {
    // Ending takes two updates: the one in which the tree ends only requests the stop, and the
    // next one carries it out and removes the tree.
    const Instance once = Played("");  // exit mode 0 and no items: ends after its first frame
    EXPECT_EQ(Entry(once).m_State, eInstanceState_StopRequested);
    Frame();
    EXPECT_EQ(Entry(once).m_State, eInstanceState_Idle);
    EXPECT_EQ(RootOf(once), nullptr);

    const Instance again = CreateInstance(Load(""), nullptr);
    // With the loop flag the end asks for a new play instead of a stop. The package is empty, so
    // each rebuilt tree ends in its first frame too and the state is PlayRequested after every
    // update here.
    Play(again, 1.0f, true);
    Frame();
    EXPECT_EQ(Entry(again).m_State, eInstanceState_PlayRequested);
    // Read before the next frame, because that frame replaces the tree and its generator.
    const uint32_t firstSeedWord = RootOf(again)->m_Random.X();
    Frame();
    ASSERT_NE(RootOf(again), nullptr);
    EXPECT_NE(RootOf(again)->m_Random.X(), firstSeedWord) << "rebuilt with the engine's next seed";
    EXPECT_EQ(Entry(again).m_State, eInstanceState_PlayRequested);

    // bFRS selects the fixed seed, so here the rebuilt tree must start from the same generator
    // word.
    const Instance fixed = CreateInstance(Load("bFRS u32 1"), nullptr);
    Play(fixed, 1.0f, true);
    Frame();
    const uint32_t fixedWord = RootOf(fixed)->m_Random.X();
    Frame();
    EXPECT_EQ(RootOf(fixed)->m_Random.X(), fixedWord) << "a fixed seed replays the same";
}

TEST_F(FrameUpdate, ASkipToOneHundredTwentyFromFrameThirtyPointSevenRunsNinetyFrames) {
    const Instance h = Played("EMT u32 2", 30.7f);
    ASSERT_FLOAT_EQ(RootOf(h)->GetTime().totalFrame, 30.7f);
    RecordingNode* n = NodeUnder(h, "n");
    // The whole part of the current time counts: 120 - 30 = 90 frames of catch-up take 30.7 to
    // 120.7, and the frame's normal step then ends at 121.7.
    RootOf(h)->m_SkipToFrame = 120;
    Frame();
    EXPECT_EQ(n->m_SetupCount, 91u) << "90 catch-up frames and this frame's step";
    EXPECT_EQ(n->m_UpdateCount, 91u);
    // Catch-up frames are complete ones: set-up, update and update-post each run for them, not
    // just a jump of the clock.
    EXPECT_EQ(n->m_UpdatePostCount, 91u);
    EXPECT_EQ(RootOf(h)->m_SkipToFrame, 0);
    EXPECT_FLOAT_EQ(RootOf(h)->GetTime().totalFrame, 121.7f);
}

TEST_F(FrameUpdate, AFarSkipRunsAtMostTheCatchUpLimitPerUpdate) {
    EXPECT_EQ(Engine::m_pWorkData->parameter.CatchUpFrameLimit, kDefaultCatchUpFrameLimit) << "0 selects 600";
    EXPECT_EQ(kDefaultCatchUpFrameLimit, 600u);
    // Set after the core has started and before the skip, so this test does not need 600 frames to
    // reach the limit.
    Engine::m_pWorkData->parameter.CatchUpFrameLimit = 50;
    const Instance h = Played("EMT u32 2", 30.7f);
    RecordingNode* n = NodeUnder(h, "n");
    RootOf(h)->m_SkipToFrame = 200;
    // The normal step of each update also moves towards the target. Three updates of 51 take 30.7
    // to 183.7, so 200 - 183 = 17 frames remain for the fourth, and the skip request stays set
    // until they are done.
    const uint32_t expected[] = {51, 102, 153, 171};  // 50 + 1, ..., the last 17 + 1
    for (uint32_t setups : expected) {
        Frame();
        EXPECT_EQ(n->m_SetupCount, setups);
    }
    EXPECT_EQ(RootOf(h)->m_SkipToFrame, 0);
    EXPECT_FLOAT_EQ(RootOf(h)->GetTime().totalFrame, 201.7f);
}

TEST_F(FrameUpdate, KicksAreServedInQueueOrderBeforeTheStepEvenWhilePaused) {
    const Instance h = Played("EMT u32 2");
    NodeUnder(h, "n");
    Pause(h);
    // The numbers are neither rising nor falling, so serving the queue sorted or from its back
    // would change the log.
    KickTrigger(h, 3);
    KickTrigger(h, 1);
    KickTrigger(h, 2);
    // The whole log is compared below, so entries from before this frame have to go first.
    log_.clear();
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"n.OnKickTriggerEvent(3)", "n.OnKickTriggerEvent(1)",
                                              "n.OnKickTriggerEvent(2)"}));
    EXPECT_EQ(Entry(h).m_TriggerQueueCount, 0);
}

TEST_F(FrameUpdate, AKickOnAnExitModeOnePackageEndsItInThatUpdate) {
    const Instance h = Played("EMT u32 1");
    // Several frames without a kick show that the package does not end by itself; only then does
    // the kick prove anything.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing) << "exit mode 1 waits for a trigger";
    // The kick is served before the step, so the end it causes is noticed in the same update and
    // not one frame later.
    KickTrigger(h, 1);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_StopRequested);
}

TEST_F(FrameUpdate, AxisRowsOfLengthTwoDoubleTheCullingRadius) {
    // The culling sphere has its centre at (1, -2, 0) and a radius of 3 in the package's own
    // space.
    const Instance h = Played("EMT u32 2 BndX f32 1 BndY f32 -2 BndR f32 3");
    // Rows are the axes and row 3 is the position. The centre becomes 1 * (2, 0, 0) - 2 * (0, 0,
    // 2) + (10, 0, 0) = (12, 0, -4), and the radius 3 * 2 = 6.
    Matrix4x4 m = Matrix4x4::IDENTITY;
    m.m[0][0] = 2.0f;
    m.m[1][0] = 0.0f;
    m.m[1][1] = 0.0f;
    m.m[1][2] = 2.0f;  // Y axis turned onto Z, length 2
    m.m[2][1] = -2.0f;
    m.m[2][2] = 0.0f;
    m.m[3][0] = 10.0f;
    SetTransform(h, m);
    Frame();
    const InstanceHolder& e = Entry(h);
    EXPECT_EQ(e.m_WorldCullingRadius, 6.0f);
    EXPECT_EQ(e.m_WorldCullingCenter[0], 12.0f);
    EXPECT_EQ(e.m_WorldCullingCenter[1], 0.0f);
    EXPECT_EQ(e.m_WorldCullingCenter[2], -4.0f);
    // The flag is cleared once the new transform has been taken over.
    EXPECT_EQ(e.m_Flags & eInstanceFlag_TransformDirty, 0);
    // The scale is the length of the row, so turning the Y axis onto Z leaves it at 2.
    EXPECT_EQ(RootOf(h)->m_GlobalScale.y, 2.0f);
}

TEST_F(FrameUpdate, TheHostColourReachesTheTreeOnlyWhilePlaying) {
    const Instance h = Played("EMT u32 2");
    // Pause toggles: this call stops the instance and the second one below lets it run again.
    Pause(h);
    SetModulateColor(h, 0.5f, 0.5f, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(RootOf(h)->m_PivotModulateColor.w, 1.0f) << "a paused instance's parameters wait";
    Pause(h);
    Frame();
    EXPECT_EQ(RootOf(h)->m_PivotModulateColor.w, 0.25f);
    // The pivot colour and the tree's resulting colour agree in the same frame. Taking the
    // parameter over after the set-up would leave this value one frame behind.
    EXPECT_EQ(RootOf(h)->GetModulateColor().w, 0.25f) << "applied before the frame's set-up";
}

TEST_F(FrameUpdate, ACameraBillboardPackageTurnsToTheCameraEveryUpdate) {
    const Instance h = Played("EMT u32 2 bACB u32 1");
    Matrix4x4 scaled = Matrix4x4::IDENTITY;
    // A scale of 2 shows whether the turn keeps the length of the axes; with unit axes a lost
    // scale would go unnoticed.
    for (int r = 0; r < 3; ++r) scaled.m[r][r] = 2.0f;
    SetTransform(h, scaled);
    struct Case {
        float cameraX, cameraZ;
    };
    // Two camera places in a row on one instance: the second fails if the turn is made only once.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{10.0f, 0.0f}}) {
        // A view matrix takes world to camera, so a camera at (10, 0, 0) without rotation has the
        // translation (-10, 0, 0).
        Matrix4x4 view = Matrix4x4::IDENTITY;  // the camera's inverse: a plain move
        view.m[3][0] = -c.cameraX;
        view.m[3][2] = -c.cameraZ;
        // Called directly because the update needs the view as well as the frame count.
        MIRNCore::Update(EngineUpdateParameter{1.0f, &view});
        const Matrix3x4& w = RootOf(h)->m_WorldMatrix;
        EXPECT_NEAR(w.m[2][0], 2.0f * c.cameraX / 10.0f, 0.01f) << "Z row towards the camera, length kept";
        EXPECT_NEAR(w.m[2][2], 2.0f * c.cameraZ / 10.0f, 0.01f);
        EXPECT_NEAR(RootOf(h)->m_GlobalScale.x, 2.0f, 0.01f);
    }
}

TEST_F(FrameUpdate, AFullPageSkipsTheUpdatePassAndLeavesEveryListWithoutStorage) {
    const Instance h = Played("EMT u32 2");
    RecordingNode* n = NodeUnder(h, "n");
    // The counts are set by hand so that two lists of different types and priorities ask for sort
    // storage.
    RootOf(h)->DrawList(0, 3).Count = 2;
    RootOf(h)->DrawList(1, 0).Count = 1;
    // A normal frame first, so both lists hold a storage pointer that the failing frame has to
    // clear.
    Frame();
    ASSERT_NE(RootOf(h)->DrawList(0, 3).SortObjects, nullptr);
    ASSERT_NE(RootOf(h)->DrawList(1, 0).SortObjects, nullptr);
    // Saved after the good frame, so the checks below see only what the frame without memory adds.
    const uint32_t updates = n->m_UpdateCount, setups = n->m_SetupCount, posts = n->m_UpdatePostCount;
    FillCachePages();
    Frame();
    EXPECT_EQ(n->m_UpdateCount, updates) << "no update job this frame";
    EXPECT_EQ(n->m_SetupCount, setups + 1) << "its set-up ran";
    EXPECT_EQ(n->m_UpdatePostCount, posts + 1) << "and its update-post";
    // A pointer left from the earlier frame would refer to memory no longer meant for this list,
    // so each one must be null, including those that asked for nothing.
    for (uint32_t type = 0; type < kParticleDrawTypeCount; ++type)
        for (uint32_t priority = 0; priority < kParticleDrawPriorityCount; ++priority)
            EXPECT_EQ(RootOf(h)->DrawList(type, priority).SortObjects, nullptr) << type << "/" << priority;
}

TEST_F(FrameUpdate, UpdatePostRunsForAliveTreesOnly) {
    const Instance h = Played("EMT u32 2");
    RecordingNode* n = NodeUnder(h, "n");
    Frame();
    EXPECT_EQ(n->m_UpdatePostCount, 1u);
    // Disabling the root makes the tree count as ended: the next frame skips its update-post and
    // requests the stop.
    RootOf(h)->SwitchToDisable();
    Frame();
    EXPECT_EQ(n->m_UpdatePostCount, 1u);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_StopRequested);
}

// One scene run on a given job processor; its digest leaves out addresses.
class PipelineRun : public CoreFixture {
protected:
    // Runs the scene from start-up to Uninitialize on the given processor and returns one line per
    // instance. It checks with EXPECT because gtest's ASSERT macros need a function returning
    // void.
    std::string Run(IJobProcessor& jobs) {
        EngineInitializeParameter r = Record();
        r.pJobProcessor = &jobs;
        r.ObjectMaxCount = 8;
        r.InstanceMaxCount = 16;
        EXPECT_TRUE(Start(r));
        std::string image = VfxbFromText(
            "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
            "bDsF u32 1 DsFd { NeaB f32 1 NeaE f32 4 FarB f32 40 FarE f32 60 } }");
        const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        std::vector<Instance> instances;
        // Twelve instances at the speeds 0.5, 0.75 and 1, so the jobs do not carry equal work.
        for (int i = 0; i < 12; ++i) {
            instances.push_back(CreateInstance(o, nullptr));
            Play(instances.back(), 0.5f + 0.25f * float(i % 3), false);
        }
        // The trees are only built by an update, and the nodes below need a root to hang from.
        MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
        static const char* kNames[] = {"a", "b", "c"};
        for (size_t i = 0; i < instances.size(); ++i) {
            PackageInstance* root = Engine::m_pWorkData->instanceTable[instances[i].m_SlotIndex].m_pPackageInstance;
            BaseInstance* parent = root;
            // Lives run from 30 to 41 frames while 45 updates advance a tree by 22.5, 33.75 or 45,
            // so some nodes outlive the run and others do not.
            for (int k = 0; k < 3; ++k) {
                // a chain a > b > c, each drawing from the tree's generator
                parent = RecordingNode::Under(parent, RecordingNode::Parameter(parent, 30.0f + float(i), 
                                                                              eLifeControlType_LifeEnd),
                                              nullptr, kNames[k]);
            }
            // Instance i asks for i + 1 entries in priority i, so the storage requests all differ
            // in size.
            root->DrawList(0, i % 12).Count = int32_t(i + 1);
        }
        for (int frame = 0; frame < 45; ++frame) {
            for (size_t i = 0; i < instances.size(); ++i) {
                Matrix4x4 m = Matrix4x4::IDENTITY;
                m.m[3][0] = float(frame) * 0.5f + float(i);
                SetTransform(instances[i], m);
                // Exit mode 1 waits for a trigger, so this kick ends the trees of instances 0, 4
                // and 8 in the middle of the run.
                if (frame == 20 && i % 4 == 0) KickTrigger(instances[i], 2);
            }
            MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
        }
        // Floats are printed with the stream's default of six significant digits, so smaller
        // differences do not show; the generator words are the exact check for an extra or a
        // missing draw.
        std::ostringstream digest;
        for (const Instance& i : instances) {
            const InstanceHolder& e = Engine::m_pWorkData->instanceTable[i.m_SlotIndex];
            digest << int(e.m_State);
            // A stopped instance has no tree and leaves only its state on the line.
            if (const PackageInstance* root = e.m_pPackageInstance) {
                digest << " " << root->GetTime().frame << " " << root->GetTime().totalFrame << " "
                       << root->m_Random.X() << root->m_Random.Y() << root->m_Random.Z() << root->m_Random.W()
                       << " " << root->GetModulateColor().w << " " << int(root->m_DistanceFadedOut);
                Describe(digest, root->GetFirstChild());
            }
            digest << "\n";
        }
        // Comes after the digest, which reads the instance table, and lets the next Run start a
        // fresh core.
        MIRNCore::Uninitialize();
        return digest.str();
    }
    // Walks siblings in a loop and children by recursion, the brackets showing the nesting. The
    // cast is valid only because Run hangs nothing but RecordingNodes below the root; giving the
    // package units of its own would break it.
    static void Describe(std::ostringstream& out, const BaseInstance* n) {
        for (; n != nullptr; n = n->GetNext()) {
            const auto* r = static_cast<const RecordingNode*>(n);
            out << " [" << r->m_Name << " " << r->m_SetupCount << " " << r->m_UpdateCount << " "
                << r->m_UpdatePostCount << " " << r->m_RandomSum << " " << r->GetTime().frame << " "
                << r->IsAlive();
            Describe(out, n->GetFirstChild());
            out << "]";
        }
    }
};

TEST_F(PipelineRun, OneThreeAndSevenPipelinesGiveIdenticalTrees) {
    MIRNEngine::SimpleJobProcessor plain;
    const std::string reference = Run(plain);
    // Finding the innermost node shows that the digest covers the full depth of the chains; two
    // empty digests would compare equal as well.
    EXPECT_NE(reference.find("[c "), std::string::npos) << reference;
    std::istringstream lines(reference);
    int withTree = 0, without = 0;
    // Sorts the lines into instances that still have their chain and those that lost it, so the
    // comparison is known to cover both.
    for (std::string line; std::getline(lines, line);) ++(line.find("[a ") != std::string::npos ? withTree : without);
    EXPECT_GT(withTree, 0) << reference;
    EXPECT_GT(without, 0) << "some trees ended: " << reference;
    for (long pipelines : {1L, 3L, 7L}) {
        MIRNEngine::TaskDriver driver;
        // The argument is one more than the number of pipelines, as the next check confirms.
        ASSERT_TRUE(driver.Initialize(pipelines + 1));
        ASSERT_EQ(driver.GetPipelineCount(), uint32_t(pipelines));
        EXPECT_EQ(Run(driver), reference) << pipelines << " pipelines";
        // Run has already shut the core down, so nothing uses the driver any more.
        driver.Finalize();
    }
}

}  // namespace effects_test
