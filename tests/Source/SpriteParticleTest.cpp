// The sprite particle: its record and frame keys, frame stepping (with the
// all-zero list that must not hang), the corners from the pivot, and the
// texture stage it takes over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/SpriteParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "RecordingDevice.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Writes the frames as the text of a hex chunk, byte by byte in memory order, so the record gets
// an exact image of the structs. An empty list gives the chunk without bytes.
std::string Keys(const std::vector<SpriteFrame>& frames) {
    std::string s = "Key hex";
    for (const SpriteFrame& f : frames) {
        // Six 16-bit values and four floats make 12 + 16 = 28 bytes, the size of one frame in the
        // record. A change to SpriteFrame has to be followed here.
        unsigned char b[28];
        std::memcpy(b, &f, sizeof b);
        for (unsigned char c : b) {
            // Room for the space, two digits and the terminator.
            char h[4];
            std::snprintf(h, sizeof h, " %02x", c);
            s += h;
        }
    }
    return s;
}
// The cell is the same for each key: u runs from 10 to 30 and v from 20 to 40, the numbers that
// the corner test expects.
SpriteFrame Key(uint16_t texture, uint16_t duration, float w = 1, float h = 1, float px = 0, float py = 0) {
    return SpriteFrame{texture, duration, 10, 20, 30, 40, w, h, px, py};
}

class SpriteParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // PrV1 11 selects the sprite particle, and pack puts chunks such as the textures in front of
    // the package text. The casts at the end rely on the package holding that one particle and
    // nothing else.
    SpriteParticleUnit* Made(const std::string& kind, const std::string& pack = "") {
        PackageInstance* root = Root(pack + " " + Package({}, {"Ptcl { PrV1 u32 11 DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        return static_cast<SpriteParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // The particle goes with its root, so a pointer returned by Made must not be used after this.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    PackageInstance* root_ = nullptr;
    RecordedTexture texture_;  // outlives the package that holds it
};

TimeParameter Step(float s) { return TimeParameter{0.0f, 0.0f, s}; }

}  // namespace

TEST_F(SpriteParticleTest, TheRecordKeepsItsKeysAndFlags) {
    SpriteParticleUnit* none = Made("");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->m_pSpriteParticle->GetApplyRotateZ(), 1u);
    EXPECT_EQ(none->FrameCount(), 0u);
    Drop();
    SpriteParticleUnit* p = Made(Keys({Key(1, 3, 10, 4, 0.5f, 0.5f), Key(2, 2)}) +
                                 " bTxF u32 1 bRXY u32 1 bIPR u32 1 DwPx f32 1.5 DwPy f32 -2");
    ASSERT_NE(p, nullptr);
    const Runtime::SpriteParticle& r = *p->m_pSpriteParticle;
    EXPECT_EQ(r.GetSpriteParticleParameterCount(), 2u) << "56 bytes give two frames";
    EXPECT_EQ(p->Frame(0).m_Duration, 3);
    EXPECT_EQ(p->Frame(0).m_Width, 10.0f);
    EXPECT_EQ(p->Frame(1).m_TextureNo, 2);
    EXPECT_EQ(r.GetTextureFilter(), 1u);
    // Both rotations are on: XY through bRXY as bit 0, and Z through its default as bit 1.
    EXPECT_EQ(p->m_RotateFlags, 3u);
    EXPECT_TRUE(p->m_IgnorePivotRotate);
    EXPECT_EQ(p->m_DrawOffsetX, 1.5f);
    EXPECT_EQ(p->m_DrawOffsetY, -2.0f);
    EXPECT_EQ(p->m_TextureStageMask, 1u);
    // No update has run yet, so no frame has put its texture into the stage, although the stage is
    // already claimed in the mask.
    EXPECT_EQ(p->m_TextureStateBlock.m_Entries[0].m_pTexture, nullptr);
    // The mask limits the check to the low six bits of the sampler value.
    EXPECT_EQ(p->m_TextureStateBlock.m_Entries[0].m_Sampler & 0x3Fu, 1u);
    Drop();
}

TEST_F(SpriteParticleTest, FramesStepByTheirDurationsInALoop) {
    SpriteParticleUnit* p = Made(Keys({Key(0, 3), Key(1, 2)}));
    ASSERT_NE(p, nullptr);
    // The durations 3 and 2 make a loop of 5. A frame ends as soon as the time reaches its
    // duration: after update 3 the time 3 moves on to frame 1, and after update 5 the loop is back
    // on frame 0.
    const uint32_t expected[] = {0, 0, 1, 1, 0, 0};
    for (int u = 0; u < 6; ++u) {
        p->ExecuteUpdate(Step(1));
        EXPECT_EQ(p->m_FrameIndex, expected[u]) << "update " << u + 1;
    }
    Drop();
    SpriteParticleUnit* q = Made(Keys({Key(0, 3), Key(1, 2)}));
    ASSERT_NE(q, nullptr);
    // One update can pass several frames: 6 - 3 - 2 = 1 leaves the sprite on frame 0 again, with
    // the remainder kept as its time.
    q->ExecuteUpdate(Step(6));
    EXPECT_EQ(q->m_FrameIndex, 0u);
    EXPECT_EQ(q->m_FrameTime, 1.0f);
    Drop();
}

TEST_F(SpriteParticleTest, FramesThatAllLastZeroStayOnTheFirstAndTheUpdateReturns) {
    SpriteParticleUnit* p = Made(Keys({Key(0, 0), Key(1, 0), Key(2, 0)}));
    ASSERT_NE(p, nullptr);
    // Taking away a duration of 0 never lowers the time, so stepping on until the time fits would
    // have no end. The update has to notice that the whole list lasts 0.
    for (int u = 0; u < 4; ++u) p->ExecuteUpdate(Step(1));
    EXPECT_EQ(p->m_FrameIndex, 0u);
    Drop();
}

TEST_F(SpriteParticleTest, ThePivotPlacesTheCornersAndTheFrameGivesCellAndTexture) {
    // The frame's texture number 1 picks the second Tex entry, the one labelled L1.
    SpriteParticleUnit* p = Made(Keys({Key(1, 5, 10, 4, 0.5f, 0.5f)}),
                                 "TexC u32 2 Tex { Name str \"tex0\" } Tex { Lbl str \"L1\" Name str \"tex1\" }");
    ASSERT_NE(p, nullptr);
    // The package is held through a pointer to const, hence the cast. The texture has to be bound
    // before the update, which is what puts the frame's texture into the stage.
    const_cast<Interface::IPackage*>(root_->m_pPackageData)->SetLabelTexture("L1", &texture_);
    p->ExecuteUpdate(Step(1));
    EXPECT_EQ(p->m_TextureStateBlock.m_Entries[0].m_pTexture, &texture_);
    EXPECT_EQ(p->m_HalfWidth, 10.0f);
    EXPECT_EQ(p->m_HalfHeight, 4.0f);
    // The pivot moves the corners the opposite way in x, 0.5 * -10 = -5, and the same way in y,
    // 0.5 * 4 = 2. Unlike in the simple particle, the size isn't doubled here.
    EXPECT_EQ(p->m_PivotOffsetX, -5.0f);
    EXPECT_EQ(p->m_PivotOffsetY, 2.0f);
    std::vector<SimpleVertex> v(4);
    std::vector<uint16_t> idx(6);
    // The buffers hold exactly one quad, four vertices and six indices, and the base vertex is 8.
    p->CreateGeometry(DrawJobParameter{reinterpret_cast<uint8_t*>(v.data()), reinterpret_cast<uint8_t*>(idx.data()), 8});
    // The corners are the pivot offset plus or minus the half size: -5 - 10 = -15 and -5 + 10 = 5
    // in x, 2 + 4 = 6 and 2 - 4 = -2 in y.
    const float x[4] = {-15, 5, -15, 5}, y[4] = {6, 6, -2, -2};
    const uint16_t u[4] = {10, 30, 10, 30}, vv[4] = {20, 20, 40, 40};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(v[k].m_CornerX, x[k]) << k;
        EXPECT_EQ(v[k].m_CornerY, y[k]) << k;
        EXPECT_EQ(v[k].m_U, u[k]) << k;
        EXPECT_EQ(v[k].m_V, vv[k]) << k;
        EXPECT_EQ(v[k].m_PaletteOffset, 0.0f);
    }
    const uint16_t want[6] = {10, 9, 8, 11, 9, 10};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(idx[j], want[j]);
    Drop();
}

TEST_F(SpriteParticleTest, ASpriteWithoutFramesIsNeitherUpdatedNorDrawn) {
    SpriteParticleUnit* p = Made("");
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(Step(1));
    // The step isn't even added to the time, because without frames the update stops before that.
    EXPECT_EQ(p->m_FrameTime, 0.0f);
    BeginLayer(false);
    const uint8_t* before = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    // An unmoved write position means that no vertex memory was reserved.
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, before);
    Drop();
    SpriteParticleUnit* q = Made(Keys({Key(0, 3)}));
    ASSERT_NE(q, nullptr);
    q->ExecuteUpdate(Step(1));
    BeginLayer(false);
    // The position is read again because a new layer was begun in between. The single frame then
    // takes the same four vertices of 52 bytes as a simple particle.
    before = Renderer::m_pWorkData->m_pVertexWrite;
    q->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - before, 4 * 52);
    Drop();
}

}  // namespace effects_test
