// The polygon particle: its record, the corner count from its curve (and
// the values with no integer), the fan's indices, the corners and UV words
// of each base axis under all seven layouts, the reservations, and axis 3.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/PolygonParticleUnit.h"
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

using Polygon0 = PolygonParticleUnit<VertexShape<0>>;
using Polygon1 = PolygonParticleUnit<VertexShape<1>>;

// std::to_string prints six decimals, so 7.0f becomes "7.000000"; the curve holds that one value
// at whatever time it is read.
std::string Count(float v) { return "Cnt { PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// n untransformed UV sets.
std::string UvSets(int n) {
    // With n = 0 the string is empty: neither the count chunk nor a set chunk is written.
    std::string s = n > 0 ? "UvSC u32 " + std::to_string(n) : "";
    for (int k = 0; k < n; ++k) s += " TUvS { UvCT u32 0 }";
    return s;
}
const std::string kOneUvSet = UvSets(1);

class PolygonParticleTest : public TreeFixture {
protected:
    // The record is adjusted before StartCore receives it, and the base SetUp comes before both.
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // The root goes before the base fixture's own TearDown, the reverse of the order in SetUp.
    void TearDown() override {
        Drop();
        TreeFixture::TearDown();
    }
    // One polygon of the kind chunks (and particle and unit chunks) in a unit of its own.
    template <typename P = Polygon0>
    P* Made(const std::string& kind, const std::string& particle = "", const std::string& unit = "") {
        // The previous root is deleted first, so a test may call Made repeatedly, but a pointer
        // from an earlier call dangles as soon as the next call starts.
        Drop();
        // The unit chunks stand before the particle, the particle chunks before DatP, and the kind
        // chunks inside DatP. Each argument must therefore hold chunks of its own level.
        PackageInstance* root =
            Root(Package({}, {unit + " Ptcl { PrV1 u32 8 " + particle + " DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        // Stored before the unit is created, so that Drop still deletes the root when a later step
        // returns null.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // The static_cast relies on the package above having exactly one particle. The
        // dynamic_cast then gives null if the engine built another vertex layout than P, which the
        // callers' ASSERT_NE reports. P must agree with the number of UV sets written in the
        // particle chunks.
        return dynamic_cast<P*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Clearing root_ makes a second call harmless, as happens when Made has dropped a root and
    // TearDown follows without a new one.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    PackageInstance* root_ = nullptr;
};

TimeParameter Step(float s) { return TimeParameter{0.0f, 0.0f, s}; }

// What the tests read back of one vertex: the position and the first UV pair as stored 16-bit
// words.
struct Corner {
    float p[3];
    int16_t uv[2];
};

// Runs one of the corner writers through a member pointer on a raw buffer and reads the result
// back by byte offset: position at 0, first UV pair at 28. The count must not be negative, because
// it sizes the buffer.
template <typename P>
std::vector<Corner> Corners(P* unit, void (P::*writer)(typename P::Vertex*, int32_t, const Matrix3x4&,
                                                       const typename P::UvSets&),
                            int32_t count, const Matrix3x4& m, const typename P::UvSets& uv) {
    std::vector<uint8_t> bytes(size_t(count) * P::kVertexStride, 0xAB);
    (unit->*writer)(reinterpret_cast<typename P::Vertex*>(bytes.data()), count, m, uv);
    std::vector<Corner> out(static_cast<size_t>(count), Corner{});
    for (int32_t i = 0; i < count; ++i) {
        std::memcpy(out[size_t(i)].p, &bytes[size_t(i) * P::kVertexStride], 12);
        // A layout without UV sets still has bytes 28 to 31, but the writer leaves the 0xAB fill
        // there. Skipping the copy keeps uv at zero instead of picking up the fill.
        if (P::Vertex::kUvSetCount > 0) std::memcpy(out[size_t(i)].uv, &bytes[size_t(i) * P::kVertexStride + 28], 4);
    }
    return out;
}

// The 2x2 part is the identity and the translation is a half on both axes, which moves coordinates
// from -0.5..0.5 to 0..1. Stored as thousandths, a corner at the left edge gives 0, the middle 500
// and the right edge 1000.
TextureTransformUvSet<1> IdentityUv() {
    TextureTransformUvSet<1> t;
    t.m_Parameters[0] = {1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f};
    return t;
}

}  // namespace

TEST(PolygonCornerCountTest, CurveValuesRoundHalfUpAndStayWithinThreeTo64) {
    struct Case {
        float value;
        int32_t corners;
    };
    // Rounding comes first and the limits after it: 3.5 becomes 4, while 64.5 becomes 65 and is
    // held to 64. NaN compares false with everything and must still end at 3. 1e30 does not fit an
    // int32_t, so it has to be limited before any conversion to an integer.
    const Case cases[] = {{0.0f, 3},     {2.4f, 3},   {2.5f, 3},  {3.5f, 4},       {12.0f, 12},
                          {64.4f, 64},   {64.5f, 64}, {100.0f, 64}, {-5.0f, 3},    {NAN, 3},
                          {INFINITY, 64}, {-INFINITY, 3}, {1e30f, 64}};
    for (const Case& c : cases) EXPECT_EQ(PolygonCornerCount(c.value), c.corners) << c.value;
}

TEST_F(PolygonParticleTest, TheRecordReadsItsCountAndTheUpdateSetsCornersAndVertices) {
    Polygon0* p = Made(Count(7.0f));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_pPolygonParticle, nullptr);
    EXPECT_EQ(p->m_pPolygonParticle->GetCount()->GetValue(TimeParameter::ZERO), 7.0f);
    p->ExecuteUpdate(Step(1));
    EXPECT_EQ(p->m_CornerCount, 7);
    // One vertex more than corners, for the centre of the fan.
    EXPECT_EQ(p->m_VertexCount, 8);
    // This call deletes the unit p points to, so p is not used below.
    Polygon0* many = Made(Count(100.0f));
    ASSERT_NE(many, nullptr);
    many->ExecuteUpdate(Step(1));
    EXPECT_EQ(many->m_CornerCount, 64);
    EXPECT_EQ(many->m_VertexCount, 65);
    // Without a count chunk the value is 0, which the lower limit raises to 3 corners, and the
    // centre makes 4 vertices.
    Polygon0* none = Made("");
    ASSERT_NE(none, nullptr);
    none->ExecuteUpdate(Step(1));
    EXPECT_EQ(none->m_CornerCount, 3) << "no curve is 0: a triangle";
    EXPECT_EQ(none->m_VertexCount, 4);
}

// The writer's polygon and projection builders give the records what they say.
TEST_F(PolygonParticleTest, ThePolygonAndProjectionBuildersWriteWhatTheRecordsRead) {
    VfxbParticle polygon, projection;
    // The variety numbers decide which record each particle carries, and the order of the list
    // passed on below decides its index: the polygon is read as particle 0, the projection as
    // particle 1.
    polygon.variety = 8;
    polygon.kind = VfxbPolygonKind(3.0f, 12.0f);
    projection.variety = 10;
    projection.kind = VfxbProjectionKind(2, 1.5f, 0.25f);
    std::string image = VfxbParticlePackage({polygon, projection});
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Interface::IPackage* pack = Engine::GetObjectHolder(o)->m_pPackage;
    const Runtime::PolygonParticle* p = pack->GetUnit(0)->GetParticle(0)->GetPolygonParticle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetCount()->GetValue(TimeParameter::ZERO), 3.0f);
    // The curve runs from the first builder argument to the second: 3 at time 0 and 12 at time 10.
    EXPECT_EQ(p->GetCount()->GetValue(TimeParameter{10.0f, 10.0f, 0.0f}), 12.0f) << "eased over ten frames";
    const Runtime::ProjectionParticle* r = pack->GetUnit(0)->GetParticle(1)->GetProjectionParticle();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetProjectionMapType(), 2u);
    EXPECT_EQ(r->GetRingRadius()->GetValue(TimeParameter::ZERO), 1.5f);
    EXPECT_EQ(r->GetRingWidth()->GetValue(TimeParameter::ZERO), 0.25f);
    DeleteDataObject(o);
}

// Four corners need 5 vertices and 4 * 3 = 12 indices. The base vertex 10 is added to the indices
// only; the vertices are written from the start of the given pointer. The centre is therefore 10,
// the corners are 11 to 14, and the last triangle (10, 14, 11) returns to the first corner.
TEST_F(PolygonParticleTest, TheFanClosesOnCornerZeroFromTheBaseVertex) {
    Polygon0* p = Made(Count(4.0f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(Step(1));
    std::vector<uint8_t> vertices(5 * Polygon0::kVertexStride, 0xAB);
    std::vector<uint16_t> indices(12);
    p->CreateGeometry(DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), 10});
    EXPECT_EQ(indices, (std::vector<uint16_t>{10, 11, 12, 10, 12, 13, 10, 13, 14, 10, 14, 11}));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(vertices[size_t(k) * Polygon0::kVertexStride + 28], 0xAB) << "layout 0 leaves bytes 28..31, " << k;
    float centre[3];
    // Vertex 0 is the centre, so corner k lies in vertex k + 1.
    std::memcpy(centre, vertices.data(), sizeof centre);
    EXPECT_EQ(centre[0], 0.0f);
    EXPECT_EQ(centre[1], 0.0f);
    float corner0[3];
    std::memcpy(corner0, &vertices[Polygon0::kVertexStride], sizeof corner0);
    EXPECT_EQ(corner0[1], 1.0f) << "the default axis Z puts corner 0 on +Y";
}

TEST_F(PolygonParticleTest, CornersAndUvWordsOfEachAxisUnderTheIdentity) {
    Polygon1* p = Made<Polygon1>(Count(4.0f), kOneUvSet);
    ASSERT_NE(p, nullptr);
    const TextureTransformUvSet<1> uv = IdentityUv();
    struct Case {
        void (Polygon1::*writer)(Polygon1::Vertex*, int32_t, const Matrix3x4&, const Polygon1::UvSets&);
        const char* name;
        Corner corners[4];
    };
    // Four corners are a quarter turn apart. Around X they go from +Y to +Z, around Z from +Y to
    // -X. Under the half translation, corner 0 has u = 0.5 and v = 0, hence the words 500 and 0.
    const Case cases[] = {
        {&Polygon1::TransformCoord_X, "X",
         {{{0, 1, 0}, {500, 0}}, {{0, 0, 1}, {0, 500}}, {{0, -1, 0}, {500, 1000}}, {{0, 0, -1}, {1000, 500}}}},
        {&Polygon1::TransformCoord_Z, "Z",
         {{{0, 1, 0}, {500, 0}}, {{-1, 0, 0}, {0, 500}}, {{0, -1, 0}, {500, 1000}}, {{1, 0, 0}, {1000, 500}}}},
    };
    for (const Case& c : cases) {
        const std::vector<Corner> got = Corners(p, c.writer, 4, Matrix3x4::IDENTITY, uv);
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[k].p[j], c.corners[k].p[j], 1e-6f) << c.name << " corner " << k;
            // One word of slack, because the sine and cosine of a quarter turn are not exact in
            // float: a product just under 500 truncates to 499.
            EXPECT_NEAR(got[k].uv[0], c.corners[k].uv[0], 1) << c.name << " corner " << k;
            EXPECT_NEAR(got[k].uv[1], c.corners[k].uv[1], 1) << c.name << " corner " << k;
        }
    }
    // Y is checked apart from the table, with exact words: it starts at the far edge of v (1000)
    // and the truncated values are pinned to 499.
    const std::vector<Corner> y = Corners(p, &Polygon1::TransformCoord_Y, 4, Matrix3x4::IDENTITY, uv);
    EXPECT_EQ(y[0].p[2], 1.0f) << "Y puts corner 0 on +Z";
    EXPECT_EQ(y[0].uv[0], 500);
    EXPECT_EQ(y[0].uv[1], 1000);
    EXPECT_NEAR(y[1].p[0], 1.0f, 1e-6f) << "then towards +X";
    EXPECT_EQ(y[1].uv[0], 1000);
    EXPECT_EQ(y[1].uv[1], 499) << "499.99997 truncates";
    EXPECT_EQ(y[2].uv[0], 499);
    EXPECT_EQ(y[2].uv[1], 0);
    // A count of 0 or less writes nothing.
    std::vector<uint8_t> untouched(Polygon1::kVertexStride, 0xAB);
    // The writers are called directly here, since Corners would turn a count of -1 into an
    // enormous buffer size.
    p->TransformCoord_X(reinterpret_cast<Polygon1::Vertex*>(untouched.data()), 0, Matrix3x4::IDENTITY, uv);
    p->TransformCoord_Z(reinterpret_cast<Polygon1::Vertex*>(untouched.data()), -1, Matrix3x4::IDENTITY, uv);
    for (uint8_t b : untouched) EXPECT_EQ(b, 0xAB);
}

// Every layout lays the same corners; the draw matrix carries them.
template <int N>
void ExpectTurnedCorners(PolygonParticleTest*, PolygonParticleUnit<VertexShape<N>>* p) {
    // A failed ASSERT leaves only this helper, so the calling test goes on with the next layout
    // and the null pointer is not dereferenced.
    ASSERT_NE(p, nullptr) << "layout " << N;
    using P = PolygonParticleUnit<VertexShape<N>>;
    // Vectors multiply from the left, so each row is the image of one axis: X goes to +Y, Y to -X,
    // Z stays, and row 3 moves by 10 along X. Corner 0 of the X polygon, (0, 1, 0), becomes (-1,
    // 0, 0) + (10, 0, 0) = (9, 0, 0).
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(0, {0, 1, 0});
    m.SetRow(1, {-1, 0, 0});
    m.SetRow(2, {0, 0, 1});
    m.SetRow(3, {10, 0, 0});
    typename P::UvSets uv{};
    // With a zero 2x2 part the UV is the translation alone, the same for every corner. Times 1000
    // that is 0.9 and -1.9; truncation towards zero gives 0 and -1, where rounding down would give
    // -2.
    for (auto& t : uv.m_Parameters) t = {0.0f, 0.0f, 0.0f, 0.0009f, 0.0f, 0.0f, 0.0f, -0.0019f};
    struct Case {
        void (P::*writer)(typename P::Vertex*, int32_t, const Matrix3x4&, const typename P::UvSets&);
        float corner0[3];
    };
    const Case cases[] = {{&P::TransformCoord_X, {9, 0, 0}}, {&P::TransformCoord_Y, {10, 0, 1}},
                          {&P::TransformCoord_Z, {9, 0, 0}}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(4 * P::kVertexStride, 0xAB);
        (p->*c.writer)(reinterpret_cast<typename P::Vertex*>(bytes.data()), 4, m, uv);
        float pos[3];
        std::memcpy(pos, bytes.data(), sizeof pos);
        // Exact comparison works because corner 0 lies at angle 0, where sine and cosine are
        // exactly 0 and 1.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(pos[j], c.corner0[j]) << "layout " << N << " axis " << j;
        // The UV sets follow one another from byte 28, four bytes each; for layout 0 the loop does
        // not run.
        for (int k = 0; k < N; ++k) {
            int16_t w[2];
            std::memcpy(w, &bytes[28 + 4 * size_t(k)], sizeof w);
            EXPECT_EQ(w[0], 0) << "0.0009 truncates to 0, layout " << N;
            EXPECT_EQ(w[1], -1) << "-0.0019 truncates to -1, layout " << N;
        }
    }
}

// The template number and the UvSets argument must agree, or Made returns null. Each unit lives
// only until the next Made, which is long enough for the helper call it is passed to.
TEST_F(PolygonParticleTest, AllSevenLayoutsLayTheSameCornersUnderATurnedMatrix) {
    ExpectTurnedCorners<0>(this, Made<PolygonParticleUnit<VertexShape<0>>>(Count(4.0f), UvSets(0)));
    ExpectTurnedCorners<1>(this, Made<PolygonParticleUnit<VertexShape<1>>>(Count(4.0f), UvSets(1)));
    ExpectTurnedCorners<2>(this, Made<PolygonParticleUnit<VertexShape<2>>>(Count(4.0f), UvSets(2)));
    ExpectTurnedCorners<3>(this, Made<PolygonParticleUnit<VertexShape<3>>>(Count(4.0f), UvSets(3)));
    ExpectTurnedCorners<4>(this, Made<PolygonParticleUnit<VertexShape<4>>>(Count(4.0f), UvSets(4)));
    ExpectTurnedCorners<5>(this, Made<PolygonParticleUnit<VertexShape<5>>>(Count(4.0f), UvSets(5)));
    ExpectTurnedCorners<6>(this, Made<PolygonParticleUnit<VertexShape<6>>>(Count(4.0f), UvSets(6)));
}

TEST_F(PolygonParticleTest, APolygonReservesItsVerticesAndThreeIndicesPerCorner) {
    // Six UV sets give 28 + 6 * 4 = 52 bytes per vertex, and 65 * 52 = 3380. Layout 0 has 32
    // bytes, so a triangle with its centre takes 4 * 32 = 128.
    EXPECT_EQ(65 * PolygonParticleUnit<VertexShape<6>>::kVertexStride, 3380u);
    EXPECT_EQ(4 * Polygon0::kVertexStride, 128u);
    struct Case {
        float count;
        long vertexBytes, indexBytes;
    };
    for (const Case& c : {Case{3.0f, 4 * 32, 9 * 2}, Case{64.0f, 65 * 32, 192 * 2}}) {
        Polygon0* p = Made(Count(c.count));
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(Step(1));
        BeginLayer(false);
        // The write pointers are taken after BeginLayer and before the draw, so their advance is
        // exactly what ExecuteDraw reserved. For 64 corners that is 65 * 32 = 2080 vertex bytes
        // and 192 * 2 = 384 index bytes.
        const uint8_t* vertex = Renderer::m_pWorkData->m_pVertexWrite;
        const uint8_t* index = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        ASSERT_NE(vertex, nullptr);
        EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertex, c.vertexBytes) << c.count;
        EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - index, c.indexBytes) << c.count;
    }
}

TEST_F(PolygonParticleTest, BaseAxisThreeLaysThePolygonAcrossZ) {
    Polygon0* p = Made(Count(4.0f), "", "BAxs u32 3");
    ASSERT_NE(p, nullptr);
    // The writer is held as a member pointer, so comparing it shows the choice made from the base
    // axis without drawing anything.
    EXPECT_EQ(p->m_TransformCoord, &Polygon0::TransformCoord_Z);
    Polygon0* x = Made(Count(4.0f), "", "BAxs u32 0");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_TransformCoord, &Polygon0::TransformCoord_X);
}

TEST_F(PolygonParticleTest, TheCentreCarriesTheUvTranslationPlusAHalf) {
    Polygon1* p = Made<Polygon1>(Count(5.0f), kOneUvSet);
    ASSERT_NE(p, nullptr);
    // The update fills the draw parameter that is read here and used by CreateGeometry, so it has
    // to come first.
    p->ExecuteUpdate(Step(1));
    const TextureTransformParameter& t = p->m_pDrawParameter->m_UvTransform.m_Parameters[0];
    EXPECT_EQ(t.m03, 0.5f);
    EXPECT_EQ(t.m13, 0.5f);
    std::vector<uint8_t> vertices(6 * Polygon1::kVertexStride, 0xAB);
    std::vector<uint16_t> indices(15);
    p->CreateGeometry(DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), 0});
    int16_t uv[2];
    // The centre sits at the origin, where scale and rotation have no effect and only the
    // translation remains: 0.5 * 1000 = 500.
    std::memcpy(uv, &vertices[28], sizeof uv);
    EXPECT_EQ(uv[0], 500);
    EXPECT_EQ(uv[1], 500);
}

}  // namespace effects_test
