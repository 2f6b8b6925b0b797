// The quad particle: its record, the flip-book atlas (grid, stepping, the
// non-positive interval that must not hang), the corners across each base
// axis, the UV words, the geometry's indices and vertex bytes, and the
// billboards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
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

using Quad0 = QuadParticleUnit<VertexShape<0>>;
using effects_test::VfxbParticle;
using effects_test::VfxbQuadKind;
using Quad2 = QuadParticleUnit<VertexShape<2>>;

// Holds one package root at a time. Made deletes the former root before it builds the next, so a
// quad pointer from an earlier call must be treated as dead once Made runs again; the tests finish
// with one quad before they ask for another.
class QuadParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // The root goes first, while the engine that SetUp started is still there, and only then does
    // the base fixture tear down.
    void TearDown() override {
        Drop();
        TreeFixture::TearDown();
    }
    // One quad of the kind chunks (and particle and unit chunks) in a unit of its own.
    template <typename Q = Quad0>
    Q* Made(const std::string& kind, const std::string& particle = "", const std::string& unit = "") {
        Drop();
        // The three texts land at different depths: unit chunks stand before the Ptcl block,
        // particle chunks inside it, and kind chunks inside its DatP. PrV1 9 is the variety that
        // makes the particle a quad.
        PackageInstance* root =
            Root(Package({}, {unit + " Ptcl { PrV1 u32 9 " + particle + " DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        // Stored before the unit is created, so that a failed CreateUnitInstance still leaves the
        // root for Drop to delete.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // The static_cast relies on the package text having exactly one Ptcl, which makes the unit
        // a <1, 0, 0>. The dynamic_cast then checks the vertex layout: if the engine picked
        // another VertexShape than Q asks for, the result is null and the caller's ASSERT_NE stops
        // the test.
        return dynamic_cast<Q*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    PackageInstance* root_ = nullptr;
};

// Only the third value, the time step, is set. Step(5) advances the atlas clock by 5 in one
// update.
TimeParameter Step(float s) { return TimeParameter{0.0f, 0.0f, s}; }

// Writes the atlas chunks with the atlas switched on. AtLO is a loop-off flag, so it is written
// only for loop = false; leaving it out gives a looping atlas. The numbers are signed, so a
// negative interval can be passed through as text.
std::string Atlas(int u, int v, int interval, int count, bool loop = true) {
    return "bAt1 u32 1 AtU1 u32 " + std::to_string(u) + " AtV1 u32 " + std::to_string(v) + " AtI1 u32 " +
           std::to_string(interval) + " AtE1 u32 " + std::to_string(count) + (loop ? "" : " AtLO u32 1");
}

}  // namespace

TEST_F(QuadParticleTest, TheRecordReadsItsFieldsAndKeepsItsDefaults) {
    // An empty DatP has no chunks at all, so the values below are the record's defaults.
    Quad0* none = Made("");
    ASSERT_NE(none, nullptr);
    const Runtime::QuadParticle& d = *none->m_pQuadParticle;
    EXPECT_EQ(d.GetSizeX(), 0.5f);
    EXPECT_EQ(d.GetSizeY(), 0.5f);
    EXPECT_EQ(d.GetUVAtlas(), 0u);
    EXPECT_EQ(d.GetBillboardType(), 0u);
    // The two grid words test the narrowing to 16 bits: 0xFFFF comes back as -1 and 0x10002 loses
    // its upper half and comes back as 2.
    Quad0* q = Made("SizX f32 2 SizY f32 3 PvtX f32 0.5 PvtY f32 0.5 PvtZ f32 -1 AtU1 u32 0xFFFF AtV1 u32 0x10002 "
                    "AtI1 u32 4 AtE1 u32 7 AtLO u32 1 bAt1 u32 1 Bill u32 2");
    ASSERT_NE(q, nullptr);
    const Runtime::QuadParticle& r = *q->m_pQuadParticle;
    EXPECT_EQ(r.GetSizeX(), 2.0f);
    EXPECT_EQ(r.GetSizeY(), 3.0f);
    EXPECT_EQ(r.GetPivotZ(), -1.0f);
    EXPECT_EQ(r.GetUVAtlasU(), -1) << "signed 16 bits";
    EXPECT_EQ(r.GetUVAtlasV(), 2) << "the low 16 bits";
    EXPECT_EQ(r.GetUVAtlasInterval(), 4);
    EXPECT_EQ(r.GetUVAtlasCount(), 7);
    EXPECT_EQ(r.GetUVAtlasLoopOff(), 1u);
    EXPECT_EQ(r.GetBillboardType(), 2u);
    // SizX is a half extent, so the quad is 2 * 2 = 4 wide and a pivot of 0.5 moves it by 0.5 * 4
    // = 2 to the left. In y the move is 0.5 * 6 = 3 with the opposite sign.
    EXPECT_EQ(q->m_PivotOffsetX, -2.0f) << "pivot 0.5 gives -size x";
    EXPECT_EQ(q->m_PivotOffsetY, 3.0f) << "and +size y";
    EXPECT_EQ(q->m_PivotZ, -1.0f);
    EXPECT_FALSE(q->m_UVAtlasEnable) << "no columns: the atlas is off";
    EXPECT_EQ(q->m_Billboard, &Quad0::Billboard_Camera);
}

// The writer's quad builder gives the record what it says.
TEST_F(QuadParticleTest, TheQuadBuilderWritesWhatTheRecordReads) {
    VfxbQuadKind k;
    // 0xFFFE is the signed 16-bit value -2, which the check on GetUVAtlasV expects. Fields that
    // are not set here must read back as the record's defaults.
    k.sizeX = 1.5f, k.pivotY = 0.25f, k.atlas = 1, k.atlasU = 3, k.atlasV = 0xFFFE, k.atlasCount = 5, k.billboard = 3;
    VfxbParticle quad;
    quad.variety = 9;
    quad.kind = k.Chunks();
    std::string image = VfxbParticlePackage({quad});
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    // A serial of 0 marks an object that could not be created, so this must hold before the holder
    // is looked up.
    ASSERT_NE(o.m_Serial, 0u);
    const Runtime::QuadParticle* r =
        Engine::GetObjectHolder(o)->m_pPackage->GetUnit(0)->GetParticle(0)->GetQuadParticle();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetSizeX(), 1.5f);
    EXPECT_EQ(r->GetSizeY(), 0.5f) << "its default";
    EXPECT_EQ(r->GetPivotY(), 0.25f);
    EXPECT_EQ(r->GetUVAtlas(), 1u);
    EXPECT_EQ(r->GetUVAtlasU(), 3);
    EXPECT_EQ(r->GetUVAtlasV(), -2);
    EXPECT_EQ(r->GetUVAtlasCount(), 5);
    EXPECT_EQ(r->GetUVAtlasInterval(), 0) << "no chunk";
    EXPECT_EQ(r->GetBillboardType(), 3u);
    // The record pointer r leads into the object's package, so all reads of it come before this
    // call.
    DeleteDataObject(o);
}

TEST_F(QuadParticleTest, TheAtlasGridBoundsItsCountAndSpansItsCells) {
    Quad0* q = Made(Atlas(4, 4, 1, 20));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->m_UVAtlasEnable);
    // The record asks for 20 cells, but the grid has only 4 * 4 = 16, and the smaller number wins.
    EXPECT_EQ(q->m_UVAtlasCount, 16) << "a 4 x 4 grid plays 16 cells";
    struct Case {
        int u, v, cell;
        // Four u, v pairs in thousandths, in the order top left, top right, bottom left, bottom
        // right.
        uint16_t rect[8];
    };
    // Cells count along a row first. Cell 5 of a 4 x 2 grid is column 5 % 4 = 1 and row 5 / 4 = 1,
    // so u runs from 250 to 500 and v from 500 to 1000. The 3 x 1 cases pin the truncation: two
    // thirds is 666, not 667.
    const Case cases[] = {
        {4, 2, 5, {250, 500, 500, 500, 250, 1000, 500, 1000}},
        {3, 1, 0, {0, 0, 333, 0, 0, 1000, 333, 1000}},
        {3, 1, 1, {333, 0, 666, 0, 333, 1000, 666, 1000}},
        {3, 1, 2, {666, 0, 1000, 0, 666, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Quad0* p = Made(Atlas(c.u, c.v, 1, c.u * c.v));
        ASSERT_NE(p, nullptr);
        // With interval 1 the first update shows cell 0, so reaching cell n takes n + 1 updates.
        for (int i = 0; i <= c.cell; ++i) p->ExecuteUpdate(Step(1));
        EXPECT_EQ(p->m_UVAtlasNo, c.cell);
        EXPECT_EQ(std::vector<uint16_t>(p->m_UVAtlasRect, p->m_UVAtlasRect + 8),
                  std::vector<uint16_t>(c.rect, c.rect + 8));
    }
}

TEST_F(QuadParticleTest, CellsStepByTheIntervalLoopingOrOnceOnly) {
    Quad0* loop = Made(Atlas(4, 2, 2, 8));
    ASSERT_NE(loop, nullptr);
    std::vector<int> shown;
    for (int u = 1; u <= 17; ++u) {
        loop->ExecuteUpdate(Step(1));
        shown.push_back(loop->m_UVAtlasNo);
    }
    // Each cell lasts two updates. The clock is checked before the step is added: update 1 leaves
    // it at 1, update 2 at 2, and update 3 finds a full interval, takes it off and moves to cell
    // 1. Update 17 would be cell 8 and wraps to 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0}));

    Quad0* once = Made(Atlas(4, 2, 2, 8, false));
    ASSERT_NE(once, nullptr);
    // Updates 15 and 16 both show cell 7, the last one, so the end flag is still clear after the
    // sixteenth.
    for (int u = 1; u <= 16; ++u) once->ExecuteUpdate(Step(1));
    const std::vector<uint16_t> last(once->m_UVAtlasRect, once->m_UVAtlasRect + 8);
    EXPECT_FALSE(once->m_UVAtlasEnd);
    once->ExecuteUpdate(Step(1));
    EXPECT_TRUE(once->m_UVAtlasEnd) << "update 17";
    for (int u = 0; u < 5; ++u) once->ExecuteUpdate(Step(1));
    EXPECT_EQ(std::vector<uint16_t>(once->m_UVAtlasRect, once->m_UVAtlasRect + 8), last) << "cell 7 stays";
    // Cell 7 of the 4 x 2 grid is column 3, row 1, so its top left corner is 3/4 and 1/2 in
    // thousandths.
    EXPECT_EQ(last[0], 750);
    EXPECT_EQ(last[1], 500);

    Quad0* fast = Made(Atlas(4, 2, 2, 8));
    ASSERT_NE(fast, nullptr);
    // A step longer than the interval does not skip ahead at once, because the clock was still 0
    // when it was checked.
    fast->ExecuteUpdate(Step(5));
    EXPECT_EQ(fast->m_UVAtlasNo, 0);
    EXPECT_EQ(fast->m_UVAtlasTime, 5.0f);
    // The clock starts at 5 and two intervals of 2 fit into it, so the cell goes from 0 to 2 and 1
    // is left. Adding the new step gives 1 + 5 = 6.
    fast->ExecuteUpdate(Step(5));
    EXPECT_EQ(fast->m_UVAtlasNo, 2);
    EXPECT_EQ(fast->m_UVAtlasTime, 6.0f);
}

TEST_F(QuadParticleTest, AnAtlasWithoutAPositiveIntervalOrGridIsOffAndTheUpdateReturns) {
    // One bad value per case: interval 0, interval -3, no columns, no rows. Taking an interval of
    // 0 off the clock would never bring it below the interval, so stepping has to be ruled out
    // before it begins.
    for (const std::string& bad : {Atlas(4, 2, 0, 8), Atlas(4, 2, -3, 8), Atlas(0, 2, 1, 8), Atlas(4, 0, 1, 8)}) {
        SCOPED_TRACE(bad);
        Quad0* q = Made(bad);
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->m_UVAtlasEnable);
        // Returning from these updates is part of the test; a stepping loop without end would
        // stall here instead of failing a check.
        for (int u = 0; u < 3; ++u) q->ExecuteUpdate(Step(1));
        EXPECT_EQ(q->m_UVAtlasNo, 0);
    }
}

TEST_F(QuadParticleTest, CornersLieAcrossEachBaseAxis) {
    Quad0* q = Made("SizX f32 1 SizY f32 2");
    ASSERT_NE(q, nullptr);
    struct Case {
        // The corner functions are reached through a member pointer, so one loop can run all three
        // axes. Each fills exactly four corners, which the array reference enforces at compile
        // time.
        void (Quad0::*lay)(Vector3 (&)[4], const Matrix3x4&);
        float corners[4][3];
    };
    // Corners come in the order top left, top right, bottom left, bottom right, and the sizes 1
    // and 2 are half extents. Across Y the top edge lies at z = -2; across X the left edge lies at
    // z = +1.
    const Case cases[] = {
        {&Quad0::TransformCoord_Z, {{-1, 2, 0}, {1, 2, 0}, {-1, -2, 0}, {1, -2, 0}}},
        {&Quad0::TransformCoord_Y, {{-1, 0, -2}, {1, 0, -2}, {-1, 0, 2}, {1, 0, 2}}},
        {&Quad0::TransformCoord_X, {{0, 2, 1}, {0, 2, -1}, {0, -2, 1}, {0, -2, -1}}},
    };
    for (const Case& c : cases) {
        Vector3 out[4];
        (q->*c.lay)(out, Matrix3x4::IDENTITY);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(out[k].x, c.corners[k][0]) << k;
            EXPECT_EQ(out[k].y, c.corners[k][1]) << k;
            EXPECT_EQ(out[k].z, c.corners[k][2]) << k;
        }
    }
    Quad0* lifted = Made("SizX f32 1 SizY f32 2 PvtZ f32 0.5");
    ASSERT_NE(lifted, nullptr);
    Vector3 out[4];
    lifted->TransformCoord_Y(out, Matrix3x4::IDENTITY);
    // The z pivot moves the quad along the axis it lies across, which for this function is y, and
    // it is not multiplied by the size.
    for (const Vector3& c : out) EXPECT_EQ(c.y, 0.5f);
    // A draw matrix scaled by 2 doubles size and offsets around its translation.
    Quad0* pivoted = Made("SizX f32 1 SizY f32 1 PvtX f32 0.5 PvtY f32 0.5");
    ASSERT_NE(pivoted, nullptr);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    pivoted->TransformCoord_Z(out, m);
    // Size 1 with pivot 0.5 shifts the quad by -1 in x and +1 in y. Corner 0 goes from -1 to -2,
    // and corner 3 goes from (1, -1) to the origin.
    EXPECT_EQ(out[0].x, -2.0f);
    EXPECT_EQ(out[3].x, 0.0f);
    EXPECT_EQ(out[3].y, 0.0f) << "corner 3 on the translation";
    // Rows 0 to 2 hold the axes and row 3 the translation, so only the first three are scaled.
    for (int i = 0; i < 3; ++i) m.SetRow(i, m.Row(i) * 2.0f);
    m.SetRow(3, {5, 6, 7});
    pivoted->TransformCoord_Z(out, m);
    // Corner 0 is (-2, 2) before the matrix: x = 5 + 2 * -2 = 1 and y = 6 + 2 * 2 = 10. Corner 3
    // is the origin and stays on the translation whatever the scale.
    EXPECT_EQ(out[0].x, 1.0f);
    EXPECT_EQ(out[0].y, 10.0f);
    EXPECT_EQ(out[3].x, 5.0f);
    EXPECT_EQ(out[3].y, 6.0f);
}

// A quad reserves 4 vertices of its layout and 6 indices.
TEST_F(QuadParticleTest, AQuadReservesFourVerticesOfItsLayoutAndSixIndices) {
    // One UV set takes two 16-bit words, 4 bytes. From layout 1 on the stride grows by 8 for every
    // two sets, so an odd layout is as large as the even one after it: 36, 36, 44, 44, 52, 52.
    // Layout 0 has 32.
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<0>>::kVertexStride, 128u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<1>>::kVertexStride, 144u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<2>>::kVertexStride, 144u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<3>>::kVertexStride, 176u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<4>>::kVertexStride, 176u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<5>>::kVertexStride, 208u);
    EXPECT_EQ(4 * QuadParticleUnit<VertexShape<6>>::kVertexStride, 208u);
    Quad0* q = Made("");
    ASSERT_NE(q, nullptr);
    q->ExecuteUpdate(Step(1));
    BeginLayer(false);
    // Both write positions are read after the layer is opened and before the draw, so the
    // differences below are what this one quad reserved.
    const uint8_t* vertex = Renderer::m_pWorkData->m_pVertexWrite;
    const uint8_t* index = Renderer::m_pWorkData->m_pIndexWrite;
    q->ExecuteDraw();
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertex, 128);
    // Six indices of 16 bits each.
    EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - index, 12);
}

TEST_F(QuadParticleTest, UvWordsAreThousandthsTruncatedToSixteenBits) {
    struct Case {
        float value;
        int16_t word;
    };
    // 0.0015 gives 1.5 and is cut to 1, not rounded to 2. 40.0 gives 40000, which does not fit a
    // signed word and wraps to 40000 - 65536 = -25536.
    for (const Case& c : {Case{1.25f, 1250}, Case{-0.5f, -500}, Case{0.0015f, 1}, Case{40.0f, -25536}})
        EXPECT_EQ(QuadUvWord(c.value), c.word) << c.value;
}

TEST_F(QuadParticleTest, TheGeometryWritesIndicesFromTheBaseVertexAndTheAtlasOverSetOne) {
    // Two TUvS blocks give the layout that Quad2 names; with another count Made would return null.
    Quad2* q = Made<Quad2>(Atlas(4, 2, 1, 8), "UvSC u32 2 TUvS { UvCT u32 0 } TUvS { UvCT u32 0 }", "BAxs u32 2");
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->m_pDrawParameter, nullptr);
    q->ExecuteUpdate(Step(1));
    // Set 2's own corners, apart from anything the atlas could give.
    const float set2[8] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    // This has to come after ExecuteUpdate, which computes the corners itself and would overwrite
    // them. The eight values all differ, so a swapped corner or a swapped u and v shows up.
    std::memcpy(q->m_pDrawParameter->m_UvCorner[1], set2, sizeof set2);
    // The 0xAB fill makes bytes that CreateGeometry leaves alone stand out from bytes it writes as
    // zero.
    std::vector<uint8_t> vertices(4 * Quad2::kVertexStride, 0xAB);
    std::vector<uint16_t> indices(6);
    q->CreateGeometry(DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), 100});
    // With base vertex 100 the triangles are corners 2, 1, 0 and 3, 1, 2. Both wind the same way
    // and share the edge between corners 1 and 2.
    EXPECT_EQ(indices, (std::vector<uint16_t>{102, 101, 100, 103, 101, 102}));
    for (int k = 0; k < 4; ++k) {
        int16_t uv[4];
        // The UV words begin 28 bytes into the vertex, set 1 first and set 2 right behind it. The
        // position is at offset 0, as the last checks of this test use it.
        std::memcpy(uv, &vertices[size_t(k) * Quad2::kVertexStride + 28], sizeof uv);
        EXPECT_EQ(uint16_t(uv[0]), q->m_UVAtlasRect[2 * k]) << "set 1 is the cell's corner " << k;
        EXPECT_EQ(uint16_t(uv[1]), q->m_UVAtlasRect[2 * k + 1]);
        EXPECT_EQ(uv[2], QuadUvWord(set2[2 * k])) << "set 2 is its own corner " << k;
        EXPECT_EQ(uv[3], QuadUvWord(set2[2 * k + 1]));
    }
    float p[4];
    std::memcpy(p, &vertices[0], sizeof p);
    EXPECT_EQ(p[0], -0.5f) << "corner 0 left";
    EXPECT_EQ(p[1], 0.5f) << "and top";
}

TEST_F(QuadParticleTest, LayoutZeroClearsItsLastFourBytesWithoutTheAtlasAndHoldsTheCellWithIt) {
    Quad0* plain = Made("");
    ASSERT_NE(plain, nullptr);
    plain->ExecuteUpdate(Step(1));
    std::vector<uint8_t> v(4 * Quad0::kVertexStride, 0xAB);
    std::vector<uint16_t> i(6);
    plain->CreateGeometry(DrawJobParameter{v.data(), reinterpret_cast<uint8_t*>(i.data()), 0});
    // Bytes 28 to 31 hold the atlas cell when there is one. Without an atlas they must be written
    // as zero, or the vertex buffer's former content, here 0xAB, would stay in them.
    for (int k = 0; k < 4; ++k)
        for (int b = 28; b < 32; ++b) EXPECT_EQ(v[size_t(k) * 32 + size_t(b)], 0) << k << " " << b;
    Quad0* atlas = Made(Atlas(2, 2, 1, 4));
    ASSERT_NE(atlas, nullptr);
    atlas->ExecuteUpdate(Step(1));
    // The second update moves on to cell 1, which is column 1, row 0 of the 2 x 2 grid. Its bottom
    // right corner is therefore 1000, 500.
    atlas->ExecuteUpdate(Step(1));
    atlas->CreateGeometry(DrawJobParameter{v.data(), reinterpret_cast<uint8_t*>(i.data()), 0});
    uint16_t corner3[2];
    std::memcpy(corner3, &v[3 * 32 + 28], sizeof corner3);
    EXPECT_EQ(corner3[0], 1000);
    EXPECT_EQ(corner3[1], 500) << "cell 1's bottom right";
}

TEST_F(QuadParticleTest, BillboardTypesPastTheTableAndAxisThreeDrawUnturnedAcrossZ) {
    // The billboard table has entries 0 to 3 and the axis table 0 to 2, so 7 and 3 are both out of
    // range and must fall back instead of being used as an index.
    Quad0* q = Made("Bill u32 7", "", "BAxs u32 3");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_Billboard, &Quad0::Billboard_None);
    EXPECT_EQ(q->m_TransformCoord, &Quad0::TransformCoord_Z);
    Matrix3x4 scratch, in = Matrix3x4::IDENTITY;
    in.SetRow(3, {1, 2, 3});
    const Quad0::BillboardProc none = q->m_Billboard;
    // Comparing addresses shows that no copy is made. Callers have to use the returned reference,
    // since the scratch matrix need not hold the result.
    EXPECT_EQ(&(q->*none)(scratch, in), &in) << "the draw matrix itself";
    for (uint32_t type = 0; type < 4; ++type) {
        Quad0* t = Made("Bill u32 " + std::to_string(type), "", "BAxs u32 " + std::to_string(type % 3));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_Billboard, Quad0::pBillboardProcTbl[type]);
        EXPECT_EQ(t->m_TransformCoord, Quad0::pTransformCoordProcTbl[type % 3]);
    }
}

TEST_F(QuadParticleTest, TheScreenBillboardIsTheRenderersBasisAtTheDrawPosition) {
    Quad0* q = Made("Bill u32 1");
    ASSERT_NE(q, nullptr);
    q->ExecuteUpdate(Step(1));
    Matrix3x4 in = Matrix3x4::IDENTITY, out;
    in.SetRow(3, {4, 5, 6});
    const Matrix3x4& basis = Renderer::ParticleBillboardMatrix(eRenderingCoordinateType(0));
    const Matrix3x4& m = q->Billboard_Screen(out, in);
    for (int r = 0; r < 3; ++r) {
        // The unit has no rotation here, so the three axis rows are the renderer's basis
        // unchanged, while row 3 is taken from the draw matrix.
        EXPECT_NEAR(m.Row(r).x, basis.Row(r).x, 1e-6f) << r;
        EXPECT_NEAR(m.Row(r).y, basis.Row(r).y, 1e-6f) << r;
        EXPECT_NEAR(m.Row(r).z, basis.Row(r).z, 1e-6f) << r;
    }
    EXPECT_EQ(m.Row(3).x, 4.0f);
    EXPECT_EQ(m.Row(3).z, 6.0f);
    // Up along the view direction still gives a finite basis.
    Quad0* c = Made("Bill u32 2");
    ASSERT_NE(c, nullptr);
    c->ExecuteUpdate(Step(1));
    Matrix3x4 above = Matrix3x4::IDENTITY;
    above.SetRow(3, {0, 10, 0});
    const Matrix3x4& turned = c->Billboard_Camera(out, above);
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(std::isfinite(turned.Row(r).x) && std::isfinite(turned.Row(r).y) && std::isfinite(turned.Row(r).z));
    }
}

}  // namespace effects_test

namespace effects_test {

// An untransformed UV set (scale 1, no scroll or turn) gives each corner its
// own texture corner, so the quad shows the whole texture; without its scale
// every corner sits on the centre.
TEST_F(QuadParticleTest, AnUntransformedUvSetSpansTheTexture) {
    using Quad1 = QuadParticleUnit<VertexShape<1>>;
    // A constant value of 1, used for both scale axes below.
    const std::string one = "{ PrVT u32 0 Cons { CoVl f32 1 } }";
    Quad1* q = Made<Quad1>("", "UvSC u32 1 TUvS { UvCT u32 0 UvOT u32 0 Scl { X " + one + " Y " + one + " } }");
    ASSERT_NE(q, nullptr);
    q->ExecuteUpdate(Step(1));
    const float* c = q->m_pDrawParameter->m_UvCorner[0];
    // Each corner is scaled about the centre 0.5: 0.5 + (0 - 0.5) * 1 = 0 and 0.5 + (1 - 0.5) * 1
    // = 1. Without the Scl block the scale is 0 and the same sum gives 0.5 for all eight values.
    EXPECT_EQ(std::vector<float>(c, c + 8), (std::vector<float>{0, 0, 1, 0, 0, 1, 1, 1}));
    Quad1* flat = Made<Quad1>("", "UvSC u32 1 TUvS { UvCT u32 0 UvOT u32 0 }");
    ASSERT_NE(flat, nullptr);
    flat->ExecuteUpdate(Step(1));
    const float* f = flat->m_pDrawParameter->m_UvCorner[0];
    EXPECT_EQ(std::vector<float>(f, f + 8), std::vector<float>(8, 0.5f));
}

}  // namespace effects_test

namespace effects_test {

// The quads fixture played from its timeline: every quad is drawn each frame,
// 6 indices apiece, whatever its billboard, axis and layout.
TEST_F(QuadParticleTest, TheQuadsFixtureDrawsSixIndicesPerQuadEveryFrame) {
    std::string image = VfxbFixture("quads");
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    for (int frame = 1; frame <= 20; ++frame) {
        SCOPED_TRACE(frame);
        // The order within a frame matters: the update first, then SetupDraw, then the view's
        // setup, and only then the draw.
        Update(EngineUpdateParameter{1.0f, nullptr});
        SetupDraw();
        EngineDrawParameter d{};
        d.m_ViewMask = 0xFFFFFFFFu;
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
        SetupDrawByView(eDrawViewType(0), d);
        // Clears what earlier frames and the setup recorded, so that only this frame's draw calls
        // are counted.
        device_.Calls.clear();
        DrawSingle(h, true);
        unsigned indices = 0;
        for (const std::string& call : device_.Matching("DrawIndexed")) {
            unsigned type = 0, first = 0, count = 0, used = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "DrawIndexed %u %u %u %u", &type, &first, &count, &used), 4) << call;
            // Several quads can share one DrawIndexed call, so the test adds up the indices and
            // does not count the calls.
            indices += count;
        }
        EXPECT_EQ(indices, 30u) << "five quads";
    }
    DeleteInstance(h);
    // One more update runs after the instance is deleted and before its data object goes; Batches
    // below keeps the same order.
    Update(EngineUpdateParameter{1.0f, nullptr});
    DeleteDataObject(o);
}

}  // namespace effects_test

namespace effects_test {

// The camera billboard's normal points from the quad to the eye, so the
// quad's counter-clockwise side (corners laid across Z) faces it.
TEST_F(QuadParticleTest, TheCameraBillboardTurnsTheQuadsFrontToTheEye) {
    Quad0* q = Made("Bill u32 2 SizX f32 1 SizY f32 1", "", "BAxs u32 2");
    ASSERT_NE(q, nullptr);
    q->ExecuteUpdate(Step(1));
    Matrix4x4& camera = Renderer::m_pWorkData->m_InverseCameraMatrix;
    // Row 3 of the inverse camera matrix is the eye's position. (3, 4, 12) has length 13, which
    // gives the 12/13 checked at the end.
    camera.m[3][0] = 3, camera.m[3][1] = 4, camera.m[3][2] = 12;
    Matrix3x4 in = Matrix3x4::IDENTITY, out;
    const Matrix3x4& m = q->Billboard_Camera(out, in);
    Vector3 c[4];
    q->TransformCoord_Z(c, m);
    const Vector3 a = c[1] - c[0], b = c[2] - c[0];
    // Triangle 2, 1, 0 seen from the eye: its normal (corner 2 - 0) x (1 - 0)
    // points towards the eye.
    const Vector3 n = {b.y * a.z - b.z * a.y, b.z * a.x - b.x * a.z, b.x * a.y - b.y * a.x};
    // The quad sits at the origin, so the eye's position is also the direction to it, and a
    // positive dot product means the front faces the eye.
    const float towards = n.x * 3 + n.y * 4 + n.z * 12;
    EXPECT_GT(towards, 0.0f);
    // LookAt normalises with the math library's estimate.
    EXPECT_NEAR(m.Row(2).z, 12.0f / 13.0f, 5e-3f) << "the normal is the unit direction to the eye";
}

// With the CreateTime mode the package's Z turn recorded at the unit's
// creation is taken off, not the whole turn of a turned parent unit.
TEST_F(QuadParticleTest, CreateTimeFollowingTakesThePackagesRecordedZTurnOffTheUnitsRotation) {
    Quad0* q = Made("Bill u32 1");
    ASSERT_NE(q, nullptr);
    UnitInstance& u = *q->m_pUnitInstance;
    u.m_GenerateParams.m_ApCd = 1;
    u.m_Rotation = {0, 0, 0.5f};
    u.m_PackageRotationZ = 0.3f;
    // Set apart from the recorded 0.3 on purpose: taking off this 0.7 would leave -0.2, while the
    // right result is 0.5 - 0.3 = 0.2.
    u.m_ParentGlobalRotation = {0, 0, 0.7f};  // the parent unit's own 0.4 on top of the package's
    Matrix3x4 in = Matrix3x4::IDENTITY, a, b;
    const Matrix3x4 created = q->Billboard_Screen(a, in);
    // Mode 0 takes nothing off, so a plain rotation of 0.2 gives the basis to compare with.
    u.m_GenerateParams.m_ApCd = 0;
    u.m_Rotation = {0, 0, 0.2f};
    const Matrix3x4& expected = q->Billboard_Screen(b, in);
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(created.Row(r).x, expected.Row(r).x, 1e-6f) << r;
        EXPECT_NEAR(created.Row(r).y, expected.Row(r).y, 1e-6f) << r;
    }
}

// With the Always parent-following mode the package's Z turn is taken off the
// unit's own Z rotation before the basis is built.
TEST_F(QuadParticleTest, AlwaysFollowingTakesThePackagesZTurnOffTheUnitsRotation) {
    Quad0* turned = Made("Bill u32 1");
    ASSERT_NE(turned, nullptr);
    UnitInstance& u = *turned->m_pUnitInstance;
    u.m_GenerateParams.m_ApCd = 2;
    u.m_Rotation = {0, 0, 0.5f};
    // In this mode the turn is read from the root's present rotation, not from the value recorded
    // at creation. Again 0.5 - 0.3 leaves 0.2.
    root_->m_GlobalRotation = {0, 0, 0.3f};
    Matrix3x4 in = Matrix3x4::IDENTITY, a, b;
    const Matrix3x4 first = turned->Billboard_Screen(a, in);
    u.m_GenerateParams.m_ApCd = 0;
    u.m_Rotation = {0, 0, 0.2f};
    const Matrix3x4& second = turned->Billboard_Screen(b, in);
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(first.Row(r).x, second.Row(r).x, 1e-6f) << r;
        EXPECT_NEAR(first.Row(r).y, second.Row(r).y, 1e-6f) << r;
    }
    // Guards against a match that means nothing, as when the rotation is ignored altogether. It
    // writes into b again, so the comparison with second has to be finished by now.
    u.m_Rotation = {0, 0, 0.5f};
    const Matrix3x4& unturned = turned->Billboard_Screen(b, in);
    EXPECT_GT(std::fabs(unturned.Row(0).y - first.Row(0).y), 0.1f) << "mode None keeps the whole 0.5";
}

}  // namespace effects_test

namespace effects_test {
namespace {

// n quads of layout uvSets emitted at once by a still cone, drawn in one
// pass; the index counts of the pass's draw commands.
class QuadBatchTest : public CoreFixture {
protected:
    // Starts the engine with the given buffer sizes, draws one frame and returns the number of
    // quads in each draw call, in call order. An empty vector means that the engine or the package
    // failed to start.
    std::vector<unsigned> Batches(int n, int uvSets, uint32_t vertexBuffer, uint32_t vertexCache,
                                  uint32_t indexBuffer, uint32_t indexCache) {
        // The areas are counted in 16-byte Vector4 elements: 8 MiB shifted right by 4 is 524288 of
        // them.
        unitArea_.assign(size_t(8) << 20 >> 4, Vector4{});
        cacheArea_.assign(size_t(4) << 20 >> 4, Vector4{});
        commandArea_.assign(65536 / 16, Vector4{});
        EngineInitializeParameter r = Record(vertexBuffer, vertexCache, indexBuffer, indexCache);
        r.ObjectMaxCount = 4;
        if (!Start(r)) return {};
        std::string sets = "UvSC u32 " + std::to_string(uvSets);
        // One TUvS block per set, to match the UvSC count written before it; together they choose
        // the vertex layout.
        for (int k = 0; k < uvSets; ++k) sets += " TUvS { UvOT u32 0 }";
        const std::string zero = "{ PrVT u32 0 Cons { CoVl f32 0 } }";
        // The text holds two units: the first is the emitter, with its shape and speed values at
        // zero, and the second is the quad with the UV sets. The number of quads goes in as GnCn.
        std::string image = VfxbFromText(
            "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 TimC u32 1 "
            "Tmln { Len u32 1000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 1000 LCT u32 3 } } "
            "UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " + zero + " RadO " + zero + " IjAI " + zero +
            " IjAO " + zero + " IjSp " + zero + " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 "
            "OvLf u32 2 Lif u32 1000 } GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 " +
            std::to_string(n) + " VlSc f32 1 } } } Unit { Ptcl { PrV1 u32 9 " + sets + " DatP { } } } SchA { TlNo u32 0 } }");
        const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        if (o.m_Serial == 0) return {};
        const Instance h = CreateInstance(o, nullptr);
        Play(h, 1.0f, false);
        const Matrix4x4 identity = Matrix4x4::IDENTITY;
        for (int frame = 0; frame < 2; ++frame) Update(EngineUpdateParameter{1.0f, nullptr});
        SetupDraw();
        EngineDrawParameter d{};
        d.m_ViewMask = 0xFFFFFFFFu;
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
        SetupDrawByView(eDrawViewType(0), d);
        device_.Calls.clear();
        DrawSingle(h, true);
        std::vector<unsigned> counts;
        for (const std::string& call : device_.Matching("DrawIndexed")) {
            unsigned type = 0, first = 0, count = 0;
            // Six indices make one quad, so the count is turned into quads here and the tests can
            // compare with buffer capacities directly.
            if (std::sscanf(call.c_str(), "DrawIndexed %u %u %u", &type, &first, &count) == 3) counts.push_back(count / 6);
        }
        DeleteInstance(h);
        Update(EngineUpdateParameter{1.0f, nullptr});
        DeleteDataObject(o);
        return counts;
    }
};

}  // namespace

TEST_F(QuadBatchTest, AGameVertexBufferTakes128_113_93Or78QuadsAndTheNextOpensANewBatch) {
    struct Case {
        int uvSets, perBuffer;
    };
    // The capacity is the vertex buffer divided by four vertices, rounded down: 16384 / 128 = 128,
    // 16384 / 144 = 113, 16384 / 176 = 93 and 16384 / 208 = 78.
    for (const Case& c : {Case{0, 128}, Case{1, 113}, Case{2, 113}, Case{3, 93}, Case{4, 93}, Case{5, 78}, Case{6, 78}}) {
        SCOPED_TRACE(c.uvSets);
        // One quad more than fits must open a second batch of exactly 1. The index buffer would
        // hold 16384 / 12 = 1365 quads, so the vertex buffer is the limit in each case.
        const std::vector<unsigned> batches = Batches(c.perBuffer + 1, c.uvSets, 16384, 16384 * 8, 16384, 65536);
        EXPECT_EQ(batches, (std::vector<unsigned>{unsigned(c.perBuffer), 1u}));
        // Batches starts the engine anew on each call, so it has to be shut down between cases.
        MIRNCore::Uninitialize();
    }
}

TEST_F(QuadBatchTest, LargeBuffersTake1024QuadsOfLayoutZeroInOneBatch) {
    // Here both buffers end at the same quad: 1024 * 128 bytes of vertices at 128 each and 1024 *
    // 12 bytes of indices at 12 each.
    const std::vector<unsigned> batches = Batches(1025, 0, 1024 * 128, 1024 * 128 * 4, 1024 * 12, 1024 * 12 * 4);
    EXPECT_EQ(batches, (std::vector<unsigned>{1024u, 1u}));
}

}  // namespace effects_test
