#include "Core/Engine/Emitter/EmitterUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IEmitter.h"

namespace MIRNCore {

uint32_t EmitterUnit::s_CallSerial = 0;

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
      m_TimelineBlockCount((m_GenerateTimelineItemCount + 7) / 8),
      m_ParameterLinkProc(&EmitterUnit::OnUpdateParameterLink_Off),
      m_LocalRotationRandom{},
      m_InjectionAxisRandom{},
      m_Calls{} {
    if (m_pItemBlock == nullptr) {
        if (owner->IsAlive()) owner->SwitchToDisable();
        return;
    }
    // The blocks hold 32 items and 4 x 8 timeline items; the count fields
    // hold up to 127, and entries past the blocks do not exist.
    if (m_GenerateUnitItemCount > kEmitterItemMax) m_GenerateUnitItemCount = kEmitterItemMax;
    if (m_TimelineBlockCount > kEmitterTimelineBlockMax) {
        m_TimelineBlockCount = kEmitterTimelineBlockMax;
        m_GenerateTimelineItemCount = kEmitterTimelineBlockMax * 8;
    }
    std::memset(static_cast<void*>(m_pItemBlock), 0, sizeof *m_pItemBlock);
    for (int i = 0; i < m_GenerateUnitItemCount; ++i) {
        const GenerateUnitItem* item = emitter->GetGenerateUnitItem(i);
        m_pItemBlock->VertexCounters[i] = item != nullptr ? item->m_VNOf : 0;
    }
    for (int b = 0; b < m_TimelineBlockCount; ++b) {
        m_pTimelineBlocks[b] = InstanceAllocator::Allocate(kInstanceBlockSize);
        if (m_pTimelineBlocks[b] == nullptr) {
            if (owner->IsAlive()) owner->SwitchToDisable();
            return;
        }
    }
    if (const Interface::IAxis3FunctionCurve* c = emitter->GetLocalRotationAngle())
        c->InitRandom(*m_pRandom, m_LocalRotationRandom);
    if (const Interface::IAxis3FunctionCurve* c = emitter->GetInjectionAxisAngle())
        c->InitRandom(*m_pRandom, m_InjectionAxisRandom);
}

EmitterUnit::~EmitterUnit() {
    for (void*& b : m_pTimelineBlocks) {
        InstanceAllocator::Deallocate(b);
        b = nullptr;
    }
    InstanceAllocator::Deallocate(m_pItemBlock);
    m_pItemBlock = nullptr;
}

void EmitterUnit::GetVertexPosition(int, Vector3& out) const { out = m_pOwner->GetWorldMatrix().Row(3); }

void EmitterUnit::MoveToLoopPointBegin(float loopPointBegin) {
    Record(Call::LoopPoint, TimeParameter::ZERO, loopPointBegin);
}

int EmitterUnit::CountCalls(Call::eKind kind) const {
    int n = 0;
    const int first = m_CallCount > kCallLogSize ? m_CallCount - kCallLogSize : 0;
    for (int i = first; i < m_CallCount; ++i) n += GetCall(i).kind == kind ? 1 : 0;
    return n;
}

void EmitterUnit::Record(Call::eKind kind, const TimeParameter& time, float startFrame, int count, int item,
                         float rate) {
    m_Calls[m_CallCount % kCallLogSize] = Call{kind, ++s_CallSerial, time, startFrame, count, item, rate};
    ++m_CallCount;
}

}  // namespace MIRNCore
