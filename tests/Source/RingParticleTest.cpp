// The ring particle in both revisions: its record and the kind it makes,
// the fixed order of its random draws, the rows about each base axis, the
// UV words, the indices and vertices of the geometry, the budgets of its
// draws, the full cache page and the clamped point count.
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
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/RingParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Ring0 = RingParticleUnit<VertexShape<0>>;
using Ring1 = RingParticleUnit<VertexShape<1>>;
using Older0 = RingParticleUnit4316p09<VertexShape<0>>;
using Older1 = RingParticleUnit4316p09<VertexShape<1>>;

// A constant value of 1 in the text form that Package() takes. Band uses it for the inner and
// outer factors of width and height, so those leave the product unchanged.
const std::string kOne = "{ PrVT u32 0 Cons { CoVl f32 1 } }";
// One UV set with unit scale. A particle carrying it gets the VertexShape<1> layout, while one
// without any set gets VertexShape<0>.
const std::string kUntransformed = "UvSC u32 1 TUvS { UvCT u32 0 UvOT u32 0 Scl { X " + kOne + " Y " + kOne + " } }";

// A colour curve of one key.
std::string Colour(float r, float g, float b, float a) {
    // The key is a run of little-endian floats: four zero bytes first, then r, g, b and a, each
    // low byte first. So 1.0f, the word 0x3F800000, becomes "00 00 80 3f".
    std::string bytes;
    const float v[4] = {r, g, b, a};
    char hex[4];
    for (int i = 0; i < 4; ++i) bytes += " 00";
    for (float f : v) {
        uint32_t w;
        std::memcpy(&w, &f, 4);
        for (int i = 0; i < 4; ++i) std::snprintf(hex, sizeof hex, "%02x", (w >> (8 * i)) & 0xFFu), bytes += " " + std::string(hex);
    }
    return "{ Rgba { Key hex" + bytes + " BPos u32 1 } }";
}

// std::to_string keeps six decimals, so 0.25 and 2.5 survive exactly, but a value finer than
// 0.000001 would turn into 0.
std::string Value(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }

// A ring of P segments with radius, width and height; "bTcR" as given.
std::string Band(int points, bool edge, int reverse, float radius = 1.0f, float width = 0.0f, float height = 0.0f) {
    // With the in and out factors at 1, the outer edge lies at radius + width and the inner one at
    // radius - width: radius 1 and width 0.25 give 1.25 and 0.75.
    std::string s = "PtCn u32 " + std::to_string(points) + " bECE u32 " + (edge ? "1" : "0") + " Rad " +
                    Value(radius) + " Wid " + Value(width) + " Hei " + Value(height) + " WidI " + kOne + " WidO " +
                    kOne + " HeiI " + kOne + " HeiO " + kOne;
    // A negative value leaves the key out altogether. That is a case of its own, and it selects
    // the older revision just as 1 does.
    if (reverse >= 0) s += " bTcR u32 " + std::to_string(reverse);
    return s;
}

// Holds one root with one unit at a time. MadeUnit drops the previous pair before it builds the
// next, so a particle pointer from an earlier call must not be used after a later one.
class RingParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        cacheArea_.assign(size_t(65536) / 16, Vector4{});  // a page holds the largest ring's rows
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    void TearDown() override {
        // The root goes first, while the engine that StartCore set up has not yet been through the
        // base fixture's teardown.
        Drop();
        TreeFixture::TearDown();
    }
    // Builds a package of one unit with one particle of variety 7, creates a root and the unit
    // from it, and returns that particle. Returns null when the root or the unit cannot be made;
    // the extra strings go into the particle and the unit records.
    ParticleUnit* MadeUnit(const std::string& kind, const std::string& particle = "", const std::string& unit = "") {
        Drop();
        CacheAllocator::FlipPage();  // a fresh page for each ring's updates
        PackageInstance* root =
            Root(Package({}, {unit + " Ptcl { PrV1 u32 7 " + particle + " DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        // Stored before the unit is created, so that if the unit fails the next Drop still deletes
        // this root.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The cast is unchecked. It relies on the package above holding exactly one particle,
        // which the 1, 0, 0 arguments have to match.
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    template <typename R>
    R* Made(const std::string& kind, const std::string& particle = "", const std::string& unit = "") {
        // The dynamic cast gives null for the wrong revision or vertex layout as well as for a
        // unit that was not made, so one null check in a test covers both.
        return dynamic_cast<R*>(MadeUnit(kind, particle, unit));
    }
    // Does nothing when there is no root, so MadeUnit and TearDown may both call it. Only the root
    // is deleted here; the unit was pushed to it and its pointer is just cleared.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
        unit_ = nullptr;
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

TimeParameter Step(float s) { return TimeParameter{0.0f, 0.0f, s}; }

// The two halves of a packed UV word, in thousandths: 1000 is 1.0.
struct Uv {
    int16_t u, v;
};
// The low half is u and the high half is v, so 0x03E80000 reads as u 0, v 1000. Going through
// uint16_t to int16_t makes a half with its top bit set negative.
Uv WordOf(uint32_t w) { return {int16_t(uint16_t(w)), int16_t(uint16_t(w >> 16))}; }

// Runs the geometry method that fits the ring's edge mode and returns the indices it wrote. The
// count must cover the whole ring, 6 a segment with the edge off and 12 with it on, because the
// geometry is given no buffer size.
template <typename R>
std::vector<uint16_t> Indices(R& r, uint32_t base, size_t count) {
    // Three vertices a point is the larger of the two modes, and the extra point is the one that
    // closes the ring, so the buffer fits either mode.
    std::vector<uint8_t> vertices(size_t(3 * (r.m_PointCount + 1)) * R::kVertexStride);
    // An index that was not written stays 0xEEEE and shows up in a comparison.
    std::vector<uint16_t> indices(count, 0xEEEE);
    const bool edge = r.m_OnDraw == &R::OnDraw_EdgeOn;
    (r.*(edge ? &R::CreateGeometry_EdgeOn : &R::CreateGeometry_EdgeOff))(
        DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), base});
    return indices;
}

}  // namespace

// Each MadeUnit call frees the particle of the call before, so every result is checked before the
// next one is made.
TEST_F(RingParticleTest, TheRecordReadsItsFieldsAndTheFlagPicksTheRevision) {
    ParticleUnit* none = MadeUnit(Band(8, false, -1));
    ASSERT_NE(none, nullptr);
    EXPECT_NE(dynamic_cast<Older0*>(none), nullptr) << "no \"bTcR\": the older revision";
    EXPECT_NE(dynamic_cast<Ring0*>(MadeUnit(Band(8, false, 0))), nullptr) << "\"bTcR\" 0: the current one";
    EXPECT_NE(dynamic_cast<Older0*>(MadeUnit(Band(8, false, 1))), nullptr) << "\"bTcR\" 1: the older one";
    EXPECT_NE(dynamic_cast<Ring1*>(MadeUnit(Band(8, false, 0), kUntransformed)), nullptr) << "layout by UV sets";
    // 0x1010 has bit 12 set on top of 16. Keeping the low 12 bits leaves 0x010, which is 16;
    // without the mask the count would read 4112.
    Ring0* r = Made<Ring0>("PtCn u32 0x1010 bECE u32 1 bTcR u32 0 Rad " + Value(2.5f));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_pRingParticle->GetPointCount(), 16u) << "12 bits";
    EXPECT_EQ(r->m_pRingParticle->GetEdgeEnable(), 1u);
    EXPECT_EQ(r->m_pRingParticle->GetRadius()->GetValue(Step(0)), 2.5f);
    EXPECT_EQ(r->m_OnDraw, &Ring0::OnDraw_EdgeOn);
    EXPECT_EQ(r->m_OnExecuteUpdate, &Ring0::OnExecuteUpdate_EdgeOn);
}

TEST_F(RingParticleTest, TheRingBuilderWritesWhatTheRecordReads) {
    VfxbRingKind k;
    k.pointCount = 24, k.edge = 1, k.radius = 1.5f, k.widthOut = 0.25f;
    // Five floats, of which the first is not part of the colour. GetValue below returns 0.5 in
    // c[1] and 0 in c[3], so r, g, b and a are the last four.
    k.colorIn = {0, 1, 0.5f, 0.25f, 0};
    VfxbParticle ring;
    ring.variety = 7;
    ring.kind = k.Chunks();
    // The string stays in scope until after DeleteDataObject, so the bytes handed over by pointer
    // remain valid for as long as the object exists.
    std::string image = VfxbParticlePackage({ring});
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Runtime::RingParticle* r =
        Engine::GetObjectHolder(o)->m_pPackage->GetUnit(0)->GetParticle(0)->GetRingParticle();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetPointCount(), 24u);
    EXPECT_EQ(r->GetEdgeEnable(), 1u);
    EXPECT_EQ(r->GetTexcoordReverseUV(), 1u) << "written without \"bTcR\"";
    EXPECT_EQ(r->GetRadius()->GetValue(Step(0)), 1.5f);
    EXPECT_EQ(r->GetWidthOut()->GetValue(Step(0)), 0.25f);
    float c[4];
    const RandomGenerator g;
    // Takes the place of the five floats that InitRandom would fill for a colour curve; with zeros
    // the key's own colour is expected back.
    const float none[5] = {};
    r->GetColorIn()->GetValue(Step(0), none, g, c);
    EXPECT_EQ(c[1], 0.5f);
    EXPECT_EQ(c[3], 0.0f);
    DeleteDataObject(o);
}

// Seven value draws, then five per colour curve, in that order, with the
// edge on or off; a range of [k, k + 1) tells which draw each value took.
TEST_F(RingParticleTest, TheTenRandomDrawsGoInTheirFixedOrderWhateverTheEdge) {
    // A curve with base 0 and a random part from k to k + 1. The tags get k = 10, 20 and so on to
    // 70, so a value such as 30.4 can only have come from the range of "HeiO".
    auto ranged = [](int k) {
        return "{ PrVT u32 0 Cons { CoVl f32 0 CoRS f32 " + std::to_string(k) + " CoRG f32 " + std::to_string(k + 1) +
               " } }";
    };
    const std::string tags[7] = {"Hei", "HeiI", "HeiO", "Wid", "WidI", "WidO", "Rad"};
    std::string values;
    for (int k = 0; k < 7; ++k) values += " " + tags[k] + " " + ranged(10 * (k + 1));
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge);
        // This first unit only supplies the record and the generator. The ring under test is built
        // further down, after the generator has been set to a known state.
        ParticleUnit* first = MadeUnit(std::string("PtCn u32 8 bTcR u32 0 bECE u32 ") + (edge ? "1" : "0") + values);
        ASSERT_NE(first, nullptr);
        // A reference to the unit's live generator, not a copy. Assigning start to it fixes what
        // the next ring draws, and its state afterwards shows how many draws were taken.
        RandomGenerator& g = const_cast<RandomGenerator&>(*first->m_pRandom);
        const RandomGenerator start(0x2468ACEu);
        g = start;
        Ring0* r = InstanceAllocator::New<Ring0>(unit_, first->m_pParticle);
        ASSERT_NE(r, nullptr);
        const float got[7] = {r->m_HeightRandom, r->m_HeightInRandom, r->m_HeightOutRandom, r->m_WidthRandom,
                              r->m_WidthInRandom, r->m_WidthOutRandom, r->m_RadiusRandom};
        // Where the first value draw lies among the generator's draws.
        RandomGenerator replay = start;
        // Replays the same sequence from a copy of the start state. Other draws may come before
        // the ring's own, so the test searches for the position of the height instead of assuming
        // it is 0.
        std::vector<float> draws;
        for (int i = 0; i < 200; ++i) draws.push_back(replay.NextOneToTwo());
        size_t at = 0;
        while (at < draws.size() && draws[at] - 1.0f + 10.0f != got[0]) ++at;
        // Fails when no draw matched, as at is then 200, and also leaves room for the seven draws
        // read from that position.
        ASSERT_LT(at, draws.size() - 30);
        for (int k = 0; k < 7; ++k) {
            // Draws lie from 1 up to 2, so the range is subtracted once: for the radius a draw of
            // 1.25 gives 1.25 - 1 + 70 = 70.25. The comparison is exact, so the order of the float
            // operations matters.
            const float range = 1.0f, min = float(10 * (k + 1));
            EXPECT_EQ(got[k], range * draws[at + size_t(k)] - range + min) << tags[k];
        }
        // Then the three colour curves, centre, inner, outer, and nothing more.
        RandomGenerator after = start;
        // Skips everything up to and including the seventh value draw, which puts this generator
        // where the colour curves begin.
        for (size_t i = 0; i < at + 7; ++i) after.NextOneToTwo();
        const Runtime::RingParticle& ring = *r->m_pRingParticle;
        float colours[3][5];
        // Each call advances the generator, so these three lines encode the expected order.
        // Swapping two of them would change what the arrays receive.
        ring.GetColorCenter()->InitRandom(after, colours[0]);
        ring.GetColorIn()->InitRandom(after, colours[1]);
        ring.GetColorOut()->InitRandom(after, colours[2]);
        // Equal state words mean that the constructor took as many draws as the replay did, with
        // none left over after the last curve.
        EXPECT_EQ(g.W(), after.W());
        EXPECT_EQ(g.X(), after.X());
        EXPECT_EQ(std::memcmp(colours[0], r->m_ColorCenterRandom, sizeof colours[0]), 0);
        EXPECT_EQ(std::memcmp(colours[2], r->m_ColorOutRandom, sizeof colours[2]), 0);
        // Deleted by hand because this ring was not created with the unit. It has to go before the
        // next MadeUnit call drops the unit it was built on.
        InstanceAllocator::Delete(r);
    }
}

TEST_F(RingParticleTest, PointTransformsOfBothRevisionsAboutEachAxis) {
    const VECTOR2 points[2] = {{0, 1}, {1, 0}};
    // With radius 2 and offset 0.5, a circle point (x, y) goes to (0.5, -2x, 2y) about X, (-2x,
    // 0.5, -2y) about Y and (-2x, 2y, 0.5) about Z.
    const float now[3][2][3] = {{{0.5f, 0, 2}, {0.5f, -2, 0}}, {{0, 0.5f, -2}, {-2, 0.5f, 0}}, {{0, 2, 0.5f}, {-2, 0, 0.5f}}};
    // The older revision differs in one sign for each axis: z about X, and x about Y and about Z.
    // The point (1, 0) about Z therefore lands at x = 2 instead of -2.
    const float then[3][2][3] = {{{0.5f, 0, -2}, {0.5f, -2, 0}}, {{0, 0.5f, -2}, {2, 0.5f, 0}}, {{0, 2, 0.5f}, {2, 0, 0.5f}}};
    // Three slots a row for two points. The third keeps its 9s and reveals a write past the count.
    Vector3 a[3][3], b[3][3];
    for (auto& row : a)
        for (Vector3& p : row) p = {9, 9, 9};
    for (auto& row : b)
        for (Vector3& p : row) p = {9, 9, 9};
    Older0* o = Made<Older0>(Band(8, false, 1));
    ASSERT_NE(o, nullptr);
    for (int axis = 0; axis < 3; ++axis) {
        const Older0::TransformPointArrayProc proc = Older0::pOnTransformPointArrayProcTbl[axis];
        (o->*proc)(&b[axis][0], points, 2, 2.0f, 0.5f, Matrix3x4::IDENTITY);
    }
    // Making this ring drops the older one, which is why its results were stored in b first and o
    // is not used from here on.
    Ring0* r = Made<Ring0>(Band(8, false, 0));
    ASSERT_NE(r, nullptr);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        const Ring0::TransformPointArrayProc proc = Ring0::pOnTransformPointArrayProcTbl[axis];
        (r->*proc)(&a[axis][0], points, 2, 2.0f, 0.5f, Matrix3x4::IDENTITY);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[axis][i].x, now[axis][i][0]);
            EXPECT_EQ(a[axis][i].y, now[axis][i][1]);
            EXPECT_EQ(a[axis][i].z, now[axis][i][2]);
            EXPECT_EQ(b[axis][i].x, then[axis][i][0]);
            EXPECT_EQ(b[axis][i].y, then[axis][i][1]);
            EXPECT_EQ(b[axis][i].z, then[axis][i][2]);
        }
        EXPECT_EQ(a[axis][2].x, 9.0f) << "nothing past the count";
        EXPECT_EQ(b[axis][2].x, 9.0f) << "nothing past the count";
        Vector3 untouched = {7, 7, 7};
        (r->*proc)(&untouched, points, 0, 2.0f, 0.5f, Matrix3x4::IDENTITY);
        EXPECT_EQ(untouched.x, 7.0f) << "a count of 0 writes nothing";
    }
    EXPECT_EQ(Ring0::pOnTransformPointArrayProcTbl[0], &Ring0::OnTransformPointArray_X);
    EXPECT_EQ(Older0::pOnTransformPointArrayProcTbl[2], &Older0::OnTransformPointArray_Z);
    // The matrix's rows are the images of the local axes, then the translation.
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(0, {0, 1, 0});
    m.SetRow(1, {-1, 0, 0});
    m.SetRow(2, {0, 0, 1});
    m.SetRow(3, {10, 0, 0});
    // Point (1, 0) about Z is locally (-2, 0, 0.5). Row 0 sends -2 along x to -2 along y, row 2
    // keeps the 0.5, and the translation adds 10 to x, which gives (10, -2, 0.5).
    Vector3 p;
    r->OnTransformPointArray_Z(&p, &points[1], 1, 2.0f, 0.5f, m);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, -2.0f);
    EXPECT_EQ(p.z, 0.5f);
    // Four at a time or one at a time: the same floats.
    const float* table = Engine::GetCirclePointTable(64);
    ASSERT_NE(table, nullptr);
    const VECTOR2* circle = reinterpret_cast<const VECTOR2*>(table);
    m.SetRow(0, {0.3f, 1.7f, -0.2f});
    // 65 is sixteen groups of four plus one, so a loop that takes four at a time also has to
    // handle a remainder. The comparison is of raw bytes, stricter than ==, since even 0 and -0
    // would differ.
    std::vector<Vector3> all(65), one(65);
    r->OnTransformPointArray_Y(all.data(), circle, 65, 1.37f, -0.21f, m);
    for (unsigned i = 0; i < 65; ++i) r->OnTransformPointArray_Y(&one[i], circle + i, 1, 1.37f, -0.21f, m);
    EXPECT_EQ(std::memcmp(all.data(), one.data(), 65 * sizeof(Vector3)), 0);
}

// With 8 segments, point 2 is a quarter turn from point 0, where the two revisions lie on opposite
// sides. Point 8 is a ninth row that repeats point 0 rather than an index that wraps.
TEST_F(RingParticleTest, AboutZTheCurrentRingTurnsTowardsMinusXAndTheOlderTowardsPlusX) {
    for (int reverse : {0, 1}) {
        SCOPED_TRACE(reverse);
        ParticleUnit* p = MadeUnit(Band(8, false, reverse), "", "BAxs u32 2");
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(Step(1));
        const RingDrawParameter* d = reverse != 0 ? static_cast<Older0*>(p)->m_pDrawParameter
                                                  : static_cast<Ring0*>(p)->m_pDrawParameter;
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->m_pOuterPoint[0].y, 1.0f, 1e-6f);
        EXPECT_NEAR(d->m_pOuterPoint[2].x, reverse != 0 ? 1.0f : -1.0f, 1e-6f);
        EXPECT_NEAR(d->m_pOuterPoint[2].y, 0.0f, 1e-6f);
        EXPECT_EQ(d->m_pOuterPoint[2].z, 0.0f);
        EXPECT_NEAR(d->m_pOuterPoint[8].x, d->m_pOuterPoint[0].x, 1e-6f) << "the last point closes the ring";
    }
}

TEST_F(RingParticleTest, UvWordsRunAlongAndAcrossTheBandByRevisionAndEdge) {
    // In the current revision u runs along the ring and v across the band; in the older one the
    // two are swapped. On 4 segments point 2 is halfway, hence 500. Across the band the outer edge
    // has 1000 and the inner 0, except in the current revision with the edge on, where outer is 0
    // and inner 1000.
    struct Case {
        bool older, edge;
        int point, vertex;
        Uv want;
    };
    // Vertices of a point: outer, (centre,) inner.
    const Case cases[] = {
        {false, false, 0, 0, {0, 1000}},  {false, false, 0, 1, {0, 0}},    {false, false, 4, 0, {1000, 1000}},
        {false, true, 0, 0, {0, 0}},      {false, true, 0, 1, {0, 500}},   {false, true, 0, 2, {0, 1000}},
        {true, false, 0, 0, {1000, 0}},   {true, false, 0, 1, {0, 0}},     {true, false, 4, 0, {1000, 1000}},
        {true, true, 0, 1, {500, 0}},     {true, true, 0, 0, {1000, 0}},   {true, true, 0, 2, {0, 0}},
        {false, false, 2, 1, {500, 0}},   {true, true, 2, 2, {0, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.older) + " " + std::to_string(c.edge) + " " + std::to_string(c.point));
        ParticleUnit* p = MadeUnit(Band(4, c.edge, c.older ? 1 : 0), kUntransformed);
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(Step(1));
        // A dynamic cast to a reference throws on the wrong type, so a unit of another revision or
        // layout fails here instead of being read as the wrong class.
        const RingDrawParameter* d =
            c.older ? dynamic_cast<Older1&>(*p).m_pDrawParameter : dynamic_cast<Ring1&>(*p).m_pDrawParameter;
        const int V = c.edge ? 3 : 2;
        // Words are stored point by point, so point 2, vertex 1 with the edge off is word 2 * 2 +
        // 1 = 5.
        const Uv got = WordOf(d->m_pUvWord[c.point * V + c.vertex]);
        EXPECT_EQ(got.u, c.want.u);
        EXPECT_EQ(got.v, c.want.v);
    }
    // -0.0015 scales to -1.5 and is cut to -1, which is 0xFFFF; rounding down would give 0xFFFE.
    // The next value, 40000, does not fit a signed half and is kept as its bits, not clamped.
    EXPECT_EQ(RingUvHalf(-0.0015f), 0xFFFF) << "truncated towards zero";
    EXPECT_EQ(RingUvHalf(40.0f), uint16_t(40000)) << "the low 16 bits";
}

TEST_F(RingParticleTest, IndicesPerSegmentByRevisionAndEdge) {
    Ring0* off = Made<Ring0>(Band(3, false, 0));
    ASSERT_NE(off, nullptr);
    off->ExecuteUpdate(Step(1));
    // Point p owns vertices 2p (outer) and 2p + 1 (inner), so each segment repeats the first six
    // indices plus 2. The last segment ends on vertices 6 and 7, the closing point, and does not
    // go back to 0 and 1.
    EXPECT_EQ(Indices(*off, 0, 18),
              (std::vector<uint16_t>{3, 1, 0, 0, 2, 3, 5, 3, 2, 2, 4, 5, 7, 5, 4, 4, 6, 7}));
    EXPECT_EQ(std::vector<uint16_t>(Indices(*off, 100, 18)).at(0), 103) << "from the base vertex";
    Ring0* on = Made<Ring0>(Band(3, true, 0));
    ASSERT_NE(on, nullptr);
    on->ExecuteUpdate(Step(1));
    // With the edge on a point owns three vertices, so a segment has two quads, outer to centre
    // and centre to inner, and the next segment adds 3. The first two segments, 24 of the 36
    // indices, are compared.
    std::vector<uint16_t> i = Indices(*on, 0, 36);
    EXPECT_EQ(std::vector<uint16_t>(i.begin(), i.begin() + 24),
              (std::vector<uint16_t>{0, 3, 4, 4, 1, 0, 4, 5, 2, 2, 1, 4, 3, 6, 7, 7, 4, 3, 7, 8, 5, 5, 4, 7}));
    Older0* oldOff = Made<Older0>(Band(3, false, 1));
    ASSERT_NE(oldOff, nullptr);
    oldOff->ExecuteUpdate(Step(1));
    // The same triangles as in the current revision but wound the other way: 0, 1, 3 where the
    // current one has 3, 1, 0.
    EXPECT_EQ(Indices(*oldOff, 0, 18),
              (std::vector<uint16_t>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2, 4, 5, 7, 7, 6, 4}));
    Older0* oldOn = Made<Older0>(Band(3, true, 1));
    ASSERT_NE(oldOn, nullptr);
    oldOn->ExecuteUpdate(Step(1));
    i = Indices(*oldOn, 0, 36);
    EXPECT_EQ(std::vector<uint16_t>(i.begin(), i.begin() + 24),
              (std::vector<uint16_t>{4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2, 7, 6, 3, 3, 4, 7, 5, 8, 7, 7, 4, 5}));
    // A segment of the older edge-on pattern ends with 2, and the third segment is offset by 2 *
    // 3, which makes 8.
    EXPECT_EQ(i.back(), 8) << "the last segment's last index";
}

TEST_F(RingParticleTest, VerticesTakeTheirRowsColoursAndWordsAndLeaveTheReservedBytes) {
    const std::string colours = " ColC " + Colour(0.5f, 0.5f, 0.5f, 1) + " ColI " + Colour(1, 0, 0, 1) + " ColO " +
                                Colour(0, 1, 0, 0);
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge);
        Ring0* r = Made<Ring0>(Band(3, edge, 0, 1.0f, 0.25f, 0.5f) + colours, "", "BAxs u32 2");
        ASSERT_NE(r, nullptr);
        r->ExecuteUpdate(Step(1));
        const int V = edge ? 3 : 2;
        // Four points, since 3 segments need a closing one, at 32 bytes a vertex. The 0xAB fill
        // lets the loop tell the bytes the geometry leaves alone from the ones it writes.
        std::vector<uint8_t> v(size_t(4 * V) * 32, 0xAB);
        std::vector<uint16_t> i(36);
        (r->*(edge ? &Ring0::CreateGeometry_EdgeOn : &Ring0::CreateGeometry_EdgeOff))(
            DrawJobParameter{v.data(), reinterpret_cast<uint8_t*>(i.data()), 0});
        const RingDrawParameter& d = *r->m_pDrawParameter;
        for (int p = 0; p < 4; ++p) {
            for (int j = 0; j < V; ++j) {
                const uint8_t* at = &v[size_t(p * V + j) * 32];
                const Vector3& want =
                    j == 0 ? d.m_pOuterPoint[p] : (edge && j == 1 ? d.m_pCenterPoint[p] : d.m_pInnerPoint[p]);
                float position[3];
                std::memcpy(position, at, 12);
                EXPECT_EQ(position[0], want.x);
                EXPECT_EQ(position[2], want.z);
                VertexColor c;
                std::memcpy(&c, at + 16, 8);
                // With the edge off one colour, held in m_ColorIn, serves the outer and the inner
                // vertices alike. With it on, each of the three rows has its own.
                const VertexColor& colour =
                    !edge ? d.m_ColorIn : (j == 0 ? d.m_ColorOut : (j == 1 ? d.m_ColorCenter : d.m_ColorIn));
                EXPECT_EQ(c.r, colour.r);
                EXPECT_EQ(c.b, colour.b);
                EXPECT_EQ(c.a, colour.a);
                for (int b = 28; b < 32; ++b) EXPECT_EQ(at[b], 0xAB) << "reserved byte " << b;
            }
        }
        if (edge) {
            EXPECT_EQ(d.m_ColorIn.r, 1000);
            EXPECT_EQ(d.m_ColorOut.g, 1000);
            EXPECT_EQ(d.m_ColorOut.a, 0) << "the outer edge fades";
            EXPECT_EQ(d.m_ColorCenter.r, 500);
        } else {
            EXPECT_EQ(d.m_ColorIn.r, 1000) << "the draw colour alone";
            EXPECT_EQ(d.m_ColorIn.a, 1000);
        }
        // Height along the axis: the outer edge up, the inner edge down.
        EXPECT_EQ(d.m_pOuterPoint[0].z, 0.5f);
        EXPECT_EQ(d.m_pInnerPoint[0].z, -0.5f);
        EXPECT_EQ(d.m_pOuterPoint[0].y, 1.25f);
        EXPECT_EQ(d.m_pInnerPoint[0].y, 0.75f);
    }
}

TEST_F(RingParticleTest, DrawsReserveTheirVerticesAndIndices) {
    struct Case {
        bool edge;
        int points;
        std::string sets;
        long vertexBytes, indexBytes;
    };
    const std::string six = "UvSC u32 6 TUvS { } TUvS { } TUvS { } TUvS { } TUvS { } TUvS { }";
    // For 8 segments with the edge on: 3 * 9 vertices of 32 bytes are 864, and 12 * 8 indices of 2
    // bytes are 192. With it off, 2 * 9 * 32 is 576 and 6 * 8 * 2 is 96. Six UV sets raise the
    // vertex to 52 bytes.
    const Case cases[] = {{true, 8, "", 864, 192}, {false, 8, "", 576, 96}, {true, 64, six, 3 * 65 * 52, 24 * 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ParticleUnit* p = MadeUnit(Band(c.points, c.edge, 0), c.sets);
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(Step(1));
        BeginLayer(false);
        // Both write positions are taken after BeginLayer and before the draw, so the differences
        // below count what this one draw reserved.
        const uint8_t* vertex = Renderer::m_pWorkData->m_pVertexWrite;
        const uint8_t* index = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        ASSERT_NE(vertex, nullptr);
        EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertex, c.vertexBytes);
        EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - index, c.indexBytes);
    }
}

TEST_F(RingParticleTest, ARingDrawnBeforeItsFirstUpdateReservesNothing) {
    Ring0* r = Made<Ring0>(Band(8, true, 0));
    ASSERT_NE(r, nullptr);
    BeginLayer(false);
    const uint8_t* vertex = Renderer::m_pWorkData->m_pVertexWrite;
    r->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertex);
    EXPECT_FALSE(r->m_JobQueue.m_Pushed) << "no job reads rows that were never made";
}

TEST_F(RingParticleTest, AFullCachePageDisablesTheUnitBeforeItTouchesTheDrawRecord) {
    Ring0* r = Made<Ring0>(Band(8, true, 0));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(unit_->IsAlive());
    RingDrawParameter before;
    // A recognisable pattern, so that any write to the record shows in the comparison with the
    // copy. It also ruins the pointers inside, so this ring must not be drawn afterwards.
    std::memset(static_cast<void*>(r->m_pDrawParameter), 0x5A, sizeof(RingDrawParameter));
    std::memcpy(&before, r->m_pDrawParameter, sizeof before);
    // Leaves 16 bytes on the current page, far less than the rows of 9 points need. The counter
    // still grows by reservations that do not fit, which is why it ends above the maximum.
    CacheAllocator::m_UseBytes[CacheAllocator::m_Page] = CacheAllocator::GetMaxBytes() - 16;
    r->ExecuteUpdate(Step(1));
    EXPECT_FALSE(unit_->IsAlive()) << "disabled";
    EXPECT_EQ(std::memcmp(&before, r->m_pDrawParameter, sizeof before), 0) << "the draw record untouched";
    EXPECT_GT(CacheAllocator::GetUseBytes(), CacheAllocator::GetMaxBytes()) << "every reservation counted";
}

TEST_F(RingParticleTest, PointCountsAreClampedAndAxisThreeTurnsAboutZ) {
    struct Case {
        int record;
        uint32_t drawn;
    };
    // The drawn count is held between 3 and 64, and 4095 is the largest value that fits the
    // record's 12 bits. 37 lies inside the range and passes unchanged.
    for (const Case& c : {Case{100, 64}, Case{1, 3}, Case{0, 3}, Case{4095, 64}, Case{37, 37}}) {
        SCOPED_TRACE(c.record);
        Ring0* r = Made<Ring0>(Band(c.record, false, 0));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_PointCount, c.drawn);
        r->ExecuteUpdate(Step(1));
        EXPECT_EQ(Indices(*r, 0, 6 * c.drawn).size(), 6 * c.drawn);
    }
    for (uint32_t axis = 0; axis < 4; ++axis) {
        Older0* o = Made<Older0>(Band(8, false, 1), "", "BAxs u32 " + std::to_string(axis));
        ASSERT_NE(o, nullptr);
        // The table is indexed with 0 to 2 only; axis 3 has to fall back to the Z entry rather
        // than index past it.
        EXPECT_EQ(o->m_OnTransformPointArray, Older0::pOnTransformPointArrayProcTbl[axis < 3 ? axis : 2]) << axis;
    }
    Ring0* z = Made<Ring0>(Band(8, false, 0), "", "BAxs u32 3");
    ASSERT_NE(z, nullptr);
    z->ExecuteUpdate(Step(1));
    EXPECT_EQ(z->m_pDrawParameter->m_pOuterPoint[3].z, 0.0f) << "the band lies across Z";
}

}  // namespace effects_test

namespace effects_test {

// The rings fixture played from its timeline: every ring is drawn each
// frame, 6 or 12 indices a segment of its clamped count, whatever its
// revision, axis and layout.
TEST_F(RingParticleTest, TheRingsFixtureDrawsEveryRingsSegmentsEveryFrame) {
    std::string image = VfxbFixture("rings");
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        Update(EngineUpdateParameter{1.0f, nullptr});
        SetupDraw();
        EngineDrawParameter d{};
        d.m_ViewMask = 0xFFFFFFFFu;
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
        SetupDrawByView(eDrawViewType(0), d);
        // Cleared after the setup calls, so the sum below counts only what DrawSingle issues.
        device_.Calls.clear();
        DrawSingle(h, true);
        unsigned indices = 0;
        // Adds up the counts over all matching calls, so the result does not depend on how the
        // rings are spread over draw calls.
        for (const std::string& call : device_.Matching("DrawIndexed")) {
            unsigned type = 0, first = 0, count = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "DrawIndexed %u %u %u", &type, &first, &count), 3) << call;
            indices += count;
        }
        // Five rings: 96 + 48 + 384 + 36 + 768 = 1332 indices. The segment counts 3 and 64 are the
        // two ends of the clamped range.
        EXPECT_EQ(indices, 12u * 8 + 6u * 8 + 6u * 64 + 12u * 3 + 12u * 64);
    }
    DeleteInstance(h);
    Update(EngineUpdateParameter{1.0f, nullptr});
    DeleteDataObject(o);
}

}  // namespace effects_test

namespace effects_test {
namespace {

// The environment variable wins, then the default set at build time. Without either, "tests" is
// relative, so the fixture is found only when the working directory contains it.
std::string TestsDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// One update and the geometry of a 3-segment ring; its vertices (reserved
// bytes as 0xAB) and indices in hex.
template <typename R>
std::string Dump(R* r) {
    // Returns a marker instead of failing, so one bad ring does not stop the dump; the caller
    // searches the finished text for this word.
    if (r == nullptr) return "missing";
    r->ExecuteUpdate(Step(1));
    // Overwrites the unit's own parameter with known numbers after the update and before the
    // geometry, so the dumped bytes do not depend on what it held.
    r->m_VertexParameter = {{1, 2, 3, 4}};
    const bool edge = r->m_OnDraw == &R::OnDraw_EdgeOn;
    const size_t V = edge ? 3 : 2;
    std::vector<uint8_t> v(4 * V * R::kVertexStride, 0xAB);
    std::vector<uint16_t> i(3 * (edge ? 12 : 6));
    (r->*(edge ? &R::CreateGeometry_EdgeOn : &R::CreateGeometry_EdgeOff))(
        DrawJobParameter{v.data(), reinterpret_cast<uint8_t*>(i.data()), 0});
    std::string hex;
    char b[3];
    for (uint8_t x : v) std::snprintf(b, sizeof b, "%02x", x), hex += b;
    hex += "\n";
    for (uint16_t x : i) hex += std::to_string(x) + " ";
    return hex;
}

}  // namespace

// The vertices of a 3-segment ring in both revisions, edge on and off, at
// N = 0 and 1, against the bytes kept in tests/fixtures/effects/ring_vertices.txt
// (TV2_WRITE_FIXTURES=1 rewrites them).
TEST_F(RingParticleTest, VertexDumpsOfBothRevisionsEqualTheirGoldenBytes) {
    const std::string colours = " ColC " + Colour(1, 1, 1, 1) + " ColI " + Colour(1, 0.5f, 0, 0) + " ColO " +
                                Colour(0, 0, 1, 0);
    std::string dump;
    // The order of the loops is the order of the kept file: current before older, edge off before
    // on, and N0 before N1, eight blocks in all. Changing it means rewriting the fixture.
    for (int reverse : {0, 1}) {
        for (bool edge : {false, true}) {
            const std::string record = Band(3, edge, reverse, 1.0f, 0.25f, 0.5f) + colours;
            const std::string name = std::string(reverse != 0 ? "older" : "current") + (edge ? " edge on" : " edge off");
            dump += name + " N0\n" +
                    (reverse != 0 ? Dump(Made<Older0>(record, "", "BAxs u32 2")) : Dump(Made<Ring0>(record, "", "BAxs u32 2"))) +
                    "\n";
            dump += name + " N1\n" +
                    (reverse != 0 ? Dump(Made<Older1>(record, kUntransformed, "BAxs u32 2"))
                                  : Dump(Made<Ring1>(record, kUntransformed, "BAxs u32 2"))) +
                    "\n";
        }
    }
    const std::string file = TestsDir() + "/fixtures/effects/ring_vertices.txt";
    // Any value of the variable triggers the rewrite, even 0. The temporary stream closes at the
    // end of the statement, so the read below sees the whole file, and in such a run the
    // comparison is with the text just written.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // Needed besides the comparison: after a rewrite the file would contain the marker too and the
    // two texts would still be equal.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace effects_test
