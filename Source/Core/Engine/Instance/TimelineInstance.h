#pragma once
// A playing timeline of the package and the creator that starts one late.
// The timeline starts each of its items once its clock reaches the item's
// start frame (units under itself, clips that act at once) and re-arms the
// items of its loop range each time it wraps; the pending count keeps its
// life from ending while items wait.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"
#include "Core/Engine/Interface/IPackage.h"

namespace MIRNCore {

namespace Interface {
class ITimeline;
}
struct TimelineItem;

class TimelineInstance final : public BaseInstance {
public:
    using CreateProc = void (TimelineInstance::*)(const Vector3& position, int index, int span, int lifeType,
                                                  int binderNo);

    // Arms every enabled item (not those skipped on low-end devices while
    // that mode is on) and counts it pending.
    TimelineInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                     const Interface::ITimeline* timeline, int8_t itemNumber);

    void OnSetupUpdate() override;
    void OnMoveToLoopPointBegin(float loopBegin) override;
    const Matrix3x4& GetWorldMatrix() const override;
    const Matrix3x4& GetWorldMatrixPrev() const override;
    const Matrix3x4& GetInverseWorldMatrix() const override;
    int GetType() const override { return 2; }

    void CreateUnitInstance(const Vector3& position, int unitIndex, int span, int lifeType, int binderNo);
    void CreateClipInstance(const Vector3& position, int clipIndex, int span, int lifeType, int binderNo);
    static const CreateProc pCreateProcTbl[2];

    // Length and Rate of a unit item by its life type (4..15 act as 0).
    static void ComputeUnitLife(int lifeType, float span, float unitLife, float& length, float& rate);

    int8_t GetItemNumber() const { return m_ItemNumber; }
    uint64_t GetStartedMask() const { return m_StartedMask; }

    const Interface::ITimeline* m_pTimelineData;
    uint64_t m_StartedMask;  // bit i set: item i has run or never runs
    int8_t m_ItemNumber;     // auto-play item i: i + 1; trigger t: -t

private:
    // Would be armed at creation: enabled and not skipped on low-end devices.
    static bool Runs(const TimelineItem& item);
};

class DelayTimelineCreatorInstance final : public BaseInstance {
public:
    DelayTimelineCreatorInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                 const SchedulerItem* item, int8_t itemNumber, float delay);

    void OnSetupUpdate() override;
    int GetType() const override { return 3; }
    int8_t GetItemNumber() const { return m_ItemNumber; }
    float GetDelay() const { return m_Delay; }

    const SchedulerItem* m_pSchedulerItem;
    int8_t m_ItemNumber;
    float m_Delay;  // frames
};

}  // namespace MIRNCore
