// The simple particle: its record, the animated cell grid, the three
// layouts' vertices and indices, and its draw through the embedded job.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Runs one simple particle per package. Made stores the root and the unit and returns the
// particle, and Drop deletes the root. Made overwrites root_, so a test has to call Drop before it
// makes the next particle.
class SimpleParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        // The record is changed before StartCore because the core is started from it.
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // The text describes a single Ptcl whose PrV1 value 2 selects the simple particle; kind fills
    // its DatP chunk and particle adds chunks beside it. A null result means that the root or the
    // unit couldn't be made, which is why the tests assert on it first.
    SimpleParticleUnit* Made(const std::string& kind, const std::string& particle = "") {
        PackageInstance* root = Root(Package({}, {"Ptcl { PrV1 u32 2 " + particle + " DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // These casts are unchecked. They hold because the package has exactly one particle and
        // nothing else, which gives the <1, 0, 0> unit, and because PrV1 is 2. A change to the
        // package text must be matched here.
        return static_cast<SimpleParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Clearing root_ makes a second call harmless. Pointers and references obtained through Made,
    // including unit_ and the particle's record, must not be used after this.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    // The vertices and indices one geometry procedure writes at base b.
    static void Write(SimpleParticleUnit& p, std::vector<SimpleVertex>& v, std::vector<uint16_t>& i, uint32_t b) {
        // The buffers are sized by the particle's own counts, so these have to match what the
        // geometry procedure writes through the raw pointers.
        v.assign(p.m_VertexCount, SimpleVertex{});
        // The filler is far above any index the tests expect, so a slot that the procedure leaves
        // out is noticed.
        i.assign(p.m_IndexCount, 0xEEEE);
        const DrawJobParameter at = {reinterpret_cast<uint8_t*>(v.data()), reinterpret_cast<uint8_t*>(i.data()), b};
        (p.*p.m_pCreateGeometryProc)(at);
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

// The third value is the step by which an update advances its times: here one unit.
const TimeParameter kStep = {0.0f, 0.0f, 1.0f};

}  // namespace

TEST_F(SimpleParticleTest, TheRecordReadsEveryChunkAndKeepsItsDefaults) {
    SimpleParticleUnit* plain = Made("");
    ASSERT_NE(plain, nullptr);
    const Runtime::SimpleParticle& d = *plain->m_pSimpleParticle;
    EXPECT_EQ(d.GetSizeX(), 1.0f);
    EXPECT_EQ(d.GetSizeY(), 1.0f);
    EXPECT_EQ(d.GetApplyRotateZ(), 1u);
    EXPECT_EQ(d.GetApplyRotateXY(), 0u);
    EXPECT_EQ(d.GetSimpleUvType(), 0u);
    Drop();
    // Three values are too wide on purpose. UvT 7 keeps two bits and becomes 3, DivU 68 is 64 + 4
    // and keeps 4 in six bits, and AnmI 65 becomes 1.
    SimpleParticleUnit* full = Made(
        "UvT u32 7 DivU u32 68 DivV u32 3 AnmI u32 65 bLtE u32 1 bRXY u32 1 bRZ u32 0 bIPR u32 1 SizX f32 2.5 "
        "SizY f32 0.5 PivX f32 0.25 PivY f32 -0.5");
    ASSERT_NE(full, nullptr);
    const Runtime::SimpleParticle& r = *full->m_pSimpleParticle;
    EXPECT_EQ(r.GetSimpleUvType(), 3u) << "two bits";
    EXPECT_EQ(r.GetDivideU(), 4u) << "six bits";
    EXPECT_EQ(r.GetDivideV(), 3u);
    EXPECT_EQ(r.GetUvAnimationInterval(), 1u);
    EXPECT_EQ(r.GetLightingEnable(), 1u);
    EXPECT_EQ(r.GetApplyRotateXY(), 1u);
    EXPECT_EQ(r.GetApplyRotateZ(), 0u);
    EXPECT_EQ(r.GetIgnorePivotRotate(), 1u);
    EXPECT_EQ(r.GetSizeX(), 2.5f);
    EXPECT_EQ(r.GetPivotY(), -0.5f);
    // SizX is half the drawn width, so the pivot is scaled by twice the size: 2.5 * 2 * 0.25 =
    // 1.25, and for y 0.5 * 2 * -0.5 = -0.5.
    EXPECT_EQ(full->m_PivotOffsetX, 2.5f * 2 * 0.25f);
    EXPECT_EQ(full->m_PivotOffsetY, 0.5f * 2 * -0.5f);
    // Bit 0 stands for the XY rotation. The Z rotation, on by default, is switched off by bRZ 0
    // and leaves its bit clear.
    EXPECT_EQ(full->m_RotateFlags, 1u);
    EXPECT_TRUE(full->m_IgnorePivotRotate);
    Drop();
}

TEST_F(SimpleParticleTest, TheCellGridAndItsAnimation) {
    SimpleParticleUnit* p = Made("DivU u32 4 DivV u32 2 AnmI u32 3");
    ASSERT_NE(p, nullptr);
    // Eight cells of 3 time units each make the period of 24.
    EXPECT_EQ(p->m_UvAnimationPeriod, 24.0f);
    EXPECT_TRUE(p->m_pUpdateUvAnimationProc == &SimpleParticleUnit::UpdateUvAnimation_On);
    unit_->m_Time = kStep;
    // 13.7 / 3 falls into cell 4, which in a grid of four columns is column 0 of row 1. The steps
    // are whole numbers, 32767 / 4 = 8191 and 32767 / 2 = 16383, so the second row ends at 2 *
    // 16383 = 32766 and not at 32767.
    p->m_UvAnimationTime = 13.7f;
    p->ExecuteUpdate(kStep);
    EXPECT_EQ(p->m_UvMinU, 0);
    EXPECT_EQ(p->m_UvMaxU, 8191);
    EXPECT_EQ(p->m_UvMinV, 16383);
    EXPECT_EQ(p->m_UvMaxV, 32766);
    EXPECT_FLOAT_EQ(p->m_UvAnimationTime, 14.7f);
    // 23.5 + 1 = 24.5 passes the period, and the 0.5 beyond it is kept instead of restarting at 0.
    p->m_UvAnimationTime = 23.5f;
    p->ExecuteUpdate(kStep);
    EXPECT_EQ(p->m_UvAnimationTime, 0.5f) << "wrapped by the period";
    Drop();

    // A single cell has nothing to step through, so the Off procedure is chosen despite the
    // interval of 5. The time then stays at 0 and the cell spans the full range.
    SimpleParticleUnit* one = Made("DivU u32 1 DivV u32 1 AnmI u32 5");
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->m_pUpdateUvAnimationProc == &SimpleParticleUnit::UpdateUvAnimation_Off);
    unit_->m_Time = kStep;
    for (int f = 0; f < 3; ++f) one->ExecuteUpdate(kStep);
    EXPECT_EQ(one->m_UvAnimationTime, 0.0f);
    EXPECT_EQ(one->m_UvMinU, 0);
    EXPECT_EQ(one->m_UvMaxU, 32767);
    EXPECT_EQ(one->m_UvMinV, 0);
    EXPECT_EQ(one->m_UvMaxV, 32767);
    Drop();
}

TEST_F(SimpleParticleTest, ZeroCountsAndIntervalReadAsOneAndTypeThreeDrawsAsThePlane) {
    SimpleParticleUnit* p = Made("UvT u32 3 DivU u32 0 DivV u32 0 AnmI u32 0");
    ASSERT_NE(p, nullptr);
    // The counts are divisors of the cell size, so a 0 has to be replaced before the step is
    // worked out: 32767 / 1 = 32767.
    EXPECT_EQ(p->m_DivideU, 1);
    EXPECT_EQ(p->m_DivideV, 1);
    EXPECT_EQ(p->m_UvAnimationInterval, 1);
    EXPECT_EQ(p->m_UvStepU, 32767);
    // Only the types 0 to 2 have a layout of their own. Type 3 still fits in the two bits of the
    // field, and it draws a single quad.
    EXPECT_EQ(p->m_VertexCount, 4u);
    EXPECT_EQ(p->m_IndexCount, 6u);
    EXPECT_TRUE(p->m_pCreateGeometryProc == &SimpleParticleUnit::CreateGeometry_Plane);
    Drop();
    // An animated grid with interval 0 still leaves its wrap loop.
    SimpleParticleUnit* q = Made("DivU u32 2 DivV u32 1 AnmI u32 0");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_UvAnimationPeriod, 2.0f);
    unit_->m_Time = kStep;
    // Five steps of 1 over the period of 2 leave 5 - 2 * 2 = 1. With a period of 0 the subtraction
    // would never bring the time down.
    for (int f = 0; f < 5; ++f) q->ExecuteUpdate(kStep);
    EXPECT_EQ(q->m_UvAnimationTime, 1.0f);
    Drop();
}

TEST_F(SimpleParticleTest, TheThreeLayoutsCornersCellsAndIndices) {
    // corner x, corner y as -1/0/1 of W and H about the pivot; u, v as
    // 0 min / 1 max.
    const int8_t plane[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}};
    // Each row of the table is one quad. The cell's minimum corner lies on the outer corner of its
    // quarter and the maximum at the centre, so the cell is turned from one quarter to the next.
    // The lower right quarter comes third and the lower left fourth, unlike in the mirror table.
    const int8_t windmill[16][4] = {{-1, 1, 0, 0}, {0, 1, 1, 0},   {-1, 0, 0, 1}, {0, 0, 1, 1},
                                    {0, 1, 0, 1},  {1, 1, 0, 0},   {0, 0, 1, 1},  {1, 0, 1, 0},
                                    {0, 0, 1, 1},  {1, 0, 0, 1},   {0, -1, 1, 0}, {1, -1, 0, 0},
                                    {-1, 0, 1, 0}, {0, 0, 1, 1},   {-1, -1, 0, 0}, {0, -1, 0, 1}};
    // Here the cell is flipped, not turned: in u for the right half and in v for the lower half.
    // Neighbouring quarters therefore have equal coordinates along their shared edge. The lower
    // left quarter comes third.
    const int8_t mirror[16][4] = {{-1, 1, 0, 0}, {0, 1, 1, 0}, {-1, 0, 0, 1},  {0, 0, 1, 1},
                                  {0, 1, 1, 0},  {1, 1, 0, 0}, {0, 0, 1, 1},   {1, 0, 0, 1},
                                  {-1, 0, 0, 1}, {0, 0, 1, 1}, {-1, -1, 0, 0}, {0, -1, 1, 0},
                                  {0, 0, 1, 1},  {1, 0, 0, 1}, {0, -1, 1, 0},  {1, -1, 0, 0}};
    const struct {
        int type;
        // A pointer to rows of four values lets tables of 4 and of 16 rows share one field; the
        // row count is in vertices.
        const int8_t (*table)[4];
        uint32_t vertices;
    } cases[] = {{0, plane, 4}, {1, windmill, 16}, {2, mirror, 16}};
    for (const auto& c : cases) {
        SimpleParticleUnit* p = Made("UvT u32 " + std::to_string(c.type) + " DivU u32 4 DivV u32 2 PivX f32 0.25 SizX f32 2");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_VertexCount, c.vertices);
        ASSERT_EQ(p->m_IndexCount, c.vertices / 4 * 6);
        // No update runs in this test. The draw values are written by hand, mostly with distinct
        // numbers, so a vertex field filled from the wrong source shows up.
        p->m_HalfWidth = 1.5f, p->m_HalfHeight = 0.75f;
        p->m_UvMinU = 100, p->m_UvMaxU = 200, p->m_UvMinV = 300, p->m_UvMaxV = 400;
        p->m_Position = {1, 2, 3};
        p->m_Rotate = {0.1f, 0.2f, 0.3f};
        p->m_PaletteOffset = 0.75f;
        p->m_VertexColor = {1000, 500, 0, 1000};
        std::vector<SimpleVertex> v;
        std::vector<uint16_t> idx;
        Write(*p, v, idx, 40);
        // The offset was fixed at creation from the record's size of 2, so the half width of 1.5
        // set above doesn't change it. It is 1, which puts the x corners at -0.5, 1 and 2.5. No y
        // pivot is given, so y stays centred.
        const float px = 2 * 2 * 0.25f;  // the pivot offset
        for (uint32_t k = 0; k < c.vertices; ++k) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " vertex " + std::to_string(k));
            EXPECT_EQ(v[k].m_CornerX, px + c.table[k][0] * 1.5f);
            EXPECT_EQ(v[k].m_CornerY, c.table[k][1] * 0.75f);
            EXPECT_EQ(v[k].m_U, c.table[k][2] ? 200 : 100);
            EXPECT_EQ(v[k].m_V, c.table[k][3] ? 400 : 300);
            EXPECT_EQ(v[k].m_Position[1], 2.0f);
            EXPECT_EQ(v[k].m_Rotate[2], 0.3f);
            EXPECT_EQ(v[k].m_PaletteOffset, 0.75f);
            EXPECT_EQ(v[k].m_Color.g, 500);
        }
        for (uint32_t q = 0; q < c.vertices / 4; ++q) {
            // Quad q starts at the base plus 4q, and its two triangles share the edge between
            // corners 1 and 2. For q = 1 the first vertex is 44 and the indices are 46, 45, 44,
            // 47, 45, 46.
            const uint16_t f = uint16_t(40 + 4 * q);
            const uint16_t want[6] = {uint16_t(f + 2), uint16_t(f + 1), f, uint16_t(f + 3), uint16_t(f + 1), uint16_t(f + 2)};
            for (int j = 0; j < 6; ++j) EXPECT_EQ(idx[q * 6 + j], want[j]) << c.type << " quad " << q;
        }
        Drop();
    }
    // A windmill without pivot: its quarters meet at the centre on the
    // cell's (uMax, vMax) corner.
    SimpleParticleUnit* w = Made("UvT u32 1");
    ASSERT_NE(w, nullptr);
    w->m_HalfWidth = w->m_HalfHeight = 1.0f;
    std::vector<SimpleVertex> v;
    std::vector<uint16_t> idx;
    Write(*w, v, idx, 0);
    // These are the centre vertices of the four quads in turn: the last of quad 0, the third of
    // quad 1, the first of quad 2 and the second of quad 3.
    for (int k : {3, 6, 8, 13}) {
        EXPECT_EQ(v[k].m_CornerX, 0.0f) << k;
        EXPECT_EQ(v[k].m_CornerY, 0.0f) << k;
        EXPECT_EQ(v[k].m_U, w->m_UvMaxU) << k;
        EXPECT_EQ(v[k].m_V, w->m_UvMaxV) << k;
    }
    Drop();
}

TEST_F(SimpleParticleTest, AnUpdateFillsTheDrawValuesAndTheDrawReservesItsVertices) {
    SimpleParticleUnit* p = Made("SizX f32 2 SizY f32 3");
    ASSERT_NE(p, nullptr);
    unit_->m_Time = kStep;
    p->ExecuteUpdate(kStep);
    Vector3 scale;
    unit_->GetGlobalScale(scale);
    // The unit's scale and the root's scale are both multiplied in, and the product with SizX is
    // the half width, so the quad is twice as wide.
    EXPECT_EQ(p->m_HalfWidth, scale.x * root_->m_GlobalScale.x * 2.0f);
    EXPECT_EQ(p->m_HalfHeight, scale.y * root_->m_GlobalScale.y * 3.0f);
    const Matrix3x4& world = unit_->GetWorldMatrix();
    // Row 3 of the world matrix holds the translation.
    EXPECT_EQ(p->m_Position.x, world.m[3][0]);
    EXPECT_EQ(p->m_Position.z, world.m[3][2]);

    BeginLayer(false);
    Renderer::SetupSimpleParticleRotationTypeBillboard(false);
    // The write position has to be taken before the draw: the draw moves it on, and the old value
    // is where the new vertices begin.
    const uint8_t* before = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_TRUE(Renderer::m_pWorkData->m_IsSimpleBillboard);
    ASSERT_NE(before, nullptr);
    // One quad takes four vertices of 52 bytes, 208 in total.
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - before, 4 * 52);
    const SimpleVertex* written = reinterpret_cast<const SimpleVertex*>(before);
    // Vertex 1 is the corner at plus width and plus height. Without a pivot its x is exactly the
    // half width, which proves that the draw has already filled the reserved memory when it
    // returns.
    EXPECT_EQ(written[1].m_CornerX, p->m_HalfWidth);
    EXPECT_EQ(written[0].m_Color.a, p->m_VertexColor.a);
    Drop();
}

}  // namespace effects_test
