// The renderer and the public interface on the real OpenGL ES device, in
// ES 2.0 and ES 3.0 contexts.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "DeviceFixture.h"
#include "Engine/DataHolder.h"
#include "Engine/InstanceHolder.h"
#include "Engine/MIRNEngine.h"
#include "TestQuadKind.h"
#include "TextureFileWriter.h"
#include "VfxbWriter.h"
#include "base/Settings.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// --- the core's renderer over the device of DeviceTest

class RendererGLTest : public DeviceTest {
protected:
    // The core goes down before the base fixture because it was given device_ and still refers to
    // it. In the buffer test this is a second shutdown, run after the body has already shut the
    // core down and cleared device_.
    void TearDown() override {
        MIRNCore::Uninitialize();
        DeviceTest::TearDown();
    }
    // The three areas are vectors of Vector4 and are passed in bytes at 16 bytes an element:
    // 262144 for the instances, 64 * 16 = 1024 for the cache and 1024 * 16 = 16384 for the
    // commands. The result is the core's own answer, so a caller has to assert it before using the
    // renderer.
    bool StartCore(uint32_t vertexCache, uint32_t indexCache) {
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unit_.data();
        p.UnitInstanceMemorySize = uint32_t(unit_.size() * 16);
        p.CacheBufferMemory = cache_.data();
        p.CacheBufferMemorySize = uint32_t(cache_.size() * 16);
        p.RenderCommandBufferMemory = command_.data();
        p.RenderCommandBufferMemorySize = uint32_t(command_.size() * 16);
        p.pDevice = device_;
        p.pLightListenner = &listener_;
        p.pJobProcessor = &jobs_;
        p.ObjectMaxCount = 2;
        p.InstanceMaxCount = 2;
        p.VertexCacheSize = vertexCache;
        p.IndexCacheSize = indexCache;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        return MIRNCore::Initialize(p);
    }
    // The core works directly in these vectors, so they must keep their size and address while it
    // runs. As fixture members they outlive TearDown, where the core is shut down.
    std::vector<Vector4> unit_ = std::vector<Vector4>(262144 / 16), cache_ = std::vector<Vector4>(64),
                         command_ = std::vector<Vector4>(1024);
    ILightListenner listener_;
    ImmediateJobs jobs_;
};

// Checks the memory that the core's start takes on the device, and that a shutdown gives all of it
// back. Each case uses a device of its own, so the counters start from nothing.
TEST_P(RendererGLTest, BufferSetsFollowTheSizesOnTheDevice) {
    struct Case {
        uint32_t vertexCache, indexCache, buffersPerSet;
    };
    // A set gets one buffer for each 16384 bytes of vertex cache and each 2048 bytes of index
    // cache: 1572864 / 16384 = 96 and 196608 / 2048 = 96. With sizes of zero it still gets four.
    for (const Case& c : {Case{0, 0, 4}, Case{1572864, 196608, 96}}) {
        SCOPED_TRACE(c.buffersPerSet);
        MakeDevice();
        ASSERT_TRUE(StartCore(c.vertexCache, c.indexCache));
        // There are two sets, so the zero case expects 2 * 4 * 16384 + 96 = 131168 vertex bytes
        // and 2 * 4 * 2048 + 72 = 16456 index bytes. The 96 and 72 bytes at the end do not depend
        // on the cache sizes.
        EXPECT_EQ(device_->GetAllocatedVertexMemory(), 2 * c.buffersPerSet * 16384u + 96u);
        EXPECT_EQ(device_->GetAllocatedIndexMemory(), 2 * c.buffersPerSet * 2048u + 72u);
        EXPECT_EQ(Renderer::CurrentCacheSet().m_VertexCache.m_Count, c.buffersPerSet);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        MIRNCore::Uninitialize();
        // The counters are read after the release queue has been drained, since a resource
        // released by the shutdown may still be waiting there.
        device_->DrainResourceReleaseQueue();
        EXPECT_EQ(device_->GetAllocatedVertexMemory(), 0u) << "every buffer released";
        EXPECT_EQ(device_->GetAllocatedIndexMemory(), 0u);
        // A result of 0 shows that this was the last reference, so the core kept none after its
        // shutdown. The pointer is then cleared because the device is gone, and the next case
        // makes a new one.
        EXPECT_EQ(device_->Release(), 0);
        device_ = nullptr;
    }
}

// Two quads go through the renderer's whole sequence, from the frame's setup to the restored
// state, and are then checked twice: by the number of GL draw calls and by the pixels read back.
TEST_P(RendererGLTest, ATexturedShapeBatchReadsBackAsItsPixels) {
    MakeDevice();
    ASSERT_TRUE(StartCore(0, 0));
    // 2x2 texels: red on the left, green on the right.
    DdsFields f;
    f.Width = 2, f.Height = 2, f.BitCount = 32;
    // With these masks the bytes of a texel lie in memory as red, green, blue, alpha, so {255, 0,
    // 0, 255} is opaque red.
    f.RedMask = 0x000000FF, f.GreenMask = 0x0000FF00, f.BlueMask = 0x00FF0000, f.AlphaMask = 0xFF000000;
    std::vector<uint8_t> file = WriteDds(f, {255, 0, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255});
    ITexture* texture = Renderer::CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    IShader* shader = StripShader(StripKey(true));
    ASSERT_NE(shader, nullptr);
    TextureStateBlock block{};
    block.m_Entries[0] = {texture, 0};  // point, clamped

    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    EngineDrawParameter d{};
    d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
    MIRNCore::SetupDraw();
    Renderer::SetupDrawByView(eDrawViewType(0), d);
    // Blue occurs in neither half of the texture, so a pixel that no quad covered cannot pass as
    // red or green.
    ClearFramebuffer(0, 0, 1, 1);
    TraceLog trace;
    // The calls from here to RestoreRenderState form one bracket: state, layer and package are
    // opened in this order and closed in the reverse order. The draw calls are counted after the
    // flush, as batched quads may reach GL as late as that.
    Renderer::ResetRenderState();
    Renderer::SetupDrawByLayer(eDrawLayerType(0));
    Renderer::DrawBeginByPackage(Vector4{1, 1, 1, 1}, 0, eRenderingCoordinateType_World, false, nullptr, nullptr,
                                 nullptr, nullptr);
    // Both quads share this state, the shader and the texture block. That is what lets them end up
    // in one glDrawElements call; a difference in one of them could split the batch.
    const RenderState state =
        MakeRenderState(false, false, eDrawFaceType_None, eDrawModeType_Opaque, eGeometryKind_Shape);
    QuadDraw left{shader, state, &block, 1u, {-1, -1, 0, 1}};
    QuadDraw whole{shader, state, &block, 1u, {-1, -1, 1, 1}};
    ASSERT_TRUE(TestQuadKind::Draw(whole, jobs_));
    ASSERT_TRUE(TestQuadKind::Draw(left, jobs_));
    Renderer::DrawEndByPackage();
    Renderer::FlushDrawByLayer();
    Renderer::RestoreRenderState();

    EXPECT_EQ(trace.Count("glDrawElements"), 1u) << "one batch";
    std::vector<uint8_t> px(4);
    // The surface is 32 pixels wide, so x = 8 lies in the left half, which both quads cover, and x
    // = 24 in the right half, which the whole quad alone covers.
    glReadPixels(8, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_EQ(px, (std::vector<uint8_t>{255, 0, 0, 255}));
    glReadPixels(24, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_EQ(px, (std::vector<uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The test owns these two references and gives them back while the core and the device still
    // exist, since TearDown takes both down.
    texture->Release();
    shader->Release();
}

// The contexts live for the process: a test drawing into a larger target
// (the demo packages' 320 x 480) must not hand its viewport to the next,
// whose draws would then fall mostly outside the 32 x 32 surface.
TEST(EffectsGLContext, AnEarlierTestsViewportIsNotHandedOn) {
    int tried = 0;
    for (int version : {2, 3}) {
        // A version the machine does not offer is passed over, so ES 2.0 is still tested where ES
        // 3.0 is missing. The test is skipped when neither could be had.
        if (AcquireContext(version) == nullptr) continue;
        ++tried;
        glViewport(0, 0, 320, 480);
        // Acquiring the same version again stands for the start of the next test. It has to bring
        // the viewport back from 320 x 480 to the size of the surface.
        ASSERT_NE(AcquireContext(version), nullptr);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, kSurfaceSize, kSurfaceSize}))
            << "ES " << version;
    }
    if (tried == 0) GTEST_SKIP() << "EGL/GLES unavailable: " << ContextUnavailableReason(2);
}

// The parameter is the major ES version that the fixture asks for, and it names the runs ES2 and
// ES3.
INSTANTIATE_TEST_SUITE_P(Contexts, RendererGLTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

// --- the public interface

struct HostMemory {
    // The engine takes plain function pointers for its allocator, so the bookkeeping has to be
    // static. The mutex guards it because the callbacks may come from more than one thread.
    static std::mutex mutex;
    // Maps each block not yet given back to the label it was allocated under, so that a leak can
    // be reported by name.
    static std::map<void*, std::string> live;
    // Holds the labels in the order of release, which the shutdown order test reads from its end.
    static std::vector<std::string> released;
    // The counter moves only while failFrom is zero or more, because the test in Allocate stops at
    // its first half otherwise. A caller that wants to count without failures must therefore set
    // failFrom to a number out of reach, not to -1.
    static int64_t count, failFrom;  // allocations from failFrom on fail; -1 never
    static void* Allocate(uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t, const char* label) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The count is compared before it is raised. With failFrom = 2, calls 0 and 1 succeed,
            // and call 2 and those after it return null until the counter or the limit is set
            // again.
            if (failFrom >= 0 && count++ >= failFrom) return nullptr;
        }
        // The nothrow form makes real exhaustion look like an injected failure: the engine gets
        // null and no exception crosses the callback.
        void* p = ::operator new[](size, std::nothrow);
        std::lock_guard<std::mutex> lock(mutex);
        // A null label is stored as an empty string, since a std::string must not be built from a
        // null pointer.
        if (p != nullptr) live[p] = label != nullptr ? label : "";
        return p;
    }
    static void Release(void* p) {
        if (p == nullptr) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The entry goes before the memory does. If the block were freed first, another thread
            // could be handed the same address and record it, and this erase would then remove the
            // new block's entry.
            released.push_back(live[p]);
            live.erase(p);
        }
        ::operator delete[](p);
    }
};
std::mutex HostMemory::mutex;
std::map<void*, std::string> HostMemory::live;
std::vector<std::string> HostMemory::released;
int64_t HostMemory::count = 0;
int64_t HostMemory::failFrom = -1;

class HostLayerTest : public ::testing::TestWithParam<int> {
protected:
    // The bookkeeping is static and outlives each test, so it is put back here; otherwise a
    // failure limit or leftover blocks from one test would show up in the next.
    void SetUp() override {
        EFFECTS_REQUIRE_GL(GetParam());
        HostMemory::live.clear();
        HostMemory::released.clear();
        HostMemory::count = 0;
        HostMemory::failFrom = -1;
        device_ = {uint32_t(GetParam())};
    }
    // GoogleTest calls this after a skipped or failed SetUp too, and many tests have already shut
    // the engine down themselves, so the shutdown must cope with an engine that is not running.
    // The leak check comes last, when nothing should hold a block any more.
    void TearDown() override {
        MIRNEngine_Uninitialize();
        MIRNEngine::OpenGL::ResetProcs();
        ResetFrontEnd();
        EXPECT_TRUE(HostMemory::live.empty()) << HostMemory::live.size() << " blocks left, first "
                                              << (HostMemory::live.empty() ? "" : HostMemory::live.begin()->second);
    }
    // The game's record, sized from the built-in settings.
    MIRNEngine_InitializeParameters GameRecord() {
        engine::Settings& s = engine::Settings::shared();
        MIRNEngine_InitializeParameters p{};
        // This setting counts blocks, while the record wants bytes. The other sizes are stored in
        // bytes already.
        p.UnitInstanceMemorySize = uint32_t(s.getInt("game.effects.unit_instance_blocks")) * kInstanceBlockSize;
        p.CacheBufferMemorySize = uint32_t(s.getInt("game.effects.cache_buffer_bytes"));
        p.RenderCommandBufferMemorySize = uint32_t(s.getInt("game.effects.render_command_bytes"));
        p.DeviceType = 0;
        // The record points into the fixture, so a copy of it must not be used after the fixture
        // is gone.
        p.pDeviceParameter = &device_;
        p.ObjectMaxCount = 128;
        p.InstanceMaxCount = 1024;
        p.VertexCacheSize = uint32_t(s.getInt("game.effects.vertex_cache_bytes"));
        p.IndexCacheSize = uint32_t(s.getInt("game.effects.index_cache_bytes"));
        // No loader thread is started, so the tests can check the outcome of a load directly after
        // the call that creates the data.
        p.DisableLoaderThread = 1;
        // In this mode the engine's memory comes from the two callbacks below. Mode 0, which the
        // tests with a caller's block set, takes it from that block instead.
        p.MemoryMode = 1;
        p.pAllocateCallback = &HostMemory::Allocate;
        p.pReleaseCallback = &HostMemory::Release;
        return p;
    }
    // A screen of 640 x 960 pixels with 100 pixels to one world unit. The expected positions and
    // projection values in the 2D tests follow from these three numbers.
    static MIRNEngine_Viewport2D Viewport() { return MIRNEngine_Viewport2D{0, 1, 640.0f, 960.0f, 100.0f}; }

    MIRN_DeviceParameter_OpenGL device_{2};
};

// In 2D a position is given in pixels and stored in world units as ((x - 320) / 100, (y - 480) /
// 100). So (420, 580) becomes (1, 1), the centre (320, 480) becomes the origin and (0, 0) becomes
// (-3.2, -4.8). The y axis is not turned over.
TEST_P(HostLayerTest, TheGamesRecordStartsIn2DAndThePixelRuleMapsTheScreenCentreToTheOrigin) {
    const MIRNEngine_InitializeParameters p = GameRecord();
    const MIRNEngine_Viewport2D v = Viewport();
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    EXPECT_TRUE(MIRNEngine::Is2DMode());
    EXPECT_EQ(InstanceAllocator::GetMaxBlockCount(), 17347u);
    EXPECT_EQ(MIRNEngine_GetRevisionInformation(), std::string("rev.4316p24"));
    EXPECT_TRUE(MIRNEngine_GetDistanceFadeEnable());

    // The record names no load callback, so this file cannot be loaded. The data and its instance
    // are valid handles all the same, and a transform can be set and read back.
    MIRNEngine_Data* data = MIRNEngine_CreateData_FromFile("effect/a.vfx", nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(data, nullptr);
    MIRNEngine_Instance* instance = MIRNEngine_CreateInstance(data, nullptr, nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(instance, nullptr);
    struct Case {
        float x, y, ex, ey;
    };
    for (const Case& c : {Case{420, 580, 1, 1}, Case{320, 480, 0, 0}, Case{0, 0, -3.2f, -4.8f}}) {
        // The matrix is laid out row by row with the translation in elements 12, 13 and 14, the
        // layout MIRNEngine_GetTransform writes back.
        float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, c.x, c.y, 0, 1};
        MIRNEngine_SetTransform(instance, m);
        float out[16];
        // The array is filled with a value that no case expects, so an element that the call does
        // not write can be told from one that it does.
        for (float& e : out) e = -7.0f;
        MIRNEngine_GetTransform(instance, out);
        EXPECT_FLOAT_EQ(out[12], c.ex) << c.x;
        EXPECT_FLOAT_EQ(out[13], c.ey) << c.y;
        EXPECT_EQ(out[15], -7.0f) << "element 15 is left untouched";
    }

    // A frame: the 2D projection takes the viewport's scale.
    MIRNEngine_Update(1.0f, nullptr);
    // A frame runs as update, SetupDraw, setup of the view, draw. The projection and the view
    // matrix checked below are filled in by the view's setup, so they are read after it.
    MIRNEngine_SetupDraw();
    const float direction[3] = {-0.267f, -0.534f, -0.801f}, color[3] = {1, 1, 1}, ambient[3] = {0.3f, 0.3f, 0.3f};
    // No matrix of the host's is passed here, so the view and the projection are the engine's own
    // for 2D.
    MIRNEngine_SetupDrawByView(0, 0xFFFFFFFFu, 640, 960, nullptr, nullptr, nullptr, direction, color, ambient,
                               nullptr, nullptr);
    // The scale is two clip units over the screen's pixels, times the pixels of a world unit: 2 /
    // 640 * 100 = 0.3125 across and 2 / 960 * 100, about 0.2083, down.
    EXPECT_FLOAT_EQ(MIRNEngine::Get2DProjectionMatrix()[0], 2.0f / 640 * 100);
    EXPECT_FLOAT_EQ(MIRNEngine::Get2DProjectionMatrix()[5], 2.0f / 960 * 100);
    EXPECT_EQ(Renderer::m_pWorkData->m_ViewMatrix.m[3][2], -2500.0f);
    MIRNEngine_DrawSingle(instance, true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    MIRNEngine_DeleteInstance(instance);
    MIRNEngine_DeleteData(data);
}

TEST_P(HostLayerTest, TheHostsEventsAndInputViewReachTheEnginesInput) {
    const MIRNEngine_InitializeParameters p = GameRecord();
    const MIRNEngine_Viewport2D v = Viewport();
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    MIRNEngine_SetInputEventParameter(1, 7.5f);
    // A reference into the engine's work data, so each check below sees the state as the latest
    // call left it. It is valid only until the shutdown.
    const MIRNCore::InputState& in = MIRNCore::Engine::m_pWorkData->input;
    EXPECT_EQ(in.m_InputView, 1u);
    EXPECT_EQ(in.m_HitDistance, 7.5f);
    // Seventeen events of types 0, 1, 0 and so on go into a list of sixteen. The oldest, of type
    // 0, falls out, so the list then starts with the second one, of type 1.
    for (int i = 0; i < 17; ++i) MIRNEngine_SendEvent(MIRN_EventData{uint32_t(i % 2), 0, 0});
    EXPECT_EQ(in.m_EventCount, 16) << "the last sixteen";
    EXPECT_EQ(in.m_Events[0].m_Type, 1) << "the first press dropped";
    // The host gives positions as fractions of the screen, and the engine keeps them measured from
    // its centre, so (0.5, 0.5) arrives as (0, 0).
    MIRNEngine_SendEvent(MIRN_EventData{6, 0.5f, 0.5f});
    EXPECT_EQ(in.m_PointerValid, 1);
    EXPECT_EQ(in.m_PointerX, 0.0f);
    EXPECT_EQ(in.m_PointerY, 0.0f);
}

// One clean start counts the allocations; then the start is repeated with the allocations failing
// from number k on, for every k. After each try a shutdown must leave no block and no device,
// whether the start reported success or not.
TEST_P(HostLayerTest, AStartFailingAtAnyAllocationIsTakenDownByShutdown) {
    MIRNEngine_InitializeParameters p = GameRecord();
    p.VertexCacheSize = p.IndexCacheSize = 0;  // four buffers a set keep the sweep short
    p.UseSingleThread = 1;
    const MIRNEngine_Viewport2D v = Viewport();
    // Turns the counting on without a failure, since the counter stands still at -1 and no start
    // comes near 2^30 allocations.
    HostMemory::failFrom = 1 << 30;
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    MIRNEngine_Uninitialize();
    const int64_t total = HostMemory::count;
    ASSERT_GT(total, 90);
    // Counts the starts that reported failure. The check after the loop allows 16 to succeed,
    // which matches the dynamic buffers of this record: two sets, each with four vertex and four
    // index buffers.
    int failures = 0;
    for (int64_t k = 0; k < total; ++k) {
        SCOPED_TRACE(k);
        HostMemory::count = 0;
        HostMemory::failFrom = k;
        failures += MIRNEngine_InitializeFor2D(&p, &v) ? 0 : 1;
        // The shutdown follows a failed start as well, because a failed start leaves behind what
        // it had already taken.
        MIRNEngine_Uninitialize();
        ASSERT_TRUE(HostMemory::live.empty()) << HostMemory::live.begin()->second << " left behind";
        ASSERT_EQ(MIRNEngine_GetGraphicsDevice(), nullptr);
    }
    // Only a dynamic buffer that could not be made leaves a working start.
    EXPECT_GE(failures, int(total) - 16);
    // With the failures off, one more start must succeed, which shows that the aborted ones left
    // nothing in the engine's static state that blocks it. TearDown shuts this start down.
    HostMemory::failFrom = -1;
    EXPECT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
}

TEST_P(HostLayerTest, ShutdownReleasesTheThreeAreasLastInOrder) {
    const MIRNEngine_InitializeParameters p = GameRecord();
    const MIRNEngine_Viewport2D v = Viewport();
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    MIRNEngine_Uninitialize();
    // The size is asserted first because end() - 3 is not valid on a shorter vector.
    ASSERT_GE(HostMemory::released.size(), 3u);
    // The order is read from the labels under which the blocks were allocated, so the comparison
    // depends on these exact names.
    const std::vector<std::string> last(HostMemory::released.end() - 3, HostMemory::released.end());
    EXPECT_EQ(last, (std::vector<std::string>{"RenderCommandBufferMemory", "UnitInstanceMemory", "CacheBufferMemory"}));
    EXPECT_EQ(MIRNEngine_GetGraphicsDevice(), nullptr);
}

// The start fails because of the device type, and shutdown is then called on what had been set up.
// The allocation callbacks show whether anything of it stayed.
TEST_P(HostLayerTest, DeviceTypeOneFailsAndShutdownTakesDownThePartialStart) {
    MIRNEngine_InitializeParameters p = GameRecord();
    p.DeviceType = 1;
    EXPECT_FALSE(MIRNEngine_Initialize(&p));
    EXPECT_FALSE(MIRNEngine::Is2DMode());
    MIRNEngine_Uninitialize();
    EXPECT_TRUE(HostMemory::live.empty());
}

// The block is carved up in a fixed order: the cache area, the instance area, the command area,
// then the heap for the engine's own allocations. The checks follow the addresses through it.
TEST_P(HostLayerTest, ACallersBlockHoldsTheThreeAreasThenTheEnginesHeap) {
    std::vector<uint8_t> block(8u << 20);
    MIRNEngine_InitializeParameters p = GameRecord();
    p.UnitInstanceMemorySize = 262144;
    p.CacheBufferMemorySize = 65536 + 1;  // rounded up to 16
    p.RenderCommandBufferMemorySize = 16384;
    p.UseSingleThread = 1;
    p.MemoryMode = 0;
    p.pMemoryBlock = block.data() + 3;  // rounded up to 16
    // The pointer starts three bytes into the vector, so the size is three less; the full size
    // would let the engine run past its end.
    p.MemoryBlockSize = uint32_t(block.size() - 3);
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    // Repeats the engine's rounding up to 16. If data() lies on a multiple of 16, then 3 + 15 = 18
    // is cut to 16, and the first area starts 16 bytes into the vector.
    uint8_t* b = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(block.data()) + 3 + 15) & ~uintptr_t(15));
    EXPECT_EQ(CacheAllocator::m_pBuffer[0], b);
    // The requested 65537 bytes become 65552 after rounding. The cache is split in two halves, and
    // each is rounded down to 16: 65552 / 2 = 32776 gives 32768.
    EXPECT_EQ(CacheAllocator::GetMaxBytes(), (65552u / 2) & ~15u);
    EXPECT_EQ(InstanceAllocator::m_pBlockBuffer, b + 65552);
    EXPECT_EQ(Renderer::m_pWorkData->m_pCommandBuffer, b + 65552 + 262144);
    const uint8_t* work = reinterpret_cast<const uint8_t*>(Engine::m_pWorkData);
    // The three areas end at 65552 + 262144 + 16384 = 344080 bytes after b.
    EXPECT_GE(work, b + 65552 + 262144 + 16384) << "the engine's own blocks follow the areas";
    EXPECT_LT(work, block.data() + block.size());
    EXPECT_GT(MIRNEngine_GetAllocatedSize(), 0u);
    EXPECT_TRUE(HostMemory::live.empty()) << "nothing taken from the callbacks";
    // The vector is a local and is destroyed at the end of the body, before TearDown makes its own
    // shutdown call, which would be too late for the engine's memory.
    MIRNEngine_Uninitialize();  // while the caller's block still exists
}

TEST_P(HostLayerTest, ACallersBlockTooSmallForTheAreasGivesNone) {
    // Were areas handed out, the pools' free chains would be written past
    // the block (the sanitizer's overflow) or into it.
    std::vector<uint8_t> block(16384, 0xAB);
    MIRNEngine_InitializeParameters p = GameRecord();
    p.MemoryMode = 0;
    p.pMemoryBlock = block.data();
    p.MemoryBlockSize = uint32_t(block.size());
    EXPECT_FALSE(MIRNEngine_Initialize(&p));
    // The fill byte shows a write anywhere in the block, and the count must still cover all 16384
    // bytes.
    EXPECT_EQ(std::count(block.begin(), block.end(), 0xAB), 16384) << "nothing written into the caller's block";
    MIRNEngine_Uninitialize();
}

// Backups nest by depth: the outermost pair saves and restores, and the inner ones change nothing.
// The scissor test serves as the witness, and it is flipped before each inner call so that an
// unwanted save or restore would show.
TEST_P(HostLayerTest, TwoBackupsAndTwoRestoresSaveAndRestoreOnce) {
    const MIRNEngine_InitializeParameters p = GameRecord();
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    // This is the host's state that the first backup has to save and the last restore has to bring
    // back.
    glEnable(GL_SCISSOR_TEST);
    MIRNEngine_BackupState();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the engine's own state";
    glEnable(GL_SCISSOR_TEST);
    MIRNEngine_BackupState();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << "the second backup saved nothing";
    // The saved value is on, so with the test switched off here a restore by the inner call would
    // be seen.
    glDisable(GL_SCISSOR_TEST);
    MIRNEngine_RestoreState();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the inner restore restored nothing";
    MIRNEngine_RestoreState();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << "the outer restore brought the host's state back";
    MIRNEngine_RestoreState();  // unbalanced: nothing happens
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    // The contexts are shared by all tests in the process, so the scissor test must not stay on
    // for the next one.
    glDisable(GL_SCISSOR_TEST);
}

TEST_P(HostLayerTest, TheIdleProfileStringIsZeroAndCutAtTheBufferSize) {
    MIRNEngine_InitializeParameters p = GameRecord();
    p.UseSingleThread = 1;
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    char text[2048];
    MIRNEngine_GetProfileString(text, sizeof text);
    const std::string s = text;
    // rfind with position 0 looks only at the start of the string, so this checks that the text
    // begins with these two lines.
    EXPECT_EQ(s.rfind("Total DrawCall :   0\r\nPolygon        :      0\r\n", 0), 0u) << s;
    EXPECT_NE(s.find("Data Count     :    0/   0\r\n"), std::string::npos);
    // 96 bytes are 96 / 1024 = 0.09375 KB, printed as 0.094, and the 72 index bytes give 0.070.
    // The renderer test finds the same 96 and 72 bytes beside the cache buffers.
    EXPECT_NE(s.find("GPU:Vertex  :     0.094KB/ 4096.000KB\r\n"), std::string::npos) << "only the projection box";
    EXPECT_NE(s.find("GPU:Index   :     0.070KB/  256.000KB\r\n"), std::string::npos);
    EXPECT_NE(s.find("-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n"), std::string::npos);
    // The buffer has one byte more than the size that is passed. A size of 10 leaves room for nine
    // characters and the terminator, and the eleventh byte must keep its 'x'.
    char small[11];
    std::memset(small, 'x', sizeof small);
    MIRNEngine_GetProfileString(small, 10);
    EXPECT_EQ(std::string(small), s.substr(0, 9));
    EXPECT_EQ(small[10], 'x') << "nothing written past the size";
}

// The engine is not started in this test, so these answers need no running engine. A null handle
// counts as loaded and as failed at once, so a host that waits for a load does not wait on it for
// ever.
TEST_P(HostLayerTest, NullHandlesDoNothingAndAnswerTheirDefaults) {
    EXPECT_TRUE(MIRNEngine_IsLoadedData(nullptr));
    EXPECT_TRUE(MIRNEngine_IsLoadError(nullptr));
    EXPECT_TRUE(MIRNEngine_IsLoadedInstance(nullptr));
    EXPECT_TRUE(MIRNEngine_IsLoadErrorInstance(nullptr));
    EXPECT_EQ(MIRNEngine_GetUsingSystemMemory(nullptr), -1);
    EXPECT_EQ(MIRNEngine_GetUsingVideoMemory(nullptr), -1);
    EXPECT_EQ(MIRNEngine_CreateInstance(nullptr, nullptr, nullptr, __FILE__, __LINE__, "test"), nullptr);
    EXPECT_EQ(MIRNEngine_GetUserData(nullptr), nullptr);
    MIRNEngine_SetTransform(nullptr, nullptr);
    MIRNEngine_DrawSingle(nullptr, true);
    MIRNEngine_DeleteData(nullptr);
    MIRNEngine_ReleaseTexture(nullptr);
}

// The references on the data run as follows: three creates under one name give 3, the first delete
// leaves 2, the instance makes it 3, and two more deletes leave 1, which is the instance's own.
TEST_P(HostLayerTest, DataIsSharedByPathAndFreedAfterItsLastReferenceAndInstance) {
    MIRNEngine_InitializeParameters p = GameRecord();
    p.UseSingleThread = 1;
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    MIRNEngine_Data* a = MIRNEngine_CreateData_FromFile("x.vfx", nullptr, __FILE__, __LINE__, "test");
    MIRNEngine_Data* b = MIRNEngine_CreateData_FromFile("x.vfx", nullptr, __FILE__, __LINE__, "test");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(MIRNEngine_IsLoadError(a)) << "no loader yet";
    // A name that is not registered needs an image, so this call gives null. The next one finds
    // its name first and adds a reference without looking at the image.
    EXPECT_EQ(MIRNEngine_CreateData_FromMemory("y", nullptr, 0, false, nullptr, __FILE__, __LINE__, "test"), nullptr);
    EXPECT_EQ(MIRNEngine_CreateData_FromMemory("x.vfx", nullptr, 0, false, nullptr, __FILE__, __LINE__, "test"), a)
        << "a registered name is found even without an image";
    MIRNEngine_DeleteData(a);
    MIRNEngine_Instance* i = MIRNEngine_CreateInstance(a, nullptr, nullptr, __FILE__, __LINE__, "test");
    MIRNEngine_DeleteData(a);
    MIRNEngine_DeleteData(a);
    EXPECT_EQ(MIRNEngine::DataHolder::GetCount(), 1u) << "the instance keeps it";
    EXPECT_TRUE(MIRNEngine_IsLoadErrorInstance(i));
    // The delete is a request. The holder stays counted until the update, which destroys it and,
    // with its last reference, the data too.
    MIRNEngine_DeleteInstance(i);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 1u) << "destroyed at the next update";
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 0u);
    EXPECT_EQ(MIRNEngine::DataHolder::GetCount(), 0u);
}

// The callback is registered before the engine starts and is still there after the shutdown, so
// the slots do not belong to one run of the engine.
TEST_P(HostLayerTest, CallbackSlotsKeepTheirValuesAcrossShutdown) {
    auto load = [](const char*, int) -> void* { return nullptr; };
    MIRNEngine_RegisterSoundCallback(load, nullptr, nullptr, nullptr);
    MIRNEngine_InitializeParameters p = GameRecord();
    p.UseSingleThread = 1;
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    MIRNEngine_Uninitialize();
    EXPECT_EQ(MIRNEngine::GetOnLoadSoundCallbackProc(), static_cast<MIRNEngine_OnLoadSoundCallback>(load));
    // Registering null is how a slot is emptied, since the shutdown leaves it as it was.
    MIRNEngine_RegisterSoundCallback(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(MIRNEngine::GetOnLoadSoundCallbackProc(), nullptr);
}

// The host fixes the seed so that its shots repeat; without it each start
// takes the clock's second, as the game does.
TEST_P(HostLayerTest, AFixedRandomSeedStartsTheEnginesRandomAndTheClockIsTheDefault) {
    // Starts from a value that the getter would not supply by itself, so that an untouched output
    // can be recognised.
    uint32_t seed = 1;
    EXPECT_FALSE(MIRNEngine::GetFixedRandomSeed(&seed));
    EXPECT_EQ(seed, 1u) << "left alone when not fixed";
    MIRNEngine::SetFixedRandomSeed(true, 4242u);
    // Two starts show that the fixed seed holds across a shutdown and is not used up by the first
    // start.
    for (int start = 0; start < 2; ++start) {
        MIRNEngine_InitializeParameters p = GameRecord();
        p.UseSingleThread = 1;
        ASSERT_TRUE(MIRNEngine_Initialize(&p));
        EXPECT_EQ(Engine::m_pWorkData->parameter.RandomSeed, 4242u) << "start " << start;
        const RandomGenerator expected(4242u);
        // The first number after the start equals that of a new generator with the same seed, so
        // the start itself draws none. A draw added to the start would break this and shift the
        // host's repeated shots.
        EXPECT_EQ(Engine::m_pWorkData->random.Next(), expected.Next()) << "start " << start;
        MIRNEngine_Uninitialize();
    }
    ASSERT_TRUE(MIRNEngine::GetFixedRandomSeed(&seed));
    EXPECT_EQ(seed, 4242u);
    // The setting outlives the engine, so it is switched off here both for the last part of this
    // test and for the tests that follow.
    MIRNEngine::SetFixedRandomSeed(false, 0);
    // The clock may pass to the next second during the start, so the seed is checked against a
    // reading before and one after it rather than against a single value.
    const uint32_t before = uint32_t(time(nullptr));
    MIRNEngine_InitializeParameters p = GameRecord();
    p.UseSingleThread = 1;
    ASSERT_TRUE(MIRNEngine_Initialize(&p));
    const uint32_t after = uint32_t(time(nullptr));
    EXPECT_GE(Engine::m_pWorkData->parameter.RandomSeed, before);
    EXPECT_LE(Engine::m_pWorkData->parameter.RandomSeed, after);
    MIRNEngine_Uninitialize();
}

// --- instance holders over the real engine

class HolderTest : public HostLayerTest {
protected:
    void SetUp() override {
        HostLayerTest::SetUp();
        // A skip in the base's SetUp returns from that function alone, so it has to be asked for
        // here before the engine is started without a context.
        if (IsSkipped()) return;
        MIRNEngine_InitializeParameters p = GameRecord();
        p.UseSingleThread = 1;
        ASSERT_TRUE(MIRNEngine_Initialize(&p));
    }
    void TearDown() override {
        // The data references go back before the base shuts the engine down. A null entry from a
        // failed create does no harm, as deleting null data does nothing.
        for (MIRNEngine_Data* d : data_) MIRNEngine_DeleteData(d);
        HostLayerTest::TearDown();
    }
    // An endless package (exit mode 2) loaded from memory.
    MIRNEngine_Data* Data(const std::string& name, const std::string& pack = "EMT u32 2") {
        // The image is kept in images_ because the engine is handed a pointer to its bytes.
        images_.push_back(VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 " +
                                       pack + " }"));
        MIRNEngine_Data* d = MIRNEngine_CreateData_FromMemory(name.c_str(), &images_.back()[0],
                                                              uint32_t(images_.back().size()), true, nullptr,
                                                              __FILE__, __LINE__, "test");
        // Each call is recorded, even when the name was registered before and the same handle
        // comes back. Each create added a reference, so each needs its own delete in TearDown.
        data_.push_back(d);
        return d;
    }
    MIRNEngine_Instance* Instance(MIRNEngine_Data* d) {
        return MIRNEngine_CreateInstance(d, nullptr, nullptr, __FILE__, __LINE__, "test");
    }
    // Goes from the host's handle to the entry in the core's table; the two types share the name
    // InstanceHolder. The slot is read without a check of the handle, so call this only while the
    // core instance exists. To ask whether it is gone, use Engine::GetInstanceHolder, which
    // returns null then.
    static MIRNCore::InstanceHolder& Core(MIRNEngine_Instance* i) {
        return Engine::m_pWorkData->instanceTable[i->GetCoreInstance().m_SlotIndex];
    }
    // A list leaves its elements where they are when more are added, so the pointers to earlier
    // images stay good. In a vector a growing store would move them.
    std::list<std::string> images_;
    std::vector<MIRNEngine_Data*> data_;
};

// Play and stop are recorded as one pending request, in which the latest call wins, and the update
// carries it out. IsPlaying answers from the pending request first, so it changes before the core
// does.
TEST_P(HolderTest, PlayStopAndPlayBeforeOneUpdatePlays) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->GetState(), MIRNEngine::InstanceHolder::kStateCreated) << "the data was ready: made at once";
    MIRNEngine_Play(i, 1.0f, false);
    MIRNEngine_Stop(i);
    EXPECT_FALSE(MIRNEngine_IsPlaying(i)) << "a stop is pending";
    MIRNEngine_Play(i, 2.0f, false);
    EXPECT_TRUE(MIRNEngine_IsPlaying(i)) << "a play is pending";
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_TRUE(MIRNEngine_IsPlaying(i));
    EXPECT_EQ(Core(i).m_State, eInstanceState_Playing);
    // The speed is that of the second play, so nothing of the replaced first request reaches the
    // core.
    EXPECT_EQ(Core(i).m_Speed, 2.0f);
    MIRNEngine_Stop(i);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_FALSE(MIRNEngine_IsPlaying(i));
    EXPECT_EQ(Core(i).m_State, eInstanceState_Idle);
    MIRNEngine_DeleteInstance(i);
}

// Covers two rules of the trigger queue: a play clears the kicks made before it, and the queue
// holds eight, so a ninth kick is dropped.
TEST_P(HolderTest, NineKicksSendEightInOrderAndAPlayDropsTheQueuedOnes) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    MIRNEngine_KickTrigger(i, 5);
    MIRNEngine_Play(i, 1.0f, false);
    // Runs the host's pass without the core's, which would use up the queue before it could be
    // read.
    MIRNEngine::InstanceHolder::Update();
    EXPECT_EQ(Core(i).m_TriggerQueueCount, 0u) << "the play cleared the kick before it";
    MIRNEngine_Update(1.0f, nullptr);
    // Kicks 9 down to 1 are nine calls. The first eight, 9 to 2, are kept in that order and the
    // last, 1, is lost. The falling numbers also show that the queue is not sorted.
    for (int t = 9; t >= 1; --t) MIRNEngine_KickTrigger(i, t);
    EXPECT_EQ(i->GetTriggerCount(), 8u);
    MIRNEngine::InstanceHolder::Update();  // the host's pass alone: the core keeps the queue
    ASSERT_EQ(Core(i).m_TriggerQueueCount, 8u);
    EXPECT_EQ(std::vector<int>(Core(i).m_TriggerQueue, Core(i).m_TriggerQueue + 8),
              (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(i->GetTriggerCount(), 0u);
    MIRNEngine_DeleteInstance(i);
}

// The first update finds a holder that is not playing and marks it for deletion, and the second
// destroys it. From then on the pointer i must not be used.
TEST_P(HolderTest, AnAutoDeleteHolderNeverPlayedIsReleasedAtTheSecondUpdate) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    MIRNEngine_SetAutoDelete(i, true);
    // The core handle is copied now because the holder it comes from will be gone when the handle
    // is checked.
    const MIRNCore::Instance core = i->GetCoreInstance();
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 1u);
    EXPECT_TRUE(i->IsDeleteRequested());
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 0u);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(Engine::GetInstanceHolder(core), nullptr) << "its core instance went with it";
}

TEST_P(HolderTest, ShowBitsAboveFifteenChangeNothingAndTheOthersHideWhileSet) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    MIRNEngine_Play(i, 1.0f, false);
    MIRNEngine_Update(1.0f, nullptr);
    struct Case {
        uint32_t bit;
        bool show;
        uint16_t mask;
    };
    // Hiding sets a bit of a 16-bit mask and showing clears it. Hiding 3 gives 8, hiding 15 adds
    // 0x8000 for 0x8008, showing 3 leaves 0x8000 and showing 15 gives 0. Bits 16 and 20 do not fit
    // and change nothing. The cases build on one another, so their order matters.
    for (const Case& c : {Case{20, false, 0}, Case{16, false, 0}, Case{3, false, 8}, Case{15, false, 0x8008},
                          Case{3, true, 0x8000}, Case{20, true, 0x8000}, Case{15, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.bit) + (c.show ? " show" : " hide"));
        MIRNEngine_SetShow(i, c.bit, c.show);
        EXPECT_EQ(i->GetShowMask(), c.mask);
        MIRNEngine_Update(1.0f, nullptr);
        EXPECT_EQ(Core(i).m_Visibility, c.mask);
    }
    MIRNEngine_DeleteInstance(i);
}

TEST_P(HolderTest, ASecondDeleteOfOneHandleIsIgnored) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    MIRNEngine_Instance* other = Instance(Data("b"));
    MIRNEngine_DeleteInstance(i);
    MIRNEngine_DeleteInstance(i);  // released already: ignored
    // Both holders are still counted, since a delete takes effect at the update.
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 2u);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 1u);
    MIRNEngine_DeleteInstance(i);  // destroyed: never read
    MIRNEngine_Update(1.0f, nullptr);
    // The count and the other holder's reference show that the late delete of a destroyed handle
    // did not fall on the holder that is left.
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 1u) << "the other holder is untouched";
    EXPECT_EQ(other->GetReferenceCount(), 1);
    MIRNEngine_DeleteInstance(other);
}

// AddReference returns the new count, so the test reads the count by adding one and releasing it
// again. The texture starts at 1, the queued label makes it 2, and AddReference then answers 3.
TEST_P(HolderTest, ADestroyedHolderReleasesItsQueuedLabelTexturesAndNamesAreCutAtThirtyOne) {
    DdsFields f;
    f.Width = 4, f.Height = 4, f.BitCount = 32;
    f.RedMask = 0x000000FF, f.GreenMask = 0x0000FF00, f.BlueMask = 0x00FF0000, f.AlphaMask = 0xFF000000;
    std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(64, 200));
    MIRNEngine_TextureInterface* texture = MIRNEngine_CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    MIRNEngine_Instance* i = Instance(Data("a"));
    const std::string name(40, 'n');
    MIRNEngine_SetLabelTexture(i, name.c_str(), texture);
    ASSERT_EQ(i->GetLabelCount(), 1u);
    // The stored name has room for 31 characters and its terminator, so the 40 given are cut.
    EXPECT_EQ(std::string(i->GetLabel(0).name), name.substr(0, 31));
    EXPECT_EQ(texture->AddReference(), 3) << "the queue holds one";
    texture->Release();
    MIRNEngine_DeleteInstance(i);
    MIRNEngine_Update(1.0f, nullptr);  // destroyed before its own update
    EXPECT_EQ(texture->AddReference(), 2) << "the destroyed holder's queue gave its reference back";
    texture->Release();

    MIRNEngine_Instance* j = Instance(Data("a"));
    MIRNEngine_SetLabelTexture(j, "face", texture);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(j->GetLabelCount(), 0u);
    EXPECT_EQ(texture->AddReference(), 2) << "handed to the core, the queue's reference went";
    texture->Release();
    MIRNEngine_DeleteInstance(j);
    MIRNEngine_Update(1.0f, nullptr);
    // The result 0 shows that the test's reference was the last one, so neither holder nor the
    // core kept the texture.
    EXPECT_EQ(texture->Release(), 0);
}

// The record has no load callback, so the file fails to load. Loaded means here that loading is
// over, which is why such an instance reports both loaded and error.
TEST_P(HolderTest, AnInstanceOfAFailedLoadReportsTheErrorAndNeverPlays) {
    MIRNEngine_Data* missing = MIRNEngine_CreateData_FromFile("missing.vfx", nullptr, __FILE__, __LINE__, "test");
    data_.push_back(missing);
    MIRNEngine_Instance* i = Instance(missing);
    EXPECT_TRUE(MIRNEngine_IsLoadedInstance(i));
    EXPECT_TRUE(MIRNEngine_IsLoadErrorInstance(i));
    EXPECT_EQ(i->GetState(), MIRNEngine::InstanceHolder::kStateError);
    // The play is refused at once: IsPlaying does not show a pending request, and the update does
    // not start it.
    MIRNEngine_Play(i, 1.0f, false);
    EXPECT_FALSE(MIRNEngine_IsPlaying(i));
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_FALSE(MIRNEngine_IsPlaying(i));
    EXPECT_EQ(MIRNEngine_GetUsingSystemMemory(i), -1);
    MIRNEngine_DeleteInstance(i);
}

TEST_P(HolderTest, TransformsDifferingOnlyInTheFourthColumnRecordNothing) {
    MIRNEngine_Instance* i = Instance(Data("a"));
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Elements 3, 7, 11 and 15 form the fourth column. The rest still equals the identity that the
    // holder starts with, so the transform counts as unchanged.
    m[3] = 5, m[7] = 6, m[11] = 7, m[15] = 8;
    i->SetTransform(m);
    EXPECT_EQ(i->GetDirtyFlags() & MIRNEngine::InstanceHolder::kDirtyTransform, 0);
    m[13] = 0.5f;
    i->SetTransform(m);
    EXPECT_NE(i->GetDirtyFlags() & MIRNEngine::InstanceHolder::kDirtyTransform, 0);
    MIRNEngine_Play(i, 1.0f, false);
    MIRNEngine_Update(1.0f, nullptr);
    // Element 13 is the y of the translation and reaches the core as row 3, column 1. The update
    // that hands it over also clears the dirty flag.
    EXPECT_EQ(Core(i).m_Transform[3][1], 0.5f);
    EXPECT_EQ(i->GetDirtyFlags() & MIRNEngine::InstanceHolder::kDirtyTransform, 0);
    MIRNEngine_DeleteInstance(i);
}

TEST_P(HolderTest, TheProfileStringListsThePlayingDataByName) {
    MIRNEngine_Instance* a = Instance(Data("spark"));
    // The second call shares the first one's data by name, so the profile shows a single line for
    // it with a count of two playing instances.
    MIRNEngine_Instance* b = Instance(Data("spark"));
    MIRNEngine_Instance* idle = Instance(Data("smoke"));
    MIRNEngine_Play(a, 1.0f, false);
    MIRNEngine_Play(b, 1.0f, false);
    MIRNEngine_Update(1.0f, nullptr);
    char text[4096];
    MIRNEngine_GetProfileString(text, sizeof text);
    const std::string s = text;
    EXPECT_NE(s.find("                   spark CNT[  2] SU[  0.000] UP[  0.000] DP[  0.000] DL[  0.000] ALL[  0.000] "
                     "ms\r\n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("smoke"), std::string::npos) << "not playing";
    for (MIRNEngine_Instance* i : {a, b, idle}) MIRNEngine_DeleteInstance(i);
}

// --- the host's loop end to end

struct HostFiles {
    static std::string package;
    static std::vector<uint8_t> texture;
    static std::vector<std::string> binaryLoads, textureLoads;
    static int openBuffers;
    // The engine calls the same function for both directions: with a null buffer to have a file
    // loaded, and with the buffer set to have it freed. openBuffers therefore returns to zero once
    // every loaded buffer has been handed back.
    static bool Binary(const char* path, void** buffer, uint32_t* size) {
        if (*buffer != nullptr) {
            ::operator delete[](*buffer);
            --openBuffers;
            return true;
        }
        // The path is noted before it is checked, so a request for an unknown file shows up in the
        // list as well.
        binaryLoads.push_back(path);
        if (std::string(path) != "effect/quad_host.vfxb") return false;
        *buffer = ::operator new[](package.size());
        std::memcpy(*buffer, package.data(), package.size());
        *size = uint32_t(package.size());
        ++openBuffers;
        return true;
    }
    // Works like Binary, but serves the same image under every name; which names were asked for is
    // checked through textureLoads.
    static bool Texture(const char* name, const char*, void*, void** buffer, uint32_t* size) {
        if (*buffer != nullptr) {
            ::operator delete[](*buffer);
            --openBuffers;
            return true;
        }
        textureLoads.push_back(name);
        *buffer = ::operator new[](texture.size());
        std::memcpy(*buffer, texture.data(), texture.size());
        *size = uint32_t(texture.size());
        ++openBuffers;
        return true;
    }
};
std::string HostFiles::package;
std::vector<uint8_t> HostFiles::texture;
std::vector<std::string> HostFiles::binaryLoads, HostFiles::textureLoads;
int HostFiles::openBuffers = 0;

class HostLoopTest : public HostLayerTest {
protected:
    void SetUp() override {
        HostLayerTest::SetUp();
        if (IsSkipped()) return;
        HostFiles::package = VfxbFixture("quad_host");
        DdsFields f;
        f.Width = 4, f.Height = 4, f.BitCount = 32;
        f.RedMask = 0x000000FF, f.GreenMask = 0x0000FF00, f.BlueMask = 0x00FF0000, f.AlphaMask = 0xFF000000;
        // 4 x 4 texels of 4 bytes are 64 bytes, and all of them at 255 make an opaque white
        // texture.
        HostFiles::texture = WriteDds(f, std::vector<uint8_t>(64, 255));
        HostFiles::binaryLoads.clear();
        HostFiles::textureLoads.clear();
        HostFiles::openBuffers = 0;
    }
    // The render command's preamble before the engine draws.
    void Preamble() {
        glUseProgram(0);
        // Vertex array objects belong to the core API from ES 3.0 on. The default one is bound
        // before the loop below because disabling an attribute array acts on the array object that
        // is bound.
        if (GetParam() >= 3) glBindVertexArray(0);
        glBlendFunc(GL_ONE, GL_ZERO);
        GLint attributes = 0;
        glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
        for (GLint a = 0; a < attributes; ++a) glDisableVertexAttribArray(GLuint(a));
        glActiveTexture(GL_TEXTURE0);
    }
};

// Runs one package through its whole life: loaded by path through the host's callbacks, played and
// drawn for sixty frames, ended by a trigger, and freed until the instance pool is back at its
// level before the load.
TEST_P(HostLoopTest, APackageLoadedByPathPlaysSixtyFramesOfTheHostLoopAndAKickEndsIt) {
    MIRNEngine_InitializeParameters p = GameRecord();
    p.pOnLoadBinary = &HostFiles::Binary;
    p.pOnLoadTexture = &HostFiles::Texture;
    const MIRNEngine_Viewport2D v = Viewport();
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    // Taken after the start and before the first data, so that the final comparison covers what
    // the package and its instance used.
    const uint32_t baseline = InstanceAllocator::GetUseBlockCount();

    MIRNEngine_Data* data = MIRNEngine_CreateData_FromFile("effect/quad_host.vfxb", nullptr, __FILE__, __LINE__, "t");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(MIRNEngine_IsLoadedData(data));
    ASSERT_FALSE(MIRNEngine_IsLoadError(data));
    EXPECT_EQ(HostFiles::binaryLoads, (std::vector<std::string>{"effect/quad_host.vfxb"}));
    EXPECT_EQ(HostFiles::textureLoads, (std::vector<std::string>{"quad_host_tex"})) << "loaded once";
    EXPECT_EQ(HostFiles::openBuffers, 0) << "every image given back";

    MIRNEngine_Instance* i = MIRNEngine_CreateInstance(data, nullptr, nullptr, __FILE__, __LINE__, "t");
    ASSERT_NE(i, nullptr);
    ASSERT_FALSE(MIRNEngine_IsLoadErrorInstance(i));
    // The pixel position (420, 580) is the world position (1, 1) under the 2D rule; the package's
    // world matrix is checked against it after the loop.
    const float at[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 420, 580, 0, 1};
    MIRNEngine_SetTransform(i, at);
    MIRNEngine_Play(i, 1.0f, false);

    const float direction[3] = {-0.267261f, -0.534522f, -0.801784f}, color[3] = {1, 1, 1},
                ambient[3] = {0.3f, 0.3f, 0.3f};
    glViewport(0, 0, 32, 32);
    for (int frame = 1; frame <= 60; ++frame) {
        SCOPED_TRACE(frame);
        MIRNEngine_Update(1.0f, nullptr);
        MIRNEngine_SetupDraw();
        MIRNEngine_SetupDrawByView(0, 0xFFFFFFFFu, 640, 960, nullptr, nullptr, nullptr, direction, color, ambient,
                                   nullptr, nullptr);
        Preamble();
        // The state is captured after the preamble and directly before the draw, so a difference
        // can only come from MIRNEngine_DrawSingle.
        const std::vector<GLint> before = CaptureHostState();
        MIRNEngine_DrawSingle(i, true);
        ASSERT_EQ(CaptureHostState(), before) << "the host's GL state is as it was";
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        ASSERT_TRUE(MIRNEngine_IsPlaying(i));
    }
    const MIRNCore::Instance core = i->GetCoreInstance();
    const MIRNCore::InstanceHolder* entry = Engine::GetInstanceHolder(core);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->m_pPackageInstance, nullptr);
    // Sixty updates of 1.0 frame each at speed 1 give a frame count of 60.
    EXPECT_FLOAT_EQ(GetCurrentFrameCount(core), 60.0f);
    const Vector3 t = entry->m_pPackageInstance->GetWorldMatrix().Row(3);
    EXPECT_FLOAT_EQ(t.x, 1.0f);
    EXPECT_FLOAT_EQ(t.y, 1.0f);
    EXPECT_FLOAT_EQ(t.z, 0.0f);
    EXPECT_EQ(entry->m_pPackageInstance->m_DrawnCount, 1u) << "the frame's single draw is counted";
    EXPECT_GT(InstanceAllocator::GetUseBlockCount(), baseline);

    MIRNEngine_KickTrigger(i, 1);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_FALSE(MIRNEngine_IsPlaying(i)) << "the kick ended it in this update";
    // The kick stops the playing in one update, and the package's tree is taken down by the next.
    // The entry in the core's table stays valid meanwhile, because the holder i still owns its
    // core instance.
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(entry->m_pPackageInstance, nullptr) << "the tree is gone";
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline) << "the pool is back at its baseline";
    MIRNEngine_DeleteInstance(i);
    MIRNEngine_DeleteData(data);
    // One update is enough for both: destroying the holder drops the last reference to the data,
    // which was already released by the host.
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 0u);
    EXPECT_EQ(MIRNEngine::DataHolder::GetCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Contexts, HostLoopTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

TEST_P(HolderTest, CallsBeforeTheLoadAreRecordedAndTakeEffectTogetherAtTheFirstUpdateAfterIt) {
    // A holder made directly, with no load begun, stands for data still loading, and the test
    // decides when the load happens.
    MIRNEngine::DataHolder* loading = MIRNEngine::DataHolder::Create(__FILE__, __LINE__, "test");
    ASSERT_NE(loading, nullptr);
    MIRNEngine_Instance* i = Instance(loading);
    EXPECT_FALSE(MIRNEngine_IsLoadedInstance(i));
    EXPECT_EQ(i->GetState(), MIRNEngine::InstanceHolder::kStateNotCreated);
    const float at[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
    MIRNEngine_SetTransform(i, at);
    MIRNEngine_SetModulateAlpha(i, 0.5f);
    MIRNEngine_SetDrawPriority(i, 9);
    MIRNEngine_SetDrawLayer(i, 6);
    MIRNEngine_SetShow(i, 1, false);
    MIRNEngine_Play(i, 1.0f, false);
    MIRNEngine_KickTrigger(i, 4);
    // The play waits in the holder while no core instance exists, and the update below leaves it
    // waiting.
    EXPECT_TRUE(MIRNEngine_IsPlaying(i)) << "a play is pending";
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(i->GetState(), MIRNEngine::InstanceHolder::kStateNotCreated) << "still loading";
    EXPECT_EQ(i->GetRequest(), MIRNEngine::InstanceHolder::kRequestPlay);

    images_.push_back(VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 EMT u32 2 }"));
    loading->LoadSyncFromMemory("late", &images_.back()[0], uint32_t(images_.back().size()), true, nullptr);
    // Only the host's pass runs, so the core shows what was handed over before it acts on it: the
    // play is still requested and the kick is still queued.
    MIRNEngine::InstanceHolder::Update();
    ASSERT_EQ(i->GetState(), MIRNEngine::InstanceHolder::kStateCreated);
    const MIRNCore::InstanceHolder& core = Core(i);
    EXPECT_EQ(core.m_State, eInstanceState_PlayRequested);
    // This engine was not started for 2D, so the position (2, 3, 4) goes through without the pixel
    // rule.
    EXPECT_EQ(core.m_Transform[3][0], 2.0f);
    EXPECT_EQ(core.m_Transform[3][2], 4.0f);
    EXPECT_EQ(core.m_ModulateColor[3], 0.5f);
    EXPECT_EQ(core.m_DrawPriority, 9u);
    EXPECT_EQ(core.m_DrawLayer, 6u);
    // Hiding bit 1 gives the mask 1 << 1 = 2.
    EXPECT_EQ(core.m_Visibility, 2u);
    // The kick came after the play and so survives; a kick before it would have been cleared.
    ASSERT_EQ(core.m_TriggerQueueCount, 1u);
    EXPECT_EQ(core.m_TriggerQueue[0], 4u);
    MIRNEngine_DeleteInstance(i);
    // This holder is not in data_, so TearDown does not release it and the test has to.
    loading->Release();
}

TEST_P(HolderTest, ADeletedHolderTakesItsCoreInstanceWithItAtTheNextUpdate) {
    MIRNEngine_Instance* gone = Instance(Data("a"));
    MIRNEngine_Instance* kept = Instance(Data("b"));
    const MIRNCore::Instance core = gone->GetCoreInstance();
    MIRNEngine_Play(kept, 1.0f, false);
    // Counted with both core instances present; after the full update at the end it must have
    // fallen by exactly one.
    const uint32_t instances = Engine::m_pWorkData->instanceCount;
    MIRNEngine_DeleteInstance(gone);
    EXPECT_NE(Engine::GetInstanceHolder(core), nullptr) << "until the update";
    MIRNEngine::InstanceHolder::Update();
    EXPECT_EQ(Engine::GetInstanceHolder(core), nullptr) << "asked to go before the others were updated";
    // The core has not run since the play was handed over, so the state is still the request.
    EXPECT_EQ(Core(kept).m_State, eInstanceState_PlayRequested) << "the other holder was still updated";
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(Engine::m_pWorkData->instanceCount, instances - 1);
    MIRNEngine_DeleteInstance(kept);
}

INSTANTIATE_TEST_SUITE_P(Contexts, HolderTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

// GoogleTest does not pass parameters on to derived fixtures, so HolderTest, HostLoopTest and this
// base each need an instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Contexts, HostLayerTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

}  // namespace
}  // namespace effects_test
