/*
 * Runs the root of a playing effect: it starts the package's scheduled timelines and binders,
 * turns the host's matrix and colour into the values its tree reads, and builds binder and unit
 * instances on request. Construction and OnCreate pick the fade and point-light handlers once, and
 * the per-frame methods call them through member-function pointers. A frame goes from
 * OnSetupUpdate, which resets colour, effector links and lights, to Update, which runs the tree,
 * multiplies the fades into alpha and asks for draw-list storage. Set-up has to come first, since
 * the fades multiply into whatever alpha they find.
 */
#include "Core/Engine/Instance/PackageInstance.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/LightListenner.h"
#include "Core/Engine/Particle/Fade.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = 1.57079633f;

// Folds by at most one turn, which is enough for the asin and atan2 results passed in here, as
// they already lie within -pi..pi. An input of 3.5 would come back as about -2.783.
float ReduceAngle(float a) {
    if (a >= kPi) a -= kTwoPi;
    if (a <= -kPi) a += kTwoPi;
    return a;
}

// Falls back to the origin while the renderer has no work data or no camera, so the fades still
// get a position to measure from.
const Vector3& CameraPosition() {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    return r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
}

}  // namespace

// Indexed by m_TimelineZeroOrigin, so the order matters: 0 picks the clock that has already moved
// on its first update, 1 the clock that starts at frame 0.
const PackageInstance::TimeProc PackageInstance::UpdateTimeParameterTbl[2] = {
    &PackageInstance::UpdateTimeParameter_AtOne,
    &PackageInstance::UpdateTimeParameter_AtZero,
};

// Indexed by AngleFadeParameter::m_Type; the constructor checks the type against the table size of
// 4 before it reads an entry.
const PackageInstance::PackageProc PackageInstance::pApplyAngleFadeProcTbl[4] = {
    &PackageInstance::OnApplyAngleFade_XYBoth,
    &PackageInstance::OnApplyAngleFade_XYSeparate,
    &PackageInstance::OnApplyAngleFade_XOnly,
    &PackageInstance::OnApplyAngleFade_YOnly,
};

// The clock moves by the current step at once: from frame 0 with a step of 1, successive updates
// see frames 1, 2, 3.
void PackageInstance::UpdateTimeParameter_AtOne(TimeParameter& t, float step) {
    t.deltaFrame = step;
    t.frame += step;
    t.totalFrame += step;
}

// The clock moves by the previous step, so a node's first frame is frame 0.
void PackageInstance::UpdateTimeParameter_AtZero(TimeParameter& t, float step) {
    // The old deltaFrame must be consumed before the new step overwrites it. Starting from a zero
    // deltaFrame with steps of 1, successive updates see frames 0, 1, 2.
    t.frame += t.deltaFrame;
    t.totalFrame += t.deltaFrame;
    t.deltaFrame = step;
}

// The package is read already in the initialiser list, so it must not be null. m_NeedDepthSort is
// set for draw orders 2 and 3, the two entries of DrawOrderProcTbl that sort by depth. The three
// handlers start as their Off versions, so the body and OnCreate only have to switch on what the
// package asks for.
PackageInstance::PackageInstance(const Interface::IPackage* package, const InstanceCreateParameter& parameter,
                                 IInstanceListenner* listener, uint32_t seed)
    : BaseInstance(this, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT),
      m_WorldMatrix(Matrix3x4::IDENTITY),
      m_InverseWorldMatrix(Matrix3x4::IDENTITY),
      m_RotationScaleMatrix(Matrix3x4::IDENTITY),
      m_RotationMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      m_GlobalScale(Vector3::ONE),
      m_GlobalRotation(Vector3::ZERO),
      m_PivotModulateColor(Vector4::ONE),
      m_ModulateColor(Vector4::ONE),
      m_DirectionalLightData{1.0f, 1.0f, 1.0f, 1.0f},
      m_EnvironmentLightData{0.0f, 0.0f, 0.0f, 0.0f},
      m_pListenner(listener),
      m_pReferencingInstance(nullptr),
      m_pPackageData(package),
      m_pDirectionalLightEffector(nullptr),
      m_pAlphaLightMatrix(nullptr),
      m_pAlphaLightRadius(nullptr),
      m_pEffectorFirst(nullptr),
      m_pEffectorLast(nullptr),
      m_Random(seed),
      m_pPointLightConnection(nullptr),
      m_PointLightConnectionMask{0, 0, 0, 0},
      m_pDrawLists(nullptr),
      m_DrawLayer(0),
      m_AverageScale(1.0f),
      m_SkipToFrame(0),
      m_HostIdentifiers{-1, -1},
      m_DirectionalLightCounter(0),
      m_EnvironmentLightCounter(0),
      m_TimelineZeroOrigin(package->GetTimelineZeroOrigin() ? 1 : 0),
      m_NeedDepthSort((package->GetDrawOrder() & 3) >= 2 ? 1 : 0),
      m_DepthBiasOffset(0.0f),
      m_DepthBiasScale(1.0f),
      m_DrawnCount(0),
      m_StepIsZero(0),
      m_DistanceFadedOut(0),
      m_OnUpdatePointLightParameterProc(&PackageInstance::OnUpdatePointLightParameter_Off),
      m_OnApplyDistanceFadeProc(&PackageInstance::OnApplyDistanceFade_Off),
      m_OnApplyAngleFadeProc(&PackageInstance::OnApplyAngleFade_Off) {
    // A fade flag without its parameter record fades nothing; an angle type
    // outside the table likewise.
    if (package->GetDistanceFade() && package->GetDistanceFadeParameter() != nullptr)
        m_OnApplyDistanceFadeProc = &PackageInstance::OnApplyDistanceFade_On;
    const AngleFadeParameter* angle = package->GetAngleFadeParameter();
    if (package->GetAngleFade() && angle != nullptr && angle->m_Type < 4)
        m_OnApplyAngleFadeProc = pApplyAngleFadeProcTbl[angle->m_Type];
    m_pDrawLists = InstanceAllocator::New<DrawListTable>();
    // Without the table the root cannot collect particles, so it is disabled here; the update and
    // draw methods test the pointer again before they use it.
    if (m_pDrawLists == nullptr) {
        SwitchToDisable();
        return;
    }
    // Zero bytes mean a Count of 0 and null SortObjects, so AppendToDrawList refuses units until
    // an Update has provided storage.
    std::memset(static_cast<void*>(m_pDrawLists), 0, sizeof *m_pDrawLists);
}

// The children are deleted explicitly because the base destructor runs only after this body, when
// the draw-list table would already be gone.
PackageInstance::~PackageInstance() {
    if (m_pReferencingInstance != nullptr) m_pReferencingInstance->OnReferenceDelete(this);
    // The units give back their draw-list places as they go, so the tree
    // goes before the table does.
    DeleteChildren();
    InstanceAllocator::Deallocate(m_pPointLightConnection);
    m_pPointLightConnection = nullptr;
    InstanceAllocator::Delete(m_pDrawLists);
    m_pDrawLists = nullptr;
}

// Sets up the point-light connections first, then starts the 32 auto-play slots: a positive delay
// becomes a waiting creator node, zero starts the item now, and a negative one starts it and runs
// it forward.
void PackageInstance::OnCreate() {
    static const uint8_t kMaskOfType[8] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x00, 0x00, 0x00};
    const Interface::IPackage& p = *m_pPackageData;
    const uint32_t types[4] = {p.GetPointLightConnectionType1(), p.GetPointLightConnectionType2(),
                               p.GetPointLightConnectionType3(), p.GetPointLightConnectionType4()};
    bool anyMask = false;
    for (int k = 0; k < 4; ++k) {
        // Types 1 to 4 become the single bits 1, 2, 4 and 8, so type 3 gives 0x04. Masking with 7
        // keeps the index inside the table whatever the package holds.
        m_PointLightConnectionMask[k] = kMaskOfType[types[k] & 7u];
        anyMask = anyMask || m_PointLightConnectionMask[k] != 0;
    }
    // Types 5..7 give no mask, so they take no block either.
    if (anyMask && m_pPointLightConnection == nullptr) {
        // If no block is left, the handler stays on its Off version and the connection pointer
        // stays null.
        m_pPointLightConnection = InstanceAllocator::Allocate(kInstanceBlockSize);
        if (m_pPointLightConnection != nullptr)
            m_OnUpdatePointLightParameterProc = &PackageInstance::OnUpdatePointLightParameter_On;
    }

    const Engine::WorkData* w = Engine::m_pWorkData;
    // Widened to 64 bits to match the frame count below, so that negating the delay and adding 1
    // cannot overflow.
    const int64_t catchUpLimit = w != nullptr ? int64_t(w->parameter.CatchUpFrameLimit) : int64_t(kDefaultCatchUpFrameLimit);
    for (int i = 0; i < 32; ++i) {
        const SchedulerItem* item = p.GetAutoPlayItem(i);
        // A timeline number of -1 marks an unused slot.
        if (item == nullptr || item->m_TimelineNo == -1) continue;
        // Auto-play items are numbered 1 to 32 from their slot, while KickTrigger uses negative
        // numbers, so the sign tells the two sources apart.
        const int8_t n = int8_t(i + 1);
        if (item->m_Delay > 0) {
            Push(CreateDelayTimelineCreator(*item, n, float(item->m_Delay)));
            continue;
        }
        BaseInstance* timeline = CreateItem(*item, n);
        // Binder items come back as null from CreateItem, so a negative delay gives them no
        // catch-up.
        if (timeline == nullptr || item->m_Delay == 0) continue;
        // A negative delay starts the timeline -Delay + 1 frames on, at most
        // the catch-up limit inside this play request; the rest is dropped
        // so that -32768 cannot stall the game thread.
        const int64_t frames = -int64_t(item->m_Delay) + 1;
        // Each pass is a whole frame for this timeline, set-up, update and post-update with a step
        // of 1. A delay of -5 asks for 6 passes; a limit of 4 would stop it after 4.
        for (int64_t f = 0; f < frames && f < catchUpLimit; ++f) {
            timeline->SetupUpdate(1.0f);
            timeline->Update();
            timeline->UpdatePost();
        }
    }
}
void PackageInstance::OnDebugDraw() {}

// Vectors are rows here: the axes sit in rows 0 to 2 and the translation in row 3, so putting the
// pivot on the left applies it before the host's transform. Scale, rotation and inverse are all
// taken from the combined matrix, so m_WorldMatrix should be changed through this method to keep
// them in step.
void PackageInstance::SetWorldMatrix(const Matrix3x4& host) {
    const Matrix3x4* pivot = m_pPackageData->GetPivotMatrix();
    Matrix3x4 w;
    Matrix3x4::Multiply(w, pivot != nullptr ? *pivot : Matrix3x4::IDENTITY, host);
    for (int r = 0; r < 3; ++r) {
        // The length of an axis row is the scale along that axis: a row of (0, 2, 0) gives 2. The
        // result is never negative, so mirroring does not show in m_GlobalScale.
        const float s = ApproxSqrt(w.m[r][0] * w.m[r][0] + w.m[r][1] * w.m[r][1] + w.m[r][2] * w.m[r][2]);
        (r == 0 ? m_GlobalScale.x : r == 1 ? m_GlobalScale.y : m_GlobalScale.z) = s;
    }
    m_AverageScale = (m_GlobalScale.x + m_GlobalScale.y + m_GlobalScale.z) * 0.33333334f;

    float rx, ry, rz;
    const float w21 = w.m[2][1];
    // Close to a quarter turn about x, the y and z rotations act about the same axis and cannot be
    // told apart. Both end branches therefore fix ry at 0 and put the whole remaining turn into
    // rz.
    if (w21 <= -0.999999f) {
        rx = -kHalfPi;
        ry = 0.0f;
        rz = std::atan2(-w.m[1][0], w.m[0][0]);
    } else if (w21 >= 0.999999f) {
        rx = kHalfPi;
        ry = 0.0f;
        rz = std::atan2(w.m[1][0], w.m[0][0]);
    } else {
        // The branches above have taken values at or beyond 0.999999 in size, so a numeric
        // argument here is within the domain of asin.
        rx = std::asin(w21);
        ry = std::atan2(-w.m[2][0], w.m[2][2]);
        rz = std::atan2(-w.m[0][1], w.m[1][1]);
    }
    m_GlobalRotation = {ReduceAngle(rx), ReduceAngle(ry), ReduceAngle(rz)};

    m_WorldMatrix = w;
    m_RotationScaleMatrix = w;
    // With the translation row cleared, the matrix turns and scales directions without moving
    // them.
    m_RotationScaleMatrix.SetRow(3, Vector3::ZERO);
    const float scale[3] = {m_GlobalScale.x, m_GlobalScale.y, m_GlobalScale.z};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m_RotationMatrix[r][c] = w.m[r][c] / scale[r];
    // A singular matrix gets unit axes and the negated translation.
    Matrix3x4::Inverse(m_InverseWorldMatrix, w);
}

// Stores the host colour times the package's pivot colour, channel by channel. It reaches
// m_ModulateColor in the next OnSetupUpdate, so a call made after set-up shows one frame later.
void PackageInstance::SetModulateColor(const Vector4& c) {
    const Interface::IPackage& p = *m_pPackageData;
    m_PivotModulateColor = {p.GetPivotColorR() * c.x, p.GetPivotColorG() * c.y, p.GetPivotColorB() * c.z,
                            p.GetPivotColorA() * c.w};
}

// Clears what the last frame left behind, then refreshes the light data and runs the point-light
// handler.
void PackageInstance::OnSetupUpdate() {
    // The fades multiply into this value during Update. Without the fresh copy they would
    // compound: a steady fade of 0.5 would leave alpha at 0.5, then 0.25, then 0.125.
    m_ModulateColor = m_PivotModulateColor;
    // The effector links and list belong to one frame, so an effector that has ended must not stay
    // reachable through them.
    m_pDirectionalLightEffector = nullptr;
    m_pAlphaLightMatrix = nullptr;
    m_pAlphaLightRadius = nullptr;
    m_pEffectorFirst = nullptr;
    m_pEffectorLast = nullptr;
    const Engine::WorkData* w = Engine::m_pWorkData;
    ILightListenner* lights = w != nullptr ? w->parameter.pLightListenner : nullptr;
    if (lights != nullptr) {
        const Vector3 position = GetWorldMatrix().Row(3);
        // The intervals are stored as at least 1.
        const uint32_t directional = m_DirectionalLightCounter++;
        if (w->directionalLightInterval <= 1 || directional % w->directionalLightInterval == 0)
            lights->GetDirectionalLightData(m_pPackageData->GetDirectionalLightType(), position,
                                            m_DirectionalLightData);
        // Counted apart from the directional light, so the two intervals can differ. Neither
        // counter moves while there is no listener.
        const uint32_t environment = m_EnvironmentLightCounter++;
        if (w->environmentLightInterval <= 1 || environment % w->environmentLightInterval == 0)
            lights->GetEnvironmentLightData(m_pPackageData->GetEnvironmentLightType(), position,
                                            m_EnvironmentLightData);
    }
    (this->*m_OnUpdatePointLightParameterProc)();
}

// The fades run after the tree's update and before the draw, distance first, then angle. As both
// are factors on alpha, a pivot alpha of 0.8 with fades of 0.5 and 0.5 ends at 0.2.
void PackageInstance::Update() {
    BaseInstance::Update();
    (this->*m_OnApplyDistanceFadeProc)();
    (this->*m_OnApplyAngleFadeProc)();
    if (m_pDrawLists == nullptr) return;
    for (auto& set : m_pDrawLists->Lists) {
        for (ParticleDrawList& list : set) {
            if (list.Count <= 0) {
                // Drops last frame's pointer, so a list whose units have gone cannot be appended
                // to or drawn from.
                list.SortObjects = nullptr;
                continue;
            }
            // Rounds the size up to a multiple of 16 bytes: 24 becomes 32, and 32 stays 32.
            const uint32_t bytes = (uint32_t(list.Count) * uint32_t(sizeof(ParticleSortObject)) + 15u) & ~15u;
            list.SortObjects = static_cast<ParticleSortObject*>(CacheAllocator::Allocate(bytes));
        }
    }
}

// Only forgets the pointers and leaves Count alone, so the next Update can size the lists again.
// Until then AppendToDrawList returns false and the draw skips the lists.
void PackageInstance::ReleaseDrawListStorage() {
    if (m_pDrawLists == nullptr) return;
    for (auto& set : m_pDrawLists->Lists)
        for (ParticleDrawList& list : set) list.SortObjects = nullptr;
}

void PackageInstance::OnApplyDistanceFade_On() {
    // With the engine's distance fade off, alpha is left as it is, and the flag is cleared so that
    // an earlier faded-out state does not persist.
    if (Engine::m_pWorkData == nullptr || Engine::m_pWorkData->distanceFadeEnable == 0) {
        m_DistanceFadedOut = 0;
        return;
    }
    bool out = false;
    m_ModulateColor.w *=
        ComputeDistanceFade(*m_pPackageData->GetDistanceFadeParameter(), m_WorldMatrix.Row(3), CameraPosition(), out);
    m_DistanceFadedOut = out ? 1 : 0;
}

void PackageInstance::OnApplyDistanceFade_Off() {}

void PackageInstance::OnApplyAngleFade_XYBoth() {
    m_ModulateColor.w *= AngleFade_Both(*m_pPackageData->GetAngleFadeParameter(), m_WorldMatrix, CameraPosition());
}

void PackageInstance::OnApplyAngleFade_XYSeparate() {
    const AngleFadeParameter& p = *m_pPackageData->GetAngleFadeParameter();
    m_ModulateColor.w *= AngleFade_XOnly(p, m_WorldMatrix, CameraPosition());
    m_ModulateColor.w *= AngleFade_YOnly(p, m_WorldMatrix, CameraPosition());
}

void PackageInstance::OnApplyAngleFade_XOnly() {
    m_ModulateColor.w *= AngleFade_XOnly(*m_pPackageData->GetAngleFadeParameter(), m_WorldMatrix, CameraPosition());
}

void PackageInstance::OnApplyAngleFade_YOnly() {
    m_ModulateColor.w *= AngleFade_YOnly(*m_pPackageData->GetAngleFadeParameter(), m_WorldMatrix, CameraPosition());
}

void PackageInstance::OnApplyAngleFade_Off() {}
void PackageInstance::OnUpdatePointLightParameter_On() {}
void PackageInstance::OnUpdatePointLightParameter_Off() {}

// The trigger's own item is started after the kick has gone through the tree, so what it creates
// is not there to receive this same kick.
void PackageInstance::KickTrigger(uint32_t trigger) {
    if (m_pPackageData->GetExitModeType() == 1) SwitchLifeControl(eLifeControlType_LifeAndChildren);
    KickTriggerEvent(int(trigger));
    const SchedulerItem* item = m_pPackageData->GetTriggerItem(int(trigger) - 1);
    if (item == nullptr || item->m_TimelineNo == -1) return;
    // Trigger 3 reads item 2 and numbers it -3.
    const int8_t itemNumber = int8_t(-int(trigger));
    // A zero or negative delay starts the item at once; unlike in OnCreate, a negative one brings
    // no catch-up frames.
    if (item->m_Delay < 1) CreateItem(*item, itemNumber);
    else Push(CreateDelayTimelineCreator(*item, itemNumber, float(item->m_Delay)));
}

BaseInstance* PackageInstance::CreateItem(const SchedulerItem& item, int8_t itemNumber) {
    const Interface::IPackage& p = *m_pPackageData;
    // The sign is tested first, because a negative number cast to unsigned would turn into a huge
    // index.
    if (item.m_TimelineNo < 0 || uint32_t(item.m_TimelineNo) >= p.GetTimelineCount()) return nullptr;
    const Interface::ITimeline* timeline = p.GetTimeline(item.m_TimelineNo);
    if (timeline == nullptr) return nullptr;  // a slot the package left empty
    const float length = timeline->GetLengthTime();
    if (item.m_BinderNo >= 0) {
        if (uint32_t(item.m_BinderNo) >= p.GetBinderCount()) return nullptr;
        const Interface::IBinder* binder = p.GetBinder(item.m_BinderNo);
        if (binder == nullptr) return nullptr;
        const float life = float(binder->GetLife());
        // Starts out endless at rate 1, which is what a timeline with no positive length keeps.
        InstanceCreateParameter parameter = {this, 0.0f, 0.0f, 1.0f, life, eLifeControlType_Endless};
        if (length > 0.0f) {
            parameter.Length = length;
            // Fits the binder's life into the timeline's length: a life of 60 over a length of 120
            // gives a rate of 0.5. The length test above also keeps the divisor from being zero.
            parameter.Rate = life / length;
            parameter.LifeControlType = eLifeControlType_LifeEnd;
        }
        CreateBinderInstance(binder, parameter, itemNumber, item.m_TimelineNo);
        return nullptr;
    }
    const InstanceCreateParameter parameter = {this,   timeline->GetLoopPointBegin(), timeline->GetLoopPointEnd(),
                                               1.0f,   length,
                                               eLifeControlType_LifeAndChildren};
    return Push(InstanceAllocator::New<TimelineInstance>(this, parameter, timeline, itemNumber));
}

// The new node keeps a pointer to the item, so the item has to outlive the wait; both callers pass
// one that belongs to the package data. The caller must push the result into the tree.
BaseInstance* PackageInstance::CreateDelayTimelineCreator(const SchedulerItem& item, int8_t itemNumber, float delay) {
    const InstanceCreateParameter parameter = {this, 0.0f, 0.0f, 1.0f, 0.0f, eLifeControlType_Endless};
    return InstanceAllocator::New<DelayTimelineCreatorInstance>(this, parameter, &item, itemNumber, delay);
}

void PackageInstance::CreateBinderInstance(const Interface::IBinder* binder, const InstanceCreateParameter& parameter,
                                           int itemNumber, int timelineNo) {
    BinderCreationParameter creation{};
    // Kind 0 marks a timeline as the object to create; TimelineInstance passes Kind 1 for a unit.
    creation.Kind = 0;
    creation.Object = m_pPackageData->GetTimeline(timelineNo);
    creation.ItemNumber = itemNumber;
    CreateBinderInstances(this, binder, parameter, creation);
}

// Works out how many targets each binder point has, then creates one instance per target or per
// pair of targets. With 2 senders on point 0 and 3 receivers on point 1, a two-point binder gives
// 6 instances, the first sender's three coming first.
void PackageInstance::CreateBinderInstances(BaseInstance* parent, const Interface::IBinder* binder,
                                            const InstanceCreateParameter& parameter,
                                            const BinderCreationParameter& creation) {
    IInstanceListenner* host = m_pListenner;
    if (host == nullptr || binder == nullptr) return;
    const int receivers = host->OnGetBinderParameter_GetReceiverCount();
    const int senders = host->OnGetBinderParameter_GetSenderCount();
    // The targets of a point: senders, receivers, or the camera alone.
    auto count = [&](int point) {
        // A missing point counts as no targets, and so does a negative count from the host.
        const Interface::Parameter::IBinderPointParameter* p = binder->GetBinderPointParameter(point);
        if (p == nullptr) return 0;
        switch (p->GetBinderAttachTargetType()) {
            case 0: return senders > 0 ? senders : 0;
            case 1: return receivers > 0 ? receivers : 0;
            case 2: return 1;
            default: return 0;
        }
    };
    // Gives the host's identifier for target j, or null for a camera target. It reads the point
    // without a null test, so it may be called only for a point where count gave at least 1, as
    // the loops below ensure.
    auto unique = [&](int point, int j) -> void* {
        switch (binder->GetBinderPointParameter(point)->GetBinderAttachTargetType()) {
            case 0: return reinterpret_cast<void*>(uintptr_t(host->OnGetBinderParameter_GetSenderUnique(j)));
            case 1: return reinterpret_cast<void*>(uintptr_t(host->OnGetBinderParameter_GetReceiverUnique(j)));
            default: return nullptr;
        }
    };
    const uint32_t variety = binder->GetBinderVarietyType();
    if (variety == 0) {
        for (int i = 0, n = count(0); i < n; ++i)
            parent->Push(InstanceAllocator::New<OnePointBinderInstance>(this, parameter, binder, unique(0, i), creation));
        return;
    }
    if (variety != 1 && variety != 2) return;
    // If either point has no target there is no pair, so nothing is created.
    const int n0 = count(0), n1 = count(1);
    for (int i = 0; i < n0; ++i) {
        for (int j = 0; j < n1; ++j) {
            void* u0 = unique(0, i);
            void* u1 = unique(1, j);
            if (variety == 1)
                parent->Push(InstanceAllocator::New<TwoPointBinderInstance>(this, parameter, binder, u0, u1, creation));
            else
                parent->Push(
                    InstanceAllocator::New<TwoPointSplineBinderInstance>(this, parameter, binder, u0, u1, creation));
        }
    }
}

UnitInstance* PackageInstance::CreateUnitInstance(const EmitterUnit* emitter, const InstanceCreateParameter& parameter,
                                                  const Interface::IUnit* unit, const GenerateParameters& generate,
                                                  int index, const Vector3& emitterPosition, const Vector3& position,
                                                  const Vector3& velocity, const Vector3& rotation,
                                                  const Vector3& direction) {
    if (unit == nullptr) return nullptr;
    // A negative index stands for a combination of counts that the creation table does not cover.
    const int entry = UnitCreateIndex(unit->GetParticleCount(), unit->GetEmitterCount(), unit->GetEffectorCount());
    if (entry < 0) return nullptr;
    return pCreateProcTbl[entry](this, emitter, parameter, unit, generate, index, emitterPosition, position, velocity,
                                 rotation, direction);
}

// There is no emitter here, so the emitter is null, the index is -1 and the same position serves
// as emitter position and unit position. A length of -1, which TimelineInstance::ComputeUnitLife
// gives for life type 3, makes the unit endless.
UnitInstance* PackageInstance::CreateUnitInstanceOnTimeline(BaseInstance* parent, const Interface::IUnit* unit,
                                                            const Vector3& position, float length, float rate) {
    if (unit == nullptr) return nullptr;
    const InstanceCreateParameter parameter = {
        parent, unit->GetLoopPointBegin(), unit->GetLoopPointEnd(), rate, length,
        length <= 0.0f ? eLifeControlType_Endless : eLifeControlType_LifeEnd};
    return CreateUnitInstance(nullptr, parameter, unit, GenerateParameters::DEFAULT, -1, position, position,
                              Vector3::ZERO, Vector3::ZERO, Vector3::Z);
}

}  // namespace MIRNCore
