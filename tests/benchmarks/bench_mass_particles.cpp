// One frame of a mass particle unit of quads through the effects engine: the
// core's update (every item stepped, the 52-byte vertices of all of them
// built) and a single draw of the instance (the groups of at most 100
// items, one command-buffer job each, and the jobs copying the vertices
// and writing the indices on the recording device), for 1,000 and 10,000
// items all running; against a plain loop writing the same 52-byte vertices
// and indices from precomputed positions, timed in the same iterations, the
// order swapped every iteration. Reported as ns per item.
//
// Sizes: the game's frame draws from 96 vertex buffers of 16 KiB
// (game.effects.vertex_cache_bytes), 78 quad items a buffer, so at most
// 7,488 items a frame; the 1,000 run uses them. The 10,000 run uses 160
// buffers (2.5 MiB) and 384 KiB of index buffers so every item is drawn.
// Both keep the game's 18 MiB frame cache and 48 KiB render-command area.
//
// Strips: 10,000 laser items (eight 36-byte vertices and 18 indices each)
// and 10,000 polyline items (four and six) flying out of a sphere, on 192
// vertex buffers (3 MiB) and 384 KiB of index buffers, the same update and
// draw against a plain loop writing the same vertices and indices.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/VertexShape.h"
#include "Engine/Allocator.h"
#include "RecordingDevice.h"
#include "TestMemory.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

namespace {

using namespace MIRNCore;
using benchtiming::Clock;
using benchtiming::seconds;

constexpr uint32_t kBuffer = 16384, kGameBuffers = 96, kLargeBuffers = 160, kStripBuffers = 192;
constexpr uint32_t kIndexCache = 196608, kLargeIndexCache = 2 * 196608;
constexpr uint32_t kItemsPerBuffer = kBuffer / 208;
constexpr uint32_t kCacheArea = 18874368, kCommandArea = 49152, kUnitArea = 17347 * kInstanceBlockSize;

// One mass unit of n quad items, all born at the first frame, never ending,
// moving out and turning, stepping through a four-cell grid.
std::string Fountain(int n, int shape = 2) {
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 1 Unit { Ptcl { PrV1 u32 4 DatP { MPDt { 4305 u32 0 DTyp u32 " +
           std::to_string(shape) + " CrCt u32 " + std::to_string(n) +
           " BPCt u32 1 CrI3 f32 0 bIfL u32 1 bOPT u32 1 bOBD u32 1 bScL u32 1 CrPT u32 0 CrA2 f32 0.5 "
           "MSP1 f32 0.001 MSP2 f32 0.002 MvRX f32 1 MvRY f32 1 MvRZ f32 1 SIX1 f32 0.05 SIX2 f32 0.1 RSZ1 f32 0.01 RSZ2 f32 0.02 "
           "TCDU u32 4 TCDV u32 1 TCAI u32 8 bTAR u32 1 CoA4 f32 1 CoR4 f32 1 bLA u32 1 LMax f32 0.2 SIY1 f32 1 "
           "SIY2 f32 1 SIZ1 f32 1 SIZ2 f32 1 } } } } SchA { TlNo u32 0 } }";
}

struct MassWorld {
    MassWorld(int n, uint32_t buffers, uint32_t indexCache, int shape = 2) : unitArea(kUnitArea / 16), cacheArea(kCacheArea / 16), commandArea(kCommandArea / 16) {
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unitArea.data();
        p.UnitInstanceMemorySize = uint32_t(unitArea.size() * 16);
        p.CacheBufferMemory = cacheArea.data();
        p.CacheBufferMemorySize = uint32_t(cacheArea.size() * 16);
        p.RenderCommandBufferMemory = commandArea.data();
        p.RenderCommandBufferMemorySize = uint32_t(commandArea.size() * 16);
        p.pDevice = &device;
        p.pLightListenner = &lights;
        p.pJobProcessor = &jobs;
        p.ObjectMaxCount = 4;
        p.InstanceMaxCount = 8;
        p.VertexBufferSize = kBuffer;
        p.VertexCacheSize = buffers * kBuffer;
        p.IndexCacheSize = indexCache;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        started = Initialize(p);
        if (!started) return;
        image = effects_test::VfxbFromText(Fountain(n, shape));
        object = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        if (object.m_Serial == 0) return;
        instance = CreateInstance(object, nullptr);
        Play(instance, 1.0f, false);
        Frame();
    }
    ~MassWorld() {
        if (started) {
            if (instance.m_Serial != 0) DeleteInstance(instance);
            if (object.m_Serial != 0) DeleteDataObject(object);
            Uninitialize();
        }
    }
    void Frame() {
        Update(EngineUpdateParameter{1.0f, nullptr});
        SetupDraw();
        EngineDrawParameter d{};
        d.m_ViewMask = 0xFFFFFFFFu;
        d.m_ViewportWidth = d.m_ScreenWidth = 640;
        d.m_ViewportHeight = d.m_ScreenHeight = 960;
        d.m_pViewMatrix = &identity;
        d.m_pProjectionMatrix = &identity;
        SetupDrawByView(eDrawViewType(0), d);
        device.Calls.clear();
        DrawSingle(instance, true);
    }
    // Items the last frame drew (indexed draws' indices / indices an item).
    uint64_t DrawnItems(unsigned perItem = 6) const {
        uint64_t indices = 0;
        for (const std::string& call : device.Matching("DrawIndexed")) {
            unsigned first = 0, count = 0;
            if (std::sscanf(call.c_str(), "DrawIndexed %*s %u %u", &first, &count) == 2) indices += count;
        }
        return indices / perItem;
    }

    effects_test::ScopedCallbackMemory memory;
    effects_test::RecordingDevice device;
    ILightListenner lights;
    effects_test::ImmediateJobs jobs;
    std::vector<Vector4> unitArea, cacheArea, commandArea;
    std::string image;
    Object object{0, 0};
    Instance instance{0, 0};
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    bool started = false;
};

// The plain side: every item's four vertices and six indices from its
// precomputed centre, 78 items a buffer's worth of indices.
void PlainQuads(const std::vector<Vector3>& centres, std::vector<SimpleVertex>& vertices,
                std::vector<uint16_t>& indices) {
    static const float kCorner[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    static const uint16_t kUv[4][2] = {{0, 0}, {8191, 0}, {0, 32767}, {8191, 32767}};
    SimpleVertex* v = vertices.data();
    uint16_t* i = indices.data();
    for (size_t q = 0; q < centres.size(); ++q) {
        const uint16_t b = uint16_t((q % kItemsPerBuffer) * 4);
        for (int k = 0; k < 4; ++k, ++v) {
            std::memcpy(v->m_Position, &centres[q], sizeof v->m_Position);
            v->m_CornerX = kCorner[k][0] * 0.07f;
            v->m_CornerY = kCorner[k][1] * 0.07f;
            v->m_DepthBias = 0.0f;
            v->m_PaletteOffset = 0.0f;
            v->m_Rotate[0] = v->m_Rotate[1] = 0.0f;
            v->m_Rotate[2] = float(q) * 0.001f;
            v->m_U = kUv[k][0];
            v->m_V = kUv[k][1];
            v->m_Color = {1000, 1000, 1000, 1000};
        }
        const uint16_t pattern[6] = {uint16_t(b + 2), uint16_t(b + 1), b, uint16_t(b + 3), uint16_t(b + 1),
                                     uint16_t(b + 2)};
        std::memcpy(i, pattern, sizeof pattern);
        i += 6;
    }
}

void BM_MassQuadFrameAgainstPlainVertices(benchmark::State& state) {
    const int n = int(state.range(0));
    const bool large = n > int(kGameBuffers * kItemsPerBuffer);
    MassWorld world(n, large ? kLargeBuffers : kGameBuffers, large ? kLargeIndexCache : kIndexCache);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    world.Frame();
    const uint64_t drawn = world.DrawnItems();
    if (drawn != uint64_t(n)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " items, not all").c_str());
        return;
    }
    std::vector<Vector3> centres(static_cast<size_t>(n));
    for (int q = 0; q < n; ++q) centres[size_t(q)] = {float(q % 100) * 0.01f, float(q / 100) * 0.01f, 0.0f};
    std::vector<SimpleVertex> vertices(size_t(n) * 4);
    std::vector<uint16_t> indices(size_t(n) * 6);
    std::vector<double> ratios;
    double measured = 0, plain = 0;
    bool measuredFirst = true;
    uint64_t commands = 0;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isMeasured = (turn == 0) == measuredFirst;
            const Clock::time_point a = Clock::now();
            if (isMeasured) {
                world.Frame();
            } else {
                PlainQuads(centres, vertices, indices);
                benchmark::DoNotOptimize(vertices.data());
                benchmark::DoNotOptimize(indices.data());
            }
            const Clock::time_point b = Clock::now();
            (isMeasured ? m : p) = seconds(a, b);
        }
        commands = world.device.CountOf("DrawIndexed");
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        measured += m;
        plain += p;
        ratios.push_back(m / p);
    }
    const double count = double(state.iterations()) * n;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["ns_per_item"] = measured * 1e9 / count;
    state.counters["plain_ns_per_item"] = plain * 1e9 / count;
    state.counters["draw_commands"] = double(commands);
    state.counters["items_per_buffer"] = double(kItemsPerBuffer);
    state.counters["game_items_per_frame"] = double(kGameBuffers * kItemsPerBuffer);
    state.counters["vertex_buffers"] = double(large ? kLargeBuffers : kGameBuffers);
}

// The plain side of the strips: every item's cross-sections across a fixed
// side offset and its triangles between them.
void PlainStrips(const std::vector<Vector3>& heads, int sections, std::vector<VertexShape<1>>& vertices,
                 std::vector<uint16_t>& indices) {
    const Vector3 side = {0.0f, 0.03f, 0.0f}, step = {0.05f, 0.0f, 0.0f};
    VertexShape<1>* v = vertices.data();
    uint16_t* i = indices.data();
    const uint32_t perItem = uint32_t(sections) * 2;
    for (size_t q = 0; q < heads.size(); ++q) {
        for (int c = 0; c < sections; ++c) {
            const Vector3 at = heads[q] + step * float(c);
            for (int k = 0; k < 2; ++k, ++v) {
                const Vector3 p = k == 0 ? at - side : at + side;
                std::memcpy(v->m_Position, &p, sizeof p);
                v->m_Position[3] = 0.0f;
                v->m_Color = {1000, 1000, 1000, 1000};
                v->m_Parameters = {{0, 127, 0, 0}};
                v->m_Uv.m_UvSet[0].m_UV[0] = int16_t(k * 1000);
                v->m_Uv.m_UvSet[0].m_UV[1] = int16_t(c * 333);
            }
        }
        const uint16_t b = uint16_t((q % 56) * perItem);
        for (int c = 0; c + 1 < sections; ++c) {
            const uint16_t a = uint16_t(b + 2 * c);
            const uint16_t six[6] = {a, uint16_t(a + 1), uint16_t(a + 3), uint16_t(a + 3), uint16_t(a + 2), a};
            std::memcpy(i, six, sizeof six);
            i += 6;
        }
    }
}

// Shape 3 lasers (four cross-sections), 4 polylines (two).
void BM_MassStripFrameAgainstPlainVertices(benchmark::State& state) {
    constexpr int n = 10000;
    const int shape = int(state.range(0)), sections = shape == 3 ? 4 : 2;
    MassWorld world(n, kStripBuffers, kLargeIndexCache, shape);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    world.Frame();
    const uint64_t drawn = world.DrawnItems(unsigned(6 * (sections - 1)));
    if (drawn != uint64_t(n)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " items, not all").c_str());
        return;
    }
    std::vector<Vector3> heads(static_cast<size_t>(n));
    for (int q = 0; q < n; ++q) heads[size_t(q)] = {float(q % 100) * 0.01f, float(q / 100) * 0.01f, 0.0f};
    std::vector<VertexShape<1>> vertices(size_t(n) * size_t(sections) * 2);
    std::vector<uint16_t> indices(size_t(n) * size_t(6 * (sections - 1)));
    benchtiming::TurnTimes times;
    const bool ran = benchtiming::timeInTurns(
        state,
        [&] {
            world.Frame();
            return true;
        },
        [&] {
            PlainStrips(heads, sections, vertices, indices);
            benchmark::DoNotOptimize(vertices.data());
            benchmark::DoNotOptimize(indices.data());
        },
        times);
    if (!ran) return;
    const double count = double(state.iterations()) * n;
    state.counters["ratio"] = benchtiming::median(times.ratios);
    state.counters["ns_per_item"] = times.measured * 1e9 / count;
    state.counters["plain_ns_per_item"] = times.plain * 1e9 / count;
    state.counters["draw_commands"] = double(world.device.CountOf("DrawIndexed"));
}

}  // namespace

BENCHMARK(BM_MassStripFrameAgainstPlainVertices)->Arg(3)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MassQuadFrameAgainstPlainVertices)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
