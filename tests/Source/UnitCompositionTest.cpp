// Composed units: the creation table's members, their particle, emitter and
// effector slots with the draw-list counts, the visits of the per-frame
// steps, the spawn rules and delayed spawns, the draw registration and the
// teardown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Engine/Effector/EffectorUnit.h"
#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Emitter/DelayEmitterUnit.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Emitter/ModelEmitterUnit.h"
#include "Core/Engine/Emitter/PointEmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/Particle/MassParticleUnit.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Particle/ProjectionParticleUnit.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
#include "Core/Engine/Particle/RingParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"
#include "Core/Engine/Particle/TrailParticleUnitBillboard.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;
using U = MIRNCore::UnitInstance;
using Call = MIRNCore::RecordingEmitterUnit::Call;

namespace effects_test {
namespace {

std::string Random(float lo, float hi) {
    // std::to_string writes a float with six decimals, so 4 becomes 4.000000 and finer digits are
    // lost.
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
std::string RandomAxis(const char* tag) {
    // The axes get different ranges, 0 to 1, 1 to 2 and 2 to 3, so a value that lands on the wrong
    // axis stands out.
    return std::string(tag) + " { Link u32 0 X " + Random(0, 1) + " Y " + Random(1, 2) + " Z " + Random(2, 3) + " }";
}
std::string Particle(int variety, const std::string& more = "") {
    return "Ptcl { PrV1 u32 " + std::to_string(variety) + " " + more + " }";
}
// A spawn rule: trigger, chance, delay, count, start frame.
std::string Rule(int trigger, int chance, int delay = 0, int count = 1, int start = 0) {
    // The triggers used below are 1 for creation, 2 for destruction and 3 for a collision; 0 goes
    // with a timeline. A chance of 100 fires and a chance of 0 does not.
    return "GeUI { GeIT u32 " + std::to_string(trigger) + " GeIP u32 " + std::to_string(chance) + " GeSD u32 " +
           std::to_string(delay) + " GeIC u32 " + std::to_string(count) + " UST u32 " + std::to_string(start) + " }";
}
std::string Emitter(int variety, const std::vector<std::string>& rules = {}) {
    // The count is taken from the list itself, so it agrees with the number of rule blocks written
    // after it.
    std::string s = "Emit { EmV1 u32 " + std::to_string(variety) + " GeUC u32 " + std::to_string(rules.size());
    for (const std::string& r : rules) s += " " + r;
    return s + " }";
}
// The model kinds record what they are asked to do.
const RecordingEmitterUnit& Rec(const EmitterUnit* e) { return dynamic_cast<const RecordingEmitterUnit&>(*e); }

// The injections among the calls an emitter still holds, in order.
std::vector<Call> Injections(const RecordingEmitterUnit& e) {
    std::vector<Call> out;
    // Calls are numbered from the first one made, but the log holds just the latest kCallLogSize.
    // With a log of 8 and 10 calls made, the walk starts at call 2; injections older than that are
    // not returned.
    const int first = e.GetCallCount() > RecordingEmitterUnit::kCallLogSize
                          ? e.GetCallCount() - RecordingEmitterUnit::kCallLogSize
                          : 0;
    for (int i = first; i < e.GetCallCount(); ++i)
        if (e.GetCall(i).kind == Call::Injection) out.push_back(e.GetCall(i));
    return out;
}

std::string Effector(int variety, const std::string& data = "") {
    return "Efct { FxV1 u32 " + std::to_string(variety) + " " + data + " }";
}

// The arguments are the particle, emitter and effector counts in that order. The result is null
// when the creation table chose another composition, and also when u itself is null, so one check
// on the result covers a failed creation too.
template <int P, int E, int X>
UnitInstanceImplement<P, E, X>* As(UnitInstance* u) {
    return dynamic_cast<UnitInstanceImplement<P, E, X>*>(u);
}

class UnitCompositionTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;  // every case loads a package of its own
        StartCore(r);
        // Taken once the core is up and before any root exists, so blocks the core may hold itself
        // are not mistaken for leaks in ExpectReleased.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    void TearDown() override {
        // Needed when a failed ASSERT leaves a test before ExpectReleased; on the normal path the
        // list is already empty.
        for (void* b : held_) InstanceAllocator::Deallocate(b);
        held_.clear();
        TreeFixture::TearDown();
    }
    PackageInstance* RootOf(const std::vector<std::string>& units, const std::string& extra = "") {
        return Root(extra + " " + Package({}, units, ""));
    }
    // The unit is created but not pushed. A test either pushes it, after which it goes with the
    // root, or deletes it by hand before the root goes.
    static UnitInstance* Make(PackageInstance* root, int unit, float life = 1000.0f) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, life, eLifeControlType_Endless};
        return root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit),
                                        GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO,
                                        Vector3::ZERO, Vector3::Z);
    }
    static void Step(PackageInstance* root, float frames = 1.0f) {
        // One frame of a single root, driven without the engine. The set-up comes first because it
        // takes the frame step that the other two phases work with.
        root->SetupUpdate(frames);
        root->Update();
        root->UpdatePost();
    }
    static std::vector<int32_t> Counts(PackageInstance* root) {
        std::vector<int32_t> out;
        // The counts are laid out type by type, so type t and priority p sit at t *
        // kParticleDrawPriorityCount + p. The draw list test uses the same formula to find the
        // count it expects to change.
        for (uint32_t t = 0; t < kParticleDrawTypeCount; ++t)
            for (uint32_t p = 0; p < kParticleDrawPriorityCount; ++p) out.push_back(root->DrawList(t, p).Count);
        return out;
    }
    // Takes blocks until Allocate answers null, then gives n of them back. The next n allocations
    // succeed and the one after fails, which lets a test choose the step of a creation that runs
    // dry.
    void LeaveFree(uint32_t n) {
        while (void* b = InstanceAllocator::Allocate(16)) held_.push_back(b);
        // The check for an empty list covers a pool that had fewer than n blocks to give.
        for (uint32_t i = 0; i < n && !held_.empty(); ++i) {
            InstanceAllocator::Deallocate(held_.back());
            held_.pop_back();
        }
    }
    void ExpectReleased(PackageInstance* root) {
        // The held blocks count as used too, so they go back before the comparison. Units that
        // were never pushed must be deleted before this call, and no other root may still be
        // alive, or the count stays above the baseline.
        DeleteRoot(root);
        for (void* b : held_) InstanceAllocator::Deallocate(b);
        held_.clear();
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    uint32_t baseline_ = 0;
    std::vector<void*> held_;
};

}  // namespace

TEST_F(UnitCompositionTest, TheTableEntriesBuildTheirMembersAndDrawInSlotOrder) {
    // The random draw size gives each particle slot three values to draw, which the replay below
    // can compare.
    const std::string p = Particle(2, "bPDs u32 1 " + RandomAxis("DwSz"));
    PackageInstance* root = RootOf({"", p + " " + Effector(2), p + " " + p + " " + Emitter(2),
                                    p + " " + p + " " + p + " " + Emitter(2) + " " + Emitter(3) + " " +
                                        Effector(2, "DatF { RadI " + Random(0, 4) + " RadO " + Random(4, 8) + " }")});
    ASSERT_NE(root, nullptr);
    // The variable names are table indices, particles * 6 + emitters * 2 + effectors. One particle
    // and one effector give 7, two particles and one emitter give 14, and the full unit gives 18 +
    // 4 + 1 = 23.
    UnitInstance* u0 = Make(root, 0);
    UnitInstance* u7 = Make(root, 1);
    UnitInstance* u14 = Make(root, 2);
    EXPECT_NE((As<0, 0, 0>(u0)), nullptr);
    ASSERT_NE((As<1, 0, 1>(u7)), nullptr);
    ASSERT_NE((As<2, 1, 0>(u14)), nullptr);
    EXPECT_NE((dynamic_cast<SimpleParticleUnit*>(As<1, 0, 1>(u7)->ParticleUnits[0])), nullptr);
    EXPECT_NE((dynamic_cast<AlphaLightEffectorUnit*>(As<1, 0, 1>(u7)->EffectorUnits[0])), nullptr);
    EXPECT_NE((dynamic_cast<PointEmitterUnit*>(As<2, 1, 0>(u14)->EmitterUnits[0])), nullptr);

    // Replaying the draws on a copy of the generator: the unit's own (none
    // here), then particle slots 0, 1, 2, emitters 0, 1, the effector.
    RandomGenerator replay = root->m_Random;
    // The generator must be copied right before this creation. A later copy would already be past
    // the draws to compare, and an earlier one could be behind them.
    UnitInstance* u23 = Make(root, 3);
    auto* full = As<3, 2, 1>(u23);
    ASSERT_NE(full, nullptr);
    const Interface::IUnit& data = *root->m_pPackageData->GetUnit(3);
    for (int i = 0; i < 3; ++i) {
        float r[3];
        // InitRandom advances the replay as it fills r, so it has to run once per slot and in slot
        // order; skipping one would shift the values that follow.
        data.GetParticle(unsigned(i))->GetDrawSize()->InitRandom(replay, r);
        ASSERT_NE(full->ParticleUnits[i], nullptr);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(full->ParticleUnits[i]->m_pDrawWork->m_SizeRandom[k], r[k]) << i;
    }
    for (int j = 0; j < 2; ++j) {
        float a[3], b[3];
        // Within an emitter the local rotation is drawn before the injection axis. Swapping these
        // two lines would compare the right numbers with the wrong members.
        data.GetEmitter(unsigned(j))->GetLocalRotationAngle()->InitRandom(replay, a);
        data.GetEmitter(unsigned(j))->GetInjectionAxisAngle()->InitRandom(replay, b);
        ASSERT_NE(full->EmitterUnits[j], nullptr);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(full->EmitterUnits[j]->m_LocalRotationRandom[k], a[k]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(full->EmitterUnits[j]->m_InjectionAxisRandom[k], b[k]);
    }
    auto* light = dynamic_cast<AlphaLightEffectorUnit*>(full->EffectorUnits[0]);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->m_RadiusInRandom, data.GetEffector(0)->GetAlphaLightEffector()->GetRadiusIn()->InitRandom(replay));
    EXPECT_EQ(light->m_RadiusOutRandom,
              data.GetEffector(0)->GetAlphaLightEffector()->GetRadiusOut()->InitRandom(replay));
    // One draw more or fewer during the creation would leave the two generators in different
    // states, even if the members compared above all matched.
    EXPECT_EQ(replay.W(), root->m_Random.W()) << "no other draw";
    // Equal values here would mean that the slots share one set of draws, which the replay alone
    // would not make obvious.
    EXPECT_NE(full->ParticleUnits[0]->m_pDrawWork->m_SizeRandom[0],
              full->ParticleUnits[1]->m_pDrawWork->m_SizeRandom[0]);
    EXPECT_EQ(dynamic_cast<ConeEmitterUnit*>(full->EmitterUnits[1]) != nullptr, true);
    for (UnitInstance* u : {u0, u7, u14, u23}) InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, EmitterAndEffectorVarietiesWithoutAClassLeaveTheirSlotNull) {
    PackageInstance* root =
        RootOf({Emitter(12) + " " + Emitter(2) + " " + Effector(0), Emitter(0) + " " + Emitter(9) + " " + Effector(3),
                Emitter(1) + " " + Emitter(5) + " " + Effector(1)});
    ASSERT_NE(root, nullptr);
    // The composition follows the counts in the data, not what could be built. All three units are
    // <0, 2, 1>, although the first two end up with empty slots.
    auto* a = As<0, 2, 1>(Make(root, 0));
    auto* b = As<0, 2, 1>(Make(root, 1));
    auto* c = As<0, 2, 1>(Make(root, 2));
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    EXPECT_EQ(a->EmitterUnits[0], nullptr);
    EXPECT_NE(dynamic_cast<PointEmitterUnit*>(a->EmitterUnits[1]), nullptr);
    EXPECT_EQ(a->EffectorUnits[0], nullptr);
    // An empty slot is a normal result, not a failure, so the unit stays alive. Code that walks
    // the slots therefore has to expect null.
    EXPECT_TRUE(a->IsAlive());
    EXPECT_EQ(b->EmitterUnits[0], nullptr);
    EXPECT_NE(dynamic_cast<PlaneModelEmitterUnit*>(b->EmitterUnits[1]), nullptr);
    EXPECT_EQ(b->EffectorUnits[0], nullptr);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_NE(dynamic_cast<ModelEmitterUnit*>(c->EmitterUnits[0]), nullptr);
    EXPECT_NE(dynamic_cast<SphereModelEmitterUnit*>(c->EmitterUnits[1]), nullptr);
    EXPECT_NE(dynamic_cast<DirectionalLightEffectorUnit*>(c->EffectorUnits[0]), nullptr);
    // A new effector is in no list yet; its links are set when it joins a frame's list.
    EXPECT_EQ(c->EffectorUnits[0]->m_pNext, nullptr);
    EXPECT_EQ(c->EffectorUnits[0]->m_pPrev, nullptr);
    for (UnitInstance* u :
         {static_cast<UnitInstance*>(a), static_cast<UnitInstance*>(b), static_cast<UnitInstance*>(c)})
        InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, ParticleSlotsBuildTheirKindAndCountTheirDrawList) {
    using Check = bool (*)(ParticleUnit*);
    // One row per particle setting. The type and priority name the single count that must rise by
    // one; with type -1 no count may change and the priority is not read.
    struct Case {
        std::string particle;
        int type;  // the list counted: draw type, -1 none
        int priority;
        Check built;  // null: the slot stays empty
        const char* what;
    };
// A lambda without captures converts to the plain function pointer in Check. The dynamic_cast also
// accepts a class derived from T, so a row proves the kind, not the exact class.
#define KIND(T) [](ParticleUnit* p) { return dynamic_cast<T*>(p) != nullptr; }
    // Being counted and being built are separate things. Variety 14, trail 7, polyline 5 and quad
    // N 7 raise a count while their slot stays empty, and priorities 12 and 255 build a particle
    // that no list counts.
    const Case cases[] = {
        {Particle(0, "DPri u32 3"), -1, 3, nullptr, "variety 0"},
        {Particle(14, "DPri u32 3"), 0, 3, nullptr, "variety 14"},
        {Particle(10, "DPri u32 4 UvSC u32 2 DatP { }"), 1, 4, KIND(ProjectionParticleUnit<2>), "projection N 2"},
        {Particle(4, "DatP { MPDt { 3903 u32 1 4305 u32 1 } }"), 0, 0, KIND(MassParticleUnit3903), "mass 0x30"},
        {Particle(4, "DatP { MPDt { 4305 u32 1 } }"), 0, 0, KIND(MassParticleUnit4305), "mass 0x20"},
        {Particle(4, "DatP { MPDt { 4305 u32 0 } }"), 0, 0, KIND(MassParticleUnit), "mass current"},
        {Particle(7, "DatP { bTcR u32 1 }"), 0, 0, KIND(RingParticleUnit4316p09<VertexShape<0>>), "ring reversed"},
        {Particle(7, "UvSC u32 3 DatP { bTcR u32 0 }"), 0, 0, KIND(RingParticleUnit<VertexShape<3>>), "ring"},
        {Particle(12, "DatP { TDT u32 3 }"), 0, 0, KIND(TrailParticleUnit_Axis1<VertexShape<0>>), "trail 3"},
        {Particle(12, "UvSC u32 1 DatP { TDT u32 4 }"), 0, 0, KIND(TrailParticleUnit_Axis2<VertexShape<1>>), "trail 4"},
        {Particle(12, "DatP { TDT u32 0 }"), 0, 0, KIND(TrailParticleUnit_Billboard<VertexShape<0>>), "trail 0"},
        {Particle(12, "DatP { TDT u32 7 }"), 0, 0, nullptr, "trail 7"},
        {Particle(6, "DatP { Type u32 3 }"), 0, 0, KIND(PolylineParticleUnit_OnPosition<VertexShape<0>>), "polyline 3"},
        {Particle(6, "UvSC u32 2 DatP { Type u32 5 }"), 0, 0, nullptr, "polyline 5"},
        {Particle(9, "DPri u32 11 UvSC u32 6 DatP { }"), 0, 11, KIND(QuadParticleUnit<VertexShape<6>>), "quad N 6"},
        {Particle(9, "DPri u32 2 UvSC u32 7 DatP { }"), 0, 2, nullptr, "quad N 7"},
        {Particle(20, "DPri u32 2"), -1, 2, nullptr, "variety 20"},
        {Particle(2, "DPri u32 12"), -1, 12, KIND(SimpleParticleUnit), "priority 12"},
        {Particle(2, "DPri u32 255"), -1, -1, KIND(SimpleParticleUnit), "priority -1"},
    };
#undef KIND
    for (const Case& c : cases) {
        PackageInstance* root = RootOf({c.particle});
        ASSERT_NE(root, nullptr) << c.what;
        const std::vector<int32_t> before = Counts(root);
        UnitInstance* u = Make(root, 0);
        auto* m = As<1, 0, 0>(u);
        ASSERT_NE(m, nullptr) << c.what;
        EXPECT_TRUE(m->IsAlive()) << c.what;
        if (c.built != nullptr)
            EXPECT_TRUE(c.built(m->ParticleUnits[0])) << c.what;
        else
            EXPECT_EQ(m->ParticleUnits[0], nullptr) << c.what;
        std::vector<int32_t> expected = before;
        // The projection row has type 1 and priority 4, so the count at kParticleDrawPriorityCount
        // + 4 goes up; the other rows that are counted fall in the first block, under type 0.
        if (c.type >= 0) ++expected[size_t(c.type) * kParticleDrawPriorityCount + size_t(c.priority)];
        EXPECT_EQ(Counts(root), expected) << c.what;
        // A slot that was counted nowhere stores 2, a value apart from the two draw types 0 and 1
        // that the rows use.
        EXPECT_EQ(m->m_ParticleDrawTypes[0], c.type >= 0 ? c.type : 2) << c.what;
        InstanceAllocator::Delete(u);
        EXPECT_EQ(Counts(root), before) << c.what << ": the teardown gives the count back";
        ExpectReleased(root);
    }
}

TEST_F(UnitCompositionTest, AnEmptyPoolLeavesTheSlotsNullAndTheUnitEnabled) {
    PackageInstance* root =
        RootOf({Particle(2) + " " + Particle(9, "DatP { }") + " " + Emitter(2) + " " + Effector(1)});
    ASSERT_NE(root, nullptr);
    const std::vector<int32_t> before = Counts(root);
    LeaveFree(2);  // the unit and its work block
    UnitInstance* u = Make(root, 0);
    auto* m = As<2, 1, 1>(u);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsAlive());
    EXPECT_EQ(m->ParticleUnits[0], nullptr);
    EXPECT_EQ(m->ParticleUnits[1], nullptr);
    EXPECT_EQ(m->EmitterUnits[0], nullptr);
    EXPECT_EQ(m->EffectorUnits[0], nullptr);
    // Neither particle sets a priority, so both count in list 0, 0. The count rises although both
    // slots are null.
    EXPECT_EQ(root->DrawList(0, 0).Count, before[0] + 2) << "registered before the blocks ran out";
    InstanceAllocator::Delete(u);
    // The teardown has to give back two counts that have no particle behind them. If it skipped
    // empty slots, the list would stay two too high.
    EXPECT_EQ(Counts(root), before);
    ExpectReleased(root);

    // A particle that gets its block but not its draw work disables the unit
    // and stays in its slot; the emitter after it is still attempted.
    PackageInstance* again = RootOf({Particle(2) + " " + Emitter(2)});
    ASSERT_NE(again, nullptr);
    // The release above emptied the held list, so the pool is filled anew. The three free blocks
    // go to the unit, its work block and the particle; the particle's draw work is the fourth
    // request and fails, and so does the emitter.
    LeaveFree(3);
    auto* n = As<1, 1, 0>(Make(again, 0));
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->ParticleUnits[0], nullptr);
    EXPECT_EQ(n->ParticleUnits[0]->m_pDrawWork, nullptr);
    EXPECT_FALSE(n->IsAlive());
    EXPECT_EQ(n->EmitterUnits[0], nullptr);
    // A disabled unit is still deleted like any other, including the particle that never got its
    // draw work.
    InstanceAllocator::Delete(static_cast<UnitInstance*>(n));
    ExpectReleased(again);
}

namespace {

// Every slot of the update and transform steps replaced by a recorder.
class RecordingUnit : public UnitInstance {
public:
    using UnitInstance::UnitInstance;
    // The template number is the slot's expected place in the update order. It has to run after
    // construction, so that the recorders replace what the constructor chose. The casts turn
    // members of this class into base class member pointers, which may be called on a
    // RecordingUnit only.
    void Install() {
        m_ApplyColorProc = static_cast<TimeProc>(&RecordingUnit::T<0>);
        m_UpdateColorProc = static_cast<Proc>(&RecordingUnit::S<1>);
        m_ApplyGlobalGravityProc = static_cast<TimeProc>(&RecordingUnit::T<2>);
        m_ApplyLocalGravityProc = static_cast<TimeProc>(&RecordingUnit::T<3>);
        m_ApplyScaleProc = static_cast<TimeProc>(&RecordingUnit::T<4>);
        m_ApplyRotationProc = static_cast<TimeProc>(&RecordingUnit::T<5>);
        m_ApplyPositionProc = static_cast<TimeProc>(&RecordingUnit::T<6>);
        m_EventControlUpdateProc = static_cast<Proc>(&RecordingUnit::S<7>);
        m_UpdateAnimationProc = static_cast<TimeProc>(&RecordingUnit::T<8>);
        m_UpdateMatrixProc = static_cast<Proc>(&RecordingUnit::S<9>);
        m_UpdateBaseDirectionProc = static_cast<Proc>(&RecordingUnit::S<10>);
        m_FollowUpControlProc = static_cast<TimeProc>(&RecordingUnit::T<11>);
        m_FitGroundProc = static_cast<Proc>(&RecordingUnit::S<12>);
        m_CollisionReactionProc = static_cast<Proc>(&RecordingUnit::S<13>);
        m_PositionNotificationProc = static_cast<Proc>(&RecordingUnit::S<14>);
        m_ApplyDistanceFadeProc = static_cast<Proc>(&RecordingUnit::S<15>);
        m_ApplyAngleFadeProc = static_cast<Proc>(&RecordingUnit::S<16>);
        m_UpdatePointLightParameterProc = static_cast<Proc>(&RecordingUnit::S<17>);
        m_ChildVfxControlProc = static_cast<Proc>(&RecordingUnit::S<18>);
        // This slot is a plain function pointer that receives the unit, so the recorder has to
        // cast the unit back to reach its list.
        m_InputEventFunc = [](UnitInstance* u) { static_cast<RecordingUnit*>(u)->calls.push_back(19); };
    }
    template <int N>
    void S() {
        calls.push_back(N);
    }
    // Slots that take the time also log the frame they were given, so the test can check the clock
    // as well as the order.
    template <int N>
    void T(const TimeParameter& t) {
        calls.push_back(N);
        times.push_back(t.frame);
    }
    std::vector<int> calls;
    std::vector<float> times;
};

}  // namespace

TEST_F(UnitCompositionTest, TheUpdateStepRunsItsSlotsInOrderAndFlipsTheWorldMatrices) {
    PackageInstance* root = RootOf({""});
    ASSERT_NE(root, nullptr);
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    const Interface::IUnit* data = root->m_pPackageData->GetUnit(0);
    auto* r =
        InstanceAllocator::New<RecordingUnit>(root, nullptr, parameter, data, GenerateParameters::DEFAULT, -1,
                                              Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(r, nullptr);
    r->Install();
    r->m_Time.frame = 7.0f;
    // OnUpdate is called directly, without the set-up phase, so the clock still reads the 7 set by
    // hand when the slots run.
    r->OnUpdate();
    const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(r->calls, order);
    // Eight of the twenty slots take the time: 0, 2 to 6, 8 and 11. Each of them must see the
    // unit's own frame.
    EXPECT_EQ(r->times, (std::vector<float>{7, 7, 7, 7, 7, 7, 7, 7}));
    InstanceAllocator::Delete(static_cast<UnitInstance*>(r));
    ExpectReleased(root);

    // A moving unit: after each step the previous matrix is the one the
    // current matrix was before it.
    PackageInstance* moving = RootOf({""});
    ASSERT_NE(moving, nullptr);
    UnitInstance* u = moving->CreateUnitInstance(nullptr, {moving, 0, 0, 1, 100, eLifeControlType_Endless},
                                                 moving->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT, -1,
                                                 Vector3::ZERO, Vector3::ZERO, {0, 1, 0}, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(u, nullptr);
    moving->Push(u);
    for (int f = 0; f < 3; ++f) {
        // This has to be a copy. The step writes and flips the matrices, so a reference could show
        // the new values and the comparison would prove nothing.
        const Matrix3x4 before = u->GetWorldMatrix();
        Step(moving);
        // Compared byte for byte, because the previous matrix must be the very one stored before,
        // not a close recomputation.
        EXPECT_EQ(std::memcmp(&u->GetWorldMatrixPrev(), &before, sizeof before), 0) << f;
        // Guards against a unit that stands still, for which the previous and current matrices
        // would match without a flip.
        EXPECT_NE(u->GetWorldMatrix().Row(3).y, before.Row(3).y) << f;
    }
    ExpectReleased(moving);
}

TEST_F(UnitCompositionTest, CreateRulesFireOnceAtCreationAfterOneLocalParameterStepPerEmitter) {
    // On the first emitter rules 0 and 2 fire at creation, rule 1 waits for the destruction and
    // rule 3 has no chance. That makes three calls after the push: one local parameter step, then
    // the injections of items 0 and 2.
    PackageInstance* root =
        RootOf({Emitter(5, {Rule(1, 100, 0, 4, 7), Rule(2, 100), Rule(1, 100, 0, 2, 3), Rule(1, 0)}) + " " +
                Emitter(8, {Rule(1, 100, 0, 5)})});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0);
    auto* m = As<0, 2, 0>(u);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Rec(m->EmitterUnits[0]).GetCallCount(), 0) << "nothing before the push";
    root->Push(u);
    const RecordingEmitterUnit& e0 = Rec(m->EmitterUnits[0]);
    const RecordingEmitterUnit& e1 = Rec(m->EmitterUnits[1]);
    ASSERT_EQ(e0.GetCallCount(), 3);
    EXPECT_EQ(e0.GetCall(0).kind, Call::LocalParameters);
    EXPECT_EQ(e0.GetCall(1).kind, Call::Injection);
    EXPECT_EQ(e0.GetCall(1).startFrame, 7.0f);
    EXPECT_EQ(e0.GetCall(1).count, 4);
    // The item is the rule's index within its emitter, not a running number of injections, so the
    // next one logged is 2.
    EXPECT_EQ(e0.GetCall(1).item, 0);
    EXPECT_EQ(e0.GetCall(1).rate, 1.0f);
    EXPECT_EQ(e0.GetCall(1).time.frame, 0.0f);
    EXPECT_EQ(e0.GetCall(2).kind, Call::Injection);
    EXPECT_EQ(e0.GetCall(2).item, 2);
    EXPECT_EQ(e0.GetCall(2).count, 2);
    ASSERT_EQ(e1.GetCallCount(), 2);
    EXPECT_EQ(e1.GetCall(0).kind, Call::LocalParameters);
    EXPECT_EQ(e1.GetCall(1).count, 5);
    // The serial number runs across emitters, which makes calls from two separate logs comparable.
    EXPECT_LT(e0.GetCall(2).serial, e1.GetCall(0).serial) << "slot 0's rules first";
    EXPECT_EQ(u->GetFirstChild(), nullptr) << "no delayed spawn";

    // Destruction fires the destroy rule only, on the unit's clock.
    u->m_Time.frame = 12.0f;
    // The clock was moved to 12 by hand so that this injection's time differs from the 0 at
    // creation. The call count goes from 3 to 4, so no local parameter step comes with it.
    u->OnDestroy();
    ASSERT_EQ(e0.GetCallCount(), 4);
    EXPECT_EQ(e0.GetCall(3).kind, Call::Injection);
    EXPECT_EQ(e0.GetCall(3).item, 1);
    EXPECT_EQ(e0.GetCall(3).time.frame, 12.0f);
    // The second emitter has just a creation rule, so its log stays as it was.
    EXPECT_EQ(e1.GetCallCount(), 2);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, ADelayedRuleFiresLaterWithItsLatenessAndADestroyDelayFiresAtOnce) {
    // Both rules carry a delay, but they are treated differently: the creation rule waits 30
    // frames for its count of 3, while the destroy rule does not wait its 20 frames for its count
    // of 6.
    PackageInstance* root = RootOf({Emitter(5, {Rule(1, 100, 30, 3), Rule(2, 100, 20, 6)})});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0);
    auto* m = As<0, 1, 0>(u);
    ASSERT_NE(m, nullptr);
    root->Push(u);
    const RecordingEmitterUnit& e = Rec(m->EmitterUnits[0]);
    EXPECT_EQ(e.GetCallCount(), 0);
    // The waiting is done by a child instance of the unit, known by type 6. Until it is due the
    // emitter gets no call, not even the local parameter step.
    BaseInstance* delay = u->GetFirstChild();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->GetType(), 6);
    int fired = -1;
    // At most 25 steps of 1.6 make 40 frames, well past the delay of 30, so a rule that never
    // fires ends the loop with fired still at -1.
    for (int f = 0; f < 25 && fired < 0; ++f) {
        // The step does not divide 30 evenly. Multiples of 1.6 go from 28.8 to 30.4, so the rule
        // is about 0.4 frames late and that must show as the start frame. A step of 1 would hide
        // the lateness.
        Step(root, 1.6f);
        if (e.CountCalls(Call::Injection) > 0)
            fired = f;
        else
            EXPECT_LT(u->GetTime().frame, 30.0f) << f;
    }
    ASSERT_GE(fired, 0);
    EXPECT_GE(u->GetTime().frame, 30.0f);
    const Call& c = e.GetCall(e.GetCallCount() - 1);
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.item, 0);
    EXPECT_NEAR(c.startFrame, u->GetTime().frame - 30.0f, 1e-4f);
    EXPECT_GT(c.startFrame, 0.0f);
    // One more step lets the tree drop the spent child before the check. The injection count must
    // stay at 1, so the rule does not repeat.
    Step(root);
    EXPECT_EQ(u->GetFirstChild(), nullptr) << "the delayed spawn is gone";
    EXPECT_EQ(e.CountCalls(Call::Injection), 1);

    const int before = e.GetCallCount();
    // The injection arrives within this call and no child is made to wait for it.
    u->OnDestroy();
    ASSERT_EQ(e.GetCallCount(), before + 1);
    EXPECT_EQ(e.GetCall(before).count, 6);
    EXPECT_EQ(u->GetFirstChild(), nullptr);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, CollideRulesRunOnTheUnitsClockAtTheNextSetupAndTheirDelayCountsFromThere) {
    PackageInstance* root = RootOf({Emitter(5, {Rule(3, 100, 0, 2), Rule(3, 100, 10, 1)})});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0);
    auto* m = As<0, 1, 0>(u);
    ASSERT_NE(m, nullptr);
    root->Push(u);
    // These frames show that the collision rules do nothing unasked. They also move the clock far
    // past 10, so a delay counted from the creation would be due at once and be caught below.
    for (int f = 0; f < 40; ++f) Step(root);
    const RecordingEmitterUnit& e = Rec(m->EmitterUnits[0]);
    EXPECT_TRUE(Injections(e).empty());
    // The request sets a pending flag and nothing more; the next step's set-up runs the rules and
    // clears it.
    u->RequireCollideEvent();
    const int before = e.GetCallCount();
    Step(root);
    ASSERT_EQ(Injections(e).size(), 1u);
    EXPECT_EQ(e.CountCalls(Call::LocalParameters), 0) << "no local parameter step";
    // The call at index before is the first one made in the step, so this fixes the order:
    // collision rules, then the emitter's own set-up.
    EXPECT_EQ(e.GetCall(before).kind, Call::Injection) << "before the emitter's own set-up";
    EXPECT_EQ(Injections(e)[0].time.frame, u->GetTime().frame);
    EXPECT_EQ(Injections(e)[0].count, 2);
    EXPECT_EQ(u->m_IsCollidePending, 0);
    const float at = u->GetTime().frame;
    // Nine steps bring the clock to one frame short of the due time, at + 10. The tenth reaches
    // it, and with whole steps the start frame is close to 0.
    for (int f = 0; f < 9; ++f) Step(root);
    EXPECT_EQ(Injections(e).size(), 1u) << "the delay counts from the collision";
    Step(root);
    ASSERT_EQ(Injections(e).size(), 2u);
    EXPECT_NEAR(Injections(e)[1].startFrame, u->GetTime().frame - (at + 10.0f), 1e-4f);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, OnDrawRegistersDrawnSlotsUnlessHiddenByTheGround) {
    struct Case {
        const char* what;
        bool hideByGround;
        int32_t layerEntries, projectionEntries;
    };
    const Case cases[] = {{"shown", false, 1, 1}, {"hidden by the ground", true, 0, 0}};
    for (const Case& c : cases) {
        // Three slots cover three outcomes: variety 0 builds nothing, variety 2 draws into type 0
        // and variety 10 into type 1. The empty first slot must be passed over without ending the
        // walk.
        PackageInstance* root = RootOf({"bFSH u32 1 " + Particle(0, "DPri u32 1") + " " + Particle(2, "DPri u32 1") +
                                        " " + Particle(10, "DPri u32 1 DatP { }")});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Make(root, 0);
        ASSERT_NE(u, nullptr);
        root->Push(u);
        // The flag is written directly, so the hidden case needs no ground in the scene.
        u->m_IsShow = c.hideByGround ? 0 : 1;
        Step(root);
        // After the step and this one call the lists of both draw types are filled, even though
        // the argument names type 0.
        root->DrawByParticleDrawType(0);
        EXPECT_EQ(root->DrawList(0, 1).FilledCount, c.layerEntries) << c.what;
        EXPECT_EQ(root->DrawList(1, 1).FilledCount, c.projectionEntries) << c.what;
        if (c.layerEntries > 0) {
            // The single entry belongs to slot 1, as slot 0 is empty.
            EXPECT_EQ(root->DrawList(0, 1).SortObjects[0].m_pParticleUnit, (As<3, 0, 0>(u)->ParticleUnits[1]));
        }
        ExpectReleased(root);
    }
}

// The unit sits at the origin with the root's axes; the camera moves.
class UnitFadeTest : public UnitCompositionTest {
protected:
    void SetUp() override {
        UnitCompositionTest::SetUp();
        // The renderer holds a pointer to the camera position, so it is pointed at camera_ and a
        // test moves the camera by plain assignment. The old pointer is kept for TearDown.
        saved_ = Renderer::m_pWorkData->m_pCameraPosition;
        Renderer::m_pWorkData->m_pCameraPosition = &camera_;
    }
    void TearDown() override {
        // Put back first: camera_ dies with this fixture, and the renderer would be left with a
        // dangling pointer.
        Renderer::m_pWorkData->m_pCameraPosition = saved_;
        UnitCompositionTest::TearDown();
    }
    Vector3 camera_ = Vector3::ZERO;
    const Vector3* saved_ = nullptr;
};

TEST_F(UnitFadeTest, TheDistanceFadeScalesTheUnitsAlphaAndAUnitOutsideItsRangeDrawsNothing) {
    // The fade rises from 10 to 22 and falls from 100 to 156. Distance 16 gives (16 - 10) / 12 =
    // 0.5, 128 gives (156 - 128) / 56 = 0.5, and 64 lies on the plateau between.
    struct Case {
        float distance, alpha;
        uint8_t out;
        int32_t drawn;
    };
    // Powers of two, where the fade's approximate root is exact.
    const Case cases[] = {{8, 0.0f, 1, 0},    {16, 0.5f, 0, 1}, {64, 1.0f, 0, 1},
                          {128, 0.5f, 0, 1},  {256, 0.0f, 1, 0}};
    for (const Case& c : cases) {
        PackageInstance* root = RootOf({"bPDf u32 1 DsFd { NeaB f32 10 NeaE f32 22 FarB f32 100 FarE f32 156 } " +
                                        Particle(2, "DPri u32 1")});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Make(root, 0);
        ASSERT_NE(u, nullptr);
        root->Push(u);
        // The camera must be in place before the step, which is where the unit's alpha is worked
        // out.
        camera_ = {c.distance, 0, 0};
        Step(root);
        EXPECT_NEAR(u->GetColor().w, c.alpha, 2e-3f) << c.distance;
        // The flag is set where the distance lies outside the whole range. A unit at half alpha
        // keeps it clear and is still drawn.
        EXPECT_EQ(u->m_IsDistanceFadeOut, c.out) << c.distance;
        root->DrawByParticleDrawType(0);
        EXPECT_EQ(root->DrawList(0, 1).FilledCount, c.drawn) << c.distance;
        ExpectReleased(root);
    }
}

TEST_F(UnitFadeTest, TheAngleFadeTypesScaleTheUnitsAlphaByTheirOwnAxes) {
    // The unit's Z axis against the direction to the camera, ramped from
    // cosine 0.2 (alpha 1) to 0.8 (alpha 0); X only drops the Y components,
    // Y only the X components.
    struct Case {
        // Camera (8.660254, 0, 5) is 10 away, so the cosine is 5 / 10 = 0.5 and the alpha is (0.8
        // - 0.5) / 0.6 = 0.5.
        uint32_t type;
        Vector3 camera;
        float alpha;
    };
    // The type 1 rows need both axes. With camera (8.660254, 100, 5) the X part gives 0.5 and the
    // Y part, with a cosine near 0.05, gives 1, so 0.5 remains. With Y at 0 the Y part faces the
    // camera and takes the alpha to 0.
    const Case cases[] = {
        {0, {0, 0, 10}, 0.0f},          {0, {8.660254f, 0, 5}, 0.5f}, {0, {10, 0, 0}, 1.0f},
        {1, {8.660254f, 100, 5}, 0.5f}, {1, {8.660254f, 0, 5}, 0.0f}, {2, {8.660254f, 100, 5}, 0.5f},
        {3, {100, 8.660254f, 5}, 0.5f},
    };
    for (const Case& c : cases) {
        PackageInstance* root = RootOf({"bPAf u32 1 AgFd { Type u32 " + std::to_string(c.type) +
                                        " XB f32 0.2 XE f32 0.8 YB f32 0.2 YE f32 0.8 } " +
                                        Particle(2, "DPri u32 1")});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Make(root, 0);
        ASSERT_NE(u, nullptr);
        root->Push(u);
        camera_ = c.camera;
        Step(root);
        // The cosine comes from approximate roots.
        EXPECT_NEAR(u->GetColor().w, c.alpha, 5e-3f) << "type " << c.type << " camera " << c.camera.x << ","
                                                      << c.camera.y << "," << c.camera.z;
        // Holds for the rows with alpha 0 as well: the angle fade dims the unit but does not raise
        // the distance flag.
        EXPECT_EQ(u->m_IsDistanceFadeOut, 0);
        ExpectReleased(root);
    }
}

TEST_F(UnitCompositionTest, EffectorsJoinTheFramesListAfterTheirUnitWithNoStaleNextLink) {
    // The third unit has no effector and is pushed last, so it also shows that such a unit leaves
    // the end of the list alone.
    PackageInstance* root = RootOf({Effector(1), Effector(2), Particle(2) + " " + Emitter(5)});
    ASSERT_NE(root, nullptr);
    auto* a = As<0, 0, 1>(Make(root, 0));
    auto* b = As<0, 0, 1>(Make(root, 1));
    auto* c = As<1, 1, 0>(Make(root, 2));
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    // The push order decides the list order checked below, with the effector of a ahead of that of
    // b.
    root->Push(a);
    root->Push(b);
    root->Push(c);
    EffectorUnit* ea = a->EffectorUnits[0];
    EffectorUnit* eb = b->EffectorUnits[0];
    for (int f = 0; f < 3; ++f) {
        // If joining the list did not clear this link, ea and eb would point at each other and a
        // walk along m_pNext would never end.
        eb->m_pNext = ea;  // what last frame's list could have left
        Step(root);
        EXPECT_EQ(root->m_pEffectorFirst, ea) << f;
        EXPECT_EQ(root->m_pEffectorLast, eb) << f;
        EXPECT_EQ(ea->m_pNext, eb) << f;
        EXPECT_EQ(eb->m_pPrev, ea) << f;
        EXPECT_EQ(eb->m_pNext, nullptr) << f;
        // Each frame's apply registers the lights afresh.
        EXPECT_EQ(root->m_pDirectionalLightEffector, &static_cast<DirectionalLightEffectorUnit*>(ea)->m_Light) << f;
        EXPECT_EQ(root->m_pAlphaLightRadius, &static_cast<AlphaLightEffectorUnit*>(eb)->m_Radius) << f;
    }
    // Set-up visits emitters, the update never does.
    EXPECT_EQ(Rec(c->EmitterUnits[0]).CountCalls(Call::Setup), 3);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, FadeOutSetsTheKillStateAndTheLoopPointReachesTheEmitters) {
    // The timeline starts at frame 2 and repeats every 3 frames, so its times are 2, 5, 8, 11.
    // With the loop point at 10, the next one due is 11.
    const std::string timeline = "GeTC u32 1 GeTI { bLpP u32 1 TgtI u32 0 StFr u32 2 EdFr u32 30 GnIv u32 3 }";
    const std::string emitter = "Emit { EmV1 u32 5 GeUC u32 1 " + Rule(0, 100) + " " + timeline + " }";
    PackageInstance* root = RootOf({Particle(2) + " " + Particle(11) + " " + emitter + " " + emitter});
    ASSERT_NE(root, nullptr);
    auto* m = As<2, 2, 0>(Make(root, 0));
    ASSERT_NE(m, nullptr);
    root->Push(m);
    // Set by hand before the fade-out, so that the two particles show both outcomes: a fresh state
    // becomes 1 and an existing one is kept.
    m->ParticleUnits[1]->m_KillState = 3;
    m->FadeoutAndKill(10);
    EXPECT_EQ(m->ParticleUnits[0]->m_KillState, 1);
    EXPECT_EQ(m->ParticleUnits[1]->m_KillState, 3) << "a kill state already set stays";
    m->OnMoveToLoopPointBegin(10.0f);
    for (EmitterUnit* e : m->EmitterUnits) {
        ASSERT_NE(e->GetTimelineUnit(0), nullptr);
        EXPECT_EQ(e->GetTimelineUnit(0)->m_NextTime, 11.0f) << "both emitters rearmed past the loop start";
    }
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, RotationSelectorsAnswerTheBillboardRotations) {
    PackageInstance* root = RootOf({""});
    ASSERT_NE(root, nullptr);
    // Created directly because Make passes zero vectors; the rotation here has to be non-zero for
    // the selectors to have something to answer.
    UnitInstance* u = root->CreateUnitInstance(
        nullptr, {root, 0, 0, 1, 100, eLifeControlType_Endless}, root->m_pPackageData->GetUnit(0),
        GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, {0.1f, 0.2f, 0.3f}, Vector3::Z);
    ASSERT_NE(u, nullptr);
    Vector3 out[4], expected[3];
    for (int i = 0; i < 4; ++i) {
        // The 9s mark components that a selector does not write. The expected vectors start from
        // the same 9s, so an untouched component compares equal on both sides.
        out[i] = {9, 9, 9};
        U::pGetRotationProcTbl[i](u, out[i]);
    }
    expected[0] = expected[1] = expected[2] = {9, 9, 9};
    u->GetBillboardRotationOnlyXY(expected[0]);
    u->GetBillboardRotationOnlyZ(expected[1]);
    u->GetBillboardRotation(expected[2]);
    EXPECT_EQ(out[0].x, 0.0f);
    EXPECT_EQ(out[0].z, 0.0f);
    // Table entry i + 1 pairs with expected i: entry 1 is the XY form, 2 the Z form and 3 the full
    // rotation, while entry 0 answers zero.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i + 1].x, expected[i].x) << i;
        EXPECT_EQ(out[i + 1].y, expected[i].y) << i;
        EXPECT_EQ(out[i + 1].z, expected[i].z) << i;
    }
    // Without this, a unit with no rotation at all could pass by comparing zeros with zeros.
    EXPECT_NE(out[3].z, 0.0f);
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitCompositionTest, ATreeOfEveryMemberAndKindGivesBackEveryBlock) {
    const std::vector<std::string> kinds = {Particle(1),
                                            Particle(2),
                                            Particle(3),
                                            Particle(4, "DatP { MPDt { } }"),
                                            Particle(5, "DatP { }"),
                                            Particle(6, "DatP { Type u32 4 }"),
                                            Particle(7, "DatP { }"),
                                            Particle(8, "DatP { }"),
                                            Particle(9, "DatP { }"),
                                            Particle(10, "DatP { }"),
                                            Particle(11),
                                            Particle(12, "DatP { }"),
                                            Particle(13, "DatP { }")};
    std::vector<std::string> units;
    // The nesting follows the table, with effectors changing fastest, so a unit's place in the
    // list is also its creation index. The 4 * 3 * 2 combinations make 24 units.
    for (int p = 0; p <= 3; ++p)
        for (int e = 0; e <= 2; ++e)
            for (int x = 0; x <= 1; ++x) {
                std::string u;
                // The index steps through the 13 kinds so that each turns up in at least one unit.
                // With three particles, two emitters and an effector, slot 0 gets (21 + 6 + 1) %
                // 13 = 2, which is variety 3.
                for (int i = 0; i < p; ++i) u += kinds[size_t(p * 7 + e * 3 + x + i) % kinds.size()] + " ";
                // The varieties run from 1 to 9, and the creation rule's delay of 5 gives each
                // emitter a spawn that has to wait.
                for (int i = 0; i < e; ++i) u += Emitter(1 + (p * 3 + e + i) % 9, {Rule(1, 100, 5)}) + " ";
                if (x == 1) u += Effector(1 + (p + e) % 2);
                units.push_back(u);
            }
    PackageInstance* root = RootOf(units);
    ASSERT_NE(root, nullptr);
    for (size_t i = 0; i < units.size(); ++i) {
        UnitInstance* u = Make(root, int(i));
        ASSERT_NE(u, nullptr) << i;
        const Interface::IUnit& d = *root->m_pPackageData->GetUnit(unsigned(i));
        // Checks that the loops above and the table agree on the order; otherwise the list would
        // not stand for every table entry.
        EXPECT_EQ(UnitCreateIndex(d.GetParticleCount(), d.GetEmitterCount(), d.GetEffectorCount()), int(i));
        root->Push(u);
    }
    // Three frames are fewer than the delay of 5, so the waiting spawns are still in the tree and
    // the teardown has to free them too.
    for (int f = 0; f < 3; ++f) Step(root);
    // Two blocks for each of the 24 units, the unit and its work block, would make 48. Going above
    // that shows that members were really built before the release is checked.
    EXPECT_GT(InstanceAllocator::GetUseBlockCount(), baseline_ + 24 * 2);
    ExpectReleased(root);
}

}  // namespace effects_test

namespace effects_test {
namespace {

TEST_F(UnitCompositionTest, AMassUnitSleepsThenBirthsAndAnExhaustedCacheKillsItForGood) {
    PackageInstance* root =
        RootOf({Particle(4, "DatP { MPDt { 4305 u32 0 CrCt u32 2 BPCt u32 3 DTyp u32 0 Life u32 50 CrIv u32 3 } }")});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0);
    auto* m = As<1, 0, 0>(u);
    ASSERT_NE(m, nullptr);
    auto* mass = dynamic_cast<MassParticleUnit*>(m->ParticleUnits[0]);
    ASSERT_NE(mass, nullptr);
    // CrCt 2 times BPCt 3 makes six items: items 0 to 2 form group 0 and items 3 to 5 form group
    // 1.
    EXPECT_EQ(mass->GetItemCount(), 6);
    const TimeParameter step = {1.0f, 1.0f, 1.0f};
    // The particle is driven on its own, without the root's steps, so the cache pages have to be
    // flipped by hand between updates.
    mass->ExecuteUpdate(step);
    ASSERT_NE(mass->GetItems(), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mass->GetItems()[i].State, kMassSleep) << i;
    EXPECT_NE(mass->m_Vertices.LineVertices, nullptr) << "lines take their vertex room";
    EXPECT_EQ(mass->m_Vertices.QuadVertices, nullptr);
    CacheAllocator::FlipPage();
    mass->ExecuteUpdate(step);
    EXPECT_EQ(mass->GetItems()[0].State, kMassRun);
    EXPECT_EQ(mass->GetItems()[3].State, kMassSleep) << "group 1 waits its interval";

    CacheAllocator::FlipPage();
    // Marks the current page as full, so the next update finds no room for its items. It has to
    // come after the flip, because the index is the page now in use.
    CacheAllocator::m_UseBytes[CacheAllocator::m_Page] = CacheAllocator::m_MaxBytes;
    mass->ExecuteUpdate(step);
    EXPECT_EQ(mass->GetItemCount(), 0);
    EXPECT_EQ(mass->GetItems(), nullptr);
    // The failure goes beyond the particle and turns off the unit that owns it.
    EXPECT_FALSE(m->IsAlive()) << "the unit instance is disabled";
    CacheAllocator::FlipPage();
    // The flips give the cache room again, so if the count still reads 0 after the next update, it
    // is the earlier failure that holds and not a new shortage.
    CacheAllocator::FlipPage();
    mass->ExecuteUpdate(step);
    EXPECT_EQ(mass->GetItemCount(), 0) << "memory again, but the unit stays dead";
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

}  // namespace
}  // namespace effects_test
