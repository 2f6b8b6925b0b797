// The on-motion polyline: the record's points through the draw matrix, the
// width scale, the widths and colours by each point's t, the camera-facing
// side vectors, the disable paths and the band's bytes.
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

using Motion0 = PolylineParticleUnit_OnMotion<VertexShape<0>>;
using Motion1 = PolylineParticleUnit_OnMotion<VertexShape<1>>;

// Writes a constant curve. std::to_string gives six decimals, so the values used here, such as
// 0.25, reach the record exactly.
std::string Value(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Colour(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
const std::string kUnitUvSet =
    "TUvS { UvCT u32 0 UvOT u32 0 Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }";
// One running frame: the third value is the step, and the stopped-frame test passes 0 there.
const TimeParameter kFrame = {0.0f, 0.0f, 1.0f};

// t need not rise from point to point nor stay within 0..1; widths and colours are extrapolated
// from it.
struct Point {
    float x, y, z, t;
};

// The "AnmP" chunk of the points: four little-endian floats each.
std::string AnimationPoints(const std::vector<Point>& points) {
    std::string hex = "AnmP hex";
    char b[4];
    for (const Point& p : points) {
        // The shifts emit the lowest byte first whatever the host's byte order: 1.0f is 0x3F800000
        // and becomes "00 00 80 3f". The comma joins the append to the snprintf, so both run for
        // each of the four bytes.
        for (float f : {p.x, p.y, p.z, p.t}) {
            uint32_t w;
            std::memcpy(&w, &f, 4);
            for (int i = 0; i < 4; ++i) std::snprintf(b, sizeof b, "%02x", (w >> (8 * i)) & 0xFFu), hex += " " + std::string(b);
        }
    }
    return hex;
}

// Row 3 is the translation and stays zero here; tests that move the unit fill it with SetRow.
Matrix3x4 Identity() {
    Matrix3x4 m;
    std::memset(&m, 0, sizeof m);
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 1.0f;
    return m;
}

// Keeps pushed jobs until the test runs them, which separates what ExecuteDraw reserves from what
// the job writes later. The pointers are not owned.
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

// SetUp just prepares record_; each test passes it to StartCore itself. The usual order after that
// is Made, ExecuteUpdate, a draw and DeleteRoot.
class PolylineMotionTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        record_ = Record();
        record_.ObjectMaxCount = 64;
        record_.pJobProcessor = &jobs_;
    }
    // Makes a unit with one particle of creation type 1 and gives back its particle slot as M. The
    // result is null when the root or the unit cannot be made or the slot holds another class.
    // root_ and unit_ then refer to the latest unit made.
    template <typename M = Motion0>
    M* Made(const std::vector<Point>& points, const std::string& kind, int uvSets = 0,
            const std::string& particle = "") {
        const std::string path = points.empty() ? "" : AnimationPoints(points);
        PackageInstance* root =
            Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 6 UvSC u32 " + std::to_string(uvSets) + " " + particle +
                              " DatP { Type u32 1 " + path + " " + kind + " } }"},
                         ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The static_cast is unchecked and fits because the package text holds one Ptcl; the
        // dynamic_cast then checks the mode and the vertex layout.
        return dynamic_cast<M*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Has to come after Made, which sets unit_, and before ExecuteUpdate, which transforms the
    // points.
    void SetWorld(const Matrix3x4& m) {
        ASSERT_NE(unit_->m_pCurrentWorldMatrix, nullptr);
        *unit_->m_pCurrentWorldMatrix = m;
    }
    // Draws and runs the job; the written vertices (V a point) and indices.
    void DrawAndRun(ParticleUnit* p, std::vector<VertexShape<0>>& v, std::vector<uint16_t>& i, size_t vertices,
                    size_t indices) {
        BeginLayer(false);
        // Taken before the draw because ExecuteDraw moves both pointers; the reserved room begins
        // at the old values.
        uint8_t* at = Renderer::m_pWorkData->m_pVertexWrite;
        uint8_t* ix = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        // Checked before the job runs, since it is the draw that reserves. Two points edge off
        // move the pointers by 4 * 32 = 128 and 6 * 2 = 12 bytes.
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pVertexWrite - at), vertices * 32);
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pIndexWrite - ix), indices * 2);
        jobs_.ExecuteSingleThread();
        v.resize(vertices);
        std::memcpy(static_cast<void*>(v.data()), at, vertices * 32);
        i.resize(indices);
        // With no indices i.data() may be null, which memcpy does not allow even for a size of 0.
        if (indices != 0) std::memcpy(i.data(), ix, indices * 2);
    }
    HeldJobs jobs_;
    EngineInitializeParameter record_{};
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

Vector3 At(const VertexShape<0>& v) { return {v.m_Position[0], v.m_Position[1], v.m_Position[2]}; }
float Distance(const Vector3& a, const Vector3& b) { return std::sqrt(Vector3::LengthSq(a - b)); }
bool Finite(const VertexShape<0>& v) {
    return std::isfinite(v.m_Position[0]) && std::isfinite(v.m_Position[1]) && std::isfinite(v.m_Position[2]);
}

// Half widths of 1 at the head and 3 at the tail with a factor of 1, so a point at t gets 1 + 2t:
// 2 at t = 0.5, 0 at t = -0.5 and 4 at t = 1.5.
const std::string kWidths = " Wid " + Value(1) + " WidH " + Value(1) + " WidT " + Value(3);

}  // namespace

// A single point has no neighbour to take a direction from, so its side vector is zero and the
// width moves nothing. That is why the positions can be compared exactly.
TEST_F(PolylineMotionTest, OnePointPutsEveryVertexOnItAndWritesNoIndex) {
    StartCore(record_);
    for (int edge : {0, 1}) {
        Motion0* p = Made({{1, 2, -5, 0}}, "bECE u32 " + std::to_string(edge) + kWidths);
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        DrawAndRun(p, v, i, edge ? 3 : 2, 0);
        for (const VertexShape<0>& x : v) {
            EXPECT_EQ(x.m_Position[0], 1.0f) << edge;
            EXPECT_EQ(x.m_Position[1], 2.0f) << edge;
            EXPECT_EQ(x.m_Position[2], -5.0f) << edge;
        }
        DeleteRoot(root_);
    }
}

TEST_F(PolylineMotionTest, WidthsFollowEachPointsOwnTAndNeighboursAtOnePlaceGiveNoOffset) {
    StartCore(record_);
    struct Case {
        std::vector<Point> points;
        std::vector<float> widths;  // half the distance between a point's two vertices
        const char* what;
    };
    // The expected values follow 1 + 2t except in the last case: there the middle point would get
    // 2 at t = 0.5, but the difference of its neighbours is zero and so is the offset.
    const Case cases[] = {
        {{{0, 0, -5, 0}, {1, 0, -5, 1}}, {1, 3}, "two points, head and tail"},
        {{{0, 0, -5, 0.5f}, {1, 0, -5, -0.5f}, {2, 0, -5, 1.5f}}, {2, 0, 4}, "t not increasing and outside 0..1"},
        {{{0, 0, -5, 0}, {3, 3, -5, 0.5f}, {0, 0, -5, 1}}, {1, 0, 3}, "the middle point's neighbours at one place"},
    };
    for (const Case& c : cases) {
        Motion0* p = Made(c.points, kWidths);
        ASSERT_NE(p, nullptr) << c.what;
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        const size_t n = c.points.size();
        // Each segment between neighbouring points is two triangles: 3 points give 6 vertices and
        // 2 * 6 = 12 indices.
        DrawAndRun(p, v, i, 2 * n, 6 * (n - 1));
        for (size_t k = 0; k < n; ++k) {
            ASSERT_TRUE(Finite(v[2 * k]) && Finite(v[2 * k + 1])) << c.what << " point " << k;
            // The tolerance grows with the width, as an error in the side vector's length is
            // multiplied by it: 0.004 at width 1 and 0.008 at width 3.
            EXPECT_NEAR(Distance(At(v[2 * k]), At(v[2 * k + 1])) / 2, c.widths[k], 0.002f * (1 + c.widths[k]))
                << c.what << " point " << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(PolylineMotionTest, TwoPointsBothUseTheHeadToTailDifference) {
    StartCore(record_);
    Motion0* p = Made({{0, 0, -5, 0}, {1, 0, -5, 1}}, kWidths);
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    DrawAndRun(p, v, i, 4, 6);
    // The vectors across the strip differ in length, about 2 and 6, so the dot product is divided
    // by both lengths; 1 then means the same direction.
    const Vector3 a = At(v[1]) - At(v[0]), b = At(v[3]) - At(v[2]);
    EXPECT_NEAR(Vector3::Dot(a, b) / std::sqrt(Vector3::LengthSq(a) * Vector3::LengthSq(b)), 1.0f, 1e-5f);
    // Vertices 0 and 1 belong to the first point, 2 and 3 to the second; both triangles share the
    // diagonal 0-3.
    const uint16_t want[6] = {3, 0, 1, 3, 2, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(i[size_t(k)], want[k]) << k;
    DeleteRoot(root_);
}

TEST_F(PolylineMotionTest, TheWorldMatrixMovesThePathAndScalesItsWidth) {
    StartCore(record_);
    Motion0* p = Made({{1, 0, 0, 0}, {0, 1, 0, 1}}, kWidths);
    ASSERT_NE(p, nullptr);
    Matrix3x4 w = Identity();
    w.m[0][0] = 2.0f, w.m[1][1] = 2.0f, w.m[2][2] = 2.0f;  // axis lengths the bit root takes exactly
    w.SetRow(3, {10, 20, 30});
    SetWorld(w);
    p->ExecuteUpdate(kFrame);
    ASSERT_NE(p->m_pPoints, nullptr);
    // Scale, then translation: 1 * 2 + 10 = 12 for the first x and 1 * 2 + 20 = 22 for the second
    // y.
    EXPECT_EQ(p->m_pPoints[0].x, 12.0f);
    EXPECT_EQ(p->m_pPoints[0].y, 20.0f);
    EXPECT_EQ(p->m_pPoints[1].y, 22.0f);
    EXPECT_EQ(p->m_pPoints[1].z, 30.0f);
    EXPECT_EQ(p->m_pPoints[1].w, 1.0f) << "t is copied";
    EXPECT_NEAR(p->m_pWork->m_WidthHead, 2.0f, 1e-5f);
    EXPECT_NEAR(p->m_pWork->m_WidthTail, 6.0f, 1e-5f);
    DeleteRoot(root_);
}

TEST_F(PolylineMotionTest, ColoursRunByTAndTheEdgeVertexCarriesTheEdgeColour) {
    StartCore(record_);
    // The second point sits at t = 2, past the tail, so a colour there is head + 2 * (tail - head)
    // before clamping.
    Motion0* p = Made({{0, 0, -5, 0}, {1, 0, -5, 2}}, "bECE u32 1" + kWidths + " ColH " + Colour(1, 0, 0, 1) +
                                                      " ColT " + Colour(0, 0, 1, 1) + " CoEH " + Colour(0, 1, 0, 1) +
                                                      " CoET " + Colour(0, 1, 0, 0));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    DrawAndRun(p, v, i, 6, 12);
    // Vertex 1 is the first point's middle one and vertex 0 lies on its edge. Channels are
    // integers with 1.0 stored as 1000.
    EXPECT_EQ(v[1].m_Color.r, 1000);
    EXPECT_EQ(v[0].m_Color.g, 1000);
    // t = 2: red extrapolates below 0 and is clamped, blue to 2.
    EXPECT_EQ(v[4].m_Color.r, 0);
    EXPECT_EQ(v[4].m_Color.b, 2000);
    EXPECT_EQ(v[3].m_Color.a, 0) << "the edge alpha runs 1 to -1, clamped";
    EXPECT_EQ(At(v[4]).x, 1.0f) << "the middle vertex lies on the point";
    const uint16_t want[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(i[size_t(k)], want[k]) << k;
    DeleteRoot(root_);
}

TEST_F(PolylineMotionTest, ATimeStoppedFrameStillRebuildsThePoints) {
    StartCore(record_);
    Motion0* p = Made({{0, 0, 0, 0}, {1, 0, 0, 1}}, kWidths);
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    // Kept for comparing addresses. The next update puts the points in new storage, so the old
    // pointer no longer leads to the current ones.
    const Vector4* first = p->m_pPoints;
    root_->m_StepIsZero = 1;
    Matrix3x4 w = Identity();
    w.SetRow(3, {5, 0, 0});
    SetWorld(w);
    p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, 0.0f});
    EXPECT_NE(p->m_pPoints, first);
    EXPECT_EQ(p->m_pPoints[0].x, 5.0f);
    root_->m_StepIsZero = 0;
    DeleteRoot(root_);
}

TEST_F(PolylineMotionTest, AFullCachePageDisablesTheUnitForGood) {
    StartCore(record_);
    Motion0* p = Made({{0, 0, 0, 0}, {1, 0, 0, 1}}, kWidths);
    ASSERT_NE(p, nullptr);
    // Uses the page up in 16-byte pieces until one more is refused, so the update finds no room
    // for its two points of four floats each.
    while (CacheAllocator::Allocate(16) != nullptr) {
    }
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(p->m_pPoints, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
    BeginLayer(false);
    const uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, v);
    DeleteRoot(root_);
}

TEST_F(PolylineMotionTest, ADrawBeforeTheFirstUpdateDrawsNothing) {
    StartCore(record_);
    Motion0* p = Made({{0, 0, 0, 0}, {1, 0, 0, 1}}, kWidths);
    ASSERT_NE(p, nullptr);
    BeginLayer(false);
    const uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
    // The points are made by ExecuteUpdate, so m_pPoints has nothing to offer yet: no room is
    // reserved and no job pushed.
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, v);
    EXPECT_TRUE(jobs_.jobs.empty());
    DeleteRoot(root_);
}

namespace {

std::string TestsDir() {
    // The environment variable wins over the path compiled in; with neither, the directory is
    // relative to where the test is run.
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// Updates the unit and calls its geometry function straight on local buffers, without the renderer
// or a job. The buffers are sized for a path of exactly three points.
template <typename M>
std::string Dump(M* p) {
    // A null unit becomes text that the caller looks for, so one failed layout does not end the
    // whole run.
    if (p == nullptr) return "missing\n";
    p->ExecuteUpdate(kFrame);
    const bool edge = p->m_pPolylineData->GetEdgeColorEnable() != 0;
    const size_t V = edge ? 3 : 2;
    using Vertex = VertexShape<M::kUvSetCount>;
    // Filled with 0xAB so that bytes the geometry code leaves alone have a fixed value in the
    // dump.
    std::vector<uint8_t> v(3 * V * sizeof(Vertex), 0xAB);
    std::vector<uint16_t> i(2 * (edge ? 12 : 6));
    typename M::DrawJobParameter at{};
    at.m_pVertex = reinterpret_cast<Vertex*>(v.data());
    at.m_pIndex = i.data();
    at.m_BaseVertexIndex = 0;
    // Has to follow the flag that sized the buffers, since edge on writes three vertices a point
    // and 12 indices a segment.
    edge ? p->CreateGeometry_EdgeOn(at) : p->CreateGeometry_EdgeOff(at);
    std::string hex;
    char b[3];
    for (uint8_t x : v) std::snprintf(b, sizeof b, "%02x", x), hex += b;
    hex += "\n";
    for (uint16_t x : i) hex += std::to_string(x) + " ";
    return hex + "\n";
}

}  // namespace

// Three points edge on and off at N = 0 and 1 against the bytes kept in
// tests/fixtures/effects/polyline_motion_vertices.txt (TV2_WRITE_FIXTURES=1
// rewrites them).
TEST_F(PolylineMotionTest, VertexDumpsEqualTheirGoldenBytes) {
    StartCore(record_);
    const std::vector<Point> path = {{0, 0, -5, 0}, {1, 0.5f, -5, 0.5f}, {2, 0, -5, 1}};
    const std::string curves = " Wid " + Value(0.5f) + " WidH " + Value(1) + " WidT " + Value(0.25f) + " ColH " +
                               Colour(1, 0, 0, 1) + " ColT " + Colour(0, 0, 1, 0.5f) + " CoEH " + Colour(1, 1, 0, 1) +
                               " CoET " + Colour(1, 0, 1, 0);
    std::string dump;
    for (int edge : {0, 1}) {
        for (int n : {0, 1}) {
            const std::string kind = "bECE u32 " + std::to_string(edge) + curves;
            dump += "edge " + std::to_string(edge) + " N" + std::to_string(n) + "\n";
            dump += n == 0 ? Dump(Made<Motion0>(path, kind)) : Dump(Made<Motion1>(path, kind, 1, kUnitUvSet));
            DeleteRoot(root_);
        }
    }
    const std::string file = TestsDir() + "/fixtures/effects/polyline_motion_vertices.txt";
    // The temporary stream is closed at the end of this statement, so the read below sees the new
    // file. Binary mode on both sides keeps line ends unchanged.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // After a rewrite the comparison above passes by itself, so this check still catches a unit
    // that could not be made.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace effects_test
