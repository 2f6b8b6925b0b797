// The trails on one and on two axes: the class each direction type builds,
// their axis directions, random values and base-point history, and the
// faults of short trails and full scratch pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

template <int N>
using Axis1 = TrailParticleUnit_Axis1<VertexShape<N>>;
template <int N>
using Axis2 = TrailParticleUnit_Axis2<VertexShape<N>>;

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
void ExpectVector(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.z, want.z) << what;
}

class AxisTrailTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 128;
        StartCore(r);
    }
    // A one-unit package whose particle is a trail of n UV sets with the
    // chunks given; its particle unit, null when none was built.
    ParticleUnit* MadeUnit(const std::string& trail, int n = 0, BaseInstance* parent = nullptr) {
        std::string sets = " UvSC u32 " + std::to_string(n);
        for (int i = 0; i < n && i < 6; ++i) sets += " TUvS { Scl { X " + Const(1) + " Y " + Const(1) + " } }";
        if (root_ == nullptr) {
            root_ = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 12" + sets + " DatP { " + trail + " } }"}, ""));
            if (root_ == nullptr) return nullptr;
        }
        BaseInstance* holder = parent != nullptr ? parent : root_;
        const InstanceCreateParameter parameter = {holder, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u = root_->CreateUnitInstance(nullptr, parameter, root_->m_pPackageData->GetUnit(0),
                                                    GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                                    Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        holder->Push(u);
        unit_ = u;
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    template <typename T>
    T* Made(const std::string& trail, BaseInstance* parent = nullptr) {
        return static_cast<T*>(MadeUnit(trail, 0, parent));
    }
    // The next unit gets a package of its own and two empty pages.
    void Fresh() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
        CacheAllocator::FlipPage();
        CacheAllocator::FlipPage();
    }
    static void MoveTo(UnitInstance* u, const Vector3& p) {
        u->m_pCurrentWorldMatrix->SetRow(3, p);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    static void Axes(UnitInstance* u, const Vector3& x, const Vector3& y, const Vector3& z) {
        u->m_pCurrentWorldMatrix->SetRow(0, x);
        u->m_pCurrentWorldMatrix->SetRow(1, y);
        u->m_pCurrentWorldMatrix->SetRow(2, z);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    // One frame of recording: a fresh page, then the procedure installed.
    template <typename T>
    void Step(T* p, float step, float at = 0.0f) {
        CacheAllocator::FlipPage();
        unit_->m_Time.totalFrame = at;
        const TimeParameter time = {at, at, step};
        const typename T::BasePointProc proc = p->m_pOnCreateBasePointProc;
        (p->*proc)(time);
    }
    // Leaves exactly the bytes given free in the current page.
    static void LeaveFree(uint32_t bytes) {
        const uint32_t room = CacheAllocator::GetMaxBytes() - CacheAllocator::GetUseBytes();
        ASSERT_GE(room, bytes);
        if (room > bytes) ASSERT_NE(CacheAllocator::Allocate(room - bytes), nullptr);
    }
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

const std::string kPlain = "TDT u32 1 PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);
const std::string kCross = "TDT u32 4 PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);

}  // namespace

TEST_F(AxisTrailTest, EachDirectionTypeAndLayoutBuildsItsClass) {
    auto one = [](ParticleUnit* p, int n) {
        switch (n) {
            case 0: return dynamic_cast<Axis1<0>*>(p) != nullptr;
            case 1: return dynamic_cast<Axis1<1>*>(p) != nullptr;
            case 2: return dynamic_cast<Axis1<2>*>(p) != nullptr;
            case 3: return dynamic_cast<Axis1<3>*>(p) != nullptr;
            case 4: return dynamic_cast<Axis1<4>*>(p) != nullptr;
            case 5: return dynamic_cast<Axis1<5>*>(p) != nullptr;
            default: return dynamic_cast<Axis1<6>*>(p) != nullptr;
        }
    };
    auto two = [](ParticleUnit* p, int n) {
        switch (n) {
            case 0: return dynamic_cast<Axis2<0>*>(p) != nullptr;
            case 1: return dynamic_cast<Axis2<1>*>(p) != nullptr;
            case 2: return dynamic_cast<Axis2<2>*>(p) != nullptr;
            case 3: return dynamic_cast<Axis2<3>*>(p) != nullptr;
            case 4: return dynamic_cast<Axis2<4>*>(p) != nullptr;
            case 5: return dynamic_cast<Axis2<5>*>(p) != nullptr;
            default: return dynamic_cast<Axis2<6>*>(p) != nullptr;
        }
    };
    for (int type = 1; type <= 7; ++type)
        for (int n = 0; n <= 7; ++n) {
            Fresh();
            ParticleUnit* p = MadeUnit("TDT u32 " + std::to_string(type), n);
            const std::string what = "type " + std::to_string(type) + " N " + std::to_string(n);
            ASSERT_NE(unit_, nullptr) << what;
            if (type == 7 || n == 7) {
                EXPECT_EQ(p, nullptr) << what;
                continue;
            }
            ASSERT_NE(p, nullptr) << what;
            EXPECT_EQ(one(p, n), type <= 3) << what;
            EXPECT_EQ(two(p, n), type >= 4) << what;
            EXPECT_TRUE(unit_->IsAlive()) << what;
        }
}

TEST(AxisTrailTangent, EachTypeTakesItsSignedAxesUnnormalised) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    const Vector3 x{2, 0.5f, 0}, y{0, 3, 1}, z{-1, 0, 4};
    m.SetRow(0, x);
    m.SetRow(1, y);
    m.SetRow(2, z);
    m.SetRow(3, {7, 8, 9});
    const struct {
        int type;
        Vector3 first, second;
    } cases[] = {{1, -x, {}}, {2, y, {}}, {3, -z, {}}, {4, -x, y}, {5, y, -z}, {6, -z, -x}};
    for (const auto& c : cases) {
        Vector3 first{99, 99, 99}, second{99, 99, 99};
        if (c.type <= 3) {
            Axis1<0>::pGetTangentProcTbl[c.type - 1](first, m);
            ExpectVector(second, {99, 99, 99}, "one axis writes one vector");
        } else {
            Axis2<3>::pGetTangentProcTbl[c.type - 4](first, second, m);
            ExpectVector(second, c.second, "type " + std::to_string(c.type) + " second");
        }
        ExpectVector(first, c.first, "type " + std::to_string(c.type) + " first");
    }
}

TEST_F(AxisTrailTest, RandomValuesSkipTheCentreAndEdgeBlocksThatAreOff) {
    const std::string all = "Dist " + Random(0, 1) + " Wid " + Random(0, 1) + " WidH " + Random(0, 1) + " WidC " +
                            Random(0, 1) + " WidT " + Random(0, 1);
    auto check = [&](auto* p, bool center, bool edge, const std::string& what) {
        using D = typename std::remove_pointer_t<decltype(p)>::DrawParameter;
        ASSERT_NE(p, nullptr) << what;
        const Runtime::TrailParticle& t = *p->m_pTrailParticle;
        D d;
        std::memset(&d, 0x7F, sizeof d);
        const uint32_t sentinel = Bits(d.m_WidthCenterRandom);
        RandomGenerator counting(4321);
        const RandomGenerator* kept = p->m_pRandom;
        p->m_pRandom = &counting;
        p->InitDrawParameter(&d);
        p->m_pRandom = kept;
        RandomGenerator replay(4321);
        float c[5];
        auto same = [&](const float* got, const char* name) {
            EXPECT_EQ(std::memcmp(got, c, sizeof c), 0) << what << " " << name;
        };
        EXPECT_EQ(d.m_DistortionRandom, t.GetDistortion()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthRandom, t.GetWidth()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthHeadRandom, t.GetWidthHead()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthTailRandom, t.GetWidthTail()->InitRandom(replay)) << what;
        t.GetColorHead()->InitRandom(replay, c);
        same(d.m_ColorHeadRandom, "head colour");
        t.GetColorTail()->InitRandom(replay, c);
        same(d.m_ColorTailRandom, "tail colour");
        if (center) {
            t.GetColorCenter()->InitRandom(replay, c);
            same(d.m_ColorCenterRandom, "centre colour");
            EXPECT_EQ(d.m_WidthCenterRandom, t.GetWidthCenter()->InitRandom(replay)) << what;
        } else {
            EXPECT_EQ(Bits(d.m_WidthCenterRandom), sentinel) << what;
            EXPECT_EQ(Bits(d.m_ColorCenterRandom[4]), sentinel) << what;
            EXPECT_EQ(Bits(d.m_ColorEdgeCenterRandom[0]), sentinel) << what;
        }
        if (edge) {
            // Right after the tail colour's draws when the centre is off.
            t.GetColorEdgeHead()->InitRandom(replay, c);
            same(d.m_ColorEdgeHeadRandom, "edge head");
            t.GetColorEdgeTail()->InitRandom(replay, c);
            same(d.m_ColorEdgeTailRandom, "edge tail");
            if (center) {
                t.GetColorEdgeCenter()->InitRandom(replay, c);
                same(d.m_ColorEdgeCenterRandom, "edge centre");
            }
        } else {
            EXPECT_EQ(Bits(d.m_ColorEdgeHeadRandom[0]), sentinel) << what;
            EXPECT_EQ(Bits(d.m_ColorEdgeTailRandom[4]), sentinel) << what;
        }
        EXPECT_EQ(counting.W(), replay.W()) << what << ": no draw more, none fewer";
    };
    for (int center = 0; center < 2; ++center)
        for (int edge = 0; edge < 2; ++edge) {
            const std::string chunks = all + (center ? " bCPE u32 1" : "") + (edge ? " bECE u32 1" : "");
            const std::string what = "centre " + std::to_string(center) + " edge " + std::to_string(edge);
            Fresh();
            check(Made<Axis1<0>>("TDT u32 2 " + chunks), center, edge, what + " one axis");
            Fresh();
            check(Made<Axis2<0>>("TDT u32 5 " + chunks), center, edge, what + " two axes");
        }
}

TEST_F(AxisTrailTest, EachSwitchPairBindsItsRow) {
    using T = Axis2<2>;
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
        Fresh();
        T* p = static_cast<T*>(MadeUnit(std::string("TDT u32 6 ") + row.chunks, 2));
        ASSERT_NE(p, nullptr) << row.chunks;
        EXPECT_TRUE(p->m_pOnExecuteUpdateProc == row.update) << row.chunks;
        EXPECT_TRUE(p->m_pOnExecuteDrawProc == row.draw) << row.chunks;
        EXPECT_TRUE(p->m_pOnCreateVertexProc == row.vertex) << row.chunks;
        EXPECT_TRUE(p->m_pOnCreateBasePointProc == &T::OnCreateBasePoint);
        EXPECT_EQ(p->m_CreateGeometryJob.m_pOwner, p);
    }
}

TEST_F(AxisTrailTest, TheFirstFrameFillsEveryRecordWithTheParticleAndItsAxes) {
    Axis2<0>* p = Made<Axis2<0>>("TDT u32 6 PtCn u32 5");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_TrailLength, 0.01f);
    EXPECT_EQ(p->m_IntervalTime, 0.0f);
    EXPECT_EQ(p->m_DirectionType, 6u);
    for (uint32_t i = 0; i < 5; ++i) {
        ExpectVector(p->m_pBasePoint[i].m_Position, {0, 0, 0}, "position " + std::to_string(i));
        EXPECT_EQ(Bits(p->m_pBasePoint[i].m_Length), 0u) << i;
        ExpectVector(p->m_pBaseTangent[i], {0, 0, -1}, "first axis " + std::to_string(i));
        ExpectVector(p->m_pBaseTangent2[i], {-1, 0, 0}, "second axis " + std::to_string(i));
    }
    // Run again somewhere else, turned: every record takes the new values.
    MoveTo(unit_, {3, -2, 5});
    Axes(unit_, {0, 2, 0}, {-2, 0, 0}, {0, 0, 2});
    p->m_pOnCreateBasePointProc = &Axis2<0>::OnCreateBasePoint_FirstFrame;
    Step(p, 1);
    EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint);
    EXPECT_EQ(p->m_IntervalTime, 0.0f) << "the first frame counts no time";
    for (uint32_t i = 0; i < 5; ++i) {
        ExpectVector(p->m_pBasePoint[i].m_Position, {3, -2, 5}, "position " + std::to_string(i));
        ExpectVector(p->m_pBaseTangent[i], {0, 0, -2}, "first axis " + std::to_string(i));
        ExpectVector(p->m_pBaseTangent2[i], {0, -2, 0}, "second axis " + std::to_string(i));
    }
}

TEST(AxisTrailEstimate, TheFastRootHalvesTheExponent) {
    const struct {
        float in, out;
    } cases[] = {{4, 2}, {2, 1.5f}, {9, 3.125f}, {100, 10.25f}, {0.25f, 0.5f}, {0, std::ldexp(1.5f, -64)}};
    for (const auto& c : cases) EXPECT_EQ(approxSqrt(c.in), c.out) << c.in;
}

TEST_F(AxisTrailTest, TheHeadsLengthIsTheFastRootOfItsDistanceToPointOne) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain);
    ASSERT_NE(p, nullptr);
    Step(p, 0.5f);
    EXPECT_EQ(p->m_pBasePoint[0].m_Length, std::ldexp(1.5f, -64)) << "a head that has not moved";
    MoveTo(unit_, {3, 0, 0});
    Step(p, 0.25f);
    EXPECT_EQ(p->m_pBasePoint[0].m_Length, 3.125f) << "the estimate of 3, not 3";
    EXPECT_EQ(Bits(p->m_pBasePoint[1].m_Length), 0u) << "older points keep the first frame's 0";
}

TEST_F(AxisTrailTest, PointsAreSealedOncePerIntervalAtMostOnePerCall) {
    const struct {
        int interval;
        float step;
        std::vector<bool> sealed;
        float left;
    } cases[] = {
        {1, 1, {true, true, true}, 0},
        {2, 5, {true}, 1},
        {3, 1, {false, false, true, false}, 1},
        {1, 1e30f, {true}, 0},                                     // mended: the old loop never ended
        {2, std::numeric_limits<float>::infinity(), {true, false}, 1},  // mended: no more points after it
    };
    for (const auto& c : cases) {
        Fresh();
        Axis2<0>* p = Made<Axis2<0>>(kCross + " PtCn u32 4 PtIv u32 " + std::to_string(c.interval));
        ASSERT_NE(p, nullptr);
        for (size_t call = 0; call < c.sealed.size(); ++call) {
            const std::string what = "interval " + std::to_string(c.interval) + " step " + std::to_string(c.step) +
                                     " call " + std::to_string(call);
            const std::vector<AxisTrailBasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 4);
            const std::vector<Vector3> tangents(p->m_pBaseTangent2, p->m_pBaseTangent2 + 4);
            const Vector3 at = {float(call + 1), float(10 * call), 0};
            MoveTo(unit_, at);
            Axes(unit_, {1, 0, 0}, {0, float(call + 2), 0}, {0, 0, 1});
            Step(p, std::isinf(c.step) && call > 0 ? 1.0f : c.step);
            ASSERT_NE(p->m_pBasePoint, nullptr) << what;
            ExpectVector(p->m_pBasePoint[0].m_Position, at, what + " head");
            ExpectVector(p->m_pBaseTangent[0], {-1, 0, 0}, what + " head's first axis");
            ExpectVector(p->m_pBaseTangent2[0], {0, float(call + 2), 0}, what + " head's second axis");
            for (size_t j = 1; j < 4; ++j) {
                const size_t from = c.sealed[call] ? j - 1 : j;
                ExpectVector(p->m_pBasePoint[j].m_Position, before[from].m_Position, what + " point " + std::to_string(j));
                EXPECT_EQ(Bits(p->m_pBasePoint[j].m_Length), Bits(before[from].m_Length)) << what << " " << j;
                ExpectVector(p->m_pBaseTangent2[j], tangents[from], what + " second axis " + std::to_string(j));
            }
        }
        EXPECT_EQ(p->m_IntervalTime, c.left) << c.interval << " " << c.step;
    }
}

TEST_F(AxisTrailTest, AStillFrameKeepsThePointsButTurnsTheHead) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " PtIv u32 4 Dist " + Const(0.5f));
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {1, 0, 0});
    Step(p, 1);
    const std::vector<AxisTrailBasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 3);
    const uint32_t draws = root_->m_Random.W();
    root_->m_StepIsZero = 1;
    MoveTo(unit_, {5, 0, 0});
    Axes(unit_, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    Step(p, 3);
    root_->m_StepIsZero = 0;
    for (size_t i = 0; i < 3; ++i) {
        ExpectVector(p->m_pBasePoint[i].m_Position, before[i].m_Position, "point " + std::to_string(i));
        EXPECT_EQ(Bits(p->m_pBasePoint[i].m_Length), Bits(before[i].m_Length)) << i;
    }
    ExpectVector(p->m_pBaseTangent[0], {0, -1, 0}, "the head's axis follows the particle");
    ExpectVector(p->m_pBaseTangent[1], {-1, 0, 0}, "point 1 keeps its axis");
    EXPECT_EQ(p->m_IntervalTime, 4.0f - 4.0f) << "1 + 3 reaches the interval";
    EXPECT_EQ(root_->m_Random.W(), draws) << "the distortion is a constant and nothing is jittered";
}

TEST_F(AxisTrailTest, JitterMovesOnlyTheHeadAndASealedPointKeepsIt) {
    for (float d : {0.0f, 0.5f}) {
        Fresh();
        Axis1<0>* p = Made<Axis1<0>>(kPlain + " Dist " + Const(d));
        ASSERT_NE(p, nullptr);
        MoveTo(unit_, {10, 20, 30});
        RandomGenerator replay = root_->m_Random;
        Step(p, 1);
        if (d == 0.0f) {
            EXPECT_EQ(root_->m_Random.W(), replay.W()) << "no draws without distortion";
            ExpectVector(p->m_pBasePoint[0].m_Position, {10, 20, 30}, "unmoved");
            continue;
        }
        const float u1 = replay.NextOneToTwo(), u2 = replay.NextOneToTwo(), u3 = replay.NextOneToTwo();
        EXPECT_EQ(root_->m_Random.W(), replay.W()) << "three draws";
        const Vector3 h = p->m_pBasePoint[0].m_Position;
        EXPECT_EQ(h.x, (10 - d) + (2 * d * u1 - 2 * d));
        EXPECT_EQ(h.y, (20 - d) + (2 * d * u2 - 2 * d));
        EXPECT_EQ(h.z, (30 - d) + (2 * d * u3 - 2 * d));
        for (float v : {h.x - 10, h.y - 20, h.z - 30}) {
            EXPECT_GE(v, -d);
            EXPECT_LT(v, d);
        }
        Step(p, 1);
        ExpectVector(p->m_pBasePoint[1].m_Position, h, "the sealed point keeps its jitter");
        EXPECT_NE(Bits(p->m_pBasePoint[0].m_Position.x), Bits(h.x)) << "a fresh jitter each frame";
    }
}

TEST_F(AxisTrailTest, TheStopFrameStillRecordsThenFreezes) {
    const struct {
        const char* stop;
        bool stops;
    } cases[] = {{"USF u32 30", true}, {"USF u32 0", false}, {"USF u32 4294967291", false}};
    for (const auto& c : cases) {
        Fresh();
        Axis2<0>* p = Made<Axis2<0>>(kCross + " " + c.stop);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pTrailParticle->GetUpdateStopFrame() > 0, c.stops) << c.stop;
        MoveTo(unit_, {1, 0, 0});
        Step(p, 1, 29);
        EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint) << c.stop;
        MoveTo(unit_, {2, 0, 0});
        Step(p, 1, 30);
        EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f) << c.stop << ": the call at 30 records";
        const std::vector<AxisTrailBasePoint> frozen(p->m_pBasePoint, p->m_pBasePoint + 3);
        const float counter = p->m_IntervalTime;
        MoveTo(unit_, {3, 0, 0});
        Axes(unit_, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        for (float at : {31.0f, 500.0f}) Step(p, 1, at);
        ASSERT_TRUE(p->HasHistory()) << c.stop;
        if (!c.stops) {
            EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 3.0f) << c.stop << " never stops";
            continue;
        }
        EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint_UpdateStop);
        for (size_t i = 0; i < 3; ++i) {
            ExpectVector(p->m_pBasePoint[i].m_Position, frozen[i].m_Position, "frozen " + std::to_string(i));
            EXPECT_EQ(Bits(p->m_pBasePoint[i].m_Length), Bits(frozen[i].m_Length)) << i;
        }
        ExpectVector(p->m_pBaseTangent[0], {-1, 0, 0}, "the head's axis is frozen too");
        EXPECT_EQ(p->m_IntervalTime, counter) << "no counting after the stop";
    }
}

TEST_F(AxisTrailTest, LocalHistoryLivesInTheFrameOfTheLastFollowingUnit) {
    // Under the package: the trail's own instance.
    const std::string local = kPlain + " bLHE u32 1 USF u32 2";
    Axis1<0>* loose = Made<Axis1<0>>(local);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->m_pLocalHistoryInstance, unit_);
    // A parent that does not follow its own parent: still the trail's own.
    UnitInstance* parent = unit_;
    parent->m_UpdateMatrixProc = &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition;
    MoveTo(parent, {10, 0, 0});
    Axis1<0>* held = Made<Axis1<0>>(local, parent);
    ASSERT_NE(held, nullptr);
    UnitInstance* own = unit_;
    EXPECT_EQ(held->m_pLocalHistoryInstance, own);
    MoveTo(own, {12, 0, 0});
    Step(held, 1);
    ExpectVector(held->m_pBasePoint[0].m_Position, {0, 0, 0}, "relative to the trail's own instance");
    // A parent that follows its own parent: its frame.
    for (UnitInstance::Proc follows : {&UnitInstance::UpdateMatrix_AffectedParentsType_Always,
                                       &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter}) {
        parent->m_UpdateMatrixProc = follows;
        Axis1<0>* child = Made<Axis1<0>>(local, parent);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m_pLocalHistoryInstance, parent);
        MoveTo(unit_, {12, 0, 0});
        Step(child, 1, 2);
        ExpectVector(child->m_pBasePoint[0].m_Position, {2, 0, 0}, "in the parent's frame");
        EXPECT_TRUE(child->m_pOnCreateBasePointProc == &Axis1<0>::OnCreateBasePoint_UpdateStop);
        // Frozen, the stored point stays put and the parent carries it.
        MoveTo(parent, {20, 0, 0});
        MoveTo(unit_, {40, 0, 0});
        Step(child, 1, 3);
        ExpectVector(child->m_pBasePoint[0].m_Position, {2, 0, 0}, "frozen in the parent's frame");
        Vector3 world;
        Vector3::TransformCoord(world, child->m_pBasePoint[0].m_Position, parent->GetWorldMatrix());
        ExpectVector(world, {22, 0, 0}, "moves with the parent");
        MoveTo(parent, {10, 0, 0});
    }
    // Without the switch the history is in world space.
    Fresh();
    Axis1<0>* world = Made<Axis1<0>>(kPlain);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->m_pLocalHistoryInstance, nullptr);
    MoveTo(unit_, {12, 0, 0});
    Step(world, 1);
    ExpectVector(world->m_pBasePoint[0].m_Position, {12, 0, 0}, "world space");
}

TEST_F(AxisTrailTest, AFullPageInAFrameNullsEveryHistoryAndDisablesTheUnit) {
    // Room for the points and the first axes of three records: the second
    // axes fail, and still every array was asked for.
    for (uint32_t room : {0u, 48u, 48u + 48u}) {
        Fresh();
        Axis2<0>* p = Made<Axis2<0>>(kCross + " PtIv u32 2");
        ASSERT_NE(p, nullptr);
        CacheAllocator::FlipPage();
        LeaveFree(room);
        const uint32_t used = CacheAllocator::GetUseBytes();
        p->ExecuteUpdate(TimeParameter{1, 1, 1});
        EXPECT_EQ(p->m_pBasePoint, nullptr) << room;
        EXPECT_EQ(p->m_pBaseTangent, nullptr) << room;
        EXPECT_EQ(p->m_pBaseTangent2, nullptr) << room;
        EXPECT_EQ(p->m_IntervalTime, 1.0f) << "the counter was advanced first";
        EXPECT_GE(CacheAllocator::GetUseBytes(), used + 48 * 3) << "all three asked for";
        EXPECT_FALSE(unit_->IsAlive()) << room;
    }
    // The frozen procedure fails alike.
    Fresh();
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " USF u32 1");
    ASSERT_NE(p, nullptr);
    Step(p, 1, 1);
    ASSERT_TRUE(p->m_pOnCreateBasePointProc == &Axis1<0>::OnCreateBasePoint_UpdateStop);
    CacheAllocator::FlipPage();
    LeaveFree(48);
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    EXPECT_EQ(p->m_pBasePoint, nullptr);
    EXPECT_EQ(p->m_pBaseTangent, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
}

TEST_F(AxisTrailTest, AFullPageAtConstructionKeepsWhatItGotAndDisables) {
    ASSERT_NE(MadeUnit(kCross), nullptr);  // the package, loaded before the page is filled
    LeaveFree(48 + 48);
    Axis2<0>* p = Made<Axis2<0>>(kCross);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->m_pBasePoint, nullptr);
    EXPECT_NE(p->m_pBaseTangent, nullptr);
    EXPECT_EQ(p->m_pBaseTangent2, nullptr);
    EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint_FirstFrame);
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_NE(p->m_pDrawParameter, nullptr) << "kept until the unit goes";
}

TEST_F(AxisTrailTest, ShortTrailsRecordAndReserveNothing) {
    for (const char* count : {"PtCn u32 0", "PtCn u32 1"}) {
        for (const std::string& type : {std::string("TDT u32 3 "), std::string("TDT u32 4 ")}) {
            Fresh();
            const std::string chunks = type + count + " Dist " + Const(0.5f) + " USF u32 1";
            ASSERT_NE(MadeUnit(chunks), nullptr);
            const uint32_t used = CacheAllocator::GetUseBytes();
            ParticleUnit* p = MadeUnit(chunks);
            ASSERT_NE(p, nullptr) << chunks;
            EXPECT_EQ(CacheAllocator::GetUseBytes(), used) << chunks;
            EXPECT_TRUE(unit_->IsAlive()) << chunks;
            unit_->m_Time.totalFrame = 5;
            p->ExecuteUpdate(TimeParameter{5, 5, 1});
            p->ExecuteDraw();
            EXPECT_EQ(CacheAllocator::GetUseBytes(), used) << chunks;
            EXPECT_TRUE(unit_->IsAlive()) << chunks;
            if (auto* a = dynamic_cast<Axis1<0>*>(p)) EXPECT_FALSE(a->HasHistory());
            if (auto* a = dynamic_cast<Axis2<0>*>(p)) EXPECT_FALSE(a->HasHistory());
        }
    }
}

TEST_F(AxisTrailTest, TheUpdateRecordsTheHistoryOncePerFrame) {
    Axis1<1>* p = static_cast<Axis1<1>*>(MadeUnit(kPlain, 1));
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {0, 4, 0});
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_TRUE(p->HasHistory());
    ExpectVector(p->m_pBasePoint[0].m_Position, {0, 4, 0}, "head");
    EXPECT_EQ(p->m_pBasePoint[0].m_Length, 4.0f);
    EXPECT_TRUE(unit_->IsAlive());
}

}  // namespace effects_test
