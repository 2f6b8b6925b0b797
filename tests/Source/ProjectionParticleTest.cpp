// The projection particle: its record, the box of the ring map, the command
// pointing into the constant block, the frames without a command, the
// registers no procedure of the kind writes, and the single draw putting the
// decal before the package's other particles.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/ProjectionParticleUnit.h"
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

using Projection0 = ProjectionParticleUnit<0>;
using Projection2 = ProjectionParticleUnit<2>;
using Command = Renderer::RenderCommand::PrimitiveProjection;

// std::to_string writes six decimals, so Const(0.2f) ends in "CoVl f32 0.200000 } }". A value
// under half a millionth would reach the package as zero.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// Has no braces of its own, since Made puts it inside the DatP block, where further fields may
// follow it.
std::string Ring(float r, float w) { return "PrjT u32 2 RngR " + Const(r) + " RngW " + Const(w); }

// Holds one tree at a time in root_. Made and PlainBox both drop the previous tree, so a particle
// pointer from an earlier call is dead once either runs again.
class ProjectionParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    void TearDown() override {
        // The tree goes first, while the core that SetUp started is still running.
        Drop();
        TreeFixture::TearDown();
    }
    // Builds a package of one projection particle and returns its unit, or null when a step fails
    // or the unit isn't a P. "kind" lands inside DatP and "particle" beside it, so map and ring
    // fields belong to the first, and size, alpha or UV fields to the second. P has to agree with
    // the UV sets asked for: a text with UvSC 2 is fetched as Projection2.
    template <typename P = Projection0>
    P* Made(const std::string& kind, const std::string& particle = "") {
        Drop();
        PackageInstance* root = Root(Package({}, {" Ptcl { PrV1 u32 10 " + particle + " DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        // Stored before the unit is created, so that Drop still deletes the root when creation
        // fails below.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // The static_cast is unchecked and relies on the text above holding a single Ptcl in its
        // unit; a package with more particles would need another type here. Only the dynamic_cast
        // can fail, giving null for the wrong P.
        return dynamic_cast<P*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Clears root_ after deleting, so the call from TearDown does no harm when a test has already
    // dropped its tree or never made one.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    // The drawn matrix of a square map: what the ring's box is scaled from.
    Matrix3x4 PlainBox(const std::string& particle) {
        // A square map leaves the drawn matrix unscaled. The matrix is returned by value, so it
        // outlives the tree it came from.
        Projection0* plain = Made("PrjT u32 0", particle);
        if (plain == nullptr) return Matrix3x4::IDENTITY;
        plain->ExecuteUpdate(Step(1));
        return plain->m_pDrawParameter->m_WorldMatrix;
    }
    static TimeParameter Step(float s) { return TimeParameter{0.0f, 0.0f, s}; }
    PackageInstance* root_ = nullptr;
};

// Three different sizes, so a scale applied to the wrong axis can't pass unnoticed.
const std::string kSized = "bPDs u32 1 DwSz { Link u32 0 X " + Const(2) + " Y " + Const(3) + " Z " + Const(4) + " }";

}  // namespace

// The curves are constants, so reading them at time zero gives the values written in the text.
TEST_F(ProjectionParticleTest, TheRecordReadsItsMapAndRing) {
    Projection0* p = Made(Ring(1.0f, 0.2f));
    ASSERT_NE(p, nullptr);
    const Runtime::ProjectionParticle& r = *p->m_pProjectionParticle;
    EXPECT_EQ(r.GetProjectionMapType(), 2u);
    EXPECT_FLOAT_EQ(r.GetRingRadius()->GetValue(TimeParameter::ZERO), 1.0f);
    EXPECT_FLOAT_EQ(r.GetRingWidth()->GetValue(TimeParameter::ZERO), 0.2f);
}

TEST_F(ProjectionParticleTest, TheRingMapScalesTheBoxAcrossXAndZAndSetsTheInnerRadius) {
    struct Case {
        float radius, width, inner, scale;
    };
    // The rows fit scale = radius + width / 2 and inner = 0.5 - width / 2. Radius 2 with width 0.5
    // gives 2.25 and 0.25. The inner value doesn't depend on the radius, and at width 1 it reaches
    // 0, which leaves no hole.
    for (const Case& c : {Case{1.0f, 0.2f, 0.4f, 1.1f}, Case{1.0f, 1.0f, 0.0f, 1.5f}, Case{2.0f, 0.5f, 0.25f, 2.25f}}) {
        Projection0* p = Made(Ring(c.radius, c.width));
        ASSERT_NE(p, nullptr);
        // Made is given no size here, so the unscaled matrix is the identity, and each expected
        // entry is the scale itself.
        const Matrix3x4 before = Matrix3x4::IDENTITY;
        p->ExecuteUpdate(Step(1));
        const ProjectionDrawParameter<0>& d = *p->m_pDrawParameter;
        // Despite its name, m_Unused carries the ring's inner radius.
        EXPECT_FLOAT_EQ(d.m_RenderParameter.m_Unused, c.inner) << c.width;
        EXPECT_FLOAT_EQ(d.m_WorldMatrix.m[0][0], before.m[0][0] * c.scale) << "X row, width " << c.width;
        EXPECT_FLOAT_EQ(d.m_WorldMatrix.m[2][2], before.m[2][2] * c.scale) << "Z row, width " << c.width;
        EXPECT_EQ(d.m_WorldMatrix.m[1][1], 1.0f) << "the height stays";
    }
}

// The ring fields are present in the text, so this shows that they are ignored for these maps
// rather than merely absent.
TEST_F(ProjectionParticleTest, SquareAndCircleMapsKeepTheDrawMatrixAndTheInnerRadius) {
    for (const char* map : {"PrjT u32 0 ", "PrjT u32 1 "}) {
        Projection0* p = Made(std::string(map) + "RngR " + Const(1.0f) + " RngW " + Const(0.2f), kSized);
        ASSERT_NE(p, nullptr);
        // A marker no ring here would produce. If the update wrote the field for these maps, even
        // with zero, the marker would be lost.
        p->m_pDrawParameter->m_RenderParameter.m_Unused = 0.75f;
        p->ExecuteUpdate(Step(1));
        const ProjectionDrawParameter<0>& d = *p->m_pDrawParameter;
        EXPECT_EQ(d.m_RenderParameter.m_Unused, 0.75f) << map;
        // The expected matrix comes from the unit's own draw procedure with the same world matrix
        // and step, so the two can be compared byte for byte without a tolerance.
        Matrix3x4 expected;
        (p->*p->m_pDrawWork->m_pApplyDrawSRTProc)(expected, p->m_pUnitInstance->GetWorldMatrix(), Step(1));
        EXPECT_EQ(std::memcmp(&d.m_WorldMatrix, &expected, sizeof expected), 0) << map;
    }
    // The sized ring scales the sized box.
    const Matrix3x4 plain = PlainBox(kSized);
    // Made only after PlainBox has returned, because that call would have dropped this tree. The
    // factor 1.1 is 1 + 0.2 / 2.
    Projection0* ring = Made(Ring(1.0f, 0.2f), kSized);
    ASSERT_NE(ring, nullptr);
    ring->ExecuteUpdate(Step(1));
    const Matrix3x4& m = ring->m_pDrawParameter->m_WorldMatrix;
    EXPECT_FLOAT_EQ(m.m[0][0], plain.m[0][0] * 1.1f);
    EXPECT_FLOAT_EQ(m.m[1][1], plain.m[1][1]);
    EXPECT_FLOAT_EQ(m.m[2][2], plain.m[2][2] * 1.1f);
}

TEST_F(ProjectionParticleTest, BothRingRandomsAreDrawnForEveryMap) {
    // Random curves: the draws take the generator on by two for any map.
    const std::string random = "{ PrVT u32 0 Cons { CoVl f32 0 CoRS f32 0 CoRG f32 1 CoRT u32 1 } }";
    for (const char* map : {"PrjT u32 0", "PrjT u32 2"}) {
        Projection0* p = Made(std::string(map) + " RngR " + random + " RngW " + random);
        ASSERT_NE(p, nullptr) << map;
        // One draw used for both fields, or both left at the same starting value, would compare
        // equal. The square map is included because it has no use for either number.
        EXPECT_NE(p->m_RingRadiusRandom, p->m_RingWidthRandom) << map;
    }
}

TEST_F(ProjectionParticleTest, TheCommandPointsIntoTheConstantBlockOverTheBoxBuffers) {
    struct Case {
        bool two;
        uint32_t registers;
    };
    // Without UV sets no register is counted; two sets take four.
    for (const Case& c : {Case{false, 0u}, Case{true, 4u}}) {
        ParticleUnit* unit = nullptr;
        const void* block = nullptr;
        // The two kinds are separate template instances with different block layouts, so each is
        // made under its own type and only the base pointer and the block's address are carried
        // on.
        if (c.two) {
            Projection2* p = Made<Projection2>("PrjT u32 1", "UvSC u32 2 TUvS { UvCT u32 0 } TUvS { UvCT u32 0 }");
            ASSERT_NE(p, nullptr);
            unit = p, block = p->m_pDrawParameter;
        } else {
            Projection0* p = Made("PrjT u32 1");
            ASSERT_NE(p, nullptr);
            unit = p, block = p->m_pDrawParameter;
        }
        // Set by hand because ExecuteDraw adds no command for a unit whose shader is null.
        unit->m_pShader = &device_.Shader;
        unit->ExecuteUpdate(Step(1));
        BeginLayer(true);
        unit->ExecuteDraw();
        // The cast is unchecked; the type value 5 tested below confirms that the last command is
        // of this kind.
        const Command* k = static_cast<const Command*>(Renderer::m_pWorkData->m_pLastCommand);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->m_Type, 5u);
        EXPECT_EQ(k->m_pShader, &device_.Shader);
        EXPECT_EQ(k->m_pVertexBuffer, Renderer::m_pWorkData->m_pProjectionVertexBuffer);
        EXPECT_EQ(k->m_pIndexBuffer, Renderer::m_pWorkData->m_pProjectionIndexBuffer);
        // Without this the comparison above would also pass with both pointers null.
        EXPECT_NE(k->m_pVertexBuffer, nullptr);
        EXPECT_EQ(k->m_UvTransformCount, c.registers);
        // Addresses are compared, not values: the command refers to the unit's block instead of
        // copying it, so the block must stay alive and unchanged until the command has been run.
        const uint8_t* b = static_cast<const uint8_t*>(block);
        using D0 = ProjectionDrawParameter<0>;
        using D2 = ProjectionDrawParameter<2>;
        // The pointer is set even when there are no registers, so a reader must go by
        // m_UvTransformCount and not by a null test.
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(k->m_pUvTransform), b) << "kept even with no set";
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(k->m_pWorldMatrix),
                  b + (c.two ? offsetof(D2, m_WorldMatrix) : offsetof(D0, m_WorldMatrix)));
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(k->m_pVertexParameter),
                  b + (c.two ? offsetof(D2, m_VsParameters) : offsetof(D0, m_VsParameters)));
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(k->m_pBaseColor),
                  b + (c.two ? offsetof(D2, m_BaseColor) : offsetof(D0, m_BaseColor)));
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(k->m_pPixelParameter),
                  b + (c.two ? offsetof(D2, m_RenderParameter) : offsetof(D0, m_RenderParameter)));
    }
}

TEST_F(ProjectionParticleTest, NoShaderGivesNoCommandWhileTheUnitStillUpdates) {
    Projection0* p = Made(Ring(1.0f, 0.2f));
    ASSERT_NE(p, nullptr);
    p->m_pShader = nullptr;  // as a record without shader
    p->ExecuteUpdate(Step(1));
    // The inner radius, 0.5 - 0.2 / 2, is computed although nothing will be drawn.
    EXPECT_FLOAT_EQ(p->m_pDrawParameter->m_RenderParameter.m_Unused, 0.4f);
    BeginLayer(true);
    // Taken after BeginLayer, so that only ExecuteDraw can account for a change.
    const Renderer::RenderCommand::Base* before = Renderer::m_pWorkData->m_pLastCommand;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pLastCommand, before);
}

TEST_F(ProjectionParticleTest, AlphaOffsetAndThresholdFillRegisterOneAndTheVertexParametersAreZero) {
    // Blocks of the pool left full of 0xFF, handed out again last-freed first.
    std::vector<void*> blocks;
    // All eight are held at once, since freeing each in turn would hand back the same block. Bytes
    // of 0xFF read as a float are NaN, which equals nothing, so a field left unwritten in a reused
    // block fails the comparisons below.
    for (int i = 0; i < 8; ++i) {
        void* b = InstanceAllocator::Allocate(kInstanceBlockSize);
        ASSERT_NE(b, nullptr);
        std::memset(b, 0xFF, kInstanceBlockSize);
        blocks.push_back(b);
    }
    // Freed from the last to the first, so the block allocated first is also the next one handed
    // out.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) InstanceAllocator::Deallocate(*it);
    Projection0* p = Made("PrjT u32 1", "bPAo u32 1 AOff " + Const(0.5f) + " bPAt u32 1 ATes " + Const(0.25f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(Step(1));
    const ProjectionDrawParameter<0>& d = *p->m_pDrawParameter;
    EXPECT_EQ(d.m_RenderParameter.AlphaOffset, 0.5f) << "register 1.z, unscaled";
    EXPECT_EQ(d.m_RenderParameter.AlphaTestThreshold, 0.25f) << "register 1.w";
    EXPECT_EQ(d.m_VsParameters.x, 0.0f);
    EXPECT_EQ(d.m_VsParameters.y, 0.0f);
    EXPECT_EQ(d.m_VsParameters.z, 0.0f);
    EXPECT_EQ(d.m_VsParameters.w, 0.0f);
    // This drops the first tree, so p and d must not be used from here on. The pool now also holds
    // blocks with the old 0.5 and 0.25.
    Projection0* off = Made("PrjT u32 1");
    ASSERT_NE(off, nullptr);
    off->ExecuteUpdate(Step(1));
    EXPECT_EQ(off->m_pDrawParameter->m_RenderParameter.AlphaOffset, 0.0f) << "off: zero, not what the pool held";
    EXPECT_EQ(off->m_pDrawParameter->m_RenderParameter.AlphaTestThreshold, 0.0f);
}

// A ring decal in the first unit and a quad in the second, both played by
// the package's timeline.
const char kDecalAndQuad[] = R"(
Guid tag MIRN
Ver  u32 0x01010101
Name str "decal"
Pack {
  PvSx f32 1  PvSy f32 1  PvSz f32 1
  EMT u32 1
  TimC u32 1
  Tmln { Len u32 60 TlIC u32 2
         TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 60 LCT u32 0 }
         TmlI { TgtI u32 1 bEna u32 1 StFr u32 0 EdFr u32 60 LCT u32 0 } }
  UniC u32 2
  Unit { Ptcl { PrV1 u32 10 DatP { PrjT u32 2 RngR { PrVT u32 0 Cons { CoVl f32 1 } }
                                              RngW { PrVT u32 0 Cons { CoVl f32 0.2 } } } } }
  Unit { Ptcl { PrV1 u32 9 DatP { } } }
  SchA { TlNo u32 0 }
}
)";

// The single draw runs the projection list before the normal list of the
// same package; a layer draw runs only the normal list.
TEST_F(ProjectionParticleTest, TheSingleDrawDrawsTheDecalBeforeTheQuadBatchAndALayerOnlyTheQuad) {
    // The image stays alive until after DeleteDataObject. The package names no textures, so it is
    // loaded without a listener.
    std::string image = VfxbFromText(kDecalAndQuad);
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    EngineDrawParameter d{};
    d.m_ViewMask = 0xFFFFFFFFu;
    d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
    // The index counts of the draws, in order.
    auto draws = [&] {
        std::vector<unsigned> counts;
        for (const std::string& call : device_.Matching("DrawIndexed")) {
            unsigned type = 0, first = 0, count = 0, used = 0;
            // The third number is the index count. A call that doesn't yield all four numbers is
            // left out, which then shows as a missing draw.
            if (std::sscanf(call.c_str(), "DrawIndexed %u %u %u %u", &type, &first, &count, &used) == 4)
                counts.push_back(count);
        }
        return counts;
    };
    // Repeated over frames so that entries left over from the previous one would show up as extra
    // counts.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        Update(EngineUpdateParameter{1.0f, nullptr});
        SetupDraw();
        SetupDrawByView(eDrawViewType(0), d);
        // The log is emptied before each kind of draw, so draws() sees that call alone. All three
        // share the one setup above.
        device_.Calls.clear();
        DrawSingle(h, true);
        EXPECT_EQ(draws(), (std::vector<unsigned>{36u, 6u})) << "the decal's box, then the quad's batch";
        // The box's depth state: tested (the opposite way), never written.
        std::string depth;
        // Keeps the last depth state set before the first draw, which is the one in force for the
        // decal; stopping there keeps the quad's state out. If none was set, the string stays
        // empty and the check fails.
        for (const std::string& call : device_.Calls) {
            if (call.rfind("SetDepthState", 0) == 0) depth = call;
            if (call.rfind("DrawIndexed", 0) == 0) break;
        }
        EXPECT_EQ(depth, "SetDepthState 1 0 1");
        device_.Calls.clear();
        DrawLayer(eDrawLayerType(0), true);
        EXPECT_EQ(draws(), (std::vector<unsigned>{6u})) << "the layer draw has no decal";
        device_.Calls.clear();
        // The layer and projection draws together cover what the single draw does, so a caller
        // using only layers gets no decal.
        DrawProjection();
        EXPECT_EQ(draws(), (std::vector<unsigned>{36u})) << "the projection draw has only the decal";
    }
    // The instance is deleted before the package it plays.
    DeleteInstance(h);
    Update(EngineUpdateParameter{1.0f, nullptr});
    DeleteDataObject(o);
}

}  // namespace effects_test
