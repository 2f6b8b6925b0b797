// The composed unit classes: the slot composition, the visits of the
// per-frame steps, the spawn rules, the draw registration and the teardown.
#include "Core/Engine/Instance/UnitInstanceImplement.h"

#include "Core/Engine/Effector/EffectorUnit.h"
#include "Core/Engine/Emitter/DelayEmitterUnit.h"
#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Emitter/DiskEmitterUnit.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Emitter/ModelEmitterUnit.h"
#include "Core/Engine/Emitter/PointEmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Particle/BuiltInModelParticleUnit.h"
#include "Core/Engine/Particle/LaserParticleUnit.h"
#include "Core/Engine/Particle/LineParticleUnit.h"
#include "Core/Engine/Particle/MassParticleUnit.h"
#include "Core/Engine/Particle/ModelParticleUnit.h"
#include "Core/Engine/Particle/PolygonParticleUnit.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Particle/ProjectionParticleUnit.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
#include "Core/Engine/Particle/RingParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/SpriteParticleUnit.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"
#include "Core/Engine/Particle/TrailParticleUnitBillboard.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

// Indexed by particle variety, giving the draw list type. Variety 0, which also stands for an
// empty slot, maps to 2 and is not drawn; variety 10, the projection particle, has list type 1 to
// itself.
const int8_t ParticleDrawTypeTable[16] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

namespace {

// Must stay equal to the 2 in the table above. A slot with this type is neither counted nor
// appended to a draw list, so the value is never used as a list index.
constexpr int8_t kNotDrawn = 2;

// Both spawn templates: no loop, rate 1, life 1, endless; the parent is the
// spawning unit.
constexpr InstanceCreateParameter kInjectionParameter = {nullptr, 0.0f, 0.0f, 1.0f, 1.0f, eLifeControlType_Endless};

// Spawn compares these with an item's generate timing, so the numbers must match the values held
// in the unit data.
constexpr int kTriggerCreate = 1, kTriggerDestroy = 2, kTriggerCollide = 3;
// The unit timeline event a collision raises.
constexpr int kCollideEvent = 36;

using ParticleMaker = ParticleUnit* (*)(UnitInstance*, const Interface::IParticle*);

// Gives each particle class a plain function of one signature, so that the choice of class can be
// returned as a pointer and the object built later.
template <typename Kind>
ParticleUnit* Make(UnitInstance* unit, const Interface::IParticle* particle) {
    return InstanceAllocator::New<Kind>(unit, particle);
}

// One maker per layout N = 0..6.
template <template <typename> class Kind>
constexpr ParticleMaker kByShape[7] = {
    &Make<Kind<VertexShape<0>>>, &Make<Kind<VertexShape<1>>>, &Make<Kind<VertexShape<2>>>, &Make<Kind<VertexShape<3>>>,
    &Make<Kind<VertexShape<4>>>, &Make<Kind<VertexShape<5>>>, &Make<Kind<VertexShape<6>>>};
// The load's strip length check counts the vertices these kinds write.
static_assert(Runtime::StripVertexBytes(0) == sizeof(VertexShape<0>) &&
                  Runtime::StripVertexBytes(1) == sizeof(VertexShape<1>) &&
                  Runtime::StripVertexBytes(2) == sizeof(VertexShape<2>) &&
                  Runtime::StripVertexBytes(3) == sizeof(VertexShape<3>) &&
                  Runtime::StripVertexBytes(4) == sizeof(VertexShape<4>) &&
                  Runtime::StripVertexBytes(5) == sizeof(VertexShape<5>) &&
                  Runtime::StripVertexBytes(6) == sizeof(VertexShape<6>),
              "a strip vertex's size as the record check counts it");
// The same table for kinds that take the bare count instead of a vertex layout. Both tables have
// seven entries, so an index must be checked against 6 before use.
template <template <int> class Kind>
constexpr ParticleMaker kByCount[7] = {&Make<Kind<0>>, &Make<Kind<1>>, &Make<Kind<2>>, &Make<Kind<3>>,
                                       &Make<Kind<4>>, &Make<Kind<5>>, &Make<Kind<6>>};

// The class a particle builds; null for none.
ParticleMaker ParticleMakerOf(const Runtime::Particle& p) {
    // Tested before any class is chosen, so a particle whose strip is too long builds nothing
    // whatever its variety.
    if (p.IsStripTooLong()) return nullptr;
    const uint32_t n = p.GetTextureUvSetCount();
    // Only the cases that index a table by n look at this. Line, simple, laser, mass and sprite
    // particles are built whatever the count is.
    const bool laidOut = n <= 6;  // 7 has no layout
    switch (p.GetParticleVarietyType()) {
        case 1: return &Make<LineParticleUnit>;
        case 2: return &Make<SimpleParticleUnit>;
        case 3: return &Make<LaserParticleUnit>;
        case 4: {
            const Runtime::MassParticle* mass = p.GetMassParticle();
            // A missing mass record reads as no flags and so gets the plain MassParticleUnit. If
            // both flags are set, the one tested first wins.
            const uint8_t flags = mass != nullptr ? mass->GetMassParticleParameter()->m_Flags3 : 0;
            if ((flags & MassParticleParameter::kRevision3903) != 0) return &Make<MassParticleUnit3903>;
            if ((flags & MassParticleParameter::kRevision4305) != 0) return &Make<MassParticleUnit4305>;
            return &Make<MassParticleUnit>;
        }
        case 5: return laidOut ? kByCount<ModelParticleUnit>[n] : nullptr;
        case 6: {
            if (!laidOut) return nullptr;
            const Runtime::PolylineParticle* line = p.GetPolylineParticle();
            // A missing polyline record counts as type 0, the OnAxis kind, while a type above 4
            // builds nothing.
            switch (line != nullptr ? line->GetPolylineCreationType() : 0u) {
                case 0: return kByShape<PolylineParticleUnit_OnAxis>[n];
                case 1: return kByShape<PolylineParticleUnit_OnMotion>[n];
                case 2: return kByShape<PolylineParticleUnit_OnParent>[n];
                case 3: return kByShape<PolylineParticleUnit_OnPosition>[n];
                case 4: return kByShape<PolylineParticleUnit_OnBinder>[n];
                default: return nullptr;
            }
        }
        case 7: {
            if (!laidOut) return nullptr;
            const Runtime::RingParticle* ring = p.GetRingParticle();
            // A ring without its record takes the same class as one whose reverse value is not
            // zero.
            return ring == nullptr || ring->GetTexcoordReverseUV() != 0 ? kByShape<RingParticleUnit4316p09>[n]
                                                                        : kByShape<RingParticleUnit>[n];
        }
        case 8: return laidOut ? kByShape<PolygonParticleUnit>[n] : nullptr;
        case 9: return laidOut ? kByShape<QuadParticleUnit>[n] : nullptr;
        case 10: return laidOut ? kByCount<ProjectionParticleUnit>[n] : nullptr;
        case 11: return &Make<SpriteParticleUnit>;
        case 12: {
            if (!laidOut) return nullptr;
            const Runtime::TrailParticle* trail = p.GetTrailParticle();
            const uint32_t d = trail != nullptr ? trail->GetTrailDirectionType() : 0u;
            // Direction 0 is the billboard, 1 to 3 use one axis class and 4 to 6 the other, so 5
            // gives TrailParticleUnit_Axis2. From 7 up no particle is built.
            if (d == 0) return kByShape<TrailParticleUnit_Billboard>[n];
            if (d <= 3) return kByShape<TrailParticleUnit_Axis1>[n];
            if (d <= 6) return kByShape<TrailParticleUnit_Axis2>[n];
            return nullptr;
        }
        case 13: return laidOut ? kByCount<BuiltInModelParticleUnit>[n] : nullptr;
        default: return nullptr;
    }
}

// An unknown variety gives null, which leaves the slot empty; the visits below test for that
// before they use an emitter.
EmitterUnit* MakeEmitter(UnitInstance* unit, const Interface::IEmitter* e) {
    switch (e->GetEmitterVarietyType()) {
        case 1: return InstanceAllocator::New<ModelEmitterUnit>(unit, e);
        case 2: return InstanceAllocator::New<PointEmitterUnit>(unit, e);
        case 3: return InstanceAllocator::New<ConeEmitterUnit>(unit, e);
        case 4: return InstanceAllocator::New<DiskEmitterUnit>(unit, e);
        case 5: return InstanceAllocator::New<SphereModelEmitterUnit>(unit, e);
        case 6: return InstanceAllocator::New<CylinderModelEmitterUnit>(unit, e);
        case 7: return InstanceAllocator::New<ConeModelEmitterUnit>(unit, e);
        case 8: return InstanceAllocator::New<BoxModelEmitterUnit>(unit, e);
        case 9: return InstanceAllocator::New<PlaneModelEmitterUnit>(unit, e);
        default: return nullptr;
    }
}

EffectorUnit* MakeEffector(UnitInstance* unit, const Interface::IEffector* e) {
    switch (e->GetEffectorVarietyType()) {
        case 1: return InstanceAllocator::New<DirectionalLightEffectorUnit>(unit, e);
        case 2: return InstanceAllocator::New<AlphaLightEffectorUnit>(unit, e);
        default: return nullptr;
    }
}

}  // namespace

// P, E and X are the numbers of particle, emitter and effector slots, fixed at compile time. The
// slot arrays start out null, because the body can return early and a maker can decline to build,
// and the per-frame steps rely on null to mean an empty slot.
template <int P, int E, int X>
UnitInstanceImplement<P, E, X>::UnitInstanceImplement(PackageInstance* package, const EmitterUnit* emitter,
                                                      const InstanceCreateParameter& parameter,
                                                      const Interface::IUnit* unit, const GenerateParameters& generate,
                                                      int vertexNumber, const Vector3& emitterPosition,
                                                      const Vector3& position, const Vector3& velocity,
                                                      const Vector3& rotation, const Vector3& direction)
    : UnitInstance(package, emitter, parameter, unit, generate, vertexNumber, emitterPosition, position, velocity,
                   rotation, direction),
      ParticleUnits{},
      EmitterUnits{},
      EffectorUnits{} {
    if (unit == nullptr) return;
    // Every slot is registered before any particle unit is built. A variety
    // past the table or a priority past the lists is never counted, and the
    // stored type lets the teardown give back exactly what was taken.
    for (int i = 0; i < P; ++i) {
        const Runtime::Particle* p = unit->GetParticle(unsigned(i));
        const int priority = p != nullptr ? p->GetDrawPriority() : 0;
        const uint32_t variety = p != nullptr ? p->GetParticleVarietyType() : 0u;
        // The bound is tested before the table is read, so a variety of 20 becomes kNotDrawn
        // without touching it.
        int8_t type = variety < 16 ? ParticleDrawTypeTable[variety] : kNotDrawn;
        if (priority < 0 || priority >= int(kParticleDrawPriorityCount)) type = kNotDrawn;
        // A priority outside the lists may not survive the narrowing to int8_t, but its type is
        // then kNotDrawn and the stored number is never read.
        m_ParticleDrawPriorities[i] = int8_t(priority);
        m_ParticleDrawTypes[i] = type;
        // Count is the number of slots that may register, not of particles built: a slot whose
        // maker returns null is still counted. The destructor repeats both tests, so a change to
        // one must be made to the other.
        if (type != kNotDrawn && package->m_pDrawLists != nullptr)
            ++package->DrawList(uint32_t(type), uint32_t(priority)).Count;
    }
    for (int i = 0; i < P; ++i) {
        const Runtime::Particle* p = unit->GetParticle(unsigned(i));
        if (p == nullptr) continue;
        if (const ParticleMaker make = ParticleMakerOf(*p)) ParticleUnits[i] = make(this, p);
    }
    for (int j = 0; j < E; ++j) {
        if (const Runtime::Emitter* e = unit->GetEmitter(unsigned(j))) EmitterUnits[j] = MakeEmitter(this, e);
    }
    if (X == 1) {
        if (const Runtime::Effector* e = unit->GetEffector(0)) EffectorUnits[0] = MakeEffector(this, e);
    }
}

// The package must still exist at this point, as the draw counts are given back through it before
// the slot objects are deleted.
template <int P, int E, int X>
UnitInstanceImplement<P, E, X>::~UnitInstanceImplement() {
    for (int i = 0; i < P; ++i) {
        if (m_ParticleDrawTypes[i] == kNotDrawn || m_pPackage->m_pDrawLists == nullptr) continue;
        --m_pPackage->DrawList(uint32_t(m_ParticleDrawTypes[i]), uint32_t(m_ParticleDrawPriorities[i])).Count;
    }
    for (int i = 0; i < P; ++i) {
        InstanceAllocator::Delete(ParticleUnits[i]);
        ParticleUnits[i] = nullptr;
    }
    for (int j = 0; j < E; ++j) {
        InstanceAllocator::Delete(EmitterUnits[j]);
        EmitterUnits[j] = nullptr;
    }
    if (X == 1) {
        InstanceAllocator::Delete(EffectorUnits[0]);
        EffectorUnits[0] = nullptr;
    }
}

// Gives each composition the same signature and returns it as the base class, so that the creation
// table can hold them all.
template <int P, int E, int X>
UnitInstance* UnitInstanceImplement<P, E, X>::Create(PackageInstance* package, const EmitterUnit* emitter,
                                                     const InstanceCreateParameter& parameter,
                                                     const Interface::IUnit* unit, const GenerateParameters& generate,
                                                     int vertexNumber, const Vector3& emitterPosition,
                                                     const Vector3& position, const Vector3& velocity,
                                                     const Vector3& rotation, const Vector3& direction) {
    return InstanceAllocator::New<UnitInstanceImplement<P, E, X>>(package, emitter, parameter, unit, generate,
                                                                  vertexNumber, emitterPosition, position, velocity,
                                                                  rotation, direction);
}

// Walks the items of each emitter and fires those whose timing matches the trigger. An item must
// pass a chance roll, and then it either goes to a delay node or is injected at once. Emitters
// without an item block or items are skipped.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::Spawn(int trigger) {
    for (int j = 0; j < E; ++j) {
        EmitterUnit* e = EmitterUnits[j];
        if (e == nullptr || e->GetItemBlock() == nullptr || e->GetGenerateUnitItemCount() == 0) continue;
        const Interface::IEmitter& data = *e->GetEmitterData();
        bool first = true;
        for (int i = 0; i < e->GetGenerateUnitItemCount(); ++i) {
            const GenerateUnitItem* item = data.GetGenerateUnitItem(i);
            if (item == nullptr || int(item->GetGenerateTiming()) != trigger) continue;
            // One number is drawn for each matching item, even one that is certain to pass.
            // Drawing more or fewer here would shift the results of later users of the package's
            // random sequence.
            const uint32_t r = m_pPackage->m_Random.Next();
            // The roll lies in 1 to 100 and passes when it is not above m_GeIP. With m_GeIP at 30,
            // r = 129 rolls 30 and passes while r = 130 rolls 31 and fails; 0 never passes and 100
            // always does.
            if (int(r % 100u) + 1 > item->m_GeIP) continue;
            // Destroy spawns are never delayed, whatever m_GeSD says: a delay node keeps pointers
            // to this unit and to its emitter.
            if (trigger != kTriggerDestroy && item->m_GeSD > 0) {
                InstanceCreateParameter parameter = kInjectionParameter;
                parameter.Parent = this;
                DelayEmitterUnit* d = InstanceAllocator::New<DelayEmitterUnit>(m_pPackage, parameter);
                // If the node can't be allocated, this item is dropped and the loop goes on with
                // the next.
                if (d == nullptr) continue;
                d->m_pSource = this;
                d->m_pEmitter = e;
                d->m_Item = i;
                d->m_Count = item->m_GeIC;
                // Counted from the spawn, so a collision late in the unit's
                // life still waits its delay.
                d->m_FireTime = m_Time.frame + float(item->m_GeSD);
                // The node is pushed only once its source, item, count and fire time are set. A
                // spawn at frame 40 with m_GeSD at 10 gives a fire time of 50.
                Push(d);
                continue;
            }
            // Asked only for items fired at once; a delayed item has already left the loop without
            // this test.
            if (!e->IsInjectionAble()) continue;
            if (trigger == kTriggerCreate) {
                // The emitter's local parameters are worked out once, just before its first create
                // injection, because creation spawns run ahead of the unit's first update. An
                // emitter with no item to fire at once skips the work.
                if (first) {
                    e->OnUpdateLocalParameters(m_Time);
                    first = false;
                }
                // Create injections run at time zero, while collide and destroy injections use the
                // unit's current clock.
                e->OnInjection(TimeParameter::ZERO, float(item->m_UST), item->m_GeIC, i, 1.0f);
            } else {
                e->OnInjection(m_Time, float(item->m_UST), item->m_GeIC, i, 1.0f);
            }
        }
    }
}

template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnCreate() {
    // A unit without its work block has no world matrix to emit from.
    if (E > 0 && HasWork()) Spawn(kTriggerCreate);
    // The base step comes after the spawn here, whereas OnDestroy runs the base step first and
    // spawns last.
    UnitInstance::OnCreate();
}

// The work block is tested after the base step has run, so the spawn depends on the block still
// being there at that point.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnDestroy() {
    UnitInstance::OnDestroy();
    if (E > 0 && HasWork()) Spawn(kTriggerDestroy);
}

// The timeline event is requested for each collision, even when the unit has no emitters or no
// work block and so spawns nothing.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnCollide() {
    RequestEventTimeline(0, kCollideEvent);
    if (E > 0 && HasWork()) Spawn(kTriggerCollide);
}

// The base is set up first, then the emitters, then the particles.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnSetupUpdate() {
    UnitInstance::OnSetupUpdate();
    for (int j = 0; j < E; ++j)
        if (EmitterUnits[j] != nullptr) EmitterUnits[j]->OnSetupUpdate();
    for (int i = 0; i < P; ++i)
        if (ParticleUnits[i] != nullptr) ParticleUnits[i]->ExecuteSetupUpdate();
}

template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnUpdate() {
    UnitInstance::OnUpdate();
    // Copied after the base update, so the particles get the clock as that update left it, and all
    // of them get the same one.
    const TimeParameter time = m_Time;
    // The effector's parameters are applied before it joins the package's list, so a reader that
    // walks the list finds this frame's values.
    if (X == 1 && EffectorUnits[0] != nullptr) {
        EffectorUnit* effector = EffectorUnits[0];
        effector->ApplyParameter();
        // The package empties only its first and last pointers each frame:
        // a next link left from last frame would lead readers into units
        // that may be gone.
        effector->m_pNext = nullptr;
        PackageInstance& package = *m_pPackage;
        // Appends at the tail of a doubly linked list. With A first, both ends point to A; adding
        // B sets A's next to B, B's previous to A and the last pointer to B. Units therefore
        // appear in the order they were updated.
        if (package.m_pEffectorFirst == nullptr) {
            effector->m_pPrev = nullptr;
            package.m_pEffectorFirst = effector;
        } else {
            package.m_pEffectorLast->m_pNext = effector;
            effector->m_pPrev = package.m_pEffectorLast;
        }
        package.m_pEffectorLast = effector;
    }
    for (int i = 0; i < P; ++i)
        if (ParticleUnits[i] != nullptr) ParticleUnits[i]->ExecuteUpdate(time);
}

// A separate pass over the particles alone; the clock is read from the unit again and is not
// advanced here.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnUpdatePost() {
    const TimeParameter time = m_Time;
    for (int i = 0; i < P; ++i)
        if (ParticleUnits[i] != nullptr) ParticleUnits[i]->ExecuteUpdatePost(time);
}

template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnDraw() {
    // A unit faded out by distance registers none of its particles, which saves the draw work for
    // something that would not be seen.
    if (P == 0 || m_IsDistanceFadeOut != 0) return;
    // The show flag, which the ground fitting sets, hides the unit only when its data asks for
    // that. Otherwise a unit that found no ground is still drawn.
    if (m_IsShow == 0 && m_pUnitData != nullptr && m_pUnitData->GetFitGroundShowHide() != 0) return;
    PackageInstance& package = *m_pPackage;
    if (package.m_pDrawLists == nullptr) return;
    for (int i = 0; i < P; ++i) {
        ParticleUnit* p = ParticleUnits[i];
        if (p == nullptr || m_ParticleDrawTypes[i] == kNotDrawn) continue;
        // Depth is computed only when the package sorts by it; otherwise each particle is appended
        // with 0. The value comes from the unit's position, so all its particles share one depth.
        const float depth = package.m_NeedDepthSort == 1 ? Renderer::GetDepth(GetWorldMatrix().Row(3)) : 0.0f;
        package.AppendToDrawList(uint32_t(m_ParticleDrawTypes[i]), uint32_t(m_ParticleDrawPriorities[i]), p, depth);
    }
}

// Only a particle with its low three state bits clear is moved to state 1, so calling this again
// does not restart a kill under way. The assignment replaces the whole value, so a state of 8
// becomes 1 and loses its higher bit.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnFadeoutAndKill() {
    for (int i = 0; i < P; ++i)
        if (ParticleUnits[i] != nullptr && (ParticleUnits[i]->m_KillState & 7) == 0) ParticleUnits[i]->m_KillState = 1;
}

template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnKillMassParticleEmission() {
    for (int i = 0; i < P; ++i)
        if (ParticleUnits[i] != nullptr) ParticleUnits[i]->KillMassParticleEmission();
}

// Only the emitters are told of the jump back to the loop point; the particle slots are not
// visited here.
template <int P, int E, int X>
void UnitInstanceImplement<P, E, X>::OnMoveToLoopPointBegin(float loopPointBegin) {
    for (int j = 0; j < E; ++j)
        if (EmitterUnits[j] != nullptr) EmitterUnits[j]->MoveToLoopPointBegin(loopPointBegin);
}

// One row holds the six compositions for a particle count, with effectors changing fastest and
// then emitters. UnitCreateIndex relies on this order.
#define TV2_UNIT_ROW(P)                                                                   \
    &UnitInstanceImplement<P, 0, 0>::Create, &UnitInstanceImplement<P, 0, 1>::Create,     \
        &UnitInstanceImplement<P, 1, 0>::Create, &UnitInstanceImplement<P, 1, 1>::Create, \
        &UnitInstanceImplement<P, 2, 0>::Create, &UnitInstanceImplement<P, 2, 1>::Create
// Four rows of six make 24 entries. Taking the address of each Create also instantiates the class
// templates defined in this source file, so a new composition needs its entry here.
const UnitCreateProc pCreateProcTbl[24] = {TV2_UNIT_ROW(0), TV2_UNIT_ROW(1), TV2_UNIT_ROW(2), TV2_UNIT_ROW(3)};
#undef TV2_UNIT_ROW

// Returns -1 for more than three particles or more than one effector, and the caller must test for
// it before indexing the table. Too many emitters are not refused but cut to two, so a count of 5
// is treated as 2.
int UnitCreateIndex(uint32_t particles, uint32_t emitters, uint32_t effectors) {
    if (emitters > 2) emitters = 2;  // the record holds two
    if (particles > 3 || effectors > 1) return -1;
    // Two particles, one emitter and one effector give 12 + 2 + 1 = 15. The largest case, 3, 2 and
    // 1, gives 23, the table's last entry.
    return int(particles * 6 + emitters * 2 + effectors);
}

}  // namespace MIRNCore
