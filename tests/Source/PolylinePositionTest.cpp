// The on-position polyline: the history of the unit's positions, its
// blocks, the 255-point cap, the widths, colours and texture coordinates
// along the travelled path and the band's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Position0 = PolylineParticleUnit_OnPosition<VertexShape<0>>;
using Position1 = PolylineParticleUnit_OnPosition<VertexShape<1>>;

// std::to_string prints six decimals, so 0.3f reaches the package text as 0.300000 and anything
// finer than a millionth is lost.
std::string Value(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Colour(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
// Both scales are the constant 1, so the texture tests see the coordinate along the path unscaled,
// with 1.0 stored as 1000.
const std::string kUnitUvSet =
    "TUvS { UvCT u32 0 UvOT u32 0 Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }";
const TimeParameter kFrame = {0.0f, 0.0f, 1.0f};

// Collects the pushed draw jobs and runs them when asked, which splits a draw in two: ExecuteDraw
// reserves buffer space, and the geometry is written once the job runs. The pointers are not
// owned, so the queues behind them must still exist when ExecuteSingleThread is called.
class HeldJobs : public IJobProcessor {
public:
    void PushJob(IJobQueue* job) override { jobs.push_back(job); }
    void ExecuteSingleThread() override {
        for (IJobQueue* j : jobs) j->Execute();
        // Emptied after the run so that a later draw does not execute earlier jobs again, whose
        // units may be deleted by then.
        jobs.clear();
    }
    // Runs on the calling thread as well, which keeps the order of the jobs the order in which
    // they were pushed.
    void ExecuteMultiThread() override { ExecuteSingleThread(); }
    std::vector<IJobQueue*> jobs;
};

class PolylinePositionTest : public TreeFixture {
protected:
    // Prepares the record without starting the core; each test passes it to StartCore itself. The
    // record keeps the address of jobs_, so every draw job of the test ends up in that list.
    void SetUp() override {
        TreeFixture::SetUp();
        record_ = Record();
        record_.ObjectMaxCount = 64;
        record_.pJobProcessor = &jobs_;
    }
    // Builds a package with one unit from the text in kind, creates that unit under a new root and
    // returns its particle. The result is null if the root or the unit could not be made, or if
    // the particle is not of type P, so callers check it before use. P has to match uvSets:
    // Position0 goes with 0 and Position1 with 1.
    template <typename P = Position0>
    P* Made(const std::string& kind, int uvSets = 0, const std::string& particle = "") {
        PackageInstance* root =
            Root(Package({}, {"BAxs u32 1 Ptcl { PrV1 u32 6 UvSC u32 " + std::to_string(uvSets) + " " + particle +
                              " DatP { Type u32 3 " + kind + " } }"},
                         ""));
        if (root == nullptr) return nullptr;
        // Overwritten by each call, so a test that builds several units deletes root_ before it
        // asks for the next one.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The static_cast is unchecked and relies on the unit having the one-particle layout <1,
        // 0, 0>; the dynamic_cast then checks the vertex type.
        return dynamic_cast<P*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // Sets the absolute position by writing the translation row of the world matrix, so the
    // distance travelled is the difference between two calls. The history does not see it until
    // the next update.
    void MoveTo(const Vector3& at) {
        ASSERT_NE(unit_->m_pCurrentWorldMatrix, nullptr);
        unit_->m_pCurrentWorldMatrix->SetRow(3, at);
    }
    // One frame as the owner runs it: set-up, then update.
    static void Step(ParticleUnit* p) {
        p->ExecuteSetupUpdate();
        p->ExecuteUpdate(kFrame);
    }
    // Draws the unit, checks how much buffer space the draw took, runs the held job and copies out
    // the vertices and indices it wrote. A VertexShape<0> takes 32 bytes and an index 2.
    void DrawAndRun(ParticleUnit* p, std::vector<VertexShape<0>>& v, std::vector<uint16_t>& i, size_t vertices,
                    size_t indices) {
        BeginLayer(false);
        // Both write positions are taken before the draw. They serve as the base for measuring the
        // reserved space and as the source of the copies below.
        uint8_t* at = Renderer::m_pWorkData->m_pVertexWrite;
        uint8_t* ix = Renderer::m_pWorkData->m_pIndexWrite;
        p->ExecuteDraw();
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pVertexWrite - at), vertices * 32);
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pIndexWrite - ix), indices * 2);
        // The job has to run before the copies, since until then the space is reserved but its
        // contents are not the band's.
        jobs_.ExecuteSingleThread();
        v.resize(vertices);
        std::memcpy(static_cast<void*>(v.data()), at, vertices * 32);
        i.resize(indices);
        if (indices != 0) std::memcpy(i.data(), ix, indices * 2);
    }
    HeldJobs jobs_;
    EngineInitializeParameter record_{};
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

Vector3 At(const VertexShape<0>& v) { return {v.m_Position[0], v.m_Position[1], v.m_Position[2]}; }
float Distance(const Vector3& a, const Vector3& b) { return std::sqrt(Vector3::LengthSq(a - b)); }

// Width 1, scaled from 1 at the head to 3 at the tail; the different ends let a test tell which
// end of the band it is reading.
const std::string kWidths = " Wid " + Value(1) + " WidH " + Value(1) + " WidT " + Value(3);

}  // namespace

TEST_F(PolylinePositionTest, RightAfterConstructionTwoPointsAtTheStartMakeOneSegment) {
    StartCore(record_);
    // Two points make one segment. Without edge colours that is 2 vertices a point and 6 indices a
    // segment, so 4 and 6; with them it is 3 and 12, so 6 and 12.
    for (int edge : {0, 1}) {
        Position0* p = Made("CrIv f32 0.5 bECE u32 " + std::to_string(edge) + kWidths);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_HistoryCount, 2);
        EXPECT_EQ(p->m_TravelSinceLastPoint, 0.0f);
        EXPECT_EQ(p->m_pHistoryHead->m_pNext, p->m_pHistoryTail);
        EXPECT_EQ(Distance(p->m_pHistoryHead->m_Position, p->m_pHistoryTail->m_Position), 0.0f) << "no length";
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        DrawAndRun(p, v, i, edge ? 6 : 4, edge ? 12 : 6);
        DeleteRoot(root_);
    }
}

TEST_F(PolylinePositionTest, PointsComeByTheIntervalOrEveryUpdateAtZeroOrByJitter) {
    StartCore(record_);
    struct Case {
        std::string kind;
        bool move;
        int after10;  // points after ten updates
        const char* what;
    };
    // Every unit starts with two points, so one point per update gives 2 + 10 = 12. The moving
    // unit covers 10 * 0.25 = 2.5, which holds five intervals of 0.5; both steps are exact in
    // binary, so the count does not hang on rounding.
    const Case cases[] = {
        {"CrIv f32 0.5", false, 2, "a still unit adds none"},
        {"CrIv f32 0", false, 12, "an interval of 0 adds one every update"},
        {"CrIv f32 -1", false, 12, "and so does a negative one"},
        {"CrIv f32 0.5", true, 2 + 5, "moving 0.25 a frame: one every other frame"},
    };
    for (const Case& c : cases) {
        Position0* p = Made(c.kind);
        ASSERT_NE(p, nullptr) << c.what;
        for (int f = 1; f <= 10; ++f) {
            if (c.move) MoveTo({0.25f * float(f), 0, 0});
            Step(p);
        }
        EXPECT_EQ(p->m_HistoryCount, c.after10) << c.what;
        DeleteRoot(root_);
    }
    // The unit is never moved here, so any growth of the path must come from the jitter.
    Position0* p = Made("CrIv f32 0.5 Dist " + Value(0.3f));
    ASSERT_NE(p, nullptr);
    const float before = p->m_pHistoryTail->m_Distance;
    for (int f = 0; f < 10; ++f) Step(p);
    EXPECT_GT(p->m_pHistoryTail->m_Distance, before) << "the jitter adds to the path";
    EXPECT_GT(p->m_HistoryCount, 2) << "points are added while the unit stands still";
    EXPECT_GT(Distance(p->m_pHistoryTail->m_Position, Vector3::ZERO), 0.0f);
    DeleteRoot(root_);
}

TEST_F(PolylinePositionTest, ANewPointCopiesTheTailsDirectionAndAStillTailKeepsIt) {
    StartCore(record_);
    Position0* p = Made("CrIv f32 1");
    ASSERT_NE(p, nullptr);
    // Half the interval of 1: the tail follows the unit but no point is added. The direction is
    // the old position minus the new one, 0 - 0.5 = -0.5, and is not normalised.
    MoveTo({0.5f, 0, 0});
    Step(p);
    const Vector3 moving = p->m_pHistoryTail->m_Direction;
    EXPECT_EQ(moving.x, -0.5f) << "its last movement reversed";
    Step(p);  // still: kept
    EXPECT_EQ(p->m_pHistoryTail->m_Direction.x, -0.5f);
    MoveTo({0.5f, 0.000001f, 0});
    Step(p);  // a movement of at most 0.00001: kept
    EXPECT_EQ(p->m_pHistoryTail->m_Direction.x, -0.5f);
    const int count = p->m_HistoryCount;
    // The travel is now about 0.5 + 1 = 1.5, past the interval. The new tail starts with the
    // copied -0.5 and its own movement, 0.5 - 1.5, then turns that into -1. Keeping the same y
    // leaves the movement purely along x.
    MoveTo({1.5f, 0.000001f, 0});  // past the interval: a new point
    Step(p);
    ASSERT_EQ(p->m_HistoryCount, count + 1);
    EXPECT_EQ(p->m_pHistoryTail->m_Direction.x, -1.0f) << "then aimed by its own movement";
    DeleteRoot(root_);
}

TEST_F(PolylinePositionTest, TheFifteenthPointChainsABlockAndTheUnitGivesEveryBlockBack) {
    StartCore(record_);
    // Taken before the unit exists, while made is taken after. The first proves at the end that
    // everything was returned, the second isolates the one block added by the history.
    const uint32_t baseline = InstanceAllocator::GetUseBlockCount();
    Position0* p = Made("CrIv f32 0");
    ASSERT_NE(p, nullptr);
    const uint32_t made = InstanceAllocator::GetUseBlockCount();
    HistoryPointBlock* first = p->m_pHistoryBlock;
    // The two starting points plus 12 fill a block of 14 exactly, and the block must not be
    // replaced before the next set-up.
    for (int f = 0; f < 12; ++f) Step(p);
    EXPECT_EQ(p->m_HistoryCount, 14);
    EXPECT_EQ(p->m_pHistoryBlock, first);
    Step(p);
    EXPECT_NE(p->m_pHistoryBlock, first) << "the set-up after the 14th point chains a block";
    EXPECT_EQ(p->m_pHistoryBlock->m_pPrevBlock, first);
    EXPECT_EQ(p->m_HistoryCount, 15);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), made + 1);
    DeleteRoot(root_);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline);
}

TEST_F(PolylinePositionTest, AnEmptyPoolAtSetUpDisablesTheUnit) {
    StartCore(record_);
    Position0* p = Made("CrIv f32 0");
    ASSERT_NE(p, nullptr);
    // Brings the block to its 14 points, so that the next set-up needs a new one.
    for (int f = 0; f < 12; ++f) Step(p);
    std::vector<void*> held;
    while (void* b = InstanceAllocator::Allocate(16)) held.push_back(b);
    // With the pool drained the set-up cannot chain a block, and it ends the unit's life instead.
    // The update that follows must then leave the history alone.
    p->ExecuteSetupUpdate();
    EXPECT_FALSE(unit_->IsAlive());
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(p->m_HistoryCount, 14) << "no point in a full block";
    // Returned before the root is deleted, so the pool is whole again for what follows.
    for (void* b : held) InstanceAllocator::Deallocate(b);
    DeleteRoot(root_);
}

TEST_F(PolylinePositionTest, ALongLifeKeepsAtMost255PointsAndStopsTakingBlocks) {
    StartCore(record_);
    const uint32_t baseline = InstanceAllocator::GetUseBlockCount();
    Position0* p = Made("CrIv f32 0");
    ASSERT_NE(p, nullptr);
    const uint32_t made = InstanceAllocator::GetUseBlockCount();  // one history block so far
    uint32_t earlier = 0, later = 0;  // the most blocks in use in each half
    for (int f = 1; f <= 1000; ++f) {
        MoveTo({0.01f * float(f), 0, 0});
        Step(p);
        // The cap is reached after 253 updates (2 + 253 = 255), well inside the first half. That
        // half's peak therefore includes the steady state, and blocks that were not given back as
        // old points drop out would show as a higher peak in the second half.
        uint32_t& most = f <= 500 ? earlier : later;
        if (InstanceAllocator::GetUseBlockCount() > most) most = InstanceAllocator::GetUseBlockCount();
    }
    EXPECT_EQ(p->m_HistoryCount, 255);
    EXPECT_LE(later, earlier) << "the pool's use has stopped growing";
    // 255 / 14 is 18 in integers, so this allows 19 blocks on top of the one already counted in
    // made.
    EXPECT_LE(InstanceAllocator::GetUseBlockCount() - made, 255u / 14u + 1u) << "255 points and a spare block";
    int walked = 0;
    for (const HistoryPoint* h = p->m_pHistoryHead; h != nullptr; h = h->m_pNext) ++walked;
    EXPECT_EQ(walked, 255);
    // The oldest points have been dropped from the head, so the new head must not link back to one
    // of them.
    EXPECT_EQ(p->m_pHistoryHead->m_pPrev, nullptr);
    EXPECT_NEAR(p->m_pHistoryTail->m_Position.x, 10.0f, 1e-4f);
    DeleteRoot(root_);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline);
}

TEST_F(PolylinePositionTest, HeadValuesAtTheOldestPointAndTailValuesAtTheUnit) {
    StartCore(record_);
    Position0* p = Made("CrIv f32 0.5" + kWidths + " ColH " + Colour(1, 0, 0, 1) + " ColT " + Colour(0, 0, 1, 1));
    ASSERT_NE(p, nullptr);
    for (int f = 1; f <= 4; ++f) {
        MoveTo({0, 0.5f * float(f), -5});
        Step(p);
    }
    // The buffer sizes follow from the actual count: 2 vertices a point and 6 indices for each of
    // the n - 1 segments.
    const size_t n = size_t(p->m_HistoryCount);
    ASSERT_GE(n, 3u);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    DrawAndRun(p, v, i, 2 * n, 6 * (n - 1));
    // Vertices run from the oldest point to the newest, two a point, so v[0] lies at the head and
    // v[2n - 1] at the tail. A colour channel of 1.0 is stored as 1000.
    EXPECT_EQ(v[0].m_Color.r, 1000);
    EXPECT_EQ(v[2 * n - 1].m_Color.b, 1000);
    EXPECT_EQ(v[2 * n - 1].m_Color.r, 0);
    // The two vertices of the tail lie 6 apart, 3 to each side of the path, so the width counts
    // from the centre line.
    EXPECT_NEAR(Distance(At(v[2 * n - 2]), At(v[2 * n - 1])) / 2, 3.0f, 0.01f) << "the tail's width";
    EXPECT_NEAR((At(v[2 * n - 2]).y + At(v[2 * n - 1]).y) / 2, 2.0f, 1e-5f) << "the tail at the unit";
    DeleteRoot(root_);
}

TEST_F(PolylinePositionTest, TextureCoordinatesRunAlongThePathOrByTheRawDistance) {
    StartCore(record_);
    for (int raw : {0, 1}) {
        Position1* p = Made<Position1>("CrIv f32 1 bNST u32 " + std::to_string(raw) + kWidths, 1, kUnitUvSet);
        ASSERT_NE(p, nullptr);
        // Set by hand so that the check does not depend on the value the unit was created with.
        p->m_IsTexcoordReverseUV = false;
        MoveTo({0, 1, 0});
        Step(p);
        MoveTo({0, 2, 0});
        Step(p);
        ASSERT_EQ(p->m_HistoryCount, 4);
        // Four points need 4 * 2 vertices and 3 * 6 indices. The geometry is written straight into
        // these arrays, without the renderer or a job.
        std::vector<VertexShape<1>> v(8);
        std::vector<uint16_t> i(18);
        PolylineDrawJobParameter<VertexShape<1>> at{v.data(), i.data(), 0};
        p->CreateGeometry_EdgeOff(at);
        // Distances 0, ~0, 1, 2 (the bit root of 0 is not 0).
        const int16_t want[2][4] = {{0, 0, 500, 1000}, {0, 0, 1000, 2000}};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[size_t(2 * k)].m_Uv.m_UvSet[0].m_UV[0], want[raw][k], 1) << raw << k;
        DeleteRoot(root_);
    }
}

TEST_F(PolylinePositionTest, AUnitThatNeverMovedKeepsTheHeadValuesAndItsTextureSpansTheBand) {
    StartCore(record_);
    Position1* p = Made<Position1>("CrIv f32 0" + kWidths + " ColH " + Colour(1, 0, 0, 1) + " ColT " +
                                   Colour(0, 0, 1, 1), 1, kUnitUvSet);
    ASSERT_NE(p, nullptr);
    p->m_IsTexcoordReverseUV = false;
    // An interval of 0 adds a third point although the unit stands still, so all three share one
    // place and the path has almost no length.
    Step(p);
    ASSERT_EQ(p->m_HistoryCount, 3);
    std::vector<VertexShape<1>> v(6);
    std::vector<uint16_t> i(12);
    PolylineDrawJobParameter<VertexShape<1>> at{v.data(), i.data(), 0};
    p->CreateGeometry_EdgeOff(at);
    EXPECT_EQ(v[4].m_Color.r, 1000) << "f stays near 0 at the tail";
    EXPECT_EQ(v[4].m_Uv.m_UvSet[0].m_UV[0], 1000) << "the texture still runs to the tail";
    EXPECT_EQ(v[0].m_Uv.m_UvSet[0].m_UV[0], 0);
    DeleteRoot(root_);
}

namespace {

// The environment variable wins, then the directory set at build time, and last "tests" relative
// to the working directory.
std::string TestsDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// Moves the unit once, runs one frame and returns the vertices as hex and the indices as decimals.
// The move comes in as a callback because MoveTo is a protected member of the fixture, out of
// reach for a free function.
template <typename P>
std::string Dump(P* p, const std::function<void(const Vector3&)>& move) {
    if (p == nullptr) return "missing\n";
    // Farther than the interval of 0.1, so the update adds one point to the first two. The buffers
    // below are sized for exactly these three points and two segments.
    move({0.5f, 0.25f, -5});
    p->ExecuteSetupUpdate();
    p->ExecuteUpdate(kFrame);
    const bool edge = p->m_pPolylineParticle->GetEdgeColorEnable() != 0;
    const size_t V = edge ? 3 : 2;
    using Vertex = VertexShape<P::kUvSetCount>;
    // The filler makes bytes the geometry leaves unwritten show up as ab, the same in every run.
    std::vector<uint8_t> v(3 * V * sizeof(Vertex), 0xAB);
    std::vector<uint16_t> i(2 * (edge ? 12 : 6));
    typename P::DrawJobParameter at{};
    at.m_pVertex = reinterpret_cast<Vertex*>(v.data());
    at.m_pIndex = i.data();
    at.m_BaseVertexIndex = 0;
    edge ? p->CreateGeometry_EdgeOn(at) : p->CreateGeometry_EdgeOff(at);
    std::string hex;
    char b[3];
    // The comma joins both calls into the one statement of the loop; b holds two hex digits and
    // the terminator.
    for (uint8_t x : v) std::snprintf(b, sizeof b, "%02x", x), hex += b;
    hex += "\n";
    for (uint16_t x : i) hex += std::to_string(x) + " ";
    return hex + "\n";
}

}  // namespace

// Three points edge on and off at N = 0 and 1 against the bytes kept in
// tests/fixtures/effects/polyline_position_vertices.txt (TV2_WRITE_FIXTURES=1
// rewrites them).
TEST_F(PolylinePositionTest, VertexDumpsEqualTheirGoldenBytes) {
    StartCore(record_);
    // Head and tail differ in width and in each pair of colours, so mixing up the ends or the edge
    // colours with the main ones changes the bytes.
    const std::string curves = "CrIv f32 0.1 Wid " + Value(0.5f) + " WidH " + Value(1) + " WidT " + Value(0.25f) +
                               " ColH " + Colour(1, 0, 0, 1) + " ColT " + Colour(0, 0, 1, 0.5f) + " CoEH " +
                               Colour(1, 1, 0, 1) + " CoET " + Colour(1, 0, 1, 0);
    std::string dump;
    const auto move = [this](const Vector3& at) { MoveTo(at); };
    for (int edge : {0, 1}) {
        for (int n : {0, 1}) {
            const std::string kind = "bECE u32 " + std::to_string(edge) + " " + curves;
            dump += "edge " + std::to_string(edge) + " N" + std::to_string(n) + "\n";
            dump += n == 0 ? Dump(Made<Position0>(kind), move) : Dump(Made<Position1>(kind, 1, kUnitUvSet), move);
            DeleteRoot(root_);
        }
    }
    const std::string file = TestsDir() + "/fixtures/effects/polyline_position_vertices.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read back. Binary mode keeps line ends the same on every platform.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // When the file has just been rewritten the comparison above compares the dump with itself, so
    // this check is what reports a unit that could not be made.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace effects_test
