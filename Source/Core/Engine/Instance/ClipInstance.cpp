/*
 * Carries out a timeline's action items on the running package. CreateClip matches the record's
 * tag to a clip class, whose constructor reads its arguments from fixed byte offsets in the
 * record, acts on the package and then disables itself. Kill and unlock share ForEachSelected,
 * which turns a mode and an index into a set of the package's children. A kill in mode 9 instead
 * stays alive, and its OnSetupUpdate ends the package once the countdown runs out.
 */
#include "Core/Engine/Instance/ClipInstance.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {
namespace {

// Trigger numbers are one-based and both ends are included.
constexpr uint32_t kTriggerLowest = 1, kTriggerHighest = 32;

// The unit of a package unit number; null outside the package's units.
const Interface::IUnit* UnitAt(const PackageInstance* package, int32_t index) {
    const Interface::IPackage* data = package->m_pPackageData;
    // The sign is tested first, because a negative index cast to unsigned would become a huge
    // number.
    if (index < 0 || uint32_t(index) >= data->GetUnitCount()) return nullptr;
    return data->GetUnit(index);
}

// The item-started children of the package (binders, timelines, delayed
// creators) that a selection mode picks, in child order. f gets the child
// and its timeline (for a binder its first child, else the child itself).
// own is the clip's timeline.
template <typename F>
void ForEachSelected(PackageInstance* package, const BaseInstance* own, int32_t mode, int32_t index, F f) {
    // The next link is read after f returns, so f must not unlink or delete the child it is given.
    for (BaseInstance* c = package->GetFirstChild(); c != nullptr; c = c->GetNext()) {
        const int kind = c->GetType();
        if (kind < 1 || kind > 3) continue;
        BaseInstance* timeline = kind == 1 ? c->GetFirstChild() : c;
        int n;
        // The type number decides the cast, so it has to be checked first. The null test covers a
        // binder that has not made its child yet; a binder holding a unit also ends in the skip
        // below.
        if (timeline != nullptr && timeline->GetType() == 2)
            n = static_cast<TimelineInstance*>(timeline)->GetItemNumber();
        else if (timeline != nullptr && timeline->GetType() == 3)
            n = static_cast<DelayTimelineCreatorInstance*>(timeline)->GetItemNumber();
        else
            continue;  // a binder without its timeline
        // Compares the timeline, not the child, so the clip's own timeline is recognised inside a
        // binder too.
        const bool isOwn = timeline == own;
        bool selected;
        switch (mode) {
            case 0:
            case 9: selected = true; break;
            case 1: selected = n > 0; break;
            case 2: selected = n < 0; break;
            // The index is zero-based while item numbers start at 1 or -1: index 2 picks item 3
            // here and item -3 in mode 4. Item 0 fits neither sign mode.
            case 3: selected = n == index + 1; break;
            case 4: selected = n == -(index + 1); break;
            case 5: selected = !isOwn; break;
            case 6: selected = n > 0 && !isOwn; break;
            case 7: selected = n < 0 && !isOwn; break;
            default: selected = false; break;
        }
        if (selected) f(c, timeline);
    }
}

void DisablePackage(PackageInstance* package) {
    if (package->IsAlive()) package->SwitchToDisable();
}

template <typename T>
BaseInstance* NewClip(PackageInstance* package, const InstanceCreateParameter& parameter, const ClipParameter& clip) {
    return InstanceAllocator::New<T>(package, parameter, clip);
}

}  // namespace

KillMassParticleEmissionClipInstance::KillMassParticleEmissionClipInstance(PackageInstance* package,
                                                                           const InstanceCreateParameter& parameter,
                                                                           const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    // A unit number out of range kills nothing, but the clip still ends, as the disable stands
    // outside this test.
    if (const Interface::IUnit* unit = UnitAt(package, clip.GetInt(4))) package->KillMassParticleEmission(unit);
    if (IsAlive()) SwitchToDisable();
}

RandomTriggerKickClipInstance::RandomTriggerKickClipInstance(PackageInstance* package,
                                                             const InstanceCreateParameter& parameter,
                                                             const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    // The range is clamped to the package's 32 triggers; an empty one (also
    // highest = lowest - 1, a remainder by zero) kicks nothing.
    int64_t lowest = clip.GetInt(4), highest = clip.GetInt(8);
    // The bounds are 64-bit so that a negative one compares correctly with the unsigned constants.
    // A record of -3 to 4 becomes 1 to 4, and 40 to 50 becomes 40 to 32, which is empty.
    if (lowest < kTriggerLowest) lowest = kTriggerLowest;
    if (highest > kTriggerHighest) highest = kTriggerHighest;
    if (highest >= lowest && Engine::m_pWorkData != nullptr) {
        // Drawn only for a usable range, so an empty one does not advance the engine's shared
        // random sequence. For 1 to 4, n is 4 and a draw of 10 kicks trigger 1 + 10 % 4 = 3.
        const uint32_t r = Engine::m_pWorkData->random.Next();
        const uint32_t n = uint32_t(highest - lowest + 1);
        package->KickTrigger(uint32_t(lowest) + r % n);
    }
    if (IsAlive()) SwitchToDisable();
}

UnlockLoopPointClipInstance::UnlockLoopPointClipInstance(PackageInstance* package,
                                                         const InstanceCreateParameter& parameter,
                                                         const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    const int32_t mode = clip.GetInt(4), index = clip.GetInt(8);
    // In mode 8 the index is a unit number, not an item number. Mode 9 unlocks nothing here,
    // though the selection would accept it as everything.
    if (mode == 8) {
        if (const Interface::IUnit* unit = UnitAt(package, index)) package->UnlockLoopPointByUnit(unit);
    } else if (mode != 9) {
        // The parent is the clip's timeline, which modes 5 to 7 leave out. The unlock goes to the
        // child itself, so for a binder it is the binder that gets the call.
        ForEachSelected(package, m_pParent, mode, index, [](BaseInstance* child, BaseInstance*) {
            child->UnlockLoopPoint();
        });
    }
    if (IsAlive()) SwitchToDisable();
}

KillAndFadeoutClipInstance::KillAndFadeoutClipInstance(PackageInstance* package,
                                                       const InstanceCreateParameter& parameter,
                                                       const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT), m_RemainingFrames(0.0f) {
    const int32_t mode = clip.GetInt(4), index = clip.GetInt(8), frames = clip.GetInt(12);
    if (mode == 8) {
        if (const Interface::IUnit* unit = UnitAt(package, index)) package->FadeoutAndKillByUnit(unit, frames);
    } else {
        // Modes 0 and 9 fade a binder's timeline, not the binder; the root
        // itself is never faded.
        const bool viaTimeline = mode == 0 || mode == 9;
        ForEachSelected(package, m_pParent, mode, index, [&](BaseInstance* child, BaseInstance* timeline) {
            (viaTimeline ? timeline : child)->FadeoutAndKill(frames);
        });
    }
    // Returns before the disable below, since the clip must live on to count the frames given to
    // the fades.
    if (mode == 9) {
        m_RemainingFrames = float(frames);
        return;
    }
    if (IsAlive()) SwitchToDisable();
}

void KillAndFadeoutClipInstance::OnSetupUpdate() {
    // Counts in frames of the clip's own time step. With 10 frames and a step of 1, the tenth
    // set-up reaches 0 and ends the package; a count of 0 or less ends it at the first set-up with
    // a step of zero or more.
    m_RemainingFrames -= m_Time.deltaFrame;
    if (m_RemainingFrames > 0.0f) return;
    if (IsAlive()) SwitchToDisable();
    DisablePackage(m_pPackage);
}

EventCallbackClipInstance::EventCallbackClipInstance(PackageInstance* package,
                                                     const InstanceCreateParameter& parameter,
                                                     const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    if (IInstanceListenner* listener = package->m_pListenner) {
        // The strings need not end in a NUL (the last one ends the record),
        // so the host gets terminated copies.
        char text[4][ClipParameter::kStringSize + 1];
        // These point into the local buffers above, so a listener must copy any text it wants to
        // keep after the call.
        const char* strings[4];
        int32_t integers[4];
        float floats[4];
        for (uint32_t i = 0; i < 4; ++i) {
            std::memcpy(text[i], clip.GetString(i), ClipParameter::kStringSize);
            text[i][ClipParameter::kStringSize] = '\0';
            strings[i] = text[i];
            // The integers lie at offsets 4, 8, 12 and 16 and the floats follow at 20, 24, 28 and
            // 32.
            integers[i] = clip.GetInt(4 + 4 * i);
            floats[i] = clip.GetFloat(20 + 4 * i);
        }
        // Runs inside the constructor, so the host is called while the clip is still being built.
        listener->OnClipEventCallback(package->m_HostIdentifiers[0], package->m_HostIdentifiers[1], strings,
                                      integers, floats);
    }
    if (IsAlive()) SwitchToDisable();
}

SkipToFrameClipInstance::SkipToFrameClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                                 const ClipParameter& clip)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    const int32_t target = clip.GetInt(4);
    // The target only ever rises: clips asking for 30 and 50 leave 50 in either order.
    if (package->m_SkipToFrame < target) package->m_SkipToFrame = target;
    if (IsAlive()) SwitchToDisable();
}

// Takes no arguments from the record and ends the package at once, without the fade and wait of a
// mode 9 kill.
ExitClipInstance::ExitClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                   const ClipParameter&)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT) {
    if (IsAlive()) SwitchToDisable();
    DisablePackage(package);
}

BaseInstance* CreateClip(PackageInstance* package, const InstanceCreateParameter& parameter,
                         const ClipParameter& clip) {
    // The action has already run when the pointer comes back, so creating a clip twice from one
    // record acts twice. Callers must handle null.
    switch (clip.m_Kind) {
        case Runtime::Tag("EVCB"): return NewClip<EventCallbackClipInstance>(package, parameter, clip);
        case Runtime::Tag("EXIT"): return NewClip<ExitClipInstance>(package, parameter, clip);
        case Runtime::Tag("KILL"): return NewClip<KillAndFadeoutClipInstance>(package, parameter, clip);
        case Runtime::Tag("KMPE"): return NewClip<KillMassParticleEmissionClipInstance>(package, parameter, clip);
        case Runtime::Tag("RNTK"): return NewClip<RandomTriggerKickClipInstance>(package, parameter, clip);
        case Runtime::Tag("SKFR"): return NewClip<SkipToFrameClipInstance>(package, parameter, clip);
        case Runtime::Tag("ULLP"): return NewClip<UnlockLoopPointClipInstance>(package, parameter, clip);
        default: return nullptr;
    }
}

}  // namespace MIRNCore
