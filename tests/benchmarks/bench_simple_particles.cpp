// One frame of simple particles through the effects engine: the core's
// update (the units' motion and the particles' own step) and a single draw
// of the instance (submission and the geometry jobs writing the 52-byte
// vertices and their indices on the recording device), for 1,000 and
// 10,000 particles emitted once by a cone and living through the run;
// against a plain loop writing the same vertices and indices from
// precomputed positions, timed in the same iterations, the order swapped
// every iteration. Reported as ns per particle.
//
// Sizes: the game's areas (game.effects.unit_instance_blocks 17347 blocks,
// four a simple-particle unit) hold about 4,300 such units, and its frame's
// vertex buffers (game.effects.vertex_cache_bytes, 96 buffers of 16 KiB,
// 78 quads each) draw at most 7,488 a frame. The 1,000 run uses the game's
// areas; the 10,000 run a unit area of 48,000 blocks, 160 vertex buffers
// (2.5 MiB) and 384 KiB of index buffers so every particle is drawn. Both
// keep the game's 18 MiB frame cache and 48 KiB render-command area.
//
// Trails: 50 camera-facing trails of 64 points with edge colours and two UV
// sets (three 36-byte vertices and twelve indices a segment), flying out of
// the same cone, on the game's areas: the core's update (base points,
// spreading, per-point values) and the draw, against a plain loop writing
// the same vertices and indices from precomputed positions. Reported as ns
// per trail point.
//
// Axis trails: 200 one-axis trails of 32 and 64 points with one and two UV
// sets (two vertices and six indices a segment), flying out of the cone, on
// the game's areas for 32 points and the larger run's for 64 (the game's 96
// index buffers of 2 KiB hold 192 such trails), their geometry jobs run on
// the calling thread alone or on the task driver's four threads: the update and the draw (submission
// and geometry) timed apart, against a plain loop writing the same vertices
// and indices from precomputed positions. Reported as ns per trail point.
//
// On-axis polylines: 100 units of 32 and of 128 points under the softness
// model (each frame a fresh straight row blended toward the last), and one
// of 255 points, without UV sets, flying out of the same cone on the game's
// areas: the core's update and the draw (the game's buffers draw 96 of the
// 128-point strips and refuse the 255-point one),
// against a plain loop writing the same vertices and indices from
// precomputed points. Reported as ns per point.
//
// Path polylines: 100 on-position units flying out of the cone, alive for
// 10,000 frames before the timing, with a point every unit of travel (about
// every 100 frames of flight), every path drawn; 100 on-motion units of 128
// recorded points; and 100 on-parent units whose chains run through the
// cone's unit and the timeline to the package root (four points each).
// Against the same plain strips, ns per point. (A history at its cap of 255
// points is too long for any buffer: its frame draws nothing, so a plain
// strip writer is no reference for it.)
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "Engine/Task/TaskDriver.h"
#include "RecordingDevice.h"
#include "TestMemory.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

namespace {

using namespace MIRNCore;
using benchtiming::Clock;
using benchtiming::seconds;

constexpr uint32_t kGameBlocks = 17347, kLargeBlocks = 48000;
constexpr uint32_t kBuffer = 16384, kGameVertexCache = 96 * kBuffer, kLargeVertexCache = 160 * kBuffer;
constexpr uint32_t kIndexCache = 196608, kLargeIndexCache = 2 * 196608;
// The game's per-frame cache and render-command areas, in both runs.
constexpr uint32_t kCacheArea = 18874368, kCommandArea = 49152;

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }

// A cone (unit 0) that emits n simple particles (unit 1) at the first frame,
// each living past the run.
std::string Fountain(int n) {
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " +
           Const(0) + " RadO " + Const(0.5f) + " IjAI " + Const(0) + " IjAO " + Const(0.6f) + " IjSp " +
           Const(0.01f) +
           " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 OvLf u32 2 Lif u32 30000 } "
           "GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 " +
           std::to_string(n) +
           " VlSc f32 1 } } } Unit { Ptcl { PrV1 u32 2 DatP { SizX f32 0.1 SizY f32 0.1 } } } SchA { TlNo u32 0 } }";
}

// The cone emitting 50 trail units that fly out and live through the run.
std::string Trails() {
    const std::string set = " TUvS { Scl { X " + Const(1) + " Y " + Const(1) + " } }";
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " +
           Const(0) + " RadO " + Const(0.5f) + " IjAI " + Const(0) + " IjAO " + Const(0.6f) + " IjSp " +
           Const(0.01f) +
           " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 OvLf u32 2 Lif u32 30000 } "
           "GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 50 VlSc f32 1 } } } "
           "Unit { Ptcl { PrV1 u32 12 UvSC u32 2" + set + set +
           " DatP { PtCn u32 64 bECE u32 1 Wid " + Const(0.05f) + " WidH " + Const(1) + " WidT " + Const(0.5f) +
           " } } } SchA { TlNo u32 0 } }";
}

// The cone emitting 200 one-axis trail units of the points and UV sets given.
std::string AxisTrails(int points, int sets) {
    std::string uv = " UvSC u32 " + std::to_string(sets);
    for (int i = 0; i < sets; ++i) uv += " TUvS { Scl { X " + Const(1) + " Y " + Const(1) + " } }";
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " +
           Const(0) + " RadO " + Const(0.5f) + " IjAI " + Const(0) + " IjAO " + Const(0.6f) + " IjSp " +
           Const(0.01f) +
           " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 OvLf u32 2 Lif u32 30000 } "
           "GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 200 VlSc f32 1 } } } "
           "Unit { Ptcl { PrV1 u32 12" + uv + " DatP { TDT u32 2 PtCn u32 " + std::to_string(points) + " Wid " +
           Const(0.05f) + " WidH " + Const(1) + " WidT " + Const(0.5f) + " } } } SchA { TlNo u32 0 } }";
}

struct FountainWorld {
    FountainWorld(int n, bool large) : FountainWorld(Fountain(n), large) {}
    // threads above 1: the geometry jobs run on the task driver's threads.
    FountainWorld(const std::string& text, bool large, int threads = 1)
        : unitArea(size_t(large ? kLargeBlocks : kGameBlocks) * kInstanceBlockSize / 16),
          cacheArea(kCacheArea / 16),
          commandArea(kCommandArea / 16) {
        if (threads > 1 && !driver.Initialize(long(threads))) return;
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unitArea.data();
        p.UnitInstanceMemorySize = uint32_t(unitArea.size() * 16);
        p.CacheBufferMemory = cacheArea.data();
        p.CacheBufferMemorySize = uint32_t(cacheArea.size() * 16);
        p.RenderCommandBufferMemory = commandArea.data();
        p.RenderCommandBufferMemorySize = uint32_t(commandArea.size() * 16);
        p.pDevice = &device;
        p.pLightListenner = &lights;
        p.pJobProcessor = threads > 1 ? static_cast<IJobProcessor*>(&driver) : &jobs;
        p.ObjectMaxCount = 4;
        p.InstanceMaxCount = 8;
        p.VertexBufferSize = kBuffer;
        p.VertexCacheSize = large ? kLargeVertexCache : kGameVertexCache;
        p.IndexCacheSize = large ? kLargeIndexCache : kIndexCache;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        started = Initialize(p);
        if (!started) return;
        image = effects_test::VfxbFromText(text);
        object = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        if (object.m_Serial == 0) return;
        instance = CreateInstance(object, nullptr);
        Play(instance, 1.0f, false);
        Frame();
    }
    ~FountainWorld() {
        if (started) {
            if (instance.m_Serial != 0) DeleteInstance(instance);
            if (object.m_Serial != 0) DeleteDataObject(object);
            Uninitialize();
        }
        driver.Finalize();
    }
    // One frame: the update, the view, the instance's draw.
    void Frame() {
        Update(EngineUpdateParameter{1.0f, nullptr});
        Draw();
    }
    void Draw() {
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
    // Quads the last frame drew (indexed draws' indices / 6).
    uint64_t DrawnQuads() const {
        uint64_t indices = 0;
        for (const std::string& call : device.Matching("DrawIndexed")) {
            unsigned first = 0, count = 0;
            if (std::sscanf(call.c_str(), "DrawIndexed %*s %u %u", &first, &count) == 2) indices += count;
        }
        return indices / 6;
    }

    effects_test::ScopedCallbackMemory memory;
    effects_test::RecordingDevice device;
    ILightListenner lights;
    effects_test::ImmediateJobs jobs;
    MIRNEngine::TaskDriver driver;
    std::vector<Vector4> unitArea, cacheArea, commandArea;
    std::string image;
    Object object{0, 0};
    Instance instance{0, 0};
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    bool started = false;
};

// The plain side: every particle's four vertices and six indices written
// from its precomputed centre.
void PlainQuads(const std::vector<Vector3>& centres, std::vector<SimpleVertex>& vertices, std::vector<uint16_t>& indices) {
    static const float kCorner[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    static const uint16_t kUv[4][2] = {{0, 0}, {32767, 0}, {0, 32767}, {32767, 32767}};
    SimpleVertex* v = vertices.data();
    uint16_t* i = indices.data();
    for (size_t q = 0; q < centres.size(); ++q) {
        const uint16_t b = uint16_t((q % 78) * 4);
        for (int k = 0; k < 4; ++k, ++v) {
            std::memcpy(v->m_Position, &centres[q], sizeof v->m_Position);
            v->m_CornerX = kCorner[k][0] * 0.1f;
            v->m_CornerY = kCorner[k][1] * 0.1f;
            v->m_DepthBias = 0.0f;
            v->m_PaletteOffset = 0.0f;
            v->m_Rotate[0] = v->m_Rotate[1] = v->m_Rotate[2] = 0.0f;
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

void BM_SimpleParticleFrameAgainstPlainVertices(benchmark::State& state) {
    const int n = int(state.range(0));
    FountainWorld world(n, n > 1000);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    world.Frame();
    const uint64_t drawn = world.DrawnQuads();
    if (drawn != uint64_t(n)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " particles, not all").c_str());
        return;
    }
    std::vector<Vector3> centres(static_cast<size_t>(n));
    for (int q = 0; q < n; ++q) centres[size_t(q)] = {float(q % 100) * 0.01f, float(q / 100) * 0.01f, 0.0f};
    std::vector<SimpleVertex> vertices(size_t(n) * 4);
    std::vector<uint16_t> indices(size_t(n) * 6);
    std::vector<double> ratios;
    double measured = 0, plain = 0;
    bool measuredFirst = true;
    uint64_t batches = 0;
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
        batches = world.device.CountOf("DrawIndexed");
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        measured += m;
        plain += p;
        ratios.push_back(m / p);
    }
    const double count = double(state.iterations()) * n;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["ns_per_particle"] = measured * 1e9 / count;
    state.counters["plain_ns_per_particle"] = plain * 1e9 / count;
    state.counters["draw_commands"] = double(batches);
}

// The plain side of the trails: every point's three vertices across a fixed
// side offset and every segment's twelve indices.
void PlainTrails(const std::vector<Vector3>& points, int perTrail, std::vector<VertexShape<2>>& vertices,
                 std::vector<uint16_t>& indices) {
    static const uint8_t kOrder[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    const Vector3 side = {0.0f, 0.05f, 0.0f};
    VertexShape<2>* v = vertices.data();
    uint16_t* i = indices.data();
    for (size_t p = 0; p < points.size(); ++p) {
        const Vector3 at[3] = {points[p] - side, points[p], points[p] + side};
        for (int k = 0; k < 3; ++k, ++v) {
            std::memcpy(v->m_Position, &at[k], sizeof at[k]);
            v->m_Position[3] = 0.0f;
            v->m_Color = {1000, 1000, 1000, 1000};
            v->m_Parameters = {{0, 0, 0, 255}};
            for (int s = 0; s < 4; ++s) v->m_Uv.m_UvSet[0].m_UV[s] = int16_t(p * 7 + size_t(k) + size_t(s));
        }
        if (int(p % size_t(perTrail)) == perTrail - 1) continue;
        const uint16_t b = uint16_t((p % size_t(perTrail)) * 3);
        for (int k = 0; k < 12; ++k) *i++ = uint16_t(b + kOrder[k]);
    }
}

void BM_TrailFrameAgainstPlainVertices(benchmark::State& state) {
    constexpr int kTrails = 50, kPoints = 64;
    FountainWorld world(Trails(), false);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    for (int f = 0; f < 3; ++f) world.Frame();  // the trails away from the cone
    const uint64_t drawn = world.DrawnQuads();
    if (drawn != uint64_t(kTrails) * (kPoints - 1) * 2) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " trail quad pairs' halves, not all").c_str());
        return;
    }
    std::vector<Vector3> points(size_t(kTrails) * kPoints);
    for (size_t q = 0; q < points.size(); ++q) points[q] = {float(q % kPoints) * 0.01f, float(q / kPoints) * 0.01f, 0.0f};
    std::vector<VertexShape<2>> vertices(points.size() * 3);
    std::vector<uint16_t> indices(size_t(kTrails) * (kPoints - 1) * 12);
    std::vector<double> ratios;
    double measured = 0, plain = 0;
    bool measuredFirst = true;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isMeasured = (turn == 0) == measuredFirst;
            const Clock::time_point a = Clock::now();
            if (isMeasured) {
                world.Frame();
            } else {
                PlainTrails(points, kPoints, vertices, indices);
                benchmark::DoNotOptimize(vertices.data());
                benchmark::DoNotOptimize(indices.data());
            }
            const Clock::time_point b = Clock::now();
            (isMeasured ? m : p) = seconds(a, b);
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        measured += m;
        plain += p;
        ratios.push_back(m / p);
    }
    const double count = double(state.iterations()) * kTrails * kPoints;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["ns_per_trail_point"] = measured * 1e9 / count;
    state.counters["plain_ns_per_trail_point"] = plain * 1e9 / count;
}

// The plain side of the axis trails: every point's two vertices a fixed
// offset either side, its UV words, and every segment's six indices.
template <int N>
void PlainAxisTrails(const std::vector<Vector3>& points, int perTrail, std::vector<VertexShape<N>>& vertices,
                     std::vector<uint16_t>& indices) {
    static const uint8_t kOrder[6] = {3, 0, 1, 3, 2, 0};
    const Vector3 side = {0.0f, 0.05f, 0.0f};
    VertexShape<N>* v = vertices.data();
    uint16_t* i = indices.data();
    for (size_t p = 0; p < points.size(); ++p) {
        const Vector3 at[2] = {points[p] - side, points[p] + side};
        for (int k = 0; k < 2; ++k, ++v) {
            std::memcpy(v->m_Position, &at[k], sizeof at[k]);
            v->m_Position[3] = 0.0f;
            v->m_Color = {1000, 1000, 1000, 1000};
            v->m_Parameters = {{0, 0, 0, 255}};
            int16_t uv[2 * N];
            for (int s = 0; s < 2 * N; ++s) uv[s] = int16_t(p * 7 + size_t(k) + size_t(s));
            std::memcpy(&v->m_Uv, uv, sizeof uv);
        }
        if (int(p % size_t(perTrail)) == perTrail - 1) continue;
        const uint16_t b = uint16_t((p % size_t(perTrail)) * 2);
        for (int k = 0; k < 6; ++k) *i++ = uint16_t(b + kOrder[k]);
    }
}

template <int N>
void AxisTrailFrame(benchmark::State& state, int points, int threads) {
    constexpr int kTrails = 200;
    {
        // 200 trails of 64 points need more than the game's 96 index buffers.
        FountainWorld world(AxisTrails(points, N), points > 32, threads);
        if (!world.started || world.object.m_Serial == 0) {
            state.SkipWithError("the core or the package did not start");
            return;
        }
        for (int f = 0; f < 3; ++f) world.Frame();  // the trails away from the cone
        const uint64_t drawn = world.DrawnQuads();
        if (drawn != uint64_t(kTrails) * uint64_t(points - 1)) {
            state.SkipWithError(("a frame drew " + std::to_string(drawn) + " trail segments, not all").c_str());
            return;
        }
        std::vector<Vector3> at(size_t(kTrails) * size_t(points));
        for (size_t q = 0; q < at.size(); ++q)
            at[q] = {float(q % size_t(points)) * 0.01f, float(q / size_t(points)) * 0.01f, 0.0f};
        std::vector<VertexShape<N>> vertices(at.size() * 2);
        std::vector<uint16_t> indices(size_t(kTrails) * size_t(points - 1) * 6);
        std::vector<double> ratios;
        double update = 0, draw = 0, plain = 0;
        bool measuredFirst = true;
        for (auto _ : state) {
            double u = 0, d = 0, p = 0;
            for (int turn = 0; turn < 2; ++turn) {
                const bool isMeasured = (turn == 0) == measuredFirst;
                const Clock::time_point a = Clock::now();
                if (isMeasured) {
                    Update(EngineUpdateParameter{1.0f, nullptr});
                    const Clock::time_point b = Clock::now();
                    world.Draw();
                    u = seconds(a, b);
                    d = seconds(b, Clock::now());
                } else {
                    PlainAxisTrails<N>(at, points, vertices, indices);
                    benchmark::DoNotOptimize(vertices.data());
                    benchmark::DoNotOptimize(indices.data());
                    p = seconds(a, Clock::now());
                }
            }
            measuredFirst = !measuredFirst;
            state.SetIterationTime(u + d);
            update += u;
            draw += d;
            plain += p;
            ratios.push_back((u + d) / p);
        }
        const double count = double(state.iterations()) * kTrails * points;
        state.counters["ratio"] = benchtiming::median(ratios);
        state.counters["update_ns_per_trail_point"] = update * 1e9 / count;
        state.counters["geometry_ns_per_trail_point"] = draw * 1e9 / count;
        state.counters["plain_ns_per_trail_point"] = plain * 1e9 / count;
    }
}

// Arguments: points a trail, UV sets, threads running the geometry jobs.
void BM_AxisTrailFrameAgainstPlainVertices(benchmark::State& state) {
    const int points = int(state.range(0)), sets = int(state.range(1)), threads = int(state.range(2));
    if (sets == 1)
        AxisTrailFrame<1>(state, points, threads);
    else
        AxisTrailFrame<2>(state, points, threads);
}

// The cone emitting `units` on-axis polylines of `points` points under softness.
std::string AxisPolylines(int units, int points) {
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " +
           Const(0) + " RadO " + Const(0.5f) + " IjAI " + Const(0) + " IjAO " + Const(0.6f) + " IjSp " +
           Const(0.01f) +
           " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 OvLf u32 2 Lif u32 30000 } "
           "GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 " + std::to_string(units) +
           " VlSc f32 1 } } } Unit { BAxs u32 1 Ptcl { PrV1 u32 6 DatP { Type u32 0 PtCn u32 " +
           std::to_string(points) + " Len " + Const(1) + " Soft " + Const(0.6f) + " Wid " + Const(0.05f) + " WidH " +
           Const(1) + " WidT " + Const(0.5f) + " } } } SchA { TlNo u32 0 } }";
}

// The cone emitting `units` polylines of the given record (creation type and its values).
std::string PathPolylines(int units, const std::string& data) {
    return "Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 1 "
           "TimC u32 1 Tmln { Len u32 30000 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 30000 "
           "LCT u32 3 } } UniC u32 2 Unit { Emit { EmV1 u32 3 DatE { RadI " +
           Const(0) + " RadO " + Const(0.5f) + " IjAI " + Const(0) + " IjAO " + Const(0.6f) + " IjSp " +
           Const(0.01f) +
           " } GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 GeIC u32 1 OvLf u32 2 Lif u32 30000 } "
           "GeTC u32 1 GeTI { TgtI u32 0 StFr u32 0 EdFr u32 1 GnIv u32 30000 GnCn u32 " + std::to_string(units) +
           " VlSc f32 1 } } } Unit { BAxs u32 1 Ptcl { PrV1 u32 6 DatP { " + data + " Wid " + Const(0.05f) +
           " WidH " + Const(1) + " WidT " + Const(0.5f) + " } } } SchA { TlNo u32 0 } }";
}

// A spiral of n recorded points, t from 0 to 1.
std::string RecordedSpiral(int n) {
    std::string hex = "AnmP hex";
    char b[4];
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        const float v[4] = {std::cos(t * 12.0f) * t, std::sin(t * 12.0f) * t, 0.0f, t};
        for (float f : v) {
            uint32_t w;
            std::memcpy(&w, &f, 4);
            for (int k = 0; k < 4; ++k) std::snprintf(b, sizeof b, "%02x", (w >> (8 * k)) & 0xFFu), hex += " " + std::string(b);
        }
    }
    return hex;
}


// The plain side of the polylines: two vertices across a fixed side offset a
// point, six indices a segment.
void PlainStrips(const std::vector<Vector3>& points, int perStrip, std::vector<VertexShape<0>>& vertices,
                 std::vector<uint16_t>& indices) {
    static const uint8_t kOrder[6] = {3, 0, 1, 3, 2, 0};
    const Vector3 side = {0.05f, 0.0f, 0.0f};
    VertexShape<0>* v = vertices.data();
    uint16_t* i = indices.data();
    for (size_t p = 0; p < points.size(); ++p) {
        const Vector3 at[2] = {points[p] - side, points[p] + side};
        for (int k = 0; k < 2; ++k, ++v) {
            std::memcpy(v->m_Position, &at[k], sizeof at[k]);
            v->m_Position[3] = 0.0f;
            v->m_Color = {1000, 1000, 1000, 1000};
            v->m_Parameters = {{0, 0, 0, 255}};
        }
        if (int(p % size_t(perStrip)) == perStrip - 1) continue;
        const uint16_t b = uint16_t((p % size_t(perStrip)) * 2);
        for (int k = 0; k < 6; ++k) *i++ = uint16_t(b + kOrder[k]);
    }
}

// One frame of the world against the plain strips of `points` (perStrip a
// strip), interleaved, the order swapped every iteration.
void TimeAgainstPlainStrips(benchmark::State& state, FountainWorld& world, const std::vector<Vector3>& points,
                            int perStrip, double counted) {
    std::vector<VertexShape<0>> vertices(points.size() * 2);
    std::vector<uint16_t> indices(points.size() * 6);
    std::vector<double> ratios;
    double measured = 0, plain = 0;
    bool measuredFirst = true;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isMeasured = (turn == 0) == measuredFirst;
            const Clock::time_point a = Clock::now();
            if (isMeasured) {
                world.Frame();
            } else {
                PlainStrips(points, perStrip, vertices, indices);
                benchmark::DoNotOptimize(vertices.data());
                benchmark::DoNotOptimize(indices.data());
            }
            const Clock::time_point b = Clock::now();
            (isMeasured ? m : p) = seconds(a, b);
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        measured += m;
        plain += p;
        ratios.push_back(m / p);
    }
    const double count = double(state.iterations()) * counted;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["ns_per_point"] = measured * 1e9 / count;
    state.counters["plain_ns_per_point"] = plain * 1e9 / count;
}

void BM_AxisPolylineFrameAgainstPlainVertices(benchmark::State& state) {
    // The strips the game's vertex buffers take: one 128-point strip a
    // buffer (96), and a 255-point strip never (past 171 points a strip is
    // refused whole), so that run times the update alone.
    const int units = int(state.range(0)), points = int(state.range(1)), drawable = int(state.range(2));
    FountainWorld world(AxisPolylines(units, points), false);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    for (int f = 0; f < 3; ++f) world.Frame();  // past the first frame: the softness model runs
    const uint64_t drawn = world.DrawnQuads();
    if (drawn != uint64_t(drawable) * uint64_t(points - 1)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " polyline segments, not all").c_str());
        return;
    }
    std::vector<Vector3> row(size_t(units) * size_t(points));
    for (size_t q = 0; q < row.size(); ++q)
        row[q] = {float(q / size_t(points)) * 0.01f, float(q % size_t(points)) * 0.01f, 0.0f};
    TimeAgainstPlainStrips(state, world, row, points, double(units) * points);
}

void BM_PositionPolylineFrameAgainstPlainVertices(benchmark::State& state) {
    constexpr int kUnits = 100;
    const int interval = int(state.range(0));
    FountainWorld world(PathPolylines(kUnits, "Type u32 3 CrIv f32 " + std::to_string(interval)), false);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    for (int f = 0; f < 10000; ++f) world.Frame();
    // The points the units hold: every drawn strip's segments plus one, or the cap.
    const uint64_t drawn = world.DrawnQuads();
    const int perUnit = interval == 0 ? 255 : int(drawn / kUnits) + 1;
    if (interval != 0 && drawn == 0) {
        state.SkipWithError("no path was drawn");
        return;
    }
    std::vector<Vector3> row(size_t(kUnits) * size_t(perUnit));
    for (size_t q = 0; q < row.size(); ++q)
        row[q] = {float(q / size_t(perUnit)) * 0.01f, float(q % size_t(perUnit)) * 0.01f, 0.0f};
    state.counters["points_per_unit"] = perUnit;
    TimeAgainstPlainStrips(state, world, row, perUnit, double(kUnits) * perUnit);
}

void BM_MotionPolylineFrameAgainstPlainVertices(benchmark::State& state) {
    constexpr int kUnits = 100, kPoints = 128, kDrawable = 96;  // one 128-point strip a game vertex buffer
    FountainWorld world(PathPolylines(kUnits, "Type u32 1 " + RecordedSpiral(kPoints)), false);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    for (int f = 0; f < 3; ++f) world.Frame();
    const uint64_t drawn = world.DrawnQuads();
    if (drawn != uint64_t(kDrawable) * (kPoints - 1)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " ribbon segments").c_str());
        return;
    }
    std::vector<Vector3> row(size_t(kUnits) * kPoints);
    for (size_t q = 0; q < row.size(); ++q) row[q] = {float(q / kPoints) * 0.01f, float(q % kPoints) * 0.01f, 0.0f};
    TimeAgainstPlainStrips(state, world, row, kPoints, double(kUnits) * kPoints);
}

// Each unit's chain: itself, the cone's unit, the timeline and the package
// root (a count past the chain stops at the root).
void BM_ParentPolylineFrameAgainstPlainVertices(benchmark::State& state) {
    constexpr int kUnits = 100, kPoints = 4;
    FountainWorld world(PathPolylines(kUnits, "Type u32 2 PUC u32 63"), false);
    if (!world.started || world.object.m_Serial == 0) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    for (int f = 0; f < 3; ++f) world.Frame();
    const uint64_t drawn = world.DrawnQuads();
    if (drawn != uint64_t(kUnits) * (kPoints - 1)) {
        state.SkipWithError(("a frame drew " + std::to_string(drawn) + " chain segments").c_str());
        return;
    }
    std::vector<Vector3> row(size_t(kUnits) * kPoints);
    for (size_t q = 0; q < row.size(); ++q) row[q] = {float(q / kPoints) * 0.01f, float(q % kPoints) * 0.01f, 0.0f};
    TimeAgainstPlainStrips(state, world, row, kPoints, double(kUnits) * kPoints);
}

}  // namespace

BENCHMARK(BM_AxisTrailFrameAgainstPlainVertices)
    ->ArgsProduct({{32, 64}, {1, 2}, {1, 4}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailFrameAgainstPlainVertices)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleParticleFrameAgainstPlainVertices)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionPolylineFrameAgainstPlainVertices)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MotionPolylineFrameAgainstPlainVertices)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParentPolylineFrameAgainstPlainVertices)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AxisPolylineFrameAgainstPlainVertices)
    ->Args({100, 32, 100})
    ->Args({100, 128, 96})
    ->Args({1, 255, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
