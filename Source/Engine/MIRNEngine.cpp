/*
 * Puts a flat, C-style set of functions in front of the core and the engine's holder classes.
 * Starting builds the allocator, device, light listener, job processor and holders, then starts
 * the core with one parameter block. After that most calls check their pointer and pass straight
 * on to an instance, a data holder, the device or the core. g_State is shared by all of it: it
 * tells shutdown what to take down and holds the 2D mode, which replaces cameras and converts
 * positions from pixels. Start must come first, and each frame is then updated before it is set up
 * and drawn.
 */
#include "Engine/MIRNEngine.h"

#include "Core/Engine/Engine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Core/Engine/EngineApi.h"
#include "Engine/Allocator.h"
#include "Engine/CustomAllocator.h"
#include "Engine/DataHolder.h"
#include "Engine/InstanceHolder.h"
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "Engine/Listenner/Listenner.h"
#include "Engine/ResourceLoader.h"
#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"

namespace MIRNEngine {
namespace {

// What one start leaves behind for the other functions and for MIRNEngine_Uninitialize. The device
// may be null during normal running, since only device type 0 creates one, so each use tests it
// first.
struct ModuleState {
    uint32_t memoryMode;
    GraphicsDeviceBase* device;
    Listenner* listenner;
    MIRNCore::EngineInitializeParameter core;
    uint8_t mode2D;
    MIRNEngine_Viewport2D viewport;
    // Set to 1 when the host supplies the memory block. Uninitialize then leaves the three areas
    // alone, because they belong to the host.
    uint8_t callerBlock;
    SimpleJobProcessor* simpleJobProcessor;
    // Tells shutdown to finalize the shared task driver, which is a singleton and so has no
    // pointer here that could be tested.
    bool taskDriverUsed;
    // Subtracted from the device's vertex and index byte counts in the profile text.
    uint32_t gpuVertexBaseline, gpuIndexBaseline;
    void* areas[3];  // cache, unit instance, render command when allocated
};
ModuleState g_State = {};

// Elements 0 and 5 are rewritten for the viewport at each 2D view setup; the rest stays fixed.
// World z 0 becomes -2500 through kView2D, and -0.001 * -2500 - 2 puts it at depth 0.5.
float g_Projection2D[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -0.001f, 0, 0, 0, -2.0f, 1};
const float kView2D[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -2500.0f, 1};

// The seed of the next starts: the clock's unless the host fixed one.
bool g_IsRandomSeedFixed = false;
uint32_t g_FixedRandomSeed = 0;

// Expands the slot list into one callback pointer per entry, each null until set. The accessors
// further down expand the same list, so a new slot needs only a new list entry.
#define MIRN_DEFINE_SLOT(name, type) type g_##name = nullptr;
MIRN_CALLBACK_SLOTS(MIRN_DEFINE_SLOT)
#undef MIRN_DEFINE_SLOT

uint32_t RoundUp16(uint32_t v) { return uint32_t((uint64_t(v) + 15) & ~uint64_t(15)); }

// The order matters: the allocator comes first because the steps below allocate, and the core
// comes last because it receives the finished parameter block. A false return undoes nothing here;
// whatever was built by then stays in g_State, where MIRNEngine_Uninitialize looks for it.
bool CommonInitialize(const MIRNEngine_InitializeParameters& p) {
    ModuleState& s = g_State;
    s.memoryMode = p.MemoryMode;
    s.callerBlock = p.MemoryMode == MemoryMode_Block ? 1 : 0;
    // Each size goes up to a multiple of 16, so 100 becomes 112. The areas can then lie back to
    // back in one block and each still starts on a 16-byte boundary.
    const uint32_t k = RoundUp16(p.CacheBufferMemorySize), u = RoundUp16(p.UnitInstanceMemorySize),
                   r = RoundUp16(p.RenderCommandBufferMemorySize);
    MIRNCore::EngineInitializeParameter& c = s.core;
    c = MIRNCore::EngineInitializeParameter{};
    if (p.MemoryMode == MemoryMode_Block) {
        // Moving the start up to a 16-byte boundary costs at most 15 bytes, and that worst case is
        // what the test and the remainder below set aside. A block at 0x1008 of 1000 bytes starts
        // at 0x1010 with usable 992; areas of 512 leave 992 - 15 - 512 = 465 bytes.
        const uintptr_t b = (reinterpret_cast<uintptr_t>(p.pMemoryBlock) + 15) & ~uintptr_t(15);
        // Summed in 64 bits, because three 32-bit sizes could wrap and then pass the fit test.
        const uint64_t areas = uint64_t(k) + u + r;
        const uint64_t usable = uint64_t(p.MemoryBlockSize & ~15u);
        // The areas must lie inside the caller's block; otherwise none is
        // given and the core refuses to start.
        if (p.pMemoryBlock != nullptr && usable >= areas + 15) {
            uint8_t* base = reinterpret_cast<uint8_t*>(b);
            c.CacheBufferMemory = base;
            c.UnitInstanceMemory = base + k;
            c.RenderCommandBufferMemory = base + k + u;
            // What remains behind the three areas becomes the allocator's own memory, so in this
            // mode later allocations are served from the host's block too.
            Allocator::Initialize(AllocatorParameters{p.MemoryMode, nullptr, nullptr}, base + areas,
                                  uint32_t(usable - 15 - areas));
        } else {
            Allocator::Initialize(AllocatorParameters{p.MemoryMode, nullptr, nullptr}, nullptr, 0);
        }
    } else {
        // The host's callbacks count only in callback mode. In other modes they are passed as null
        // even if the host filled them in.
        const bool callbacks = p.MemoryMode == MemoryMode_Callback;
        Allocator::Initialize(AllocatorParameters{p.MemoryMode, callbacks ? p.pAllocateCallback : nullptr,
                                                  callbacks ? p.pReleaseCallback : nullptr},
                              nullptr, 0);
        // Each address is kept twice: the core works with the one in c, and Uninitialize frees
        // through s.areas.
        s.areas[0] = c.CacheBufferMemory = MIRN_ALLOC(k, "CacheBufferMemory");
        s.areas[1] = c.UnitInstanceMemory = MIRN_ALLOC(u, "UnitInstanceMemory");
        s.areas[2] = c.RenderCommandBufferMemory = MIRN_ALLOC(r, "RenderCommandBufferMemory");
    }
    c.CacheBufferMemorySize = k;
    c.UnitInstanceMemorySize = u;
    c.RenderCommandBufferMemorySize = r;

    bool startLoader = false;
    // Device type 0 builds the OpenGL device and never asks for the loader thread, whatever
    // DisableLoaderThread says. Any other type creates no device and starts the thread unless the
    // host disabled it.
    if (p.DeviceType == 0) {
        s.device = MIRN_NEW(OpenGL::Device, "OpenGL::Device",
                            static_cast<const MIRN_DeviceParameter_OpenGL*>(p.pDeviceParameter), p.DeviceFlag != 0,
                            p.pScreenCopyCallback);
    } else {
        startLoader = p.DisableLoaderThread == 0;
    }
    // An existing listener is kept, so its colours and its reference count carry on.
    if (s.listenner == nullptr) s.listenner = MIRN_NEW(Listenner, "Listenner");

    c.pDevice = s.device;
    c.pLightListenner = s.listenner;
    // The clock usually counts whole seconds, so two starts within one second get the same seed.
    // Fix the seed with SetFixedRandomSeed before starting when a run has to be repeatable.
    c.RandomSeed = g_IsRandomSeedFixed ? g_FixedRandomSeed : uint32_t(time(nullptr));
    c.ObjectMaxCount = p.ObjectMaxCount;
    c.InstanceMaxCount = p.InstanceMaxCount;
    c.VertexBufferSize = p.VertexBufferSize;
    c.VertexCacheSize = p.VertexCacheSize;
    c.IndexBufferSize = p.IndexBufferSize;
    c.IndexCacheSize = p.IndexCacheSize;
    c.DefaultCullingEnable = p.DefaultCullingEnable;
    c.DefaultCullingRadius = p.DefaultCullingRadius;
    c.DistanceCullingEnable = p.DistanceCullingEnable;
    c.DistanceCullingLimit = p.DistanceCullingLimit;
    c.ReverseDepthTest = p.ReverseDepthTest;
    c.ReverseDepthSort = p.ReverseDepthSort;
    c.RefreshScreenCopyPerPackage = p.RefreshScreenCopyPerPackage;
    c.DisableDepthTest = p.DisableDepthTest;
    // The core allocates and frees through the same allocator as this layer, which is why shutdown
    // ends the core before it finalizes the allocator.
    c.pAllocator_Alloc = &Allocator::Allocate;
    c.pAllocator_Free = &Allocator::Deallocate;
    c.pAllocator_Check = &Allocator::Check;
    c.pErrorMessage = nullptr;
    c.pFogParameterCallback = p.pFogParameterCallback;
    c.CatchUpFrameLimit = p.CatchUpFrameLimit;
    // The loading callbacks are installed before ResourceLoader::Initialize below, so a loader
    // thread finds them in place from its first job. Each start overwrites these five, with null
    // where the host gave none.
    SetOnLoadBinaryCallbackProc(p.pOnLoadBinary);
    SetOnCreateTextureCallbackProc(p.pOnCreateTexture);
    SetOnLoadTextureCallbackProc(p.pOnLoadTexture);
    SetOnCreateReferenceVfxCallbackProc(p.pOnCreateReferenceVfx);
    SetOnLoadReferenceVfxCallbackProc(p.pOnLoadReferenceVfx);

    // Exactly one job processor is chosen, and the core gets it through c.pJobProcessor. Both
    // choices must therefore be ready before MIRNCore::Initialize.
    if (p.UseSingleThread != 0) {
        s.simpleJobProcessor = MIRN_NEW(SimpleJobProcessor, "SimpleJobProcessor");
        if (s.simpleJobProcessor == nullptr) return false;
        c.pJobProcessor = s.simpleJobProcessor;
    } else {
        // Set before the attempt, so that shutdown also finalizes a driver whose initialization
        // failed.
        s.taskDriverUsed = true;
        if (!TaskDriver::Instance().Initialize()) return false;
        c.pJobProcessor = &TaskDriver::Instance();
    }

    // Evaluation stops at the first failure, so a later one in the row is not initialized when an
    // earlier one fails. Uninitialize takes the three down in the opposite order.
    if (!DataHolder::Initialize() || !InstanceHolder::Initialize() || !ResourceLoader::Initialize(startLoader))
        return false;
    // With a VertexCacheSize of 1000 the baseline is 2000, so a device count of 5000 bytes appears
    // in the profile text as 3000 bytes, or 2.930KB.
    s.gpuVertexBaseline = 2 * p.VertexCacheSize;
    s.gpuIndexBaseline = 2 * p.IndexCacheSize;
    return MIRNCore::Initialize(c);
}

// Copies the whole matrix out of the caller's array, which must hold 16 floats and need not
// outlive the call.
MIRNCore::Matrix4x4 ToMatrix(const float* m) {
    MIRNCore::Matrix4x4 out;
    std::memcpy(out.m, m, sizeof out.m);
    return out;
}

// Appends to a zero-terminated text of at most size bytes; what does not fit is cut.
void Append(char* buffer, uint32_t size, const char* format, ...) {
    const size_t used = std::strlen(buffer);
    // Stops when only the terminating zero still fits. This also keeps size - used below from
    // wrapping.
    if (used + 1 >= size) return;
    va_list args;
    va_start(args, format);
    // vsnprintf writes the zero itself and cuts the rest: with size 8 and five characters present,
    // 3 bytes remain, enough for two more characters and the zero.
    std::vsnprintf(buffer + used, size - used, format, args);
    va_end(args);
}

}  // namespace

// These sit outside the unnamed namespace so that other sources can reach the slots, which are
// themselves private to this one. Shutdown does not reset them here, so a registered callback
// carries over to the next start.
#define MIRN_DEFINE_ACCESSORS(name, type)            \
    void Set##name(type proc) { g_##name = proc; }   \
    type Get##name() { return g_##name; }
MIRN_CALLBACK_SLOTS(MIRN_DEFINE_ACCESSORS)
#undef MIRN_DEFINE_ACCESSORS

bool Is2DMode() { return g_State.mode2D != 0; }
// Points at the live array, not a copy: its scale changes with the next 2D view setup, and before
// the first one it still holds 1.
const float* Get2DProjectionMatrix() { return g_Projection2D; }
const float* Get2DViewMatrix() { return kView2D; }

void SetFixedRandomSeed(bool fixed, uint32_t seed) {
    g_IsRandomSeedFixed = fixed;
    g_FixedRandomSeed = seed;
}
// The seed is written only when one is fixed; otherwise *seed keeps the caller's value, so test
// the result before reading it.
bool GetFixedRandomSeed(uint32_t* seed) {
    if (g_IsRandomSeedFixed && seed != nullptr) *seed = g_FixedRandomSeed;
    return g_IsRandomSeedFixed;
}

}  // namespace MIRNEngine

using namespace MIRNEngine;

// The mode is cleared first because a 2D run before this one would have left it set; Uninitialize
// does not touch it.
bool MIRNEngine_Initialize(const MIRNEngine_InitializeParameters* parameters) {
    g_State.mode2D = 0;
    return parameters != nullptr && CommonInitialize(*parameters);
}

// The viewport is copied, so the host may discard its own. Width, Height and PixelsPerUnit are
// later used as divisors and must not be zero. If either pointer is null, the mode and viewport
// stay as they were.
bool MIRNEngine_InitializeFor2D(const MIRNEngine_InitializeParameters* parameters,
                                const MIRNEngine_Viewport2D* viewport) {
    if (parameters == nullptr || viewport == nullptr) return false;
    g_State.mode2D = 1;
    g_State.viewport = *viewport;
    return CommonInitialize(*parameters);
}

// Users go before what they use: the loader before the holders it works for, instances before
// data, and the core before the listener, device and job processor whose addresses it was given.
// The allocator is last, since the areas are still freed through it.
void MIRNEngine_Uninitialize() {
    ModuleState& s = g_State;
    ResourceLoader::Uninitialize();
    InstanceHolder::Uninitialize();
    DataHolder::Uninitialize();
    MIRNCore::Uninitialize();
    // Release drops only the reference taken at creation; if someone else holds one, the listener
    // lives on until that is released too.
    if (s.listenner != nullptr) s.listenner->Release();
    s.listenner = nullptr;
    if (s.device != nullptr) s.device->Release();
    s.device = nullptr;
    if (s.simpleJobProcessor != nullptr) {
        Delete(s.simpleJobProcessor);
        s.simpleJobProcessor = nullptr;
    } else if (s.taskDriverUsed) {
        TaskDriver::Instance().Finalize();
    }
    s.taskDriverUsed = false;
    // Areas that were allocated at the start are freed in the reverse order and cleared, so a
    // later shutdown cannot free the same addresses again.
    if (s.callerBlock == 0) {
        for (int i = 2; i >= 0; --i) {
            Allocator::Deallocate(s.areas[i]);
            s.areas[i] = nullptr;
        }
    }
    // The parameter block still holds pointers to the areas, device and listener just given up, so
    // it is reset with them.
    s.core = MIRNCore::EngineInitializeParameter{};
    Allocator::Finalize();
}

bool MIRNEngine_InitializeInternalResources() { return MIRNCore::InitializeInternalResources(); }

// Instances and data are brought up to date before the core advances. In 2D mode the caller's
// matrix is ignored in favour of the fixed view. In 3D a null matrix reaches the core as null, not
// as identity. The matrix lives on this stack frame, so its address is good only during the call.
void MIRNEngine_Update(float frames, const float* viewMatrix) {
    InstanceHolder::Update();
    DataHolder::Update();
    const float* view = g_State.mode2D != 0 ? kView2D : viewMatrix;
    MIRNCore::Matrix4x4 m;
    if (view != nullptr) m = ToMatrix(view);
    MIRNCore::Update(MIRNCore::EngineUpdateParameter{frames, view != nullptr ? &m : nullptr});
}

void MIRNEngine_SetupDraw() {
    if (g_State.device != nullptr) g_State.device->UpdateGPUProfile();
    // Without the renderer's work data the core is left alone, while the device profile above is
    // still updated.
    if (MIRNCore::Renderer::m_pWorkData != nullptr) MIRNCore::SetupDraw();
}

// Collects one view's camera, size, lights and depth texture for the core. In 2D mode the camera
// arguments are replaced, so the host may pass null for them.
void MIRNEngine_SetupDrawByView(MIRNEngine_DrawViewType view, uint32_t viewMask, uint32_t width, uint32_t height,
                                const float* viewMatrix, const float* projectionMatrix, const float* cullingFrustum,
                                const float* lightDirection, const float* lightColor, const float* ambientColor,
                                void* depthTexture, const MIRN_TexcoordScaleOffset* texcoordScaleOffset) {
    ModuleState& s = g_State;
    if (s.listenner != nullptr) {
        // A null colour leaves the listener's previous one in force, whereas the scene colours
        // filled in below turn to zero for the same null.
        s.listenner->SetDirectionalLightData(lightColor);
        s.listenner->SetEnvironmentLightData(ambientColor);
    }
    if (s.mode2D != 0) {
        // Maps the viewport's full width to -1..1. At 1280 wide and 100 pixels per unit the scale
        // is 2 / 1280 * 100 = 0.15625, so x = 6.4 lands on the right edge, the same 6.4 that
        // MIRNEngine_SetTransform makes of pixel 1280.
        g_Projection2D[0] = 2.0f / s.viewport.Width * s.viewport.PixelsPerUnit;
        g_Projection2D[5] = 2.0f / s.viewport.Height * s.viewport.PixelsPerUnit;
        viewMatrix = kView2D;
        projectionMatrix = g_Projection2D;
        // A frustum passed by the host belongs to its own camera, not to the fixed one used here.
        cullingFrustum = nullptr;
    }
    // The draw parameters hold the addresses of these two locals, so both must stay in scope until
    // SetupDrawByView has returned.
    const MIRNCore::Matrix4x4 v = viewMatrix != nullptr ? ToMatrix(viewMatrix) : MIRNCore::Matrix4x4::IDENTITY;
    const MIRNCore::Matrix4x4 pr =
        projectionMatrix != nullptr ? ToMatrix(projectionMatrix) : MIRNCore::Matrix4x4::IDENTITY;
    MIRNCore::EngineDrawParameter d{};
    d.m_pDepthTexture = s.device != nullptr ? s.device->GetDepthTextureInterface(depthTexture) : nullptr;
    d.m_ViewMask = viewMask;
    d.m_ViewportWidth = d.m_ScreenWidth = width;
    d.m_ViewportHeight = d.m_ScreenHeight = height;
    d.m_pViewMatrix = &v;
    d.m_pProjectionMatrix = &pr;
    // Only the pointer type changes, so the host's floats must already be laid out as the core's
    // Frustum; the scale and offset pointer below relies on a matching layout in the same way.
    d.m_pFrustum = reinterpret_cast<const MIRNCore::Frustum*>(cullingFrustum);
    d.m_pTexcoordScaleOffset = reinterpret_cast<const MIRNCore::Vector4*>(texcoordScaleOffset);
    for (int i = 0; i < 3; ++i) {
        d.m_SceneAmbientColor[i] = ambientColor != nullptr ? ambientColor[i] : 0.0f;
        d.m_SceneLightDirection[i] = lightDirection != nullptr ? lightDirection[i] : 0.0f;
        d.m_SceneLightColor[i] = lightColor != nullptr ? lightColor[i] : 0.0f;
    }
    MIRNCore::SetupDrawByView(MIRNCore::eDrawViewType(view), d);
    // The renderer keeps a copy; the matrices are copied by SetDrawCameraMatrix.
    if (MIRNCore::Renderer::m_pWorkData != nullptr) {
        // Those pointers lead to locals that end with this function. Clearing them keeps later
        // drawing from following them.
        MIRNCore::Renderer::m_pWorkData->m_DrawParameter.m_pViewMatrix = nullptr;
        MIRNCore::Renderer::m_pWorkData->m_DrawParameter.m_pProjectionMatrix = nullptr;
    }
    // Runs at each view setup, even when the renderer has no work data.
    if (s.device != nullptr) s.device->DrainResourceReleaseQueue();
}

// The public enums are cast to the core's by value, here and in the calls below, so both sets must
// keep the same numbering.
void MIRNEngine_DrawLayer(MIRNEngine_DrawLayerType layer, bool reset) {
    MIRNCore::DrawLayer(MIRNCore::eDrawLayerType(layer), reset);
}
void MIRNEngine_DrawLayerMultiple(uint32_t mask, bool reset) { MIRNCore::DrawLayerMultiple(mask, reset); }
bool MIRNEngine_TryDrawLayerMultiple(MIRNEngine_DrawViewType view, uint32_t mask, uint32_t flags) {
    return MIRNCore::TryDrawLayerMultiple(MIRNCore::eDrawViewType(view), mask, flags);
}
void MIRNEngine_DrawProjection() { MIRNCore::DrawProjection(); }
bool MIRNEngine_TryDrawProjection(MIRNEngine_DrawViewType view, uint32_t flags) {
    return MIRNCore::TryDrawProjection(MIRNCore::eDrawViewType(view), flags);
}
void MIRNEngine_DrawSingle(MIRNEngine_Instance* instance, bool reset) {
    if (instance != nullptr) MIRNCore::DrawSingle(instance->GetCoreInstance(), reset);
}
void MIRNEngine_SetDepthSortEnable(MIRNEngine_DrawLayerType layer, bool enable) {
    MIRNCore::SetDepthSortEnable(MIRNCore::eDrawLayerType(layer), enable);
}
void MIRNEngine_SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment) {
    MIRNCore::SetLightUpdateIntervalFrame(directional, environment);
}
void MIRNEngine_SetInputEventParameter(MIRNEngine_DrawViewType view, float hitDistance) {
    MIRNCore::SetInputEventParameter(MIRNCore::eDrawViewType(view), hitDistance);
}
void MIRNEngine_SendEvent(const MIRN_EventData& event) {
    MIRNCore::SendEvent(MIRNCore::EventData{int32_t(event.Type), 0, event.X, event.Y});
}

// --- data

namespace {
// A path that is already known returns its existing holder, and user and the source position are
// then unused. No load is started or waited for in that case, even with wait set, so check
// MIRNEngine_IsLoadedData. A failed load does not give null here; MIRNEngine_IsLoadError reports
// it.
MIRNEngine_Data* CreateFromFile(const char* path, void* user, const char* file, int line, const char* function,
                                bool wait) {
    if (path == nullptr) return nullptr;
    if (DataHolder* found = DataHolder::Find(path)) return found;
    DataHolder* h = DataHolder::Create(file, line, function);
    if (h == nullptr) return nullptr;
    if (wait) h->LoadSync(path, user);
    else h->LoadAsync(path, user);
    return h;
}
MIRNEngine_Data* CreateFromMemory(const char* name, void* image, uint32_t size, bool copy,
                                  MIRNEngine_NativeTexturePointerAccessor* accessor, const char* file, int line,
                                  const char* function, bool wait) {
    // The lookup comes before the argument check, so a known name returns its holder even with no
    // image and a size of 0.
    if (DataHolder* found = DataHolder::Find(name)) return found;
    if (name == nullptr || image == nullptr || size == 0) return nullptr;
    DataHolder* h = DataHolder::Create(file, line, function);
    if (h == nullptr) return nullptr;
    if (wait) h->LoadSyncFromMemory(name, image, size, copy, accessor);
    else h->LoadAsyncFromMemory(name, image, size, copy, accessor);
    return h;
}
}  // namespace

MIRNEngine_Data* MIRNEngine_CreateData_FromFile(const char* path, void* user, const char* file, int line,
                                                const char* function) {
    return CreateFromFile(path, user, file, line, function, true);
}
MIRNEngine_Data* MIRNEngine_CreateData_FromFile_Async(const char* path, void* user, const char* file, int line,
                                                      const char* function) {
    return CreateFromFile(path, user, file, line, function, false);
}
MIRNEngine_Data* MIRNEngine_CreateData_FromMemory(const char* name, void* image, uint32_t size, bool copy,
                                                  MIRNEngine_NativeTexturePointerAccessor* accessor, const char* file,
                                                  int line, const char* function) {
    return CreateFromMemory(name, image, size, copy, accessor, file, line, function, true);
}
MIRNEngine_Data* MIRNEngine_CreateData_FromMemory_Async(const char* name, void* image, uint32_t size, bool copy,
                                                        MIRNEngine_NativeTexturePointerAccessor* accessor,
                                                        const char* file, int line, const char* function) {
    return CreateFromMemory(name, image, size, copy, accessor, file, line, function, false);
}
MIRNEngine_Data* MIRNEngine_FindData(const char* name) { return DataHolder::Find(name); }
// Gives up a hold on the data through Release instead of destroying the holder directly.
void MIRNEngine_DeleteData(MIRNEngine_Data* data) {
    if (data != nullptr) data->Release();
}
// Null counts as loaded and, in the next function, as an error as well. A host polling after a
// failed create therefore leaves its waiting loop and then sees the error.
bool MIRNEngine_IsLoadedData(MIRNEngine_Data* data) { return data == nullptr || data->IsLoaded(); }
bool MIRNEngine_IsLoadError(MIRNEngine_Data* data) { return data == nullptr || data->IsLoadError(); }
// This and the three queries below return 0 for null data, which the result alone cannot tell from
// a real 0.
int MIRNEngine_GetTotalLife(MIRNEngine_Data* data) {
    return data != nullptr ? int(MIRNCore::GetTotalLife(data->GetObject())) : 0;
}
int MIRNEngine_GetTriggerLife(MIRNEngine_Data* data, int trigger) {
    return data != nullptr ? int(MIRNCore::GetTriggerLife(data->GetObject(), trigger)) : 0;
}
int MIRNEngine_GetTriggerValid(MIRNEngine_Data* data) {
    return data != nullptr ? int(MIRNCore::GetTriggerValid(data->GetObject())) : 0;
}
int MIRNEngine_GetBinderValid(MIRNEngine_Data* data) {
    return data != nullptr ? int(MIRNCore::GetBinderValid(data->GetObject())) : 0;
}
uint32_t MIRNEngine_GetTextureResourceTable(void* image, uint32_t size, const char** names) {
    return MIRNCore::GetTextureResourceTable(image, size, names);
}

// --- instances

MIRNEngine_Instance* MIRNEngine_CreateInstance(MIRNEngine_Data* data,
                                               const MIRNEngine_InstanceCallbackParameters* callbacks, void* user,
                                               const char* sourceFile, int line, const char* function) {
    return InstanceHolder::Create(data, callbacks, user, sourceFile, line, function);
}
void MIRNEngine_DeleteInstance(MIRNEngine_Instance* instance) {
    // A second delete of one handle finds it released or gone: ignored.
    if (InstanceHolder::IsLiveAndReferenced(instance)) instance->Release();
}
// This and the following instance calls test only for null, so unlike delete they need a handle
// that is still live.
void MIRNEngine_Play(MIRNEngine_Instance* instance, float speed, bool flag) {
    if (instance != nullptr) instance->Play(speed, flag);
}
void MIRNEngine_Stop(MIRNEngine_Instance* instance) {
    if (instance != nullptr) instance->Stop();
}
void MIRNEngine_Pause(MIRNEngine_Instance* instance) {
    if (instance != nullptr) instance->Pause();
}
bool MIRNEngine_IsPlaying(MIRNEngine_Instance* instance) { return instance != nullptr && instance->IsPlaying(); }
void MIRNEngine_KickTrigger(MIRNEngine_Instance* instance, int trigger) {
    if (instance != nullptr) instance->KickTrigger(trigger);
}

// In 2D mode the host gives positions in pixels from the top left with y down, and they become
// units from the centre with y up. At 1280 by 720 and 100 pixels per unit, (960, 180) becomes
// (3.2, 1.8); with FlipX set, x becomes -3.2. Rotation, scale and z pass unchanged.
void MIRNEngine_SetTransform(MIRNEngine_Instance* instance, const float* matrix) {
    if (instance == nullptr || matrix == nullptr) return;
    float m[16];
    // Works on a copy, because the caller's matrix is const and the translation is rewritten
    // below.
    std::memcpy(m, matrix, sizeof m);
    if (g_State.mode2D != 0) {
        const MIRNEngine_Viewport2D& v = g_State.viewport;
        const float x = m[12], y = m[13];
        m[12] = ((v.FlipX != 0 ? v.Width - x : x) - v.Width * 0.5f) / v.PixelsPerUnit;
        m[13] = (v.Height * 0.5f - (v.FlipY != 0 ? v.Height - y : y)) / v.PixelsPerUnit;
    }
    instance->SetTransform(m);
}

// No conversion to pixels is made here, so in 2D mode the translation is not in the units
// MIRNEngine_SetTransform takes.
void MIRNEngine_GetTransform(MIRNEngine_Instance* instance, float* matrix) {
    if (instance != nullptr && matrix != nullptr) instance->GetTransform(matrix);
}

void MIRNEngine_SetModulateColor(MIRNEngine_Instance* instance, float r, float g, float b) {
    if (instance != nullptr) instance->SetModulateColor(r, g, b);
}
void MIRNEngine_SetModulateAlpha(MIRNEngine_Instance* instance, float a) {
    if (instance != nullptr) instance->SetModulateAlpha(a);
}
void MIRNEngine_SetSpeed(MIRNEngine_Instance* instance, float speed) {
    if (instance != nullptr) instance->SetSpeed(speed);
}
void MIRNEngine_SetStartFrame(MIRNEngine_Instance* instance, int frame) {
    if (instance != nullptr) instance->SetStartFrame(frame);
}
void MIRNEngine_SetSoftParticleOffset(MIRNEngine_Instance* instance, float value) {
    if (instance != nullptr) instance->SetSoftParticleOffset(value);
}
void MIRNEngine_SetDepthBiasOffset(MIRNEngine_Instance* instance, float value) {
    if (instance != nullptr) instance->SetDepthBiasOffset(value);
}
void MIRNEngine_SetDepthBiasScale(MIRNEngine_Instance* instance, float value) {
    if (instance != nullptr) instance->SetDepthBiasScale(value);
}
void MIRNEngine_SetFogInfluence(MIRNEngine_Instance* instance, float value) {
    if (instance != nullptr) instance->SetFogInfluence(value);
}
void MIRNEngine_SetDrawLayer(MIRNEngine_Instance* instance, MIRNEngine_DrawLayerType layer) {
    if (instance != nullptr) instance->SetDrawLayer(layer);
}
void MIRNEngine_SetDrawPriority(MIRNEngine_Instance* instance, uint8_t priority) {
    if (instance != nullptr) instance->SetDrawPriority(priority);
}
void MIRNEngine_SetDrawableView(MIRNEngine_Instance* instance, MIRNEngine_DrawViewType view, bool enable) {
    if (instance != nullptr) instance->SetDrawableView(view, enable);
}
void MIRNEngine_SetDrawableFlag(MIRNEngine_Instance* instance, uint32_t flags) {
    if (instance != nullptr) instance->SetDrawableFlag(flags);
}
void MIRNEngine_SetShow(MIRNEngine_Instance* instance, uint32_t bit, bool show) {
    if (instance != nullptr) instance->SetShow(bit, show);
}
void MIRNEngine_SetUpdateStopAtHide(MIRNEngine_Instance* instance, bool enable) {
    if (instance != nullptr) instance->SetUpdateStopAtHide(enable);
}
// With a null instance none of the three outputs is written, so give them values beforehand.
void MIRNEngine_GetViewCullingBoundingSphere(MIRNEngine_Instance* instance, bool& enabled, float (&center)[3],
                                             float& radius) {
    if (instance != nullptr) instance->GetViewCullingBoundingSphere(enabled, center, radius);
}
void MIRNEngine_SetViewCullingBoundingSphere(MIRNEngine_Instance* instance, bool enable, float radius) {
    if (instance != nullptr) instance->SetViewCullingBoundingSphere(enable, radius);
}
void MIRNEngine_SetCallbackData(MIRNEngine_Instance* instance, int a, int b) {
    if (instance != nullptr) instance->SetCallbackData(a, b);
}
void MIRNEngine_SetUserData(MIRNEngine_Instance* instance, void* user) {
    if (instance != nullptr) instance->SetUserData(user);
}
void* MIRNEngine_GetUserData(MIRNEngine_Instance* instance) {
    return instance != nullptr ? instance->GetUserData() : nullptr;
}
void MIRNEngine_SetAutoDelete(MIRNEngine_Instance* instance, bool enable) {
    if (instance != nullptr) instance->SetAutoDelete(enable);
}
void MIRNEngine_SetLabelTexture(MIRNEngine_Instance* instance, const char* label,
                                MIRNEngine_TextureInterface* texture) {
    if (instance != nullptr) instance->SetLabelTexture(label, texture);
}
// Follows the rule for data: null is both ready and in error, which ends a polling loop.
bool MIRNEngine_IsLoadedInstance(MIRNEngine_Instance* instance) { return instance == nullptr || instance->IsReady(); }
bool MIRNEngine_IsLoadErrorInstance(MIRNEngine_Instance* instance) {
    return instance == nullptr || instance->IsError();
}
// -1 marks a null instance, so that it differs from one using no memory.
int MIRNEngine_GetUsingSystemMemory(MIRNEngine_Instance* instance) {
    return instance != nullptr ? instance->GetUsingSystemMemory() : -1;
}
int MIRNEngine_GetUsingVideoMemory(MIRNEngine_Instance* instance) {
    return instance != nullptr ? instance->GetUsingVideoMemory() : -1;
}

// --- textures, memory and device

MIRNEngine_TextureInterface* MIRNEngine_CreateTextureDirect(void* nativeTexture, uint32_t surfaceCount) {
    // Textures need the device, so this and MIRNEngine_CreateTexture return null when the start
    // created none.
    return g_State.device != nullptr ? g_State.device->CreateTextureDirect(nativeTexture, surfaceCount) : nullptr;
}
MIRNEngine_TextureInterface* MIRNEngine_CreateTexture(void* image, uint32_t size) {
    return g_State.device != nullptr ? g_State.device->CreateTexture(static_cast<unsigned char*>(image), size)
                                     : nullptr;
}
// Release gives back one reference, so each MIRNEngine_AddReferenceTexture needs a release of its
// own beside the one for creation.
void MIRNEngine_ReleaseTexture(MIRNEngine_TextureInterface* texture) {
    if (texture != nullptr) texture->Release();
}
void MIRNEngine_AddReferenceTexture(MIRNEngine_TextureInterface* texture) {
    if (texture != nullptr) texture->AddReference();
}
// Host allocations made here carry a fixed label, which sets them apart from the engine's labelled
// blocks.
void* MIRNEngine_Allocate(uint32_t size, const char* sourceFile, uint32_t line) {
    return Allocator::Allocate(size, MIRNCore::eMemoryAllocationType_Normal, sourceFile, line, "EXTERNAL");
}
void MIRNEngine_Deallocate(void* p) { Allocator::Deallocate(p); }
// The label comes before the source position here but last in Allocator::Allocate; keep the order
// in mind when editing, since both are plain strings and the compiler would accept a swap.
void* MIRNEngine_MemoryAllocate(uint32_t size, MIRNEngine_MemoryAllocationType type, const char* label,
                                const char* sourceFile, uint32_t line) {
    return Allocator::Allocate(size, MIRNCore::eMemoryAllocationType(type), sourceFile, line, label);
}
// Does the same as MIRNEngine_Deallocate, so a block from either allocating function may be freed
// by either.
void MIRNEngine_MemoryDeallocate(void* p) { Allocator::Deallocate(p); }
uint32_t MIRNEngine_GetAllocatedSize() { return Allocator::GetAllocatedSize(); }
GraphicsDeviceBase* MIRNEngine_GetGraphicsDevice() { return g_State.device; }
// The caller provides room for three ints: vertex, index and texture bytes in that order, all 0
// without a device. These are the device's own counts, with no baseline taken off as in the
// profile text.
void MIRNEngine_GetGPUResourceMemory(int* out) {
    if (out == nullptr) return;
    const GraphicsDeviceBase* d = g_State.device;
    out[0] = d != nullptr ? int(d->GetAllocatedVertexMemory()) : 0;
    out[1] = d != nullptr ? int(d->GetAllocatedIndexMemory()) : 0;
    out[2] = d != nullptr ? int(d->GetAllocatedTextureMemory()) : 0;
}
void MIRNEngine_OnLostDevice() { MIRNCore::OnDeviceLostEvent(); }
void MIRNEngine_OnResetDevice() { MIRNCore::OnDeviceRestoreEvent(); }
void MIRNEngine_BackupState() {
    if (g_State.device != nullptr) g_State.device->BackupStateNested();
}
void MIRNEngine_RestoreState() {
    if (g_State.device != nullptr) g_State.device->RestoreStateNested();
}
void MIRNEngine_SetReversedCullFace(bool) {}

// --- callbacks, settings, loader, profile and editor link

void MIRNEngine_RegisterSoundCallback(MIRNEngine_OnLoadSoundCallback load, MIRNEngine_OnUnloadSoundCallback unload,
                                      MIRNEngine_OnPlaySoundCallback play, MIRNEngine_OnStopSoundCallback stop) {
    SetOnLoadSoundCallbackProc(load);
    SetOnUnloadSoundCallbackProc(unload);
    SetOnPlaySoundCallbackProc(play);
    SetOnStopSoundCallbackProc(stop);
}
void MIRNEngine_RegisterCollisionCallback(MIRNEngine_RequestCollisionCheckCallback request,
                                          MIRNEngine_ReleaseCollisionCheckCallback release) {
    SetRequestCollisionCheckProc(request);
    SetReleaseCollisionCheckProc(release);
}
void MIRNEngine_UnitPositionNotificationCallback(MIRNEngine_UnitPositionNotificationProc callback) {
    SetUnitPositionNotificationProc(callback);
}
void MIRNEngine_SetLowSpecMode(bool enable) { MIRNCore::SetLowSpecMode(enable); }
bool MIRNEngine_GetLowSpecMode() { return MIRNCore::GetLowSpecMode(); }
void MIRNEngine_SetDistanceFadeEnable(bool enable) { MIRNCore::SetDistanceFadeEnable(enable); }
bool MIRNEngine_GetDistanceFadeEnable() { return MIRNCore::GetDistanceFadeEnable(); }
const char* MIRNEngine_GetRevisionInformation() { return MIRNCore::GetRevisionInformation(); }
bool MIRNEngine_UpdateResourceLoader() { return ResourceLoader::Execute(); }
uint32_t MIRNEngine_GetResourceLoaderQueueCount() { return ResourceLoader::GetQueueCount(); }
void MIRNEngine_GetProfileInfo(MIRN_ProfileInfo* info) {
    if (info != nullptr) std::memset(info, 0, sizeof *info);
}

void MIRNEngine_GetProfileString(char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0) return;
    // Append finds its place by measuring the text, so the buffer must begin as an empty string.
    buffer[0] = '\0';
    MIRN_ProfileInfo p;
    MIRNEngine_GetProfileInfo(&p);
    uint32_t drawCalls = 0, polygons = 0;
    for (int i = 0; i < 16; ++i) {
        drawCalls += p.DrawCallCount[i];
        polygons += p.PolygonCount[i];
    }
    Append(buffer, size, "Total DrawCall : %3u\r\n", drawCalls);
    Append(buffer, size, "Polygon        : %6u\r\n", polygons);
    Append(buffer, size, "Data Count     : %4u/%4u\r\n", p.DataCount, p.DataMaxCount);
    Append(buffer, size, "Instance Count : %4u/%4u\r\n", p.InstanceCount, p.InstanceMaxCount);
    Append(buffer, size, "Playing Count  : %4u/%4u\r\n", p.PlayingCount, p.InstanceCount);
    Append(buffer, size, "View Culling   : %4u/%4u\r\n", p.CulledCount, p.ConsideredCount);
    Append(buffer, size, "Unit Count     : %6u/%6u\r\n", p.UnitCount, p.UnitMaxCount);
    // The entries refer to areas inside p and do not copy them, so p must outlive the table. Each
    // format has to take exactly three doubles, used, total and peak in KB, because the loop
    // passes those for every row.
    const struct {
        const char* format;
        const MIRN_AreaProfile& area;
    } areas[] = {
        {"Unit Memory    : %9.3lf/%9.3lfKB (%.3lfKB)\r\n", p.Unit},
        {"Cache Memory   : %9.3lf/%9.3lfKB (%.3lfKB)\r\n", p.Cache},
        {"Command Memory : %9.3lf/%9.3lfKB (%.3lfKB)\r\n", p.Command},
        {"Vertex Memory  : %9.3lf/%9.3lfKB (%.3lfKB)\r\n", p.Vertex},
        {"Index Memory   : %9.3lf/%9.3lfKB (%.3lfKB)\r\n", p.Index},
    };
    for (const auto& a : areas)
        Append(buffer, size, a.format, double(float(a.area.Used) / 1024.0f), double(float(a.area.Total) / 1024.0f),
               double(float(a.area.Peak) / 1024.0f));
    const GraphicsDeviceBase* d = g_State.device;
    // The difference is taken in 64-bit signed arithmetic, so a count below the baseline prints as
    // negative instead of wrapping: 1000 - 2000 gives -0.977KB. Texture and total have no
    // baseline.
    const float vertex = d != nullptr ? float(int64_t(d->GetAllocatedVertexMemory()) - g_State.gpuVertexBaseline) : 0;
    const float index = d != nullptr ? float(int64_t(d->GetAllocatedIndexMemory()) - g_State.gpuIndexBaseline) : 0;
    const float texture = d != nullptr ? float(d->GetAllocatedTextureMemory()) : 0;
    const float total = d != nullptr ? float(d->GetAllocatedMemory()) : 0;
    // The figures after the slash in these four lines are fixed numbers, not measurements. Vertex
    // and index are shown in KB, texture and total in MB.
    Append(buffer, size, "GPU:Vertex  : %9.3lfKB/%9.3lfKB\r\n", double(vertex / 1024.0f), 4096.0);
    Append(buffer, size, "GPU:Index   : %9.3lfKB/%9.3lfKB\r\n", double(index / 1024.0f), 256.0);
    Append(buffer, size, "GPU:Texture : %9.3lfMB/%9.3lfMB\r\n", double(texture / 1048576.0f), 16.0);
    Append(buffer, size, "GPU:Buffer  : %9.3lfMB/%9.3lfMB\r\n", double(total / 1048576.0f), 32.0);
    Append(buffer, size, "-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n");
    // Gets the start of the buffer and its full size, not the remaining part, so it has to find
    // the end of the text itself.
    InstanceHolder::DrawDebugInfoString(buffer, size);
}

void MIRNEngine_DrawDebugInfo(MIRNEngine_DebugDrawType, bool, int, int, int, int, int, int, int, int) {}
void MIRNEngine_StartCommunicator(uint16_t) {}
bool MIRNEngine_IsConnectedFromEditor() { return false; }
// The result is a string literal: never null, and not to be freed by the host.
const char* MIRNEngine_GetRuntimeConnectedFileName() { return ""; }
void MIRNEngine_FlushCommunicatorCache() {}
