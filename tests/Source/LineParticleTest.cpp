// The line particle: its record, the segment along the unit's base axis
// with tail and head colours, and its vertex-only draw.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/LineParticleUnit.h"
#include "Core/Engine/Particle/SpriteParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

class LineParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // Takes the unit's own chunks and the line's record as text, adds the particle chunk of
    // variety 1 and returns the particle's unit, or null if a step fails. The root stays in root_
    // for the test to delete.
    LineParticleUnit* Made(const std::string& unit, const std::string& kind) {
        PackageInstance* root = Root(Package({}, {unit + " Ptcl { PrV1 u32 1 DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The casts hold only for a unit with a single particle of the line kind, which the text
        // above provides.
        return static_cast<LineParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

// A constant length of 2 and one colour key for each end, with different colours so that swapped
// ends would show.
const char* kLine =
    "Len { PrVT u32 0 Cons { CoVl f32 2 } } "
    "HCol { Rgba { Key ckey 0 0 1 0 1 BPos u32 1 } } TCol { Rgba { Key ckey 0 1 0 0.5 1 BPos u32 1 } }";

}  // namespace

TEST_F(LineParticleTest, ALineRunsAlongTheBaseAxisFromTailToHeadAndWritesNoIndex) {
    LineParticleUnit* p = Made("BAxs u32 1", kLine);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_pLineParticle, nullptr);
    EXPECT_EQ(p->m_pLineParticle->GetLength()->GetValue(TimeParameter::ZERO), 2.0f);
    const TimeParameter t = {0.0f, 0.0f, 1.0f};
    p->ExecuteUpdate(t);
    // The colours as the record gives them, times the unit's colour.
    Vector4 head, tail;
    // The expected colours are worked out from the same time and the random values the particle
    // has stored, so they follow the same inputs as the update.
    p->m_pLineParticle->GetColorHead()->GetValue(t, p->m_HeadColorRandom, *p->m_pRandom, &head.x);
    p->m_pLineParticle->GetColorTail()->GetValue(t, p->m_TailColorRandom, *p->m_pRandom, &tail.x);
    const Vector4& c = unit_->GetColor();
    VertexColor h, tl;
    // Each channel is multiplied by the unit's before conversion, because the vertices hold
    // converted colours and are compared byte for byte.
    ConvertColor(h, {head.x * c.x, head.y * c.y, head.z * c.z, head.w * c.w});
    ConvertColor(tl, {tail.x * c.x, tail.y * c.y, tail.z * c.z, tail.w * c.w});
    // If both ends had one colour, the comparisons at the end could not tell tail from head.
    ASSERT_NE(std::memcmp(&h, &tl, sizeof h), 0) << "the two ends differ";

    BeginLayer(false);
    // Both pointers are kept after BeginLayer, so what moves them from here on is the draw alone.
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
    p->ExecuteDraw();
    // Two vertices of 32 bytes each; the line is drawn from them directly and leaves the index
    // buffer where it was.
    ASSERT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertices, 64);
    EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite, indices) << "no index";
    LineVertex v[2];
    std::memcpy(v, vertices, sizeof v);
    const Vector3 origin = unit_->GetWorldMatrix().Row(3);
    ASSERT_EQ(origin.x, 0.0f);
    ASSERT_EQ(origin.y, 0.0f);
    // With the origin at y 0 and an axis of length 1, the head's y is the record's length: 0 + 1 *
    // 2 = 2. The line starts at the unit's origin and is not centred on it, unlike the laser's
    // beam.
    ASSERT_EQ(unit_->GetWorldMatrix().m[1][1], 1.0f) << "a unit Y axis";
    EXPECT_EQ(v[0].m_Position[0], origin.x);
    EXPECT_EQ(v[0].m_Position[1], origin.y);
    EXPECT_EQ(v[1].m_Position[0], origin.x);
    EXPECT_EQ(v[1].m_Position[1], 2.0f);
    EXPECT_EQ(v[1].m_Position[2], 0.0f);
    EXPECT_EQ(std::memcmp(&v[0].m_Color, &tl, sizeof tl), 0) << "tail at the start";
    EXPECT_EQ(std::memcmp(&v[1].m_Color, &h, sizeof h), 0) << "head at the end";
    EXPECT_EQ(v[0].m_DepthBias, v[1].m_DepthBias);
    DeleteRoot(root_);
}

}  // namespace effects_test

namespace effects_test {

// The readable fixture with one unit of each of the four kinds (also a
// seed of the package fuzz target) loads with their records.
TEST_F(LineParticleTest, TheKindsFixtureLoadsItsSimpleSpriteLineAndLaserRecords) {
    const std::string image = VfxbFixture("kinds");
    std::string copy = image;
    const Object o = CreateDataObject(&copy[0], uint32_t(copy.size()), nullptr);
    const Interface::IPackage* pack = PackageOf(o);
    ASSERT_NE(pack, nullptr);
    // The fixture keeps the kinds in the order simple, sprite, line, laser, so the unit index
    // picks the kind.
    const Runtime::SimpleParticle* s = pack->GetUnit(0)->GetParticle(0)->GetSimpleParticle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSimpleUvType(), 1u);
    EXPECT_EQ(s->GetDivideU(), 4u);
    const Runtime::SpriteParticle* sp = pack->GetUnit(1)->GetParticle(0)->GetSpriteParticle();
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->GetSpriteParticleParameterCount(), 2u);
    SpriteFrame f;
    // The parameter is read as raw bytes of the loaded data; copying it into a SpriteFrame asks
    // nothing of its alignment.
    std::memcpy(&f, sp->GetSpriteParticleParameter(0), sizeof f);
    EXPECT_EQ(f.m_Duration, 3);
    EXPECT_EQ(f.m_Width, 10.0f);
    const Runtime::LineParticle* l = pack->GetUnit(2)->GetParticle(0)->GetLineParticle();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetLength()->GetValue(TimeParameter::ZERO), 2.0f);
    const Runtime::LaserParticle* laser = pack->GetUnit(3)->GetParticle(0)->GetLaserParticle();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->GetWidth()->GetValue(TimeParameter::ZERO), 0.5f);
    DeleteDataObject(o);
}

// The writer's kind builders give the records what they say: one particle
// of each kind in a unit of its own, every field away from its default.
TEST_F(LineParticleTest, TheKindBuildersWriteWhatTheFourRecordsRead) {
    VfxbParticle simple, sprite, line, laser;
    // The variety number selects the kind: 2 simple, 11 sprite, 1 line and 3 laser. It has to
    // agree with the chunks put in kind, which are read as that record.
    simple.variety = 2;
    VfxbSimpleKind sk;
    // sizeY is not set, so the record must answer with its default of 1, while sizeX gives 0.25.
    sk.uvType = 2, sk.divideU = 3, sk.divideV = 5, sk.interval = 7, sk.rotateZ = 0, sk.sizeX = 0.25f, sk.pivotY = -0.5f;
    simple.kind = sk.Chunks();
    sprite.variety = 11;
    VfxbSpriteKind pk;
    VfxbSpriteFrame a, b;
    // The two frames set different fields, so a value read from the wrong frame shows. The first
    // does not set maxV, which then reads back as 32767.
    a.duration = 4, a.maxU = 16383, a.halfWidth = 3.0f;
    b.textureNo = 1, b.duration = 2, b.minV = 100, b.pivotX = 0.5f;
    pk.frames = {a, b};
    pk.textureFilter = 1, pk.drawY = 2.0f;
    sprite.kind = pk.Chunks();
    line.variety = 1;
    line.kind = VfxbLineKind(1.5f, {0, 1, 0, 0, 1}, {0, 0, 0, 1, 0.25f});
    laser.variety = 3;
    laser.kind = VfxbLaserKind(0.75f, 4.0f);
    VfxbBuilder units;
    // The count has to equal the number of Unit chunks the loop adds, four here.
    units.U32("UniC", 4);
    // The order of this list fixes the indices used below: simple becomes unit 0 and laser unit 3.
    for (const VfxbParticle* p : {&simple, &sprite, &line, &laser})
        units.Nested("Unit", VfxbBuilder().Nested("Ptcl", p->Chunks()));
    std::string image =
        VfxbBuilder().U32("Guid", VfxbTag("MIRN")).U32("Ver", 0x01010101u).Nested("Pack", units).Bytes();
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    const Interface::IPackage* pack = PackageOf(o);
    ASSERT_NE(pack, nullptr);
    const Runtime::SimpleParticle* s = pack->GetUnit(0)->GetParticle(0)->GetSimpleParticle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSimpleUvType(), 2u);
    EXPECT_EQ(s->GetDivideU(), 3u);
    EXPECT_EQ(s->GetDivideV(), 5u);
    EXPECT_EQ(s->GetUvAnimationInterval(), 7u);
    EXPECT_EQ(s->GetApplyRotateZ(), 0u);
    EXPECT_EQ(s->GetSizeX(), 0.25f);
    EXPECT_EQ(s->GetSizeY(), 1.0f) << "left at its default";
    EXPECT_EQ(s->GetPivotY(), -0.5f);
    const Runtime::SpriteParticle* sp = pack->GetUnit(1)->GetParticle(0)->GetSpriteParticle();
    ASSERT_NE(sp, nullptr);
    ASSERT_EQ(sp->GetSpriteParticleParameterCount(), 2u);
    EXPECT_EQ(sp->GetTextureFilter(), 1u);
    EXPECT_EQ(sp->GetDrawPositionY(), 2.0f);
    SpriteFrame f[2];
    // One copy takes both frames from the address of the first, which works because the frames lie
    // back to back in the record.
    std::memcpy(f, sp->GetSpriteParticleParameter(0), sizeof f);
    EXPECT_EQ(f[0].m_Duration, 4);
    EXPECT_EQ(f[0].m_UvMaxU, 16383);
    EXPECT_EQ(f[0].m_UvMaxV, 32767);
    // halfWidth 3 comes back unchanged as m_Width, so the stored width is a half extent.
    EXPECT_EQ(f[0].m_Width, 3.0f);
    EXPECT_EQ(f[1].m_TextureNo, 1);
    EXPECT_EQ(f[1].m_UvMinV, 100);
    EXPECT_EQ(f[1].m_PivotX, 0.5f);
    const Runtime::LineParticle* l = pack->GetUnit(2)->GetParticle(0)->GetLineParticle();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetLength()->GetValue(TimeParameter::ZERO), 1.5f);
    EXPECT_FALSE(l->GetColorHead()->IsFixedValueOne()) << "the head is pure red";
    const Runtime::LaserParticle* r = pack->GetUnit(3)->GetParticle(0)->GetLaserParticle();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetWidth()->GetValue(TimeParameter::ZERO), 0.75f);
    EXPECT_EQ(r->GetLength()->GetValue(TimeParameter::ZERO), 4.0f);
    DeleteDataObject(o);
}

}  // namespace effects_test
