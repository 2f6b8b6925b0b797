// The camera-facing trail: its record, the square-root estimate, the choice
// of its procedures, the base-point history, the per-point widths, colours
// and UV words, its indices and its draw budgets, and the faults of short
// trails and failed scratch reservations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

using namespace MIRNCore;

namespace effects_test {
namespace {

template <int N>
using Trail = TrailParticleUnit_Billboard<VertexShape<N>>;

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
std::string Color(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
float FromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class TrailParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        Start(Record());
    }
    void Start(const EngineInitializeParameter& record) {
        EngineInitializeParameter r = record;
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // A one-unit package whose particle is a trail with the chunks given.
    template <int N>
    Trail<N>* Made(const std::string& trail, BaseInstance* parent = nullptr) {
        std::string sets = " UvSC u32 " + std::to_string(N);
        for (int i = 0; i < N; ++i) sets += " TUvS { }";
        if (root_ == nullptr) {
            root_ = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 12" + sets + " DatP { " + trail + " } }"}, ""));
            if (root_ == nullptr) return nullptr;
        }
        const InstanceCreateParameter parameter = {parent != nullptr ? parent : root_, 0.0f, 0.0f, 1.0f, 100.0f,
                                                   eLifeControlType_Endless};
        UnitInstance* u = root_->CreateUnitInstance(nullptr, parameter, root_->m_pPackageData->GetUnit(0),
                                                    GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                                    Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        (parent != nullptr ? parent : root_)->Push(u);
        unit_ = u;
        return static_cast<Trail<N>*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    void MoveTo(UnitInstance* u, const Vector3& p) {
        u->m_pCurrentWorldMatrix->SetRow(3, p);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    // One frame of base points: a fresh page, then the procedure installed.
    template <int N>
    void Step(Trail<N>* p, float step, float at = 0.0f) {
        CacheAllocator::FlipPage();
        unit_->m_Time.totalFrame = at;
        const TimeParameter time = {at, at, step};
        const typename Trail<N>::BasePointProc proc = p->m_OnCreateBasePoint;
        (p->*proc)(time);
    }
    template <int N>
    static void PointUpdate(Trail<N>* p, const TextureTransformUvSet<N>& uv, float scale) {
        const typename Trail<N>::UpdateProc proc = p->m_OnExecuteUpdate;
        (p->*proc)(TimeParameter::ZERO, uv, scale);
    }
    void FillPage() {
        while (CacheAllocator::Allocate(16) != nullptr) {
        }
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

const std::string kPlain = "PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);

}  // namespace

TEST(TrailEstimate, HalvesTheExponentAndMapsZeroToTheTinyFloat) {
    const struct {
        float in, out;
    } cases[] = {{1, 1}, {4, 2}, {0.25f, 0.5f}, {2, 1.5f}, {9, 3.125f}, {100, 10.25f}, {-4, 2}};
    for (const auto& c : cases) EXPECT_EQ(approxSqrt(c.in), c.out) << c.in;
    EXPECT_EQ(Bits(approxSqrt(0.0f)), 0x1FC00000u);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(0, {1, 0, 0});
    m.SetRow(1, {0, 3, 0});
    m.SetRow(2, {0, 0, 2});
    EXPECT_EQ(TrailMatrixScale(m), 3.125f);
}

TEST_F(TrailParticleTest, TheRecordKeepsItsDefaultsAndReadsItsChunks) {
    Runtime::TrailParticle none;
    ASSERT_TRUE(none.LoadBinary(nullptr, 0, nullptr));
    EXPECT_EQ(none.GetPointCount(), 2u);
    EXPECT_EQ(none.GetPointInterval(), 1u);
    EXPECT_EQ(none.GetMaxLength(), 100000.0f);
    EXPECT_EQ(none.GetTexcoordReverseUV(), 1u);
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
    const float zero[5] = {};
    t.GetColorCenter()->GetValue(TimeParameter::ZERO, zero, *p->m_pRandom, &c.x);
    EXPECT_EQ(c.x, 0.5f);
    EXPECT_EQ(p->m_PointCount, 4u);
    EXPECT_TRUE(p->m_LocalHistoryEnable && p->m_NotUVScaleByTransform && !p->m_TexcoordReverseUV);
}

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
            std::memset(&d, 0x7F, sizeof d);
            const float sentinel = d.m_WidthCenterRandom;
            RandomGenerator counting(1234);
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
                if (center) t.GetColorEdgeCenter()->InitRandom(replay, colors);
                if (center) EXPECT_EQ(std::memcmp(colors, d.m_ColorEdgeCenterRandom, sizeof colors), 0);
            } else {
                EXPECT_EQ(Bits(d.m_ColorEdgeHeadRandom[0]), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorEdgeTailRandom[4]), Bits(sentinel));
                EXPECT_EQ(Bits(d.m_ColorEdgeCenterRandom[0]), Bits(sentinel));
            }
            EXPECT_EQ(counting.W(), replay.W()) << "no draw more, none fewer";
            p->m_pRandom = &root_->m_Random;
        }
}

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
            const std::vector<Trail<0>::BasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 4);
            const Vector3 at = {float(call + 1), float(10 * call), 0};
            MoveTo(unit_, at);
            Step(p, c.step);
            ASSERT_NE(p->m_pBasePoint, nullptr);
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

TEST_F(TrailParticleTest, AFrameWithoutTimeCopiesTheHistory) {
    Trail<0>* p = Made<0>(kPlain + " Dist " + Const(0.5f));
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {1, 0, 0});
    Step(p, 1);
    std::vector<Trail<0>::BasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 3);
    const uint32_t w = root_->m_Random.W();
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
    EXPECT_TRUE(p->m_OnCreateBasePoint == &Trail<0>::OnCreateBasePoint);
    MoveTo(unit_, {2, 0, 0});
    Step(p, 1, 30);
    EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f) << "the call at 30 records";
    EXPECT_TRUE(p->m_OnCreateBasePoint == &Trail<0>::OnCreateBasePoint_UpdateStop);
    MoveTo(unit_, {3, 0, 0});
    Step(p, 1, 31);
    EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f);
    EXPECT_EQ(p->m_pBasePoint[1].m_Position.x, 1.0f);
}

TEST_F(TrailParticleTest, JitterDrawsThreeNumbersOnlyWhenTheDistortionIsSet) {
    for (float d : {0.0f, 0.5f}) {
        root_ = nullptr;
        Trail<0>* p = Made<0>(kPlain + " Dist " + Const(d));
        ASSERT_NE(p, nullptr);
        RandomGenerator replay = root_->m_Random;
        Step(p, 1);
        if (d == 0.0f) {
            EXPECT_EQ(root_->m_Random.W(), replay.W());
            EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 0.0f);
            continue;
        }
        const float u1 = replay.NextOneToTwo(), u2 = replay.NextOneToTwo(), u3 = replay.NextOneToTwo();
        EXPECT_EQ(root_->m_Random.W(), replay.W());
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
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bits(p->m_pBasePoint[i].m_SegmentLength), 0u);
    Step(p, 1);
    EXPECT_EQ(Bits(p->m_pBasePoint[0].m_SegmentLength), 0x1FC00000u);
    MoveTo(unit_, {4, 0, 0});
    Step(p, 1);
    EXPECT_EQ(p->m_pBasePoint[0].m_SegmentLength, 4.0f);
}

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

TEST_F(TrailParticleTest, LocalHistoryLivesInAFollowedUnitParentsFrameElseInWorldSpace) {
    Trail<0>* loose = Made<0>(kPlain + " bLHE u32 1");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->m_pHistorySpace, nullptr) << "under the package: world space";
    UnitInstance* parent = unit_;
    MoveTo(parent, {10, 0, 0});
    Trail<0>* held = Made<0>(kPlain + " bLHE u32 1", parent);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_pHistorySpace, parent);
    MoveTo(unit_, {12, 0, 0});
    Step(held, 1);
    EXPECT_EQ(held->m_pBasePoint[0].m_Position.x, 2.0f) << "in the parent's frame";
    held->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_NE(held->m_pDrawParameter->m_pPointPosition, nullptr);
    const float x = held->m_pDrawParameter->m_pPointPosition[0].x;
    EXPECT_NEAR(x, held->m_pBasePoint[0].m_Position.x + 10.0f, 1e-5f) << "back to world through the parent";
}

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
    Trail<1>* p = Made<1>(kPlain + " bTcR u32 0 bNST u32 1");
    EXPECT_EQ(p->m_TrailLength, 0.01f);
    PointUpdate(p, plain, 1.0f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(p->m_pDrawParameter->m_pUvWord[i].u, 0) << i;
        EXPECT_LE(p->m_pDrawParameter->m_pUvWord[i].u, 10) << i;
    }
    EXPECT_GT(p->m_pDrawParameter->m_pUvWord[4].u, 0);
}

TEST(TrailUv, CoordinatesTruncateAndWrapToSixteenBits) {
    EXPECT_EQ(TrailUvEncode(40.0f), -25536);
    EXPECT_EQ(TrailUvEncode(-0.0004f), 0);
    EXPECT_EQ(TrailUvEncode(0.9999f), 999);
}

TEST_F(TrailParticleTest, WidthsScaleByTheMatrixAndColoursByTheDrawColour) {
    const std::string colors = " ColH " + Color(1, 0.5f, 0, 1) + " ColC " + Color(0.5f, 0.5f, 0.5f, 0.5f) +
                               " ColT " + Color(0, 1, 0, 0) + " CoEH " + Color(0, 0, 1, 1) + " CoEC " +
                               Color(0.25f, 0, 0, 1) + " CoET " + Color(1, 1, 1, 1);
    const std::string widths =
        "PtCn u32 3 Wid " + Const(0.5f) + " WidH " + Const(2) + " WidC " + Const(4) + " WidT " + Const(8);
    const Vector4 head{1, 0.5f, 0, 1}, center{0.5f, 0.5f, 0.5f, 0.5f}, tail{0, 1, 0, 0}, edgeHead{0, 0, 1, 1},
        edgeCenter{0.25f, 0, 0, 1}, edgeTail{1, 1, 1, 1};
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
    unit_->m_pWork->Color.w = 0.0f;
    PointUpdate(p, none, 1.0f);
    const Trail<0>::DrawParameter& d = *p->m_pDrawParameter;
    EXPECT_EQ(d.m_ColorHead.w + d.m_ColorCenter.w + d.m_ColorEdgeHead.w + d.m_ColorEdgeCenter.w, 0.0f);
    for (const Vector4& s : d.m_ColorSlope) EXPECT_EQ(s.w, 0.0f);
}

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
        std::vector<uint16_t> indices(c.want.size() + 2, 0xBEEF);
        std::vector<uint8_t> vertices(3 * p->m_PointCount * sizeof(VertexShape<0>));
        p->m_JobQueue.m_Proc = p->m_pTrailParticle->GetEdgeColorEnable() ? &Trail<0>::CreateGeometry_CenterOff_EdgeOn
                                                                           : &Trail<0>::CreateGeometry_CenterOff_EdgeOff;
        p->m_JobQueue.m_Parameter = DrawJobParameter{vertices.data(), reinterpret_cast<uint8_t*>(indices.data()), c.base};
        p->m_JobQueue.Execute();
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(indices[i], c.want[i]) << c.chunks << " " << i;
        EXPECT_EQ(indices[c.want.size()], 0xBEEF) << "nothing past the segments";
    }
}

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
    void SetUp() override {
        TreeFixture::SetUp();
        cacheArea_.assign(65536 / 16, Vector4{});  // pages that hold the longest trails' points
        Start(Record(16384, 0, 2048, 0));
    }
};

TEST_F(TrailBudgetTest, TheGamesBuffersRefuseTrailsOneIndexOrVertexTooLong) {
    const struct {
        int n;
        const char* edge;
        int refused;
    } cases[] = {{0, " bECE u32 1", 87}, {0, "", 172}, {5, "", 158}, {6, "", 158}};
    for (const auto& c : cases)
        for (int points : {c.refused - 1, c.refused}) {
            root_ = nullptr;
            CacheAllocator::FlipPage();
            CacheAllocator::FlipPage();  // an empty page for the first points
            const std::string chunks = "PtCn u32 " + std::to_string(points) + c.edge;
            auto drawn = [&](auto* p) {
                CacheAllocator::FlipPage();
                p->ExecuteUpdate(TimeParameter{1, 1, 1});
                BeginLayer(false);
                const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
                p->ExecuteDraw();
                return Renderer::m_pWorkData->m_pVertexWrite != vertices;
            };
            const bool was = c.n == 0 ? drawn(Made<0>(chunks)) : c.n == 5 ? drawn(Made<5>(chunks)) : drawn(Made<6>(chunks));
            EXPECT_TRUE(unit_->IsAlive());
            EXPECT_EQ(was, points < c.refused) << "N " << c.n << c.edge << " points " << points;
        }
}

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
    ASSERT_NE(p->m_pBasePoint, nullptr);
    EXPECT_EQ(p->m_pDrawParameter->m_pUvWord, nullptr);
    EXPECT_FALSE(p->m_Drawable);
    BeginLayer(false);
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, vertices);
}

TEST_F(TrailParticleTest, AFullPageAtTheFirstRecordingDisablesTheUnit) {
    Made<0>(kPlain);
    FillPage();
    Trail<0>* p = Made<0>(kPlain);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_pBasePoint, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
}

}  // namespace effects_test
