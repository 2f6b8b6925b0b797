// Pointer input: the event queue, the pointer's mapping, the registrations
// sorted by view depth with their hit distance, and the hover, press and
// release events the units are asked to run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// An input-enabled unit with event control and a box of half extent 0.5.
const char* kClickable = "bECE u32 1 bIEE u32 1 UIC1 f32 0.5 0.5 0.5 0";

class InputEventTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        // The count is a static of Engine and not part of m_pWorkData, so it is zeroed here to
        // keep one test's registrations out of the next.
        Engine::m_InputEventRegisterCount.store(0);
        SetInputEventParameter(eDrawViewType(0), 10.0f);
    }
    static InputState& In() { return Engine::m_pWorkData->input; }
    PackageInstance* RootOf(const std::vector<std::string>& units) { return Root(Package({}, units, "")); }
    // A unit at world z, its creation's event already used up.
    static UnitInstance* At(PackageInstance* root, int unit, float z) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit),
                                     GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO,
                                     Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // Otherwise the event requested at creation would come first in what Requested returns,
        // ahead of those the pointer raised.
        if (u->m_pEventControl != nullptr) u->m_pEventControl->RequestCount = 0;
        Matrix3x4 w = Matrix3x4::IDENTITY;
        w.SetRow(3, {0, 0, z});
        *u->m_pCurrentWorldMatrix = w;
        // The matrix was written directly, so the cached inverse has to be marked stale, or it
        // would still describe the old position.
        u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
        return u;
    }
    // Lists the requested events in the order they were asked for; a unit without event control
    // gives an empty list.
    static std::vector<int> Requested(UnitInstance* u) {
        std::vector<int> out;
        if (u->m_pEventControl != nullptr)
            for (int i = 0; i < u->m_pEventControl->RequestCount; ++i) out.push_back(u->m_pEventControl->Events[i]);
        return out;
    }
    // Type 6 moves the pointer. Coordinates run from 0 to 1, with (0, 0) at device (-1, 1) and
    // (0.5, 0.5) at the centre.
    static void Pointer(float x, float y) { SendEvent(EventData{6, 0, x, y}); }
};

}  // namespace

TEST_F(InputEventTest, TheQueueKeepsTheLastSixteenAndThePointerMapsToDeviceCoordinates) {
    // Codes 0 to 16 make seventeen events for sixteen places: the oldest, code 0, is pushed out
    // and codes 1 to 16 end up at indices 0 to 15.
    for (int i = 0; i < 17; ++i) SendEvent(EventData{0, uint16_t(i), 0, 0});
    ASSERT_EQ(In().m_EventCount, 16);
    EXPECT_EQ(In().m_Events[0].m_Code, 1) << "the first one dropped";
    EXPECT_EQ(In().m_Events[15].m_Code, 16);
    SendEvent(EventData{9, 0, 0, 0});
    Pointer(0.5f, 0.5f);
    EXPECT_EQ(In().m_EventCount, 16) << "an event that queues nothing drops nothing";
    EXPECT_EQ(In().m_Events[0].m_Code, 1);
    EXPECT_EQ(In().m_PointerX, 0.0f);
    EXPECT_EQ(In().m_PointerY, 0.0f);
    Pointer(0.0f, 0.0f);
    EXPECT_EQ(In().m_PointerX, -1.0f);
    EXPECT_EQ(In().m_PointerY, 1.0f);
    EXPECT_EQ(In().m_PointerValid, 1);
}

TEST_F(InputEventTest, APressAndAReleaseOverOneUnitRaiseItsEventsInOrder) {
    PackageInstance* root = RootOf({kClickable, kClickable, kClickable});
    ASSERT_NE(root, nullptr);
    UnitInstance* clicked = At(root, 0, -1.0f);
    UnitInstance* sibling = At(root, 1, -5.0f);
    UnitInstance* before = At(root, 2, -5.0f);
    Engine::RegisterInputEvent(clicked);
    Engine::RegisterInputEvent(sibling);
    // This unit is not registered and cannot be hit; it is set as already held so that the new
    // press has an earlier one to end.
    In().m_pPressedUnit = before;
    Pointer(0.5f, 0.5f);
    SendEvent(EventData{0, 0, 0, 0});
    SendEvent(EventData{1, 0, 0, 0});
    Engine::ExecuteInputEvent();
    // The order is hover 8, press 12, release 13 and click 10. The click needs press and release
    // to land on the same unit.
    EXPECT_EQ(Requested(clicked), (std::vector<int>{8, 12, 13, 10})) << "the nearest unit is the one hit";
    EXPECT_EQ(Requested(before), (std::vector<int>{13, 11})) << "released, then a sibling of the click";
    EXPECT_EQ(Requested(sibling), (std::vector<int>{11}));
    EXPECT_EQ(In().m_pPressedUnit, nullptr);
    EXPECT_EQ(In().m_pHoveredUnit, clicked);
    EXPECT_EQ(In().m_EventCount, 0);
    DeleteRoot(root);
    EXPECT_EQ(In().m_pHoveredUnit, nullptr) << "a unit that goes is no longer hovered";
}

TEST_F(InputEventTest, UnitsBehindTheCameraOrPastTheHitDistanceAreNeverHit) {
    // SetUp gives a hit distance of 10, so z -9 is within reach and -11 too far. z 1 is behind the
    // camera, while 0, level with it, still counts as a hit.
    const struct {
        float z;
        bool hit;
    } cases[] = {{1.0f, false}, {-11.0f, false}, {-9.0f, true}, {0.0f, true}};
    for (const auto& c : cases) {
        PackageInstance* root = RootOf({kClickable});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = At(root, 0, c.z);
        // Executing the events does not clear the registrations, so without this reset the list
        // could still name the deleted unit of the case before.
        Engine::m_InputEventRegisterCount.store(0);
        Engine::RegisterInputEvent(u);
        Pointer(0.5f, 0.5f);
        Engine::ExecuteInputEvent();
        EXPECT_EQ(In().m_pHoveredUnit == u, c.hit) << c.z;
        In().m_pHoveredUnit = nullptr;
        DeleteRoot(root);
    }
}

TEST_F(InputEventTest, EventsWaitForAFrameWithRegistrations) {
    PackageInstance* root = RootOf({kClickable});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, 0, -1.0f);
    Pointer(0.5f, 0.5f);
    SendEvent(EventData{0, 0, 0, 0});
    Engine::ExecuteInputEvent();
    EXPECT_EQ(In().m_EventCount, 1) << "nothing registered: the press waits";
    EXPECT_EQ(In().m_pPressedUnit, nullptr);
    Engine::RegisterInputEvent(u);
    Engine::ExecuteInputEvent();
    EXPECT_EQ(In().m_pPressedUnit, u);
    EXPECT_EQ(Requested(u), (std::vector<int>{8, 12}));
    // A release away from it still ends the press, without a click.
    Pointer(0.0f, 0.0f);
    // u is not registered again: its registration from the previous pass is what lets this pass
    // handle the release.
    SendEvent(EventData{1, 0, 0, 0});
    Engine::ExecuteInputEvent();
    // 9 ends the hover and 13 the press; no 10 follows because the pointer was elsewhere at the
    // release.
    EXPECT_EQ(Requested(u), (std::vector<int>{8, 12, 9, 13}));
    EXPECT_EQ(In().m_pPressedUnit, nullptr);
    In().m_pHoveredUnit = nullptr;
    DeleteRoot(root);
}

}  // namespace effects_test
