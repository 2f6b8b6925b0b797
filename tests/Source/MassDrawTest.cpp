// The mass particle's quad, line, laser and polyline vertices and its draw:
// the groups of at most 100 items a draw hands to command-buffer jobs, the
// jobs' copies and indices, and the vertex rules of the three data revisions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/LineParticleUnit.h"
#include "Core/Engine/Particle/MassParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Holds the jobs until asked, so a test sees each one's parameter.
class HeldMassJobs : public IJobProcessor {
public:
    // Keeps the bare pointer and runs nothing, so a draw ends with its jobs still unwritten. Tests
    // can therefore compare destinations and counts before a vertex has been copied.
    void PushJob(IJobQueue* job) override { jobs.push_back(job); }
    // Runs the held jobs in push order and then empties the list, without deleting them.
    // Parameters must be copied out with Jobs() before this call, because afterwards there is
    // nothing left to read them from.
    void ExecuteSingleThread() override {
        for (IJobQueue* j : jobs) j->Execute();
        jobs.clear();
    }
    // The multi-threaded entry takes the single-threaded path too, so the order of execution stays
    // fixed whichever one is called.
    void ExecuteMultiThread() override { ExecuteSingleThread(); }
    std::vector<IJobQueue*> jobs;
};

// The same step serves both ways of producing vertices in these tests: the direct call in Build
// and the full ExecuteUpdate.
const TimeParameter kStep = {1.0f, 1.0f, 1.0f};

// The usual order in a test is Start, Made, Fill, then either Build to write vertices from items,
// or BeginLayer and ExecuteDraw to have them grouped into jobs. DeleteRoot ends a case. Tests that
// need an untouched buffer or another buffer size also call Uninitialize and start again within
// their loop.
class MassDrawTest : public TreeFixture {
protected:
    // Gives the command area 65536 bytes, counted in 16-byte vectors, before a test starts the
    // core.
    void SetUp() override {
        TreeFixture::SetUp();
        commandArea_.assign(65536 / 16, Vector4{});
    }
    // Large buffers unless told otherwise.
    void Start(uint32_t vertexBuffer = 262144, uint32_t indexBuffer = 65536) {
        EngineInitializeParameter r = Record(vertexBuffer, 4 * vertexBuffer, indexBuffer, 4 * indexBuffer);
        r.ObjectMaxCount = 64;
        // The processor is a member of the fixture, so the pointer given to the engine stays valid
        // for the whole test.
        r.pJobProcessor = &held_;
        StartCore(r);
    }
    // The mass unit of a package holding one mass particle of these chunks
    // (of the current revision unless they say otherwise).
    template <typename U = MassParticleUnit>
    U* Made(const std::string& chunks) {
        // The test's chunks come after the defaults, and the tests rely on a later chunk replacing
        // an earlier one with the same tag. The fountain test gives CrCt u32 10 after the CrCt u32
        // 1 here and expects ten items; a revision test gives 4305 u32 1 after the 4305 u32 0.
        PackageInstance* root =
            Root(Package({}, {"Ptcl { PrV1 u32 4 DatP { MPDt { 4305 u32 0 CrCt u32 1 BPCt u32 1 " + chunks + " } } }"}, ""));
        if (root == nullptr) return nullptr;
        // Remembered because tests change the root's global scale and rotation, and because
        // DeleteRoot needs it. The next Made overwrites it, so a root has to be deleted before
        // another unit is made.
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // The unchecked cast to a unit with one particle slot holds because the package above has
        // exactly one Ptcl. The dynamic_cast then returns null when the revision chunks produced
        // another class than U, so a test's null check also proves that the expected revision was
        // chosen.
        return dynamic_cast<U*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // n items over vertex arrays of the test's own.
    template <typename U>
    void Fill(U* unit, int n) {
        // Fresh arrays are assigned and the unit is pointed straight at them, in place of memory
        // it would get from an update. The pointers hold until the next Fill, which may
        // reallocate, so the unit must not build or draw from them after that.
        items_.assign(size_t(n), MassParticleItem{});
        quads_.assign(size_t(n) * 4, SimpleVertex{});
        lines_.assign(size_t(n) * 2, LineVertex{});
        // 288 bytes an item is the largest need, a laser's 8 vertices of 36 bytes. A polyline
        // packs its 4 vertices into 144 bytes an item from the start of the same array.
        strips_.assign(size_t(n) * 288, 0);
        unit->m_ItemCount = n;
        unit->m_pItems = items_.data();
        unit->m_Vertices.QuadVertices = quads_.data();
        unit->m_Vertices.LineVertices = lines_.data();
        unit->m_Vertices.StripVertices = strips_.data();
    }
    // A running item of scale 1 at the origin.
    static MassParticleItem Running() {
        // Starts from an all-zero item, so the position, rotation, times and cell are 0 unless a
        // test sets them. The scale has to be set here, since an item with a width of 0 counts as
        // hidden.
        MassParticleItem it{};
        it.State = kMassRun;
        it.Scale = Vector3::ONE;
        it.ColorTimeScale = 1.0f;
        return it;
    }
    // Calls the vertex writer the unit currently has in m_pUpdateProc, and nothing else. The items
    // are not advanced, so the vertices follow directly from the values the test stored.
    template <typename U>
    static void Build(U* unit) {
        (unit->*unit->m_pUpdateProc)(kStep);
    }
    // Copies each held job's parameter, which keeps the counts and destination pointers usable
    // after the jobs have run and the list is empty. The cast is unchecked: U must be the class of
    // the unit that pushed the jobs.
    template <typename U>
    std::vector<typename U::DrawJobParameter> Jobs() {
        std::vector<typename U::DrawJobParameter> out;
        for (IJobQueue* j : held_.jobs) out.push_back(static_cast<typename U::Job*>(j)->m_Parameter);
        return out;
    }
    // Returned by reference, so tests can plant pending byte counts or shrink buffer sizes in the
    // set the next draw will use.
    static Renderer::GeometryCacheSet& Caches() { return Renderer::CurrentCacheSet(); }

    HeldMassJobs held_;
    PackageInstance* root_ = nullptr;
    std::vector<MassParticleItem> items_;
    std::vector<SimpleVertex> quads_;
    std::vector<LineVertex> lines_;
    // Raw bytes, because laser and polyline share this array with different vertex counts an item.
    std::vector<uint8_t> strips_;
};

// ---- groups

TEST_F(MassDrawTest, QuadAndLaserGroupsOfAtMostAHundredInOneBatch) {
    // The byte sizes are for one item. A quad is 4 vertices of 52 bytes and 6 two-byte indices; a
    // laser is 8 vertices of 36 bytes and 18 indices; a polyline is 4 vertices of 36 bytes and 6
    // indices. The bases count vertices, so after 100 lasers the second group starts at 800, and
    // after 100 quads at 400.
    struct Case {
        uint32_t shape, vertexBytes, indexBytes;
        std::vector<int> counts;
        std::vector<int> bases;
    } cases[] = {
        {2, 208, 12, {100, 100, 50}, {0, 400, 800}},
        {3, 288, 36, {100, 100, 50}, {0, 800, 1600}},
        {4, 144, 12, {100, 100, 50}, {0, 400, 800}},
    };
    for (const Case& c : cases) {
        // The engine is started anew for each shape, so the first group always begins at vertex 0
        // of an empty buffer.
        Start();
        auto* m = Made("DTyp u32 " + std::to_string(c.shape));
        ASSERT_NE(m, nullptr) << c.shape;
        Fill(m, 250);
        BeginLayer(false);
        const uint8_t* source = c.shape == 2 ? reinterpret_cast<const uint8_t*>(quads_.data()) : strips_.data();
        m->ExecuteDraw();
        const auto jobs = Jobs<MassParticleUnit>();
        ASSERT_EQ(jobs.size(), c.counts.size()) << c.shape;
        for (size_t g = 0; g < jobs.size(); ++g) {
            EXPECT_EQ(jobs[g].Count, c.counts[g]) << c.shape << " group " << g;
            EXPECT_EQ(jobs[g].FirstVertex, c.bases[g]) << c.shape << " group " << g;
            // Source and destination are both checked to advance by exactly 100 items a group.
            // Together with the rising FirstVertex this shows that the groups lie end to end in
            // one buffer and can be drawn as one batch.
            EXPECT_EQ(jobs[g].SourceVertices - source, ptrdiff_t(g * 100 * c.vertexBytes)) << c.shape << " " << g;
            if (g == 0) continue;
            EXPECT_EQ(jobs[g].VertexDestination - jobs[g - 1].VertexDestination, ptrdiff_t(100 * c.vertexBytes));
            EXPECT_EQ(reinterpret_cast<uint8_t*>(jobs[g].IndexDestination) -
                          reinterpret_cast<uint8_t*>(jobs[g - 1].IndexDestination),
                      ptrdiff_t(100 * c.indexBytes))
                << c.shape;
        }
        // The jobs run while the unit and the source arrays still exist. It also empties the list,
        // which would otherwise carry these jobs into the next case.
        held_.ExecuteSingleThread();
        DeleteRoot(root_);
        Uninitialize();
    }
}

TEST_F(MassDrawTest, GroupsMoveToNewBuffersWhenOneIsFull) {
    // With 31200 vertex bytes, 31200 / 208 = 150 quads fit. The second group of 100 does not fit
    // behind the first, so it moves whole to a new buffer at base 0, and the last 50 follow it at
    // base 400. With 1000 index bytes, 1000 / 12 gives 83 quads, so a group is cut to 83 and fills
    // a buffer by itself: 83 + 83 + 83 + 1 = 250, each at base 0.
    struct Case {
        uint32_t vertexBuffer, indexBuffer;
        std::vector<int> counts, bases;
        const char* what;
    } cases[] = {
        {31200, 65536, {100, 100, 50}, {0, 0, 400}, "150 quads a vertex buffer"},
        {262144, 1000, {83, 83, 83, 1}, {0, 0, 0, 0}, "83 quads an index buffer"},
    };
    for (const Case& c : cases) {
        // The core starts with at least 2048 index bytes. The size under test is then written into
        // the cache sets, which is how the 1000-byte case is reached; for the other case the loop
        // stores the value already asked for.
        Start(c.vertexBuffer, c.indexBuffer < 2048 ? 2048 : c.indexBuffer);
        for (Renderer::GeometryCacheSet& set : Renderer::m_pWorkData->m_GeometryCache)
            set.m_IndexCache.m_BufferSize = c.indexBuffer;
        auto* m = Made("DTyp u32 2");
        ASSERT_NE(m, nullptr);
        Fill(m, 250);
        BeginLayer(false);
        m->ExecuteDraw();
        const auto jobs = Jobs<MassParticleUnit>();
        ASSERT_EQ(jobs.size(), c.counts.size()) << c.what;
        for (size_t g = 0; g < jobs.size(); ++g) {
            EXPECT_EQ(jobs[g].Count, c.counts[g]) << c.what << " " << g;
            EXPECT_EQ(jobs[g].FirstVertex, c.bases[g]) << c.what << " " << g;
        }
        held_.ExecuteSingleThread();
        DeleteRoot(root_);
        Uninitialize();
    }
}

// A line item is 2 vertices of 32 bytes and uses no indices. The write pointers are noted after
// BeginLayer and before the draw, so their movement is the draw's own: 150 x 64 = 9600 vertex
// bytes and 0 index bytes.
TEST_F(MassDrawTest, LinesTakeVertexRoomOnlyWithNoTextureStages) {
    Start();
    auto* m = Made("DTyp u32 0");
    ASSERT_NE(m, nullptr);
    Fill(m, 150);
    BeginLayer(false);
    const uint8_t* indices = Renderer::m_pWorkData->m_pIndexWrite;
    const uint8_t* vertices = Renderer::m_pWorkData->m_pVertexWrite;
    m->ExecuteDraw();
    const auto jobs = Jobs<MassParticleUnit>();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].Count, 100);
    EXPECT_EQ(jobs[1].Count, 50);
    EXPECT_EQ(jobs[1].SourceVertices - jobs[0].SourceVertices, 100 * 64);
    EXPECT_EQ(jobs[0].IndexDestination, nullptr);
    EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite, indices) << "no index room";
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - vertices, 150 * 64);
    // Lines are drawn untextured, so the draw must leave no texture stage marked for checking. The
    // stride of 32 confirms the line vertex format.
    EXPECT_EQ(Renderer::m_pWorkData->m_TextureCheckFlags, 0u);
    EXPECT_EQ(Renderer::m_pWorkData->m_VertexStride, 32u);
    held_.ExecuteSingleThread();
    DeleteRoot(root_);
}

// The reserved room is exactly 100 x 288 = 28800 vertex bytes and 100 x 36 = 3600 index bytes,
// with no padding. It is taken by the draw itself, as the write pointers have moved before the job
// has run.
TEST_F(MassDrawTest, ALaserGroupOfAHundredReservesItsBytes) {
    Start();
    auto* m = Made("DTyp u32 3");
    ASSERT_NE(m, nullptr);
    Fill(m, 100);
    BeginLayer(false);
    const uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
    const uint8_t* i = Renderer::m_pWorkData->m_pIndexWrite;
    m->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite - v, 28800);
    EXPECT_EQ(Renderer::m_pWorkData->m_pIndexWrite - i, 3600);
    EXPECT_EQ(held_.jobs.size(), 1u);
    held_.ExecuteSingleThread();
    DeleteRoot(root_);
}

TEST_F(MassDrawTest, PendingVerticesKeepTheGroupsIndicesWithinSixteenBits) {
    // At 52 bytes a vertex, 131040 bytes are 2520 pending vertices and 129948 bytes are 2499. In
    // the first case the draw is expected to start over at base 0, in the second to append at base
    // 2499, so the two values enclose the point where the pending batch is broken off.
    for (uint32_t pending : {131040u, 129948u}) {
        Start();
        auto* m = Made("DTyp u32 2");
        ASSERT_NE(m, nullptr);
        Fill(m, 100);
        BeginLayer(false);
        // Makes the unit's shader and states current before the pending bytes are planted.
        // ExecuteDraw then meets the same state, and a change of state cannot be what ends the
        // planted batch.
        Renderer::CheckGeometrySwitch(m->m_pShader, m->m_RenderState, m->m_TextureStateBlock, m->m_TextureStageMask);
        // The pending count and the write pointer are moved by the same amount, for vertices here
        // and for indices below, so the cache looks as if earlier geometry were really waiting in
        // it.
        Caches().m_VertexCache.Current().m_PendingBytes = pending;
        Renderer::m_pWorkData->m_pVertexWrite += pending;
        Caches().m_IndexCache.Current().m_PendingBytes = 12;  // a quad before
        Renderer::m_pWorkData->m_pIndexWrite += 12;
        m->ExecuteDraw();
        const auto jobs = Jobs<MassParticleUnit>();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].FirstVertex, pending == 131040u ? 0 : 2499) << pending;
        // Dropped without running, since this test concerns the parameters alone.
        held_.jobs.clear();
        DeleteRoot(root_);
        Uninitialize();
    }
}

// 450 items would make five groups, four of 100 and one of 50. The command buffer is left room for
// two jobs, so the draw must stop there and keep both full groups instead of discarding them.
TEST_F(MassDrawTest, ACommandBufferRunningOutDrawsTheGroupsAlreadyQueued) {
    Start();
    auto* m = Made("DTyp u32 2");
    ASSERT_NE(m, nullptr);
    Fill(m, 450);
    BeginLayer(false);
    Renderer::WorkData& w = *Renderer::m_pWorkData;
    // Rounds the job's size up to the strictest alignment, as room is taken in aligned steps. With
    // an alignment of 16, for example, 40 bytes would become 48.
    const uint32_t job = (uint32_t(sizeof(MassParticleUnit::Job)) + alignof(std::max_align_t) - 1) &
                         ~uint32_t(alignof(std::max_align_t) - 1);
    // The buffer is used from both ends, so its free room is the size minus the bottom part minus
    // the top part. Solving for the top leaves exactly 2 * job bytes free.
    w.m_CommandBufferTop = w.m_CommandBufferSize - w.m_CommandBufferBottom - 2 * job;
    m->ExecuteDraw();
    const auto jobs = Jobs<MassParticleUnit>();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].Count, 100);
    held_.ExecuteSingleThread();
    DeleteRoot(root_);
}

TEST_F(MassDrawTest, BuffersSmallerThanOneItemEndTheDrawWithoutTakingCommandRoom) {
    Start();
    struct Case {
        const char* shape;
        // Each case is one byte short of a single item: 207 of 208, 63 of 64 and 287 of 288 vertex
        // bytes, or 11 of the 12 index bytes of a quad or polyline. Not even a group of one fits,
        // and a draw that kept asking for new buffers would never end.
        uint32_t vertexBuffer, indexBuffer;
    } cases[] = {{"2", 207, 65536}, {"2", 262144, 11}, {"0", 63, 65536}, {"3", 287, 65536}, {"4", 262144, 11}};
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 ") + c.shape);
        ASSERT_NE(m, nullptr);
        Fill(m, 300);
        BeginLayer(false);
        Renderer::GeometryCacheSet& set = Caches();
        // The engine keeps running through all the cases, so the real sizes are saved here and put
        // back before the root is deleted and the next unit is made.
        const uint32_t vertexBuffer = set.m_VertexCache.m_BufferSize, indexBuffer = set.m_IndexCache.m_BufferSize;
        set.m_VertexCache.m_BufferSize = c.vertexBuffer;
        set.m_IndexCache.m_BufferSize = c.indexBuffer;
        // Taken just before the draw. An equal value afterwards shows that the room for a job is
        // not left claimed when its geometry finds no buffer.
        const uint32_t top = Renderer::m_pWorkData->m_CommandBufferTop;
        m->ExecuteDraw();
        EXPECT_TRUE(held_.jobs.empty()) << c.shape << " " << c.vertexBuffer;
        EXPECT_EQ(Renderer::m_pWorkData->m_CommandBufferTop, top) << "the pass keeps its command room";
        set.m_VertexCache.m_BufferSize = vertexBuffer;
        set.m_IndexCache.m_BufferSize = indexBuffer;
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, TheQuadDrawSetsTheBillboardTypeAlsoWithNoItems) {
    Start();
    for (bool billboard : {true, false}) {
        auto* m = Made(std::string("DTyp u32 2 bOBD u32 ") + (billboard ? "1" : "0"));
        ASSERT_NE(m, nullptr);
        Fill(m, 0);
        BeginLayer(false);
        // Preset to the opposite of the expected value, so the check can pass only if the draw
        // writes the flag. With no items there is no group, hence the flag must be set before the
        // groups are formed.
        Renderer::m_pWorkData->m_IsSimpleBillboard = !billboard;
        m->ExecuteDraw();
        EXPECT_EQ(Renderer::m_pWorkData->m_IsSimpleBillboard, billboard);
        EXPECT_TRUE(held_.jobs.empty());
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, TheJobsCopyTheVerticesWithTheDepthBiasAndIndexFromTheirBase) {
    Start();
    auto* m = Made("DTyp u32 2");
    ASSERT_NE(m, nullptr);
    Fill(m, 150);
    // Every source vertex carries its own number in x and a bias of -7. The number shows which
    // vertex was copied where, and -7 must be gone from the copies because the job writes the
    // unit's depth bias over it.
    for (size_t i = 0; i < quads_.size(); ++i) {
        quads_[i].m_Position[0] = float(i);
        quads_[i].m_DepthBias = -7.0f;
    }
    BeginLayer(false);
    m->ExecuteDraw();
    const auto jobs = Jobs<MassParticleUnit>();
    ASSERT_EQ(jobs.size(), 2u);
    held_.ExecuteSingleThread();
    const float bias = m->GetDepthBias();
    // The second group covers items 100 to 149, which are source vertices 400 to 599. Its
    // parameter was copied earlier, so the destination is still known although the job list is now
    // empty.
    const auto* out = reinterpret_cast<const SimpleVertex*>(jobs[1].VertexDestination);
    for (int k = 0; k < 200; ++k) {
        ASSERT_EQ(out[k].m_Position[0], float(400 + k)) << k;
        ASSERT_EQ(out[k].m_DepthBias, bias) << k;
    }
    // The pattern 2, 1, 0, 3, 1, 2 is added to the group's base of 400. Item 49 of the group
    // starts at index 6 x 49 = 294, and its first index is 400 + 196 + 2 = 598.
    const uint16_t first[6] = {402, 401, 400, 403, 401, 402};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(jobs[1].IndexDestination[j], first[j]) << j;
    EXPECT_EQ(jobs[1].IndexDestination[6 * 49], 400 + 4 * 49 + 2) << "the last item's first index";
    DeleteRoot(root_);
}

// ---- quad vertices

TEST_F(MassDrawTest, QuadCellsFromTheGridTheirMirrorsAndTheAnimation) {
    Start();
    // Quad texture coordinates are fractions of 32767, cut to whole numbers. In a 4 x 2 grid, cell
    // 5 is column 1 of row 1, so u runs from 0.25 (8191) to 0.5 (16383) and v from 0.5 (16383) to
    // 1 (32767). The corners go top left, top right, bottom left, bottom right.
    struct Case {
        std::string chunks;
        int cellOffset, cellRow;
        float time;
        bool reverseU;
        int16_t uv[4][2];
        const char* what;
    } cases[] = {
        {"TCDU u32 4 TCDV u32 2", 5, 0, 0.0f, false,
         {{8191, 16383}, {16383, 16383}, {8191, 32767}, {16383, 32767}}, "cell 5"},
        {"TCDU u32 4 TCDV u32 2", 5, 0, 0.0f, true,
         {{16383, 16383}, {8191, 16383}, {16383, 32767}, {8191, 32767}}, "ReverseU"},
        {"TCDU u32 4 TCDV u32 2 TCAI u32 4", 3, 0, 9.5f, false,
         {{8191, 16383}, {16383, 16383}, {8191, 32767}, {16383, 32767}}, "3 + 9.5 / 4: cell 5"},
        {"TCDU u32 4 TCDV u32 2 TCAI u32 0", 5, 0, 99.0f, false,
         {{8191, 16383}, {16383, 16383}, {8191, 32767}, {16383, 32767}}, "TCAI 0 keeps CellOffset"},
        {"TCDU u32 4 TCDV u32 2 TCAI u32 1 bTAO u32 1", 0, 0, 6.0f, false,
         {{16383, 0}, {24575, 0}, {16383, 16383}, {24575, 16383}}, "bTAO: cell 6 is column 2 of row 0"},
        {"TCDU u32 4 TCDV u32 2 TCAI u32 1 bTAO u32 1", 0, 1, 7.0f, false,
         {{24575, 16383}, {32767, 16383}, {24575, 32767}, {32767, 32767}}, "bTAO: the row stays 1"},
        {"TCDU u32 4 TCDV u32 2 UVTp u32 2", 5, 0, 0.0f, false,
         {{16383, 32767}, {8191, 32767}, {16383, 16383}, {8191, 16383}}, "turned 180"},
    };
    for (const Case& c : cases) {
        auto* m = Made("DTyp u32 2 " + c.chunks);
        ASSERT_NE(m, nullptr);
        Fill(m, 1);
        items_[0] = Running();
        items_[0].CellOffset = uint32_t(c.cellOffset);
        items_[0].CellRow = uint32_t(c.cellRow);
        // Quads animate their cells by Time, whereas the strip tests further down set RunTime.
        items_[0].Time = c.time;
        items_[0].ReverseU = c.reverseU ? 1u : 0u;
        Build(m);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(int16_t(quads_[k].m_U), c.uv[k][0]) << c.what << " corner " << k;
            EXPECT_EQ(int16_t(quads_[k].m_V), c.uv[k][1]) << c.what << " corner " << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, HiddenItemsWriteOnlyPositionAndCornerZero) {
    Start();
    // An item is shown only while it runs and, with bScL unset, when no scale component checked
    // here is zero or negative. A hidden item still has its four vertices, made degenerate, so the
    // vertex positions of the items after it do not shift.
    struct Case {
        uint32_t state;
        Vector3 scale;
        const char* what;
    } cases[] = {
        {kMassSleep, {1, 1, 1}, "sleeping"},
        {kMassStandby, {1, 1, 1}, "standby"},
        {kMassRun, {0, 1, 1}, "no width"},
        {kMassRun, {1, 1, -1}, "negative z"},
    };
    for (const Case& c : cases) {
        auto* m = Made("DTyp u32 2");
        ASSERT_NE(m, nullptr);
        Fill(m, 1);
        items_[0] = Running();
        items_[0].State = c.state;
        items_[0].Scale = c.scale;
        items_[0].Position = {5, 6, 7};
        // Fills the vertices with a marker byte. After the build, bytes 0 to 19 must be 0 even
        // though the item is at (5, 6, 7), and the rest of the vertex must still hold 0xAB, which
        // shows that the hidden path writes no more than it needs.
        std::memset(static_cast<void*>(quads_.data()), 0xAB, 4 * sizeof(SimpleVertex));
        Build(m);
        for (int k = 0; k < 4; ++k) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&quads_[size_t(k)]);
            for (size_t b = 0; b < sizeof(SimpleVertex); ++b)
                ASSERT_EQ(bytes[b], b < 20 ? 0 : 0xAB) << c.what << " vertex " << k << " byte " << b;
        }
        DeleteRoot(root_);
    }
    // The counterpart: with bScL set the height is taken from Scale.x, so a y of 0 and a z of -1
    // no longer hide the item.
    auto* m = Made("DTyp u32 2 bScL u32 1");
    ASSERT_NE(m, nullptr);
    Fill(m, 1);
    items_[0] = Running();
    items_[0].Scale = {1, 0, -1};
    Build(m);
    EXPECT_NE(quads_[1].m_CornerX, 0.0f) << "with bScL only the width decides";
    DeleteRoot(root_);
}

TEST_F(MassDrawTest, CornersByThePivotRule) {
    Start();
    // Scale.x is half the width, so a scale of 1 reaches from -1 to 1. With bPAS clear the pivot
    // is a share of the full width: 0.5 x 2 = 1 moves the quad to 0..2, and at scale 2 it is 0.5 x
    // 4 = 2, giving 0..4. With bPAS set the 0.5 is added as it stands: -1.5..2.5 at scale 2.
    struct Case {
        std::string chunks;
        Vector3 scale;
        float x0, x1, y0, y1;
        const char* what;
    } cases[] = {
        {"bPAS u32 0 BPOX f32 0.5 BSZX f32 1", {1, 1, 1}, 0, 2, -1, 1, "left edge on the item"},
        {"bPAS u32 0 BPOX f32 0.5 BSZX f32 1", {2, 1, 1}, 0, 4, -1, 1, "the pivot grows with the item"},
        {"bPAS u32 1 BPOX f32 0.5", {1, 1, 1}, -0.5f, 1.5f, -1, 1, "fixed shift"},
        {"bPAS u32 1 BPOX f32 0.5", {2, 1, 1}, -1.5f, 2.5f, -1, 1, "the shift whatever the size"},
        {"bPAS u32 1 bScL u32 1", {2, 1, 1}, -2, 2, -2, 2, "a square"},
        {"bPAS u32 0 bScL u32 0 BSZY f32 0.5", {2, 3, 1}, -2, 2, -1.5f, 1.5f, "height from Scale.y"},
        {"bPAS u32 1", {2, 3, 1}, -2, 2, -3, 3, "defaults: centred"},
    };
    for (const Case& c : cases) {
        auto* m = Made("DTyp u32 2 " + c.chunks);
        ASSERT_NE(m, nullptr);
        Fill(m, 1);
        items_[0] = Running();
        items_[0].Scale = c.scale;
        Build(m);
        // Spreads the two x and two y limits over the corner order: vertices 0 and 1 are the upper
        // edge, 2 and 3 the lower one.
        const float x[4] = {c.x0, c.x1, c.x0, c.x1}, y[4] = {c.y1, c.y1, c.y0, c.y0};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(quads_[k].m_CornerX, x[k]) << c.what << " " << k;
            EXPECT_FLOAT_EQ(quads_[k].m_CornerY, y[k]) << c.what << " " << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, QuadScaleAndRotationByRevision) {
    Start();
    // The package scale is (2, 3, 1) and its rotation about z is 0.5, against an item with scale 1
    // and rotation 0.1. A half width of 2 means the package scale was applied. The rotation is 0.1
    // when untouched, 0.1 - 0.5 = -0.4 when the package rotation is subtracted, and 0.6 when it is
    // added.
    struct Case {
        int revision;
        std::string chunks;
        float halfWidth, rotationZ;
        const char* what;
    } cases[] = {
        {0, "bOPT u32 0", 1, 0.1f, "current, bOPT clear: no package scale"},
        {0, "bOPT u32 1 bOBD u32 0 bIPR u32 0", 2, 0.1f - 0.5f, "current, bOPT: package scale, U - P"},
        {0, "bOPT u32 1 bOBD u32 1 bIPR u32 1", 2, 0.1f, "current, bOPT bOBD bIPR: unchanged"},
        {4305, "bOPT u32 0 bAUS u32 1", 1, 0.1f, "4305, bOPT clear: (1, 1)"},
        {4305, "bOPT u32 1 bAUS u32 1", 2, 0.1f - 0.5f, "4305, bOPT bAUS: H x K"},
        {3903, "bOPT u32 0 bOBD u32 0", 2, 0.1f + 0.5f, "3903, bOBD clear: billboard and the package Z"},
        {3903, "bOPT u32 1 bOBD u32 1", 2, 0.1f, "3903, bOBD set: no offset"},
    };
    for (const Case& c : cases) {
        // The 3903 unit needs both revision chunks set, the 4305 unit just its own. Clearing 4305
        // gives the current class.
        const std::string revision = c.revision == 3903 ? "3903 u32 1 4305 u32 1 "
                                     : c.revision == 4305 ? "4305 u32 1 "
                                                          : "4305 u32 0 ";
        const std::string chunks = revision + "DTyp u32 2 " + c.chunks;
        MassParticleItem item = Running();
        item.Rotation = {0, 0, 0.1f};
        // A generic lambda, as the three revisions are different classes and each needs its own
        // Fill and Build. A failed ASSERT_NE leaves the lambda and not the whole test.
        auto build = [&](auto* unit) {
            ASSERT_NE(unit, nullptr) << c.what;
            // Set after the unit was made and before the build, so the expected values also show
            // that the scale and rotation are read when vertices are written and not when the unit
            // is created.
            root_->m_GlobalScale = {2, 3, 1};
            root_->m_GlobalRotation = {0, 0, 0.5f};
            Fill(unit, 1);
            items_[0] = item;
            Build(unit);
        };
        if (c.revision == 0) build(Made<MassParticleUnit>(chunks));
        if (c.revision == 4305) build(Made<MassParticleUnit4305>(chunks));
        if (c.revision == 3903) build(Made<MassParticleUnit3903>(chunks));
        EXPECT_FLOAT_EQ(quads_[1].m_CornerX, c.halfWidth) << c.what;
        EXPECT_NEAR(quads_[0].m_Rotate[2], c.rotationZ, 1e-6f) << c.what;
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, QuadPositionPaletteAndColourReachEveryCorner) {
    Start();
    auto* m = Made("DTyp u32 2 CoR4 f32 0.5 CoA4 f32 0.25");
    ASSERT_NE(m, nullptr);
    // The second item is the one checked, as vertices 4 to 7, which also proves the step of four
    // vertices from one item to the next. Colours are stored in thousandths: 0.5 becomes 500 and
    // 0.25 becomes 250. The palette offset is stored unchanged.
    Fill(m, 2);
    items_[1] = Running();
    items_[1].Position = {1, 2, 3};
    items_[1].PaletteOffset = 0.75f;
    Build(m);
    for (int k = 4; k < 8; ++k) {
        EXPECT_EQ(quads_[k].m_Position[2], 3.0f);
        EXPECT_EQ(quads_[k].m_PaletteOffset, 0.75f);
        EXPECT_EQ(quads_[k].m_Color.r, 500);
        EXPECT_EQ(quads_[k].m_Color.a, 250);
    }
    DeleteRoot(root_);
}

// ---- line vertices

TEST_F(MassDrawTest, LineEndsByLengthFadeAndOffset) {
    Start();
    // The near end is the item's position, here the origin. PrevPosition lies at z = 9 while
    // StepLength is set separately, so a far end at 9 can come only from PrevPosition. A step of 1
    // below LMin gives a computed tail instead: 2 x 1.5 = 3 along the direction. A step of 0 skips
    // the least length and keeps PrevPosition.
    struct Case {
        std::string chunks;
        float step;
        Vector3 scale;  // the unit's global scale
        Vector3 translation;
        float nearZ, farZ;
        int16_t farAlpha;
        const char* what;
    } cases[] = {
        {"DTyp u32 0 LMin f32 2", 0.0f, {1, 1, 1}, {0, 0, 0}, 0, 9, 1000, "not moving: PrevPosition"},
        {"DTyp u32 0 LMin f32 2 bAUS u32 1", 1.0f, {1, 1.5f, 1}, {0, 0, 0}, 0, 3, 1000, "LMin 2 x 1.5"},
        {"DTyp u32 0 LMin f32 0.5", 1.0f, {1, 1, 1}, {0, 0, 0}, 0, 9, 1000, "between: PrevPosition"},
        {"DTyp u32 1", 1.0f, {1, 1, 1}, {0, 0, 0}, 0, 9, 0, "faded tail"},
        {"DTyp u32 0 bLSC u32 1", 1.0f, {1, 1, 1}, {0, 0, 4}, 4, 9, 1000, "only the near end moves"},
    };
    for (const Case& c : cases) {
        auto* m = Made("CoA4 f32 1 " + c.chunks);
        ASSERT_NE(m, nullptr);
        Fill(m, 1);
        items_[0] = Running();
        items_[0].PrevPosition = {0, 0, 9};
        items_[0].Direction = {0, 0, 1};
        items_[0].StepLength = c.step;
        m->m_GlobalScale = c.scale;
        m->m_UnitMatrix = Matrix3x4::IDENTITY;
        // Row 3 of the matrix is its translation. With bLSC it is added to the near end alone,
        // which goes from 0 to 4 while the far end remains at 9.
        m->m_UnitMatrix.m[3][2] = c.translation.z;
        Build(m);
        EXPECT_FLOAT_EQ(lines_[0].m_Position[2], c.nearZ) << c.what;
        EXPECT_FLOAT_EQ(lines_[1].m_Position[2], c.farZ) << c.what;
        EXPECT_EQ(lines_[0].m_Color.a, 1000) << c.what;
        EXPECT_EQ(lines_[1].m_Color.a, c.farAlpha) << c.what;
        DeleteRoot(root_);
    }
}

TEST_F(MassDrawTest, HiddenLinesCollapseAtTheOrigin) {
    Start();
    auto* m = Made("DTyp u32 0");
    ASSERT_NE(m, nullptr);
    Fill(m, 1);
    items_[0] = Running();
    items_[0].Scale = {1, 0, 1};
    items_[0].Position = {3, 3, 3};
    // A marker value in the colour. Both positions collapse, so the line covers nothing and the
    // old colour cannot be seen.
    lines_[0].m_Color.r = 77;
    Build(m);
    EXPECT_EQ(lines_[0].m_Position[0], 0.0f);
    EXPECT_EQ(lines_[1].m_Position[2], 0.0f);
    EXPECT_EQ(lines_[0].m_Color.r, 77) << "the colour is not written";
    DeleteRoot(root_);
}

TEST_F(MassDrawTest, AnUpdatedFountainDrawsItsRunningItems) {
    // This test goes through ExecuteUpdate, so the unit takes its vertex memory from the cache
    // allocator and not from Fill. The cache area is given its 262144 bytes before the core is
    // started.
    cacheArea_.assign(262144 / 16, Vector4{});
    Start();
    auto* m = Made("DTyp u32 2 CrCt u32 10 BPCt u32 1 Life u32 100 bORD u32 1 SIX1 f32 1 SIX2 f32 1 "
                     "SIY1 f32 1 SIY2 f32 1 SIZ1 f32 1 SIZ2 f32 1");
    ASSERT_NE(m, nullptr);
    for (int f = 0; f < 3; ++f) {
        // The page is flipped before each update, and not after the last one, so the vertices
        // being drawn lie in the page that is still current.
        CacheAllocator::FlipPage();
        m->ExecuteUpdate(kStep);
    }
    ASSERT_NE(m->m_Vertices.QuadVertices, nullptr);
    BeginLayer(false);
    m->ExecuteDraw();
    ASSERT_EQ(held_.jobs.size(), 1u);
    const auto jobs = Jobs<MassParticleUnit>();
    EXPECT_EQ(jobs[0].Count, 10);
    held_.ExecuteSingleThread();
    const auto* out = reinterpret_cast<const SimpleVertex*>(jobs[0].VertexDestination);
    // Corner 1 has a nonzero x in a visible centred quad, while a hidden one has zeros there. It
    // is read from the job's destination, so the whole way from update to copied vertex is
    // covered.
    EXPECT_NE(out[1].m_CornerX, 0.0f) << "the first item runs and has a size";
    DeleteRoot(root_);
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

TEST_F(MassDrawTest, AnUpdatedRainDrawsFallingSegmentsOfTheLeastLength) {
    cacheArea_.assign(262144 / 16, Vector4{});
    Start();
    auto* m = Made("DTyp u32 1 CrCt u32 20 BPCt u32 1 CrI3 f32 0.1 Life u32 40 bORD u32 1 bOPT u32 1 CrPT u32 5 "
                   "CrDT u32 4 CrA2 f32 3 GSSZ f32 0 MSP1 f32 -0.18 MSP2 f32 -0.14 MvRX f32 1 MvRY f32 1 MvRZ f32 1 "
                   "LMin f32 0.5 SIX1 f32 1 SIX2 f32 1 SIY1 f32 1 SIY2 f32 1 SIZ1 f32 1 SIZ2 f32 1 CoA4 f32 0.9");
    ASSERT_NE(m, nullptr);
    // Several steps are run so that the first item has really moved; an item with no movement
    // would get its previous position as its tail and not the least length.
    for (int f = 0; f < 5; ++f) {
        CacheAllocator::FlipPage();
        m->ExecuteUpdate(kStep);
    }
    ASSERT_EQ(m->GetItems()[0].State, kMassRun);
    // Read from the unit's own array, as this test makes no draw. Vertex 0 is the head and vertex
    // 1 the tail. The tail lies 0.5 above the head, which is LMin, because the direction points
    // against the fall.
    const auto* v = static_cast<const LineVertex*>(m->m_Vertices.LineVertices);
    EXPECT_NEAR(v[1].m_Position[1] - v[0].m_Position[1], 0.5f, 0.05f) << "the tail reaches up the least length";
    EXPECT_EQ(v[0].m_Color.a, 900);
    EXPECT_EQ(v[1].m_Color.a, 0) << "the faded tail";
    DeleteRoot(root_);
}

}  // namespace
}  // namespace effects_test

// ---- polyline segments

namespace effects_test {
namespace {

using StripVertex = VertexShape<1>;

class MassPolylineTest : public MassDrawTest {
protected:
    // Views the byte array as strip vertices. The pointer is fetched again at each use, since a
    // Fill may have moved the array.
    const StripVertex* Strips() const { return reinterpret_cast<const StripVertex*>(strips_.data()); }
    // The eye the strips turn to.
    static void Eye(const Vector3& at) {
        // Row 3 of the inverse camera matrix is the eye's position. It belongs to the renderer's
        // work data, so the core must have been started, and it stays set until another test step
        // changes it.
        Renderer::m_pWorkData->m_InverseCameraMatrix.m[3][0] = at.x;
        Renderer::m_pWorkData->m_InverseCameraMatrix.m[3][1] = at.y;
        Renderer::m_pWorkData->m_InverseCameraMatrix.m[3][2] = at.z;
    }
    // A running item at the origin moving along -X (its direction +X),
    // seen from -Z.
    template <typename U>
    void One(U* unit) {
        // With the direction along X and the eye on the Z axis, the strip's width falls along Y,
        // which lets tests read length from x and width from y. Values that this function sets,
        // such as the draw size of one, must be overridden after the call.
        Fill(unit, 1);
        items_[0] = Running();
        items_[0].Direction = {1, 0, 0};
        unit->m_pDrawWork->m_Size = Vector3::ONE;
        Eye({0, 0, -1});
    }
};

TEST_F(MassPolylineTest, HiddenItemsSitAtTheOriginWithPaletteZero) {
    Start();
    // A Scale.y of 0 hides the item when bScL is clear and is ignored when it is set, as the strip
    // then takes its size from Scale.x alone.
    struct Case {
        const char* chunks;
        uint32_t state;
        Vector3 scale;
        bool shown;
    } cases[] = {
        {"", kMassSleep, {2, 1, 1}, false},
        {"", kMassStandby, {2, 1, 1}, false},
        {"", kMassRun, {0, 1, 1}, false},
        {"bScL u32 0", kMassRun, {2, 0, 1}, false},
        {"bScL u32 1", kMassRun, {2, 0, 1}, true},
    };
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 4 ") + c.chunks);
        ASSERT_NE(m, nullptr);
        One(m);
        items_[0].State = c.state;
        items_[0].Scale = c.scale;
        items_[0].Position = {0, 0, 0};
        std::memset(strips_.data(), 0xAB, 4 * sizeof(StripVertex));
        Build(m);
        for (int k = 0; k < 4; ++k) {
            const StripVertex& v = Strips()[k];
            if (c.shown) {
                EXPECT_NE(v.m_Position[1], 0.0f) << c.chunks << " " << k;
                continue;
            }
            EXPECT_EQ(v.m_Position[0], 0.0f);
            EXPECT_EQ(v.m_Position[1], 0.0f);
            EXPECT_EQ(v.m_Position[2], 0.0f);
            // Byte 1 holds the palette value and is cleared along with the position. Colour and
            // texture keep the 0xAB filler, so the hidden path stops after these two.
            EXPECT_EQ(v.m_Parameters.m_Bytes[1], 0);
            EXPECT_EQ(uint16_t(v.m_Color.r), 0xABABu) << "the colour is not written";
            EXPECT_EQ(uint16_t(v.m_Uv.m_UvSet[0].m_UV[0]), 0xABABu) << "nor the texture";
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassPolylineTest, TheStripIsScaleXWideAcrossTheViewAtTheHead) {
    Start();
    auto* m = Made("DTyp u32 4");
    ASSERT_NE(m, nullptr);
    One(m);
    items_[0].Scale = {2, 1, 1};
    items_[0].PrevPosition = {0, 0, 0};
    Build(m);
    // Scale.x is the full width of a strip, so 2 gives about 1 to each side, unlike the quad,
    // where it is half the width. The expected 0.99831 is slightly less than 1, and the tolerance
    // of 0.00002 is tight enough that an exact normalisation would fail here.
    const float y[4] = {-0.99831f, 0.99831f, -0.99831f, 0.99831f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(Strips()[k].m_Position[1], y[k], 2e-5f) << k;
        EXPECT_EQ(Strips()[k].m_Position[0], 0.0f) << "a non-moving item without offset has no length";
    }
    // The side vector comes from the direction and the line to the eye. When the two are parallel
    // it has no length, and dividing by that would give infinite or undefined coordinates; the
    // strip must collapse to zero width instead.
    Eye({5, 0, 0});  // along the direction: no side at all, and nothing infinite
    Build(m);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Strips()[k].m_Position[1], 0.0f) << k;
        EXPECT_TRUE(std::isfinite(Strips()[k].m_Position[2])) << k;
    }
    DeleteRoot(root_);
}

TEST_F(MassPolylineTest, TheTailByTheLeastLengthTimesTheLengthFactor) {
    Start();
    // The length factor is 1.5, from the package's global scale. A step of 1 under LMin 2 gives 2
    // x 1.5 = 3, and a step of 5 over LMax 2 gives 3 as well. Between the limits the tail is
    // PrevPosition at 7, although the step says 1, so 7 cannot be mistaken for a computed length.
    struct Case {
        const char* chunks;
        float step, tailX;
        const char* what;
    } cases[] = {
        {"LMin f32 2", 1.0f, 3.0f, "LMin 2 x 1.5"},
        {"LMin f32 0.5", 1.0f, 7.0f, "between the limits: PrevPosition"},
        {"LMin f32 0.5 LMax f32 2", 5.0f, 3.0f, "LMax 2 x 1.5"},
    };
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 4 ") + c.chunks);
        ASSERT_NE(m, nullptr);
        root_->m_GlobalScale = {1.5f, 1, 1};
        One(m);
        items_[0].PrevPosition = {7, 0, 0};
        items_[0].StepLength = c.step;
        Build(m);
        // Vertices 0 and 1 form the head and 2 and 3 the tail. The head has to stay on the item
        // whichever length rule applies.
        EXPECT_FLOAT_EQ(Strips()[2].m_Position[0], c.tailX) << c.what;
        EXPECT_FLOAT_EQ(Strips()[0].m_Position[0], 0.0f) << c.what;
        DeleteRoot(root_);
    }
}

TEST_F(MassPolylineTest, PaletteBytes) {
    const struct {
        float offset;
        uint8_t byte;
    } cases[] = {{0.5f, 191}, {1.5f, 62}, {-1.0f, 0}, {0.0f, 127}, {1.0f, 255}, {-1.5f, 0}};
    for (const auto& c : cases) EXPECT_EQ(MassParticleUnit::PaletteByte(c.offset), c.byte) << c.offset;
}

TEST_F(MassPolylineTest, CellsInThousandthsInTheStripsVertexOrder) {
    Start();
    // Strip coordinates are thousandths and not fractions of 32767. Cell 5 of the 4 x 2 grid is u
    // 250 to 500 and v 500 to 1000, and the strip's vertices take the right edge first. For the
    // animation, RunTime 7.9 is cut to 7, 7 / 3 gives 2, and 1 + 2 is cell 3: column 3 of row 0.
    struct Case {
        int revision;
        const char* chunks;
        int cellOffset;
        float runTime;
        int16_t uv[4][2];
        const char* what;
    } cases[] = {
        {0, "TCDU u32 4 TCDV u32 2 TCAI u32 0", 5, 0.0f, {{500, 500}, {250, 500}, {500, 1000}, {250, 1000}}, "cell 5"},
        {0, "TCDU u32 4 TCDV u32 2 TCAI u32 3", 1, 7.9f, {{1000, 0}, {750, 0}, {1000, 500}, {750, 500}},
         "1 + 7 / 3: cell 3"},
        {3903, "TCDU u32 4 TCDV u32 2 UVTp u32 2", 5, 0.0f, {{500, 500}, {250, 500}, {500, 1000}, {250, 1000}},
         "3903 keeps the order whatever UVTp says"},
        {0, "TCDU u32 4 TCDV u32 2 UVTp u32 2", 5, 0.0f, {{250, 1000}, {500, 1000}, {250, 500}, {500, 500}},
         "the current revision turns it"},
    };
    for (const Case& c : cases) {
        const std::string chunks =
            std::string(c.revision == 3903 ? "3903 u32 1 4305 u32 1 " : "") + "DTyp u32 4 " + c.chunks;
        auto build = [&](auto* unit) {
            ASSERT_NE(unit, nullptr) << c.what;
            One(unit);
            items_[0].Scale = {1, 1, 1};
            items_[0].CellOffset = uint32_t(c.cellOffset);
            items_[0].RunTime = c.runTime;
            Build(unit);
        };
        if (c.revision == 3903) build(Made<MassParticleUnit3903>(chunks));
        else build(Made<MassParticleUnit>(chunks));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Strips()[k].m_Uv.m_UvSet[0].m_UV[0], c.uv[k][0]) << c.what << " vertex " << k;
            EXPECT_EQ(Strips()[k].m_Uv.m_UvSet[0].m_UV[1], c.uv[k][1]) << c.what << " vertex " << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassPolylineTest, OnlyTheCurrentRevisionsHeadMovesByTheBaseOffset) {
    Start();
    for (int revision : {0, 4305}) {
        // Both units get the same bLSC chunk and the same translation of 4 in z, so the differing
        // head position comes from the revision alone. The tail is PrevPosition, with z 0, in
        // both.
        const std::string chunks = std::string(revision == 4305 ? "4305 u32 1 " : "") + "DTyp u32 4 bLSC u32 1";
        auto build = [&](auto* unit) {
            ASSERT_NE(unit, nullptr) << revision;
            One(unit);
            items_[0].PrevPosition = {7, 0, 0};
            items_[0].StepLength = 1.0f;
            unit->m_UnitMatrix = Matrix3x4::IDENTITY;
            unit->m_UnitMatrix.m[3][2] = 4.0f;
            Build(unit);
        };
        if (revision == 4305) build(Made<MassParticleUnit4305>(chunks));
        else build(Made<MassParticleUnit>(chunks));
        EXPECT_FLOAT_EQ(Strips()[0].m_Position[2], revision == 0 ? 4.0f : 0.0f) << revision;
        EXPECT_FLOAT_EQ(Strips()[2].m_Position[2], 0.0f) << "the tail is not offset " << revision;
        DeleteRoot(root_);
    }
}

TEST_F(MassPolylineTest, TheJobIndexesFromItsFirstVertexWrappingAt65536) {
    Start();
    auto* m = Made("DTyp u32 4");
    ASSERT_NE(m, nullptr);
    Fill(m, 2);
    for (size_t i = 0; i < 8; ++i) reinterpret_cast<StripVertex*>(strips_.data())[i].m_Position[0] = float(i);
    std::vector<StripVertex> to(8);
    std::vector<uint16_t> indices(12, 0xFFFF);
    // Built by hand and passed straight to the copy routine, without a draw. The members are
    // destination, source, index destination, first vertex and count.
    MassParticleUnit::DrawJobParameter job{reinterpret_cast<uint8_t*>(to.data()), strips_.data(), indices.data(),
                                           65532, 2};
    m->CreateGeometry_Polyline(job);
    // The pattern is 0, 1, 3, 3, 2, 0 on each item's first vertex. Item 0 uses vertices 65532 to
    // 65535; item 1 would start at 65536, which as a 16-bit index wraps to 0.
    const uint16_t expected[12] = {65532, 65533, 65535, 65535, 65534, 65532, 0, 1, 3, 3, 2, 0};
    for (int j = 0; j < 12; ++j) EXPECT_EQ(indices[size_t(j)], expected[j]) << j;
    const float bias = m->GetDepthBias();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(to[size_t(k)].m_Position[0], float(k));
        // In a strip vertex the depth bias is the fourth position component. The job fills it in
        // while copying, so the source array need not hold it.
        EXPECT_EQ(to[size_t(k)].m_Position[3], bias);
    }
    DeleteRoot(root_);
}

}  // namespace
}  // namespace effects_test

// ---- laser bands

namespace effects_test {
namespace {

// Adds nothing of its own and gives the laser tests a suite name while sharing the helpers for
// strips.
class MassLaserTest : public MassPolylineTest {};

TEST_F(MassLaserTest, HiddenItemsSitAtTheOriginAndOneSizeMakesTheCapTheHalfWidth) {
    Start();
    struct Case {
        const char* chunks;
        uint32_t state;
        bool shown;
    } cases[] = {
        {"bScL u32 1", kMassSleep, false},
        {"bScL u32 1", kMassStandby, false},
        {"bScL u32 0", kMassRun, false},
        {"bScL u32 1", kMassRun, true},
    };
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 3 ") + c.chunks);
        ASSERT_NE(m, nullptr);
        One(m);
        items_[0].State = c.state;
        // The width is 2 and the y scale 0, so bScL alone decides whether the running item is
        // visible.
        items_[0].Scale = {2, 0, 1};
        std::memset(strips_.data(), 0xAB, 8 * sizeof(StripVertex));
        Build(m);
        for (int k = 0; k < 8; ++k) {
            const StripVertex& v = Strips()[k];
            if (c.shown) continue;
            EXPECT_EQ(v.m_Position[0], 0.0f) << c.chunks << " " << k;
            EXPECT_EQ(v.m_Position[1], 0.0f);
            EXPECT_EQ(v.m_Parameters.m_Bytes[1], 0);
            EXPECT_EQ(uint16_t(v.m_Color.r), 0xABABu) << "the colour is not written";
        }
        if (c.shown) {
            // Not moved: the two caps alone, c = w = 1 to each side of the item.
            EXPECT_NEAR(Strips()[0].m_Position[0], -1.0f, 0.01f) << "the head cap ahead";
            EXPECT_NEAR(Strips()[7].m_Position[0], 1.0f, 0.01f) << "the tail cap behind";
            // The eight vertices are four pairs: head cap, head, tail, tail cap. With the
            // direction along +X the head cap lies at -1 and the tail cap at +1, while the two
            // inner pairs both sit at 0 because the item has not moved. The distance within a pair
            // is the full width, 2.
            EXPECT_NEAR(Strips()[1].m_Position[1] - Strips()[0].m_Position[1], 2.0f, 0.01f) << "the width";
            EXPECT_EQ(Strips()[2].m_Position[0], 0.0f);
            EXPECT_EQ(Strips()[4].m_Position[0], 0.0f);
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassLaserTest, LookingAlongTheDirectionCollapsesTheBand) {
    Start();
    auto* m = Made("DTyp u32 3");
    ASSERT_NE(m, nullptr);
    One(m);
    // The eye is placed on the line of the direction, which leaves the band without a side. The
    // caps run along the direction and would still have a length, yet they are expected to
    // collapse as well.
    items_[0].Direction = {0, 0, 1};
    Eye({0, 0, -3});
    Build(m);
    for (int k = 0; k < 8; ++k)
        for (int a = 0; a < 3; ++a) {
            EXPECT_TRUE(std::isfinite(Strips()[k].m_Position[a])) << k;
            EXPECT_EQ(Strips()[k].m_Position[a], 0.0f) << k;
        }
    DeleteRoot(root_);
}

TEST_F(MassLaserTest, TextureCornersMidVAndTheCell) {
    Start();
    // The v coordinate goes 0, 500, 500, 1000 over the four pairs, so each cap shows half of the
    // image and the body stretches its middle line. Within cell 3, whose v runs from 0 to 500,
    // that middle is 250. With UVTp 1 the inner vertices take 0 or 1000 and not the middle.
    struct Case {
        const char* chunks;
        int cellOffset;
        float runTime;
        int16_t uv[8][2];
        const char* what;
    } cases[] = {
        {"", 0, 0.0f,
         {{0, 0}, {1000, 0}, {0, 500}, {1000, 500}, {0, 500}, {1000, 500}, {0, 1000}, {1000, 1000}}, "one cell"},
        {"UVTp u32 1", 0, 0.0f,
         {{0, 1000}, {0, 0}, {0, 1000}, {0, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 0}},
         "Right90"},
        {"TCDU u32 4 TCDV u32 2 TCAI u32 3", 1, 7.9f,
         {{750, 0}, {1000, 0}, {750, 250}, {1000, 250}, {750, 250}, {1000, 250}, {750, 500}, {1000, 500}},
         "cell 3"},
    };
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 3 ") + c.chunks);
        ASSERT_NE(m, nullptr);
        One(m);
        items_[0].CellOffset = uint32_t(c.cellOffset);
        items_[0].RunTime = c.runTime;
        Build(m);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(Strips()[k].m_Uv.m_UvSet[0].m_UV[0], c.uv[k][0]) << c.what << " vertex " << k;
            EXPECT_EQ(Strips()[k].m_Uv.m_UvSet[0].m_UV[1], c.uv[k][1]) << c.what << " vertex " << k;
        }
        DeleteRoot(root_);
    }
}

TEST_F(MassLaserTest, TheLeastLengthByGlobalScaleAndDrawSize) {
    Start();
    struct Case {
        const char* chunks;
        float tailX;
    } cases[] = {{"bAUS u32 1 LMin f32 10", 60.0f}, {"bAUS u32 0 LMin f32 10", 30.0f}};
    // The least length of 10 is multiplied by the draw size 3 in both cases, and by the global
    // scale 2 only with bAUS set: 10 x 2 x 3 = 60 against 10 x 3 = 30. The step of 1 is far below
    // LMin, so the least length decides.
    for (const Case& c : cases) {
        auto* m = Made(std::string("DTyp u32 3 bScL u32 1 ") + c.chunks);
        ASSERT_NE(m, nullptr);
        One(m);
        m->m_GlobalScale = {2, 1, 1};
        // Written after One, which resets the draw size to one in all directions.
        m->m_pDrawWork->m_Size = {1, 3, 1};
        items_[0].PrevPosition = {1, 0, 0};
        items_[0].StepLength = 1.0f;
        Build(m);
        EXPECT_FLOAT_EQ(Strips()[4].m_Position[0], c.tailX) << c.chunks;
        DeleteRoot(root_);
    }
}

TEST_F(MassLaserTest, WithTheBaseOffsetTheHeadMovesAndTheTailStays) {
    Start();
    auto* m = Made("DTyp u32 3 bLSC u32 1");
    ASSERT_NE(m, nullptr);
    One(m);
    items_[0].PrevPosition = {7, 0, 0};
    items_[0].StepLength = 1.0f;
    m->m_UnitMatrix = Matrix3x4::IDENTITY;
    m->m_UnitMatrix.m[3][1] = 4.0f;
    Build(m);
    // Adding the two y values of a pair cancels the width, which lies equally to both sides, and
    // leaves twice the centre: 2 x 4 = 8 for the moved head.
    EXPECT_FLOAT_EQ(Strips()[2].m_Position[1] + Strips()[3].m_Position[1], 8.0f) << "the head point moved";
    EXPECT_FLOAT_EQ(Strips()[4].m_Position[1] + Strips()[5].m_Position[1], 0.0f) << "the tail point did not";
    DeleteRoot(root_);
}

TEST_F(MassLaserTest, AJobWritesEighteenIndicesAndEightBiasedVerticesAnItem) {
    Start();
    auto* m = Made("DTyp u32 3");
    ASSERT_NE(m, nullptr);
    Fill(m, 2);
    for (size_t i = 0; i < 16; ++i) reinterpret_cast<StripVertex*>(strips_.data())[i].m_Position[0] = float(i);
    // One vertex and one index more than the job needs, as markers that would reveal a write past
    // its end.
    std::vector<StripVertex> to(17);
    std::vector<uint16_t> indices(37, 0xFFFF);
    MassParticleUnit::DrawJobParameter job{reinterpret_cast<uint8_t*>(to.data()), strips_.data(), indices.data(),
                                           10, 2};
    m->CreateGeometry_Laser(job);
    // Three quads join the four pairs, each repeating 0, 1, 3, 3, 2, 0 two vertices further on.
    // The second item starts at 10 + 8 = 18.
    const uint16_t band[18] = {0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2, 4, 5, 7, 7, 6, 4};
    for (int j = 0; j < 36; ++j) EXPECT_EQ(indices[size_t(j)], 10 + 8 * (j / 18) + band[j % 18]) << j;
    EXPECT_EQ(indices[36], 0xFFFF) << "nothing past the job";
    const float bias = m->GetDepthBias();
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(to[size_t(k)].m_Position[0], float(k));
        EXPECT_EQ(to[size_t(k)].m_Position[3], bias);
    }
    EXPECT_EQ(to[16].m_Position[0], 0.0f) << "nothing past the job";
    DeleteRoot(root_);
}

}  // namespace
}  // namespace effects_test

// ---- golden vertices

namespace effects_test {
namespace {

// The environment variable wins over the directory compiled in. Without either, the path is
// relative, so the test must then be started from the directory that contains tests.
std::string TestsDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// Guards the exact bytes of the vertices, so a change in rounding or field layout shows even where
// the tests with single values would still pass.
class MassGoldenTest : public MassPolylineTest {
protected:
    // Two running items' vertices of the unit's shape in hex, every byte
    // cleared first.
    template <typename U>
    std::string Dump(U* unit, size_t bytesPerItem) {
        // Returns a marker word and not a failure, so the remaining shapes are still dumped; the
        // last check of the test looks for that word.
        if (unit == nullptr) return "missing\n";
        One(unit);
        // One has already filled a single item, and this replaces it with two. The draw size and
        // the eye are set again further down with the values the dump uses.
        Fill(unit, 2);
        items_[0] = Running();
        items_[0].Position = {0.5f, 1, 0};
        items_[0].PrevPosition = {0.25f, 1.5f, 0};
        // Direction and step agree with the two positions: previous minus current is (-0.25, 0.5),
        // whose length is 0.559017, and dividing by that gives this vector. The second item is
        // built the same way, with (0, -0.5) and a length of 0.5.
        items_[0].Direction = {-0.4472136f, 0.8944272f, 0};
        items_[0].StepLength = 0.559017f;
        items_[0].Travel = 2.0f;
        items_[0].Scale = {0.3f, 0.2f, 1};
        items_[0].Rotation = {0.1f, 0.2f, 0.3f};
        items_[0].RunTime = items_[0].Time = 12.0f;
        items_[0].ColorTimeScale = 1.5f;
        items_[0].PaletteOffset = 0.25f;
        items_[0].CellOffset = 2;
        // Copied first and then changed, so both items share scale, rotation and palette but
        // differ in motion, row, mirroring and age.
        items_[1] = items_[0];
        items_[1].Position = {-1, 0, 0.5f};
        items_[1].PrevPosition = {-1, -0.5f, 0.5f};
        items_[1].Direction = {0, -1, 0};
        items_[1].StepLength = 0.5f;
        items_[1].ReverseU = 1;
        items_[1].CellRow = 1;
        items_[1].RunTime = items_[1].Time = 31.0f;
        // Bytes that the build leaves alone, padding included, are dumped as 00. Without the
        // clearing they could vary from run to run and break the comparison.
        std::memset(static_cast<void*>(quads_.data()), 0, quads_.size() * sizeof(SimpleVertex));
        std::memset(static_cast<void*>(lines_.data()), 0, lines_.size() * sizeof(LineVertex));
        std::memset(strips_.data(), 0, strips_.size());
        unit->m_pDrawWork->m_Size = Vector3::ONE;
        Eye({0, 0, -5});
        Build(unit);
        // The item size also tells which array to read: 208 is quads, 64 is lines, and the other
        // two sizes, 288 and 144, are both strips.
        const uint8_t* bytes = bytesPerItem == 208   ? reinterpret_cast<const uint8_t*>(quads_.data())
                               : bytesPerItem == 64 ? reinterpret_cast<const uint8_t*>(lines_.data())
                                                    : strips_.data();
        std::string hex;
        char b[3];
        for (size_t i = 0; i < 2 * bytesPerItem; ++i) std::snprintf(b, sizeof b, "%02x", bytes[i]), hex += b;
        return hex + "\n";
    }
};

// Two items of every shape in every revision against the bytes kept in
// tests/fixtures/effects/mass_vertices.txt (TV2_WRITE_FIXTURES=1 rewrites them).
TEST_F(MassGoldenTest, VertexDumpsOfEveryShapeAndRevisionEqualTheirGoldenBytes) {
    Start();
    // Shared by all the shapes, so their dumps cover the cell grid, its animation, both length
    // limits and four colour keys at once.
    const std::string common =
        "TCDU u32 4 TCDV u32 2 TCAI u32 5 LMin f32 0.2 LMax f32 1 CoF1 u32 0 CoF2 u32 10 CoF3 u32 20 CoF4 u32 40 "
        "CoR1 f32 1 CoG1 f32 0.5 CoB1 f32 0.25 CoA1 f32 1 CoR2 f32 0.9 CoG2 f32 0.6 CoB2 f32 0.3 CoA2 f32 0.9 "
        "CoR3 f32 0.5 CoG3 f32 0.5 CoB3 f32 0.5 CoA3 f32 0.7 CoR4 f32 0.2 CoG4 f32 0.4 CoB4 f32 0.6 CoA4 f32 0.5 ";
    const struct {
        const char* name;
        const char* chunks;
        size_t bytes;
    } shapes[] = {{"quad", "DTyp u32 2 bPAS u32 0 BPOX f32 0.25 BSZX f32 1.5 BSZY f32 0.5 UVTp u32 1", 208},
                  {"line", "DTyp u32 1 bLA u32 1", 64},
                  {"laser", "DTyp u32 3 UVTp u32 1", 288},
                  {"polyline", "DTyp u32 4 bLA u32 1 UVTp u32 3", 144}};
    std::string dump;
    for (const auto& shape : shapes) {
        const std::string chunks = common + shape.chunks;
        dump += std::string(shape.name) + " current\n" + Dump(Made<MassParticleUnit>(chunks), shape.bytes);
        // Each root is deleted straight after its dump, because the next Made overwrites root_.
        DeleteRoot(root_);
        dump += std::string(shape.name) + " 4305\n" + Dump(Made<MassParticleUnit4305>("4305 u32 1 " + chunks), shape.bytes);
        DeleteRoot(root_);
        dump += std::string(shape.name) + " 3903\n" +
                Dump(Made<MassParticleUnit3903>("3903 u32 1 4305 u32 1 " + chunks), shape.bytes);
        DeleteRoot(root_);
    }
    const std::string file = TestsDir() + "/fixtures/effects/mass_vertices.txt";
    // When rewriting, the temporary stream is closed at the end of this statement, so the new
    // contents are complete before the file is opened for reading and the comparison then passes.
    // Binary mode on both sides prevents line endings from being translated.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // Needed because a rewrite made while a unit could not be created would store the marker in
    // the golden file, and the comparison above would then succeed.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace effects_test
