// Emitters: the timeline's arming, firing, distance rule and loop point, the
// emission of children (life, velocity, catch-up, rotation step, the
// `SetLowSpecMode` skip) and the point, cone and disk shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Emitter/DiskEmitterUnit.h"
#include "Core/Engine/Emitter/ModelEmitterUnit.h"
#include "Core/Engine/Emitter/PointEmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Runtime/Records.h"
#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using Call = MIRNCore::RecordingEmitterUnit::Call;

namespace effects_test {
namespace {

// std::to_string keeps six decimals, so 1.5707964 is written as 1.570796; checks on such values
// need a tolerance.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Axis(const char* tag, float x, float y, float z) {
    return std::string(tag) + " { Link u32 0 X " + Const(x) + " Y " + Const(y) + " Z " + Const(z) + " }";
}
// A generate-unit item: its chunks, aimed at a unit with no parent matrix.
std::string Item(const std::string& chunks) { return "GeUI { bAP u32 0 ApCd u32 0 " + chunks + " }"; }
// This takes the chunks of one item and hides the package-level function of the same name, which
// code in this namespace has to call as effects_test::Timeline.
std::string Timeline(const std::string& chunks) { return "GeTI { " + chunks + " }"; }
// Each count is written before its items, since the loader refuses items that come before or
// beyond their count. The variety comes first and the extra text last, so a DatE given there finds
// its variety already set.
std::string Emitter(int variety, const std::vector<std::string>& items, const std::vector<std::string>& timelines = {},
                    const std::string& more = "") {
    std::string s = "Emit { EmV1 u32 " + std::to_string(variety) + " GeUC u32 " + std::to_string(items.size());
    for (const std::string& i : items) s += " " + i;
    s += " GeTC u32 " + std::to_string(timelines.size());
    for (const std::string& t : timelines) s += " " + t;
    return s + " " + more + " }";
}

float Len(const Vector3& v) { return std::sqrt(Vector3::LengthSq(v)); }

// The owner's clock when the firing was made, and how far that clock had run past the moment the
// firing was due.
struct Firing {
    float time, lateness;
};

// Three receivers and one sender; records what it is asked.
class BinderHost : public IInstanceListenner {
public:
    int32_t Release() override { return 0; }
    int32_t AddReference() override { return 1; }
    void OnCreate(Instance) override {}
    void OnDelete(Instance) override {}
    // The answer is 5, yet the pairing test expects only sender 101 to be used, so this number
    // does not widen the pairing.
    int OnGetBinderParameter_GetSenderCount() override { return 5; }
    int OnGetBinderParameter_GetReceiverCount() override {
        // Counted so that a test can tell whether the host is asked again for each pair.
        ++receiverCountAsked;
        return receivers;
    }
    // Senders are numbered from 101 and receivers from 201, so an expected pair shows which side
    // each number came from.
    uint32_t OnGetBinderParameter_GetSenderUnique(int i) override { return uint32_t(101 + i); }
    uint32_t OnGetBinderParameter_GetReceiverUnique(int i) override { return uint32_t(201 + i); }
    int receivers = 3;
    int receiverCountAsked = 0;
};

// The variety picks the kind of binder, 0 for one point and 1 for two. In the cases below, target
// 0 is the sender, 1 the receivers, and 2 gives a unique of 0.
std::string BinderText(int variety, int target0, int target1) {
    auto point = [](int t) { return "BATT u32 " + std::to_string(t) + " BAPT u32 3 BAPN str \"Hand\""; };
    return "BndC u32 1 Bind { BnV1 u32 " + std::to_string(variety) + " Life u32 90 Prm1 { " + point(target0) +
           " } Prm2 { " + point(target1) + " } }";
}

class EmitterUnitTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
        // Taken after the start and before any root exists, so a later return to this number means
        // that a tree gave back all its blocks.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    void TearDown() override {
        // A test that stops early with the mode on would otherwise leave it on for the next one.
        SetLowSpecMode(false);
        TreeFixture::TearDown();
    }
    PackageInstance* RootOf(const std::vector<std::string>& units) { return Root(Package({}, units, "")); }
    // Unit 0 of the root, pushed, with the owner's Length given.
    UnitInstance* Owner(PackageInstance* root, float length = 1000.0f) {
        // The length is a parameter because an item with OvLf 1 gives its children the owner's
        // length.
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, length, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u != nullptr) root->Push(u);
        return u;
    }
    // The cast is unchecked: u must be non-null and built from a record that has emitters and
    // nothing else.
    static EmitterUnit* EmitterOf(UnitInstance* u, int j = 0) {
        return static_cast<UnitInstanceImplement<0, 1, 0>*>(u)->EmitterUnits[j];
    }
    // Sets the clock by hand, so that a test can jump several intervals at once and call the
    // emitter without a package update.
    static void At(UnitInstance* u, float t, float step = 1.0f) {
        u->m_Time.frame = u->m_Time.totalFrame = t;
        u->m_Time.deltaFrame = step;
    }
    static std::vector<Firing> Fired(const RecordingEmitterUnit& e, int from = 0) {
        std::vector<Firing> out;
        // The log keeps only the last kCallLogSize calls while the count goes on, so reading
        // starts at the oldest entry still held. Calls of other kinds are skipped.
        const int first = e.GetCallCount() > RecordingEmitterUnit::kCallLogSize
                              ? e.GetCallCount() - RecordingEmitterUnit::kCallLogSize
                              : 0;
        for (int i = from > first ? from : first; i < e.GetCallCount(); ++i)
            if (e.GetCall(i).kind == Call::Injection) out.push_back({e.GetCall(i).time.frame, e.GetCall(i).startFrame});
        return out;
    }
    static std::vector<UnitInstance*> Children(UnitInstance* u) {
        std::vector<UnitInstance*> out;
        // Type 4 marks unit instances. Binders, which are type 1, hang in the same list and must
        // not be cast to units.
        for (BaseInstance* c = u->GetFirstChild(); c != nullptr; c = c->GetNext())
            if (c->GetType() == 4) out.push_back(static_cast<UnitInstance*>(c));
        return out;
    }
    // The comparison holds only when this is the last live root; a test with several roots has to
    // release each before it makes the next.
    void ExpectReleased(PackageInstance* root) {
        DeleteRoot(root);
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    // A root over the units and binder text given, with a host listener.
    PackageInstance* WithHost(const std::vector<std::string>& units, const std::string& binders,
                              IInstanceListenner* host) {
        // Returns null when the text does not load, and the tests assert on that.
        const Interface::IPackage* p = PackageOf(Load(binders + " " + Package({}, units, "")));
        if (p == nullptr) return nullptr;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, host, 1u);
        // This root is made without Root(), so it has to be entered in the fixture's list by hand.
        if (root != nullptr) roots_.push_back(root);
        return root;
    }
    uint32_t baseline_ = 0;
};

}  // namespace

TEST_F(EmitterUnitTest, ATimelineItemFiresEveryIntervalUntilItsEndWithItsLateness) {
    struct Case {
        std::string timeline;
        std::vector<float> clocks;
        std::vector<Firing> fired;
        bool activeAfter;
    };
    // In the second case the clock jumps from 0.5 to 10.5. Firings were due at 3, 6 and 9, so all
    // three happen at once, late by 7.5, 4.5 and 1.5. An end of -1 has no limit, and an end of 0
    // fires once and leaves the item active. GnCn does not multiply the entries: the first case
    // has a count of 2 and still one call per firing.
    const Case cases[] = {
        {"TgtI u32 0 StFr u32 0 EdFr u32 10 GnIv u32 3 GnCn u32 2",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {{0, 0}, {3, 0}, {6, 0}, {9, 0}},
         false},
        {"TgtI u32 0 StFr u32 3 EdFr u32 30 GnIv u32 3",
         {0.5f, 10.5f},
         {{10.5f, 7.5f}, {10.5f, 4.5f}, {10.5f, 1.5f}},
         true},
        {"TgtI u32 0 StFr u32 0 EdFr u32 -1 GnIv u32 25",
         {0, 50, 100},
         {{0, 0}, {50, 25}, {50, 0}, {100, 25}, {100, 0}},
         true},
        {"TgtI u32 0 StFr u32 0 EdFr u32 0 GnIv u32 3", {0, 3, 50}, {{0, 0}}, true},
        {"TgtI u32 1 StFr u32 0 EdFr u32 10 GnIv u32 3", {0, 3}, {}, false},  // no such generate-unit item
    };
    for (const Case& c : cases) {
        // Variety 5 gives a recording emitter here, which logs its calls; the cast to a reference
        // below throws if the kind differs.
        PackageInstance* root = RootOf({Emitter(5, {Item("")}, {Timeline(c.timeline)})});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        ASSERT_NE(u, nullptr);
        auto& e = dynamic_cast<RecordingEmitterUnit&>(*EmitterOf(u));
        for (float t : c.clocks) {
            At(u, t);
            e.UpdateTimeline();
        }
        const std::vector<Firing> fired = Fired(e);
        ASSERT_EQ(fired.size(), c.fired.size()) << c.timeline;
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_FLOAT_EQ(fired[i].time, c.fired[i].time) << c.timeline << " " << i;
            EXPECT_FLOAT_EQ(fired[i].lateness, c.fired[i].lateness) << c.timeline << " " << i;
        }
        // An item whose firings are used up, or whose target index has no generate-unit item, is
        // inactive.
        EXPECT_EQ(e.GetTimelineUnit(0)->m_Active, c.activeAfter) << c.timeline;
        ExpectReleased(root);
    }
    // The second case stands at 12 afterwards.
    PackageInstance* root =
        RootOf({Emitter(5, {Item("")}, {Timeline("TgtI u32 0 StFr u32 3 EdFr u32 30 GnIv u32 3")})});
    UnitInstance* u = Owner(root);
    EmitterUnit& e = *EmitterOf(u);
    At(u, 10.5f);
    e.UpdateTimeline();
    // Three firings from the start at 3 with an interval of 3 leave 3 + 3 * 3 = 12 as the next due
    // time.
    EXPECT_FLOAT_EQ(e.GetTimelineUnit(0)->m_NextTime, 12.0f);
    // The span from 3 to 30 is 27, which gives 27 / 3 + 1 = 10 firings in all, less the three
    // already made.
    EXPECT_EQ(e.GetTimelineUnit(0)->m_RemainingCount, 10 - 3);
    ExpectReleased(root);
}

TEST_F(EmitterUnitTest, AnEmitterServesItsFirst32ItemsOfEachKind) {
    // Forty of each are written, more than the 32 the emitter serves; the load still succeeds and
    // the rest are left out.
    std::vector<std::string> items(40, Item("")), timelines;
    for (int k = 0; k < 40; ++k)
        timelines.push_back(Timeline("TgtI u32 " + std::to_string(k) + " StFr u32 0 EdFr u32 0 GnIv u32 1"));
    PackageInstance* root = RootOf({Emitter(5, items, timelines)});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    auto& e = dynamic_cast<RecordingEmitterUnit&>(*EmitterOf(u));
    EXPECT_EQ(e.GetGenerateUnitItemCount(), 32);
    EXPECT_EQ(e.GetGenerateTimelineItemCount(), 32);
    // 32 is the first index past the end, and asking for it gives null.
    EXPECT_EQ(e.GetTimelineUnit(32), nullptr);
    At(u, 0);
    e.UpdateTimeline();
    // Each timeline item ends at frame 0 and so fires just once, which makes the number of calls
    // equal to the number of served items.
    EXPECT_EQ(e.GetCallCount(), 32) << "one firing per served item";
    // Index 35 exists in the record but lies beyond the 32 served, so the call has to return
    // before it touches the per-item rotations.
    e.Injection(0, 35, Vector3::ZERO, Vector3::Y, 1.0f, -1);  // past the rotations: nothing
    EXPECT_TRUE(Children(u).empty());
    ExpectReleased(root);
}

TEST_F(EmitterUnitTest, TheLoopPointRearmsLoopedItemsAndSkipsTheFiringsBeforeIt) {
    PackageInstance* root = RootOf({Emitter(5, {Item("")},
                                            {Timeline("bLpP u32 1 TgtI u32 0 StFr u32 2 EdFr u32 30 GnIv u32 3"),
                                             Timeline("TgtI u32 0 StFr u32 2 EdFr u32 30 GnIv u32 3")})});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    EmitterUnit& e = *EmitterOf(u);
    const int fresh = e.GetTimelineUnit(0)->m_RemainingCount;
    // The span from 2 to 30 is 28; 28 / 3 is 9 in whole numbers, plus the firing at the start
    // itself, gives 10.
    EXPECT_EQ(fresh, 28 / 3 + 1);
    At(u, 20);
    e.UpdateTimeline();
    // Kept before the move, to show that the unflagged item's next time stays as it was.
    const float otherNext = e.GetTimelineUnit(1)->m_NextTime;
    // The looped item starts over from frame 2. Its firings at 2, 5 and 8 lie before the loop
    // point 10 and are skipped without being made, which leaves 11 as the next and takes 3 off the
    // count.
    e.MoveToLoopPointBegin(10.0f);
    EXPECT_FLOAT_EQ(e.GetTimelineUnit(0)->m_NextTime, 11.0f);
    EXPECT_EQ(e.GetTimelineUnit(0)->m_RemainingCount, fresh - 3);
    EXPECT_FLOAT_EQ(e.GetTimelineUnit(1)->m_NextTime, otherNext) << "an item without the loop flag is left alone";
    // No firing lies before 0, so the item gets back its first due time and its full count.
    e.MoveToLoopPointBegin(0.0f);
    EXPECT_FLOAT_EQ(e.GetTimelineUnit(0)->m_NextTime, 2.0f);
    EXPECT_EQ(e.GetTimelineUnit(0)->m_RemainingCount, fresh);
    ExpectReleased(root);
}

TEST_F(EmitterUnitTest, TheDistanceRuleFiresAlongTheWayTheOwnerMoved) {
    for (int apcd : {0, 2}) {
        PackageInstance* root =
            RootOf({Emitter(5, {Item(apcd == 2 ? "ApCd u32 2" : "")},
                            {Timeline("TgtI u32 0 StFr u32 0 EdFr u32 -1 GnIv u32 0 GnDI f32 1")})});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        auto& e = dynamic_cast<RecordingEmitterUnit&>(*EmitterOf(u));
        // Row 3 is the translation: the owner has moved 2.5 along X from the origin before the
        // first timeline update.
        u->m_pCurrentWorldMatrix->SetRow(3, {2.5f, 0, 0});
        e.UpdateTimeline();
        if (apcd == 2) {
            EXPECT_TRUE(Fired(e).empty());
            EXPECT_FALSE(e.GetTimelineUnit(0)->m_DistanceMode);
        } else {
            // A way of 2.5 holds two whole spacings of 1; the remaining part makes no firing.
            ASSERT_EQ(Fired(e).size(), 2u);
            // The fast root of 6.25 is 2.5625: the points fall a little short.
            EXPECT_NEAR(e.GetTimelineUnit(0)->m_LastPoint.x, 2.0f * 2.5f / 2.5625f, 1e-5f);
        }
        ExpectReleased(root);
    }
}

TEST_F(EmitterUnitTest, TheCatchUpRunsBeforeTheChildsCreationAndIsBounded) {
    struct Case {
        float elapsed;
        bool singleFrames;
        float frameAtCreate, stepAtCreate;
    };
    // Only whole frames are caught up: 0.7 gives none and 2.6 gives two. They are run as one step
    // of 2, or with bLSF as two steps of 1, so the last step seen is 1. A lateness of 5000 is cut
    // to 600 frames.
    const Case cases[] = {{0.7f, false, 0, 0}, {2.6f, false, 2, 2}, {2.6f, true, 2, 1}, {5000.0f, false, 600, 600}};
    for (const Case& c : cases) {
        PackageInstance* root =
            RootOf({Emitter(2, {Item(std::string("TgUI u32 1 ") + (c.singleFrames ? "bLSF u32 1" : ""))}),
                    Emitter(5, {Item("GeIT u32 1 GeIP u32 100")})});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        EmitterOf(u)->Injection(c.elapsed, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
        const std::vector<UnitInstance*> kids = Children(u);
        ASSERT_EQ(kids.size(), 1u) << c.elapsed;
        const auto& grand = dynamic_cast<RecordingEmitterUnit&>(*EmitterOf(kids[0]));
        ASSERT_GE(grand.GetCallCount(), 1);
        // The child's create spawn saw the clock the catch-up left.
        int create = -1;
        // The last LocalParameters entry is the one kept.
        for (int i = 0; i < grand.GetCallCount(); ++i)
            if (grand.GetCall(i).kind == Call::LocalParameters) create = i;
        ASSERT_GE(create, 0);
        EXPECT_EQ(grand.GetCall(create).time.frame, c.frameAtCreate) << c.elapsed;
        EXPECT_EQ(grand.GetCall(create).time.deltaFrame, c.stepAtCreate) << c.elapsed;
        ExpectReleased(root);
    }
}

TEST_F(EmitterUnitTest, TheEmissionRotationAdvancesAfterEachChildAndStaysWithinPi) {
    // Unit 1 has an empty record, so the children do nothing of their own and only the rotation
    // given to them is read.
    PackageInstance* root = RootOf({Emitter(2, {Item("TgUI u32 1 REIX f32 1")}), ""});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    EmitterUnit& e = *EmitterOf(u);
    for (int i = 0; i < 5; ++i) e.Injection(0, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
    const std::vector<UnitInstance*> kids = Children(u);
    ASSERT_EQ(kids.size(), 5u);
    // A child takes the rotation as it stands and the step of 1 is added afterwards, so the first
    // one gets 0. The fifth would get 4, which is beyond pi, and is brought back to 4 - 2 * pi,
    // about -2.28319.
    const float expected[] = {0, 1, 2, 3, -2.2831855f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(kids[size_t(i)]->m_BaseRotation.x, expected[i], 1e-5f) << i;
    ExpectReleased(root);

    PackageInstance* low = RootOf({Emitter(2, {Item("TgUI u32 1 REIX f32 1 bSLS u32 1")}), ""});
    UnitInstance* v = Owner(low);
    // An item with bSLS is skipped while this mode is on. The skip comes before the rotation step,
    // so the rotation stays at 0.
    SetLowSpecMode(true);
    EmitterOf(v)->Injection(0, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
    EXPECT_TRUE(Children(v).empty());
    EXPECT_EQ(EmitterOf(v)->GetItemBlock()->Rotations[0].x, 0.0f);
    SetLowSpecMode(false);
    ExpectReleased(low);

    // A unit number the package lacks emits nothing; the rotation advances.
    PackageInstance* missing = RootOf({Emitter(2, {Item("TgUI u32 9 REIX f32 1")})});
    UnitInstance* w = Owner(missing);
    EmitterOf(w)->Injection(0, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
    EXPECT_TRUE(Children(w).empty());
    // Here the advance takes place although no child was made, unlike in the low-spec skip above.
    EXPECT_EQ(EmitterOf(w)->GetItemBlock()->Rotations[0].x, 1.0f);
    ExpectReleased(missing);
}

TEST_F(EmitterUnitTest, TheLifeComputersGiveLengthRateAndLifeControl) {
    struct Case {
        std::string item;
        std::string unit;
        float lengthMin, lengthMax, rate;
        int lifeControl;
        bool draws;
    };
    // The owner's length is 60. OvLf 0 takes the child's own life, where 0 selects life control 1.
    // OvLf 1 takes the owner's 60, and bLfS then slows the clock to 30 / 60 = 0.5. OvLf 2 takes
    // Lif plus a random part up to LifR, so 10 and 5 give 10 to 15. OvLf 3 gives length 1 with
    // life control 3.
    const Case cases[] = {
        {"OvLf u32 0", "Life u32 0", 0, 0, 1.0f, 1, false},
        {"OvLf u32 0", "Life u32 30", 30, 30, 1.0f, 0, false},
        {"OvLf u32 1 bLfS u32 1", "Life u32 30", 60, 60, 0.5f, 0, false},
        {"OvLf u32 1", "Life u32 30", 60, 60, 1.0f, 0, false},
        {"OvLf u32 2 Lif u32 10", "", 10, 10, 1.0f, 0, false},
        {"OvLf u32 2 Lif u32 10 LifR u32 5", "", 10, 15, 1.0f, 0, true},
        {"OvLf u32 2 Lif u32 10 LifR u32 0xFFFD", "", 10, 10, 1.0f, 0, false},  // -3 reads as none
        {"OvLf u32 3 Lif u32 10", "Life u32 30", 1, 1, 1.0f, 3, false},
        {"OvLf u32 7", "Life u32 30", 30, 30, 1.0f, 0, false},  // past the table: None
    };
    for (const Case& c : cases) {
        PackageInstance* root = RootOf({Emitter(2, {Item("TgUI u32 1 " + c.item)}), c.unit});
        ASSERT_NE(root, nullptr) << c.item;
        UnitInstance* u = Owner(root, 60.0f);
        // The generator's state is compared before and after the emission, so a draw that is not
        // needed would show; it would shift the random values that come later.
        const uint32_t before = root->m_Random.W();
        EmitterOf(u)->Injection(0, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
        EXPECT_EQ(root->m_Random.W() != before, c.draws) << c.item;
        const std::vector<UnitInstance*> kids = Children(u);
        ASSERT_EQ(kids.size(), 1u) << c.item;
        EXPECT_GE(kids[0]->m_Life, c.lengthMin) << c.item;
        EXPECT_LE(kids[0]->m_Life, c.lengthMax) << c.item;
        // The random part is added in whole frames, so the life has no fraction.
        EXPECT_EQ(kids[0]->m_Life, std::floor(kids[0]->m_Life)) << c.item;
        EXPECT_FLOAT_EQ(kids[0]->m_TimeScale, c.rate) << c.item;
        // The life control is seen only through the set-up function chosen from the table.
        EXPECT_TRUE(kids[0]->m_OnSetupProc == BaseInstance::SetupProcTbl[c.lifeControl]) << c.item;
        ExpectReleased(root);
    }
}

TEST_F(EmitterUnitTest, TheOwnersMotionJoinsTheVelocityOnlyInAFrameThatMoved) {
    // The motion is divided by the frame's step, so a step of 0 has to leave it out.
    for (float step : {0.5f, 0.0f}) {
        PackageInstance* root = RootOf({Emitter(2, {Item("TgUI u32 1 bAPV u32 1")}), ""});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        // The previous matrix gets its own slot in the unit's work block, so that writing it does
        // not change the current one.
        u->m_pPreviousWorldMatrix = &u->m_pWork->WorldMatrix[1];
        *u->m_pPreviousWorldMatrix = Matrix3x4::IDENTITY;
        u->m_pPreviousWorldMatrix->SetRow(3, {1, 0, 0});
        *u->m_pCurrentWorldMatrix = Matrix3x4::IDENTITY;
        u->m_pCurrentWorldMatrix->SetRow(3, {4, 0, 0});
        // The owner went from 1 to 4 along X in half a frame: 3 / 0.5 = 6. The emission itself
        // adds 2 along Y in both cases.
        u->m_Time.deltaFrame = step;
        EmitterOf(u)->Injection(0, 0, Vector3::ZERO, Vector3::Y, 2.0f, -1);
        const std::vector<UnitInstance*> kids = Children(u);
        ASSERT_EQ(kids.size(), 1u);
        const Vector3 v = kids[0]->m_pWork->Velocity;
        EXPECT_FLOAT_EQ(v.x, step > 0 ? 6.0f : 0.0f) << step;
        EXPECT_FLOAT_EQ(v.y, 2.0f) << step;
        ExpectReleased(root);
    }
}

TEST_F(EmitterUnitTest, ShapesPlaceAndAimTheirUnits) {
    struct Case {
        std::string emitter;
        float scale;
        int count;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        bool (*check)(const Vector3& position, const Vector3& direction);
        const char* what;
    };
    // Inner and outer values are equal, so the random choice between them has one result. What
    // still varies is the place around the circle, which is why the checks use lengths and single
    // components. Under the doubled owner both the radius of 1 and the direction come out with
    // length 2. The quarter turn about X has to leave the point emitter aiming along -Y.
    const Case cases[] = {
        {"EmV1 u32 3 DatE { RadI " + Const(0) + " RadO " + Const(0) + " IjAI " + Const(0) + " IjAO " + Const(0) + " }",
         1, 3,
         [](const Vector3& p, const Vector3& d) {
             return Len(p) < 1e-5f && std::fabs(d.y - 1) < 1e-5f && std::fabs(d.x) < 1e-5f;
         },
         "cone along Y from the owner"},
        {"EmV1 u32 3 DatE { RadI " + Const(1) + " RadO " + Const(1) + " IjAI " + Const(0) + " IjAO " + Const(0) + " }",
         2, 3,
         [](const Vector3& p, const Vector3& d) {
             return std::fabs(Len(d) - 2) < 1e-4f && std::fabs(Len(p) - 2) < 1e-4f;
         },
         "cone under a doubled owner"},
        {"EmV1 u32 4 DatE { RadI " + Const(2) + " RadO " + Const(2) + " }", 1, 4,
         [](const Vector3& p, const Vector3& d) {
             return std::fabs(Len(p) - 2) < 1e-4f && std::fabs(p.y) < 1e-5f && std::fabs(d.y - 1) < 1e-5f;
         },
         "disk on its circle along the normal"},
        {"EmV1 u32 2 " + Axis("LRot", 1.5707964f, 0, 0), 1, 2,
         [](const Vector3& p, const Vector3& d) {
             return Len(p) < 1e-5f && std::fabs(d.y + 1) < 1e-4f && std::fabs(d.z) < 1e-4f;
         },
         "point rotated about X"},
    };
    for (const Case& c : cases) {
        PackageInstance* root = RootOf(
            {"Emit { " + c.emitter + " GeUC u32 1 " + Item("TgUI u32 1 GeIC u32 " + std::to_string(c.count)) + " }",
             ""});
        ASSERT_NE(root, nullptr) << c.what;
        UnitInstance* u = Owner(root);
        EmitterUnit& e = *EmitterOf(u);
        Matrix3x4& w = *u->m_pCurrentWorldMatrix;
        w = Matrix3x4::IDENTITY;
        // Only the three axis rows are scaled; row 3 stays at zero, so positions are measured from
        // the origin.
        for (int r = 0; r < 3; ++r) w.SetRow(r, w.Row(r) * c.scale);
        At(u, 0, 1);
        // Runs ahead of OnInjection and with the same clock, as the shape's parameters have to be
        // up to date when units are placed.
        e.OnUpdateLocalParameters(u->GetTime());
        e.OnInjection(u->GetTime(), 0, c.count, 0, 1.0f);
        const std::vector<UnitInstance*> kids = Children(u);
        ASSERT_EQ(kids.size(), size_t(c.count)) << c.what;
        for (UnitInstance* k : kids) EXPECT_TRUE(c.check(k->m_Position, k->m_pWork->InjectionDirection)) << c.what;
        // Read after the real emission, so that only the empty one that follows is measured.
        const uint32_t before = root->m_Random.W();
        e.OnInjection(u->GetTime(), 0, 0, 0, 1.0f);
        EXPECT_EQ(root->m_Random.W(), before) << c.what << ": count 0 draws nothing";
        ExpectReleased(root);
    }
}

TEST_F(EmitterUnitTest, ABinderItemPairsItsPointsTargetsAndCapturesTheEmissionPosition) {
    struct Case {
        int variety, target0, target1, receivers;
        std::vector<std::pair<uintptr_t, uintptr_t>> made;
    };
    // Two receiver points over three receivers give 3 * 3 = 9 pairs, with the second point
    // changing fastest. A sender and three receivers give 3. Without receivers nothing is made,
    // variety 0 makes a single binder, and variety 3 makes none.
    const Case cases[] = {
        {1,
         1,
         1,
         3,
         {{201, 201}, {201, 202}, {201, 203}, {202, 201}, {202, 202}, {202, 203}, {203, 201}, {203, 202}, {203, 203}}},
        {1, 0, 1, 3, {{101, 201}, {101, 202}, {101, 203}}},
        {2, 1, 1, 0, {}},
        {0, 2, 0, 3, {{0, 0}}},
        {3, 1, 1, 3, {}},
    };
    for (const Case& c : cases) {
        // The host is declared before the root and the root is released at the end of the same
        // pass, so the listener outlives it.
        BinderHost host;
        host.receivers = c.receivers;
        PackageInstance* root = WithHost({Emitter(2, {Item("TgUI u32 1 BnNo u32 0")}), ""},
                                         BinderText(c.variety, c.target0, c.target1), &host);
        ASSERT_NE(root, nullptr) << c.variety;
        UnitInstance* u = Owner(root);
        Matrix3x4& w = *u->m_pCurrentWorldMatrix;
        w = Matrix3x4::IDENTITY;
        // A doubled X axis marks the owner's matrix, so that its axes can be recognised in the
        // captured one.
        w.SetRow(0, {2, 0, 0});
        // The captured matrix should have this position in row 3, together with the owner's axes.
        EmitterOf(u)->Injection(3.0f, 0, {5, 6, 7}, Vector3::Y, 1.0f, -1);
        EXPECT_EQ(host.receiverCountAsked, 1) << "asked once";
        std::vector<BaseInstance*> made;
        for (BaseInstance* ch = u->GetFirstChild(); ch != nullptr; ch = ch->GetNext()) made.push_back(ch);
        ASSERT_EQ(made.size(), c.made.size()) << c.variety << " " << c.target0;
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_EQ(made[i]->GetType(), 1);
            auto* b = static_cast<BinderInstance*>(made[i]);
            ASSERT_NE(b->m_pCapturedMatrix, nullptr);
            EXPECT_EQ(b->m_pCapturedMatrix->Row(3).x, 5.0f);
            EXPECT_EQ(b->m_pCapturedMatrix->Row(0).x, 2.0f) << "the owner's axes";
            EXPECT_EQ(b->m_CreationParameter.Kind, 1);
            if (c.variety == 0) {
                // The host's numbers arrive as pointers, so they are turned back into integers for
                // the comparison.
                EXPECT_EQ(reinterpret_cast<uintptr_t>(static_cast<OnePointBinderInstance*>(b)->m_pUnique),
                          c.made[i].first);
            } else if (c.variety == 1) {
                auto* t = static_cast<TwoPointBinderInstance*>(b);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(t->m_pUnique0), c.made[i].first) << i;
                EXPECT_EQ(reinterpret_cast<uintptr_t>(t->m_pUnique1), c.made[i].second) << i;
            }
        }
        // The item also names unit 1, but an item with a binder number makes binders in its place.
        EXPECT_TRUE(Children(u).empty()) << "no unit is made here";
        ExpectReleased(root);
    }
    // Without a listener a binder item emits nothing.
    PackageInstance* bare = RootOf({Emitter(2, {Item("TgUI u32 1 BnNo u32 0")}), ""});
    ASSERT_NE(bare, nullptr);
    UnitInstance* u = Owner(bare);
    EmitterOf(u)->Injection(0, 0, Vector3::ZERO, Vector3::Y, 1.0f, -1);
    EXPECT_EQ(u->GetFirstChild(), nullptr);
    ExpectReleased(bare);
}

TEST_F(EmitterUnitTest, AUnitWhoseCreateRuleEmitsItselfStopsAtTheNestingLimit) {
    // The item targets its own unit 0 and spawns at creation, so each new unit would make another
    // without end if nothing stopped it.
    PackageInstance* root = RootOf({Emitter(2, {Item("TgUI u32 0 GeIT u32 1 GeIP u32 100 GeIC u32 1")})});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    // The limit has to cut off only the innermost creation; the outermost unit must still come
    // back non-null.
    ASSERT_NE(u, nullptr);
    int depth = 0;
    // Follows the first child at each level and counts the owner itself as 1.
    for (BaseInstance* n = u; n != nullptr; n = n->GetFirstChild()) ++depth;
    EXPECT_GT(depth, 2);
    EXPECT_LE(depth, 20);
    ExpectReleased(root);
}

namespace {

// A cone unit firing moving units every 2 frames, run on a job processor;
// the digest leaves out addresses.
class EmitterPipelineRun : public CoreFixture {
protected:
    // Starts the engine on the given processor, plays four instances for 30 frames and returns
    // their trees as text. It shuts the engine down again at its end, so it can be called several
    // times in one test.
    std::string Run(IJobProcessor& jobs) {
        EngineInitializeParameter r = Record();
        r.pJobProcessor = &jobs;
        r.ObjectMaxCount = 4;
        r.InstanceMaxCount = 8;
        EXPECT_TRUE(Start(r));
        // Radii, angles and lives are left with a range to draw from, so a draw made in another
        // order would change positions or lifetimes in the digest.
        const std::string cone = "Emit { EmV1 u32 3 DatE { RadI " + Const(0) + " RadO " + Const(2) + " IjAI " +
                                 Const(0) + " IjAO " + Const(1) + " IjSp " + Const(0.5f) + " } GeUC u32 1 " +
                                 Item("TgUI u32 1 GeIC u32 3 REIY f32 0.5 OvLf u32 2 Lif u32 8 LifR u32 6") +
                                 " GeTC u32 1 " + Timeline("TgtI u32 0 StFr u32 0 EdFr u32 -1 GnIv u32 2 GnCn u32 3") +
                                 " }";
        std::string image = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 " +
                                         Package({effects_test::Timeline("100", {UnitItem(0, 0, 100, 3)})},
                                                 {cone, "Ptcl { PrV1 u32 2 }"}, "SchA { TlNo u32 0 }") +
                                         " }");
        const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        std::vector<Instance> instances;
        for (int i = 0; i < 4; ++i) {
            instances.push_back(CreateInstance(o, nullptr));
            Play(instances.back(), 1.0f, false);
        }
        for (int frame = 0; frame < 30; ++frame) MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
        std::ostringstream digest;
        // Nine significant digits are enough to tell any two different floats apart, so equal text
        // means equal values.
        digest.precision(9);
        for (const Instance& i : instances) {
            const InstanceHolder& e = Engine::m_pWorkData->instanceTable[i.m_SlotIndex];
            // An instance without a package still adds its newline, which keeps the lines matched
            // to the instances.
            if (const PackageInstance* root = e.m_pPackageInstance) Describe(digest, root->GetFirstChild());
            digest << "\n";
        }
        // This comes before the caller finalizes its job processor, which the engine uses until
        // here.
        MIRNCore::Uninitialize();
        return digest.str();
    }
    // Writes siblings in list order and each node's children inside its brackets, so a different
    // order of children changes the text as much as a different value.
    static void Describe(std::ostringstream& out, BaseInstance* n) {
        for (; n != nullptr; n = n->GetNext()) {
            out << " [" << n->GetType() << " " << n->GetTime().frame << " " << n->m_Life;
            // Position and rotation are written for units only, since the cast is valid for type 4
            // alone.
            if (n->GetType() == 4) {
                const Vector3 t = n->GetWorldMatrix().Row(3);
                out << " " << t.x << " " << t.y << " " << t.z << " " << static_cast<UnitInstance*>(n)->m_BaseRotation.y;
            }
            Describe(out, n->GetFirstChild());
            out << "]";
        }
    }
};

}  // namespace

TEST_F(EmitterPipelineRun, OneAndSevenPipelinesGiveTheSameEmittedTrees) {
    MIRNEngine::SimpleJobProcessor plain;
    const std::string reference = Run(plain);
    // Each node opens one bracket; more than 40 of them shows that the four trees really emitted,
    // so the comparisons below are not between empty texts.
    EXPECT_GT(std::count(reference.begin(), reference.end(), '['), 4 * 10) << reference;
    for (long pipelines : {1L, 7L}) {
        MIRNEngine::TaskDriver driver;
        // The driver takes one more than the pipelines it then reports: 2 gives one and 8 gives
        // seven.
        ASSERT_TRUE(driver.Initialize(pipelines + 1));
        ASSERT_EQ(driver.GetPipelineCount(), uint32_t(pipelines));
        EXPECT_EQ(Run(driver), reference) << pipelines << " pipelines";
        // Called after Run has uninitialized the engine, so nothing still hands it jobs.
        driver.Finalize();
    }
}

}  // namespace effects_test
