// The instance table: creation, the requests that only change an entry, and
// the state handlers that build and destroy trees.
#include "Core/Engine/EngineInstance.h"

#include <algorithm>
#include <cstring>

#include "Core/Engine/Runtime/Package.h"

namespace MIRNCore {
namespace {

// Keeps a fixed table of instance entries threaded on a free list and a used list, and hands out
// handles made of a slot and a serial. Host functions look the handle up and mostly just change
// the entry: a state request, a dirty flag or a stored value. The Engine members then carry out
// those requests, building a tree in Play, tearing it down in Stop and returning the slot in
// DeleteInstance. The mutex guards the lists and the count, while lookups and the setters run
// without it. A play request must be carried out before the calls that read the tree have anything
// to answer.
class InstanceLock {
public:
    // Keeps the work data pointer it locked, so the destructor unlocks the same mutex. The work
    // data must exist before one of these is made.
    InstanceLock() : m_pWork(Engine::m_pWorkData) { pthread_mutex_lock(&m_pWork->instanceMutex); }
    ~InstanceLock() { pthread_mutex_unlock(&m_pWork->instanceMutex); }

private:
    Engine::WorkData* m_pWork;
};

// Null both when the entry has no object yet and when its object carries no package, so callers
// need a single test.
const Runtime::Package* PackageOf(const InstanceHolder* h) {
    return h->m_pObject != nullptr ? h->m_pObject->m_pPackage : nullptr;
}

// Runs f on the entry if the handle still resolves and does nothing otherwise, which gives the
// setters below their behaviour on stale handles.
template <typename F>
void WithInstance(Instance i, F f) {
    if (InstanceHolder* h = Engine::GetInstanceHolder(i)) f(*h);
}

// May clear the entry and put it on the free list, so a caller must not touch h afterwards. Play
// and Stop therefore call it as their last step.
void ReleaseWhenDeleteOnStop(InstanceHolder* h) {
    if ((h->m_Flags & eInstanceFlag_DeleteOnStop) != 0) Engine::DeleteInstance(h);
}

}  // namespace

InstanceHolder* Engine::GetInstanceHolder(Instance i) {
    WorkData* w = m_pWorkData;
    // Serial 0 is what a cleared entry holds, so a null handle must be turned away here or it
    // would match a free slot.
    if (w == nullptr || i.m_Serial == 0 || i.m_SlotIndex >= w->parameter.InstanceMaxCount) return nullptr;
    InstanceHolder* h = &w->instanceTable[i.m_SlotIndex];
    // A reused slot carries a newer serial: a handle {5, 9} fails once slot 5 has been given out
    // again with serial 12. An entry waiting for deletion is hidden too, so no later request can
    // replace its state.
    if (h->m_Serial != i.m_Serial || h->m_State == eInstanceState_DeleteRequested) return nullptr;
    return h;
}

Instance Engine::CreateInstance(Object object, IInstanceListenner* listener) {
    WorkData* w = m_pWorkData;
    ObjectHolder* o = GetObjectHolder(object);
    if (o == nullptr) return {0, 0};
    InstanceHolder* h;
    {
        InstanceLock lock;
        h = w->instanceFreeList;
        if (h == nullptr) return {0, 0};
        // The link has to be read before the memset below wipes it. The slot index is saved across
        // the memset for the same reason, since it is fixed for the life of the table.
        w->instanceFreeList = h->m_pNext;
        const uint32_t slot = h->m_SlotIndex;
        std::memset(static_cast<void*>(h), 0, sizeof *h);
        h->m_SlotIndex = slot;
        // The new entry goes to the end of the used list; its own next link is already null from
        // the memset.
        h->m_pPrev = w->instanceUsedLast;
        if (w->instanceUsedLast != nullptr) w->instanceUsedLast->m_pNext = h;
        else w->instanceUsedFirst = h;
        w->instanceUsedLast = h;
        h->m_State = eInstanceState_Idle;
        // The memset left the matrix all zero, so setting the diagonal makes it the identity with
        // no translation.
        for (int r = 0; r < 3; ++r) h->m_Transform[r][r] = 1.0f;
        for (float& c : h->m_ModulateColor) c = 1.0f;
        h->m_Speed = 1.0f;
        h->m_DepthBiasScale = 1.0f;
        // All flag bits and all 16 view bits start set, so a new instance is excluded from nothing
        // until the host narrows them.
        h->m_DrawableFlags = 0xFFFFFFFFu;
        h->m_DrawableViews = 0xFFFF;
        // Wraps from 0xFFFFFFFF to 1 and so skips 0, which is kept for null handles and free
        // entries.
        w->instanceSerial = w->instanceSerial == 0xFFFFFFFFu ? 1 : w->instanceSerial + 1;
        h->m_Serial = w->instanceSerial;
        ++w->instanceCount;
    }
    const Instance handle = {h->m_SlotIndex, h->m_Serial};
    h->m_pListenner = listener;
    // The callback comes after the lock is released, and the handle already resolves in it. The
    // object is not attached yet, however, and the package defaults below replace a draw layer set
    // from inside it.
    if (listener != nullptr) {
        listener->AddReference();
        listener->OnCreate(handle);
    }
    if (const Runtime::Package* p = o->m_pPackage) {
        if (p->GetSkipUpdateAtHidden()) h->m_Flags2 |= kInstanceFlag2_StopUpdateAtHide;
        // Type 1 alone turns culling on at creation. For the other types it stays off until
        // SetViewCullingBoundingSphere decides.
        if (p->GetFrustumCullingType() == 1) h->m_Flags |= eInstanceFlag_CullingEnabled;
        h->m_CullingCenter[0] = p->GetBoundingCenterX();
        h->m_CullingCenter[1] = p->GetBoundingCenterY();
        h->m_CullingCenter[2] = p->GetBoundingCenterZ();
        h->m_CullingRadius = p->GetBoundingRadius();
        h->m_DrawLayer = uint8_t(p->GetDrawLayer());
    }
    h->m_pObject = o;
    // The instance holds its object for as long as it lives; DeleteInstance answers this with
    // DeleteDataObject.
    ++o->m_ReferenceCount;
    return handle;
}

// Clears the pointer as well, because IsDrawing, GetCurrentFrameCount and the setters take a
// non-null pointer to mean a live tree.
void Engine::DestroyTree(InstanceHolder* h) {
    InstanceAllocator::Delete(h->m_pPackageInstance);
    h->m_pPackageInstance = nullptr;
}

// Works in two locked steps with the callbacks in between. The entry leaves the used list first,
// and joins the free list only when the tree, the object and the listener are finished with, so
// CreateInstance cannot hand the slot out halfway.
void Engine::DeleteInstance(InstanceHolder* h) {
    WorkData* w = m_pWorkData;
    const Instance handle = {h->m_SlotIndex, h->m_Serial};
    {
        InstanceLock lock;
        if (h->m_pPrev != nullptr) h->m_pPrev->m_pNext = h->m_pNext;
        else w->instanceUsedFirst = h->m_pNext;
        if (h->m_pNext != nullptr) h->m_pNext->m_pPrev = h->m_pPrev;
        else w->instanceUsedLast = h->m_pPrev;
    }
    IInstanceListenner* listener = h->m_pListenner;
    // The lock is not held here, so a listener that creates an instance does not meet a mutex its
    // own thread has locked. The handle was copied beforehand and is passed while the listener's
    // reference is still held.
    if (listener != nullptr) listener->OnDelete(handle);
    DestroyTree(h);
    if (h->m_pObject != nullptr) DeleteDataObject(h->m_pObject);
    if (listener != nullptr) listener->Release();
    InstanceLock lock;
    const uint32_t slot = h->m_SlotIndex;
    // Zeroing the serial makes the remaining handles to this slot stale at once.
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    h->m_SlotIndex = slot;
    h->m_pNext = w->instanceFreeList;
    w->instanceFreeList = h;
    if (w->instanceCount > 0) --w->instanceCount;
}

// Carries out a stop request. With DeleteOnStop set the entry itself is gone on return.
void Engine::Stop(InstanceHolder* h) {
    DestroyTree(h);
    h->m_State = eInstanceState_Idle;
    ReleaseWhenDeleteOnStop(h);
}

namespace {

float RowLengthSq(const Matrix3x4& m, int r) {
    return m.m[r][0] * m.m[r][0] + m.m[r][1] * m.m[r][1] + m.m[r][2] * m.m[r][2];
}

// The package's bounding sphere carried into the tree's world space.
void UpdateWorldCullingSphere(InstanceHolder* h, const PackageInstance& root, const Interface::IPackage& p) {
    const Matrix3x4& w = root.GetWorldMatrix();
    float longest = RowLengthSq(w, 0);
    if (RowLengthSq(w, 1) > longest) longest = RowLengthSq(w, 1);
    if (RowLengthSq(w, 2) > longest) longest = RowLengthSq(w, 2);
    // Rows 0 to 2 are the scaled axes, so the longest one gives a radius that covers uneven
    // scaling. Scales of 1, 2 and 3 give squares 1, 4 and 9, and the radius grows about three
    // times. Comparing squares leaves one root to take.
    h->m_WorldCullingRadius = h->m_CullingRadius * ApproxSqrt(longest);
    const float cx = p.GetBoundingCenterX(), cy = p.GetBoundingCenterY(), cz = p.GetBoundingCenterZ();
    for (int c = 0; c < 3; ++c)
        h->m_WorldCullingCenter[c] = cx * w.m[0][c] + cy * w.m[1][c] + cz * w.m[2][c] + w.m[3][c];
}

Matrix3x4 TransformOf(const InstanceHolder* h) {
    Matrix3x4 m;
    std::memcpy(m.m, h->m_Transform, sizeof m.m);
    return m;
}

}  // namespace

// Hands the host's transform and colour to the tree, and does nothing without one. Dirty flags
// spare the work when neither has changed; billboard packages ignore the transform flag because
// the camera may have moved.
void Engine::ApplyParameters(InstanceHolder* h) {
    PackageInstance* root = h->m_pPackageInstance;
    if (root == nullptr) return;
    const Interface::IPackage& p = *root->m_pPackageData;
    const Matrix3x4 transform = TransformOf(h);
    if (p.GetCameraBillboard()) {
        // Turned towards the camera every frame, whether or not the host
        // moved it. LookAt always gives a frame, so there is no fallback.
        const Renderer::WorkData* r = Renderer::m_pWorkData;
        const Vector3 target = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
        const Vector3 up =
            r != nullptr
                ? Renderer::ParticleBillboardMatrix(eRenderingCoordinateType(p.GetRenderingCoordinateType())).Row(1)
                : Vector3::Y;
        Matrix3x4 look;
        Matrix3x4::LookAt(look, transform.Row(3), target, up);
        // LookAt gives a pure rotation, so the host's scale is put back row by row from the row
        // lengths. Just the position and the scale of the host matrix survive: its rotation is
        // dropped, and so is any mirroring, as a length has no sign.
        for (int row = 0; row < 3; ++row) look.SetRow(row, look.Row(row) * ApproxSqrt(RowLengthSq(transform, row)));
        root->SetWorldMatrix(look);
        UpdateWorldCullingSphere(h, *root, p);
        h->m_Flags &= uint8_t(~eInstanceFlag_TransformDirty);
    } else if ((h->m_Flags & eInstanceFlag_TransformDirty) != 0) {
        root->SetWorldMatrix(transform);
        UpdateWorldCullingSphere(h, *root, p);
        h->m_Flags &= uint8_t(~eInstanceFlag_TransformDirty);
    }
    if ((h->m_Flags & eInstanceFlag_ColorDirty) != 0) {
        const Vector4 c = {h->m_ModulateColor[0], h->m_ModulateColor[1], h->m_ModulateColor[2], h->m_ModulateColor[3]};
        root->SetModulateColor(c);
        h->m_Flags &= uint8_t(~eInstanceFlag_ColorDirty);
    }
}

// Carries out a play request from scratch, so playing a running instance restarts it. After an
// early exit with DeleteOnStop set, h has been released.
void Engine::Play(InstanceHolder* h) {
    DestroyTree(h);
    const Runtime::Package* p = PackageOf(h);
    if (p == nullptr) {
        h->m_State = eInstanceState_Idle;
        return ReleaseWhenDeleteOnStop(h);
    }
    // A fixed seed repeats the same effect at each play and leaves the engine's generator
    // untouched; otherwise the seed is its next number.
    const uint32_t seed = p->GetFixedRandomSeed() ? p->GetRandomSeed() : m_pWorkData->random.Next();
    const InstanceCreateParameter parameter = {
        nullptr, 0.0f, 0.0f, 1.0f, h->m_Life > 1.0f ? h->m_Life : 1.0f,
        p->GetExitModeType() == 0 ? eLifeControlType_LifeAndChildren : eLifeControlType_Endless};
    PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, h->m_pListenner, seed);
    if (root == nullptr) return;  // pool empty: retried at the next update
    h->m_pPackageInstance = root;
    // A tree that is dead straight after construction is handled like a missing package: back to
    // idle, and deleted if the flag asks for it.
    if (!root->IsAlive()) {
        DestroyTree(h);
        h->m_State = eInstanceState_Idle;
        return ReleaseWhenDeleteOnStop(h);
    }
    // The new tree has not received the host's values, so both flags are forced on; without them a
    // transform set before an earlier play would be lost.
    h->m_Flags |= eInstanceFlag_TransformDirty | eInstanceFlag_ColorDirty;
    ApplyParameters(h);
    // The identifiers and the layer are copied before OnCreate, so they are in place when it runs.
    root->m_HostIdentifiers[0] = h->m_CallbackData[0];
    root->m_HostIdentifiers[1] = h->m_CallbackData[1];
    root->m_DrawLayer = h->m_DrawLayer;
    root->OnCreate();
    h->m_Flags &= uint8_t(~(eInstanceFlag_HasProjectionParticle | eInstanceFlag_HasPolygonParticle));
    if (p->GetProjectionParticle()) h->m_Flags |= eInstanceFlag_HasProjectionParticle;
    if (p->GetPolygonParticle()) h->m_Flags |= eInstanceFlag_HasPolygonParticle;
    // A Pause that came while the play was pending takes effect here and is then used up, so it
    // does not carry over to the next play.
    h->m_State = (h->m_Flags & eInstanceFlag_PausePending) != 0 ? eInstanceState_Paused : eInstanceState_Playing;
    h->m_Flags &= uint8_t(~eInstanceFlag_PausePending);
    // Runs the tree ahead by whole frames of 1.0 before it is first seen, even if it starts
    // paused. A start frame of 30 costs 30 full updates within this call, and zero or less costs
    // none. Nothing is drawn meanwhile, so the drawn count is reset in each round.
    for (int32_t i = 0; i < h->m_StartFrame; ++i) {
        root->SetupUpdate(1.0f);
        root->Update();
        root->m_DrawnCount = 0;
        root->UpdatePost();
    }
}

Instance CreateInstance(Object object, IInstanceListenner* listener) { return Engine::CreateInstance(object, listener); }

void DeleteInstance(Instance i) {
    // Merely marks the entry. The handle stops resolving at once, while the tree and the slot
    // remain until the engine deletes them.
    WithInstance(i, [](InstanceHolder& h) { h.m_State = eInstanceState_DeleteRequested; });
}

void Play(Instance i, float speed, bool loop) {
    WithInstance(i, [&](InstanceHolder& h) {
        h.m_Speed = speed;
        h.m_State = eInstanceState_PlayRequested;
        // Triggers queued for the previous run must not fire in the new one.
        h.m_TriggerQueueCount = 0;
        h.m_Flags = uint8_t(loop ? h.m_Flags | eInstanceFlag_Loop : h.m_Flags & ~eInstanceFlag_Loop);
    });
}

void Stop(Instance i) {
    WithInstance(i, [](InstanceHolder& h) {
        if (h.m_State == eInstanceState_Paused || h.m_State == eInstanceState_Playing)
            h.m_State = eInstanceState_StopRequested;
        else if (h.m_State == eInstanceState_PlayRequested)
            h.m_State = eInstanceState_Idle;
        h.m_TriggerQueueCount = 0;
    });
}

void Pause(Instance i) {
    WithInstance(i, [](InstanceHolder& h) {
        if (h.m_State == eInstanceState_Playing) h.m_State = eInstanceState_Paused;
        else if (h.m_State == eInstanceState_Paused) h.m_State = eInstanceState_Playing;
        else if (h.m_State == eInstanceState_PlayRequested) h.m_Flags |= eInstanceFlag_PausePending;
    });
}

bool IsPlaying(Instance i) {
    const InstanceHolder* h = Engine::GetInstanceHolder(i);
    // Already true right after a play request, before a tree exists, and false as soon as a stop
    // is requested.
    return h != nullptr && (h->m_State == eInstanceState_Paused || h->m_State == eInstanceState_Playing ||
                            h->m_State == eInstanceState_PlayRequested);
}

bool IsDrawing(Instance i) {
    const InstanceHolder* h = Engine::GetInstanceHolder(i);
    return h != nullptr && h->m_pPackageInstance != nullptr && h->m_pPackageInstance->m_DrawnCount != 0;
}

float GetCurrentFrameCount(Instance i) {
    const InstanceHolder* h = Engine::GetInstanceHolder(i);
    return h != nullptr && h->m_pPackageInstance != nullptr ? h->m_pPackageInstance->GetTime().frame : 0.0f;
}

namespace {
// Rebuilds the object's handle for the object overloads below. A stale instance or one without an
// object gives {0, 0}.
Object ObjectOf(Instance i) {
    const InstanceHolder* h = Engine::GetInstanceHolder(i);
    return h != nullptr && h->m_pObject != nullptr ? Object{h->m_pObject->m_SlotIndex, h->m_pObject->m_Serial}
                                                   : Object{0, 0};
}
}  // namespace

uint32_t GetTotalLife(Instance i) { return GetTotalLife(ObjectOf(i)); }
uint32_t GetTriggerValid(Instance i) { return GetTriggerValid(ObjectOf(i)); }
uint32_t GetBinderValid(Instance i) { return GetBinderValid(ObjectOf(i)); }
uint32_t GetTriggerLife(Instance i, int n) { return GetTriggerLife(ObjectOf(i), n); }
int32_t GetUsingSystemMemory(Instance i) { return GetUsingSystemMemory(ObjectOf(i)); }
int32_t GetUsingVideoMemory(Instance i) { return GetUsingVideoMemory(ObjectOf(i)); }

void SetTransform(Instance i, const Matrix4x4& m) {
    WithInstance(i, [&](InstanceHolder& h) {
        // The fourth column is dropped, so the matrix is taken as affine with its translation in
        // row 3.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) h.m_Transform[r][c] = m.m[r][c];
        h.m_Flags |= eInstanceFlag_TransformDirty;
    });
}
void SetModulateColor(Instance i, float r, float g, float b, float a) {
    WithInstance(i, [&](InstanceHolder& h) {
        const float c[4] = {r, g, b, a};
        std::memcpy(h.m_ModulateColor, c, sizeof c);
        h.m_Flags |= eInstanceFlag_ColorDirty;
    });
}
void SetSpeed(Instance i, float v) { WithInstance(i, [&](InstanceHolder& h) { h.m_Speed = v; }); }
void SetStartFrame(Instance i, int v) { WithInstance(i, [&](InstanceHolder& h) { h.m_StartFrame = v; }); }
void SetSoftParticleOffset(Instance i, float v) { WithInstance(i, [&](InstanceHolder& h) { h.m_SoftParticleOffset = v; }); }
void SetDepthBiasOffset(Instance i, float v) { WithInstance(i, [&](InstanceHolder& h) { h.m_DepthBiasOffset = v; }); }
void SetDepthBiasScale(Instance i, float v) { WithInstance(i, [&](InstanceHolder& h) { h.m_DepthBiasScale = v; }); }
void SetFogInfluence(Instance i, float v) { WithInstance(i, [&](InstanceHolder& h) { h.m_FogInfluence = v; }); }
void SetDrawableView(Instance i, eDrawViewType view, bool on) {
    WithInstance(i, [&](InstanceHolder& h) {
        // The unsigned cast also turns a negative view away. View 3 has the bit 0x0008, so
        // switching it off takes 0xFFFF to 0xFFF7.
        if (uint32_t(view) >= 16) return;
        const uint16_t bit = uint16_t(1u << uint32_t(view));
        h.m_DrawableViews = uint16_t(on ? h.m_DrawableViews | bit : h.m_DrawableViews & ~bit);
    });
}
void SetDrawableFlag(Instance i, uint32_t v) { WithInstance(i, [&](InstanceHolder& h) { h.m_DrawableFlags = v; }); }
void SetVisibility(Instance i, uint16_t v) { WithInstance(i, [&](InstanceHolder& h) { h.m_Visibility = v; }); }
void SetDrawLayer(Instance i, eDrawLayerType layer) {
    WithInstance(i, [&](InstanceHolder& h) {
        h.m_DrawLayer = uint8_t(layer);
        // Play copies the layer only when it builds the tree, so a running tree has to be told
        // directly.
        if (h.m_pPackageInstance != nullptr) h.m_pPackageInstance->m_DrawLayer = uint8_t(layer);
    });
}
void SetDrawPriority(Instance i, uint8_t v) { WithInstance(i, [&](InstanceHolder& h) { h.m_DrawPriority = v; }); }
void SetCallbackData(Instance i, int a, int b) {
    WithInstance(i, [&](InstanceHolder& h) {
        h.m_CallbackData[0] = a;
        h.m_CallbackData[1] = b;
        if (h.m_pPackageInstance != nullptr) {
            h.m_pPackageInstance->m_HostIdentifiers[0] = a;
            h.m_pPackageInstance->m_HostIdentifiers[1] = b;
        }
    });
}
void SetUpdateStopAtHide(Instance i, bool enable) {
    WithInstance(i, [&](InstanceHolder& h) {
        h.m_Flags2 = uint8_t(enable ? h.m_Flags2 | kInstanceFlag2_StopUpdateAtHide
                                    : h.m_Flags2 & ~kInstanceFlag2_StopUpdateAtHide);
    });
}
void SetLabelTexture(Instance i, const char* label, ITexture* texture) {
    WithInstance(i, [&](InstanceHolder& h) {
        // The texture is set on the package of the object, so other instances made from the same
        // object are affected too.
        if (h.m_pObject != nullptr && h.m_pObject->m_pPackage != nullptr)
            h.m_pObject->m_pPackage->SetLabelTexture(label, texture);
    });
}
void KickTrigger(Instance i, int n) {
    WithInstance(i, [&](InstanceHolder& h) {
        // Numbers out of range are ignored, and so are triggers that arrive when the queue is
        // full.
        if (n >= 1 && n <= int(kTriggerCount) && h.m_TriggerQueueCount < kTriggerQueueSize)
            h.m_TriggerQueue[h.m_TriggerQueueCount++] = uint8_t(n);
    });
}
void GetProcessingTime(Instance i, uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) {
    WithInstance(i, [&](InstanceHolder&) { a = b = c = d = 0; });
}

void GetViewCullingBoundingSphere(Instance i, bool& enabled, float (&center)[3], float& radius) {
    WithInstance(i, [&](InstanceHolder& h) {
        enabled = (h.m_Flags & eInstanceFlag_CullingEnabled) != 0;
        // With culling off, center and radius keep whatever the caller had in them.
        if (!enabled) return;
        std::memcpy(center, h.m_WorldCullingCenter, sizeof center);
        radius = h.m_WorldCullingRadius;
    });
}

void SetViewCullingBoundingSphere(Instance i, bool enable, float radius) {
    WithInstance(i, [&](InstanceHolder& h) {
        const Runtime::Package* p = PackageOf(&h);
        const uint32_t t = p != nullptr ? p->GetFrustumCullingType() : 0;
        const bool defaultCulling = Engine::m_pWorkData->parameter.DefaultCullingEnable != 0;
        // The package has the first say: type 2 refuses culling, type 1 allows it, and any other
        // type follows the engine's default switch.
        const bool on = enable && t != 2 && (t == 1 || defaultCulling);
        h.m_Flags = uint8_t(on ? h.m_Flags | eInstanceFlag_CullingEnabled : h.m_Flags & ~eInstanceFlag_CullingEnabled);
        if (!on) return;
        // A positive radius from the host wins. Otherwise type 1 takes the package's radius, and p
        // cannot be null there because a missing package counts as type 0; other types take the
        // engine's default radius.
        if (radius > 0.0f) h.m_CullingRadius = radius;
        else h.m_CullingRadius = t == 1 ? p->GetBoundingRadius() : Engine::m_pWorkData->parameter.DefaultCullingRadius;
    });
}

void SetMeasuresInstanceProcessingTime(bool) {}
void SetEnableRendererProfile(bool) {}

void StartCommunicator(const CommunicatorInitializeParameter&) {}
void FlushCommunicatorCache() {}
bool IsConnectedFromEditor() { return false; }
void Play_CommunicatorInstance(float, bool) {}
void Stop_CommunicatorInstance() {}
bool IsPlaying_CommunicatorInstance() { return false; }
float GetCurrentFrameCount_CommunicatorInstance() { return 0.0f; }
void SetWorldMatrix_CommunicatorInstance(const Matrix4x4&) {}
// Writes the identity, so the caller gets a usable matrix although no editor is linked.
void GetWorldMatrix_CommunicatorInstance(Matrix4x4& m) { m = Matrix4x4::IDENTITY; }
void SetPlayTimeLength_CommunicatorInstance(int) {}
const char* GetRuntimeConnectedFileName() { return ""; }

}  // namespace MIRNCore
