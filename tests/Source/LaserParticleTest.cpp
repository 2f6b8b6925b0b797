// The laser particle: the reciprocal square root estimate, the beam seen
// from the side, its record, the extra pool block and its draw.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/LaserParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

class LaserParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // Builds a root with one unit holding one laser particle and returns that particle's unit, or
    // null if a step fails. It leaves root_, unit_ and blocks_ for the test, which deletes the
    // root itself.
    LaserParticleUnit* Made(const std::string& kind) {
        PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 3 DatP { " + kind + " } }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        // Read after the root is made, so the rise from here counts the unit's blocks alone.
        blocks_ = InstanceAllocator::GetUseBlockCount();
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        return static_cast<LaserParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
    uint32_t blocks_ = 0;
};

const char* kLaser = "Wid { PrVT u32 0 Cons { CoVl f32 0.5 } } Len { PrVT u32 0 Cons { CoVl f32 2 } }";

}  // namespace

// The exact value is 0.5, so the estimate is about 3.4 per cent low. One Newton step, 0.48311 *
// (1.5 - 0.5 * 4 * 0.48311 * 0.48311), gives 0.49915, less than 0.2 per cent low.
TEST(LaserEstimate, FourGivesTheEstimateAndItsRefinement) {
    EXPECT_NEAR(LaserInvSqrtEstimate(4.0f), 0.48311f, 1e-5f);
    EXPECT_NEAR(LaserInvSqrt(4.0f), 0.49915f, 1e-5f);
}

TEST_F(LaserParticleTest, ABeamSeenFromTheSideSpansItsAxisAndItsWidth) {
    LaserParticleUnit* p = Made(kLaser);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_pExtraBlock, nullptr);
    EXPECT_EQ(p->m_pLaserParticle->GetWidth()->GetValue(TimeParameter::ZERO), 0.5f);
    ASSERT_EQ(unit_->GetWorldMatrix().Row(3).x, 0.0f);
    // Axis and width are set by hand, without ExecuteUpdate, so the result rests on CreateVertex
    // alone. With the eye on X and the beam along Y, the width must open along Z.
    p->m_HalfAxis = {0, 1, 0};
    p->m_Width = 0.5f;
    VertexShape<1> v[8];
    p->CreateVertex(v, {10, 0, 0});
    // The half axis reaches 1 to each end and the width 0.5 to each side, so the body is 2 long
    // and 1 wide. Only z depends on the reciprocal root estimate, hence its wider tolerance.
    const float y[4] = {-1, -1, 1, 1}, z[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
    for (int k = 2; k <= 5; ++k) {  // the body; the estimate is within 0.2 per cent
        EXPECT_NEAR(v[k].m_Position[0], 0.0f, 1e-6f) << k;
        EXPECT_NEAR(v[k].m_Position[1], y[k - 2], 1e-6f) << k;
        EXPECT_NEAR(v[k].m_Position[2], z[k - 2], 0.5f * 0.002f) << k;
    }
    // The caps: one width beyond each end, towards the eye's view of it.
    EXPECT_LT(v[0].m_Position[1], -1.0f);
    EXPECT_GT(v[7].m_Position[1], 1.0f);
    // v runs from 0 to 500 over the first cap, stays at 500 along the body and reaches 1000 at the
    // far end, so the caps share out the texture and the body repeats its middle row.
    const int16_t u[8] = {0, 1000, 0, 1000, 0, 1000, 0, 1000}, vv[8] = {0, 0, 500, 500, 500, 500, 1000, 1000};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(v[k].m_Uv.m_UvSet[0].m_UV[0], u[k]) << k;
        EXPECT_EQ(v[k].m_Uv.m_UvSet[0].m_UV[1], vv[k]) << k;
    }
    DeleteRoot(root_);
}

TEST_F(LaserParticleTest, AnUpdateAndADrawWriteEightVerticesAndEighteenIndices) {
    LaserParticleUnit* p = Made(kLaser);
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, 1.0f});
    // The record's length is 2 and the half axis takes half of it, hence the factor 1.
    EXPECT_EQ(p->m_HalfAxis.y, unit_->GetWorldMatrix().m[1][1] * 1.0f);
    EXPECT_EQ(p->m_Width, 0.5f * unit_->GetAxisScaleWithoutBaseAxis());
    BeginLayer(false);
    // Read after BeginLayer so that the differences below count only what ExecuteDraw writes.
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
    p->ExecuteDraw();
    // Here 36 is the size of one vertex; in the next check it is the bytes of eighteen 16-bit
    // indices.
    ASSERT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertices, 8 * 36);
    ASSERT_EQ(Renderer::m_pWorkData->m_pIndexWrite - indices, 36);
    uint16_t idx[18];
    std::memcpy(idx, indices, sizeof idx);
    // Three quads of two triangles each, over vertices 0 to 3, 2 to 5 and 4 to 7. Neighbours share
    // a pair, so eight vertices are enough.
    const uint16_t want[18] = {3, 1, 0, 0, 2, 3, 5, 3, 2, 2, 4, 5, 7, 5, 4, 4, 6, 7};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(idx[i], want[i]) << i;
    DeleteRoot(root_);
}

TEST_F(LaserParticleTest, TheExtraBlockIsTakenAndGivenBack) {
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    ASSERT_NE(Made(kLaser), nullptr);
    const uint32_t laser = InstanceAllocator::GetUseBlockCount() - blocks_;
    DeleteRoot(root_);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), before) << "every block back, the extra one too";
    // The same unit with a line particle: one block fewer.
    PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 1 DatP { } }"}, ""));
    ASSERT_NE(root, nullptr);
    const uint32_t at = InstanceAllocator::GetUseBlockCount();
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0),
                                               GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                               Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(u, nullptr);
    root->Push(u);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount() - at, laser - 1);
    DeleteRoot(root);
}

TEST_F(LaserParticleTest, WithoutTheExtraBlockTheUnitIsDisabled) {
    ASSERT_NE(Made(kLaser), nullptr);
    // Measures how many blocks a complete laser unit takes; the pool is later left one short of
    // that.
    const uint32_t laser = InstanceAllocator::GetUseBlockCount() - blocks_;
    DeleteRoot(root_);
    // The root needs blocks of its own, so it is made before the pool is drained.
    PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 3 DatP { " + std::string(kLaser) + " } }"}, ""));
    ASSERT_NE(root, nullptr);
    std::vector<void*> held;
    while (void* b = InstanceAllocator::Allocate(16)) held.push_back(b);
    // Written as i + 1 < laser, the loop frees laser - 1 blocks without the unsigned subtraction
    // that would wrap round at 0.
    for (uint32_t i = 0; i + 1 < laser; ++i) {  // all but the extra block
        InstanceAllocator::Deallocate(held.back());
        held.pop_back();
    }
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0),
                                               GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                               Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(u, nullptr);
    auto* p = static_cast<LaserParticleUnit*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pExtraBlock, nullptr);
    EXPECT_FALSE(u->IsAlive());
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    // Both calls must still be possible on a unit that lacks its extra block; the unchanged write
    // pointer shows that no vertex came out.
    p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, 1.0f});
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertices) << "nothing drawn";
    // The unit was never pushed to the root, so it is deleted here by hand.
    InstanceAllocator::Delete(u);
    for (void* b : held) InstanceAllocator::Deallocate(b);
    DeleteRoot(root);
}

}  // namespace effects_test
