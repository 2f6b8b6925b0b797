/*
 * Turns an emitter's data into child units and binders. The constructor takes pool blocks for the
 * per-item state and arms one timeline unit per served timeline item; UpdateTimeline then fires
 * those that are due, by time or by distance travelled, through the injection methods of the
 * concrete emitter. Injection works out the child's life, creates it, runs it forward by the
 * frames it is late and pushes it onto the owner, or hands over to InjectThroughBinders when the
 * item names a binder. The item counts must be settled before any timeline unit is armed.
 */
#include "Core/Engine/Emitter/EmitterUnit.h"

#include <cstring>
#include <new>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

namespace {

static_assert(sizeof(EmitterTimelineUnit) * kEmitterTimelineUnitsPerBlock <= kInstanceBlockSize,
              "eight timeline units fit one block");

// Bits of m_Flags1 as Injection and RateFor read them: kbLSF catches a late child up one frame at
// a time, kbLfS scales its rate to the new length, kbAPV adds the owner's own movement to its
// velocity, and kbSLS drops the item in low-spec mode.
constexpr uint8_t kbLSF = 0x02, kbLfS = 0x04, kbAPV = 0x10, kbSLS = 0x20;
constexpr float kPi = 3.1415927f, kTwoPi = 6.2831855f;

// Some record fields hold a float as its raw 32-bit word; 0x3F800000 reads as 1.0. Copying the
// bytes avoids the undefined behaviour of a pointer cast.
float Bits(uint32_t word) {
    float f;
    std::memcpy(&f, &word, sizeof f);
    return f;
}

// Whole frames as an unsigned count; negative and NaN count as 0.
uint32_t Whole(float v) { return FloatToInteger<uint32_t>(v); }

// The square root from the float's bits: never below the true root by more
// than rounding, exact for powers of four.
float ApproxRoot(float s) {
    int32_t i;
    std::memcpy(&i, &s, sizeof i);
    i &= 0x7FFFFFFF;
    // Halving the distance from the bits of 1.0 halves the exponent. 16.0 is 0x41800000,
    // 0x02000000 above 1.0; half of that added back gives 0x40800000, which is 4.0. Between powers
    // of four it runs high: 2.0 gives 1.5.
    i = ((i - 0x3F800000) >> 1) + 0x3F800000;
    float out;
    std::memcpy(&out, &i, sizeof out);
    return out;
}

struct Life {
    eLifeControlType type;
    float length;
    float rate;
};

// A unit whose own life is 60, given a length of 30, gets rate 2 when kbLfS is set. The early
// return keeps an endless length out of the division.
float RateFor(const GenerateUnitItem& g, const Interface::IUnit& u, float length) {
    if (length <= 0.0f) return 1.0f;
    return (g.m_Flags1 & kbLfS) != 0 ? u.GetLife() / length : 1.0f;
}

// A length of 0 or less means the child has no end of its own.
eLifeControlType TypeFor(float length) { return length > 0.0f ? eLifeControlType_LifeEnd : eLifeControlType_Endless; }

using LifeComputer = Life (*)(const Interface::IUnit&, const UnitInstance&, const RandomGenerator&,
                              const GenerateUnitItem&);

Life Compute_OverwriteLifeType_None(const Interface::IUnit& u, const UnitInstance&, const RandomGenerator&,
                                    const GenerateUnitItem&) {
    const float length = u.GetLife();
    return {TypeFor(length), length, 1.0f};
}

Life Compute_OverwriteLifeType_ByParent(const Interface::IUnit& u, const UnitInstance& owner, const RandomGenerator&,
                                        const GenerateUnitItem& g) {
    const float length = owner.m_Life;
    return {TypeFor(length), length, RateFor(g, u, length)};
}

Life Compute_OverwriteLifeType_ByInput(const Interface::IUnit& u, const UnitInstance&, const RandomGenerator& random,
                                       const GenerateUnitItem& g) {
    uint32_t r = 0;
    // A negative range has no remainder to take: it reads as none.
    if (g.m_LifR > 0) r = random.Next() % (uint32_t(g.m_LifR) + 1u);
    // The range is inclusive: m_LifR 10 on m_Lif 30 gives 30 to 40. The sum is made in 64 bits so
    // that two large 32-bit values cannot overflow.
    const float length = float(int64_t(g.m_Lif) + int64_t(r));
    return {TypeFor(length), length, RateFor(g, u, length)};
}

// The length of 1 is not taken from the unit or the owner; the type is what ties the child's end
// to its parent.
Life Compute_OverwriteLifeType_ByParentLife(const Interface::IUnit&, const UnitInstance&, const RandomGenerator&,
                                            const GenerateUnitItem&) {
    return {eLifeControlType_FollowParent, 1.0f, 1.0f};
}

// Indexed by m_OvLf, so the order of the entries is part of the data format. Injection checks the
// range before it looks here.
const LifeComputer Compute_LifeTable[4] = {&Compute_OverwriteLifeType_None, &Compute_OverwriteLifeType_ByParent,
                                           &Compute_OverwriteLifeType_ByInput, &Compute_OverwriteLifeType_ByParentLife};

// Together with Unwrap this brings an angle back to between -pi and pi: 4.0 becomes about -2.28.
// Without it the sums kept per item would grow and lose precision.
void Wrap(float& v) {
    while (v > kPi) v -= kTwoPi;
}
void Unwrap(float& v) {
    while (v < -kPi) v += kTwoPi;
}

// Children made inside a child's own creation (a unit whose create rule
// emits its own kind): deeper than this is a loop in the data, and following
// it would run the stack out before the pool.
constexpr int kMaxNestedInjection = 16;
// Shared by all emitters, since nesting runs from one emitter into another. Injection must reach
// its decrement on every path after the increment: a return in between would leave the count
// raised and in time stop all emission.
int g_NestedInjection = 0;

// A limit of 0, or an engine with no work data, selects the default, so a zero setting cannot
// switch catching up off.
uint32_t CatchUpLimit() {
    const Engine::WorkData* w = Engine::m_pWorkData;
    return w != nullptr && w->parameter.CatchUpFrameLimit != 0 ? w->parameter.CatchUpFrameLimit
                                                               : kDefaultCatchUpFrameLimit;
}

}  // namespace

// Draws the curves' random parts and sets up all per-item state. When a pool block cannot be had,
// it disables the owner and returns early, leaving the object half built but destructible: the
// pointers not yet filled are null.
EmitterUnit::EmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : m_LocalRotationMatrix(Matrix3x4::IDENTITY),
      m_InjectionAxisMatrix(Matrix3x4::IDENTITY),
      m_pOwner(owner),
      m_pEmitter(emitter),
      m_pRandom(&owner->m_pPackage->m_Random),
      m_pItemBlock(static_cast<EmitterItemBlock*>(InstanceAllocator::Allocate(sizeof(EmitterItemBlock)))),
      m_pTimelineBlocks{},
      m_pParameterLinks{},
      m_GenerateUnitItemCount(int32_t(emitter->GetGenerateUnitItemCount())),
      m_GenerateTimelineItemCount(int32_t(emitter->GetGenerateTimelineItemCount())),
      m_TimelineBlockCount(0),
      m_ParameterLinkProc(&EmitterUnit::OnUpdateParameterLink_Off),
      m_LocalRotationRandom{},
      m_InjectionAxisRandom{} {
    // The blocks hold 32 generate-unit and 32 timeline items while the count
    // fields hold up to 127: the first 32 of each are served.
    if (m_GenerateUnitItemCount > kEmitterItemMax) m_GenerateUnitItemCount = kEmitterItemMax;
    if (m_GenerateTimelineItemCount > kEmitterTimelineBlockMax * kEmitterTimelineUnitsPerBlock)
        m_GenerateTimelineItemCount = kEmitterTimelineBlockMax * kEmitterTimelineUnitsPerBlock;
    // Rounds up to whole blocks of eight: 9 items take 2 blocks, and the cap of 32 takes 4.
    m_TimelineBlockCount = (m_GenerateTimelineItemCount + 7) / 8;
    if (m_pItemBlock == nullptr) {
        m_GenerateTimelineItemCount = 0;  // no timeline block exists to step
        if (owner->IsAlive()) owner->SwitchToDisable();
        return;
    }
    // Clearing the block starts each item's rotation at zero, so an item's first child is made
    // unrotated by m_REI.
    std::memset(static_cast<void*>(m_pItemBlock), 0, sizeof *m_pItemBlock);
    for (int i = 0; i < m_GenerateUnitItemCount; ++i) {
        const GenerateUnitItem* item = emitter->GetGenerateUnitItem(i);
        m_pItemBlock->VertexCounters[i] = item != nullptr ? item->m_VNOf : 0;
    }
    for (int b = 0; b < m_TimelineBlockCount; ++b) {
        m_pTimelineBlocks[b] = InstanceAllocator::Allocate(kInstanceBlockSize);
        if (m_pTimelineBlocks[b] == nullptr) {
            // Only the blocks taken are stepped.
            m_GenerateTimelineItemCount = b * kEmitterTimelineUnitsPerBlock;
            if (owner->IsAlive()) owner->SwitchToDisable();
            return;
        }
        // The block is raw memory, so all eight slots are constructed, including those past the
        // last item.
        for (int k = 0; k < kEmitterTimelineUnitsPerBlock; ++k)
            ::new (static_cast<EmitterTimelineUnit*>(m_pTimelineBlocks[b]) + k) EmitterTimelineUnit();
    }
    if (const Interface::IAxis3FunctionCurve* c = emitter->GetLocalRotationAngle())
        c->InitRandom(*m_pRandom, m_LocalRotationRandom);
    if (const Interface::IAxis3FunctionCurve* c = emitter->GetInjectionAxisAngle())
        c->InitRandom(*m_pRandom, m_InjectionAxisRandom);
    // Arming dereferences GetTimelineUnit without a test, so it must come after the blocks are in
    // place and the count is final. It also reads the owner's world matrix, which has to be valid
    // by now.
    for (int k = 0; k < m_GenerateTimelineItemCount; ++k) ArmTimelineUnit(k);
    if (emitter->GetEnableParameterLink() == 0) return;
    m_ParameterLinkProc = &EmitterUnit::OnUpdateParameterLink_On;
    // Links run on their own clock and never end by themselves.
    static const InstanceCreateParameter Parameter = {nullptr, 0.0f, 0.0f, 1.0f, 0.0f, eLifeControlType_Endless};
    const int8_t* units = emitter->GetParameterLinkUnits();
    const Interface::IPackage* data = owner->m_pPackage->m_pPackageData;
    for (int k = 0; k < 4 && units != nullptr; ++k) {
        // A negative number marks an unused link slot, which stays null and is skipped by the
        // update.
        if (units[k] < 0) continue;
        const Interface::IUnit* unit = data->GetUnit(units[k]);
        if (unit == nullptr) continue;  // a number the package lacks links nothing
        m_pParameterLinks[k] = InstanceAllocator::New<UnitInstanceForParameterLink>(owner->m_pPackage, Parameter, unit);
    }
}

EmitterUnit::~EmitterUnit() {
    for (UnitInstanceForParameterLink*& link : m_pParameterLinks) {
        InstanceAllocator::Delete(link);
        link = nullptr;
    }
    // The timeline units go with their blocks and no destructor is run for them, so
    // EmitterTimelineUnit must not come to own anything that needs one.
    for (void*& b : m_pTimelineBlocks) {
        InstanceAllocator::Deallocate(b);
        b = nullptr;
    }
    InstanceAllocator::Deallocate(m_pItemBlock);
    m_pItemBlock = nullptr;
}

EmitterTimelineUnit* EmitterUnit::GetTimelineUnit(int k) const {
    if (k < 0 || k >= m_GenerateTimelineItemCount) return nullptr;
    // Item 10 is slot 2 of block 1.
    void* block = m_pTimelineBlocks[k / kEmitterTimelineUnitsPerBlock];
    return block != nullptr ? static_cast<EmitterTimelineUnit*>(block) + k % kEmitterTimelineUnitsPerBlock : nullptr;
}

// Here every vertex number gives the owner's world position.
void EmitterUnit::GetVertexPosition(int, Vector3& out) const { out = m_pOwner->GetWorldMatrix().Row(3); }

// Puts an item back to its starting state, both at construction and when a loop begins again. An
// item may run on time, on distance, on both or on neither, as the two modes are set
// independently.
void EmitterUnit::ArmTimelineUnit(int k) {
    EmitterTimelineUnit& u = *GetTimelineUnit(k);
    const GenerateTimelineItem* t = m_pEmitter->GetGenerateTimelineItem(k);
    u.m_pOwner = this;
    u.m_pTimelineItem = t;
    u.m_Active = false;
    u.m_TimeMode = u.m_DistanceMode = false;
    u.m_RemainingCount = 0;
    // An item aimed at no served generate-unit item would emit from
    // nothing: it is never armed.
    if (t == nullptr || t->m_TargetIndex < 0 || t->m_TargetIndex >= m_GenerateUnitItemCount) {
        u.m_pUnitItem = nullptr;
        return;
    }
    u.m_pUnitItem = m_pEmitter->GetGenerateUnitItem(t->m_TargetIndex);
    if (u.m_pUnitItem == nullptr) return;
    u.m_Active = true;
    u.m_NextTime = t->m_StartFrame;
    u.m_TimeMode = t->m_GenerateInterval > 0.0f;
    if (u.m_TimeMode) {
        if (t->m_EndFrame < 0.0f) {
            // Counting down from -1 moves away from 0, the value that stops the loop in
            // UpdateTimeline, so the item keeps firing.
            u.m_RemainingCount = -1;
        } else {
            const uint32_t span = Whole(t->m_EndFrame - t->m_StartFrame);
            const uint32_t interval = Whole(t->m_GenerateInterval);
            // The extra one is the shot at the start frame: from 0 to 30 at an interval of 10
            // makes 4 shots, at 0, 10, 20 and 30. An interval that counts as 0 skips the division
            // and leaves one shot.
            u.m_RemainingCount = int32_t((interval != 0 ? span / interval : 0u) + 1u);
        }
    }
    const float distance = Bits(t->m_GnDI);
    if (u.m_pUnitItem->m_ApCd == 0 && distance > 0.0f) {
        u.m_DistanceMode = true;
        u.m_DistanceStep = distance;
        u.m_SquaredDistanceStep = distance * distance;
        // Distance is measured from where the owner stands now, so movement from before arming,
        // such as in the previous loop, makes no children.
        u.m_LastPoint = m_pOwner->GetWorldMatrix().Row(3);
    }
}

void EmitterUnit::MoveToLoopPointBegin(float loopPointBegin) {
    for (int k = 0; k < m_GenerateTimelineItemCount; ++k) {
        EmitterTimelineUnit* u = GetTimelineUnit(k);
        const GenerateTimelineItem* t = m_pEmitter->GetGenerateTimelineItem(k);
        // Items without loop play run on the total frame, which UpdateTimeline reads for them, so
        // a loop must leave their progress alone.
        if (u == nullptr || t == nullptr || t->m_LoopPlay == 0) continue;
        ArmTimelineUnit(k);
        if (!u->m_TimeMode || loopPointBegin <= 0.0f || u->m_NextTime >= loopPointBegin) continue;
        const float interval = t->m_GenerateInterval;
        // Shots from before the loop point are counted as made without being fired. Starting at 0
        // with interval 10 and a loop point of 25, three are skipped: the next time is 30, and a
        // count of 4 drops to 1.
        while (u->m_NextTime < loopPointBegin) {
            u->m_RemainingCount -= 1;
            u->m_NextTime += interval;
        }
        // A finite count that passes below 0 this way becomes unlimited.
    }
}

void EmitterUnit::UpdateTimeline() {
    const TimeParameter& time = m_pOwner->GetTime();
    for (int k = 0; k < m_GenerateTimelineItemCount; ++k) {
        EmitterTimelineUnit* u = GetTimelineUnit(k);
        if (u == nullptr || !u->m_Active) continue;
        const GenerateTimelineItem& t = *u->m_pTimelineItem;
        // Looping items follow the clock that goes back to the loop point; the others follow the
        // one that counts on through loops.
        const float now = t.m_LoopPlay != 0 ? time.frame : time.totalFrame;
        if (u->m_TimeMode) {
            // One long step can owe several shots. With the next time at 10, an interval of 10 and
            // the clock at 25, it fires twice, told 15 and then 5 frames late, and leaves the next
            // time at 30.
            while (u->m_RemainingCount != 0) {
                if (now < u->m_NextTime) break;
                OnInjection(time, now - u->m_NextTime, t.m_GenerateCount, t.m_TargetIndex, Bits(t.m_VlSc));
                u->m_RemainingCount -= 1;
                u->m_NextTime += t.m_GenerateInterval;
            }
        }
        if (u->m_DistanceMode) u->UpdateUseDistanceInterval(time);
        // Tested after firing, so a shot due exactly on the end frame, or passed over by a long
        // step, is still made. An end frame of 0 or less does not switch the item off here.
        if (t.m_EndFrame > 0.0f && now >= t.m_EndFrame) u->m_Active = false;
    }
}

void EmitterTimelineUnit::UpdateUseDistanceInterval(const TimeParameter& time) {
    const Vector3 p = m_pOwner->GetOwner()->GetWorldMatrix().Row(3);
    const Vector3 d = p - m_LastPoint;
    const float s = Vector3::Dot(d, d);
    // m_LastPoint is left alone on a short move, so slow movement adds up over frames until it
    // reaches one step. Comparing squares saves the root on those frames.
    if (s < m_SquaredDistanceStep) return;
    const float length = ApproxRoot(s);
    const float inverse = 1.0f / length;
    const GenerateTimelineItem& t = *m_pTimelineItem;
    const Vector3 from = m_LastPoint;
    bool emitted = false;
    Vector3 last = from;
    // Places children along the straight line from the last point. For a move of 4 with step 1.5
    // they fall at 1.5 and 3.0, and m_LastPoint stops at 3.0, so the remaining 1.0 counts towards
    // the next one. As the root can run high, real spacing may be a little under the step.
    for (float a = m_DistanceStep; a <= length; a += m_DistanceStep) {
        last = from + d * (a * inverse);
        m_pOwner->OnInjectionInterpolate(time, 0.0f, t.m_GenerateCount, t.m_TargetIndex, Bits(t.m_VlSc), last);
        // The flag covers a root that rounding puts just below the step: no child is made and the
        // distance is kept for the next update.
        emitted = true;
    }
    if (emitted) m_LastPoint = last;
}

void EmitterUnit::OnUpdateParameterLink_On(float frameStep) {
    const PackageInstance& package = *m_pOwner->m_pPackage;
    for (UnitInstanceForParameterLink* link : m_pParameterLinks) {
        // Slots are null for unused or unknown units. The link's time is advanced first because
        // its update works from the new value.
        if (link == nullptr) continue;
        package.UpdateTimeParameter(link->m_Time, frameStep * link->m_TimeScale);
        link->OnUpdate();
    }
}

void EmitterUnit::UpdateInjectionAxis() {
    Vector3 r = Vector3::ZERO;
    if (const Interface::IAxis3FunctionCurve* c = m_pEmitter->GetInjectionAxisAngle())
        c->GetValue(m_pOwner->GetTime(), m_InjectionAxisRandom, *m_pRandom, &r.x);
    m_pOwner->ComputeRotationMatrix(m_InjectionAxisMatrix, r.x, r.y, r.z);
    // The translation row is cleared so the matrix can turn a vector without shifting it.
    m_InjectionAxisMatrix.SetRow(3, Vector3::ZERO);
}

void EmitterUnit::UpdateLocalRotation() {
    Vector3 r = Vector3::ZERO;
    if (const Interface::IAxis3FunctionCurve* c = m_pEmitter->GetLocalRotationAngle())
        c->GetValue(m_pOwner->GetTime(), m_LocalRotationRandom, *m_pRandom, &r.x);
    m_pOwner->ComputeRotationMatrix(m_LocalRotationMatrix, r.x, r.y, r.z);
    m_LocalRotationMatrix.SetRow(3, Vector3::ZERO);
}

// Makes one child, or one set of binders, from a generate-unit item. Position, direction and speed
// come from the caller; life, inherited velocity and rotation are worked out here.
void EmitterUnit::Injection(float elapsed, int item, const Vector3& position, const Vector3& direction, float speed,
                            int vertexNumber) {
    if (item < 0 || item >= m_GenerateUnitItemCount || m_pItemBlock == nullptr) return;
    const GenerateUnitItem* gp = m_pEmitter->GetGenerateUnitItem(item);
    if (gp == nullptr) return;
    const GenerateUnitItem& g = *gp;
    // This return also leaves the item's rotation where it was, unlike a unit number that finds no
    // unit.
    if (GetLowSpecMode() && (g.m_Flags1 & kbSLS) != 0) return;
    UnitInstance& owner = *m_pOwner;
    PackageInstance& package = *owner.m_pPackage;
    // A unit number the package lacks emits nothing; the rotation still
    // advances below.
    const Interface::IUnit* unit = package.m_pPackageData->GetUnit(int(int8_t(g.m_TgUI)));
    if (unit != nullptr && g_NestedInjection < kMaxNestedInjection) {
        ++g_NestedInjection;
        // Types past the table read as None.
        const int type = g.m_OvLf >= 0 && g.m_OvLf <= 3 ? g.m_OvLf : 0;
        const Life life = Compute_LifeTable[type](*unit, owner, *m_pRandom, g);
        const InstanceCreateParameter parameter = {
            &owner, unit->GetLoopPointBegin(), unit->GetLoopPointEnd(), life.rate, life.length, life.type};
        Vector3 velocity = direction * speed;
        const float step = owner.GetTime().deltaFrame;
        // Movement over the last step is turned into movement per frame: 3 units in a step of 0.5
        // adds 6. A step of 0 gives no speed to inherit and would divide by zero.
        if (step > 0.0f && (g.m_Flags1 & kbAPV) != 0)
            velocity = velocity + (owner.GetWorldMatrix().Row(3) - owner.GetWorldMatrixPrev().Row(3)) * (1.0f / step);
        // A negative number means no binder, and the child is made directly.
        if (g.m_BnNo < 0) {
            const GenerateParameters generate = {int8_t(g.m_PLNo), g.m_GeLA,   g.m_ApCl,
                                                 g.m_ApCd,         g.m_Flags2, g.m_Flags3};
            UnitInstance* child =
                package.CreateUnitInstance(this, parameter, unit, generate, vertexNumber, owner.GetWorldMatrix().Row(3),
                                           position, velocity, m_pItemBlock->Rotations[item], direction);
            if (child != nullptr) {
                // A long stall would run one tree step per missed frame: at
                // most the engine's catch-up limit of them.
                uint32_t n = Whole(elapsed);
                if (n > CatchUpLimit()) n = CatchUpLimit();
                if (n > 0) {
                    // Three late frames run either as three full updates of one frame or as a
                    // single update of three. The first follows curves and movement more closely
                    // at three times the cost.
                    if ((g.m_Flags1 & kbLSF) != 0) {
                        for (uint32_t i = 0; i < n; ++i) {
                            child->SetupUpdate(1.0f);
                            child->Update();
                            child->UpdatePost();
                        }
                    } else {
                        child->SetupUpdate(float(n));
                        child->Update();
                        child->UpdatePost();
                    }
                }
                owner.Push(child);
            }
        } else {
            // The binder path is given the position and the life but not the lateness, the
            // velocity or the item's rotation.
            InjectThroughBinders(g, unit, life.length, life.rate, position, parameter);
        }
        --g_NestedInjection;
    }
    Vector3& r = m_pItemBlock->Rotations[item];
    // Done after the child took the current rotation, so it applies from the item's next child on:
    // with a step of 0.5 the children get 0, 0.5, 1.0 and so on.
    r.x += Bits(g.m_REI[0]);
    r.y += Bits(g.m_REI[1]);
    r.z += Bits(g.m_REI[2]);
    Wrap(r.x);
    Wrap(r.y);
    Wrap(r.z);
    Unwrap(r.x);
    Unwrap(r.y);
    Unwrap(r.z);
}

// Asks the host which objects the binder's points attach to and makes one binder instance per
// target, or per pair of targets. Without a host or a matching binder nothing is made.
void EmitterUnit::InjectThroughBinders(const GenerateUnitItem& g, const Interface::IUnit* unit, float length,
                                       float rate, const Vector3& position, const InstanceCreateParameter& parameter) {
    UnitInstance& owner = *m_pOwner;
    PackageInstance& package = *owner.m_pPackage;
    IInstanceListenner* host = package.m_pListenner;
    const Interface::IBinder* binder = package.m_pPackageData->GetBinder(g.m_BnNo);
    if (host == nullptr || binder == nullptr) return;
    BinderCreationParameter creation;
    // The unit and its life travel in this record beside the creation parameter of the binder
    // itself.
    creation.Kind = 1;
    creation.Object = unit;
    creation.Length = length;
    creation.Rate = rate;
    const int receivers = host->OnGetBinderParameter_GetReceiverCount();
    Matrix3x4 captured = owner.GetWorldMatrix();
    // Keeps the owner's rotation and scale as they are at this moment but moves the origin to the
    // emission point.
    captured.SetRow(3, position);

    constexpr int kMaxTargets = 64;
    struct Targets {
        void* unique[kMaxTargets];
        int count = 0;
    };
    auto targetsOf = [&](int point, Targets& out) {
        // A point with no parameter, or with a type not listed, leaves its list empty, and an
        // empty list makes no binders.
        const Interface::Parameter::IBinderPointParameter* p = binder->GetBinderPointParameter(point);
        if (p == nullptr) return;
        switch (p->GetBinderAttachTargetType()) {
            case 0:
                out.unique[out.count++] =
                    reinterpret_cast<void*>(uintptr_t(host->OnGetBinderParameter_GetSenderUnique(0)));
                break;
            case 1:
                // Receivers past the 64th are left out, which keeps the writes inside the fixed
                // array.
                for (int j = 0; j < receivers && out.count < kMaxTargets; ++j)
                    out.unique[out.count++] =
                        reinterpret_cast<void*>(uintptr_t(host->OnGetBinderParameter_GetReceiverUnique(j)));
                break;
            // One null entry, not an empty list, so the loops below still run once and make a
            // binder with no target object.
            case 2: out.unique[out.count++] = nullptr; break;
            default: break;
        }
    };
    auto attach = [&](BinderInstance* b) {
        if (b == nullptr) return;
        // Each binder gets its own copy in a pool block. If that block cannot be had the pointer
        // stays null and the binder is still pushed, so readers of the matrix must test it.
        b->m_pCapturedMatrix = static_cast<Matrix3x4*>(InstanceAllocator::Allocate(sizeof(Matrix3x4)));
        if (b->m_pCapturedMatrix != nullptr) *b->m_pCapturedMatrix = captured;
        owner.Push(b);
    };
    Targets first, second;
    targetsOf(0, first);
    const uint32_t variety = binder->GetBinderVarietyType();
    if (variety == 0) {
        for (int i = 0; i < first.count; ++i)
            attach(
                InstanceAllocator::New<OnePointBinderInstance>(&package, parameter, binder, first.unique[i], creation));
        return;
    }
    if (variety != 1 && variety != 2) return;
    targetsOf(1, second);
    // Every first target is paired with every second one: 2 and 3 targets make 6 binders. When
    // both points ask for receivers, this includes each receiver paired with itself.
    for (int i = 0; i < first.count; ++i) {
        for (int j = 0; j < second.count; ++j) {
            if (variety == 1)
                attach(InstanceAllocator::New<TwoPointBinderInstance>(&package, parameter, binder, first.unique[i],
                                                                      second.unique[j], creation));
            else
                attach(InstanceAllocator::New<TwoPointSplineBinderInstance>(
                    &package, parameter, binder, first.unique[i], second.unique[j], creation));
        }
    }
}

}  // namespace MIRNCore
