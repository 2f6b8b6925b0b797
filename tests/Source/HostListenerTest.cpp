// The host side's listeners over a fake host that records every callback:
// the instance listener hands sound, clip events, binder questions,
// collision queries and unit positions to the host and answers for a host
// without them; the light listener's three point lights and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Math/Math.h"
#include "Engine/InstanceListenner.h"
#include "Engine/Listenner/Listenner.h"

using namespace MIRNEngine;

namespace effects_test {
namespace {

// The callbacks are plain function pointers, and those for sound, collision and position receive
// no user pointer, so the log and the shared result have to be static. SetUp empties the log
// before each test.
struct FakeHost {
    static std::vector<std::string> calls;
    static MIRNCore::CollisionResult result;
    static void* Play(int a, int b, void* sound, const char* name, int value, const float* p) {
        calls.push_back("play " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(reinterpret_cast<uintptr_t>(sound)) + " " + name + " " +
                        std::to_string(value) + " " + std::to_string(int(p[0])) + "," + std::to_string(int(p[1])) +
                        "," + std::to_string(int(p[2])));
        // A recognisable play handle: the caller must get 77 back, and it must arrive unchanged
        // when the sound is stopped.
        return reinterpret_cast<void*>(uintptr_t(77));
    }
    static void Stop(int a, int b, void* sound, void* play) {
        calls.push_back("stop " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(reinterpret_cast<uintptr_t>(sound)) + " " +
                        std::to_string(reinterpret_cast<uintptr_t>(play)));
    }
    // Hands out the static result both as answer and as handle, so ReleaseHandle can tell by
    // address whether its own handle came back.
    static void Request(const MIRNCore::CollisionRequest* r, MIRNCore::CollisionResult** out, void** handle) {
        calls.push_back("request " + std::to_string(r->m_HostIdentifiers[0]) + " " + std::to_string(int(r->m_End[1])));
        *out = &result;
        *handle = &result;
    }
    static void ReleaseHandle(void* handle) { calls.push_back(handle == &result ? "release ours" : "release other"); }
    static void Position(int a, int b, uint64_t id, const float* p, const float* q) {
        calls.push_back("position " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(id) + " " +
                        std::to_string(int(p[0])) + " " + std::to_string(int(q[2])));
    }
    static void Clip(int a, int b, void* user, const char** strings, const int* ints, const float* floats) {
        calls.push_back("clip " + std::to_string(a) + " " + std::to_string(b) + " " + static_cast<const char*>(user) +
                        " " + strings[0] + " " + std::to_string(ints[0]) + " " + std::to_string(int(floats[0])));
    }
    // The length of the user string serves as the count: "user" gives 4, which shows that the
    // right pointer arrived.
    static int Senders(void* user) { return int(std::strlen(static_cast<const char*>(user))); }
    static uint32_t ReceiverUnique(void*, int index) { return uint32_t(index * 10); }
    static bool Matrix(void*, void* object, int type, const char* name, float* out) {
        // Element 12 of the sixteen floats is row 3, column 0 of the matrix. It is written before
        // the object and the name are looked at, so it changes even when the answer is false.
        out[12] = float(type);
        return object != nullptr && std::string(name) == "hand";
    }
};
std::vector<std::string> FakeHost::calls;
// Status 1 differs from the 2 that the listener answers by itself, so a test can see whose result
// it holds.
MIRNCore::CollisionResult FakeHost::result = {1, 0, {0, 0, 0}, {0, 1, 0}};

class HostListener : public ::testing::Test {
protected:
    void SetUp() override { FakeHost::calls.clear(); }
    // Registration takes no listener, so these callbacks are shared by the whole process. Left in
    // place, they would reach the next test, and those that first check the behaviour without a
    // host would fail.
    void TearDown() override {
        MIRNEngine_RegisterSoundCallback(nullptr, nullptr, nullptr, nullptr);
        MIRNEngine_RegisterCollisionCallback(nullptr, nullptr);
        MIRNEngine_UnitPositionNotificationCallback(nullptr);
    }
    // Value-initialised, so all callback slots start out null and a test fills just those it
    // needs.
    MIRNEngine_InstanceCallbackParameters callbacks_{};
    char user_[8] = "user";
};

}  // namespace

TEST_F(HostListener, SoundPlayAndStopReachTheHostWithTheirArguments) {
    InstanceListenner l(&callbacks_, user_);
    const MIRNCore::Vector3 at = {1, 2, 3};
    EXPECT_EQ(l.OnPlaySound(4, 5, reinterpret_cast<void*>(uintptr_t(9)), "boom", 6, &at), nullptr) << "no host yet";
    l.OnStopSound(4, 5, nullptr, nullptr);
    EXPECT_TRUE(FakeHost::calls.empty());
    // The listener already exists at this point. It must look the callbacks up at each call, since
    // the same object reaches the host from here on.
    MIRNEngine_RegisterSoundCallback(nullptr, nullptr, &FakeHost::Play, &FakeHost::Stop);
    EXPECT_EQ(l.OnPlaySound(4, 5, reinterpret_cast<void*>(uintptr_t(9)), "boom", 6, &at),
              reinterpret_cast<void*>(uintptr_t(77)));
    l.OnStopSound(4, 5, reinterpret_cast<void*>(uintptr_t(9)), reinterpret_cast<void*>(uintptr_t(77)));
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"play 4 5 9 boom 6 1,2,3", "stop 4 5 9 77"}));
}

TEST_F(HostListener, WithoutACollisionCallbackTheResultIsAnsweredWithoutAHitAndNoHandle) {
    InstanceListenner l(&callbacks_, user_);
    MIRNCore::CollisionRequest r = {{3, 4}, {0, 1, 0}, {0, -100, 0}};
    // Result and handle both start with non-null values, so the checks below prove that the
    // listener overwrites them and does not merely leave them alone.
    MIRNCore::CollisionResult* result = &FakeHost::result;
    void* handle = &result;
    l.RequestCollisionCheck(r, &result, &handle);
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, &FakeHost::result);
    // Status 2 means answered. A caller without a host therefore gets a finished "no hit" and is
    // not left waiting for a pending query.
    EXPECT_EQ(result->m_Status, 2);
    EXPECT_EQ(result->m_Hit, 0);
    EXPECT_EQ(handle, nullptr);
    // Releasing the null handle must be harmless without a callback, because callers give back
    // whatever handle they received.
    l.ReleaseCollisionHandle(handle);
    EXPECT_TRUE(FakeHost::calls.empty());

    MIRNEngine_RegisterCollisionCallback(&FakeHost::Request, &FakeHost::ReleaseHandle);
    l.RequestCollisionCheck(r, &result, &handle);
    EXPECT_EQ(result, &FakeHost::result);
    EXPECT_EQ(result->m_Status, 1) << "the host's own record, still pending";
    l.ReleaseCollisionHandle(handle);
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"request 3 -100", "release ours"}));
}

TEST_F(HostListener, TheUnitPositionIdPassesAllSixtyFourBits) {
    InstanceListenner l(&callbacks_, user_);
    MIRNEngine_UnitPositionNotificationCallback(&FakeHost::Position);
    // The upper half is not zero, so a trip through a 32-bit integer would show: only 0xDEADBEEF,
    // or 3735928559, would reach the host.
    const uint64_t id = 0xFFFF8000DEADBEEFull;
    l.UnitPositionNotification(1, 2, id, MIRNCore::Vector3{7, 0, 0}, MIRNCore::Vector3{0, 0, 8});
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"position 1 2 " + std::to_string(id) + " 7 8"}));
}

TEST_F(HostListener, ClipEventsAndBinderQuestionsGoToTheRecordWithTheUserPointerElseTheDefaults) {
    // With empty slots each question has a neutral answer: counts and ids are 0, the matrix is
    // refused, and the clip event is dropped.
    InstanceListenner none(&callbacks_, user_);
    MIRNCore::Matrix4x4 m = MIRNCore::Matrix4x4::IDENTITY;
    EXPECT_EQ(none.OnGetBinderParameter_GetSenderCount(), 0);
    EXPECT_EQ(none.OnGetBinderParameter_GetReceiverCount(), 0);
    EXPECT_EQ(none.OnGetBinderParameter_GetSenderUnique(3), 0u);
    EXPECT_EQ(none.OnGetBinderParameter_GetReceiverUnique(3), 0u);
    EXPECT_FALSE(none.OnGetBinderParameter_GetMatrix(&m, 1, "hand", m));
    const char* strings[] = {"s"};
    const int ints[] = {5};
    const float floats[] = {6};
    none.OnClipEventCallback(1, 2, strings, ints, floats);
    EXPECT_TRUE(FakeHost::calls.empty());

    callbacks_.pClipEvent = &FakeHost::Clip;
    callbacks_.pBinderSenderCount = &FakeHost::Senders;
    callbacks_.pBinderReceiverUnique = &FakeHost::ReceiverUnique;
    callbacks_.pBinderMatrix = &FakeHost::Matrix;
    // A second listener is built once the slots are filled, so the test does not depend on whether
    // the first one would notice the change.
    InstanceListenner l(&callbacks_, user_);
    l.OnClipEventCallback(1, 2, strings, ints, floats);
    EXPECT_EQ(FakeHost::calls, (std::vector<std::string>{"clip 1 2 user s 5 6"}));
    EXPECT_EQ(l.OnGetBinderParameter_GetSenderCount(), 4);
    EXPECT_EQ(l.OnGetBinderParameter_GetReceiverCount(), 0) << "that slot is still empty";
    EXPECT_EQ(l.OnGetBinderParameter_GetReceiverUnique(3), 30u);
    EXPECT_TRUE(l.OnGetBinderParameter_GetMatrix(&m, 9, "hand", m));
    // The type, 9, went into element 12 of the host's float array and shows up here in the
    // translation row, so the matrix is passed on without being transposed.
    EXPECT_EQ(m.m[3][0], 9.0f);
}

TEST_F(HostListener, ThreePointLightsRedGreenAndBlueOnACircleOfFive) {
    Listenner l;
    EXPECT_EQ(l.GetPointLightCount(), 3u);
    const float colors[3][3] = {{1.2f, 0.2f, 0.2f}, {0.2f, 1.2f, 0.2f}, {0.2f, 0.2f, 1.2f}};
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MIRNCore::PointLightParameter p{};
        void* handle = nullptr;
        ASSERT_TRUE(l.GetPointLightData(i, p, handle));
        // The handle is the index plus one. Light 0 gets handle 1, which leaves null free to mean
        // no light, as the last check of this test relies on.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(handle), i + 1);
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(p.m_Color[c], colors[i][c]);
        EXPECT_EQ(p.m_Range, 10.0f);
        EXPECT_EQ(p.m_Intensity, 1.0f);
        // Height is 0, so x and z alone must give the radius: 5 squared is 25.
        EXPECT_NEAR(p.m_Position[0] * p.m_Position[0] + p.m_Position[2] * p.m_Position[2], 25.0f, 1e-4f);
        EXPECT_EQ(p.m_Position[1], 0.0f);
    }
    MIRNCore::PointLightParameter p{};
    // Handle 2 stands for index 1, a third of a turn from the first light: 2.0943952 radians, so x
    // is about 4.33 and z is -2.5.
    ASSERT_TRUE(l.GetPointLightData(reinterpret_cast<void*>(uintptr_t(2)), p));
    EXPECT_NEAR(p.m_Position[0], 5.0f * std::sin(2.0943952f), 1e-5f);
    EXPECT_NEAR(p.m_Position[2], 5.0f * std::cos(2.0943952f), 1e-5f);
    EXPECT_FALSE(l.GetPointLightData(static_cast<void*>(nullptr), p));
}

TEST_F(HostListener, TheDirectionalAndAmbientColoursStartAtTheirDefaultsAndFollowTheSetters) {
    Listenner l;
    // The fourth value is a marker. The getter writes three floats, so -7 has to survive, and a
    // caller needs room for no more than three.
    float out[4] = {-1, -1, -1, -7};
    ASSERT_TRUE(l.GetDirectionalLightData(2, MIRNCore::Vector3{1, 1, 1}, out));
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0.8f, 0.8f, 0.8f, -7}));
    ASSERT_TRUE(l.GetEnvironmentLightData(0, MIRNCore::Vector3::ZERO, out));
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{0.3f, 0.3f, 0.3f}));
    const float sun[3] = {1, 0.5f, 0.25f}, sky[3] = {0.1f, 0.2f, 0.3f};
    l.SetDirectionalLightData(sun);
    l.SetEnvironmentLightData(sky);
    l.GetDirectionalLightData(0, MIRNCore::Vector3::ZERO, out);
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{1, 0.5f, 0.25f}));
    l.GetEnvironmentLightData(0, MIRNCore::Vector3::ZERO, out);
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    // The count starts at 1 for the creator, and AddReference returns the new count, not the old
    // one.
    EXPECT_EQ(l.AddReference(), 2);
    EXPECT_EQ(l.GetReferenceCount(), 2);
}

TEST_F(HostListener, TheEditorLinkListenerNeverConnects) {
    // Replaces Disconnect with a recorder, which makes the calls that DisconnectAll sends to it
    // visible.
    struct Counting : CommunicatorListenner {
        Counting() : CommunicatorListenner(4000) {}
        void Disconnect(MIRNCore::eConnectionType t) override { seen.push_back(int(t)); }
        std::vector<int> seen;
    } c;
    EXPECT_FALSE(c.Connect(MIRNCore::eConnectionType_Data));
    EXPECT_FALSE(c.IsConnected(MIRNCore::eConnectionType_Command));
    EXPECT_FALSE(c.CreateRealtimeEditThread(nullptr));
    char buffer[4];
    // Zero bytes are reported for both directions, which matches a link that never opens; the
    // buffer's contents play no part.
    EXPECT_EQ(c.DataSend(MIRNCore::eConnectionType_Data, buffer, 4), 0u);
    EXPECT_EQ(c.DataRecv(MIRNCore::eConnectionType_Data, buffer, 4), 0u);
    MIRNCore::ICommunicatorListenner& link = c;
    // Called through the interface, it must still reach the override above, once per connection
    // type and in the order 0, 1.
    link.DisconnectAll();
    EXPECT_EQ(c.seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.AddReference(), 2);
}

}  // namespace effects_test
