// The polyline particles: their record, the mode a record builds, the random
// draws in their order, the side vectors, the texture coordinates and the
// draw submission with its job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "ParameterLoader.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using Runtime::PolylineParticle;

namespace effects_test {

// Loads through LoadBinary, which needs the data's version besides the bytes. Load has no
// parameter for it, so a test sets the static version first and puts it back to 0 afterwards, as
// the value outlasts the test.
template <>
struct RecordReader<PolylineParticle> {
    static uint32_t version;
    static bool Load(PolylineParticle& r, unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return r.LoadBinary(data, size, listener, version);
    }
};
uint32_t RecordReader<PolylineParticle>::version = 0;

namespace {

// Holds the jobs until asked, so a test sees each one's parameter.
class HeldJobs : public IJobProcessor {
public:
    void PushJob(IJobQueue* job) override { jobs.push_back(job); }
    void ExecuteSingleThread() override {
        for (IJobQueue* j : jobs) j->Execute();
        // Emptied so that a job does not run twice and the next draw's job is again jobs[0].
        jobs.clear();
    }
    void ExecuteMultiThread() override { ExecuteSingleThread(); }
    std::vector<IJobQueue*> jobs;
};

// A curve with a random part, so a unit built from it takes a number from the generator.
std::string Random01() { return "{ PrVT u32 0 Cons { CoVl f32 0 CoRS f32 0 CoRG f32 1 CoRT u32 1 } }"; }
// Each of the five channels carries its own random part, so one colour accounts for five draws.
std::string RandomColour(const char* tag) {
    std::string s = std::string(tag) + " {";
    for (const char* c : {"Red", "Gree", "Blue", "Alph", "Brig"}) s += std::string(" ") + c + " " + Random01();
    return s + " }";
}

// Starting the core is left to the test, since the job processor and the buffer sizes must be in
// the record before StartCore reads it. root_ and unit_ follow the latest Made, so a test with two
// units saves the first root itself.
class PolylineTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        record_ = Record();
        record_.ObjectMaxCount = 64;
    }
    void Start() { StartCore(record_); }
    // The particle slot of a unit made from a polyline particle.
    ParticleUnit* Made(const std::string& kind, int uvSets = 0, int baseAxis = 1, const std::string& unit = "",
                       const std::string& particle = "") {
        // One unit with one particle; the extra text goes into the unit, the particle or its DatP
        // block according to the parameter.
        PackageInstance* root =
            Root(Package({}, {"BAxs u32 " + std::to_string(baseAxis) + " " + unit + " Ptcl { PrV1 u32 6 UvSC u32 " +
                              std::to_string(uvSets) + " " + particle + " DatP { " + kind + " } }"},
                         ""));
        if (root == nullptr) return nullptr;
        // Stored before the unit is made, so the caller can delete the root even when null comes
        // back.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The slot can be null although the unit exists, as with creation types above 4.
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    // An on-axis polyline with N UV sets; null when the slot holds some other class.
    template <int N>
    PolylineParticleUnit_OnAxis<VertexShape<N>>* Axis(const std::string& kind) {
        return dynamic_cast<PolylineParticleUnit_OnAxis<VertexShape<N>>*>(Made("Type u32 0 " + kind, N));
    }
    // One frame's update, as the owner runs it before any draw.
    static void Update(ParticleUnit* p, float step = 1.0f) { p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, step}); }
    // Draws the unit; the bytes the vertex and index writers moved.
    struct Moved {
        ptrdiff_t vertexBytes, indexBytes;
    };
    // The pointers move when ExecuteDraw reserves room, so this measures the reservation and not
    // what a held job writes later. The tests begin a layer before calling it.
    Moved Draw(ParticleUnit* p) {
        const uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
        const uint8_t* i = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        return {Renderer::m_pWorkData->m_pVertexWrite - v, Renderer::m_pWorkData->m_pIndexWrite - i};
    }
    EngineInitializeParameter record_{};
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

// One UV set of scale 1: the strip's coordinates run 0 to 1.
const std::string kUnitUvSet =
    "TUvS { UvCT u32 0 UvOT u32 0 Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }";

// Leaves bECE out when edge is false, so the record's default applies.
std::string Points(int n, bool edge = false) {
    return "PtCn u32 " + std::to_string(n) + (edge ? " bECE u32 1" : "");
}

}  // namespace

// ---- the record

TEST(PolylineRecord, OldDataReversesItsUVsAndIgnoresTheScaleInItsLength) {
    struct Case {
        uint32_t version;
        std::string chunks;
        uint32_t ignoreScale, reverse;
    };
    // At 4305 << 16 both options default to 1; with 1 << 8 added they default to 0. A chunk in the
    // data wins over either default: the third row sets just the length option, and the fourth
    // switches both off in old data.
    const Case cases[] = {
        {4305u << 16, "", 1, 1},
        {(4305u << 16) | (1u << 8), "", 0, 0},
        {(4305u << 16) | (1u << 8), VfxbBuilder().U32("bISL", 1).Bytes(), 1, 0},
        {4305u << 16, VfxbBuilder().U32("bISL", 0).U32("bTcR", 0).Bytes(), 0, 0},
    };
    for (const Case& c : cases) {
        RecordReader<PolylineParticle>::version = c.version;
        // The constructor loads at once, so the version has to be set before this line.
        LoadedRecord<PolylineParticle> r(c.chunks);
        ASSERT_TRUE(r.loadPassOk) << c.version;
        EXPECT_EQ(r->GetIgnoreScaleToLength(), c.ignoreScale) << c.version;
        EXPECT_EQ(r->GetTexcoordReverseUV(), c.reverse) << c.version;
    }
    RecordReader<PolylineParticle>::version = 0;
}

TEST(PolylineRecord, EveryFieldReadsFromItsChunk) {
    // One point is sixteen bytes, so three make a chunk of 48 bytes and a count of 3; byte 47,
    // checked below, is the last of them.
    const std::string point(16, '\x01');
    // Several numbers are wider than their field and just the low bits remain: 12 & 7 = 4, 6 & 3 =
    // 2, 70 & 63 = 6 and 300 & 255 = 44.
    const std::string chunks = VfxbBuilder()
                                   .Raw("AnmP", point + point + point)
                                   .U32("Type", 12)  // 3 bits: 4
                                   .U32("Axis", 1)
                                   .U32("Spcl", 6)  // 2 bits: 2
                                   .U32("PUC", 70)  // 6 bits: 6
                                   .U32("PtCn", 300)
                                   .U32("PtIv", 3)
                                   .U32("PtCN", 2)
                                   .F32("CrIv", 0.25f)
                                   .U32("bECE", 1)
                                   .U32("bCPE", 1)
                                   .U32("bLHE", 1)
                                   .U32("bNST", 1)
                                   .Nested("Wid", VfxbConstant(2.5f))
                                   .Nested("Len", VfxbConstant(4.0f))
                                   .Nested("DrgF", VfxbConstant(0.5f))
                                   .Bytes();
    LoadedRecord<PolylineParticle> r(chunks);
    ASSERT_TRUE(r.sizePassOk);
    ASSERT_TRUE(r.loadPassOk);
    // What the size pass counted and what the load pass took must agree, so a field handled in one
    // pass alone would show here.
    EXPECT_EQ(r.counted, r.taken);
    EXPECT_EQ(r->GetAnimationPointCount(), 3u);
    ASSERT_NE(r->GetAnimationPoint(), nullptr);
    EXPECT_EQ(r->GetAnimationPoint()[47], 1);
    EXPECT_EQ(r->GetPolylineCreationType(), 4u);
    EXPECT_EQ(r->GetPolylineAxisType(), 1u);
    EXPECT_EQ(r->GetPolylineSpecialType(), 2u);
    EXPECT_EQ(r->GetParentUnitCount(), 6u);
    EXPECT_EQ(r->GetPointCount(), 300u & 255u);
    EXPECT_EQ(r->GetPointInterval(), 3u);
    EXPECT_EQ(r->GetPointCenterNo(), 2u);
    EXPECT_EQ(r->GetCreationInterval(), 0.25f);
    EXPECT_EQ(r->GetEdgeColorEnable(), 1u);
    EXPECT_EQ(r->GetCenterPointEnable(), 1u);
    EXPECT_EQ(r->GetLocalHistoryEnable(), 1u);
    EXPECT_EQ(r->GetNotUVScaleByTransform(), 1u);
    EXPECT_EQ(r->GetWidth()->GetValue(TimeParameter::ZERO), 2.5f);
    EXPECT_EQ(r->GetLength()->GetValue(TimeParameter::ZERO), 4.0f);
    EXPECT_EQ(r->GetDragForce()->GetValue(TimeParameter::ZERO), 0.5f);
    // There is no chunk for the softness, yet its getter gives a curve that can be evaluated and
    // returns 0.
    EXPECT_EQ(r->GetSoftness()->GetValue(TimeParameter::ZERO), 0.0f);
}

// ---- the mode a record builds

TEST_F(PolylineTest, CreationTypesZeroToFourBuildTheirModeForEveryLayout) {
    Start();
    using Check = bool (*)(ParticleUnit*);
// A row of seven checks, one for each vertex layout. dynamic_cast needs its type at compile time,
// so the loops over types and layouts go through function pointers.
#define MODE(T)                                                                                              \
    {                                                                                                        \
        [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<0>>*>(p) != nullptr; },                       \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<1>>*>(p) != nullptr; },                   \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<2>>*>(p) != nullptr; },                   \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<3>>*>(p) != nullptr; },                   \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<4>>*>(p) != nullptr; },                   \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<5>>*>(p) != nullptr; },                   \
            [](ParticleUnit* p) { return dynamic_cast<T<VertexShape<6>>*>(p) != nullptr; }                    \
    }
    const Check modes[5][7] = {MODE(PolylineParticleUnit_OnAxis), MODE(PolylineParticleUnit_OnMotion),
                               MODE(PolylineParticleUnit_OnParent), MODE(PolylineParticleUnit_OnPosition),
                               MODE(PolylineParticleUnit_OnBinder)};
#undef MODE
    const std::string point(16, '\0');
    // Both loops run past the valid range: types 5 to 7 still fit the three-bit field, and 7 UV
    // sets is one more than the largest layout. Such a record leaves the particle slot empty while
    // the unit is made.
    for (int type = 0; type <= 7; ++type) {
        for (int n = 0; n <= 7; ++n) {
            ParticleUnit* p = Made("Type u32 " + std::to_string(type) + " PtCn u32 2", n);
            ASSERT_NE(unit_, nullptr) << type << " " << n;
            if (type <= 4 && n <= 6) {
                ASSERT_NE(p, nullptr) << type << " " << n;
                EXPECT_TRUE(modes[type][n](p)) << type << " " << n;
                // Also rules out that one mode class derives from another, which the check above
                // would accept.
                for (int other = 0; other < 5; ++other) {
                    if (other != type) EXPECT_FALSE(modes[other][n](p)) << type << " as " << other;
                }
            } else {
                EXPECT_EQ(p, nullptr) << type << " " << n;
            }
            DeleteRoot(root_);
        }
    }
}

TEST_F(PolylineTest, AnOnMotionPolylineWithoutAnimationPointsDisablesItsUnit) {
    Start();
    auto* p = dynamic_cast<PolylineParticleUnit_OnMotion<VertexShape<0>>*>(Made("Type u32 1"));
    ASSERT_NE(p, nullptr);
    // The particle object exists but has no work block, and its unit is no longer alive; a draw
    // called all the same has to return without reserving room.
    EXPECT_EQ(p->m_pWork, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
    BeginLayer(false);
    EXPECT_EQ(Draw(p).vertexBytes, 0);
    DeleteRoot(root_);
}

// ---- the random draws

TEST_F(PolylineTest, TheCurvesDrawInTheirOrderOneStepEach) {
    Start();
    std::string kind = "Type u32 0 PtCn u32 2";
    for (const char* tag : {"Dist", "Len", "Soft", "Wid", "WidH", "WidC", "WidT"})
        kind += std::string(" ") + tag + " " + Random01();
    // In the record's order, not the draw order: the unit fixes that.
    for (const char* tag : {"CoET", "CoEC", "CoEH", "ColT", "ColC", "ColH"}) kind += " " + RandomColour(tag);
    // Built by hand instead of through Made, because the generator's state has to be copied after
    // the root exists and before the unit draws from it.
    PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 6 DatP { " + kind + " } }"}, ""));
    ASSERT_NE(root, nullptr);
    // Replays the package's generator from before the unit.
    RandomGenerator replay;
    const RandomGenerator& g = root->m_Random;
    // With the same four state words the copy yields the sequence that the root's generator is
    // about to give.
    replay.SetState(g.X(), g.Y(), g.Z(), g.W());
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    UnitInstance* u =
        root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT, -1,
                                 Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(u, nullptr);
    root->Push(u);
    auto* p = dynamic_cast<PolylineParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    ASSERT_NE(p, nullptr);
    // The expected draw order: seven scalars, then six colours of five channels, 7 + 6 * 5 = 37
    // values in all.
    std::vector<float> got = {p->m_DistortionRandom, p->m_LengthRandom,      p->m_SoftnessRandom, p->m_WidthRandom,
                              p->m_WidthHeadRandom,  p->m_WidthCenterRandom, p->m_WidthTailRandom};
    for (const float* c : {p->m_ColorHeadRandom, p->m_ColorCenterRandom, p->m_ColorTailRandom,
                           p->m_ColorEdgeHeadRandom, p->m_ColorEdgeCenterRandom, p->m_ColorEdgeTailRandom})
        got.insert(got.end(), c, c + 5);
    // 400 numbers leave room for whatever else is drawn while the unit is made, ahead of the
    // polyline's own curves.
    std::vector<float> drawn;
    for (int i = 0; i < 400; ++i) drawn.push_back(replay.GetFloat(0.0f, 1.0f));
    // Looks for the distortion value by exact equality. From there the other 36 must follow
    // without a gap, so a draw too many, one missing or two swapped shows up at its index.
    size_t first = 0;
    while (first < drawn.size() && drawn[first] != got[0]) ++first;
    // Keeps first + i inside drawn: a value that is not found leaves first at 400, and 400 + 37
    // fails here.
    ASSERT_LT(first + got.size(), drawn.size()) << "the distortion draw is one of the package's";
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], drawn[first + i]) << "draw " << i;
    DeleteRoot(root);
}

// ---- the side vectors

TEST(PolylineTangent, TheInverseRootIsOneRefinedEstimateAndFiniteAtZero) {
    // An exact root would give 0.5. The estimate is about 0.17 percent below it, which fits the
    // 0.002 allowed for the side vectors further down.
    EXPECT_NEAR(PolylineInvRoot(4.0f), 0.49915f, 1e-5f);
    // A finite result matters when a zero vector is normalised: zero times a large number is zero,
    // while zero times infinity would be NaN.
    EXPECT_TRUE(std::isfinite(PolylineInvRoot(0.0f)));
    EXPECT_GT(PolylineInvRoot(0.0f), 1e19f);
}

TEST_F(PolylineTest, SideVectorsOfBothForms) {
    Start();
    PolylineParticleUnit* unit = Axis<0>(Points(3));
    ASSERT_NE(unit, nullptr);
    struct Case {
        bool axis;
        std::vector<Vector3> points;
        int index;
        Vector3 in, eye, want;
        const char* what;
    };
    const Vector3 zero = {0, 0, 0};
    // A middle point takes its direction from both neighbours, P0 - P2 = (-2, 0, 0). The billboard
    // form crosses it with the line from the eye, so neighbours at one place or a point in line
    // with the eye give zero. The axis form does without the eye, hence the arbitrary (9, 9, 9) in
    // the last case, and removes the axis's part along the strip, which leaves nothing of (3, 0,
    // 0).
    const Case cases[] = {
        {false, {{1, 2, 3}}, 0, zero, {0, 0, 10}, zero, "one point, billboard"},
        {true, {{1, 2, 3}}, 0, {0, 0, 1}, zero, zero, "one point, axis"},
        // First point: d = P0 - P1 = (-1, 0, 0); x (P0 - eye) = (0, 0, -10): (0, -10, 0) normalised.
        {false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, zero, {0, 0, 10}, {0, -1, 0}, "head"},
        // Last point: d = P1 - P2 = (-1, 0, 0) as well.
        {false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2, zero, {2, 0, 10}, {0, -1, 0}, "tail"},
        {false, {{0, 0, 0}, {5, 5, 5}, {0, 0, 0}}, 1, zero, {0, 0, 10}, zero, "neighbours at one place"},
        {false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, zero, {-10, 0, 0}, zero, "point on the line of sight"},
        {true, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, {3, 0, 0}, zero, zero, "axis along the strip"},
        // d = (-2, 0, 0), A = (1, 1, 0): A made perpendicular to d: (0, 1, 0).
        {true, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, {1, 1, 0}, {9, 9, 9}, {0, 1, 0}, "axis"},
    };
    for (const Case& c : cases) {
        // side is read and written: the axis form takes its axis from it and leaves the result
        // there.
        Vector3 side = c.in;
        if (c.axis)
            unit->GetTangent_Axis(side, c.points.data(), int(c.points.size()), c.index, c.eye);
        else
            unit->GetTangent_Billboard(side, c.points.data(), int(c.points.size()), c.index,
                                                             c.eye);
        EXPECT_NEAR(side.x, c.want.x, 0.002f) << c.what;
        EXPECT_NEAR(side.y, c.want.y, 0.002f) << c.what;
        EXPECT_NEAR(side.z, c.want.z, 0.002f) << c.what;
        // Cases without a side are compared exactly, so that a vertex stays on its point with no
        // small offset.
        if (c.want.x == 0 && c.want.y == 0 && c.want.z == 0) {
            EXPECT_EQ(side.x, 0.0f) << c.what;
            EXPECT_EQ(side.y, 0.0f) << c.what;
            EXPECT_EQ(side.z, 0.0f) << c.what;
        }
    }
}

TEST_F(PolylineTest, FedItsOwnResultTheAxisFormTurnsWithABendingStrip) {
    Start();
    PolylineParticleUnit* unit = Axis<0>(Points(3));
    ASSERT_NE(unit, nullptr);
    // A half circle in the x-y plane from (1, 0, 0) over (0, 1, 0) to (-1, 0, 0).
    std::vector<Vector3> points;
    // 17 points, 11.25 degrees apart.
    for (int i = 0; i <= 16; ++i) {
        const float a = float(i) * 3.14159265f / 16.0f;
        points.push_back({std::cos(a), std::sin(a), 0.0f});
    }
    const int n = int(points.size());
    Vector3 side = {1, 0, 0};  // outwards at the head
    // side is passed by reference, so each call starts from the result of the one before and the
    // vector turns a little at a time.
    for (int i = 0; i < n; ++i) unit->GetTangent_Axis(side, points.data(), n, i, Vector3::ZERO);
    // Carried along, it stays outwards: at the tail that is -x.
    EXPECT_NEAR(side.x, -1.0f, 0.02f);
    // The last direction is the chord between the last two points, half a step or 5.625 degrees
    // off the circle's tangent. The side is therefore near (-0.995, 0.098), which is why y has the
    // wider tolerance.
    EXPECT_NEAR(side.y, 0.0f, 0.15f);
    // From the starting axis each time, the tail's side would point back along +x.
    Vector3 snapped = {1, 0, 0};
    unit->GetTangent_Axis(snapped, points.data(), n, n - 1, Vector3::ZERO);
    EXPECT_NEAR(snapped.x, 1.0f, 0.02f);
}

// ---- the texture coordinates

namespace {
// Scale 1 and an offset of 0.5 on both axes: the generated coordinates run from -0.5 to 0.5 and
// come out as 0 to 1.
TextureTransformUvSet<1> Identity() {
    TextureTransformUvSet<1> t;
    t.m_Parameters[0] = {1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f};
    return t;
}
// U and V read the first set, where a coordinate is an integer with 1.0 stored as 1000.
int16_t U(const VertexShape<1>& v) { return v.m_Uv.m_UvSet[0].m_UV[0]; }
int16_t V(const VertexShape<1>& v) { return v.m_Uv.m_UvSet[0].m_UV[1]; }
}  // namespace

TEST_F(PolylineTest, TexcoordsOfThreeVerticesAPointRunAlongAndAcross) {
    Start();
    auto* unit = Axis<1>(Points(3));
    ASSERT_NE(unit, nullptr);
    unit->m_IsTexcoordReverseUV = false;
    VertexShape<1> v[9] = {};
    unit->CreateUV3(v, 3, Identity(), 1.0f);
    // u changes from point to point in steps of 1 / (3 - 1) = 0.5, w among the three vertices of
    // one point.
    const int16_t u[9] = {0, 0, 0, 500, 500, 500, 1000, 1000, 1000};
    const int16_t w[9] = {0, 500, 1000, 0, 500, 1000, 0, 500, 1000};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(U(v[i]), u[i]) << i;
        EXPECT_EQ(V(v[i]), w[i]) << i;
    }
    // Reversed, the two directions change places: U runs across the strip from 1000 down to 0 and
    // V runs along it.
    unit->m_IsTexcoordReverseUV = true;
    unit->CreateUV3(v, 3, Identity(), 1.0f);
    const int16_t ru[3] = {1000, 500, 0};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(U(v[j]), ru[j]) << j;
        EXPECT_EQ(V(v[j]), 0) << j;
    }
    EXPECT_EQ(V(v[6]), 1000);
}

TEST_F(PolylineTest, TexcoordsOfTwoVerticesAPointAndTheEdgeCases) {
    Start();
    auto* unit = Axis<1>(Points(3));
    ASSERT_NE(unit, nullptr);
    unit->m_IsTexcoordReverseUV = false;
    VertexShape<1> v[6] = {};
    // With two vertices a point, v[0] and v[1] are the two sides of the head and v[5] is the
    // second side of the tail.
    unit->CreateUV2(v, 3, Identity(), 1.0f);
    EXPECT_EQ(U(v[0]), 0);
    EXPECT_EQ(V(v[0]), 0);
    EXPECT_EQ(V(v[1]), 1000);
    EXPECT_EQ(U(v[5]), 1000);
    // Count 1: t = -0.5 only, the step is never used.
    VertexShape<1> one[3] = {};
    unit->CreateUV3(one, 1, Identity(), 1.0f);
    for (const VertexShape<1>& x : one) EXPECT_EQ(U(x), 0);
    // Count 0 writes nothing.
    VertexShape<1> none = {};
    // A marker that a write to the vertex would replace.
    none.m_Uv.m_UvSet[0].m_UV[0] = 77;
    unit->CreateUV3(&none, 0, Identity(), 1.0f);
    EXPECT_EQ(U(none), 77);
    // 40.0 is 40000, kept as its low 16 bits.
    TextureTransformUvSet<1> far = Identity();
    far.m_Parameters[0].m03 = 40.0f + 0.5f;
    unit->CreateUV3(one, 1, far, 1.0f);
    // At t = -0.5 the offset 40.5 leaves 40.0, and 40000 - 65536 = -25536.
    EXPECT_EQ(U(one[0]), int16_t(-25536));
    // A value beyond the integer range is held at 0x7FFFFFFF before the low 16 bits are taken,
    // which gives -1. NaN becomes 0. A plain cast of either to int would be undefined.
    EXPECT_EQ(PolylineTexcoord(1e30f), int16_t(uint16_t(0x7FFFFFFFu & 0xFFFFu)));
    EXPECT_EQ(PolylineTexcoord(std::nanf("")), 0);
    // Distance form with length 0 and all distances 0: every t is NaN, every coordinate 0.
    Vector4 at[3] = {{1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}};
    VertexShape<1> d[9];
    // Filled with 9, so a coordinate that was not written cannot pass for the expected 0.
    for (VertexShape<1>& x : d) x.m_Uv.m_UvSet[0].m_UV[0] = x.m_Uv.m_UvSet[0].m_UV[1] = 9;
    unit->CreateUV3(d, 3, Identity(), SafeArray<Vector4>{at, 3}, 0.0f);
    for (const VertexShape<1>& x : d) EXPECT_EQ(U(x), 0);
    // The history form walks m_pNext and divides by the length.
    HistoryPoint h2 = {nullptr, nullptr, {0, 0, 0}, {0, 0, 0}, 4.0f};
    HistoryPoint h1 = {nullptr, &h2, {0, 0, 0}, {0, 0, 0}, 2.0f};
    HistoryPoint h0 = {nullptr, &h1, {0, 0, 0}, {0, 0, 0}, 0.0f};
    unit->CreateUV3(d, 3, Identity(), &h0, 4.0f);
    EXPECT_EQ(U(d[0]), 0);
    EXPECT_EQ(U(d[4]), 500);
    EXPECT_EQ(U(d[8]), 1000);
}

TEST_F(PolylineTest, TexcoordsOfEverySetOfALayoutAreWritten) {
    Start();
    auto* unit = Axis<5>(Points(3));
    ASSERT_NE(unit, nullptr);
    unit->m_IsTexcoordReverseUV = false;
    TextureTransformUvSet<5> t;
    for (int k = 0; k < 5; ++k) t.m_Parameters[size_t(k)] = {1.0f, 0.0f, 0.0f, 0.5f + float(k), 0.0f, 1.0f, 0.0f, 0.5f};
    VertexShape<5> v[2] = {};
    unit->CreateUV2(v, 1, t, 1.0f);
    // Two sets share one m_UvSet element, the second starting at m_UV[2]: set 3 is in element 1 at
    // index 2. The single point has t = -0.5, so set k gives -0.5 + 0.5 + k = k, stored as 1000 *
    // k.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(v[0].m_Uv.m_UvSet[k / 2].m_UV[(k % 2) * 2], int16_t(1000 * k)) << k;
}

// ---- the draw submission

TEST_F(PolylineTest, TheReservationFollowsThePointCountAndTheEdgeOption) {
    HeldJobs jobs;
    // Has to precede Start, which hands the record to the core.
    record_.pJobProcessor = &jobs;
    Start();
    struct Case {
        int points;
        bool edge;
        ptrdiff_t vertexBytes, indexBytes;
    };
    // n points take 2n vertices, or 3n with edges, of 32 bytes, and n - 1 segments of 6 or 12
    // indices of 2 bytes. 20 points: 40 * 32 = 1280 and 19 * 6 * 2 = 228. One point reserves
    // vertices but no indices; zero points reserve nothing and push no job.
    const Case cases[] = {{0, false, 0, 0}, {0, true, 0, 0},        {1, false, 64, 0},
                          {1, true, 96, 0}, {20, false, 1280, 228}, {5, true, 15 * 32, 48 * 2}};
    for (const Case& c : cases) {
        auto* p = Axis<0>(Points(c.points, c.edge));
        ASSERT_NE(p, nullptr) << c.points;
        Update(p);
        BeginLayer(false);
        const Moved m = Draw(p);
        EXPECT_EQ(m.vertexBytes, c.vertexBytes) << c.points << " " << c.edge;
        EXPECT_EQ(m.indexBytes, c.indexBytes) << c.points << " " << c.edge;
        ASSERT_EQ(jobs.jobs.size(), c.points == 0 ? 0u : 1u) << c.points;
        if (c.points != 0) {
            using Job = JobQueue_CreateGeometry<PolylineAxisDrawJobParameter<VertexShape<0>>,
                                                PolylineParticleUnit_OnAxis<VertexShape<0>>>;
            const auto* job = dynamic_cast<Job*>(jobs.jobs[0]);
            ASSERT_NE(job, nullptr);
            EXPECT_EQ(job->m_Parameter.m_VertexCount, uint32_t(c.vertexBytes / 32));
            EXPECT_EQ(job->m_Parameter.m_IndexCount, uint32_t(c.indexBytes / 2));
            EXPECT_EQ(job->m_pOwner, p);
        }
        // Run before DeleteRoot, because the job's m_pOwner is the unit that is about to go.
        jobs.ExecuteSingleThread();
        DeleteRoot(root_);
    }
}

TEST_F(PolylineTest, TheJobWritesItsVerticesAndTheStripsIndicesFromItsBaseVertex) {
    HeldJobs jobs;
    record_.pJobProcessor = &jobs;
    Start();
    // Made is called directly, as Axis has no parameter for the UV set text.
    auto* a = dynamic_cast<PolylineParticleUnit_OnAxis<VertexShape<1>>*>(
        Made("Type u32 0 " + Points(3), 1, 1, "", kUnitUvSet));
    ASSERT_NE(a, nullptr);
    a->m_IsTexcoordReverseUV = false;
    // Saved because the next Axis call replaces root_.
    PackageInstance* first = root_;
    auto* b = Axis<1>(Points(2));
    ASSERT_NE(b, nullptr);
    Update(a);
    Update(b);
    BeginLayer(false);
    // Both strips follow one another from here, so the reads below cover 12 + 6 indices and 6 + 4
    // vertices.
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
    Draw(a);
    Draw(b);
    ASSERT_EQ(jobs.jobs.size(), 2u);
    using Job = JobQueue_CreateGeometry<PolylineAxisDrawJobParameter<VertexShape<1>>,
                                        PolylineParticleUnit_OnAxis<VertexShape<1>>>;
    EXPECT_EQ(dynamic_cast<Job*>(jobs.jobs[0])->m_Parameter.m_BaseVertexIndex, 0);
    EXPECT_EQ(dynamic_cast<Job*>(jobs.jobs[1])->m_Parameter.m_BaseVertexIndex, 6) << "after the first one's 6";
    jobs.ExecuteSingleThread();
    uint16_t idx[18];
    std::memcpy(idx, indices, sizeof idx);
    // Six indices a segment: two segments for the three points of a, one for b. The last six are
    // the pattern 3, 0, 1, 3, 2, 0 shifted by b's base vertex 6.
    const uint16_t want[18] = {3, 0, 1, 3, 2, 0, 5, 2, 3, 5, 4, 2, 9, 6, 7, 9, 8, 6};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(idx[i], want[i]) << i;
    // Default curves: every vertex at the unit's place, coordinates along the strip.
    VertexShape<1> v[10];
    std::memcpy(static_cast<void*>(v), vertices, sizeof v);
    for (const VertexShape<1>& x : v) {
        EXPECT_TRUE(std::isfinite(x.m_Position[0]) && std::isfinite(x.m_Position[1]) && std::isfinite(x.m_Position[2]));
        EXPECT_EQ(x.m_Color.a, 1000);
    }
    EXPECT_EQ(v[0].m_Uv.m_UvSet[0].m_UV[0], 0);
    // v[4] is the first vertex of a's third point, the far end of its strip.
    EXPECT_EQ(v[4].m_Uv.m_UvSet[0].m_UV[0], 1000);
    DeleteRoot(first);
    DeleteRoot(root_);
}

TEST_F(PolylineTest, ThePendingVerticesKeepTheIndicesWithinSixteenBits) {
    record_ = Record(262144, 524288);
    record_.ObjectMaxCount = 64;
    HeldJobs jobs;
    record_.pJobProcessor = &jobs;
    Start();
    for (int points : {7, 8}) {
        auto* p = Axis<0>(Points(points));
        ASSERT_NE(p, nullptr);
        Update(p);
        BeginLayer(false);
        // The switch to the unit's own states comes first and the pending counts are written after
        // it, so nothing the switch does to the batch can change them.
        Renderer::CheckGeometrySwitch(p->m_pShader, p->m_RenderState, p->m_TextureStateBlock, p->m_TextureStageMask);
        // A batch of 4095 vertices already pending, with its indices.
        Renderer::CurrentCacheSet().m_VertexCache.Current().m_PendingBytes = 131040;
        Renderer::CurrentCacheSet().m_IndexCache.Current().m_PendingBytes = 12;
        Draw(p);
        ASSERT_EQ(jobs.jobs.size(), 1u) << points;
        using Job = JobQueue_CreateGeometry<PolylineAxisDrawJobParameter<VertexShape<0>>,
                                            PolylineParticleUnit_OnAxis<VertexShape<0>>>;
        // 131040 / 32 = 4095 vertices are waiting. Seven points add 14 and join them, numbered
        // from 4095; eight points add 16, and that strip is numbered from 0 instead.
        EXPECT_EQ(dynamic_cast<Job*>(jobs.jobs[0])->m_Parameter.m_BaseVertexIndex, points == 7 ? 4095 : 0) << points;
        jobs.ExecuteSingleThread();
        DeleteRoot(root_);
    }
}

TEST_F(PolylineTest, AFullCommandBufferSkipsThePolylineAndEveryLaterCommand) {
    HeldJobs jobs;
    record_.pJobProcessor = &jobs;
    Start();
    auto* p = Axis<0>(Points(4));
    ASSERT_NE(p, nullptr);
    Update(p);
    BeginLayer(true);
    Renderer::WorkData& w = *Renderer::m_pWorkData;
    // Top and bottom together now equal the size, which leaves no free room for a command.
    w.m_CommandBufferTop = w.m_CommandBufferSize - w.m_CommandBufferBottom;
    uint8_t* vertices = w.m_pVertexWrite;
    // Covers the room the strip will reserve, 4 points * 2 vertices * 32 bytes = 256 bytes, so a
    // write into it would be noticed. It has to be done before the draw moves the write pointer.
    std::memset(vertices, 0xAB, 8 * 32);
    Draw(p);
    EXPECT_TRUE(jobs.jobs.empty()) << "no job without its room";
    for (int i = 0; i < 8 * 32; ++i) ASSERT_EQ(vertices[i], 0xAB) << "the reserved room stays unwritten";
    EXPECT_EQ(Renderer::AllocateCommandBuffer(16), nullptr) << "every later command of the pass fails too";
    DeleteRoot(root_);
}

TEST_F(PolylineTest, WithTheGamesBuffersAStripTooLongIsRefusedAtLoadAndOneShorterDrawn) {
    cacheArea_.assign(16384 / 16, Vector4{});  // room for a row of 171 points
    record_ = Record(0, 1572864, 0, 196608);  // the game's buffers and caches
    record_.ObjectMaxCount = 64;
    HeldJobs jobs;
    record_.pJobProcessor = &jobs;
    Start();
    struct Case {
        int n, points;
        bool edge;
    };
    // Each row holds a refused point count for its UV sets and edge option; the inner loop takes
    // that count and then one less. Without UV sets or edges, 172 points are refused and 171 are
    // drawn.
    const Case cases[] = {{0, 87, true}, {0, 172, false}, {5, 158, false}, {6, 158, false}, {6, 87, true}};
    for (const Case& c : cases) {
        for (int less : {0, 1}) {
            const std::string kind = "Type u32 0 " + Points(c.points - less, c.edge);
            // Messages of an earlier case could otherwise satisfy the search below.
            messages_.clear();
            ParticleUnit* p = Made(kind, c.n);
            const std::string refusal = "A polyline of " + std::to_string(c.points - less) + " points needs ";
            const bool logged = std::any_of(messages_.begin(), messages_.end(), [&](const std::string& m) {
                // rfind with position 0 tests for a prefix, so the point count in the message has
                // to match as well.
                return m.rfind(refusal, 0) == 0 && m.find("the particle is refused") != std::string::npos;
            });
            EXPECT_EQ(logged, less == 0) << c.n << " " << c.points - less;
            if (less == 0) {
                EXPECT_EQ(p, nullptr) << "no unit for a refused record";
                DeleteRoot(root_);
                continue;
            }
            ASSERT_NE(p, nullptr);
            // Moves to another cache page, so this strip's points need not fit beside those of an
            // earlier case.
            CacheAllocator::FlipPage();
            Update(p);
            BeginLayer(false);
            p->ExecuteDraw();
            EXPECT_EQ(jobs.jobs.size(), less == 0 ? 0u : 1u) << c.n << " " << c.points - less;
            jobs.ExecuteSingleThread();
            DeleteRoot(root_);
        }
    }
}

TEST_F(PolylineTest, AnAxisPolylineInAPoolOfOldBytesStartsFromNoAxis) {
    // Bytes of 0xFF read as a float are NaN, so a member the unit left unset would spoil the
    // results below. The fill has to come before Start, after which the pool is in use.
    std::memset(static_cast<void*>(unitArea_.data()), 0xFF, unitArea_.size() * sizeof unitArea_[0]);
    Start();
    auto* p = Axis<0>("Axis u32 1 " + Points(3));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_pWork, nullptr);
    ParticleUnit* again = Made("Type u32 0 Axis u32 1 " + Points(3), 0, 3);
    auto* q = dynamic_cast<PolylineParticleUnit_OnAxis<VertexShape<0>>*>(again);
    ASSERT_NE(q, nullptr);
    // Made with 3 for BAxs, this unit must begin with a zero vector and not with the pool's old
    // bytes.
    EXPECT_EQ(q->m_TangentAxis.x, 0.0f);
    EXPECT_EQ(q->m_TangentAxis.y, 0.0f);
    EXPECT_EQ(q->m_TangentAxis.z, 0.0f);
    const Vector3 strip[3] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        // A copy, since GetTangent writes its result into the argument; m_TangentAxis itself stays
        // as it was for the next point.
        Vector3 side = q->m_TangentAxis;
        q->GetTangent(side, strip, 3, i, Vector3::ZERO);
        EXPECT_EQ(side.x, 0.0f) << i;
        EXPECT_EQ(side.y, 0.0f) << i;
        EXPECT_EQ(side.z, 0.0f) << i;
    }
    Update(q);
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    ASSERT_EQ(Draw(q).vertexBytes, 6 * 32);
    VertexShape<0> v[6];
    std::memcpy(static_cast<void*>(v), vertices, sizeof v);
    // With zero sides the two vertices of a point fall together, and their positions must still be
    // finite numbers.
    for (const VertexShape<0>& x : v)
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(x.m_Position[k]));
    DeleteRoot(root_);
}

TEST_F(PolylineTest, WithoutItsWorkBlockTheModeDisablesItsUnitAndDrawsNothing) {
    Start();
    ASSERT_NE(Axis<0>(Points(3)), nullptr);
    DeleteRoot(root_);
    PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 6 DatP { Type u32 0 PtCn u32 3 } }"}, ""));
    ASSERT_NE(root, nullptr);
    // Counted with the root already made, so the difference below is what the unit alone takes.
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    // Measure the blocks one unit takes, then leave room for all but the work block.
    UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0),
                                               GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                               Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(u, nullptr);
    const uint32_t taken = InstanceAllocator::GetUseBlockCount() - before;
    // Deleted directly, as this unit was not pushed to the root.
    InstanceAllocator::Delete(u);
    // Takes whatever can still be allocated, then gives back one block fewer than a unit needs: if
    // it needs 4, three are freed. The form i + 1 < taken also holds for taken = 0, where taken -
    // 1 would wrap.
    std::vector<void*> held;
    while (void* b = InstanceAllocator::Allocate(16)) held.push_back(b);
    for (uint32_t i = 0; i + 1 < taken; ++i) {
        InstanceAllocator::Deallocate(held.back());
        held.pop_back();
    }
    u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT, -1,
                                 Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    // The unit and its particle still come into being; the shortage shows in m_pWork and in the
    // unit no longer being alive.
    ASSERT_NE(u, nullptr);
    auto* p = dynamic_cast<PolylineParticleUnit_OnAxis<VertexShape<0>>*>(
        static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pWork, nullptr);
    EXPECT_FALSE(u->IsAlive());
    BeginLayer(false);
    // An update and a draw have to cope with the null work block, since the particle object can
    // still be called.
    p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Draw(p).vertexBytes, 0);
    // This unit was not pushed either and is deleted by hand; the held blocks go back before the
    // root is deleted.
    InstanceAllocator::Delete(u);
    for (void* b : held) InstanceAllocator::Deallocate(b);
    DeleteRoot(root);
}

}  // namespace effects_test
