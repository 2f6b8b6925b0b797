/*
 * Plays one timeline: each set-up compares the clock with the start frames of the items still
 * pending and creates a unit or a clip as a child for those that are due. A 64-bit mask records
 * which items need no further start, and m_HoldCount counts the pending ones, so the two must
 * change together. Moving back to the loop point makes items in the loop range pending again. A
 * separate small node waits out a scheduler delay and then has the package start the item.
 */
#include "Core/Engine/Instance/TimelineInstance.h"

#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/ClipInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

// Indexed by the item type, 0 for a unit and 1 for a clip; OnSetupUpdate filters out higher types
// before it reads the table.
const TimelineInstance::CreateProc TimelineInstance::pCreateProcTbl[2] = {
    &TimelineInstance::CreateUnitInstance,
    &TimelineInstance::CreateClipInstance,
};

bool TimelineInstance::Runs(const TimelineItem& item) {
    return item.GetEnable() != 0 && !(item.GetSkipLowSpec() != 0 && GetLowSpecMode());
}

// Mask bits start set, meaning nothing to do, and are cleared only for items that run. With three
// items and the middle one disabled, bits 0 and 2 are cleared and the hold count rises by 2. Items
// from kMaxItemCount on are ignored in the loops here.
TimelineInstance::TimelineInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                   const Interface::ITimeline* timeline, int8_t itemNumber)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT),
      m_pTimelineData(timeline),
      m_StartedMask(~uint64_t(0)),
      m_ItemNumber(itemNumber) {
    const int count = timeline->GetTimelineItemCount();
    for (int i = 0; i < count && i < Runtime::Timeline::kMaxItemCount; ++i) {
        if (!Runs(*timeline->GetTimelineItem(i))) continue;
        m_StartedMask &= ~(uint64_t(1) << i);
        ++m_HoldCount;
    }
}

// A timeline has no transform of its own, so its matrices are the parent's.
const Matrix3x4& TimelineInstance::GetWorldMatrix() const { return m_pParent->GetWorldMatrix(); }
const Matrix3x4& TimelineInstance::GetWorldMatrixPrev() const { return m_pParent->GetWorldMatrixPrev(); }
const Matrix3x4& TimelineInstance::GetInverseWorldMatrix() const { return m_pParent->GetInverseWorldMatrix(); }

void TimelineInstance::OnSetupUpdate() {
    // A full mask means no item is pending, which spares the loop.
    if (m_StartedMask == ~uint64_t(0)) return;
    const Vector3 position = GetWorldMatrix().Row(3);
    const int count = m_pTimelineData->GetTimelineItemCount();
    for (int i = 0; i < count && i < Runtime::Timeline::kMaxItemCount; ++i) {
        const uint64_t bit = uint64_t(1) << i;
        if ((m_StartedMask & bit) != 0) continue;
        const TimelineItem& item = *m_pTimelineData->GetTimelineItem(i);
        if (m_Time.frame - float(item.m_StartFrame) < 0.0f) continue;
        // Marked as started before the creation is tried, so an item that fails to create anything
        // is not tried again in the next frame.
        m_StartedMask |= bit;
        --m_HoldCount;
        const uint32_t type = item.GetType();
        // Kinds 2 and 3 have no creator; they count as run.
        if (type >= 2) continue;
        const int index = type == 0 ? item.m_TargetIndex : item.m_ClipIndex;
        (this->*pCreateProcTbl[type])(position, index, int(item.m_EndFrame) - int(item.m_StartFrame),
                                      int(item.GetLifeControlType()), item.m_BinderNo);
    }
}

// Each re-armed item counts pending again, so the timeline cannot end
// before its loop range has run once more.
void TimelineInstance::OnMoveToLoopPointBegin(float loopBegin) {
    const int count = m_pTimelineData->GetTimelineItemCount();
    for (int i = 0; i < count && i < Runtime::Timeline::kMaxItemCount; ++i) {
        const TimelineItem& item = *m_pTimelineData->GetTimelineItem(i);
        const uint64_t bit = uint64_t(1) << i;
        // Items that start before the loop point stay as they are: with a loop begin of 10, a
        // start at 5 is left alone and one at 10 runs again. Items still pending are skipped, or
        // they would be counted twice. Runs is asked afresh, so a change of the low-spec mode
        // takes effect here.
        if (float(item.m_StartFrame) < loopBegin || !Runs(item) || (m_StartedMask & bit) == 0) continue;
        m_StartedMask &= ~bit;
        ++m_HoldCount;
    }
}

// Turns an item's span and the unit's own life into a length and a clock rate. For a span of 30
// and a life of 60, type 1 gives length 30 at rate 2, type 2 length 30 at rate 1, type 3 an
// endless unit, and other types length 60 at rate 1.
void TimelineInstance::ComputeUnitLife(int lifeType, float span, float unitLife, float& length, float& rate) {
    switch (lifeType) {
        case 1:
            length = span;
            // A zero span gives an endless unit; its rate is never used.
            rate = span != 0.0f ? unitLife / span : 1.0f;
            break;
        case 2:
            length = span;
            rate = 1.0f;
            break;
        case 3:
            length = -1.0f;
            rate = 1.0f;
            break;
        default:
            length = unitLife;
            rate = 1.0f;
            break;
    }
}

void TimelineInstance::CreateUnitInstance(const Vector3& position, int unitIndex, int span, int lifeType,
                                          int binderNo) {
    PackageInstance* package = m_pPackage;
    const Interface::IPackage* data = package->m_pPackageData;
    if (unitIndex < 0 || uint32_t(unitIndex) >= data->GetUnitCount()) return;
    const Interface::IUnit* unit = data->GetUnit(unitIndex);
    if (unit == nullptr) return;  // a unit slot the package left empty
    float length, rate;
    ComputeUnitLife(lifeType, float(span), unit->GetLife(), length, rate);
    // A negative binder number means the unit goes directly under this timeline.
    if (binderNo < 0) {
        Push(package->CreateUnitInstanceOnTimeline(this, unit, position, length, rate));
        return;
    }
    // The binder's instances create the unit themselves, in their first set-up.
    if (package->m_pListenner == nullptr || uint32_t(binderNo) >= data->GetBinderCount()) return;
    const Interface::IBinder* binder = data->GetBinder(binderNo);
    const float binderLife = float(binder->GetLife());
    InstanceCreateParameter parameter = {this, 0.0f, 0.0f, 1.0f, binderLife, eLifeControlType_Endless};
    // The binder lasts as long as the unit: a binder life of 60 and a unit length of 30 give a
    // rate of 2. An endless unit leaves the binder endless at rate 1.
    if (length > 0.0f) {
        parameter.Length = length;
        parameter.Rate = binderLife / length;
        parameter.LifeControlType = eLifeControlType_LifeEnd;
    }
    // Carries what the binder needs to create the unit later, including the length and rate worked
    // out above.
    BinderCreationParameter creation{};
    creation.Kind = 1;
    creation.Object = unit;
    creation.Length = length;
    creation.Rate = rate;
    package->CreateBinderInstances(this, binder, parameter, creation);
}

// Only the clip index is used; the other arguments are there to match the signature shared by the
// creation table.
void TimelineInstance::CreateClipInstance(const Vector3&, int clipIndex, int, int, int) {
    if (clipIndex < 0 || clipIndex >= m_pTimelineData->GetClipParameterCount()) return;
    const ClipParameter* clip = m_pTimelineData->GetClipParameter(clipIndex);
    // An item whose clip record is missing creates nothing.
    if (clip == nullptr) return;
    const InstanceCreateParameter parameter = {this, 0.0f, 0.0f, 1.0f, 0.0f, eLifeControlType_Endless};
    Push(CreateClip(m_pPackage, parameter, *clip));
}

DelayTimelineCreatorInstance::DelayTimelineCreatorInstance(PackageInstance* package,
                                                           const InstanceCreateParameter& parameter,
                                                           const SchedulerItem* item, int8_t itemNumber, float delay)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT),
      m_pSchedulerItem(item),
      m_ItemNumber(itemNumber),
      m_Delay(delay) {}

void DelayTimelineCreatorInstance::OnSetupUpdate() {
    // Written so that a NaN on either side waits.
    if (!(m_Time.frame >= m_Delay)) return;
    // The item is created under the package, not under this node, so disabling the node next does
    // not touch it. The switch also keeps the item from being started again in a later frame.
    m_pPackage->CreateItem(*m_pSchedulerItem, m_ItemNumber);
    if (IsAlive()) SwitchToDisable();
}

}  // namespace MIRNCore
