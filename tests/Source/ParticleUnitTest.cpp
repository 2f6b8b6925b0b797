// The particle base: what its construction chooses and draws, the empty
// pool, the alpha bytes, the colour with lighting, the depth bias and the
// vertex colour conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;
using P = MIRNCore::ParticleUnit;

namespace effects_test {
namespace {

// Creates particle units from chunk text and checks what the constructor leaves behind: chosen
// procedures, stored values, random draws and pool blocks. Made hands the unit to a package root
// kept in root_, and ExpectReleased deletes that root and compares the pool with the count taken
// in SetUp, so most tests run these two as a pair. Two tests create their units by hand, because
// they need the generator or the pool in a particular state beforehand. The last two leave the
// package out: one submits geometry through a job embedded in the unit, the other converts colours
// directly.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
// Takes finished curve texts rather than numbers, so one axis can mix a moving component with
// fixed ones, as the case for entry 19 does.
std::string Axis(const char* tag, const std::string& x, const std::string& y, const std::string& z) {
    return std::string(tag) + " { Link u32 0 X " + x + " Y " + y + " Z " + z + " }";
}
// Linear from -1 at frame 0 to 1 at frame 2.
const char* kRamp = "{ PrVT u32 1 Easi { EasC u32 0 EaTL f32 2 EaVS f32 -1 EaVE f32 1 } }";

class ParticleUnitTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
        // Taken after the core has started, so blocks in use by then belong to the baseline and
        // are not counted as leaks.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    // The first particle unit of a one-particle unit of the variety given.
    ParticleUnit* Made(const std::string& particle, UnitInstance** unit = nullptr) {
        PackageInstance* root = Root(Package({}, {"Ptcl { " + particle + " }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        // The root owns the unit from here, so deleting the root also releases the unit's blocks.
        // The optional unit pointer is borrowed and ends with it.
        root->Push(u);
        if (unit != nullptr) *unit = u;
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    // Needs a Made that succeeded, since root_ is used unchecked. The count is compared after the
    // deletion, so a block that the unit failed to give back shows up here.
    void ExpectReleased() {
        DeleteRoot(root_);
        root_ = nullptr;
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    uint32_t baseline_ = 0;
    PackageInstance* root_ = nullptr;
};

}  // namespace

TEST_F(ParticleUnitTest, TheTransformModesPickTheirCombinedEntryAndAConstantSizeStandsOnTheDiagonal) {
    // Entry = 9 * size + 3 * rotation + position, each 0 for off, 1 for fixed, 2 for animated: 13
    // = 9 + 3 + 1, 26 = 18 + 6 + 2, 19 = 18 + 0 + 1. In the last case only X of the size moves,
    // which is enough to make the whole size animated.
    const struct {
        std::string curves;
        int entry;
    } cases[] = {
        {"", 0},
        {"bPDs u32 1 bPDr u32 1 bPDp u32 1 " + Axis("DwSz", Const(2), Const(3), Const(4)) + " " +
             Axis("DwRt", Const(0), Const(0), Const(0)) + " " + Axis("DwPs", Const(1), Const(1), Const(1)),
         13},
        {"bPDs u32 1 bPDr u32 1 bPDp u32 1 " + Axis("DwSz", kRamp, kRamp, kRamp) + " " +
             Axis("DwRt", kRamp, kRamp, kRamp) + " " + Axis("DwPs", kRamp, kRamp, kRamp),
         26},
        {"bPDs u32 1 " + Axis("DwSz", kRamp, Const(1), Const(1)) + " bPDp u32 1 " +
             Axis("DwPs", Const(1), Const(1), Const(1)),
         19},
    };
    for (const auto& c : cases) {
        ParticleUnit* p = Made("PrV1 u32 2 " + c.curves);
        ASSERT_NE(p, nullptr) << c.entry;
        ASSERT_NE(p->m_pDrawWork, nullptr);
        EXPECT_EQ(p->m_pDrawWork->m_SRTIndex, c.entry);
        EXPECT_TRUE(p->m_pDrawWork->m_pApplyDrawSRTProc == P::pApplyDrawSRTProcTbl[c.entry]) << c.entry;
        // Entry 13 is the one case here with a fixed size, whose matrix is ready after
        // construction without any draw.
        if (c.entry == 13) {
            EXPECT_EQ(p->m_pDrawWork->m_SizeMatrix.m[0][0], 2.0f);
            EXPECT_EQ(p->m_pDrawWork->m_SizeMatrix.m[1][1], 3.0f);
            EXPECT_EQ(p->m_pDrawWork->m_SizeMatrix.m[2][2], 4.0f);
            EXPECT_EQ(p->m_pDrawWork->m_SizeMatrix.m[0][1], 0.0f);
        }
        ExpectReleased();
    }
}

TEST_F(ParticleUnitTest, AlphaOffsetsScaleForShapesAndNotForModels) {
    ParticleUnit* quad = Made("PrV1 u32 9 DatP { } bPAo u32 1 AOff " + Const(0.5f));
    ASSERT_NE(quad, nullptr);
    // (0.5 + 1) * 127 = 190.5, stored as a float; truncation to a byte happens later, in
    // ApplyParameter.
    EXPECT_FLOAT_EQ(quad->m_AlphaOffset, 190.5f);
    EXPECT_TRUE(quad->m_pDrawWork->m_pGetAlphaOffsetProc == &P::GetAlphaOffset_Const);
    ExpectReleased();
    ParticleUnit* model = Made("PrV1 u32 5 DatP { } bPAo u32 1 AOff " + Const(0.5f));
    ASSERT_NE(model, nullptr);
    // For a model the offset stays in its own units.
    EXPECT_FLOAT_EQ(model->m_AlphaOffset, 0.5f);
    ExpectReleased();

    // Animated, on a shape: -1, 0 and 1 give 0, 127 and 254.
    ParticleUnit* ramp = Made(std::string("PrV1 u32 9 DatP { } bPAo u32 1 AOff ") + kRamp);
    ASSERT_NE(ramp, nullptr);
    ASSERT_TRUE(ramp->m_pDrawWork->m_pGetAlphaOffsetProc == &P::GetAlphaOffset_AlwaysShape);
    const float expected[] = {0, 127, 254};
    for (int f = 0; f < 3; ++f) {
        // Frames 0, 1 and 2 are the start, middle and end of the ramp.
        const TimeParameter t = {float(f), float(f), 1.0f};
        EXPECT_NEAR(ramp->GetAlphaOffset_AlwaysShape(t), expected[f], 1e-3f) << f;
    }
    ExpectReleased();
}

TEST_F(ParticleUnitTest, TextureLayerRandomValuesAreDrawnForTheStageMasksLayersOnly) {
    // The lower bound is above zero, so a drawn value cannot be mistaken for a field that was left
    // at 0.
    const std::string slot = "{ bEbl u32 1 TxNo " + Random(0.25f, 5) + " }";
    ParticleUnit* p = Made("PrV1 u32 9 DatP { } TCo1 " + slot + " TPlt " + slot);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_TextureStageMask, 0x21);
    EXPECT_GE(p->m_ColorTextureNoRandom[0], 0.25f);
    EXPECT_GE(p->m_PaletteTextureNoRandom, 0.25f);
    // Layers outside the mask hold 0, not leftover memory, so the constructor has to clear them
    // even though it draws nothing for them.
    EXPECT_EQ(p->m_ColorTextureNoRandom[1], 0.0f);
    EXPECT_EQ(p->m_ColorTextureNoRandom[2], 0.0f);
    EXPECT_EQ(p->m_Distortion1TextureNoRandom, 0.0f);
    EXPECT_EQ(p->m_NormalTextureNoRandom, 0.0f);
    EXPECT_EQ(p->m_ReflectionTextureNoRandom, 0.0f);
    ExpectReleased();
}

TEST_F(ParticleUnitTest, ApplyParameterStoresTheTruncatedAlphaBytes) {
    ParticleUnit* p = Made("PrV1 u32 2");
    ASSERT_NE(p, nullptr);
    // Both procedures are replaced by the ones that return the stored member, so the values set in
    // the loop reach ApplyParameter directly.
    p->m_pDrawWork->m_pGetAlphaOffsetProc = &P::GetAlphaOffset_Const;
    p->m_pDrawWork->m_pGetAlphaTestThresholdProc = &P::GetAlphaTestThreshold_Const;
    RenderParameterShape shape = {{7, 8, 9, 9}};
    // 254.9 becomes 254 because the fraction is cut, not rounded. The other two need handling
    // before the cast: converting a negative float or a NaN to an unsigned byte is undefined in
    // C++.
    for (const auto& c : {std::pair<float, int>{254.9f, 254}, {-3.0f, 0}, {std::nanf(""), 0}}) {
        p->m_AlphaOffset = c.first;
        p->m_AlphaTestThreshold = 12.7f;
        p->ApplyParameter(shape, TimeParameter::ZERO);
        EXPECT_EQ(shape.m_Bytes[2], c.second) << c.first;
        EXPECT_EQ(shape.m_Bytes[3], 12);
        EXPECT_EQ(shape.m_Bytes[0], 7) << "bytes 0 and 1 are the texture property's";
        EXPECT_EQ(shape.m_Bytes[1], 8);
    }
    ExpectReleased();
}

TEST_F(ParticleUnitTest, UvSetsDrawForAtMostSixSets) {
    // Returns how many generator steps it takes to create a unit with the given set count.
    auto drawsFor = [&](int count) {
        std::string sets;
        // Seven sets are written whatever the count, so the results differ through UvSC alone and
        // a count of 7 has real data behind it.
        for (int i = 0; i < 7; ++i) sets += " TUvS { Rot " + Const(0.5f) + " }";
        PackageInstance* root =
            Root(Package({}, {"Ptcl { PrV1 u32 2 UvSC u32 " + std::to_string(count) + sets + " }"}, ""));
        const RandomGenerator before = root->m_Random;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        RandomGenerator replay = before;
        int steps = 0;
        // Steps a copy of the earlier generator until its state word meets the root's. The limit
        // of 1000 keeps a mismatch from looping for ever.
        while (replay.W() != root->m_Random.W() && steps < 1000) {
            replay.Next();
            ++steps;
        }
        // This unit was not pushed to the root, so it is deleted by hand, and before the root it
        // was created with.
        InstanceAllocator::Delete(u);
        DeleteRoot(root);
        return steps;
    };
    const int none = drawsFor(0), six = drawsFor(6), seven = drawsFor(7);
    // The rotation curves are constant, yet six sets use more steps than none: the draws are made
    // for each set, random or not.
    EXPECT_GT(six, none);
    EXPECT_EQ(seven, six) << "a count of 7 draws for six sets";
    // Subtracting the draws unrelated to UV sets leaves the cost of the sets: three must cost half
    // of six, so each set takes the same number.
    EXPECT_EQ(drawsFor(3) - none, (six - none) / 2);
}

TEST_F(ParticleUnitTest, AnEmptyPoolLeavesNoDrawWorkDrawsNothingAndDisablesTheUnit) {
    // The size curves are random, so a unit that did get its draw work would move the generator
    // and fail the check below.
    PackageInstance* root = Root(Package(
        {}, {"Ptcl { PrV1 u32 2 bPDs u32 1 " + Axis("DwSz", Random(0, 1), Random(0, 1), Random(0, 1)) + " }"}, ""));
    ASSERT_NE(root, nullptr);
    std::vector<void*> held;
    while (void* b = InstanceAllocator::Allocate(16)) held.push_back(b);
    // Exactly three free blocks let the creation get as far as the particle unit; its draw work is
    // the fourth request and finds the pool empty.
    for (int i = 0; i < 3; ++i) {  // the unit, its work block and the particle unit
        InstanceAllocator::Deallocate(held.back());
        held.pop_back();
    }
    const uint32_t w = root->m_Random.W();
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    UnitInstance* u =
        root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT, -1,
                                 Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    // Creation still returns a unit when the draw work is missing; the failure shows in IsAlive
    // instead.
    ASSERT_NE(u, nullptr);
    ParticleUnit* p = static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pDrawWork, nullptr);
    EXPECT_EQ(root->m_Random.W(), w);
    EXPECT_FALSE(u->IsAlive());
    const uint32_t used = InstanceAllocator::GetUseBlockCount();
    // The slot is cleared first, so deleting the unit below does not delete the particle a second
    // time.
    static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0] = nullptr;
    InstanceAllocator::Delete(p);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), used - 1) << "only the object's block";
    InstanceAllocator::Delete(u);
    // The blocks held back have to be returned before the final count can match the baseline.
    for (void* b : held) InstanceAllocator::Deallocate(b);
    DeleteRoot(root);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
}

TEST_F(ParticleUnitTest, LightingScalesTheColourByTheLightTerms) {
    ParticleUnit* p = Made("PrV1 u32 2 ApLD u32 100 ApLE u32 30");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_pDrawWork->m_pApplyDrawColorProc == &P::ApplyDrawColor_Disable_LightOn);
    for (int i = 0; i < 3; ++i) {
        // With the percentages 100 and 30 in the chunk text, each channel becomes 1 * (0.5 * 1.0 +
        // 0.3 * 0.3) = 0.59. Alpha is not lit and stays 0.8.
        root_->m_DirectionalLightData[i] = 0.5f;
        root_->m_EnvironmentLightData[i] = 0.3f;
    }
    Vector4 out;
    p->ApplyDrawColor(out, {1, 1, 1, 0.8f}, TimeParameter::ZERO);
    EXPECT_NEAR(out.x, 0.59f, 1e-5f);
    EXPECT_NEAR(out.y, 0.59f, 1e-5f);
    EXPECT_NEAR(out.z, 0.59f, 1e-5f);
    EXPECT_FLOAT_EQ(out.w, 0.8f);
    ExpectReleased();

    ParticleUnit* constant = Made("PrV1 u32 2 bPDc u32 1 DwCl { Rgba { Key ckey 0 0.5 0.25 1 1 BPos u32 1 } }");
    ASSERT_NE(constant, nullptr);
    ASSERT_TRUE(constant->m_pDrawWork->m_pApplyDrawColorProc == &P::ApplyDrawColor_Const_LightOff);
    constant->ApplyDrawColor(out, {2, 2, 2, 0.5f}, TimeParameter::ZERO);
    // Compared with the colour the constructor stored, so this checks the multiplication and not
    // how the colour key is read.
    EXPECT_FLOAT_EQ(out.x, constant->m_pDrawWork->m_Color.x * 2);
    EXPECT_FLOAT_EQ(out.w, constant->m_pDrawWork->m_Color.w * 0.5f);
    ExpectReleased();
}

TEST_F(ParticleUnitTest, DepthBiasGrowsWithTheApproximateDistance) {
    UnitInstance* u = nullptr;
    ParticleUnit* p = Made("PrV1 u32 2 DBis f32 0.01 DBDS f32 0.1", &u);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_pDrawWork->m_pGetDepthBiasProc == &P::GetDepthBias_oxo);
    Vector3 camera = Vector3::ZERO;
    const Vector3* saved = Renderer::m_pWorkData->m_pCameraPosition;
    // The renderer now points at a local variable, so the saved pointer has to be put back before
    // this test ends.
    Renderer::m_pWorkData->m_pCameraPosition = &camera;
    // At distance 4 the bias is still the plain 0.01, at 10 it is barely larger, and at 400 the
    // distance part dominates.
    const struct { float distance, bias; } cases[] = {{4, 0.01f}, {400, 0.41225f}, {10, 0.01025f}};
    for (const auto& c : cases) {
        u->m_pCurrentWorldMatrix->SetRow(3, {c.distance, 0, 0});
        EXPECT_NEAR(p->GetDepthBias(), c.bias, 1e-6f) << c.distance;
    }
    // Set to a value unlike the unit's own 0.01, so the result shows that this procedure leaves
    // the unit's bias out.
    root_->m_DepthBiasOffset = 0.25f;
    p->m_pDrawWork->m_pGetDepthBiasProc = &P::GetDepthBias_xxx;
    EXPECT_EQ(p->GetDepthBias(), 0.25f) << "the package's bias only";
    Renderer::m_pWorkData->m_pCameraPosition = saved;
    ExpectReleased();
}

namespace {

// One quad of four 36-byte vertices through an embedded job.
class EmbeddedQuad : public ParticleUnit {
public:
    // The job is a member built around this object and calls back into its Write, so the quad has
    // to stay in place while its job is in use.
    explicit EmbeddedQuad(IShader* shader) : job(this) {
        m_pShader = shader;
        m_RenderState = kShapeState;
    }
    // 36 bytes per vertex, 4 vertices, 6 indices; these must agree with what Write fills in.
    // Returns false if the job was already submitted in this pass.
    bool Draw() { return SubmitGeometry(*this, job, &EmbeddedQuad::Write, 36, 4, 6); }
    void Write(const DrawJobParameter& p) {
        ++writes;
        base = p.m_BaseVertex;
        std::memset(p.m_pVertex, 0, 4 * 36);
        // Two triangles that share the edge between vertices 1 and 2.
        const uint16_t order[6] = {0, 1, 2, 2, 1, 3};
        for (int i = 0; i < 6; ++i) {
            // Indices count from the start of the batch, so the base is added: a second quad with
            // base 4 writes 4, 5, 6, 6, 5, 7.
            const uint16_t v = uint16_t(p.m_BaseVertex + order[i]);
            // The index pointer is addressed in bytes, so each 16-bit index is copied in at twice
            // its position.
            std::memcpy(p.m_pIndex + 2 * i, &v, 2);
        }
    }
    JobQueue_CreateGeometry<DrawJobParameter, EmbeddedQuad> job;
    int writes = 0;
    // 99 is a base no quad here is given, so it remains visible if Write has not run.
    uint32_t base = 99;
};

}  // namespace

TEST_F(ParticleUnitTest, AnEmbeddedJobIsPushedOncePerPassAndASecondDrawReservesNothing) {
    BeginLayer(false);
    EmbeddedQuad a(&device_.Shader), b(&device_.Shader);
    // The counter is global and may already have counted, so the checks use the difference.
    const uint32_t before = g_ParticleDoubleDrawCount;
    ASSERT_TRUE(a.Draw());
    EXPECT_EQ(a.writes, 1);
    EXPECT_EQ(a.base, 0u);
    // Taken after the first draw, so any movement of the write pointer would come from the refused
    // second draw.
    const uint8_t* write = Renderer::m_pWorkData->m_pVertexWrite;
    EXPECT_FALSE(a.Draw()) << "the second draw of the pass";
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, write) << "nothing reserved";
    EXPECT_EQ(a.writes, 1);
    EXPECT_EQ(g_ParticleDoubleDrawCount, before + 1);
    ASSERT_TRUE(b.Draw());
    // Both quads share a shader and render state, so b joins the batch behind the four vertices of
    // a.
    EXPECT_EQ(b.base, 4u) << "equal keys continue the batch";
    // A new layer makes the same job available again, without adding to the double-draw count.
    BeginLayer(false);
    EXPECT_TRUE(a.Draw()) << "a new pass";
    EXPECT_EQ(a.writes, 2);
    EXPECT_EQ(g_ParticleDoubleDrawCount, before + 1);
}

TEST(ConvertColor, ScalesClampsAndTruncates) {
    // Channels are multiplied by 1000, held to 0..10000 and truncated: 12.5 gives 12500 and is
    // held to 10000, 0.0019 gives 1.9 and becomes 1, 0.9999 gives 999. A NaN comes out as 0.
    const struct {
        Vector4 in;
        int16_t out[4];
    } cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, {1000, 500, 0, 1000}},
        {{12.5f, -0.2f, 0.0004f, 2.0f}, {10000, 0, 0, 2000}},
        {{0.0019f, std::numeric_limits<float>::quiet_NaN(), 10.0f, 0.9999f}, {1, 0, 10000, 999}},
    };
    for (const auto& c : cases) {
        VertexColor v{};
        ConvertColor(v, c.in);
        EXPECT_EQ(v.r, c.out[0]);
        EXPECT_EQ(v.g, c.out[1]);
        EXPECT_EQ(v.b, c.out[2]);
        EXPECT_EQ(v.a, c.out[3]);
    }
}

}  // namespace effects_test
