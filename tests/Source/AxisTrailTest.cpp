// The trails on one and on two axes: the class each direction type builds,
// their axis directions, random values and base-point history, the frame's
// UV words, widths, colours, resampled points, vertices and indices, and the
// faults of short trails, full scratch pages and centre points past the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// N is the number of UV sets in the vertex. Every N is a separate class, so a static cast in these
// tests must name the same N that MadeUnit was given.
template <int N>
using Axis1 = TrailParticleUnit_Axis1<VertexShape<N>>;
template <int N>
using Axis2 = TrailParticleUnit_Axis2<VertexShape<N>>;

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// A property like the one Const writes, but with a random part. It is used where a result has to
// depend on the state of the generator; lo and hi go through the same six decimals.
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
// Lets tests compare floats by representation. Unlike ==, this tells 0 from -0 and lets a pattern
// filled in by memset be recognised whatever number it stands for.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
// The comparison is exact, with no tolerance, but -0 equals 0. That matters for negated axes:
// minus (2, 0.5, 0) has -0 as its z and still matches an expected 0.
void ExpectVector(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.z, want.z) << what;
}

// Holds one loaded package and the unit made last. The package is reused until Fresh is called, so
// a second MadeUnit in between ignores its trail text and UV count and builds another unit of the
// same package.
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
        // The declared count is n as given, but at most six sets are written. With n = 7 the
        // package therefore declares more sets than it carries, which is the case that must build
        // no particle unit.
        std::string sets = " UvSC u32 " + std::to_string(n);
        for (int i = 0; i < n && i < 6; ++i) sets += " TUvS { Scl { X " + Const(1) + " Y " + Const(1) + " } }";
        // The text is read only when no package is held. Tests use this to load the package first
        // and then measure or restrict memory for the unit alone.
        if (root_ == nullptr) {
            root_ = Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 12" + sets + " DatP { " + trail + " } }"}, ""));
            if (root_ == nullptr) return nullptr;
        }
        // The same instance serves as parent in the create parameter and as the list the unit is
        // pushed to, so a unit built under another unit is also held by it.
        BaseInstance* holder = parent != nullptr ? parent : root_;
        const InstanceCreateParameter parameter = {holder, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u = root_->CreateUnitInstance(nullptr, parameter, root_->m_pPackageData->GetUnit(0),
                                                    GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO,
                                                    Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        holder->Push(u);
        // Recorded before the particle unit is looked at, so a test can tell an instance that
        // exists with a null particle from an instance that was not created.
        unit_ = u;
        // The cast is unchecked. It holds because the package text above has exactly one Ptcl,
        // which gives the <1, 0, 0> layout with a single slot.
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    // Builds with no UV sets and casts without a check, so T has to be an N = 0 class that fits
    // the TDT value in the text: Axis1 for 1 to 3, Axis2 for 4 to 6. A null unit stays null
    // through the cast, which is why callers assert on the result.
    template <typename T>
    T* Made(const std::string& trail, BaseInstance* parent = nullptr) {
        return static_cast<T*>(MadeUnit(trail, 0, parent));
    }
    // The next unit gets a package of its own and two empty pages.
    void Fresh() {
        // Deleting the root ends every unit built from it, so earlier particle pointers and unit_
        // must not be used until the next MadeUnit. Clearing root_ is what makes that call load
        // its own text.
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
        CacheAllocator::FlipPage();
        CacheAllocator::FlipPage();
    }
    // Writes the position row of the world matrix directly, without the engine's matrix update.
    // The cached inverse has to be marked stale by hand; otherwise a conversion into this unit's
    // frame could still use the inverse of the old position.
    static void MoveTo(UnitInstance* u, const Vector3& p) {
        u->m_pCurrentWorldMatrix->SetRow(3, p);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    // Replaces the three axis rows and leaves the position alone. The axes may be scaled or
    // skewed, since the trail is expected to take them as they are. The inverse is invalidated for
    // the same reason as in MoveTo.
    static void Axes(UnitInstance* u, const Vector3& x, const Vector3& y, const Vector3& z) {
        u->m_pCurrentWorldMatrix->SetRow(0, x);
        u->m_pCurrentWorldMatrix->SetRow(1, y);
        u->m_pCurrentWorldMatrix->SetRow(2, z);
        if (u->m_pWork != nullptr) u->m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    }
    // One frame of recording: a fresh page, then the procedure installed.
    template <typename T>
    void Step(T* p, float step, float at = 0.0f) {
        // Runs the recording alone, without the resampling and attributes that ExecuteUpdate adds.
        // One flip per call puts the new arrays in this page while those of the previous call can
        // still be read from the other one.
        CacheAllocator::FlipPage();
        // The frame goes into both the unit's own clock and the time parameter, so the two agree.
        // The clock written is that of unit_, hence p must belong to the unit made last.
        unit_->m_Time.totalFrame = at;
        const TimeParameter time = {at, at, step};
        // Fetched anew on each call, because the procedure may install another one for the next
        // frame, as the first frame and the stop frame do.
        const typename T::BasePointProc proc = p->m_pOnCreateBasePointProc;
        (p->*proc)(time);
    }
    // Leaves exactly the bytes given free in the current page.
    static void LeaveFree(uint32_t bytes) {
        // Works from the current fill level, so it has to come after the last flip and directly
        // before the call under test. A failed assertion here only leaves this helper, not the
        // calling test.
        const uint32_t room = CacheAllocator::GetMaxBytes() - CacheAllocator::GetUseBytes();
        ASSERT_GE(room, bytes);
        // When the page already has exactly the requested room there is nothing to take, and no
        // allocation of zero bytes is made.
        if (room > bytes) ASSERT_NE(CacheAllocator::Allocate(room - bytes), nullptr);
    }
    // Null means that the next MadeUnit loads a package. Setting it to null without DeleteRoot
    // leaves the old package standing, which is how two packages are held side by side.
    PackageInstance* root_ = nullptr;
    // The unit made last, overwritten by each MadeUnit. Tests that build a child under a unit save
    // the parent's pointer first.
    UnitInstance* unit_ = nullptr;
};

// With three points each history array takes 48 bytes of the page, the measure in which the
// page-filling tests count. Chunks appended after this text replace the earlier value: adding a
// second Wid or PtCn is how tests change the width or the count.
const std::string kPlain = "TDT u32 1 PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);
// The same trail with two directions: type 4 records minus the x axis and the y axis. It has three
// history arrays where kPlain has two.
const std::string kCross = "TDT u32 4 PtCn u32 3 Wid " + Const(1) + " WidH " + Const(1) + " WidT " + Const(1);

}  // namespace

// Runs through types 1 to 7 and 0 to 7 UV sets. The 42 combinations of types 1 to 6 with up to six
// sets build a class; the rest leave the instance in place with a null particle unit.
TEST_F(AxisTrailTest, EachDirectionTypeAndLayoutBuildsItsClass) {
    // Turns the runtime n into the template argument. The dynamic cast succeeds only for the class
    // with that N, so a unit built with the wrong vertex layout shows up as false rather than as a
    // bad cast.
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
    // Each combination needs a package of its own, since the direction type and the UV count are
    // fixed when the package is loaded.
    for (int type = 1; type <= 7; ++type)
        for (int n = 0; n <= 7; ++n) {
            Fresh();
            ParticleUnit* p = MadeUnit("TDT u32 " + std::to_string(type), n);
            const std::string what = "type " + std::to_string(type) + " N " + std::to_string(n);
            ASSERT_NE(unit_, nullptr) << what;
            // Either value being one past the supported range is enough to give no particle, also
            // when the other one is valid.
            if (type == 7 || n == 7) {
                EXPECT_EQ(p, nullptr) << what;
                continue;
            }
            ASSERT_NE(p, nullptr) << what;
            // Both checks together demand that exactly one family matches: types 1 to 3 the
            // one-axis class and types 4 to 6 the two-axis class.
            EXPECT_EQ(one(p, n), type <= 3) << what;
            EXPECT_EQ(two(p, n), type >= 4) << what;
            EXPECT_TRUE(unit_->IsAlive()) << what;
        }
}

// Calls the direction tables directly with a matrix, so no engine or unit is needed. The rows are
// neither unit length nor at right angles: normalising them or deriving one from the others would
// change the numbers.
TEST(AxisTrailTangent, EachTypeTakesItsSignedAxesUnnormalised) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    const Vector3 x{2, 0.5f, 0}, y{0, 3, 1}, z{-1, 0, 4};
    m.SetRow(0, x);
    m.SetRow(1, y);
    m.SetRow(2, z);
    // A position that must not leak into any direction, since only rows 0 to 2 count.
    m.SetRow(3, {7, 8, 9});
    const struct {
        int type;
        Vector3 first, second;
    } cases[] = {{1, -x, {}}, {2, y, {}}, {3, -z, {}}, {4, -x, y}, {5, y, -z}, {6, -z, -x}};
    for (const auto& c : cases) {
        // The marker 99 shows whether a vector was written at all. A one-axis procedure takes no
        // second vector, so the marker must still be there.
        Vector3 first{99, 99, 99}, second{99, 99, 99};
        if (c.type <= 3) {
            // Each table starts at its family's first type, so the index is type - 1 here and type
            // - 4 for two axes: type 5 is entry 1 of the two-axis table and gives y, then -z.
            Axis1<0>::pGetTangentProcTbl[c.type - 1](first, m);
            ExpectVector(second, {99, 99, 99}, "one axis writes one vector");
        } else {
            Axis2<3>::pGetTangentProcTbl[c.type - 4](first, second, m);
            ExpectVector(second, c.second, "type " + std::to_string(c.type) + " second");
        }
        ExpectVector(first, c.first, "type " + std::to_string(c.type) + " first");
    }
}

// Checks which random values a draw record gets and in what order they are drawn. All come from
// one stream, so an extra draw or a swapped pair would change every value after it.
TEST_F(AxisTrailTest, RandomValuesSkipTheCentreAndEdgeBlocksThatAreOff) {
    const std::string all = "Dist " + Random(0, 1) + " Wid " + Random(0, 1) + " WidH " + Random(0, 1) + " WidC " +
                            Random(0, 1) + " WidT " + Random(0, 1);
    // Runs InitDrawParameter on a scratch record with a generator of known seed, then repeats the
    // expected draws from the same seed and compares. It takes both unit classes, since their
    // records use the same member names.
    auto check = [&](auto* p, bool center, bool edge, const std::string& what) {
        using D = typename std::remove_pointer_t<decltype(p)>::DrawParameter;
        ASSERT_NE(p, nullptr) << what;
        const Runtime::TrailParticle& t = *p->m_pTrailParticle;
        D d;
        // Every float starts as the bits 7F7F7F7F, about 3.4e38, a value the random properties
        // here do not yield. A field that still holds it was not written.
        std::memset(&d, 0x7F, sizeof d);
        const uint32_t sentinel = Bits(d.m_WidthCenterRandom);
        RandomGenerator counting(4321);
        // The unit's generator is put back right after the call, because counting lives only as
        // long as this lambda.
        const RandomGenerator* kept = p->m_pRandom;
        p->m_pRandom = &counting;
        p->InitDrawParameter(&d);
        p->m_pRandom = kept;
        RandomGenerator replay(4321);
        // A colour takes five random floats, compared as raw bytes.
        float c[5];
        auto same = [&](const float* got, const char* name) {
            EXPECT_EQ(std::memcmp(got, c, sizeof c), 0) << what << " " << name;
        };
        // From here on the order of the calls is the rule being checked: distortion, width, head
        // and tail width, head and tail colour, then the optional centre and edge blocks.
        EXPECT_EQ(d.m_DistortionRandom, t.GetDistortion()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthRandom, t.GetWidth()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthHeadRandom, t.GetWidthHead()->InitRandom(replay)) << what;
        EXPECT_EQ(d.m_WidthTailRandom, t.GetWidthTail()->InitRandom(replay)) << what;
        t.GetColorHead()->InitRandom(replay, c);
        same(d.m_ColorHeadRandom, "head colour");
        t.GetColorTail()->InitRandom(replay, c);
        same(d.m_ColorTailRandom, "tail colour");
        // In the centre block the colour is drawn before the width, the reverse of the head and
        // tail, whose widths come before their colours.
        if (center) {
            t.GetColorCenter()->InitRandom(replay, c);
            same(d.m_ColorCenterRandom, "centre colour");
            EXPECT_EQ(d.m_WidthCenterRandom, t.GetWidthCenter()->InitRandom(replay)) << what;
        } else {
            // With the centre off, its width and colour stay untouched, and so does the edge
            // centre colour, even when the edge switch is on.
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
            // The edge centre colour depends on both switches. With only the edge on, the draws
            // end after the edge tail.
            if (center) {
                t.GetColorEdgeCenter()->InitRandom(replay, c);
                same(d.m_ColorEdgeCenterRandom, "edge centre");
            }
        } else {
            EXPECT_EQ(Bits(d.m_ColorEdgeHeadRandom[0]), sentinel) << what;
            EXPECT_EQ(Bits(d.m_ColorEdgeTailRandom[4]), sentinel) << what;
        }
        // Matching values alone would not reveal a surplus draw at the very end; the final
        // generator state does.
        EXPECT_EQ(counting.W(), replay.W()) << what << ": no draw more, none fewer";
    };
    // Four switch combinations for each class, with type 2 standing for one axis and type 5 for
    // two, must follow the same order.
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

// The centre and edge switches of the record select a matching set of update, draw and vertex
// procedures. Taking one of the three from another row would make the parts disagree on vertices
// per point or on the colour runs.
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
        // Already the regular recording procedure: the constructor has run the first frame and
        // moved on from it.
        EXPECT_TRUE(p->m_pOnCreateBasePointProc == &T::OnCreateBasePoint);
        // The geometry job needs its unit to reach the record and the vertex procedure, so the
        // owner must be set before any job is executed.
        EXPECT_EQ(p->m_CreateGeometryJob.m_pOwner, p);
    }
}

// The first frame writes the same position and directions into all points, so a new trail starts
// collapsed on the particle instead of stretching from the origin. It runs once in the constructor
// and is then reinstalled by hand to see it with another matrix.
TEST_F(AxisTrailTest, TheFirstFrameFillsEveryRecordWithTheParticleAndItsAxes) {
    Axis2<0>* p = Made<Axis2<0>>("TDT u32 6 PtCn u32 5");
    ASSERT_NE(p, nullptr);
    // The length a trail has before any update has measured it.
    EXPECT_EQ(p->m_TrailLength, 0.01f);
    EXPECT_EQ(p->m_IntervalTime, 0.0f);
    EXPECT_EQ(p->m_DirectionType, 6u);
    for (uint32_t i = 0; i < 5; ++i) {
        ExpectVector(p->m_pBasePoint[i].m_Position, {0, 0, 0}, "position " + std::to_string(i));
        EXPECT_EQ(Bits(p->m_pBasePoint[i].m_Length), 0u) << i;
        // Type 6 takes minus z first and minus x second, here from the identity matrix.
        ExpectVector(p->m_pBaseTangent[i], {0, 0, -1}, "first axis " + std::to_string(i));
        ExpectVector(p->m_pBaseTangent2[i], {-1, 0, 0}, "second axis " + std::to_string(i));
    }
    // Run again somewhere else, turned: every record takes the new values.
    MoveTo(unit_, {3, -2, 5});
    Axes(unit_, {0, 2, 0}, {-2, 0, 0}, {0, 0, 2});
    // Puts the unit back to its first frame; the call itself then switches to the regular
    // procedure again.
    p->m_pOnCreateBasePointProc = &Axis2<0>::OnCreateBasePoint_FirstFrame;
    Step(p, 1);
    EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint);
    EXPECT_EQ(p->m_IntervalTime, 0.0f) << "the first frame counts no time";
    for (uint32_t i = 0; i < 5; ++i) {
        ExpectVector(p->m_pBasePoint[i].m_Position, {3, -2, 5}, "position " + std::to_string(i));
        // With z = (0, 0, 2) and x = (0, 2, 0) the directions are (0, 0, -2) and (0, -2, 0): the
        // scale of 2 is kept.
        ExpectVector(p->m_pBaseTangent[i], {0, 0, -2}, "first axis " + std::to_string(i));
        ExpectVector(p->m_pBaseTangent2[i], {0, -2, 0}, "second axis " + std::to_string(i));
    }
}

// The estimate halves the bits of the float and adds back half of the exponent bias, so it is
// exact for powers of four and otherwise a little high. For 9 = 1.125 x 2^3 it gives 1.5625 x 2 =
// 3.125, and for 2 it gives 1.5. Zero does not stay zero but becomes 1.5 x 2^-64.
TEST(AxisTrailEstimate, TheFastRootHalvesTheExponent) {
    const struct {
        float in, out;
    } cases[] = {{4, 2}, {2, 1.5f}, {9, 3.125f}, {100, 10.25f}, {0.25f, 0.5f}, {0, std::ldexp(1.5f, -64)}};
    for (const auto& c : cases) EXPECT_EQ(approxSqrt(c.in), c.out) << c.in;
}

// The two steps of 0.5 and 0.25 add up to less than an interval, so no point is sealed and point 1
// stays at the origin, where the constructor put it. The head's length is then the estimated root
// of the squared distance: 9 gives 3.125.
TEST_F(AxisTrailTest, TheHeadsLengthIsTheFastRootOfItsDistanceToPointOne) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain);
    ASSERT_NE(p, nullptr);
    Step(p, 0.5f);
    // The squared distance is 0, yet the stored length is the tiny number the fast root makes of
    // it. Such a segment is far too short to count when the trail is resampled.
    EXPECT_EQ(p->m_pBasePoint[0].m_Length, std::ldexp(1.5f, -64)) << "a head that has not moved";
    MoveTo(unit_, {3, 0, 0});
    Step(p, 0.25f);
    EXPECT_EQ(p->m_pBasePoint[0].m_Length, 3.125f) << "the estimate of 3, not 3";
    EXPECT_EQ(Bits(p->m_pBasePoint[1].m_Length), 0u) << "older points keep the first frame's 0";
}

// Between seals only the head is rewritten. A seal shifts the history by one, so the previous head
// becomes point 1 and the oldest point drops out. However large the step, one call seals at most
// one point, and the counter keeps the remainder.
TEST_F(AxisTrailTest, PointsAreSealedOncePerIntervalAtMostOnePerCall) {
    // The counter adds the step and is reduced by whole intervals. For interval 2 and step 5 that
    // is one seal with 1 left; for interval 3 and step 1 the calls count 1, 2, seal at 3, then 1
    // again.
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
            // Copied before the step, since the step replaces the unit's array pointers with
            // arrays in the next page.
            const std::vector<AxisTrailBasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 4);
            const std::vector<Vector3> tangents(p->m_pBaseTangent2, p->m_pBaseTangent2 + 4);
            // Position and second axis differ in each call, so a point found in the wrong slot can
            // be told from its neighbours. The second axis has length 2, 3, 4 in successive calls.
            const Vector3 at = {float(call + 1), float(10 * call), 0};
            MoveTo(unit_, at);
            Axes(unit_, {1, 0, 0}, {0, float(call + 2), 0}, {0, 0, 1});
            // Only the first call gets the infinite step. The next one advances by 1, which shows
            // that the counter is a usable number again: it reaches 1 of 2 and does not seal.
            Step(p, std::isinf(c.step) && call > 0 ? 1.0f : c.step);
            ASSERT_NE(p->m_pBasePoint, nullptr) << what;
            ExpectVector(p->m_pBasePoint[0].m_Position, at, what + " head");
            ExpectVector(p->m_pBaseTangent[0], {-1, 0, 0}, what + " head's first axis");
            ExpectVector(p->m_pBaseTangent2[0], {0, float(call + 2), 0}, what + " head's second axis");
            for (size_t j = 1; j < 4; ++j) {
                // After a seal, point j holds what j - 1 held before the call; otherwise it keeps
                // its own value. The head is left out because every call overwrites it.
                const size_t from = c.sealed[call] ? j - 1 : j;
                ExpectVector(p->m_pBasePoint[j].m_Position, before[from].m_Position, what + " point " + std::to_string(j));
                // A sealed point takes over the length the head had, rather than a newly measured
                // one, and its axes move along with it.
                EXPECT_EQ(Bits(p->m_pBasePoint[j].m_Length), Bits(before[from].m_Length)) << what << " " << j;
                ExpectVector(p->m_pBaseTangent2[j], tangents[from], what + " second axis " + std::to_string(j));
            }
        }
        EXPECT_EQ(p->m_IntervalTime, c.left) << c.interval << " " << c.step;
    }
}

// When the package marks the frame as still, positions and lengths are left as they are and no
// jitter is drawn, but the head's direction is still refreshed and the interval counter still
// runs. Only the head's direction shows the turn.
TEST_F(AxisTrailTest, AStillFrameKeepsThePointsButTurnsTheHead) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " PtIv u32 4 Dist " + Const(0.5f));
    ASSERT_NE(p, nullptr);
    MoveTo(unit_, {1, 0, 0});
    Step(p, 1);
    const std::vector<AxisTrailBasePoint> before(p->m_pBasePoint, p->m_pBasePoint + 3);
    // Read after the first step, which does draw jitter because the distortion is 0.5. Only draws
    // in the still frame would change it.
    const uint32_t draws = root_->m_Random.W();
    // Set by hand on the package and cleared right after the step. Position, axes and counter are
    // all given new input, so each kept value is kept on purpose.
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
    // The counter reaches its interval in this call, yet point 1 does not take over the head: a
    // still frame seals nothing.
    ExpectVector(p->m_pBaseTangent[1], {-1, 0, 0}, "point 1 keeps its axis");
    EXPECT_EQ(p->m_IntervalTime, 4.0f - 4.0f) << "1 + 3 reaches the interval";
    EXPECT_EQ(root_->m_Random.W(), draws) << "the distortion is a constant and nothing is jittered";
}

// The distortion shifts the head on each axis by a random amount in [-d, d). Jitter is not applied
// again to a point once it is sealed, so the tail does not tremble while the head does.
TEST_F(AxisTrailTest, JitterMovesOnlyTheHeadAndASealedPointKeepsIt) {
    for (float d : {0.0f, 0.5f}) {
        Fresh();
        Axis1<0>* p = Made<Axis1<0>>(kPlain + " Dist " + Const(d));
        ASSERT_NE(p, nullptr);
        MoveTo(unit_, {10, 20, 30});
        // A copy of the package's generator, taken before the step, so that the same draws can be
        // repeated afterwards.
        RandomGenerator replay = root_->m_Random;
        Step(p, 1);
        if (d == 0.0f) {
            EXPECT_EQ(root_->m_Random.W(), replay.W()) << "no draws without distortion";
            ExpectVector(p->m_pBasePoint[0].m_Position, {10, 20, 30}, "unmoved");
            continue;
        }
        // One draw for each coordinate, in the order x, y, z. Declarators in one declaration are
        // evaluated from left to right, so the order is fixed.
        const float u1 = replay.NextOneToTwo(), u2 = replay.NextOneToTwo(), u3 = replay.NextOneToTwo();
        EXPECT_EQ(root_->m_Random.W(), replay.W()) << "three draws";
        const Vector3 h = p->m_pBasePoint[0].m_Position;
        // For d = 0.5, a draw of 1 gives 9.5, 1.5 gives 10 and values just under 2 approach 10.5.
        // The terms are grouped so that the rounding matches, because the comparison is exact.
        EXPECT_EQ(h.x, (10 - d) + (2 * d * u1 - 2 * d));
        EXPECT_EQ(h.y, (20 - d) + (2 * d * u2 - 2 * d));
        EXPECT_EQ(h.z, (30 - d) + (2 * d * u3 - 2 * d));
        for (float v : {h.x - 10, h.y - 20, h.z - 30}) {
            EXPECT_GE(v, -d);
            EXPECT_LT(v, d);
        }
        // The step of 1 seals, so the jittered head must appear bit for bit as point 1.
        Step(p, 1);
        ExpectVector(p->m_pBasePoint[1].m_Position, h, "the sealed point keeps its jitter");
        EXPECT_NE(Bits(p->m_pBasePoint[0].m_Position.x), Bits(h.x)) << "a fresh jitter each frame";
    }
}

// Recording goes on up to and including the stop frame, and then the frozen procedure is
// installed. From there positions, lengths, directions and the counter no longer change, unlike in
// a still frame, which keeps turning the head.
TEST_F(AxisTrailTest, TheStopFrameStillRecordsThenFreezes) {
    // The frame is read as a signed number and counts only when above 0. 4294967291 is -5 in 32
    // bits, so like 0 it means that the trail never stops.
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
        // One frame before the stop, nothing may have been switched yet.
        Step(p, 1, 29);
        EXPECT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint) << c.stop;
        MoveTo(unit_, {2, 0, 0});
        Step(p, 1, 30);
        EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 2.0f) << c.stop << ": the call at 30 records";
        // Copied out because the frozen procedure still moves the arrays into a new page each
        // frame; values are compared, not addresses.
        const std::vector<AxisTrailBasePoint> frozen(p->m_pBasePoint, p->m_pBasePoint + 3);
        const float counter = p->m_IntervalTime;
        MoveTo(unit_, {3, 0, 0});
        Axes(unit_, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        for (float at : {31.0f, 500.0f}) Step(p, 1, at);
        // Two further pages have gone by. The history exists only because the frozen procedure
        // keeps carrying it forward.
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

// With bLHE on, points are stored relative to a parent unit, provided that this parent follows its
// own parent. Otherwise they are in world space. The choice is already made when the unit has been
// constructed.
TEST_F(AxisTrailTest, LocalHistoryLivesInTheFrameOfTheLastFollowingUnit) {
    // Under the package: the trail's own frame would carry the whole history
    // with the head, so it keeps world space.
    const std::string local = kPlain + " bLHE u32 1 USF u32 2";
    Axis1<0>* loose = Made<Axis1<0>>(local);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->m_pLocalHistoryInstance, nullptr);
    // A parent that does not follow its own parent: world space too, and the
    // moving head draws a trail of its path's length.
    UnitInstance* parent = unit_;
    // Swapping the matrix procedure is what turns the parent into one that does not follow. It is
    // done before the child is built, since the child looks at it then.
    parent->m_UpdateMatrixProc = &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition;
    MoveTo(parent, {10, 0, 0});
    Axis1<0>* held = Made<Axis1<0>>(local, parent);
    ASSERT_NE(held, nullptr);
    // Kept by name, because unit_ moves on with the next unit that is made.
    UnitInstance* own = unit_;
    EXPECT_EQ(held->m_pLocalHistoryInstance, nullptr);
    // The unit's own clock is not advanced here, so the stop frame of 2 does not freeze the trail,
    // although the time parameter reaches 3. Heads at 12, 13 and 14 end up as the three points.
    for (int f = 1; f <= 3; ++f) {
        MoveTo(own, {11.0f + f, 0, 0});
        CacheAllocator::FlipPage();
        held->ExecuteUpdate(TimeParameter{float(f), float(f), 1});
    }
    ExpectVector(held->m_pBasePoint[0].m_Position, {14, 0, 0}, "the head in world space");
    EXPECT_NEAR(held->m_TrailLength, 2.0f, 0.01f) << "three points one apart";
    // A parent that follows its own parent: its frame.
    for (UnitInstance::Proc follows : {&UnitInstance::UpdateMatrix_AffectedParentsType_Always,
                                       &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter}) {
        // Both following procedures must lead to the same choice of frame, so the body runs once
        // for each.
        parent->m_UpdateMatrixProc = follows;
        Axis1<0>* child = Made<Axis1<0>>(local, parent);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m_pLocalHistoryInstance, parent);
        MoveTo(unit_, {12, 0, 0});
        // Frame 2 is the stop frame, so this step records 12 - 10 = 2 relative to the parent and
        // then freezes.
        Step(child, 1, 2);
        ExpectVector(child->m_pBasePoint[0].m_Position, {2, 0, 0}, "in the parent's frame");
        EXPECT_TRUE(child->m_pOnCreateBasePointProc == &Axis1<0>::OnCreateBasePoint_UpdateStop);
        // Frozen, the stored point stays put and the parent carries it.
        MoveTo(parent, {20, 0, 0});
        // Moving the trail's own unit has no effect on a frozen point; only the parent's matrix
        // still matters.
        MoveTo(unit_, {40, 0, 0});
        Step(child, 1, 3);
        ExpectVector(child->m_pBasePoint[0].m_Position, {2, 0, 0}, "frozen in the parent's frame");
        Vector3 world;
        // The stored 2 plus the parent's new position of 20 gives 22 in the world.
        Vector3::TransformCoord(world, child->m_pBasePoint[0].m_Position, parent->GetWorldMatrix());
        ExpectVector(world, {22, 0, 0}, "moves with the parent");
        // Back to the starting position, so that the second pass computes the same 2.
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
        // An interval of 2 leaves the counter at 1 after a step of 1. With an interval of 1 it
        // would be back at 0 and would not show that it had been advanced.
        Axis2<0>* p = Made<Axis2<0>>(kCross + " PtIv u32 2");
        ASSERT_NE(p, nullptr);
        // ExecuteUpdate does not flip by itself, so the page filled here is the one it allocates
        // from.
        CacheAllocator::FlipPage();
        LeaveFree(room);
        const uint32_t used = CacheAllocator::GetUseBytes();
        p->ExecuteUpdate(TimeParameter{1, 1, 1});
        // All three pointers become null, including those of arrays that did get memory. The
        // history is thus either complete or absent, never a mix of new and old arrays.
        EXPECT_EQ(p->m_pBasePoint, nullptr) << room;
        EXPECT_EQ(p->m_pBaseTangent, nullptr) << room;
        EXPECT_EQ(p->m_pBaseTangent2, nullptr) << room;
        EXPECT_EQ(p->m_IntervalTime, 1.0f) << "the counter was advanced first";
        // Requests that fail still count as used bytes, which is how the test sees that the later
        // arrays were asked for after the first failure.
        EXPECT_GE(CacheAllocator::GetUseBytes(), used + 48 * 3) << "all three asked for";
        EXPECT_FALSE(unit_->IsAlive()) << room;
    }
    // The frozen procedure fails alike.
    Fresh();
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " USF u32 1");
    ASSERT_NE(p, nullptr);
    // The step at frame 1 reaches the stop frame, so the update below goes through the frozen
    // procedure, which also needs new arrays in each page.
    Step(p, 1, 1);
    ASSERT_TRUE(p->m_pOnCreateBasePointProc == &Axis1<0>::OnCreateBasePoint_UpdateStop);
    CacheAllocator::FlipPage();
    LeaveFree(48);
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    EXPECT_EQ(p->m_pBasePoint, nullptr);
    EXPECT_EQ(p->m_pBaseTangent, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
}

// At construction a full page is handled differently than in a frame: arrays that were obtained
// are kept, and the first-frame procedure stays installed. The unit is disabled either way.
TEST_F(AxisTrailTest, AFullPageAtConstructionKeepsWhatItGotAndDisables) {
    ASSERT_NE(MadeUnit(kCross), nullptr);  // the package, loaded before the page is filled
    // Room for the points and the first axes; the second axes are the first request to fail.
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

// A trail needs two points to have a segment. With fewer it takes no page memory, records nothing
// and draws nothing, but the unit stays alive, because this is a valid setting and not a failure.
TEST_F(AxisTrailTest, ShortTrailsRecordAndReserveNothing) {
    for (const char* count : {"PtCn u32 0", "PtCn u32 1"}) {
        for (const std::string& type : {std::string("TDT u32 3 "), std::string("TDT u32 4 ")}) {
            Fresh();
            const std::string chunks = type + count + " Dist " + Const(0.5f) + " USF u32 1";
            // The first unit loads the package, so the second one shows what a unit alone takes
            // from the page.
            ASSERT_NE(MadeUnit(chunks), nullptr);
            const uint32_t used = CacheAllocator::GetUseBytes();
            ParticleUnit* p = MadeUnit(chunks);
            ASSERT_NE(p, nullptr) << chunks;
            EXPECT_EQ(CacheAllocator::GetUseBytes(), used) << chunks;
            EXPECT_TRUE(unit_->IsAlive()) << chunks;
            // Past the stop frame of 1 and with distortion on, so neither setting may cause
            // recording for a short trail.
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

// The head is 4 from the origin and the fast root is exact for 16, so its length is 4. Had the
// update recorded twice, the head would have been sealed at (0, 4, 0) and the second length would
// be nearly 0.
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

namespace effects_test {
namespace {

// A colour with a single key at frame 0, so it does not change over time and the expected products
// can be worked out by hand.
std::string Color(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}

// Runs only the update procedure bound for the record's switches: UV words, widths and colours.
// Nothing is recorded or resampled, so the length and unit colour are whatever the test has set.
template <typename T, typename Uv>
void Attributes(T* p, const Uv& uv) {
    const typename T::UpdateProc proc = p->m_pOnExecuteUpdateProc;
    (p->*proc)(TimeParameter::ZERO, uv);
}

// The writer bound for the record over the points and directions given;
// widths and colours as set in the draw record beforehand.
template <typename T, int N>
std::vector<VertexShape<N>> Written(T* p, std::vector<Vector3> points, std::vector<Vector3> axes, uint32_t vertices) {
    // Zeroed vertices, so a position that was skipped reads as 0. The points and axes are this
    // function's own copies; the pointers placed in the record hold only until it returns.
    std::vector<VertexShape<N>> out(vertices);
    p->m_pDrawParameter->m_pPosition = points.data();
    p->m_pDrawParameter->m_pTangent = axes.data();
    const typename T::VertexProc proc = p->m_pOnCreateVertexProc;
    (p->*proc)(SafeArrayPtr<VertexShape<N>>{out.data(), vertices});
    return out;
}

}  // namespace

// UV coordinates are stored as 16-bit words of the value times 1000. bTcR decides whether u runs
// along the trail and v across it, or the other way round with u falling from 1000 to 0. Edge
// colours add a middle column at 500.
TEST_F(AxisTrailTest, UvWordsRunAlongAndAcrossTheStrip) {
    const TextureTransformUvSet<1> plain = {{TextureTransformParameter{1, 0, 0, 0.5f, 0, 1, 0, 0.5f}}};
    const struct {
        const char* chunks;
        int16_t u[3][3], v[3][3];  // point, column
    } cases[] = {
        {"bTcR u32 0", {{0, 0}, {500, 500}, {1000, 1000}}, {{0, 1000}, {0, 1000}, {0, 1000}}},
        {"bTcR u32 1", {{1000, 0}, {1000, 0}, {1000, 0}}, {{0, 0}, {500, 500}, {1000, 1000}}},
        {"bTcR u32 0 bECE u32 1", {{0, 0, 0}, {500, 500, 500}, {1000, 1000, 1000}},
         {{0, 500, 1000}, {0, 500, 1000}, {0, 500, 1000}}},
        {"bTcR u32 1 bECE u32 1", {{1000, 500, 0}, {1000, 500, 0}, {1000, 500, 0}},
         {{0, 0, 0}, {500, 500, 500}, {1000, 1000, 1000}}},
    };
    for (const auto& c : cases) {
        Fresh();
        auto* p = static_cast<Axis1<1>*>(MadeUnit(kPlain + " " + c.chunks, 1));
        ASSERT_NE(p, nullptr);
        Attributes(p, plain);
        const int16_t* w = p->m_pDrawParameter->m_pTexcoord;
        ASSERT_NE(w, nullptr);
        // Columns per point: two borders, plus a middle column when edge colours are on. The word
        // array is laid out point by point with this width.
        const int V = p->m_pTrailParticle->GetEdgeColorEnable() ? 3 : 2;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < V; ++k) {
                EXPECT_EQ(w[2 * (i * V + k)], c.u[i][k]) << c.chunks << " point " << i << " column " << k;
                EXPECT_EQ(w[2 * (i * V + k) + 1], c.v[i][k]) << c.chunks << " point " << i << " column " << k;
            }
    }
    // Spanned by the trail's length: 40 wraps the sixteen bits; the first
    // frame spans the constructor's 0.01.
    for (const auto& c : {std::pair<float, std::vector<int16_t>>{40.0f, {0, 20000, -25536}},
                          std::pair<float, std::vector<int16_t>>{0.01f, {0, 4, 9}}}) {
        // bNST replaces the range 0 to 1 by the trail's length. At length 40 the last word is
        // 40000, which wraps to 40000 - 65536 = -25536. At 0.01 the products fall just short of 5
        // and 10 and are cut, not rounded, to 4 and 9.
        Fresh();
        auto* p = static_cast<Axis1<1>*>(MadeUnit(kPlain + " bTcR u32 0 bNST u32 1", 1));
        ASSERT_NE(p, nullptr);
        if (c.first != 0.01f) p->m_TrailLength = c.first;
        Attributes(p, plain);
        // Four words per point, two columns of one u and one v, so this is the u of the first
        // column.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p->m_pDrawParameter->m_pTexcoord[4 * i], c.second[size_t(i)]) << c.first;
    }
}

// The common width multiplies each of the head, centre and tail widths: 0.5 times 2, 3 and 8 gives
// 1, 1.5 and 4. Colours are multiplied by the unit's draw colour, and the runs are stored as
// differences between the ends.
TEST_F(AxisTrailTest, WidthsTakeTheWidthAndColoursTheDrawColour) {
    const std::string chunks = kPlain + " Wid " + Const(0.5f) + " WidH " + Const(2) + " WidC " + Const(3) +
                               " WidT " + Const(8) + " ColH " + Color(0.2f, 0.4f, 0.1f, 1) + " ColT " +
                               Color(0.6f, 0, 0.3f, 0.5f) + " ColC " + Color(1, 1, 1, 1) + " CoEH " +
                               Color(0, 0, 1, 1) + " CoEC " + Color(0, 1, 0, 1) + " CoET " + Color(1, 0, 0, 1);
    const TextureTransformUvSet<0> none{};
    const Vector4 draw{1, 0.5f, 2, 0.25f};
    for (const char* sw : {"", " bCPE u32 1 bECE u32 1"}) {
        Fresh();
        Axis1<0>* p = Made<Axis1<0>>(chunks + sw);
        ASSERT_NE(p, nullptr);
        // Set after construction and before the update, which reads the unit's colour as it stands
        // at that moment.
        unit_->m_pWork->Color = draw;
        Attributes(p, none);
        const Axis1<0>::DrawParameter& d = *p->m_pDrawParameter;
        EXPECT_EQ(d.m_WidthHead, 1.0f);
        EXPECT_EQ(d.m_WidthTail, 4.0f);
        // With both switches off the first delta is tail less head. For red 0.6 - 0.2 = 0.4, for
        // blue 2 x 0.3 - 2 x 0.1 = 0.4, for alpha 0.125 - 0.25 = -0.125.
        const Vector4 head = d.m_ColorHead, delta = d.m_ColorDelta[0];
        if (*sw == 0) {
            EXPECT_NEAR(head.x, 0.2f, 1e-6f);
            EXPECT_NEAR(head.y, 0.2f, 1e-6f);
            EXPECT_NEAR(head.z, 0.2f, 1e-6f);
            EXPECT_NEAR(head.w, 0.25f, 1e-6f);
            EXPECT_NEAR(delta.x, 0.4f, 1e-6f);
            EXPECT_NEAR(delta.y, -0.2f, 1e-6f);
            EXPECT_NEAR(delta.z, 0.4f, 1e-6f);
            EXPECT_NEAR(delta.w, -0.125f, 1e-6f);
            continue;
        }
        EXPECT_EQ(d.m_WidthCenter, 1.5f);
        // Centre (1, 0.5, 2, 0.25) less head; the edge centre less the edge head next.
        EXPECT_NEAR(delta.x, 0.8f, 1e-6f);
        EXPECT_NEAR(delta.z, 1.8f, 1e-6f);
        // Edge centre less edge head, after the draw colour: (0, 0.5, 0, 0.25) - (0, 0, 2, 0.25) =
        // (0, 0.5, -2, 0).
        const Vector4 edge = d.m_ColorDelta[1];
        EXPECT_NEAR(edge.x, 0.0f, 1e-6f);
        EXPECT_NEAR(edge.y, 0.5f, 1e-6f);
        EXPECT_NEAR(edge.z, -2.0f, 1e-6f);
        EXPECT_NEAR(edge.w, 0.0f, 1e-6f);
        EXPECT_NEAR(d.m_ColorDelta[3].x, 1.0f, 1e-6f) << "edge tail less edge centre";
        EXPECT_NEAR(d.m_ColorDelta[3].y, -0.5f, 1e-6f);
    }
}

// The UV words are reserved before widths and colours are computed. If the page cannot hold them,
// the update ends there: the pointer is null, the other values stay as in the last frame and the
// unit is disabled. A request that fits exactly must still succeed.
TEST_F(AxisTrailTest, TheUvReservationMayEndAtThePagesEnd) {
    const TextureTransformUvSet<1> plain = {{TextureTransformParameter{1, 0, 0, 0.5f, 0, 1, 0, 0.5f}}};
    for (uint32_t room : {32u, 31u}) {
        Fresh();
        auto* p = static_cast<Axis1<1>*>(MadeUnit(kPlain + " Wid " + Const(3), 1));
        ASSERT_NE(p, nullptr);
        // Markers that no calculation here produces, so a kept value can be told from a new one.
        p->m_pDrawParameter->m_WidthHead = -7;
        p->m_pDrawParameter->m_ColorHead = Vector4{-7, -7, -7, -7};
        CacheAllocator::FlipPage();
        LeaveFree(room);  // three points of two columns, one set: 24 bytes, 32 reserved
        Attributes(p, plain);
        if (room == 32) {
            EXPECT_NE(p->m_pDrawParameter->m_pTexcoord, nullptr);
            EXPECT_EQ(p->m_pDrawParameter->m_WidthHead, 3.0f);
            EXPECT_TRUE(unit_->IsAlive());
            continue;
        }
        EXPECT_EQ(p->m_pDrawParameter->m_pTexcoord, nullptr);
        EXPECT_EQ(p->m_pDrawParameter->m_WidthHead, -7.0f) << "last frame's widths";
        EXPECT_EQ(p->m_pDrawParameter->m_ColorHead.x, -7.0f) << "and colours";
        EXPECT_FALSE(unit_->IsAlive());
    }
}

// Segments shorter than 0.001 are left out, the rest are added up and shortened by the factor
// 0.9999, and the n output points are spread evenly over that length. The factor keeps the last
// output just inside the last segment.
TEST_F(AxisTrailTest, ResamplingSpacesThePointsAlongTheKeptSegments) {
    // In "only 2 to 3" the single kept segment gives 3 x 0.9999 = 2.9997, and four points are
    // 0.9999 apart. In the first two rows the total is too small to spread points over, so the
    // history is passed on unchanged, although 0.001 itself still counts towards the length.
    const struct {
        const char* what;
        std::vector<AxisTrailBasePoint> history;
        float length;
        std::vector<float> x;  // expected output x, empty: the history's own
    } cases[] = {
        {"0.001 counts", {{{0, 0, 0}, 0.001f}, {{0.001f, 0, 0}, 0}, {{5, 0, 0}, 0}}, 0.001f * 0.9999f, {}},
        {"all short", {{{0, 0, 0}, 0.0009f}, {{1, 0, 0}, 0.0009f}, {{2, 0, 0}, 0}}, 0.0f, {}},
        {"only 2 to 3", {{{9, 9, 9}, 0}, {{8, 8, 8}, 0}, {{0, 0, 0}, 3}, {{3, 0, 0}, 0}}, 3 * 0.9999f,
         {0.0f, 0.9999f, 1.9998f, 2.9997f}},
        {"even", {{{0, 0, 0}, 1}, {{1, 0, 0}, 1}, {{2, 0, 0}, 1}, {{3, 0, 0}, 1}, {{4, 0, 0}, 0}}, 4 * 0.9999f,
         {0.0f, 0.9999f, 1.9998f, 2.9997f, 3.9996f}},
    };
    for (const auto& c : cases) {
        Fresh();
        const uint32_t n = uint32_t(c.history.size());
        // The stop frame of 1 lets the test hand in its own history: a frozen trail copies its
        // arrays instead of recording over them.
        Axis1<0>* p = Made<Axis1<0>>("TDT u32 1 USF u32 1 PtCn u32 " + std::to_string(n));
        ASSERT_NE(p, nullptr) << c.what;
        Step(p, 1, 1);  // frozen from now on: the history below is copied as it is
        ASSERT_TRUE(p->m_pOnCreateBasePointProc == &Axis1<0>::OnCreateBasePoint_UpdateStop);
        std::vector<AxisTrailBasePoint> history = c.history;
        std::vector<Vector3> axes(n);
        // The axis of point i has y = i, so a blended axis tells between which points and at what
        // fraction it was taken.
        for (uint32_t i = 0; i < n; ++i) axes[i] = {0, float(i), 0};
        // The vectors stand in for the arrays of the last frame and must outlive the update below,
        // which reads them.
        p->m_pBasePoint = history.data();
        p->m_pBaseTangent = axes.data();
        CacheAllocator::FlipPage();
        p->ExecuteUpdate(TimeParameter{2, 2, 1});
        ASSERT_TRUE(p->m_Drawable) << c.what;
        EXPECT_FLOAT_EQ(p->m_TrailLength, c.length) << c.what;
        const Vector3* out = p->m_pDrawParameter->m_pPosition;
        const Vector3* dir = p->m_pDrawParameter->m_pTangent;
        for (uint32_t j = 0; j < n; ++j) {
            if (c.x.empty()) {
                ExpectVector(out[j], c.history[j].m_Position, std::string(c.what) + " copy " + std::to_string(j));
                ExpectVector(dir[j], axes[j], std::string(c.what) + " copied axis " + std::to_string(j));
                continue;
            }
            EXPECT_NEAR(out[j].x, c.x[j], 2e-6f) << c.what << " " << j;
            EXPECT_EQ(out[j].y, 0.0f) << c.what << " " << j;
        }
        if (std::string(c.what) == "only 2 to 3") {
            // The first output lies at the start of the kept segment, not at point 0. The next one
            // is 0.9999 / 3 along it, so its y is 2 + 0.3333.
            EXPECT_EQ(dir[0].y, 2.0f) << "starts at point 2 with its axis";
            EXPECT_NEAR(dir[1].y, 2.3333f, 1e-4f) << "axes blend by the fraction";
        }
    }
}

// Each point becomes two vertices, position minus and plus width times axis. Width and colour run
// linearly from head to tail: widths 2, 3, 4, and red 0.5, 0.75, 1 stored as 500, 750, 1000.
TEST_F(AxisTrailTest, VerticesLieAlongTheAxisWithRunningColours) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain);
    ASSERT_NE(p, nullptr);
    Axis1<0>::DrawParameter& d = *p->m_pDrawParameter;
    d.m_WidthHead = 2, d.m_WidthTail = 4;
    d.m_ColorHead = {0.5f, 1, 0.25f, 1};
    d.m_ColorDelta[0] = {0.5f, -1, 0, 0};
    // These bytes are the same for the whole strip and have to be copied into every vertex; the
    // third one is checked below.
    p->m_VertexParameter = {{1, 2, 3, 4}};
    const std::vector<VertexShape<0>> v =
        Written<Axis1<0>, 0>(p, std::vector<Vector3>(3, Vector3{0, 0, 0}), std::vector<Vector3>(3, Vector3{1, 0, 0}), 6);
    const float x[6] = {-2, 2, -3, 3, -4, 4};
    const int16_t colours[3][4] = {{500, 1000, 250, 1000}, {750, 500, 250, 1000}, {1000, 0, 250, 1000}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[size_t(i)].m_Position[0], x[i]) << i;
        EXPECT_EQ(v[size_t(i)].m_Position[1], 0.0f) << i;
        EXPECT_EQ(v[size_t(i)].m_Position[2], 0.0f) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.r, colours[i / 2][0]) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.g, colours[i / 2][1]) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.b, colours[i / 2][2]) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.a, colours[i / 2][3]) << i;
        EXPECT_EQ(v[size_t(i)].m_Parameters.m_Bytes[2], 3) << i;
    }
}

// With a centre point the strip has two linear runs, head to centre and centre to tail, each with
// its own step. For count 9 and centre 3 the width rises by 1/3 up to point 3 and then by 1/5. A
// centre at 0 or at the last point leaves one of the runs out.
TEST_F(AxisTrailTest, TheCentrePointSplitsTheRunsAndStopsAtTheCount) {
    const struct {
        uint32_t count, center;
        std::vector<float> w;  // width per point: head 0, centre 1, tail 2
    } cases[] = {
        {9, 3, {0, 1 / 3.0f, 2 / 3.0f, 1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
        {4, 0, {1, 1 + 1 / 3.0f, 1 + 2 / 3.0f, 2}},
        {4, 3, {0, 1 / 3.0f, 2 / 3.0f, 1}},
        {10, 200, {0, 0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.035f, 0.04f, 0.045f}},  // mended: stops at 10
    };
    for (const char* edge : {"", " bECE u32 1"}) {
        for (const auto& c : cases) {
            Fresh();
            Axis1<0>* p = Made<Axis1<0>>("TDT u32 1 bCPE u32 1" + std::string(edge) + " PtCn u32 " +
                                         std::to_string(c.count) + " PtCN u32 " + std::to_string(c.center));
            ASSERT_NE(p, nullptr);
            const uint32_t V = *edge ? 3 : 2;
            Axis1<0>::DrawParameter& d = *p->m_pDrawParameter;
            // Points at the origin, a unit x axis and widths of 0, 1 and 2 make the x of a point's
            // last vertex equal to its width.
            d.m_WidthHead = 0, d.m_WidthCenter = 1, d.m_WidthTail = 2;
            d.m_ColorHead = d.m_ColorCenter = d.m_ColorEdgeHead = d.m_ColorEdgeCenter = {1, 1, 1, 1};
            for (Vector4& s : d.m_ColorDelta) s = {0, 0, 0, 0};
            // Exactly the reserved vertices: ASan sees any write past them.
            const std::vector<VertexShape<0>> v = Written<Axis1<0>, 0>(
                p, std::vector<Vector3>(c.count, Vector3{0, 0, 0}), std::vector<Vector3>(c.count, Vector3{1, 0, 0}),
                V * c.count);
            for (uint32_t i = 0; i < c.count; ++i) {
                // The row with centre 200 lists i / 200. Scaled by 20 that is i / 10, the run
                // towards a centre placed at the count of 10, so the last point ends at 0.9 and
                // the tail run does not begin.
                const float want = c.center > c.count ? c.w[i] * 20.0f : c.w[i];
                EXPECT_NEAR(v[V * i + V - 1].m_Position[0], want, 1e-5f)
                    << "count " << c.count << " centre " << c.center << edge << " point " << i;
                if (*edge) EXPECT_EQ(v[V * i + 1].m_Position[0], 0.0f) << "the middle vertex is the point";
            }
        }
    }
}

// Each segment gives 6 indices with two columns and 12 with three, and a trail of one point gives
// none. The base is added to every index, so base 10 turns the first triangle 3, 0, 1 into 13, 10,
// 11. The centre switch changes widths and colours but not the indices.
TEST_F(AxisTrailTest, IndicesCoverEverySegmentFromTheOffset) {
    const struct {
        const char* chunks;
        uint32_t base;
        std::vector<uint16_t> want;
    } cases[] = {
        {"PtCn u32 3", 10, {13, 10, 11, 13, 12, 10, 15, 12, 13, 15, 14, 12}},
        {"PtCn u32 3 bECE u32 1", 0, {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2, 7, 6, 3, 3, 4, 7, 5, 8, 7, 7, 4, 5}},
        {"PtCn u32 3 bECE u32 1 bCPE u32 1", 0,
         {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2, 7, 6, 3, 3, 4, 7, 5, 8, 7, 7, 4, 5}},
        {"PtCn u32 1", 0, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        Axis1<0>* p = Made<Axis1<0>>(std::string("TDT u32 2 ") + c.chunks);
        ASSERT_NE(p, nullptr);
        const uint32_t V = p->m_pTrailParticle->GetEdgeColorEnable() ? 3 : 2;
        // The job reads points and axes from the record, so both arrays must stay alive until
        // Execute returns.
        std::vector<Vector3> points(p->m_PointCount), axes(p->m_PointCount, Vector3{1, 0, 0});
        p->m_pDrawParameter->m_pPosition = points.data();
        p->m_pDrawParameter->m_pTangent = axes.data();
        Axis1<0>::DrawParameter& d = *p->m_pDrawParameter;
        d.m_WidthHead = d.m_WidthCenter = d.m_WidthTail = 1;
        d.m_ColorHead = d.m_ColorCenter = d.m_ColorEdgeHead = d.m_ColorEdgeCenter = {1, 1, 1, 1};
        for (Vector4& s : d.m_ColorDelta) s = {0, 0, 0, 0};
        // Two extra marked entries behind the expected ones reveal any index written too far.
        std::vector<uint16_t> indices(c.want.size() + 2, 0xBEEF);
        std::vector<VertexShape<0>> vertices(V * p->m_PointCount);
        // The job's procedure is chosen by hand here, to match the switches of the record, because
        // ExecuteDraw is not called.
        const bool edge = V == 3, center = p->m_pTrailParticle->GetCenterPointEnable() != 0;
        p->m_CreateGeometryJob.m_Proc = edge ? (center ? &Axis1<0>::CreateGeometry_CenterOn__EdgeOn
                                                       : &Axis1<0>::CreateGeometry_CenterOff_EdgeOn)
                                             : &Axis1<0>::CreateGeometry_CenterOff_EdgeOff;
        // Vertex memory, index memory and the number of the first vertex. The job writes vertices
        // and indices in one go to where these point.
        p->m_CreateGeometryJob.m_Parameter = DrawJobParameter{reinterpret_cast<uint8_t*>(vertices.data()),
                                                              reinterpret_cast<uint8_t*>(indices.data()), c.base};
        p->m_CreateGeometryJob.Execute();
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(indices[i], c.want[i]) << c.chunks << " " << i;
        EXPECT_EQ(indices[c.want.size()], 0xBEEF) << c.chunks << ": nothing past the segments";
        EXPECT_EQ(vertices[V * p->m_PointCount - 1].m_Position[0], 1.0f)
            << c.chunks << ": the vertices follow the indices";
    }
}

// Memory is taken for the whole strip at once: 12 points of three columns are 36 vertices of 44
// bytes, and 11 segments of 12 indices are 132 indices of two bytes. Without edges it is 24
// vertices and 66 indices.
TEST_F(AxisTrailTest, TheDrawReservesTheWholeStripOnceAPass) {
    const struct {
        const char* chunks;
        long vertexBytes, indexBytes;
    } cases[] = {
        {"PtCn u32 12 bECE u32 1", 36 * 44, 132 * 2},
        {"PtCn u32 12", 24 * 44, 66 * 2},
        {"PtCn u32 0", 0, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        auto* p = static_cast<Axis1<3>*>(MadeUnit(std::string("TDT u32 3 ") + c.chunks, 3));
        ASSERT_NE(p, nullptr);
        CacheAllocator::FlipPage();
        p->ExecuteUpdate(TimeParameter{1, 1, 1});
        BeginLayer(false);
        // The write positions of the renderer show what was reserved, without depending on when
        // the job fills it.
        const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
        const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        p->ExecuteDraw();  // a second draw in the pass reserves nothing
        EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertices, c.vertexBytes) << c.chunks;
        EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - indices, c.indexBytes) << c.chunks;
        EXPECT_TRUE(unit_->IsAlive()) << c.chunks;
    }
}

// The history was recorded, but the resampling cannot get its arrays. The frame then ends before
// the attributes, the trail is not drawable and the length stays at the constructor's value.
TEST_F(AxisTrailTest, AFullScratchPageSkipsTheAttributesAndDisables) {
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " Wid " + Const(5));
    ASSERT_NE(p, nullptr);
    p->m_pDrawParameter->m_WidthHead = -7;
    CacheAllocator::FlipPage();
    LeaveFree(48 + 48 + 48);  // the history and the positions, not the directions
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_FALSE(p->m_Drawable);
    EXPECT_EQ(p->m_pDrawParameter->m_WidthHead, -7.0f) << "the attributes did not run";
    EXPECT_EQ(p->m_TrailLength, 0.01f);
}

// The history is converted twice: recorded as 5 - 2 = 3 in the parent's frame, then brought back
// to 5 when the points for drawing are resampled. Skipping either conversion would draw the trail
// offset by the parent's position.
TEST_F(AxisTrailTest, ALocalHistoryTrailIsDrawnInWorldSpace) {
    Axis1<0>* first = Made<Axis1<0>>(kPlain + " bLHE u32 1");
    ASSERT_NE(first, nullptr);
    UnitInstance* parent = unit_;
    // Must be set before the child is built, which picks the frame for its history at that time.
    parent->m_UpdateMatrixProc = &UnitInstance::UpdateMatrix_AffectedParentsType_Always;
    Axis1<0>* p = Made<Axis1<0>>(kPlain + " bLHE u32 1", parent);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_pLocalHistoryInstance, parent);
    MoveTo(parent, {2, 0, 0});
    MoveTo(unit_, {5, 0, 0});
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_TRUE(p->m_Drawable);
    EXPECT_EQ(p->m_pBasePoint[0].m_Position.x, 3.0f) << "kept in the parent's frame";
    EXPECT_EQ(p->m_pDrawParameter->m_pPosition[0].x, 5.0f) << "back through the instance's world matrix";
}

}  // namespace effects_test

namespace effects_test {
namespace {

// The two-axis writer over the points and both direction arrays given.
template <int N>
std::vector<VertexShape<N>> Crossed(Axis2<N>* p, std::vector<Vector3> points, std::vector<Vector3> first,
                                    std::vector<Vector3> second, uint32_t vertices) {
    // Holds both strips in one block: the first half of the vertices lies along the first
    // directions, the second half along the second. As in Written, the pointers in the record are
    // good only during this call.
    std::vector<VertexShape<N>> out(vertices);
    p->m_pDrawParameter->m_pPosition = points.data();
    p->m_pDrawParameter->m_pTangent = first.data();
    p->m_pDrawParameter->m_pTangent2 = second.data();
    const typename Axis2<N>::VertexProc proc = p->m_pOnCreateVertexProc;
    (p->*proc)(SafeArrayPtr<VertexShape<N>>{out.data(), vertices});
    return out;
}
// Fills a record by hand so that only the head-to-tail run varies: colour from (0.5, 1, 0.25) to
// (1, 0, 0.25), the centre width halfway and the other deltas 0.
template <typename D>
void Plain(D& d, float head, float tail) {
    d.m_WidthHead = head, d.m_WidthCenter = (head + tail) / 2, d.m_WidthTail = tail;
    d.m_ColorHead = {0.5f, 1, 0.25f, 1};
    d.m_ColorCenter = d.m_ColorEdgeHead = d.m_ColorEdgeCenter = {1, 1, 1, 1};
    for (Vector4& s : d.m_ColorDelta) s = {0, 0, 0, 0};
    d.m_ColorDelta[0] = {0.5f, -1, 0, 0};
}
bool SameVertex(const VertexShape<0>& a, const VertexShape<0>& b) {
    // A vertex without UV sets occupies 32 bytes, of which 28 are written, so the rest must stay
    // out of the comparison.
    return std::memcmp(&a, &b, 28) == 0;  // the written bytes
}

}  // namespace

// The one-axis and the two-axis class must derive identical widths, colours and UV words from
// equal input. Type and package differ; everything else is made equal first.
TEST_F(AxisTrailTest, BothTrailsComputeTheSameAttributesFromOneRecord) {
    const std::string chunks = " PtCn u32 5 PtCN u32 2 bCPE u32 1 bECE u32 1 bNST u32 1 Wid " + Random(0.5f, 1) +
                               " WidH " + Const(2) + " WidC " + Random(1, 3) + " WidT " + Const(8) + " ColH " +
                               Color(0.2f, 0.4f, 0.1f, 1) + " ColC " + Color(1, 0.5f, 0, 1) + " ColT " +
                               Color(0.6f, 0, 0.3f, 0.5f) + " CoEH " + Color(0, 0, 1, 1) + " CoEC " +
                               Color(0, 1, 0, 1) + " CoET " + Color(1, 0, 0, 1);
    const TextureTransformUvSet<2> uv = {{TextureTransformParameter{1, 0.5f, 0, 0.5f, 0.25f, 1, 0, 0.5f},
                                          TextureTransformParameter{2, 0, 0, 0.5f, 0, 3, 0, 0.5f}}};
    Fresh();
    auto* one = static_cast<Axis1<2>*>(MadeUnit("TDT u32 1" + chunks, 2));
    root_ = nullptr;  // a second package beside the first, which stays
    auto* two = static_cast<Axis2<2>*>(MadeUnit("TDT u32 4" + chunks, 2));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // The same random values, length and draw colour in both.
    std::memcpy(&two->m_pDrawParameter->m_DistortionRandom, &one->m_pDrawParameter->m_DistortionRandom,
                sizeof(float) * 5 + sizeof(float) * 30);
    // bNST makes the UV words depend on the length, so it has to match before the attributes are
    // computed.
    one->m_TrailLength = two->m_TrailLength = 3.5f;
    Attributes(one, uv);
    Attributes(two, uv);
    const auto& a = *one->m_pDrawParameter;
    const auto& b = *two->m_pDrawParameter;
    EXPECT_EQ(Bits(a.m_WidthHead), Bits(b.m_WidthHead));
    EXPECT_EQ(Bits(a.m_WidthCenter), Bits(b.m_WidthCenter));
    EXPECT_EQ(Bits(a.m_WidthTail), Bits(b.m_WidthTail));
    // The head colour and the values that follow it in the record, compared as one block of eight
    // vectors.
    EXPECT_EQ(std::memcmp(&a.m_ColorHead, &b.m_ColorHead, sizeof(Vector4) * 8), 0) << "colours and deltas";
    ASSERT_NE(a.m_pTexcoord, nullptr);
    ASSERT_NE(b.m_pTexcoord, nullptr);
    // Five points of three columns with two sets of four bytes are 120 bytes. The two-axis trail
    // needs no second array, because both strips read the same words.
    EXPECT_EQ(std::memcmp(a.m_pTexcoord, b.m_pTexcoord, 5 * 3 * 2 * 4), 0) << "one UV array serves both strips";
}

// The first directions vary only in y and the second only in z, at ten times the rate. Blending
// from the wrong array would put a value in a component that must be 0.
TEST_F(AxisTrailTest, ResamplingBlendsEachDirectionFromItsOwnHistory) {
    Axis2<0>* p = Made<Axis2<0>>("TDT u32 5 USF u32 1 PtCn u32 4");
    ASSERT_NE(p, nullptr);
    // Freezes the trail at frame 1, so the update below takes over the arrays handed in instead of
    // recording.
    Step(p, 1, 1);
    ASSERT_TRUE(p->m_pOnCreateBasePointProc == &Axis2<0>::OnCreateBasePoint_UpdateStop);
    std::vector<AxisTrailBasePoint> history = {{{9, 9, 9}, 0}, {{8, 8, 8}, 0}, {{0, 0, 0}, 3}, {{3, 0, 0}, 0}};
    std::vector<Vector3> first(4), second(4);
    for (int i = 0; i < 4; ++i) first[size_t(i)] = {0, float(i), 0}, second[size_t(i)] = {0, 0, float(10 * i)};
    p->m_pBasePoint = history.data();
    p->m_pBaseTangent = first.data();
    p->m_pBaseTangent2 = second.data();
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    ASSERT_TRUE(p->m_Drawable);
    const Axis2<0>::DrawParameter& d = *p->m_pDrawParameter;
    for (int j = 0; j < 4; ++j) {
        const float f = d.m_pPosition[j].x / 3.0f;  // the fraction along segment 2 to 3
        EXPECT_NEAR(d.m_pTangent[j].y, 2 + f, 1e-5f) << j;
        EXPECT_NEAR(d.m_pTangent2[j].z, 20 + 10 * f, 1e-4f) << j << ": from the second directions only";
        EXPECT_EQ(d.m_pTangent2[j].y, 0.0f) << j;
        EXPECT_EQ(d.m_pTangent[j].z, 0.0f) << j;
    }
    EXPECT_EQ(d.m_pPosition[0].x, 0.0f) << "starting at point 2";
}

// Needs one good frame first, so there are pointers and a length to keep. In the next frame the
// second directions find no room; the remaining scratch arrays are still asked for, and the record
// is left as the last frame set it.
TEST_F(AxisTrailTest, AFullPageAtTheThirdOfSevenStillAsksForAllAndKeepsLastFrame) {
    Axis2<0>* p = Made<Axis2<0>>(kCross);
    ASSERT_NE(p, nullptr);
    CacheAllocator::FlipPage();
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    ASSERT_TRUE(p->m_Drawable);
    const Axis2<0>::DrawParameter& d = *p->m_pDrawParameter;
    // Saved only to compare addresses. The record itself is not in the page, so the reference d
    // stays valid across the flips.
    const Vector3 *position = d.m_pPosition, *first = d.m_pTangent, *second = d.m_pTangent2;
    const float length = p->m_TrailLength;
    CacheAllocator::FlipPage();
    LeaveFree(3 * 48 + 2 * 48);  // the history, the positions and first directions
    const uint32_t before = CacheAllocator::GetUseBytes();
    p->ExecuteUpdate(TimeParameter{2, 2, 1});
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_FALSE(p->m_Drawable);
    // An array of three pointers, rounded up to 16 bytes: 32 where a pointer has 8 bytes. The
    // total asked for is then 144 for the history and 144 + 16 + 96 for the scratch, of which only
    // 240 bytes were free.
    const uint32_t pointers = uint32_t((3 * sizeof(void*) + 15) & ~size_t(15));
    EXPECT_EQ(CacheAllocator::GetUseBytes() - before, 3 * 48u + 3 * 48u + 16u + 3 * pointers) << "all seven asked for";
    EXPECT_EQ(d.m_pPosition, position);
    EXPECT_EQ(d.m_pTangent, first);
    EXPECT_EQ(d.m_pTangent2, second);
    EXPECT_EQ(p->m_TrailLength, length);
    // A missing history reserves no scratch at all.
    Fresh();
    p = Made<Axis2<0>>(kCross);
    ASSERT_NE(p, nullptr);
    CacheAllocator::FlipPage();
    // Here the history itself fails at its third array, so the resampling must not even start.
    LeaveFree(2 * 48);  // the points and first directions of the history only
    const uint32_t used = CacheAllocator::GetUseBytes();
    p->ExecuteUpdate(TimeParameter{1, 1, 1});
    EXPECT_FALSE(p->HasHistory());
    EXPECT_FALSE(unit_->IsAlive());
    EXPECT_EQ(CacheAllocator::GetUseBytes() - used, 3 * 48u) << "the history's three and nothing after";
}

// Vertices 0 to 5 are the strip along x and 6 to 11 the one along y, both around the same points
// with widths 2, 3 and 4. The colours depend only on the point, so both strips repeat them.
TEST_F(AxisTrailTest, CrossedStripsLieAlongBothAxes) {
    Axis2<0>* p = Made<Axis2<0>>(kCross);
    ASSERT_NE(p, nullptr);
    Plain(*p->m_pDrawParameter, 2, 4);
    const std::vector<VertexShape<0>> v =
        Crossed<0>(p, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, std::vector<Vector3>(3, Vector3{1, 0, 0}),
                   std::vector<Vector3>(3, Vector3{0, 1, 0}), 12);
    const float want[12][3] = {{-2, 0, 0}, {2, 0, 0}, {-3, 0, 1}, {3, 0, 1}, {-4, 0, 2}, {4, 0, 2},
                               {0, -2, 0}, {0, 2, 0}, {0, -3, 1}, {0, 3, 1}, {0, -4, 2}, {0, 4, 2}};
    const int16_t colours[3][4] = {{500, 1000, 250, 1000}, {750, 500, 250, 1000}, {1000, 0, 250, 1000}};
    for (int i = 0; i < 12; ++i) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(v[size_t(i)].m_Position[k], want[i][k]) << i << " " << k;
        // The position within the strip, divided by two columns: vertices 2, 3, 8 and 9 all belong
        // to point 1.
        const int point = (i % 6) / 2;
        EXPECT_EQ(v[size_t(i)].m_Color.r, colours[point][0]) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.g, colours[point][1]) << i;
        EXPECT_EQ(v[size_t(i)].m_Color.b, colours[point][2]) << i;
    }
}

// With edges on, each strip of two points has 6 vertices, so vertex i of the first matches i + 6
// of the second. The middle ones lie on the point itself and do not depend on the axis, so they
// must be identical.
TEST_F(AxisTrailTest, TheSecondStripRepeatsTheFirstsMiddleAndUvWords) {
    Axis2<0>* p = Made<Axis2<0>>("TDT u32 4 PtCn u32 2 bECE u32 1");
    ASSERT_NE(p, nullptr);
    Plain(*p->m_pDrawParameter, 1, 2);
    const std::vector<Vector3> points = {{1, 2, 3}, {4, 5, 6}};
    std::vector<VertexShape<0>> v = Crossed<0>(p, points, {{1, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 1}}, 12);
    EXPECT_TRUE(SameVertex(v[1], v[7])) << "the middle of point 0";
    EXPECT_TRUE(SameVertex(v[4], v[10])) << "the middle of point 1";
    EXPECT_FALSE(SameVertex(v[0], v[6]));
    // Equal directions for both strips make all six pairs equal, which shows that nothing but the
    // axis distinguishes the strips.
    v = Crossed<0>(p, points, {{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, 12);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SameVertex(v[size_t(i)], v[size_t(i + 6)])) << i;
    // Two UV sets: the first vertex of each strip carries the same words.
    Fresh();
    auto* q = static_cast<Axis2<2>*>(MadeUnit("TDT u32 6 PtCn u32 3", 2));
    ASSERT_NE(q, nullptr);
    const TextureTransformUvSet<2> uv = {{TextureTransformParameter{1, 0, 0, 0.5f, 0, 1, 0, 0.5f},
                                          TextureTransformParameter{2, 0, 0, 0.5f, 0, 2, 0, 0.5f}}};
    Attributes(q, uv);
    // Comes after Attributes, which sets its own widths and colours. The UV pointer it left in the
    // record is not touched.
    Plain(*q->m_pDrawParameter, 1, 1);
    const std::vector<VertexShape<2>> w = Crossed<2>(q, std::vector<Vector3>(3), std::vector<Vector3>(3, Vector3{1, 0, 0}),
                                                     std::vector<Vector3>(3, Vector3{0, 1, 0}), 12);
    // Eight bytes are the two UV sets of one vertex. The last check makes sure that the words do
    // differ across the strip, so the equal pairs mean something.
    EXPECT_EQ(std::memcmp(&w[0].m_Uv, &w[6].m_Uv, 8), 0);
    EXPECT_EQ(std::memcmp(&w[5].m_Uv, &w[11].m_Uv, 8), 0);
    EXPECT_NE(std::memcmp(&w[0].m_Uv, &w[1].m_Uv, 8), 0);
    // N 0, edge off: the second strip's first vertex starts at byte 64 x count.
    Fresh();
    Axis2<0>* r = Made<Axis2<0>>("TDT u32 4 PtCn u32 3");
    ASSERT_NE(r, nullptr);
    Plain(*r->m_pDrawParameter, 2, 2);
    const std::vector<VertexShape<0>> x = Crossed<0>(r, std::vector<Vector3>(3), std::vector<Vector3>(3, Vector3{1, 0, 0}),
                                                     std::vector<Vector3>(3, Vector3{0, 1, 0}), 12);
    float at[3];
    // Three points of two 32-byte vertices fill 192 bytes, so the second strip starts there. Its
    // first vertex is 0 - 2 x 1 along y.
    std::memcpy(at, reinterpret_cast<const uint8_t*>(x.data()) + 64 * 3, sizeof at);
    EXPECT_EQ(at[0], 0.0f);
    EXPECT_EQ(at[1], -2.0f) << "P - wA along the second axis";
    EXPECT_EQ(at[2], 0.0f);
}

// Builds a one-axis unit by hand on a particle whose type is 4. The constructor finds no direction
// procedure for it, leaves the history empty and disables the instance instead of reading outside
// its table.
TEST_F(AxisTrailTest, AClassGivenAnotherDirectionTypeDisablesItsUnit) {
    Axis2<0>* made = Made<Axis2<0>>(kCross);
    ASSERT_NE(made, nullptr);
    auto* wrong = InstanceAllocator::New<Axis1<0>>(unit_, made->m_pParticle);
    ASSERT_NE(wrong, nullptr);
    EXPECT_FALSE(unit_->IsAlive()) << "type 4 is no one-axis type";
    EXPECT_FALSE(wrong->HasHistory());
    // The unit made by hand is not in the instance's slot, so the test has to delete it itself.
    InstanceAllocator::Delete(wrong);
}

// Counts blocks of the instance allocator around construction and destruction. The history does
// not show up here, since it comes from the cache pages.
TEST_F(AxisTrailTest, DestructionReturnsEveryBlockTheUnitTook) {
    Axis2<0>* made = Made<Axis2<0>>(kCross);
    ASSERT_NE(made, nullptr);
    const Interface::IParticle* particle = made->m_pParticle;
    const uint32_t used = InstanceAllocator::GetUseBlockCount();
    auto* p = InstanceAllocator::New<Axis2<0>>(unit_, particle);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), used + 3) << "the unit, the base's work block, the draw record";
    InstanceAllocator::Delete(p);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), used);
    // Room for the unit and the work block only: no draw record, disabled.
    std::vector<void*> taken;
    // Uses up the allocator until two blocks are left, so that the third request, the draw record,
    // is the one that fails.
    while (InstanceAllocator::GetMaxBlockCount() - InstanceAllocator::GetUseBlockCount() > 2)
        taken.push_back(InstanceAllocator::Allocate(16));
    const uint32_t full = InstanceAllocator::GetUseBlockCount();
    auto* q = InstanceAllocator::New<Axis2<0>>(unit_, particle);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), full + 2);
    EXPECT_EQ(q->m_pDrawParameter, nullptr);
    EXPECT_FALSE(unit_->IsAlive());
    // The destructor has to cope with a null draw record and still return the two blocks that were
    // obtained.
    InstanceAllocator::Delete(q);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), full) << "both blocks back, none for the draw record";
    // Returned before the test ends, so that the fixture finds the allocator as it was.
    for (void* b : taken) InstanceAllocator::Deallocate(b);
}

// Two points with edges give 6 vertices and 12 indices per strip. The second strip repeats the
// first one's pattern with 6 added: 4, 3, 0 becomes 10, 9, 6.
TEST_F(AxisTrailTest, CrossedIndicesOffsetTheSecondStrip) {
    for (const char* center : {"", " bCPE u32 1"}) {
        Fresh();
        Axis2<0>* p = Made<Axis2<0>>(std::string("TDT u32 4 PtCn u32 2 bECE u32 1") + center);
        ASSERT_NE(p, nullptr);
        Plain(*p->m_pDrawParameter, 1, 1);
        std::vector<Vector3> points(2), first(2, Vector3{1, 0, 0}), second(2, Vector3{0, 1, 0});
        p->m_pDrawParameter->m_pPosition = points.data();
        p->m_pDrawParameter->m_pTangent = first.data();
        p->m_pDrawParameter->m_pTangent2 = second.data();
        // 24 indices are expected; the two marked entries behind them catch an overrun.
        std::vector<uint16_t> indices(26, 0xBEEF);
        std::vector<VertexShape<0>> vertices(12);
        p->m_CreateGeometryJob.m_Proc = *center ? &Axis2<0>::CreateGeometry_CenterOn__EdgeOn
                                                : &Axis2<0>::CreateGeometry_CenterOff_EdgeOn;
        p->m_CreateGeometryJob.m_Parameter = DrawJobParameter{reinterpret_cast<uint8_t*>(vertices.data()),
                                                              reinterpret_cast<uint8_t*>(indices.data()), 0};
        p->m_CreateGeometryJob.Execute();
        const uint16_t want[24] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2, 10, 9, 6, 6, 7, 10, 8, 11, 10, 10, 7, 8};
        for (int i = 0; i < 24; ++i) EXPECT_EQ(indices[size_t(i)], want[i]) << center << " " << i;
        EXPECT_EQ(indices[24], 0xBEEF);
    }
}

// A centre at 50 in a trail of 10 points must end both strips at the point count. Were only the
// first strip limited, the second would write beyond the block.
TEST_F(AxisTrailTest, ACentrePastTheCountStopsInBothStrips) {
    for (const char* edge : {"", " bECE u32 1"}) {
        Fresh();
        Axis2<0>* p = Made<Axis2<0>>(std::string("TDT u32 5 bCPE u32 1 PtCn u32 10 PtCN u32 50") + edge);
        ASSERT_NE(p, nullptr);
        Plain(*p->m_pDrawParameter, 1, 2);
        const uint32_t V = *edge ? 3 : 2;
        // Exactly the reserved vertices: ASan sees any write past them.
        const std::vector<VertexShape<0>> v = Crossed<0>(p, std::vector<Vector3>(10), std::vector<Vector3>(10, Vector3{1, 0, 0}),
                                                         std::vector<Vector3>(10, Vector3{0, 1, 0}), 2 * V * 10);
        // The last vertex of the second strip, measured along y, must lie as far out as that of
        // the first strip along x.
        EXPECT_EQ(v[2 * V * 10 - 1].m_Position[1], v[V * 10 - 1].m_Position[0]) << "the strips end alike";
    }
}

// The game's geometry buffers: 16 KiB of vertices and 2 KiB of indices.
class CrossedBudgetTest : public AxisTrailTest {
protected:
    // Calls TreeFixture::SetUp directly and passes over the one in AxisTrailTest, so that the core
    // is started once, with the small buffers, and not with the default record first.
    void SetUp() override {
        TreeFixture::SetUp();
        // 4096 vectors of 16 bytes, which makes 64 KiB for the cache.
        cacheArea_.assign(65536 / 16, Vector4{});
        EngineInitializeParameter r = Record(16384, 0, 2048, 0);
        r.ObjectMaxCount = 128;
        StartCore(r);
    }
};

// Each row names the first point count that no longer fits, and the count below it must load and
// draw. A crossed trail needs twice the vertices and indices, so this limit comes at half the
// length a single strip could have.
TEST_F(CrossedBudgetTest, ACrossedTrailOneSegmentTooLongIsRefusedAtLoad) {
    // With edges a segment takes 24 indices, 48 bytes: 43 segments need 2064 of 2048, so 44 points
    // are refused. Without edges it is 24 bytes and 86 segments. With five or six UV sets the
    // vertices run out first: 79 points of 4 vertices at 52 bytes are 16432 of 16384.
    const struct {
        int n;
        const char* edge;
        int refused;
    } cases[] = {{0, " bECE u32 1", 44}, {0, "", 87}, {5, "", 79}, {6, "", 79}};
    for (const auto& c : cases)
        for (int points : {c.refused - 1, c.refused}) {
            Fresh();
            // Leaves only the messages of this load, so an earlier refusal is not counted again.
            messages_.clear();
            ParticleUnit* p = MadeUnit("TDT u32 4 PtCn u32 " + std::to_string(points) + c.edge, c.n);
            const std::string refusal = "A trail of " + std::to_string(points) + " points needs ";
            const bool logged = std::any_of(messages_.begin(), messages_.end(), [&](const std::string& m) {
                // rfind with position 0 only matches at the start of the message.
                return m.rfind(refusal, 0) == 0 && m.find("the particle is refused") != std::string::npos;
            });
            EXPECT_EQ(logged, points >= c.refused) << "N " << c.n << c.edge << " points " << points;
            if (points >= c.refused) {
                EXPECT_EQ(p, nullptr) << "no unit for a refused record";
                continue;
            }
            ASSERT_NE(p, nullptr);
            CacheAllocator::FlipPage();
            p->ExecuteUpdate(TimeParameter{1, 1, 1});
            ASSERT_TRUE(unit_->IsAlive()) << points;
            BeginLayer(false);
            const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
            p->ExecuteDraw();
            // The longest accepted trail must really get its memory when drawn; otherwise the
            // check at load and the reservation at draw time would disagree.
            EXPECT_NE(Renderer::m_pWorkData->m_pVertexWrite, vertices) << "N " << c.n << c.edge << " points " << points;
        }
}

}  // namespace effects_test
