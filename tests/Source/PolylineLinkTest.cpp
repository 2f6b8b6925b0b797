// The on-binder and on-parent polylines: the binder search and the points
// from the binder's place back to its first point; the ancestor walk, the
// work points' parameters and the camera-facing strip; the band's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Binder0 = PolylineParticleUnit_OnBinder<VertexShape<0>>;
using Binder1 = PolylineParticleUnit_OnBinder<VertexShape<1>>;
using Parent0 = PolylineParticleUnit_OnParent<VertexShape<0>>;
using Parent1 = PolylineParticleUnit_OnParent<VertexShape<1>>;

// The number goes through std::to_string, which writes six decimals: 0.25 becomes "0.250000", a
// value under half a millionth becomes zero, and -0.0f keeps its sign as "-0.000000", which the
// jitter cases rely on.
std::string Value(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Colour(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
// Goes with uvSets = 1, the record text for the one texture set that a VertexShape<1> particle
// carries. Both scales are the constant 1, so the texture test reads the texture run itself, not a
// scaled one.
const std::string kUnitUvSet =
    "TUvS { UvCT u32 0 UvOT u32 0 Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }";
const TimeParameter kFrame = {0.0f, 0.0f, 1.0f};
// Begins with a space because it is appended straight after other fields. All three widths are 1,
// which leaves the band's width independent of the place along it.
const std::string kWidths = " Wid " + Value(1) + " WidH " + Value(1) + " WidT " + Value(1);

// Binder records 0 one point, 1 two points, 2 a spline.
std::string Binders() {
    // The loop index is written into BnV1, so record v has kind v. Made() picks its records by
    // these positions, so the order here and the GetBinder() indices there have to change
    // together.
    std::string s = "BndC u32 3";
    for (int v = 0; v < 3; ++v)
        s += " Bind { BnV1 u32 " + std::to_string(v) +
             " Life u32 90 Prm1 { BATT u32 0 BAPT u32 3 BAPN str \"Hand\" } Prm2 { BATT u32 1 BAPT u32 3 BAPN str "
             "\"Hand\" } TrFc " +
             Value(0) + " }";
    return s;
}

// Holds pushed jobs back until they are asked for. ExecuteDraw can then be checked for how much
// buffer it claimed before a job writes vertices into it. The pointers are not owned: they are run
// once and then dropped from the list.
class HeldJobs : public IJobProcessor {
public:
    void PushJob(IJobQueue* job) override { jobs.push_back(job); }
    void ExecuteSingleThread() override {
        for (IJobQueue* j : jobs) j->Execute();
        jobs.clear();
    }
    void ExecuteMultiThread() override { ExecuteSingleThread(); }
    std::vector<IJobQueue*> jobs;
};

// Replays the generator from the earlier state in a local copy and counts the Next() calls until
// all four state words match. Equal states give 0, three draws give 3, and a state not met within
// 2000 steps gives -1. Neither argument is changed.
int StepsBetween(const RandomGenerator& before, const RandomGenerator& after) {
    RandomGenerator r;
    r.SetState(before.X(), before.Y(), before.Z(), before.W());
    for (int k = 0; k <= 2000; ++k) {
        if (r.X() == after.X() && r.Y() == after.Y() && r.Z() == after.Z() && r.W() == after.W()) return k;
        r.Next();
    }
    return -1;
}

Vector3 At(const VertexShape<0>& v) { return {v.m_Position[0], v.m_Position[1], v.m_Position[2]}; }
// Uses the exact square root. The engine's ApproxSqrt gives 3.125 for 9, so expectations on
// m_Length go through that function and not through this one.
float Distance(const Vector3& a, const Vector3& b) { return std::sqrt(Vector3::LengthSq(a - b)); }

// The chain above the unit, root side first: 'o' one-point binder, 't' two
// points, 's' spline, 'l' timeline.
class PolylineLinkTest : public TreeFixture {
protected:
    // The record must hold the address of jobs_ before StartCore() gets it, otherwise the drawn
    // jobs would not come to the held list that DrawAndRun() runs.
    void SetUp() override {
        TreeFixture::SetUp();
        record_ = Record();
        record_.ObjectMaxCount = 64;
        record_.pJobProcessor = &jobs_;
        StartCore(record_);
    }
    // Builds a package with one timeline, one particle and the three binders, then hangs the chain
    // and finally the unit under the root by hand. The result is null when a step fails or when
    // the particle is not a P, so callers check it before use. P has to fit both type and uvSets:
    // the tests ask for Binder1 or Parent1 together with uvSets = 1.
    template <typename P>
    P* Made(int type, const std::string& kind, const std::string& chain, int uvSets = 0,
            const std::string& particle = "") {
        PackageInstance* root =
            Root(Package({Timeline("0", {})},
                         {"BAxs u32 1 Ptcl { PrV1 u32 6 UvSC u32 " + std::to_string(uvSets) + " " + particle +
                          " DatP { Type u32 " + std::to_string(type) + " " + kind + " } }"},
                         Binders()));
        if (root == nullptr) return nullptr;
        root_ = root;
        // links_ follows the chain string position by position: "to" leaves the two-point binder
        // at 0 and the one-point binder at 1. It must be emptied first, since it still points into
        // the tree of the previous call.
        links_.clear();
        BaseInstance* parent = root;
        // Each instance made becomes the parent of the next. "tl" therefore gives root, two-point
        // binder, timeline, unit, and the last letter is the unit's direct parent.
        for (char c : chain) {
            const InstanceCreateParameter parameter = {parent, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
            const BinderCreationParameter creation{-1, nullptr, {0}, 0.0f};
            const Interface::IPackage& pack = *root->m_pPackageData;
            BaseInstance* made = nullptr;
            if (c == 'o') made = InstanceAllocator::New<OnePointBinderInstance>(root, parameter, pack.GetBinder(0), nullptr, creation);
            if (c == 't')
                made = InstanceAllocator::New<TwoPointBinderInstance>(root, parameter, pack.GetBinder(1), nullptr, nullptr,
                                                                      creation);
            if (c == 's')
                made = InstanceAllocator::New<TwoPointSplineBinderInstance>(root, parameter, pack.GetBinder(2), nullptr,
                                                                            nullptr, creation);
            if (c == 'l') made = InstanceAllocator::New<TimelineInstance>(root, parameter, pack.GetTimeline(0), int8_t(-1));
            // A letter outside the four known ones also ends here, because made then stays null.
            if (made == nullptr) return nullptr;
            parent->Push(made);
            links_.push_back(made);
            parent = made;
        }
        const InstanceCreateParameter parameter = {parent, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        parent->Push(u);
        unit_ = u;
        // The static cast fits because the unit record has a single particle. The dynamic cast
        // then checks the particle's own class and gives null on a mismatch, so a wrong type or
        // uvSets value shows up in the caller's ASSERT_NE.
        return dynamic_cast<P*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    template <typename P = Binder0>
    P* OnBinder(const std::string& kind, const std::string& chain = "t", int uvSets = 0,
                const std::string& particle = "") {
        // Type 4 selects the on-binder polyline; OnParent() below passes 2 for the on-parent one.
        return Made<P>(4, kind, chain, uvSets, particle);
    }
    template <typename P = Parent0>
    P* OnParent(const std::string& kind, const std::string& chain = "t", int uvSets = 0,
                const std::string& particle = "") {
        return Made<P>(2, kind, chain, uvSets, particle);
    }
    // Throws when the chain has no such link and gives null when the link is not a two-point
    // binder, so an empty chain cannot be used with it.
    TwoPointBinderInstance* Two(size_t link = 0) { return dynamic_cast<TwoPointBinderInstance*>(links_.at(link)); }
    // The binder's place (the head) and its first point (the tail).
    void Ends(const Vector3& head, const Vector3& tail, size_t link = 0) {
        // Overwrites the binder's state directly, so it must run after the tree is built and
        // before the ExecuteUpdate() that should see it. Only the matrix at m_CurrentIndex is
        // changed. ASSERT_NE returns from this helper alone, not from the test that called it.
        TwoPointBinderInstance* b = Two(link);
        ASSERT_NE(b, nullptr);
        b->m_WorldMatrix[b->m_CurrentIndex].SetRow(3, head);
        b->m_FirstPointPosition = tail;
    }
    void UnitAt(const Vector3& at) {
        ASSERT_NE(unit_->m_pCurrentWorldMatrix, nullptr);
        // Changes the translation row only; the unit's axes stay as they were created.
        unit_->m_pCurrentWorldMatrix->SetRow(3, at);
    }
    template <typename V = VertexShape<0>>
    void DrawAndRun(ParticleUnit* p, std::vector<V>& v, std::vector<uint16_t>& i, size_t vertices, size_t indices) {
        // Works in a fixed order: note both write pointers, let ExecuteDraw() claim its space,
        // check the claimed sizes, run the held jobs, and only then copy the bytes out. Copying
        // before the jobs have run would read memory that is not filled yet. Three points without
        // edge colour, for instance, must claim 6 vertices and 12 indices.
        BeginLayer(false);
        uint8_t* at = Renderer::m_pWorkData->m_pVertexWrite;
        uint8_t* ix = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pVertexWrite - at), vertices * sizeof(V));
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pIndexWrite - ix), indices * 2);
        jobs_.ExecuteSingleThread();
        v.resize(vertices);
        // An empty vector may give a null data pointer, which memcpy must not receive even for
        // zero bytes, hence the test here and at the indices.
        if (vertices != 0) std::memcpy(static_cast<void*>(v.data()), at, vertices * sizeof(V));
        i.resize(indices);
        if (indices != 0) std::memcpy(i.data(), ix, indices * 2);
    }
    static void FillCache() {
        // Large blocks use up most of the cache, then 16-byte blocks take the remainder. The first
        // loop alone could leave up to 4095 bytes, enough for the small arrays these tests want to
        // see refused.
        while (CacheAllocator::Allocate(4096) != nullptr) {
        }
        while (CacheAllocator::Allocate(16) != nullptr) {
        }
    }
    HeldJobs jobs_;
    EngineInitializeParameter record_{};
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
    // Plain pointers into the tree under root_, valid until that root is deleted.
    std::vector<BaseInstance*> links_;
};

}  // namespace

// ---- on-binder: the search

TEST_F(PolylineLinkTest, TheSearchTakesTheNearestTwoPointBinderPassingOverOthers) {
    struct Case {
        std::string chain;
        int found;  // the link taken, -1 none
        const char* what;
    };
    // The chain is written from the root down, so in "tt" the binder nearest the unit is link 1,
    // and that is the one expected.
    const Case cases[] = {
        {"t", 0, "directly under a two-point binder"},
        {"to", 0, "a one-point binder between is passed over"},
        {"ts", 0, "a spline binder between is passed over"},
        {"tl", 0, "and a timeline"},
        {"tt", 1, "the nearest of two"},
        {"s", -1, "only a spline binder"},
        {"o", -1, "only a one-point binder"},
        {"", -1, "under the package root"},
    };
    for (const Case& c : cases) {
        Binder0* p = OnBinder("PtCn u32 3" + kWidths, c.chain);
        ASSERT_NE(p, nullptr) << c.what;
        if (c.found < 0) {
            EXPECT_EQ(p->m_pBinderInstance, nullptr) << c.what;
            // The unit is already disabled when it has just been created, before any update. The
            // update and draw that follow are called directly on the particle and must still make
            // no points and claim no buffer.
            EXPECT_FALSE(unit_->IsAlive()) << c.what;
            p->ExecuteUpdate(kFrame);
            EXPECT_EQ(p->m_pPoints, nullptr) << c.what;
            std::vector<VertexShape<0>> v;
            std::vector<uint16_t> i;
            DrawAndRun(p, v, i, 0, 0);
        } else {
            EXPECT_EQ(p->m_pBinderInstance, links_.at(size_t(c.found))) << c.what;
            EXPECT_TRUE(unit_->IsAlive()) << c.what;
        }
        // Each case builds its own root, so the old one has to go before the next Made() replaces
        // root_.
        DeleteRoot(root_);
    }
}

TEST_F(PolylineLinkTest, ATwoPointBinderKeepsItsFirstPointsWorldPositionOffsetIncluded) {
    Binder0* p = OnBinder("PtCn u32 2", "t");
    ASSERT_NE(p, nullptr);
    TwoPointBinderInstance* b = Two();
    // Called directly and without Ends(), so the first point compared below is the one the
    // binder's own setup stored. It must equal the translation row of the point's matrix exactly.
    b->OnSetupUpdate();
    // No host: the point matrices are the identity, the head at the transport factor 0.
    EXPECT_EQ(b->m_FirstPointPosition.x, b->m_Point0Matrix.m[3][0]);
    EXPECT_EQ(b->m_FirstPointPosition.y, b->m_Point0Matrix.m[3][1]);
    EXPECT_EQ(b->m_FirstPointPosition.z, b->m_Point0Matrix.m[3][2]);
    DeleteRoot(root_);
}

// ---- on-binder: the points

TEST_F(PolylineLinkTest, PointsRunEvenlyFromTheBindersPlaceBackToItsFirstPoint) {
    Binder0* p = OnBinder("PtCn u32 5", "t");
    ASSERT_NE(p, nullptr);
    // Five points over a distance of 4 lie exactly 1 apart, as 4 / (5 - 1) = 1. All the values are
    // whole numbers, so exact comparison is possible.
    Ends({0, 0, 0}, {4, 0, 0});
    p->ExecuteUpdate(kFrame);
    ASSERT_NE(p->m_pPoints, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->m_pPoints[i].x, float(i)) << i;
        EXPECT_EQ(p->m_pPoints[i].y, 0.0f) << i;
    }
    // The length is the approximate root of the squared distance (4 * 4 = 16), so the expected
    // value is made with the same function instead of being written as 4.
    EXPECT_EQ(p->m_Length, ApproxSqrt(16.0f));
    // Later frames follow the binder.
    Ends({0, 2, 0}, {0, 6, 0});
    p->ExecuteUpdate(kFrame);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->m_pPoints[i].y, 2.0f + float(i)) << i;
    DeleteRoot(root_);
}

TEST_F(PolylineLinkTest, OnePointTwoPointsJitterAndTheLengthFloor) {
    struct Case {
        int n;
        float distortion;
        Vector3 head, tail;
        // Only the points between the two ends are moved, at three steps each: 3 points have one
        // middle point and take 3 steps, while 1 or 2 points have none and take 0.
        int steps;  // generator steps of a later frame
        // 0 means the length is not compared in this case.
        float length;
        const char* what;
    };
    const Case cases[] = {
        {1, 0.5f, {1, 2, 3}, {5, 2, 3}, 0, 0.0f, "one point: the binder's place"},
        {2, 0.5f, {1, 2, 3}, {5, 2, 3}, 0, 0.0f, "two points are the ends, no jitter"},
        {3, 0.5f, {0, 0, 0}, {2, 0, 0}, 3, 0.0f, "three: the middle one moves, three steps"},
        {3, 0.0f, {0, 0, 0}, {2, 0, 0}, 0, 0.0f, "no distortion, no step"},
        {3, -0.0f, {0, 0, 0}, {2, 0, 0}, 0, 0.0f, "nor for -0"},
        {4, 0.0f, {3, 3, 3}, {3, 3, 3}, 0, 0.001f, "the ends at one place: the floor"},
        {0, 0.5f, {0, 0, 0}, {2, 0, 0}, 0, 0.0f, "no point at all"},
    };
    for (const Case& c : cases) {
        Binder0* p = OnBinder("PtCn u32 " + std::to_string(c.n) + " Dist " + Value(c.distortion), "t");
        ASSERT_NE(p, nullptr) << c.what;
        Ends(c.head, c.tail);
        p->ExecuteUpdate(kFrame);
        // The state is taken after a first update, so the count covers the second one alone.
        const RandomGenerator before = root_->m_Random;
        p->ExecuteUpdate(kFrame);
        EXPECT_EQ(StepsBetween(before, root_->m_Random), c.steps) << c.what;
        if (c.length != 0.0f) EXPECT_EQ(p->m_Length, c.length) << c.what;
        if (c.n >= 1) {
            EXPECT_EQ(p->m_pPoints[0].x, c.head.x) << c.what;
            EXPECT_EQ(p->m_pPoints[0].y, c.head.y) << c.what;
        }
        if (c.n >= 2) {
            EXPECT_EQ(p->m_pPoints[c.n - 1].x, c.tail.x) << c.what;
            EXPECT_EQ(p->m_pPoints[c.n - 1].z, c.tail.z) << c.what;
        }
        if (c.n == 3) {
            const Vector3 m = p->m_pPoints[1];
            const float d = std::fabs(c.distortion);
            // The undisturbed middle point is at x = 1, halfway from 0 to 2. With a distortion of
            // 0.5 it must fall in [0.5, 1.5), the upper bound being excluded.
            EXPECT_GE(m.x, 1.0f - d) << c.what;
            // Without distortion the bound would read 1 < 1 and fail for a correct point, so a
            // tiny margin is added in that case only.
            EXPECT_LT(m.x, 1.0f + d + (d == 0.0f ? 1e-6f : 0.0f)) << c.what;
            EXPECT_LE(std::fabs(m.y), d) << c.what;
            if (c.distortion != 0.0f) EXPECT_NE(m.y, 0.0f) << c.what;
        }
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        // Two vertices a point and six indices a segment: 4 points give 8 and 18, one point gives
        // 2 and 0. With no point, 6 * (0 - 1) would turn into a huge size_t, hence the separate 0.
        DrawAndRun(p, v, i, size_t(2 * c.n), c.n > 0 ? size_t(6 * (c.n - 1)) : 0);
        DeleteRoot(root_);
    }
}

TEST_F(PolylineLinkTest, ATimeStoppedFrameCopiesLastFramesPointsAndTakesNoStep) {
    Binder0* p = OnBinder("PtCn u32 5 Dist " + Value(0.2f), "t");
    ASSERT_NE(p, nullptr);
    Ends({0, 0, 0}, {4, 0, 0});
    p->ExecuteUpdate(kFrame);
    p->ExecuteUpdate(kFrame);
    // The values are copied because the next update moves m_pPoints to another array; the old
    // address is kept only to see that it moved.
    const std::vector<Vector3> was(p->m_pPoints, p->m_pPoints + 5);
    const Vector3* array = p->m_pPoints;
    const float length = p->m_Length;
    // Stands for a frame in which time does not advance. The points must then come from the
    // previous array and not from the binder, whose ends are moved to quite different places
    // below.
    root_->m_StepIsZero = 1;
    Ends({9, 9, 9}, {1, 1, 1});  // not read while time stands
    const RandomGenerator before = root_->m_Random;
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(StepsBetween(before, root_->m_Random), 0);
    EXPECT_NE(p->m_pPoints, array) << "a fresh array";
    EXPECT_EQ(p->m_Length, length);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->m_pPoints[i].x, was[size_t(i)].x) << i;
        EXPECT_EQ(p->m_pPoints[i].y, was[size_t(i)].y) << i;
        EXPECT_EQ(p->m_pPoints[i].z, was[size_t(i)].z) << i;
    }
    root_->m_StepIsZero = 0;
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(p->m_pPoints[0].x, 9.0f) << "and it follows again";
    DeleteRoot(root_);
}

// ---- on-binder: the geometry

TEST_F(PolylineLinkTest, TheAxisSideVectorStartsFromTheUnitsWorldXAxis) {
    struct Case {
        Vector3 x;    // the unit's world X axis
        Vector3 want;  // the side vector along a strip on z
    };
    // The side vector is the unit's X axis with its part along the strip taken out, then
    // normalised. For {0, 2, 1} on a strip along z, the z part 1 drops out, {0, 2, 0} remains and
    // becomes {0, 1, 0}.
    const Case cases[] = {{{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {{0, 2, 1}, {0, 1, 0}}};
    for (const Case& c : cases) {
        Binder0* p = OnBinder("Axis u32 1 PtCn u32 3" + kWidths, "t");
        ASSERT_NE(p, nullptr);
        ASSERT_NE(unit_->m_pCurrentWorldMatrix, nullptr);
        unit_->m_pCurrentWorldMatrix->SetRow(0, c.x);
        Ends({0, 0, 0}, {0, 0, 4});
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        DrawAndRun(p, v, i, 6, 12);
        for (int k = 0; k < 3; ++k) {
            // Its direction: the unit's axis scale widens the band too.
            const Vector3 d = At(v[size_t(2 * k + 1)]) - At(v[size_t(2 * k)]);
            // Normalised here because the distance between the two vertices depends on width and
            // scale, while only the direction is compared.
            const Vector3 side = d * (1.0f / std::sqrt(Vector3::LengthSq(d)));
            EXPECT_NEAR(side.x, c.want.x, 0.003f) << k;
            EXPECT_NEAR(side.y, c.want.y, 0.003f) << k;
            EXPECT_NEAR(side.z, c.want.z, 0.003f) << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(PolylineLinkTest, WithoutScaleByTransformTheTextureRunsTheHeadToTailLength) {
    for (int raw : {0, 1}) {
        Binder1* p = OnBinder<Binder1>("PtCn u32 3 bNST u32 " + std::to_string(raw) + kWidths, "t", 1, kUnitUvSet);
        ASSERT_NE(p, nullptr);
        p->m_IsTexcoordReverseUV = false;
        Ends({0, 0, 0}, {0, 3, 0});
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<1>> v;
        std::vector<uint16_t> i;
        DrawAndRun(p, v, i, 6, 12);
        // Each point has two vertices, so 0 and 4 are the first vertices of the first and last
        // point. A texture value of 1 is stored as 1000: the span is 1000 when bNST is 0, and with
        // it set 1000 * ApproxSqrt(9) = 3125, the head-to-tail length.
        const int span = v[4].m_Uv.m_UvSet[0].m_UV[0] - v[0].m_Uv.m_UvSet[0].m_UV[0];
        EXPECT_NEAR(span, raw ? 1000.0f * ApproxSqrt(9.0f) : 1000.0f, 2.0f) << raw;
        DeleteRoot(root_);
    }
}

TEST_F(PolylineLinkTest, EdgeColourPutsTheMainColourOnTheMiddleVertex) {
    Binder0* p = OnBinder("PtCn u32 3 bECE u32 1" + kWidths + " ColH " + Colour(1, 1, 1, 1) + " ColT " +
                              Colour(1, 1, 1, 1) + " CoEH " + Colour(0, 0, 1, 1) + " CoET " + Colour(0, 1, 0, 1),
                          "t");
    ASSERT_NE(p, nullptr);
    Ends({0, 0, -5}, {2, 0, -5});
    p->ExecuteUpdate(kFrame);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    // With edge colour each point has three vertices and each segment four triangles: 3 * 3 = 9
    // vertices and 2 * 12 = 24 indices.
    DrawAndRun(p, v, i, 9, 24);
    for (int k = 0; k < 3; ++k) {
        // Vertex 3k + 1 lies on the point itself and carries the main colour, while 3k and 3k + 2
        // are the two sides with the edge colour. The main colour is white and both edge colours
        // have no red, so red alone tells them apart: 1000 against 0.
        EXPECT_EQ(At(v[size_t(3 * k + 1)]).x, p->m_pPoints[k].x) << k;
        EXPECT_EQ(v[size_t(3 * k + 1)].m_Color.r, 1000) << k;
        EXPECT_EQ(v[size_t(3 * k)].m_Color.r, 0) << k;
    }
    EXPECT_EQ(v[0].m_Color.b, 1000) << "the head's edge colour";
    EXPECT_EQ(v[8].m_Color.g, 1000) << "the tail's";
    // The four triangles of the first segment. Vertices 0 to 2 belong to point 0 and 3 to 5 to
    // point 1; two triangles fill each side of the middle line from 1 to 4.
    const uint16_t want[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(i[size_t(k)], want[k]) << k;
    DeleteRoot(root_);
}

// ---- on-binder: faults

TEST_F(PolylineLinkTest, AUnitFirstUpdatedFramesAfterItsConstructionWritesOnlyItsOwnArray) {
    Binder0* p = OnBinder("PtCn u32 8", "t");
    ASSERT_NE(p, nullptr);
    Ends({0, 0, 0}, {7, 0, 0});
    // The page is flipped between construction and the first update, so cache memory from
    // construction time may by now belong to someone else. The filled block taken next plays that
    // new owner: its bytes must stay 0x5A when the unit updates.
    for (int k = 0; k < 3; ++k) CacheAllocator::FlipPage();
    auto* other = static_cast<uint8_t*>(CacheAllocator::Allocate(8 * 16));
    ASSERT_NE(other, nullptr);
    std::memset(other, 0x5A, 8 * 16);
    p->ExecuteUpdate(kFrame);
    for (int k = 0; k < 8 * 16; ++k) ASSERT_EQ(other[k], 0x5A) << k;
    ASSERT_NE(p->m_pPoints, nullptr);
    const auto* mine = reinterpret_cast<const uint8_t*>(p->m_pPoints);
    // The two ranges must not overlap: the points start after the block's end or finish before its
    // start. The points take 8 * 12 bytes, the block 8 * 16.
    EXPECT_TRUE(mine >= other + 8 * 16 || mine + 8 * 12 <= other);
    EXPECT_EQ(p->m_pPoints[7].x, 7.0f);
    DeleteRoot(root_);
}

TEST_F(PolylineLinkTest, AFullCacheDisablesAnOnBinderUnitAndKeepsItsPoints) {
    Binder0* p = OnBinder("PtCn u32 4", "t");
    ASSERT_NE(p, nullptr);
    Ends({0, 0, 0}, {3, 0, 0});
    p->ExecuteUpdate(kFrame);
    const Vector3* kept = p->m_pPoints;
    const float length = p->m_Length;
    // The first update has succeeded, so there is a valid array to keep. When the second gets no
    // memory the unit is disabled, but the pointer and length stay as they were; the on-parent
    // polyline drops its array instead.
    FillCache();
    p->ExecuteUpdate(kFrame);
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_EQ(p->m_pPoints, kept);
    EXPECT_EQ(p->m_Length, length);
    CacheAllocator::FlipPage();
    CacheAllocator::FlipPage();
    DeleteRoot(root_);
}

// ---- on-parent: the walk

TEST_F(PolylineLinkTest, TheAncestorWalkCountsUpToTheRecordsStepsAndStopsAtTheRoot) {
    struct Case {
        int steps;
        std::string chain;
        uint32_t points;
    };
    // The count is one for the unit plus one for each step taken, and the walk can take at most
    // the chain's length plus one for the root. So 2 steps over "tt" give 3, and 63 steps stop at
    // the root with 4.
    const Case cases[] = {{0, "tt", 1}, {1, "", 2}, {5, "", 2}, {1, "tt", 2}, {2, "tt", 3},
                          {3, "tt", 4}, {63, "tt", 4}, {2, "lo", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " over \"" + c.chain + "\"");
        Parent0* p = OnParent("PUC u32 " + std::to_string(c.steps), c.chain);
        ASSERT_NE(p, nullptr);
        // Read without an update: the walk has already been made when the unit is created.
        EXPECT_EQ(p->m_PointCount, c.points);
        DeleteRoot(root_);
    }
}

TEST_F(PolylineLinkTest, OneWorkPointDrawsItsVerticesAndNoIndex) {
    for (int edge : {0, 1}) {
        for (int raw : {0, 1}) {
            Parent0* p = OnParent("PUC u32 0 bECE u32 " + std::to_string(edge) + " bNST u32 " + std::to_string(raw) +
                                      kWidths,
                                  "t");
            ASSERT_NE(p, nullptr);
            UnitAt({1, 2, 3});
            p->ExecuteUpdate(kFrame);
            ASSERT_EQ(p->m_WorkPoints.GetCount(), 1u);
            // With a single point there is no distance to measure: the length is 0 when bNST is
            // set and 1 when it is not.
            EXPECT_EQ(p->m_Length, raw ? 0.0f : 1.0f);
            std::vector<VertexShape<0>> v;
            std::vector<uint16_t> i;
            DrawAndRun(p, v, i, edge ? 3 : 2, 0);
            for (const VertexShape<0>& x : v) EXPECT_EQ(x.m_Position[1], 2.0f) << "on the point: no side vector";
            DeleteRoot(root_);
        }
    }
}

TEST_F(PolylineLinkTest, WorkPointsRunFromTheFurthestAncestorToTheUnit) {
    Parent0* p = OnParent("PUC u32 5", "");
    ASSERT_NE(p, nullptr);
    root_->m_WorldMatrix.SetRow(3, {7, 0, 0});
    UnitAt({7, 2, 0});
    p->ExecuteUpdate(kFrame);
    ASSERT_EQ(p->m_WorkPoints.GetCount(), 2u);
    EXPECT_EQ(p->m_WorkPoints[0].x, 7.0f) << "the head at the package";
    EXPECT_EQ(p->m_WorkPoints[0].y, 0.0f);
    EXPECT_EQ(p->m_WorkPoints[1].y, 2.0f) << "the tail at the unit";
    DeleteRoot(root_);
    // A timeline gives its parent's place, a binder its own.
    p = OnParent("PUC u32 2", "tl");
    ASSERT_NE(p, nullptr);
    Ends({0, 5, 0}, {0, 0, 0});
    UnitAt({0, 9, 0});
    p->ExecuteUpdate(kFrame);
    ASSERT_EQ(p->m_WorkPoints.GetCount(), 3u);
    EXPECT_EQ(p->m_WorkPoints[0].y, 5.0f);
    EXPECT_EQ(p->m_WorkPoints[1].y, 5.0f);
    EXPECT_EQ(p->m_WorkPoints[2].y, 9.0f);
    DeleteRoot(root_);
}

// ---- on-parent: the parameters and the strip

TEST_F(PolylineLinkTest, ParametersAreTheDistancesOverOnePointOhOneTimesTheTotal) {
    Parent0* p = OnParent("PUC u32 2", "t");
    ASSERT_NE(p, nullptr);
    root_->m_WorldMatrix.SetRow(3, {0, 0, 0});
    Ends({1, 0, 0}, {0, 0, 0});
    UnitAt({4, 0, 0});
    p->ExecuteUpdate(kFrame);
    ASSERT_EQ(p->m_WorkPoints.GetCount(), 3u);
    // The parts are 1 and 3.125, so the total is 4.125 and r = 1 / (4.125 * 1.01), about 0.240.
    // The three parameters come to 0, 0.240 and 0.990. The factor 1.01 is what keeps the last one
    // below 1.
    const float total = ApproxSqrt(1.0f) + ApproxSqrt(9.0f);
    EXPECT_EQ(ApproxSqrt(9.0f), 3.125f);
    const float r = 1.0f / (total * 1.01f);
    EXPECT_EQ(p->m_WorkPoints[0].w, 0.0f);
    EXPECT_EQ(p->m_WorkPoints[1].w, 1.0f * r);
    EXPECT_EQ(p->m_WorkPoints[2].w, total * r);
    EXPECT_NEAR(p->m_WorkPoints[2].w, 0.990f, 0.001f);
    EXPECT_LT(p->m_WorkPoints[2].w, 1.0f);
    DeleteRoot(root_);
}

TEST_F(PolylineLinkTest, PointsAtOnePlaceGetEvenParametersAndNoArea) {
    Parent0* p = OnParent("PUC u32 2" + kWidths, "t");
    ASSERT_NE(p, nullptr);
    root_->m_WorldMatrix.SetRow(3, {2, 2, 2});
    Ends({2, 2, 2}, {0, 0, 0});
    UnitAt({2, 2, 2});
    p->ExecuteUpdate(kFrame);
    ASSERT_EQ(p->m_WorkPoints.GetCount(), 3u);
    // The total distance is zero here and cannot be divided by, so the point's index takes the
    // place of its distance: 1 / 2.02 is about 0.495 and 2 / 2.02 about 0.990.
    EXPECT_FLOAT_EQ(p->m_WorkPoints[1].w, 1.0f / (1.01f * 2.0f));
    EXPECT_FLOAT_EQ(p->m_WorkPoints[2].w, 2.0f / (1.01f * 2.0f));
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    // Vertices and indices are still claimed in full; the triangles merely collapse onto the one
    // point.
    DrawAndRun(p, v, i, 6, 12);
    for (const VertexShape<0>& x : v) EXPECT_EQ(Distance(At(x), {2, 2, 2}), 0.0f);
    DeleteRoot(root_);
}

TEST_F(PolylineLinkTest, OnParentFacesTheCameraWhateverTheAxisType) {
    std::vector<VertexShape<0>> kept[2];
    for (int axis : {0, 1}) {
        Parent0* p = OnParent("PUC u32 2 Axis u32 " + std::to_string(axis) + kWidths, "t");
        ASSERT_NE(p, nullptr);
        root_->m_WorldMatrix.SetRow(3, {0, 0, -5});
        Ends({1, 1, -5}, {0, 0, 0});
        UnitAt({3, 0, -5});
        p->ExecuteUpdate(kFrame);
        std::vector<uint16_t> i;
        DrawAndRun(p, kept[axis], i, 6, 12);
        DeleteRoot(root_);
    }
    ASSERT_EQ(kept[0].size(), kept[1].size());
    // The whole vertices are compared byte by byte, so the axis type may not change the positions
    // or anything else in them.
    EXPECT_EQ(std::memcmp(kept[0].data(), kept[1].data(), kept[0].size() * sizeof(VertexShape<0>)), 0);
    // Strip in the z = -5 plane, camera on the z axis: side vectors in that plane.
    EXPECT_GT(Distance(At(kept[0][0]), At(kept[0][1])), 1.9f);
}

TEST_F(PolylineLinkTest, TwoPointsWriteTheirVerticesAndIndicesByTheEdgeColour) {
    struct Case {
        int edge;
        size_t vertices, indices;
        std::vector<uint16_t> pattern;
    };
    const Case cases[] = {{0, 4, 6, {3, 0, 1, 3, 2, 0}}, {1, 6, 12, {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2}}};
    for (const Case& c : cases) {
        Parent0* p = OnParent("PUC u32 1 bECE u32 " + std::to_string(c.edge) + kWidths, "t");
        ASSERT_NE(p, nullptr);
        UnitAt({1, 0, -5});
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        DrawAndRun(p, v, i, c.vertices, c.indices);
        // From the draw's first vertex in the buffer.
        const int base = int(i[0]) - int(c.pattern[0]);
        for (size_t k = 0; k < c.indices; ++k) EXPECT_EQ(int(i[k]) - base, c.pattern[k]) << c.edge << " " << k;
        DeleteRoot(root_);
    }
    // Texture values are stored in 16 bits and wrap: 40 * 1000 = 40000 does not fit, and 40000 -
    // 65536 = -25536.
    EXPECT_EQ(PolylineTexcoord(40.0f), -25536);
}

TEST_F(PolylineLinkTest, AFailedReservationDisablesAnOnParentUnitForGood) {
    Parent0* p = OnParent("PUC u32 2", "t");
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    ASSERT_NE(p->m_WorkPoints.m_pData, nullptr);
    FillCache();
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(p->m_WorkPoints.m_pData, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
    // With the pages flipped, the draw below no longer runs against the filled cache. It still has
    // to claim nothing, because the failure emptied the work points and the unit stays disabled.
    CacheAllocator::FlipPage();
    CacheAllocator::FlipPage();
    // The owner no longer updates it, and its draw has nothing to draw.
    EXPECT_TRUE(unit_->m_OnUpdateProc == &BaseInstance::OnUpdate_Disable);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    DrawAndRun(p, v, i, 0, 0);
    DeleteRoot(root_);
}

// ---- golden bytes

namespace {

std::string TestsDir() {
    // The environment variable comes first, then the path set at build time, and last "tests",
    // which is relative to the working directory.
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// Updates the particle once and calls the geometry function straight on local buffers, without a
// draw or a job. With base index 0, the bytes do not depend on what else lies in the engine's
// buffers.
template <typename P, typename Geometry>
std::string Dump(P* p, bool edge, Geometry geometry) {
    if (p == nullptr) return "missing\n";
    p->ExecuteUpdate(kFrame);
    const size_t V = edge ? 3 : 2;
    using Vertex = VertexShape<P::kUvSetCount>;
    // Room for three points exactly, so callers must ask for three. The 0xAB fill makes bytes that
    // the geometry does not write come out the same in each run.
    std::vector<uint8_t> v(3 * V * sizeof(Vertex), 0xAB);
    // Three points make two segments, with 12 indices each with edge colour and 6 without.
    std::vector<uint16_t> i(2 * (edge ? 12 : 6));
    typename P::DrawJobParameter at{};
    at.m_pVertex = reinterpret_cast<Vertex*>(v.data());
    at.m_pIndex = i.data();
    at.m_BaseVertexIndex = 0;
    geometry(p, at);
    std::string hex;
    char b[3];
    // The comma keeps both steps in the loop body, in order: format two digits into b, then append
    // them.
    for (uint8_t x : v) std::snprintf(b, sizeof b, "%02x", x), hex += b;
    hex += "\n";
    for (uint16_t x : i) hex += std::to_string(x) + " ";
    return hex + "\n";
}

}  // namespace

// Three points of each mode, edge on and off, at N = 0 and 1, against the
// bytes kept in tests/fixtures/effects/polyline_link_vertices.txt
// (TV2_WRITE_FIXTURES=1 rewrites them).
TEST_F(PolylineLinkTest, VertexDumpsEqualTheirGoldenBytes) {
    const std::string curves = "Wid " + Value(0.5f) + " WidH " + Value(1) + " WidT " + Value(0.25f) + " ColH " +
                               Colour(1, 0, 0, 1) + " ColT " + Colour(0, 0, 1, 0.5f) + " CoEH " + Colour(1, 1, 0, 1) +
                               " CoET " + Colour(1, 0, 1, 0);
    std::string dump;
    // Called only after a unit has been made, since Ends() works on the links of the newest tree.
    const auto binderEnds = [this] { Ends({0.5f, 0.25f, -5}, {2.5f, 1.0f, -6}); };
    const auto parentPlaces = [this] {
        root_->m_WorldMatrix.SetRow(3, {-1, 0.5f, -5});
        Ends({0.5f, 0.25f, -5}, {0, 0, 0});
        UnitAt({2, -0.5f, -6});
    };
    for (int edge : {0, 1}) {
        // The particle type is left open so that one lambda serves both N = 0 and N = 1; the edge
        // flag has to be the same as bECE in the record, as Dump() sizes its buffers by it.
        const auto binderGeometry = [edge](auto* p, auto& at) {
            edge ? p->CreateGeometry_EdgeOn(at) : p->CreateGeometry_EdgeOff(at);
        };
        const auto parentGeometry = [edge](auto* p, auto& at) {
            edge ? p->CreateGeometry_WorkPoint_EdgeOn(at) : p->CreateGeometry_WorkPoint_EdgeOff(at);
        };
        const std::string e = "bECE u32 " + std::to_string(edge) + " " + curves;
        // N is part of the type, so each value needs its own branch. The order of the loops fixes
        // the order of the eight dumps in the file, and changing it means writing the file anew.
        for (int n : {0, 1}) {
            dump += "binder edge " + std::to_string(edge) + " N" + std::to_string(n) + "\n";
            if (n == 0) {
                Binder0* p = OnBinder<Binder0>("PtCn u32 3 " + e, "t");
                if (p != nullptr) binderEnds();
                dump += Dump(p, edge != 0, binderGeometry);
            } else {
                Binder1* p = OnBinder<Binder1>("PtCn u32 3 " + e, "t", 1, kUnitUvSet);
                if (p != nullptr) binderEnds();
                dump += Dump(p, edge != 0, binderGeometry);
            }
            DeleteRoot(root_);
            dump += "parent edge " + std::to_string(edge) + " N" + std::to_string(n) + "\n";
            if (n == 0) {
                Parent0* p = OnParent<Parent0>("PUC u32 2 " + e, "t");
                if (p != nullptr) parentPlaces();
                dump += Dump(p, edge != 0, parentGeometry);
            } else {
                Parent1* p = OnParent<Parent1>("PUC u32 2 " + e, "t", 1, kUnitUvSet);
                if (p != nullptr) parentPlaces();
                dump += Dump(p, edge != 0, parentGeometry);
            }
            DeleteRoot(root_);
        }
    }
    const std::string file = TestsDir() + "/fixtures/effects/polyline_link_vertices.txt";
    // After a rewrite the file is read back and compared with the same dump, so such a run does
    // not test the bytes against earlier ones. Binary mode on both sides keeps line ends from
    // being translated.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // Fails when a particle could not be made, even in a run that has just written "missing" into
    // the fixture and so passed the comparison above.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace effects_test
