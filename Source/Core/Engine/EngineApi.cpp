/*
 * Draws the listed effect instances and turns pointer input into event timelines on units. A draw
 * call filters a layer's list or the projection list, packs priority, depth and slot or layer into
 * one key, sorts, and hands the survivors to the renderer one package at a time. Units register
 * for input during their update, the host queues events, and the set-up of the input view resolves
 * both. SetupDrawByView has to come before the draws of a view, because it replaces the one shared
 * frustum that culling reads. State lives in the work blocks of Engine and Renderer.
 */
#include "Core/Engine/EngineApi.h"

#include <algorithm>
#include <cstring>

#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/HitChecker.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/Math/FloatToInteger.h"

namespace MIRNCore {
namespace {

// Equals (10000 + 0) * 10000, the value DepthKey computes for depth 0, so unsorted instances all
// tie on depth and the remaining key fields decide their order.
constexpr uint64_t kConstantDepthKey = 100000000u;  // the key of depth 0
// Forty bits, the width of key bits 16..55; a wider depth value would spill into the priority
// byte.
constexpr uint64_t kDepthKeyMask = (uint64_t(1) << 40) - 1;

// The helpers below dereference both work blocks unchecked, so a public entry point that reaches
// them has to pass this test first.
bool Ready() { return Engine::m_pWorkData != nullptr && Renderer::m_pWorkData != nullptr; }

// With no camera position set, distances are measured from the world origin.
Vector3 CameraPosition() {
    const Vector3* p = Renderer::m_pWorkData->m_pCameraPosition;
    return p != nullptr ? *p : Vector3::ZERO;
}

// Conditions 1 to 5: the cheap ones, all the try calls look at.
bool PassesFlags(const InstanceHolder* h, uint32_t view, uint32_t flags) {
    // Nonzero means hidden: a single set bit in m_Visibility is enough to reject the instance.
    if (h->m_Visibility != 0) return false;
    // m_DrawableViews has 16 bits, so the range test comes first; it also keeps the shift within
    // the width of the integer.
    if (view >= 16 || (h->m_DrawableViews & (1u << view)) == 0) return false;
    if ((h->m_DrawableFlags & flags) == 0) return false;
    // Written as a negated "greater than" so that a NaN alpha is rejected along with a nearly
    // transparent one.
    if (!(h->m_ModulateColor[3] > 0.001f)) return false;
    const PackageInstance* root = h->m_pPackageInstance;
    // The null test here is what lets DepthKey and DrawPackage use m_pPackageInstance without
    // checking it again.
    return root != nullptr && root->m_DistanceFadedOut == 0;
}

// Condition 6: far instances, only while the distance fade switch is on.
bool PassesDistance(const InstanceHolder* h) {
    const Engine::WorkData* w = Engine::m_pWorkData;
    if (w->distanceFadeEnable == 0 || w->parameter.DistanceCullingEnable == 0) return true;
    const Vector3 c = CameraPosition();
    const float dx = h->m_WorldCullingCenter[0] - c.x, dy = h->m_WorldCullingCenter[1] - c.y,
                dz = h->m_WorldCullingCenter[2] - c.z;
    // Both sides are squared, which saves the root: a limit of 50 is kept as 2500, and an instance
    // exactly 50 away is dropped. The culling radius plays no part, only the centre.
    return dx * dx + dy * dy + dz * dz < w->parameter.DistanceCullingLimit;
}

// Condition 7. Holds for outward plane normals only, as the 2D matrices give.
bool PassesFrustum(const InstanceHolder* h) {
    if ((h->m_Flags & eInstanceFlag_CullingEnabled) == 0) return true;
    const Frustum& f = Engine::m_pWorkData->frustum;
    const float* c = h->m_WorldCullingCenter;
    // The sphere is out as soon as it lies wholly beyond one plane. With normal (1, 0, 0), d 10
    // and radius 2, a centre at x 12.5 gives 2.5 and is culled, while x 12 gives 2 and stays.
    for (const Frustum::Plane& p : f.planes)
        if (p.normal.x * c[0] + p.normal.y * c[1] + p.normal.z * c[2] - p.d > h->m_WorldCullingRadius) return false;
    return true;
}

// View and flag mask come from the renderer's current state, not from the caller. PassesFlags must
// stay first: it is the cheapest test and rejects a null package instance.
bool PassesFilter(const InstanceHolder* h) {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    return PassesFlags(h, uint32_t(r->m_DrawViewType), r->m_DrawParameter.m_ViewMask) && PassesDistance(h) &&
           PassesFrustum(h);
}

uint64_t DepthKey(const InstanceHolder* h, bool depthSorted) {
    if (!depthSorted) return kConstantDepthKey;
    const float d = Renderer::GetDepth(h->m_pPackageInstance->GetWorldMatrix().Row(3));
    const float s = Engine::m_pWorkData->parameter.ReverseDepthSort != 0 ? -1.0f : 1.0f;
    return FloatToInteger<uint64_t>((10000.0f + d * s) * 10000.0f) & kDepthKeyMask;
}

// DrawSorted walks from the highest key down, so the inverted priority makes priority 0 (255 in
// the top byte) draw before priority 1 (254), which lands on top. Depth counts only between equal
// priorities, and the low 16 bits only between equal depths.
uint64_t SortKey(const InstanceHolder* h, uint32_t low, uint64_t depthKey) {
    return uint64_t(low & 0xFFFFu) | (depthKey << 16) | (uint64_t(255u - h->m_DrawPriority) << 56);
}

// One listed instance as one package draw.
void DrawPackage(InstanceHolder* h, bool projectionFirst, uint32_t type) {
    PackageInstance* root = h->m_pPackageInstance;
    const Interface::IPackage& p = *root->m_pPackageData;
    ++root->m_DrawnCount;
    // Offset and fade distance are in the effect's own scale: a fade of 2, an offset of 0.5 and an
    // average scale of 2 give 5.
    const float softFade = (p.GetSoftParticleFadeDistance() + h->m_SoftParticleOffset) * root->m_AverageScale;
    // Declared outside the branch because fogUsed points at it until DrawBeginByPackage has been
    // called.
    FogParameter fog;
    const FogParameter* fogUsed = nullptr;
    const FogParameterCallback fogCallback = Engine::m_pWorkData->parameter.pFogParameterCallback;
    if (fogCallback != nullptr && p.GetApplyFog()) {
        // Cleared before the callback, so words the host leaves unwritten are zero.
        fog = FogParameter{};
        fogCallback(fog, root->GetWorldMatrix().Row(3), CameraPosition(), Renderer::m_pWorkData->m_ViewMatrix);
        float density;
        // Word 3 holds the bits of a float; memcpy reads and writes them without breaking the
        // aliasing rules. A density of 0.8 with a fog influence of 0.5 goes on as 0.4.
        std::memcpy(&density, &fog.m_Words[3], sizeof density);
        density *= h->m_FogInfluence;
        std::memcpy(&fog.m_Words[3], &density, sizeof density);
        fogUsed = &fog;
    }
    Renderer::DrawBeginByPackage(root->GetModulateColor(), softFade,
                                 eRenderingCoordinateType(p.GetRenderingCoordinateType()), p.GetUseSceneAmbient(),
                                 root->m_pDirectionalLightEffector, root->m_pAlphaLightMatrix,
                                 root->m_pAlphaLightRadius, fogUsed);
    if (projectionFirst) {
        root->DrawByParticleDrawType(1);
        root->DrawByParticleDrawType(0);
    } else {
        root->DrawByParticleDrawType(type);
    }
    Renderer::DrawEndByPackage();
}

// Filters, keys and sorts the list into sortObjects; the count drawn.
uint32_t BuildSorted(InstanceHolder* const* items, uint32_t count, bool layerDraw, bool depthSorted) {
    Engine::WorkData* w = Engine::m_pWorkData;
    uint32_t n = 0;
    for (uint32_t i = 0; i < count && n < w->parameter.InstanceMaxCount; ++i) {
        InstanceHolder* h = items[i];
        if (!PassesFilter(h)) continue;
        const uint32_t low = layerDraw ? h->m_SlotIndex : h->m_DrawLayer;
        w->sortObjects[n++] = InstanceSortObject{h, SortKey(h, low, DepthKey(h, depthSorted))};
    }
    // std::sort is not stable. Layer draws have the slot index in the key to separate equal
    // priorities and depths; projection draws have the draw layer there, so instances of the same
    // layer can tie and their order is then unspecified.
    std::sort(w->sortObjects, w->sortObjects + n);
    return n;
}

void DrawSorted(uint32_t n, uint32_t type) {
    for (uint32_t i = n; i-- > 0;) DrawPackage(Engine::m_pWorkData->sortObjects[i].m_pInstance, false, type);
}

// Holding instanceMutex makes other threads that want the instance table wait until the jobs
// return. Without a job processor nothing is run or locked.
void RunGeometryJobs() {
    Engine::WorkData* w = Engine::m_pWorkData;
    if (IJobProcessor* jobs = w->parameter.pJobProcessor) {
        pthread_mutex_lock(&w->instanceMutex);
        jobs->ExecuteMultiThread();
        pthread_mutex_unlock(&w->instanceMutex);
    }
}

// DrawLayer's steps 3 to 6 for a layer whose list is not empty.
void DrawListedLayer(uint32_t layer) {
    Engine::WorkData* w = Engine::m_pWorkData;
    const Engine::LayerList& list = w->layerLists[layer];
    DrawSorted(BuildSorted(list.items, list.count, true, w->depthSortEnable[layer] != 0), 0);
    RunGeometryJobs();
}

}  // namespace

void Engine::DrawLayer(eDrawLayerType layer) {
    // The unsigned cast turns a negative layer into a huge one, so one comparison covers both
    // ends. Returning here leaves the render state untouched.
    if (!Ready() || uint32_t(layer) >= kDrawLayerCount || m_pWorkData->layerLists[layer].count == 0) return;
    Renderer::ResetRenderState();
    Renderer::SetupDrawByLayer(layer);
    DrawListedLayer(uint32_t(layer));
    Renderer::FlushDrawByLayer();
    Renderer::RestoreRenderState();
}

// One reset and restore enclose all the layers, while each layer has its own set-up and flush.
// Layers go in ascending order: mask 0x5 draws 0, then 2; bits above 15 are ignored.
void Engine::DrawLayerMultiple(uint32_t layerMask) {
    if (!Ready()) return;
    Renderer::ResetRenderState();
    for (uint32_t layer = 0; layer < kDrawLayerCount; ++layer) {
        if ((layerMask & (1u << layer)) == 0 || m_pWorkData->layerLists[layer].count == 0) continue;
        Renderer::SetupDrawByLayer(eDrawLayerType(layer));
        DrawListedLayer(layer);
        Renderer::FlushDrawByLayer();
    }
    Renderer::RestoreRenderState();
}

void Engine::DrawProjection() {
    if (!Ready() || m_pWorkData->projectionCount == 0) return;
    Renderer::ResetRenderState();
    Renderer::SetupDrawByLayer(eDrawLayerType(0));
    // Instances of different draw layers share this one pass. Depth is left constant, so priority
    // decides first and then the draw layer, the higher layer number being drawn earlier.
    DrawSorted(BuildSorted(m_pWorkData->projectionItems, m_pWorkData->projectionCount, false, false), 1);
    Renderer::FlushDrawByLayer();
    Renderer::RestoreRenderState();
}

namespace {

constexpr int kEventHoverOn = 8, kEventHoverOff = 9, kEventClick = 10, kEventSiblingClick = 11, kEventPress = 12,
              kEventRelease = 13;
// Host kinds 2, 3, 4 and 5 raise these on the pressed unit.
constexpr int kEventOfHostKind[4] = {16, 17, 14, 15};

// Row vector times matrix, so translation sits in row 3, the same row the callers take as a
// position.
Vector4 Times(const Vector4& v, const Matrix4x4& m) {
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + v.w * m.m[3][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + v.w * m.m[3][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + v.w * m.m[3][2],
            v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + v.w * m.m[3][3]};
}

// A w of zero leaves the point undivided instead of producing infinities.
Vector3 Projected(const Vector4& v) {
    const float inverse = v.w != 0.0f ? 1.0f / v.w : 1.0f;
    return {v.x * inverse, v.y * inverse, v.z * inverse};
}

// Accepts null, so hover and press changes to or from "no unit" need no test at the call.
void Request(UnitInstance* unit, int event) {
    if (unit != nullptr) unit->RequestEventTimeline(0, event);
}

}  // namespace

// Expects both work blocks to exist; SetupDrawByView checks that. Hover is settled before the
// queue is read, so a press latches the unit under the newest pointer position.
void Engine::ExecuteInputEvent() {
    InputState& in = m_pWorkData->input;
    const uint32_t registered = m_InputEventRegisterCount.load();
    // The counter keeps rising past the array's end: 130 attempts still mean 128 stored entries.
    const int n = registered > uint32_t(kInputRegistrationMax) ? kInputRegistrationMax : int(registered);
    if (n == 0) return;  // hover, press and the queue wait for a frame with registrations
    const Matrix4x4& view = Renderer::m_pWorkData->m_ViewMatrix;
    for (int i = 0; i < n; ++i) {
        InputEventData& r = in.m_Registrations[i];
        const Vector3 p = r.m_pUnit->GetWorldMatrix().Row(3);
        const Matrix4x4& v =
            r.m_pUnit->m_pPackage->m_pPackageData->GetRenderingCoordinateType() == 0 ? view : Matrix4x4::IDENTITY;
        // Only the z of the transformed origin is needed. Coordinate types other than 0 use the
        // identity, which makes their own z the depth.
        r.m_Depth = p.x * v.m[0][2] + p.y * v.m[1][2] + p.z * v.m[2][2] + v.m[3][2];
    }
    // Nearest first: view space looks down -z.
    std::sort(in.m_Registrations, in.m_Registrations + n,
              [](const InputEventData& a, const InputEventData& b) { return a.m_Depth > b.m_Depth; });
    // Depths 1, -3, -8, -50 with a hit distance of 20 give first 1 and last 2: the unit behind the
    // viewer and the one too far away drop out. If none remains, last is below first and the hit
    // loop does not run.
    int first = 0;
    while (first < n && in.m_Registrations[first].m_Depth > 0.0f) ++first;
    int last = n - 1;
    while (last >= first && in.m_Registrations[last].m_Depth < -in.m_HitDistance) --last;

    if (in.m_PointerValid != 0) {
        Vector3 nearPoint[3], farPoint[3];
        // The pointer's segment is unprojected once per coordinate type, then reused for each unit
        // of that type.
        for (int k = 0; k < 3; ++k) {
            Matrix4x4 scratch;
            const Matrix4x4& m = Renderer::InverseViewProjectionMatrix(scratch, eRenderingCoordinateType(k));
            nearPoint[k] = Projected(Times({in.m_PointerX, in.m_PointerY, 0.0f, 1.0f}, m));
            farPoint[k] = Projected(Times({in.m_PointerX, in.m_PointerY, 1.0f, 1.0f}, m));
        }
        UnitInstance* hit = nullptr;
        // The first hit wins, and the order is that of the units' origins, not of the points where
        // the segment meets their shapes.
        for (int i = first; i <= last && hit == nullptr; ++i) {
            UnitInstance* u = in.m_Registrations[i].m_pUnit;
            const UnitInputCollisionData* shape = u->m_pUnitData->GetUnitInputCollisionData();
            if (shape == nullptr) continue;
            const uint32_t c = u->m_pPackage->m_pPackageData->GetRenderingCoordinateType();
            const int k = c < 3 ? int(c) : 0;
            Vector3 a, b;
            // Moving the segment into the unit's local space lets the shape be tested without
            // transforming it.
            Vector3::TransformCoord(a, nearPoint[k], u->GetInverseWorldMatrix());
            Vector3::TransformCoord(b, farPoint[k], u->GetInverseWorldMatrix());
            if (HitChecker::Check(a, b, BIN_UnitInputCollision::From(*shape))) hit = u;
        }
        // Events go out only on a change, with the old unit's hover-off ahead of the new unit's
        // hover-on.
        if (hit != in.m_pHoveredUnit) {
            Request(in.m_pHoveredUnit, kEventHoverOff);
            in.m_pHoveredUnit = hit;
            Request(hit, kEventHoverOn);
        }
    }
    for (int e = 0; e < in.m_EventCount; ++e) {
        const int type = in.m_Events[e].m_Type;
        if (type == 0) {
            // A second press without a release in between first releases the unit still held.
            Request(in.m_pPressedUnit, kEventRelease);
            in.m_pPressedUnit = in.m_pHoveredUnit;
            Request(in.m_pPressedUnit, kEventPress);
        } else if (type == 1) {
            UnitInstance* pressed = in.m_pPressedUnit;
            if (pressed == nullptr) continue;
            Request(pressed, kEventRelease);
            // A click needs the pointer still over the pressed unit. Press and release queued over
            // the same unit in one frame raise 12, 13, then 10; the type test guards the cast for
            // its siblings.
            if (pressed == in.m_pHoveredUnit) {
                Request(pressed, kEventClick);
                if (BaseInstance* parent = pressed->GetParent())
                    for (BaseInstance* c = parent->GetFirstChild(); c != nullptr; c = c->GetNext())
                        if (c != pressed && c->GetType() == 4) Request(static_cast<UnitInstance*>(c), kEventSiblingClick);
            }
            in.m_pPressedUnit = nullptr;
        } else if (type >= 2 && type <= 5) {
            Request(in.m_pPressedUnit, kEventOfHostKind[type - 2]);
        }
    }
    in.m_EventCount = 0;
}

// Counts attempts, not stored entries, so readers must clamp it to kInputRegistrationMax.
std::atomic<uint32_t> Engine::m_InputEventRegisterCount{0};

void Engine::RegisterInputEvent(UnitInstance* unit) {
    // The atomic increment gives each caller its own slot, so no lock is needed. The count rises
    // before the entry is written, so ExecuteInputEvent must not run while units are still
    // registering.
    const uint32_t k = m_InputEventRegisterCount.fetch_add(1, std::memory_order_seq_cst);
    if (k < uint32_t(kInputRegistrationMax)) m_pWorkData->input.m_Registrations[k] = {0.0f, unit};
}

// hitDistance is a positive length in front of the viewer; ExecuteInputEvent negates it to compare
// with view depths.
void SetInputEventParameter(eDrawViewType view, float hitDistance) {
    if (!Ready()) return;
    Engine::m_pWorkData->input.m_InputView = uint32_t(view);
    Engine::m_pWorkData->input.m_HitDistance = hitDistance;
}

void SendEvent(const EventData& event) {
    if (!Ready()) return;
    InputState& in = Engine::m_pWorkData->input;
    if (event.m_Type >= 0 && event.m_Type <= 5) {
        // Room is made only for an event that is queued: a pointer move or
        // an unknown type must not cost a queued press.
        if (in.m_EventCount >= kInputEventQueueSize) {
            // A full queue drops its oldest event and shifts the other 15 down, keeping arrival
            // order; the ranges overlap, hence memmove.
            std::memmove(in.m_Events, in.m_Events + 1, sizeof in.m_Events[0] * (kInputEventQueueSize - 1));
            in.m_EventCount = kInputEventQueueSize - 1;
        }
        in.m_Events[in.m_EventCount++] = {event.m_Type, event.m_Code};
    } else if (event.m_Type == 6) {
        // Maps 0..1 with y downwards to -1..1 with y upwards: (0.25, 0.25) becomes (-0.5, 0.5).
        // Moves are not queued; the latest position replaces the one before.
        in.m_PointerX = 2.0f * event.m_X - 1.0f;
        in.m_PointerY = 1.0f - 2.0f * event.m_Y;
        in.m_PointerValid = 1;
    }
}

void Update(const EngineUpdateParameter& parameter) { Engine::Update(parameter); }

void SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter) {
    if (!Ready()) return;
    // The renderer goes first, because input processing reads its view matrix and the frustum is
    // built from its view-projection matrix.
    Renderer::SetupDrawByView(view, parameter);
    Engine::WorkData* w = Engine::m_pWorkData;
    if (uint32_t(view) == w->input.m_InputView) Engine::ExecuteInputEvent();
    if (parameter.m_pFrustum != nullptr) w->frustum = *parameter.m_pFrustum;
    else w->frustum.Create(Renderer::m_pWorkData->m_ViewProjectionMatrix);
}

void DrawLayer(eDrawLayerType layer, bool) { Engine::DrawLayer(layer); }
void DrawLayerMultiple(uint32_t layerMask, bool) { Engine::DrawLayerMultiple(layerMask); }
void DrawProjection() { Engine::DrawProjection(); }

// A cheap forecast: true may still lead to an empty draw, as distance and frustum are not tested.
// View and flags are arguments, so the renderer's state is not needed.
bool TryDrawLayerMultiple(eDrawViewType view, uint32_t layerMask, uint32_t flags) {
    const Engine::WorkData* w = Engine::m_pWorkData;
    if (w == nullptr) return false;
    for (uint32_t layer = 0; layer < kDrawLayerCount; ++layer) {
        if ((layerMask & (1u << layer)) == 0) continue;
        const Engine::LayerList& list = w->layerLists[layer];
        for (uint32_t i = 0; i < list.count; ++i)
            if (PassesFlags(list.items[i], uint32_t(view), flags)) return true;
    }
    return false;
}

bool TryDrawProjection(eDrawViewType view, uint32_t flags) {
    const Engine::WorkData* w = Engine::m_pWorkData;
    if (w == nullptr) return false;
    for (uint32_t i = 0; i < w->projectionCount; ++i)
        if (PassesFlags(w->projectionItems[i], uint32_t(view), flags)) return true;
    return false;
}

void DrawSingle(Instance instance, bool resetRenderState) {
    if (!Ready()) return;
    InstanceHolder* h = Engine::GetInstanceHolder(instance);
    // Exactly six tests: views and flags are not looked at here.
    if (h == nullptr || h->m_Visibility != 0 || !(h->m_ModulateColor[3] > 0.001f)) return;
    if (h->m_pPackageInstance == nullptr || h->m_pPackageInstance->m_DistanceFadedOut != 0) return;
    if (!PassesDistance(h) || !PassesFrustum(h)) return;
    // Passing false leaves saving and restoring the render state to the caller, for instance
    // around several single draws.
    if (resetRenderState) Renderer::ResetRenderState();
    Renderer::SetupDrawByLayer(eDrawLayerType(0));
    DrawPackage(h, true, 0);
    // The package's jobs are run before the flush, as in the layer draws, but single-threaded and
    // without taking instanceMutex.
    if (IJobProcessor* jobs = Engine::m_pWorkData->parameter.pJobProcessor) jobs->ExecuteSingleThread();
    Renderer::FlushDrawByLayer();
    if (resetRenderState) Renderer::RestoreRenderState();
}

// Like the other switches here, a call before the work block exists is dropped, not remembered.
void SetLowSpecMode(bool enable) {
    if (Engine::m_pWorkData != nullptr) Engine::m_pWorkData->lowSpecMode = enable ? 1 : 0;
}
bool GetLowSpecMode() { return Engine::m_pWorkData != nullptr && Engine::m_pWorkData->lowSpecMode != 0; }
void SetDistanceFadeEnable(bool enable) {
    if (Engine::m_pWorkData != nullptr) Engine::m_pWorkData->distanceFadeEnable = enable ? 1 : 0;
}
bool GetDistanceFadeEnable() {
    return Engine::m_pWorkData != nullptr && Engine::m_pWorkData->distanceFadeEnable != 0;
}
void SetDepthSortEnable(eDrawLayerType layer, bool enable) {
    if (Engine::m_pWorkData != nullptr && uint32_t(layer) < kDrawLayerCount)
        Engine::m_pWorkData->depthSortEnable[layer] = enable ? 1 : 0;
}
void SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment) {
    if (Engine::m_pWorkData == nullptr) return;
    // Zero is stored as 1, so the kept intervals are at least one frame.
    Engine::m_pWorkData->directionalLightInterval = directional != 0 ? directional : 1;
    Engine::m_pWorkData->environmentLightInterval = environment != 0 ? environment : 1;
}
const char* GetRevisionInformation() { return "rev.4316p24"; }

}  // namespace MIRNCore
