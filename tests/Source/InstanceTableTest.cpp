// The core's instance table: handles, requests and the state handlers the
// frame update runs.
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

class InstanceTable : public CoreFixture {
protected:
    void StartWith(uint32_t instances, bool defaultCulling = false) {
        EngineInitializeParameter r = Record();
        r.InstanceMaxCount = instances;
        r.DefaultCullingEnable = defaultCulling ? 1 : 0;
        r.DefaultCullingRadius = 9.0f;
        ASSERT_TRUE(Start(r));
    }
    // Puts the header chunks before the pack text and sets TL32 to 77, the value GetTriggerLife
    // reports for trigger 32.
    Object Load(const std::string& pack = "Pack { }") {
        std::string image = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 TL32 u32 77 " + pack);
        return CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    }
    static void Frame() { MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr}); }
    // Looks only at the slot index and ignores the serial, so unlike GetInstanceHolder it also
    // reaches an entry through a handle that is out of date.
    static InstanceHolder& Entry(Instance i) { return Engine::m_pWorkData->instanceTable[i.m_SlotIndex]; }
};

}  // namespace

TEST_F(InstanceTable, FillsToCapacityThenGivesNullAndAFreedEntryComesBackWithANewSerial) {
    StartWith(1024);
    const Object o = Load();
    std::vector<Instance> all;
    for (int i = 0; i < 1024; ++i) all.push_back(CreateInstance(o, nullptr));
    for (const Instance& i : all) ASSERT_NE(i.m_Serial, 0u);
    EXPECT_EQ(CreateInstance(o, nullptr).m_Serial, 0u);
    // One reference belongs to the object itself and 1024 to its instances; the creation that
    // failed added none.
    EXPECT_EQ(Engine::GetObjectHolder(o)->m_ReferenceCount, 1025);
    DeleteInstance(all[5]);
    EXPECT_FALSE(IsPlaying(all[5]));
    EXPECT_EQ(CreateInstance(o, nullptr).m_Serial, 0u) << "released only by the update";
    Frame();
    const Instance again = CreateInstance(o, nullptr);
    ASSERT_NE(again.m_Serial, 0u);
    // The other 1023 entries are still taken, so the new instance must land in the freed one. Only
    // the serial tells the two handles apart, which is why the old one no longer resolves.
    EXPECT_EQ(again.m_SlotIndex, all[5].m_SlotIndex);
    EXPECT_NE(again.m_Serial, all[5].m_Serial);
    EXPECT_EQ(Engine::GetInstanceHolder(all[5]), nullptr);
}

TEST_F(InstanceTable, SerialsWrapFromTheLastToOne) {
    StartWith(8);
    const Object o = Load();
    // The next serial after this would be 0, the mark of a null handle, so the counter steps over
    // it to 1.
    Engine::m_pWorkData->instanceSerial = 0xFFFFFFFFu;
    EXPECT_EQ(CreateInstance(o, nullptr).m_Serial, 1u);
    EXPECT_EQ(CreateInstance(Object{0, 0}, nullptr).m_Serial, 0u);
}

TEST_F(InstanceTable, TriggerKicksOutsideOneToThirtyTwoAndBeyondEightAreDropped) {
    StartWith(8);
    const Instance h = CreateInstance(Load(), nullptr);
    KickTrigger(h, 0);
    KickTrigger(h, 33);
    EXPECT_EQ(Entry(h).m_TriggerQueueCount, 0);
    // Nine valid kicks meet a queue of eight: numbers 1 to 8 fill places 0 to 7 and the ninth is
    // lost.
    for (int n = 1; n <= 9; ++n) KickTrigger(h, n);
    ASSERT_EQ(Entry(h).m_TriggerQueueCount, 8);
    EXPECT_EQ(Entry(h).m_TriggerQueue[7], 8);
    EXPECT_EQ(GetTriggerLife(h, 32), 77u);
}

TEST_F(InstanceTable, PlayStopAndPauseFollowTheStateTable) {
    StartWith(8);
    const Object o = Load("Pack { EMT u32 2 }");  // exit mode 2: the tree never ends by itself
    const Instance h = CreateInstance(o, nullptr);
    // Play only files a request for the next update, so a Stop before that update cancels it and
    // no package tree is built.
    Play(h, 1.0f, false);
    Stop(h);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Idle) << "stopped before the update";
    Frame();
    EXPECT_EQ(Entry(h).m_pPackageInstance, nullptr);

    const uint32_t blocks = InstanceAllocator::GetUseBlockCount();
    Play(h, 2.0f, true);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing);
    ASSERT_NE(Entry(h).m_pPackageInstance, nullptr);
    EXPECT_TRUE(Entry(h).m_pPackageInstance->IsAlive());
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), blocks + 2) << "the root and its draw-list table";
    EXPECT_TRUE(IsPlaying(h));
    Pause(h);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Paused);
    Pause(h);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing) << "Pause twice leaves it playing";
    // Once a tree exists, Stop too is only a request; the update releases the tree and returns the
    // entry to idle.
    Stop(h);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_StopRequested);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Idle);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), blocks);

    Play(h, 1.0f, false);
    Pause(h);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Paused) << "a pending play starts paused";
}

TEST_F(InstanceTable, AnObjectWithAnInstanceOutlivesItsDeletion) {
    StartWith(8);
    const Object o = Load();
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    Frame();
    DeleteDataObject(o);
    // The instance still holds a reference, so the holder stays until the update that releases the
    // instance drops the last one.
    ASSERT_NE(Engine::GetObjectHolder(o), nullptr);
    DeleteInstance(h);
    Frame();
    EXPECT_EQ(Engine::GetObjectHolder(o), nullptr);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), 0u);
}

TEST_F(InstanceTable, CullingSphereFollowsThePackagesCullingType) {
    StartWith(8);
    const Instance one = CreateInstance(Load("Pack { FClT u32 1 BndR f32 3 }"), nullptr);
    const Instance never = CreateInstance(Load("Pack { FClT u32 2 BndR f32 3 }"), nullptr);
    const Instance none = CreateInstance(Load("Pack { }"), nullptr);
    EXPECT_NE(Entry(one).m_Flags & eInstanceFlag_CullingEnabled, 0);
    // A radius of 0 asks for the package's own BndR value, 3 here; a positive one such as 5
    // replaces it.
    SetViewCullingBoundingSphere(one, true, 0.0f);
    EXPECT_FLOAT_EQ(Entry(one).m_CullingRadius, 3.0f);
    SetViewCullingBoundingSphere(one, true, 5.0f);
    EXPECT_FLOAT_EQ(Entry(one).m_CullingRadius, 5.0f);
    // Culling type 2 refuses culling even on request, while a package without a type follows the
    // core's default, which is off here.
    SetViewCullingBoundingSphere(never, true, 0.0f);
    EXPECT_EQ(Entry(never).m_Flags & eInstanceFlag_CullingEnabled, 0);
    SetViewCullingBoundingSphere(none, true, 0.0f);
    EXPECT_EQ(Entry(none).m_Flags & eInstanceFlag_CullingEnabled, 0) << "no default culling";
    bool enabled = true;
    // The values are preset so that a field the call leaves alone can be recognised: enabled is
    // written, radius is not.
    float center[3] = {4, 4, 4}, radius = 8;
    GetViewCullingBoundingSphere(none, enabled, center, radius);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(radius, 8.0f) << "left as it was";
}

TEST_F(InstanceTable, InvalidHandlesAreIgnoredAndTheEditorLinkIsInert) {
    StartWith(8);
    // No instance has been created in this test, so neither this handle nor the one given to
    // GetTotalLife can name a live entry.
    const Instance bad = {3, 0};
    Play(bad, 1.0f, false);
    KickTrigger(bad, 1);
    EXPECT_FALSE(IsPlaying(bad));
    EXPECT_EQ(GetUsingSystemMemory(bad), -1);
    EXPECT_EQ(GetTotalLife(Instance{99, 1}), 0u);
    EXPECT_FALSE(IsConnectedFromEditor());
    EXPECT_STREQ(GetRuntimeConnectedFileName(), "");
    // Zeroed first, so the 1 on the diagonal must come from the call.
    Matrix4x4 m{};
    GetWorldMatrix_CommunicatorInstance(m);
    EXPECT_EQ(m.m[2][2], 1.0f);
    EXPECT_EQ(m.m[0][1], 0.0f);
}

}  // namespace effects_test
