// The camera-facing trail: its record, the square-root estimate, the choice
// of its procedures, the base-point history, the per-point widths, colours
// and UV words, its indices and its draw budgets, and the faults of short
// trails and failed scratch reservations.
#include <gtest/gtest.h>

#include <algorithm>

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
#include "Core/Engine/Particle/TrailParticleUnitBillboard.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// N is the number of UV sets. Made writes the same N into the UvSC chunk, because nothing checks
// that the vertex layout chosen here agrees with the package it loads.
template <int N>
using Trail = TrailParticleUnit_Billboard<VertexShape<N>>;

// std::to_string writes six decimals, so a value below about 0.0000005 would reach the package as
// 0.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
// A single key at time 0 makes the colour the same at every frame, so tests can compare it with
// plain numbers.
std::string Color(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
// Reads the float's bit pattern through memcpy, which avoids aliasing trouble. Comparing bits
// tells 0 from the tiny estimate exactly and would also work for a sentinel that happened to be
// NaN.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Drives one trail at three depths: Step runs just the base-point procedure, PointUpdate just the
// width, colour and UV procedure, and ExecuteUpdate the whole frame. Made builds the trail and
// leaves its unit in unit_, which the other helpers and most tests then use.
class TrailParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        Start(Record());
    }
    // Works on a copy because the caller's record is const, and sets the object limit to 64
    // whichever record comes in, so the derived budget fixture gets the same limit.
    void Start(const EngineInitializeParameter& record) {
        EngineInitializeParameter r = record;
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // A one-unit package whose particle is a trail with the chunks given.
    template <int N>
    Trail<N>* Made(const std::string& trail, BaseInstance* parent = nullptr) {
        // The chunks matter only while root_ is null. Once a package is loaded, a further call
        // adds another instance of its first unit and ignores the string, so a test that changes
        // chunks must set root_ to null first.
        std::string sets = " UvSC u32 " + std::to_string(N);
        for (int i = 0; i < N; ++i) sets += " TUvS { Scl { X " + Const(1) + " Y " + Const(1) + " } }";
        if (root_ == nullptr) {
            root_ = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 12" + sets + " DatP { " + trail + " } }"}, ""));
            if (root_ == nullptr) return nullptr;
        }
        // An endless life keeps the unit from running out of time while a test feeds it any frame
        // numbers it likes. Without a given parent the unit hangs directly under the package
        // instance.
        const InstanceCreateParameter parameter = {parent != nullptr ? parent : root_, 0.0f, 0.0f, 1.0f, 100.0f,
                                                   eLifeControlType_Endless};
        UnitInstance* u = root_->CreateUnitInstance(nullptr, parameter, root_->m_pPackageData->GetUnit(0),
                                                    GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                                    Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        (parent != nullptr ? parent : root_)->Push(u);
        // unit_ names the newest unit. A test that uses an earlier one as a parent must save the
        // pointer before it calls Made again.
        unit_ = u;
        // Both casts are unchecked: the package must hold a unit with exactly one particle and
        // nothing else, and that particle must be a trail with N UV sets, or the pointer returned
        // is of the wrong type.
        return static_cast<Trail<N>*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Replaces the translation row alone, then clears the flag of the cached inverse. Without
    // that, a history kept in this unit's frame could still be computed with the inverse of its
    // old place.
    void MoveTo(UnitInstance* u, const Vector3& p) {
        u->m_pCurrentWorldMatrix->SetRow(3, p);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    // One frame of base points: a fresh page, then the procedure installed.
    template <int N>
    void Step(Trail<N>* p, float step, float at = 0.0f) {
        // The flip comes first so that the new array lands in a fresh page while the last one is
        // still there to copy from. Both the unit's clock and the time argument are set to the
        // same frame. The procedure is read from the object at each step, so one that replaces
        // itself takes effect at the next call.
        CacheAllocator::FlipPage();
        unit_->m_Time.totalFrame = at;
        const TimeParameter time = {at, at, step};
        const typename Trail<N>::BasePointProc proc = p->m_OnCreateBasePoint;
        (p->*proc)(time);
    }
    template <int N>
    static void PointUpdate(Trail<N>* p, const TextureTransformUvSet<N>& uv, float scale) {
        // Calls the bound procedure directly with the UV set and scale given. No base points are
        // recorded and no positions spread, so values a test puts into the particle beforehand,
        // such as the trail length, are the ones used.
        const typename Trail<N>::UpdateProc proc = p->m_OnExecuteUpdate;
        (p->*proc)(TimeParameter::ZERO, uv, scale);
    }
    void FillPage() {
        // Takes blocks of 16 bytes until one is refused, so not even a single base point still
        // fits in the current page.
        while (CacheAllocator::Allocate(16) != nullptr) {
        }
    }
    // The loaded package, kept between calls of Made. Setting it to null makes the next call load
    // a new one.
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

// Three points with every width factor 1. Tests append chunks to it, and a later chunk of the same
// name wins: appending PtCn 4 gives four points.
const std::string kPlain = "PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);

}  // namespace

// The results fit halving the float's bits and adding 0x1FC00000. For 9 the bits 0x41100000 become
// 0x20880000, and the sum 0x40480000 is 3.125. Even powers of two come out exact, and -4 gives 2,
// so the sign does not count.
TEST(TrailEstimate, HalvesTheExponentAndMapsZeroToTheTinyFloat) {
    const struct {
        float in, out;
    } cases[] = {{1, 1}, {4, 2}, {0.25f, 0.5f}, {2, 1.5f}, {9, 3.125f}, {100, 10.25f}, {-4, 2}};
    for (const auto& c : cases) EXPECT_EQ(approxSqrt(c.in), c.out) << c.in;
    // For 0 the halved bits are 0 and just the added constant remains, a float of about 8e-20.
    // Later tests meet this value as the segment length of a unit that stands still.
    EXPECT_EQ(Bits(approxSqrt(0.0f)), 0x1FC00000u);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(0, {1, 0, 0});
    m.SetRow(1, {0, 3, 0});
    m.SetRow(2, {0, 0, 2});
    // The rows have squared lengths 1, 9 and 4. The longest decides, and its root is the estimate
    // 3.125 rather than 3.
    EXPECT_EQ(TrailMatrixScale(m), 3.125f);
}

TEST_F(TrailParticleTest, TheRecordKeepsItsDefaultsAndReadsItsChunks) {
    Runtime::TrailParticle none;
    // An empty chunk is a valid record and leaves the defaults. Reversed UVs are on among them,
    // which is why tests that want u to run along the trail write bTcR 0.
    ASSERT_TRUE(none.LoadBinary(nullptr, 0, nullptr));
    EXPECT_EQ(none.GetPointCount(), 2u);
    EXPECT_EQ(none.GetPointInterval(), 1u);
    EXPECT_EQ(none.GetMaxLength(), 100000.0f);
    EXPECT_EQ(none.GetTexcoordReverseUV(), 1u);
    // PtCn and PtCN differ in the case of one letter: the first is the number of points, the
    // second the index of the centre point. The centre index 7 is kept as stored although the
    // trail ends up with just four points.
    Trail<0>* p = Made<0>("PtCn u32 260 PtCN u32 7 PtIv u32 0 bECE u32 1 bCPE u32 1 bLHE u32 1 bNST u32 1 "
                          "bTcR u32 0 Len f32 12.5 USF u32 30 Wid " +
                          Const(0.5f) + " Dist " + Const(0.25f) + " ColC " + Color(0.5f, 0, 0, 1));
    ASSERT_NE(p, nullptr);
    const Runtime::TrailParticle& t = *p->m_pTrailParticle;
    EXPECT_EQ(t.GetPointCount(), 4u) << "260 wraps to 8 bits";
    EXPECT_EQ(t.GetPointCenterNo(), 7u);
    EXPECT_EQ(t.GetPointInterval(), 1u) << "a stored interval of 0 reads as 1";
    EXPECT_EQ(t.GetEdgeColorEnable() + t.GetCenterPointEnable() + t.GetLocalHistoryEnable() +
                  t.GetNotUVScaleByTransform(),
              4u);
    EXPECT_EQ(t.GetTexcoordReverseUV(), 0u);
    EXPECT_EQ(t.GetMaxLength(), 12.5f);
    EXPECT_EQ(t.GetUpdateStopFrame(), 30);
    EXPECT_EQ(t.GetWidth()->GetValue(TimeParameter::ZERO), 0.5f);
    EXPECT_EQ(t.GetDistortion()->GetValue(TimeParameter::ZERO), 0.25f);
    Vector4 c;
    // A colour takes five random values. Zeros serve here because the colour chunk holds one plain
    // key.
    const float zero[5] = {};
    t.GetColorCenter()->GetValue(TimeParameter::ZERO, zero, *p->m_pRandom, &c.x);
    EXPECT_EQ(c.x, 0.5f);
    // The particle keeps its own copies of the count and the switches, so these check the step
    // from the record to the instance.
    EXPECT_EQ(p->m_PointCount, 4u);
    EXPECT_TRUE(p->m_LocalHistoryEnable && p->m_NotUVScaleByTransform && !p->m_TexcoordReverseUV);
}

// The centre and edge switches together select one row of three procedures. Binding a row of mixed
// variants would give arrays, indices and vertices that disagree about the vertices per point,
// hence the check of all three pointers for each pair.
TEST_F(TrailParticleTest, EachSwitchPairBindsItsRow) {
    using T = Trail<1>;
    const struct {
        const char* chunks;
        T::UpdateProc update;
        T::DrawProc draw;
        T::VertexProc vertex;
    } rows[] = {
        {"", &T::OnExecuteUpdate_CenterOff_EdgeOff, &T::OnExecuteDraw_CenterOff_EdgeOff,
         &T::OnCreateVertex_CenterOff_EdgeOff},
        {"bECE u32 1", &T::OnExecuteUpdate_CenterOff_EdgeOn, &T::OnExecuteDraw_CenterOff_EdgeOn,
         &T::OnCreateVertex_CenterOff_EdgeOn},
        {"bCPE u32 1", &T::OnExecuteUpdate_CenterOn__EdgeOff, &T::OnExecuteDraw_CenterOn__EdgeOff,
         &T::OnCreateVertex_CenterOn__EdgeOff},
        {"bCPE u32 1 bECE u32 1", &T::OnExecuteUpdate_CenterOn__EdgeOn, &T::OnExecuteDraw_CenterOn__EdgeOn,
         &T::OnCreateVertex_CenterOn__EdgeOn},
    };
    for (const auto& row : rows) {
        root_ = nullptr;
        T* p = Made<1>(row.chunks);
        ASSERT_NE(p, nullptr) << row.chunks;
        EXPECT_TRUE(p->m_OnExecuteUpdate == row.update) << row.chunks;
        EXPECT_TRUE(p->m_OnExecuteDraw == row.draw) << row.chunks;
        EXPECT_TRUE(p->m_OnCreateVertex == row.vertex) << row.chunks;
    }
}

// The order of the draws is part of the behaviour: one draw moved or added would change every
// random value after it. The replay follows the order the trail uses, which differs from the order
// of the chunks: the centre width is drawn after the centre colour, not between the head and tail
// widths.
TEST_F(TrailParticleTest, RandomValuesAreDrawnInTheirOrderAndSkippedBlocksStayUnwritten) {
    const std::string all = "Dist " + Random(0, 1) + " Wid " + Random(0, 1) + " WidH " + Random(0, 1) + " WidC " +
                            Random(0, 1) + " WidT " + Random(0, 1);
    for (int center = 0; center < 2; ++center)
        for (int edge = 0; edge < 2; ++edge) {
            root_ = nullptr;
            Trail<0>* p = Made<0>(all + (center ? " bCPE u32 1" : "") + (edge ? " bECE u32 1" : ""));
            ASSERT_NE(p, nullptr);
            const Runtime::TrailParticle& t = *p->m_pTrailParticle;
            Trail<0>::DrawParameter d;
            // Fills the record with a byte pattern no draw is expected to give, so a block that
            // was skipped can be told from one that was written with 0.
            std::memset(&d, 0x7F, sizeof d);
            const float sentinel = d.m_WidthCenterRandom;
            RandomGenerator counting(1234);
            // The trail draws from a generator of known seed for this one call, so a second
            // generator with the same seed can repeat the sequence.
            p->m_pRandom = &counting;
            p->InitDrawParameter(&d);
            // The same draws, replayed in the order the trail must make them.
            RandomGenerator replay(1234);
            float colors[5];
            EXPECT_EQ(d.m_DistortionRandom, t.GetDistortion()->InitRandom(replay));
            EXPECT_EQ(d.m_WidthRandom, t.GetWidth()->InitRandom(replay));
            EXPECT_EQ(d.m_WidthHeadRandom, t.GetWidthHead()->InitRandom(replay));
            EXPECT_EQ(d.m_WidthTailRandom, t.GetWidthTail()->InitRandom(replay));
            t.GetColorHead()->InitRandom(replay, colors);
            EXPECT_EQ(std::memcmp(colors, d.m_ColorHeadRandom, sizeof colors), 0);
            t.GetColorTail()->InitRandom(replay, colors);
            EXPECT_EQ(std::memcmp(colors, d.m_ColorTailRandom, sizeof colors), 0);
            if (center) {
                t.GetColorCenter()->InitRandom(replay, colors);
                EXPECT_EQ(std::memcmp(colors, d.m_ColorCenterRandom, sizeof colors), 0);
                EXPECT_EQ(d.m_WidthCenterRandom, t.GetWidthCenter()->InitRandom(replay));
            } else {
                EXPECT_EQ(Bits(d.m_WidthCenterRandom), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorCenterRandom[0]), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorEdgeCenterRandom[4]), Bits(sentinel));
            }
            if (edge) {
                t.GetColorEdgeHead()->InitRandom(replay, colors);
                EXPECT_EQ(std::memcmp(colors, d.m_ColorEdgeHeadRandom, sizeof colors), 0);
                t.GetColorEdgeTail()->InitRandom(replay, colors);
                EXPECT_EQ(std::memcmp(colors, d.m_ColorEdgeTailRandom, sizeof colors), 0);
                // The edge colour of the centre needs both switches, so with the centre off
                // nothing may be drawn for it even when the edge is on.
                if (center) t.GetColorEdgeCenter()->InitRandom(replay, colors);
                if (center) EXPECT_EQ(std::memcmp(colors, d.m_ColorEdgeCenterRandom, sizeof colors), 0);
            } else {
                EXPECT_EQ(Bits(d.m_ColorEdgeHeadRandom[0]), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorEdgeTailRandom[4]), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorEdgeCenterRandom[0]), Bits(sentinel));
            }
            // Equal generator states after both sequences show that the trail made as many draws
            // as the replay; the values alone would not reveal an extra one at the end.
            EXPECT_EQ(counting.W(), replay.W()) << "no draw more, none fewer";
            // The counting generator ends with this pass of the loop while the unit lives on in
            // the tree, so the particle must not keep a pointer to it.
            p->m_pRandom = &root_->m_Random;
        }
}

// Time adds up until it reaches the interval; then one record is made and the remainder is kept.
// With interval 3 and step 2 the sums run 2, 4, 3: not due, due with 1 left, due with 0 left. A
// step of 7 also makes just one record and leaves 1.
TEST_F(TrailParticleTest, PointsAreRecordedOncePerIntervalAtMostOnePerCall) {
    const struct {
        const char* interval;
        float step;
        std::vector<bool> due;
        float left;
    } cases[] = {
        {"PtIv u32 1", 1, {true, true, true}, 0},
        {"PtIv u32 3", 2, {false, true, true, false, true, true}, 0},
        {"PtIv u32 3", 7, {true}, 1},
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(kPlain + " PtCn u32 4 " + c.interval);
        ASSERT_NE(p, nullptr);
        for (size_t call = 0; call < c.due.size(); ++call) {
            // The records are copied before the step because it moves the history to a new array
            // in another page.
            const std::vector<Trail<0>::BasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 4);
            const Vector3 at = {float(call + 1), float(10 * call), 0};
            MoveTo(unit_, at);
            Step(p, c.step);
            ASSERT_NE(p->m_pBasePoint, nullptr);
            // Record 0 holds the unit's present position on every call, due or not. The interval
            // decides only whether the old head moves down into record 1 or is overwritten.
            EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, at.x);
            // Due: the history shifts by one; not due: it keeps its places.
            for (int j = 1; j < 4; ++j) {
                const Vector3& want = before[size_t(c.due[call] ? j - 1 : j)].m_Position;
                EXPECT_EQ(p->m_pBasePoint[j].m_Position.x, want.x) << c.interval << " call " << call << " record " << j;
                EXPECT_EQ(p->m_pBasePoint[j].m_Position.y, want.y) << c.interval << " call " << call << " record " << j;
            }
        }
        EXPECT_EQ(p->m_IntervalTime, c.left) << c.interval;
    }
}

// A frame without time still needs a new array, since the page has changed, but its contents must
// be the old records unaltered: neither the unit's move to 5 nor the jitter may show in them.
TEST_F(TrailParticleTest, AFrameWithoutTimeCopiesTheHistory) {
    Trail<0>* p = Made<0>(kPlain + " Dist " + Const(0.5f));
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {1, 0, 0});
    Step(p, 1);
    std::vector<Trail<0>::BasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 3);
    const uint32_t w = root_->m_Random.W();
    // The flag is set by hand because the test calls the procedure directly. It is cleared again
    // right after the step.
    root_->m_StepIsZero = 1;
    MoveTo(unit_, {5, 0, 0});
    Step(p, 0);
    root_->m_StepIsZero = 0;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->m_pBasePoint[i].m_Position.x, before[size_t(i)].m_Position.x) << i;
    EXPECT_EQ(root_->m_Random.W(), w) << "no jitter on a frame without time";
}

TEST_F(TrailParticleTest, TheStopFrameStillRecordsAndFreezesFromTheNextCall) {
    Trail<0>* p = Made<0>(kPlain + " USF u32 30");
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {1, 0, 0});
    Step(p, 1, 29);
    // At frame 29 the stop frame 30 has not been reached, so the recording procedure must still be
    // bound.
    EXPECT_TRUE(p->m_OnCreateBasePoint == &Trail<0>::OnCreateBasePoint);
    MoveTo(unit_, {2, 0, 0});
    Step(p, 1, 30);
    EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f) << "the call at 30 records";
    EXPECT_TRUE(p->m_OnCreateBasePoint == &Trail<0>::OnCreateBasePoint_UpdateStop);
    MoveTo(unit_, {3, 0, 0});
    Step(p, 1, 31);
    EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f);
    // Record 1 still holds 1, so the stopped call has not shifted the history either; it has only
    // carried it into the new page.
    EXPECT_EQ(p->m_pBasePoint[1].m_Position.x, 1.0f);
}

// With a distortion of 0 the generator must stay untouched, or an undistorted trail would change
// the random values of others that share it.
TEST_F(TrailParticleTest, JitterDrawsThreeNumbersOnlyWhenTheDistortionIsSet) {
    for (float d : {0.0f, 0.5f}) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(kPlain + " Dist " + Const(d));
        ASSERT_NE(p, nullptr);
        // The copy is taken after Made, so draws made while the unit was created are already
        // behind both generators.
        RandomGenerator replay = root_->m_Random;
        Step(p, 1);
        if (d == 0.0f) {
            EXPECT_EQ(root_->m_Random.W(), replay.W());
            EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 0.0f);
            continue;
        }
        // The three declarators are evaluated from left to right, which fixes the order x, y, z of
        // the draws.
        const float u1 = replay.NextOneToTwo(), u2 = replay.NextOneToTwo(), u3 = replay.NextOneToTwo();
        EXPECT_EQ(root_->m_Random.W(), replay.W());
        // A number u in [1, 2) becomes an offset in [-d, d): with d = 0.5, u = 1 gives -0.5 and u
        // = 1.5 gives 0. The terms stay in this form because the comparison is exact and another
        // grouping could round differently.
        EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, (2 * d * u1 - 2 * d) - d);
        EXPECT_EQ(p->m_pBasePoint[0].m_Position.y, (2 * d * u2 - 2 * d) - d);
        EXPECT_EQ(p->m_pBasePoint[0].m_Position.z, (2 * d * u3 - 2 * d) - d);
        EXPECT_GE(p->m_pBasePoint[0].m_Position.x, -d);
        EXPECT_LT(p->m_pBasePoint[0].m_Position.x, d);
    }
}

TEST_F(TrailParticleTest, AStillUnitHasLengthZeroFirstAndTheTinyFloatAfter) {
    Trail<0>* p = Made<0>(kPlain);
    ASSERT_NE(p, nullptr);
    // Creating the unit already records once, and those first records hold a true 0 as length. The
    // estimate comes into play from the next call on.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bits(p->m_pBasePoint[i].m_SegmentLength), 0u);
    Step(p, 1);
    EXPECT_EQ(Bits(p->m_pBasePoint[0].m_SegmentLength), 0x1FC00000u);
    MoveTo(unit_, {4, 0, 0});
    Step(p, 1);
    // The move of 4 has the square 16, for which the estimate is exact, so an equality test works
    // here.
    EXPECT_EQ(p->m_pBasePoint[0].m_SegmentLength, 4.0f);
}

// The history lives in page memory alone. Each call therefore has to copy it forward into an array
// of the current page; a trail that kept its old pointer would read a page that is used again
// later.
TEST_F(TrailParticleTest, EveryCallTakesAFreshArrayInTheCurrentPage) {
    Trail<0>* p = Made<0>(kPlain);
    ASSERT_NE(p, nullptr);
    const Trail<0>::BasePoint* first = p->m_pBasePoint;
    Step(p, 1);
    EXPECT_NE(p->m_pBasePoint, first);
    const uint8_t* page = CacheAllocator::m_pBuffer[CacheAllocator::m_Page];
    EXPECT_GE(reinterpret_cast<const uint8_t*>(p->m_pBasePoint), page);
    EXPECT_LT(reinterpret_cast<const uint8_t*>(p->m_pBasePoint), page + CacheAllocator::GetMaxBytes());
}

// The switch alone is not enough: the history is local only when the unit hangs under another
// unit. Directly under the package there is no frame to follow and the records stay in world
// space.
TEST_F(TrailParticleTest, LocalHistoryLivesInAFollowedUnitParentsFrameElseInWorldSpace) {
    Trail<0>* loose = Made<0>(kPlain + " bLHE u32 1");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->m_pHistorySpace, nullptr) << "under the package: world space";
    UnitInstance* parent = unit_;
    MoveTo(parent, {10, 0, 0});
    // The package is already loaded, so this adds a second instance of the same unit, now as a
    // child of the first.
    Trail<0>* held = Made<0>(kPlain + " bLHE u32 1", parent);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_pHistorySpace, parent);
    MoveTo(unit_, {12, 0, 0});
    Step(held, 1);
    // The unit stands at 12 and its parent at 10, so the record holds 2. The update below adds the
    // 10 again for the positions that are drawn.
    EXPECT_EQ(held->m_pBasePoint[0].m_Position.x, 2.0f) << "in the parent's frame";
    held->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_NE(held->m_pDrawParameter->m_pPointPosition, nullptr);
    const float x = held->m_pDrawParameter->m_pPointPosition[0].x;
    EXPECT_NEAR(x, held->m_pBasePoint[0].m_Position.x + 10.0f, 1e-5f) << "back to world through the parent";
}

// A UV word is the coordinate times 1000. Along the trail the coordinate runs from 0 to 1 over the
// points, or to the trail length when bNST is set: a length of 3 gives 0, 1500, 3000. Across the
// band it runs from 0 to 1000 with the edge's middle vertex at 500. The reversed default puts the
// length into v and the width into u.
TEST_F(TrailParticleTest, UvWordsRunAlongAndAcrossTheBand) {
    const TextureTransformUvSet<1> plain = {{TextureTransformParameter{1, 0, 0, 0.5f, 0, 1, 0, 0.5f}}};
    const struct {
        const char* chunks;
        float length;
        int16_t u[3][3], v[3][3];  // point, vertex
    } cases[] = {
        {"bTcR u32 0", 0.01f, {{0, 0}, {500, 500}, {1000, 1000}}, {{0, 1000}, {0, 1000}, {0, 1000}}},
        {"bTcR u32 0 bNST u32 1", 3.0f, {{0, 0}, {1500, 1500}, {3000, 3000}}, {{0, 1000}, {0, 1000}, {0, 1000}}},
        {"", 0.01f, {{1000, 0}, {1000, 0}, {1000, 0}}, {{0, 0}, {500, 500}, {1000, 1000}}},
        {"bTcR u32 0 bECE u32 1", 0.01f, {{0, 0, 0}, {500, 500, 500}, {1000, 1000, 1000}},
         {{0, 500, 1000}, {0, 500, 1000}, {0, 500, 1000}}},
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<1>* p = Made<1>(kPlain + " " + c.chunks);
        ASSERT_NE(p, nullptr);
        // Stands in for the length that a full update would have left behind. The rows without
        // bNST use 0.01 and still reach 1000, which shows that the length does not enter there.
        p->m_TrailLength = c.length;
        PointUpdate(p, plain, 1.0f);
        const TrailUvWord* w = p->m_pDrawParameter->m_pUvWord;
        ASSERT_NE(w, nullptr);
        const int V = p->m_pTrailParticle->GetEdgeColorEnable() ? 3 : 2;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < V; ++k) {
                EXPECT_EQ(w[i * V + k].u, c.u[i][k]) << c.chunks << " point " << i << " vertex " << k;
                EXPECT_EQ(w[i * V + k].v, c.v[i][k]) << c.chunks << " point " << i << " vertex " << k;
            }
    }
    // The first frame's span is the constructor's 0.01.
    root_ = nullptr;
    // Without a previous update the span is 0.01, so the tail's word is 0.01 x 1000 = 10, or 9 if
    // the product falls just short and is truncated. Hence a range rather than an exact value.
    Trail<1>* p = Made<1>(kPlain + " bTcR u32 0 bNST u32 1");
    EXPECT_EQ(p->m_TrailLength, 0.01f);
    PointUpdate(p, plain, 1.0f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(p->m_pDrawParameter->m_pUvWord[i].u, 0) << i;
        EXPECT_LE(p->m_pDrawParameter->m_pUvWord[i].u, 10) << i;
    }
    // Word 4 is the first vertex of the third point, as there are two vertices to a point. It must
    // be above 0, or a trail with all words 0 would pass.
    EXPECT_GT(p->m_pDrawParameter->m_pUvWord[4].u, 0);
}

TEST(TrailUv, CoordinatesTruncateAndWrapToSixteenBits) {
    // 40 x 1000 = 40000 does not fit in a signed 16-bit word and becomes 40000 - 65536 = -25536.
    // The next two show truncation towards zero instead of rounding.
    EXPECT_EQ(TrailUvEncode(40.0f), -25536);
    EXPECT_EQ(TrailUvEncode(-0.0004f), 0);
    EXPECT_EQ(TrailUvEncode(0.9999f), 999);
}

// The update stores start colours and differences, not one colour per point. Without the centre
// there is one run from head to tail; with it there are two that meet at the centre. The edge adds
// a slope of its own for each run, stored after the main one.
TEST_F(TrailParticleTest, WidthsScaleByTheMatrixAndColoursByTheDrawColour) {
    const std::string colors = " ColH " + Color(1, 0.5f, 0, 1) + " ColC " + Color(0.5f, 0.5f, 0.5f, 0.5f) +
                               " ColT " + Color(0, 1, 0, 0) + " CoEH " + Color(0, 0, 1, 1) + " CoEC " +
                               Color(0.25f, 0, 0, 1) + " CoET " + Color(1, 1, 1, 1);
    const std::string widths =
        "PtCn u32 3 Wid " + Const(0.5f) + " WidH " + Const(2) + " WidC " + Const(4) + " WidT " + Const(8);
    const Vector4 head{1, 0.5f, 0, 1}, center{0.5f, 0.5f, 0.5f, 0.5f}, tail{0, 1, 0, 0}, edgeHead{0, 0, 1, 1},
        edgeCenter{0.25f, 0, 0, 1}, edgeTail{1, 1, 1, 1};
    // A slope is the end of a run minus its start, so a point at fraction t of the run has the
    // colour start + t x slope.
    auto minus = [](const Vector4& a, const Vector4& b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
    const struct {
        const char* chunks;
        int slopes;
        Vector4 slope[4];
    } cases[] = {
        {"", 1, {minus(tail, head)}},
        {" bCPE u32 1", 2, {minus(center, head), minus(tail, center)}},
        {" bECE u32 1", 2, {minus(tail, head), minus(edgeTail, edgeHead)}},
        {" bCPE u32 1 bECE u32 1", 4,
         {minus(center, head), minus(edgeCenter, edgeHead), minus(tail, center), minus(edgeTail, edgeCenter)}},
    };
    const TextureTransformUvSet<0> none{};
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(widths + colors + c.chunks);
        ASSERT_NE(p, nullptr);
        Trail<0>::DrawParameter& d = *p->m_pDrawParameter;
        // The values of -1 mark fields the variant has no use for. They must still be there after
        // the update, which shows that it does not read or write the settings of a switch that is
        // off.
        d.m_WidthCenter = -1;
        for (Vector4& s : d.m_ColorSlope) s = Vector4{-1, -1, -1, -1};
        PointUpdate(p, none, 2.0f);
        EXPECT_EQ(d.m_WidthHead, 2.0f) << "0.5 x 2 x the scale 2";
        EXPECT_EQ(d.m_WidthTail, 8.0f);
        EXPECT_EQ(d.m_WidthCenter, p->m_pTrailParticle->GetCenterPointEnable() ? 4.0f : -1.0f);
        for (int s = 0; s < 4; ++s) {
            const Vector4 want = s < c.slopes ? c.slope[s] : Vector4{-1, -1, -1, -1};
            EXPECT_NEAR(d.m_ColorSlope[s].x, want.x, 1e-6f) << c.chunks << " slope " << s;
            EXPECT_NEAR(d.m_ColorSlope[s].y, want.y, 1e-6f) << c.chunks << " slope " << s;
            EXPECT_NEAR(d.m_ColorSlope[s].z, want.z, 1e-6f) << c.chunks << " slope " << s;
            EXPECT_NEAR(d.m_ColorSlope[s].w, want.w, 1e-6f) << c.chunks << " slope " << s;
        }
    }
    // A draw alpha of 0 makes every stored alpha and alpha slope 0.
    root_ = nullptr;
    Trail<0>* p = Made<0>(widths + colors + " bCPE u32 1 bECE u32 1");
    // The unit's colour multiplies both ends of each run, so with an alpha of 0 the differences
    // vanish as well. Had the slopes missed the factor, the points after the first would fade in
    // again.
    unit_->m_pWork->Color.w = 0.0f;
    PointUpdate(p, none, 1.0f);
    const Trail<0>::DrawParameter& d = *p->m_pDrawParameter;
    EXPECT_EQ(d.m_ColorHead.w + d.m_ColorCenter.w + d.m_ColorEdgeHead.w + d.m_ColorEdgeCenter.w, 0.0f);
    for (const Vector4& s : d.m_ColorSlope) EXPECT_EQ(s.w, 0.0f);
}

// A segment joins the vertices of two neighbouring points. With two per point it is two triangles:
// from base 10 the points own 10, 11 and 12, 13, giving 13 10 11 and 13 12 10. With three per
// point it is four triangles, 12 indices. The centre switch leaves the pattern as it is.
TEST_F(TrailParticleTest, GeometryWritesTheIndexPatternsOfEachEdgeSetting) {
    const struct {
        const char* chunks;
        uint32_t base;
        std::vector<uint16_t> want;
    } cases[] = {
        {"PtCn u32 3", 10, {13, 10, 11, 13, 12, 10, 15, 12, 13, 15, 14, 12}},
        {"PtCn u32 2 bECE u32 1", 0, {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2}},
        {"PtCn u32 2 bECE u32 1 bCPE u32 1", 0, {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2}},
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(c.chunks);
        ASSERT_NE(p, nullptr);
        CacheAllocator::FlipPage();
        p->ExecuteUpdate(TimeParameter{1, 1, 1});
        ASSERT_TRUE(p->m_Drawable);
        // The array is longer than needed and filled with a marker, so a write past the last
        // segment shows up.
        std::vector<uint16_t> indices(c.want.size() + 2, 0xBEEF);
        // Three vertices per point is the larger of the two layouts, so the buffer holds either.
        std::vector<uint8_t> vertices(3 * p->m_PointCount * sizeof(VertexShape<0>));
        p->m_JobQueue.m_Proc = p->m_pTrailParticle->GetEdgeColorEnable() ? &Trail<0>::CreateGeometry_CenterOff_EdgeOn
                                                                           : &Trail<0>::CreateGeometry_CenterOff_EdgeOff;
        // The base is added to each index, since in a shared vertex buffer the trail need not
        // start at vertex 0.
        p->m_JobQueue.m_Parameter = DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), c.base};
        p->m_JobQueue.Execute();
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(indices[i], c.want[i]) << c.chunks << " " << i;
        EXPECT_EQ(indices[c.want.size()], 0xBEEF) << "nothing past the segments";
    }
}

// Twenty points have 19 segments. With the edge that is 60 vertices and 19 x 12 = 228 indices,
// without it 40 vertices and 19 x 6 = 114, each index taking 2 bytes and each vertex 44 at N = 3.
// Trails of 0 or 1 point have no segment and reserve nothing, but their unit stays alive.
TEST_F(TrailParticleTest, TheDrawReservesTheWholeTrailOrNothing) {
    const struct {
        const char* chunks;
        long vertexBytes, indexBytes;
    } cases[] = {
        {"PtCn u32 20 bECE u32 1", 60 * 44, 228 * 2},
        {"PtCn u32 20", 40 * 44, 114 * 2},
        {"PtCn u32 0", 0, 0},
        {"PtCn u32 1", 0, 0},
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<3>* p = Made<3>(c.chunks);
        ASSERT_NE(p, nullptr);
        CacheAllocator::FlipPage();
        p->ExecuteUpdate(TimeParameter{1, 1, 1});
        BeginLayer(false);
        // The write pointers are read after the layer has begun, so the differences below count
        // only what the draw itself reserves.
        const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
        const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertices, c.vertexBytes) << c.chunks;
        EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - indices, c.indexBytes) << c.chunks;
        EXPECT_TRUE(unit_->IsAlive()) << c.chunks;
    }
}

// The game's geometry buffers: 16 KiB of vertices and 2 KiB of indices.
class TrailBudgetTest : public TrailParticleTest {
protected:
    // Calls the base of the parent class and skips the parent's own SetUp, which would start the
    // core with the default buffers first. The cache area is sized before Record and Start,
    // because resizing it later could move its storage.
    void SetUp() override {
        TreeFixture::SetUp();
        cacheArea_.assign(65536 / 16, Vector4{});  // pages that hold the longest trails' points
        Start(Record(16384, 0, 2048, 0));
    }
};

// Two limits apply. With the edge, 87 points need 86 x 12 = 1032 indices, above 1024, while 86
// need 1020. At N = 5 without the edge, 158 points need 316 vertices of 52 bytes, 16432 in all and
// above 16384, although their 942 indices would fit.
TEST_F(TrailBudgetTest, ATrailOneIndexOrVertexTooLongIsRefusedAtLoadWithALogLine) {
    const struct {
        int n;
        const char* edge;
        int refused;
        const char* line;  // the log line of the refused length
    } cases[] = {
        {0, " bECE u32 1", 87,
         "A trail of 87 points needs 1032 indices and 8352 vertex bytes in one draw, more than a geometry buffer "
         "holds (1024 indices, 16384 bytes); the particle is refused and never drawn.\n"},
        {0, "", 172,
         "A trail of 172 points needs 1026 indices and 11008 vertex bytes in one draw, more than a geometry buffer "
         "holds (1024 indices, 16384 bytes); the particle is refused and never drawn.\n"},
        {5, "", 158,
         "A trail of 158 points needs 942 indices and 16432 vertex bytes in one draw, more than a geometry buffer "
         "holds (1024 indices, 16384 bytes); the particle is refused and never drawn.\n"},
        {6, "", 158, nullptr},
    };
    for (const auto& c : cases)
        for (int points : {c.refused - 1, c.refused}) {
            root_ = nullptr;
            // The refusal is logged while the package loads, so old messages must go before Made
            // is called.
            messages_.clear();
            CacheAllocator::FlipPage();
            CacheAllocator::FlipPage();  // an empty page for the first points
            const std::string chunks = "PtCn u32 " + std::to_string(points) + c.edge;
            const std::string what = "N " + std::to_string(c.n) + c.edge + " points " + std::to_string(points);
            // Runs one frame and tells whether the draw moved the vertex pointer. The parameter is
            // auto because the trails for different N are unrelated types, and a null pointer
            // counts as not drawn.
            auto drawn = [&](auto* p) {
                if (p == nullptr) return false;
                CacheAllocator::FlipPage();
                p->ExecuteUpdate(TimeParameter{1, 1, 1});
                BeginLayer(false);
                const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
                p->ExecuteDraw();
                return Renderer::m_pWorkData->m_pVertexWrite != vertices;
            };
            // N is a template argument, so the number in the table has to be turned into one of
            // the instantiated calls by hand. A new N in the table needs its own branch here.
            const bool was = c.n == 0 ? drawn(Made<0>(chunks)) : c.n == 5 ? drawn(Made<5>(chunks)) : drawn(Made<6>(chunks));
            // The refusal concerns the particle alone; its unit is created and lives on without
            // it.
            EXPECT_TRUE(unit_->IsAlive()) << what;
            EXPECT_EQ(was, points < c.refused) << what;
            // Exactly one line is wanted: the refusal is reported once, not again by the update
            // and draw that follow.
            const bool logged = std::count_if(messages_.begin(), messages_.end(), [](const std::string& m) {
                                    return m.find("the particle is refused") != std::string::npos;
                                }) == 1;
            EXPECT_EQ(logged, points >= c.refused) << what;
            // The full text is compared where the table gives it. The row without a text checks
            // the limit alone.
            if (points >= c.refused && c.line != nullptr)
                EXPECT_NE(std::find(messages_.begin(), messages_.end(), c.line), messages_.end()) << what;
        }
}

// A single point has no segment, so the trail takes no page memory at creation or in the update.
// Its null record pointer is normal here, and unlike a failed reservation it must not disable the
// unit.
TEST_F(TrailParticleTest, AOnePointTrailRecordsReservesAndDrawsNothing) {
    const uint32_t used = CacheAllocator::GetUseBytes();
    Trail<1>* p = Made<1>("PtCn u32 1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pBasePoint, nullptr);
    EXPECT_EQ(CacheAllocator::GetUseBytes(), used);
    EXPECT_TRUE(unit_->IsAlive());
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    EXPECT_EQ(CacheAllocator::GetUseBytes(), used);
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertices);
}

TEST_F(TrailParticleTest, AFailedUvReservationLeavesTheFrameWithoutTheTrail) {
    Trail<1>* p = Made<1>(kPlain);
    ASSERT_NE(p, nullptr);
    // An instance that is no longer enabled is not switched again, and must
    // still not be drawn through the missing array.
    unit_->m_Flags &= uint8_t(~BaseInstance::eFlag_Alive);
    CacheAllocator::FlipPage();
    const uint32_t room = CacheAllocator::GetMaxBytes() - CacheAllocator::GetUseBytes();
    // Room for the base points and the positions, none for the UV words.
    ASSERT_NE(CacheAllocator::Allocate(room - 3 * 16 - 48), nullptr);
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    // The base points must be there; otherwise the test would have met the earlier failure instead
    // of the one for the UV words.
    ASSERT_NE(p->m_pBasePoint, nullptr);
    EXPECT_EQ(p->m_pDrawParameter->m_pUvWord, nullptr);
    EXPECT_FALSE(p->m_Drawable);
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertices);
}

// The first call loads the package while the page still has room. With the page full, the second
// creates only an instance, so the reservation that fails is the one for its first records. The
// pointer returned is valid all the same, but the unit is off.
TEST_F(TrailParticleTest, AFullPageAtTheFirstRecordingDisablesTheUnit) {
    Made<0>(kPlain);
    FillPage();
    Trail<0>* p = Made<0>(kPlain);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pBasePoint, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
}

}  // namespace effects_test

namespace effects_test {

// The readable trail fixture (also a seed of the package fuzz target): its
// two trails load with their counts and switches.
TEST_F(TrailParticleTest, TheTrailFixtureLoadsItsTwoTrails) {
    const std::string image = VfxbFixture("trail");
    // The loader takes a writable pointer, so it works on a copy, which stays in place until the
    // object has been deleted at the end.
    std::string copy = image;
    const Object o = CreateDataObject(&copy[0], uint32_t(copy.size()), nullptr);
    const Interface::IPackage* pack = PackageOf(o);
    ASSERT_NE(pack, nullptr);
    const Runtime::TrailParticle* t = pack->GetUnit(0)->GetParticle(0)->GetTrailParticle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPointCount(), 8u);
    EXPECT_EQ(t->GetPointInterval(), 2u);
    EXPECT_EQ(t->GetEdgeColorEnable() + t->GetCenterPointEnable(), 2u);
    EXPECT_EQ(t->GetUpdateStopFrame(), 40);
    const Runtime::TrailParticle* local = pack->GetUnit(1)->GetParticle(0)->GetTrailParticle();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetLocalHistoryEnable(), 1u);
    EXPECT_EQ(local->GetTexcoordReverseUV(), 0u);
    DeleteDataObject(o);
}

}  // namespace effects_test

namespace effects_test {
namespace {

using BP = Trail<0>::BasePoint;

// The result of one spreading: the new positions, one for each record, and the length they cover.
struct Spread {
    std::vector<Vector3> positions;
    float length;
};
// Redistribute allocates nothing itself. The caller supplies the output and two scratch arrays,
// each with as many entries as there are records.
Spread Spreading(const std::vector<BP>& records) {
    const uint32_t c = uint32_t(records.size());
    Spread s{std::vector<Vector3>(c), 0.0f};
    std::vector<float> cumulative(c);
    std::vector<const BP*> kept(c);
    s.length = Trail<0>::Redistribute(records.data(), c, s.positions.data(), cumulative.data(), kept.data());
    return s;
}

}  // namespace

TEST(TrailSpread, KeptSegmentsAreSampledAtEqualSteps) {
    // Record 1 lies off the path: a segment of 0 passes it over.
    const Spread s = Spreading({{{0, 0, 0}, 1}, {{5, 5, 5}, 0}, {{1, 0, 0}, 1}, {{2, 0, 0}, 7}});
    // The kept segments add up to 1 + 1 = 2, of which 0.999 is used. The 7 belongs to the tail
    // record and does not count.
    EXPECT_FLOAT_EQ(s.length, 1.998f);
    // The step is 1.998 / 3 = 0.666. The third sample, at 1.332, lies past the first kept segment
    // and so 0.332 into the second, which starts at x = 1.
    const float want[4] = {0.0f, 0.666f, 1.0f + 0.332f, 1.0f + 0.998f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(s.positions[size_t(i)].x, want[i], 1e-5f) << i;
        EXPECT_EQ(s.positions[size_t(i)].y, 0.0f) << i;
    }
    // A head whose own segment is short starts at the next kept record.
    const Spread h = Spreading({{{9, 9, 9}, 0.0005f}, {{0, 0, 0}, 1}, {{1, 0, 0}, 1}, {{2, 0, 0}, 0}});
    // The head's 0.0005 is too short to be kept, so the spread starts at record 1 and not at 9, 9,
    // 9.
    EXPECT_EQ(h.positions[0].x, 0.0f);
    EXPECT_EQ(h.positions[0].y, 0.0f);
}

// When there is nothing to spread, the positions are the records themselves, so every output entry
// is still written. A segment of 0.001 is kept but 0.0005 is not. NaN fails any ordered
// comparison, so the condition must ask whether a length is large enough, not whether it is too
// small.
TEST(TrailSpread, DegenerateTrailsCopyTheirRecords) {
    const struct {
        std::vector<BP> records;
        float length;
    } cases[] = {
        {{{{3, 4, 5}, 9}}, 0.0f},                                            // one point
        {{{{1, 0, 0}, 0.0005f}, {{2, 0, 0}, 0}, {{3, 0, 0}, 0}}, 0.0f},      // all short
        {{{{1, 0, 0}, 0.001f}, {{2, 0, 0}, 0}, {{3, 0, 0}, 0}}, 0.000999f},  // 0.999 of it too small
        {{{{1, 0, 0}, std::nanf("")}, {{2, 0, 0}, 0}}, 0.0f},               // NaN is not kept
    };
    for (const auto& c : cases) {
        const Spread s = Spreading(c.records);
        EXPECT_FLOAT_EQ(s.length, c.length) << c.records.size();
        for (size_t i = 0; i < c.records.size(); ++i) EXPECT_EQ(s.positions[i].x, c.records[i].m_Position.x) << i;
    }
    // The tail record's length is never read.
    const Spread a = Spreading({{{0, 0, 0}, 1}, {{1, 0, 0}, 0}}), b = Spreading({{{0, 0, 0}, 1}, {{1, 0, 0}, std::nanf("")}});
    // Both calls differ only in the length of the last record, NaN against 0. A read of it would
    // spoil the sum.
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.positions[1].x, b.positions[1].x);
}

// The UV words are computed from the length of the update before, as the new length is known only
// after the points have been spread. The texture therefore lags one frame behind the shape, and
// the first frame uses the starting value 0.01.
TEST_F(TrailParticleTest, ThePerPointStepReadsTheFirstLengthThenThePreviousFramesLength) {
    Trail<1>* p = Made<1>(kPlain + " bTcR u32 0 bNST u32 1");
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {4, 0, 0});
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    const TrailUvWord* w = p->m_pDrawParameter->m_pUvWord;
    EXPECT_LE(w[4].u, 10) << "the first update's span is 0.01";
    // The head has moved 4 from the older records, which lie together at the start, so the kept
    // length is 4 x 0.999 = 3.996.
    EXPECT_FLOAT_EQ(p->m_TrailLength, 3.996f);
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    EXPECT_NEAR(p->m_pDrawParameter->m_pUvWord[4].u, 3996, 1) << "the tail at the previous length";
}

// The spread needs three scratch blocks, and all three are requested even when the first fails.
// The use counter grows for refused requests too, which is how the test can see them: the page had
// just 48 bytes left.
TEST_F(TrailParticleTest, AFullPageAtTheFirstScratchBlockStillAsksForAllThree) {
    Trail<0>* p = Made<0>(kPlain);
    ASSERT_NE(p, nullptr);
    CacheAllocator::FlipPage();
    // One good frame comes first, so that the particle has valid positions from it. The failed
    // frame must not leave those to be drawn.
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_TRUE(p->m_Drawable);
    CacheAllocator::FlipPage();
    const uint32_t room = CacheAllocator::GetMaxBytes() - CacheAllocator::GetUseBytes();
    ASSERT_NE(CacheAllocator::Allocate(room - 48), nullptr);  // the base points fit, nothing more
    const uint32_t before = CacheAllocator::GetUseBytes();
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    // Base points 48, positions 48, lengths 16 and pointers of the kept records.
    EXPECT_EQ(CacheAllocator::GetUseBytes() - before, 48u + 48u + 16u + uint32_t((3 * sizeof(void*) + 15) & ~size_t(15)));
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_FALSE(p->m_Drawable);
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertices) << "last frame's positions are not drawn";
}

// The records hold the place relative to the parent, here 2. As the parent moves, the whole trail
// moves along, older points included, instead of being drawn out behind it.
TEST_F(TrailParticleTest, ALocalHistoryTrailFollowsItsMovingParent) {
    Made<0>(kPlain + " bLHE u32 1");
    UnitInstance* parent = unit_;
    Trail<0>* p = Made<0>(kPlain + " bLHE u32 1", parent);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_pHistorySpace, parent);
    for (int frame = 1; frame <= 3; ++frame) {
        MoveTo(parent, {float(frame), 0, 0});
        MoveTo(unit_, {float(frame) + 2, 0, 0});  // still 2 from the parent
        CacheAllocator::FlipPage();
        p->ExecuteUpdate(TimeParameter{float(frame), float(frame), 1});
        ASSERT_TRUE(p->m_Drawable);
        EXPECT_NEAR(p->m_pBasePoint[0].m_Position.x, 2.0f, 1e-5f) << "the head stays put in the parent's frame";
        // Repeats the spreading on the local records. The parent's matrix is a pure shift by the
        // frame number, so adding that to x gives the expected world position.
        const Spread local = Spreading(std::vector<BP>(p->m_pBasePoint, p->m_pBasePoint + 3));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p->m_pDrawParameter->m_pPointPosition[i].x, local.positions[size_t(i)].x + float(frame), 1e-5f)
                << "frame " << frame << " point " << i;
    }
}

namespace {

// The writer bound for the record, run over the positions given with the
// eye given; widths and colours as set in the draw record beforehand.
template <int N>
std::vector<VertexShape<N>> Written(Trail<N>* p, std::vector<Vector3> points, const Vector3& eye) {
    // The points given must be as many as the record's point count, since the output is sized from
    // them and the writer goes by its own count. A vertex written too many then falls outside the
    // vector.
    const uint32_t v = p->m_pTrailParticle->GetEdgeColorEnable() ? 3 : 2;
    std::vector<VertexShape<N>> out(points.size() * v);
    // The particle borrows the local vector for this call only. Each call of Written sets the
    // pointer anew.
    p->m_pDrawParameter->m_pPointPosition = points.data();
    Renderer::WorkData& r = *Renderer::m_pWorkData;
    const Vector3* was = r.m_pCameraPosition;
    r.m_pCameraPosition = &eye;
    const typename Trail<N>::VertexProc proc = p->m_OnCreateVertex;
    (p->*proc)(reinterpret_cast<uint8_t*>(out.data()));
    // The eye belongs to the caller and may be a temporary, so the renderer gets its own camera
    // pointer back before the return.
    r.m_pCameraPosition = was;
    return out;
}
// Sets widths as the writer sees them, already scaled, and makes every colour a constant white by
// clearing the slopes. Tests that look at colours set them after this call.
void Widths(Trail<0>* p, float head, float center, float tail) {
    p->m_pDrawParameter->m_WidthHead = head;
    p->m_pDrawParameter->m_WidthCenter = center;
    p->m_pDrawParameter->m_WidthTail = tail;
    for (Vector4& s : p->m_pDrawParameter->m_ColorSlope) s = Vector4{0, 0, 0, 0};
    p->m_pDrawParameter->m_ColorHead = p->m_pDrawParameter->m_ColorCenter = Vector4{1, 1, 1, 1};
    p->m_pDrawParameter->m_ColorEdgeHead = p->m_pDrawParameter->m_ColorEdgeCenter = Vector4{1, 1, 1, 1};
}
// Half the distance between a point's outer vertices: its width.
float WidthAt(const std::vector<VertexShape<0>>& v, int point, int per) {
    // The outer vertices of a point are the first and last of its group, whether it has two or
    // three. Each lies one width away from the point, hence the factor of a half.
    const VertexShape<0>& a = v[size_t(point * per)];
    const VertexShape<0>& b = v[size_t(point * per + per - 1)];
    const float dx = a.m_Position[0] - b.m_Position[0], dy = a.m_Position[1] - b.m_Position[1],
                dz = a.m_Position[2] - b.m_Position[2];
    return 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Trail and eye both lie in the plane y = 0, so the direction across the band, at right angles to
// both, is purely y. The x and z of the vertices must therefore stay those of the points, with the
// first vertex on the positive side.
TEST_F(TrailParticleTest, TheBandFacesTheEyeHeadFirst) {
    Trail<0>* p = Made<0>("PtCn u32 3");
    ASSERT_NE(p, nullptr);
    Widths(p, 1, 1, 1);
    const auto v = Written(p, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {1, 0, 10});
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(v[size_t(2 * i)].m_Position[0], float(i), 1e-5f);
        EXPECT_NEAR(v[size_t(2 * i)].m_Position[1], 1.0f, 0.002f) << i;
        EXPECT_NEAR(v[size_t(2 * i + 1)].m_Position[1], -1.0f, 0.002f) << i;
        EXPECT_EQ(v[size_t(2 * i)].m_Position[2], 0.0f);
    }
}

// With no direction of travel, or one that points at the eye, there is no sideways direction. The
// vertices must then equal their points exactly, without a NaN from a division by zero. The widths
// are 1, 2 and 3, so the collapse cannot come from a width of 0.
TEST_F(TrailParticleTest, ShortOrEyeAlignedBandsCollapseOntoTheirPoints) {
    const struct {
        const char* chunks;
        std::vector<Vector3> points;
        Vector3 eye;
    } cases[] = {
        {"PtCn u32 1", {{1, 2, 3}}, {0, 0, 10}},
        {"PtCn u32 1 bCPE u32 1", {{1, 2, 3}}, {0, 0, 10}},
        {"PtCn u32 3", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {0, 0, 10}},
        {"PtCn u32 2 bECE u32 1", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 10}},  // pointing at the eye
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(c.chunks);
        ASSERT_NE(p, nullptr);
        Widths(p, 1, 2, 3);
        p->m_pDrawParameter->m_ColorHead = Vector4{1, 0, 0, 1};
        p->m_pDrawParameter->m_ColorCenter = Vector4{0, 1, 0, 1};
        const auto v = Written(p, c.points, c.eye);
        const size_t per = v.size() / c.points.size();
        for (size_t k = 0; k < v.size(); ++k) {
            const Vector3& at = c.points[k / per];
            for (int a = 0; a < 3; ++a) EXPECT_EQ(v[k].m_Position[a], (&at.x)[a]) << c.chunks << " vertex " << k;
        }
        // With the centre on, the default centre index 0 makes the only point the centre, whose
        // green of 1 is stored as 1000. With it off the head's red applies and green is 0.
        if (c.points.size() == 1)  // head values, or the centre's for a centre index of 0
            EXPECT_EQ(v[0].m_Color.g, p->m_pTrailParticle->GetCenterPointEnable() ? 1000 : 0) << c.chunks;
    }
}

// Two points have a single segment between them, so both ends take their side from it. The test
// leaves open which side comes first and checks only its size.
TEST_F(TrailParticleTest, TwoPointsShareTheirSideDirection) {
    Trail<0>* p = Made<0>("PtCn u32 2");
    ASSERT_NE(p, nullptr);
    Widths(p, 1, 1, 1);
    const auto v = Written(p, {{0, 0, 0}, {0, 3, 0}}, {0, 1, 10});
    EXPECT_NEAR(v[0].m_Position[0] - 0.0f, v[2].m_Position[0] - 0.0f, 1e-6f);
    EXPECT_NEAR(std::fabs(v[0].m_Position[0]), 1.0f, 0.002f);
    EXPECT_EQ(v[0].m_Position[1], 0.0f);
    EXPECT_EQ(v[2].m_Position[1], 3.0f);
}

// Up to the centre index c the width is head + (centre - head) x i / c, from there on it runs to
// the tail. With 4 points and c = 4 the centre is never reached: 4 x i / 4 gives 0, 1, 2, 3. With
// c = 0 there is no head run, which must not lead to a division by 0.
TEST_F(TrailParticleTest, CentreRunsMeetAtTheCentrePoint) {
    const struct {
        int points, centre;
        std::vector<float> widths;  // head 0, centre 4, tail 1
    } cases[] = {
        {3, 0, {4, 2.5f, 1}},                 // from the centre to the tail
        {4, 4, {0, 1, 2, 3}},                 // all from the head, the last at 3/4
        {3, 2, {0, 2, 4}},                    // the last point is the centre
        {3, 3, {0, 4.0f / 3, 8.0f / 3}},      // one run at 0, 1/3, 2/3
    };
    for (const auto& c : cases) {
        root_ = nullptr;
        Trail<0>* p = Made<0>("bCPE u32 1 PtCn u32 " + std::to_string(c.points) + " PtCN u32 " + std::to_string(c.centre));
        ASSERT_NE(p, nullptr);
        Widths(p, 0, 4, 1);
        std::vector<Vector3> line;
        for (int i = 0; i < c.points; ++i) line.push_back({float(i), 0, 0});
        // The eye lies in the plane of the trail's line, so the band spreads in y and its half
        // width can be measured directly.
        const auto v = Written(p, line, {1, 0, 100});
        for (int i = 0; i < c.points; ++i)
            EXPECT_NEAR(WidthAt(v, i, 2), c.widths[size_t(i)], 0.01f) << c.points << "/" << c.centre << " point " << i;
    }
}

// The index 200 acts as the point count 10, so the last point lies at 9/10 of the head run: 4 x
// 0.9 = 3.6. Taken as it stands, the 200 would give 0.18, and a loop up to it would write far past
// the vertices.
TEST_F(TrailParticleTest, ACentreIndexPastTheTrailWritesOnlyItsVertices) {
    Trail<0>* p = Made<0>("bCPE u32 1 PtCn u32 10 PtCN u32 200");
    ASSERT_NE(p, nullptr);
    Widths(p, 0, 4, 1);
    std::vector<Vector3> line;
    for (int i = 0; i < 10; ++i) line.push_back({float(i), 0, 0});
    const auto v = Written(p, line, {1, 0, 100});  // exactly 20 vertices: ASan sees any more
    ASSERT_EQ(v.size(), 20u);
    EXPECT_NEAR(WidthAt(v, 9, 2), 3.6f, 0.01f) << "the head run over all ten points";
}
}  // namespace effects_test

namespace effects_test {
namespace {

// The environment variable wins over the directory set at build time. With neither, the path is
// relative to the working directory.
std::string TestsDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// Runs the bound update for widths, colours and UV words, then writes three fixed points and
// returns the vertices as hex digits. The point count of the record must be 3 to match.
template <int N>
std::string Dump(Trail<N>* p) {
    TextureTransformUvSet<N> uv{};
    for (auto& t : uv.m_Parameters) t = TextureTransformParameter{1, 0, 0, 0.5f, 0, 1, 0, 0.5f};
    const typename Trail<N>::UpdateProc proc = p->m_OnExecuteUpdate;
    (p->*proc)(TimeParameter::ZERO, uv, 1.0f);
    // Four different numbers, so that two swapped components would change the dump.
    p->m_VertexParameter = {{1, 2, 3, 4}};
    // The middle point is off the line between the others, so the two segments differ in direction
    // and the join between them enters the bytes.
    const auto v = Written(p, {{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0.25f}}, {1, 0, 10});
    std::string hex;
    const auto* bytes = reinterpret_cast<const uint8_t*>(v.data());
    for (size_t i = 0; i < v.size() * sizeof(v[0]); ++i) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", bytes[i]);
        hex += b;
    }
    return hex;
}

}  // namespace

// The vertices of a bent three-point trail in every variant at N = 0 and 1,
// against the bytes kept in tests/fixtures/effects/trail_vertices.txt
// (TV2_WRITE_FIXTURES=1 rewrites them).
TEST_F(TrailParticleTest, VertexDumpsOfEveryVariantEqualTheirGoldenBytes) {
    // The centre index 1 is the middle of the three points, so both runs are in use when the
    // centre is on. The UVs are not reversed.
    const std::string record = "PtCn u32 3 PtCN u32 1 Wid " + Const(1) + " WidH " + Const(1) + " WidC " +
                               Const(0.5f) + " WidT " + Const(0.25f) + " ColH " + Color(1, 1, 1, 1) + " ColC " +
                               Color(1, 0.5f, 0, 1) + " ColT " + Color(1, 0, 0, 0) + " CoEH " + Color(0, 0, 1, 1) +
                               " CoEC " + Color(0, 1, 1, 1) + " CoET " + Color(0, 0, 0, 0) + " bTcR u32 0";
    std::string dump;
    // The order of the variants, and of N = 0 before N = 1, is the order of the sections in the
    // kept file. A change here calls for writing that file again.
    for (const char* variant : {"", " bECE u32 1", " bCPE u32 1", " bCPE u32 1 bECE u32 1"}) {
        root_ = nullptr;
        dump += std::string("N0") + variant + "\n" + Dump(Made<0>(record + variant)) + "\n";
        root_ = nullptr;
        dump += std::string("N1") + variant + "\n" + Dump(Made<1>(record + variant)) + "\n";
    }
    const std::string file = TestsDir() + "/fixtures/effects/trail_vertices.txt";
    // The temporary stream is closed at the end of this statement, so the read below sees the new
    // contents and a run that rewrites the file passes. Binary mode on both sides keeps line ends
    // from being translated.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), dump) << "rewrite with TV2_WRITE_FIXTURES=1 when the change is meant";
}

}  // namespace effects_test
