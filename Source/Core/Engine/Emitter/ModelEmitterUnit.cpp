#include "Core/Engine/Emitter/ModelEmitterUnit.h"

namespace MIRNCore {

uint32_t RecordingEmitterUnit::s_CallSerial = 0;

int RecordingEmitterUnit::CountCalls(Call::eKind kind) const {
    int n = 0;
    const int first = m_CallCount > kCallLogSize ? m_CallCount - kCallLogSize : 0;
    for (int i = first; i < m_CallCount; ++i) n += GetCall(i).kind == kind ? 1 : 0;
    return n;
}

void RecordingEmitterUnit::Record(Call::eKind kind, const TimeParameter& time, float startFrame, int count, int item,
                                  float rate) {
    m_Calls[m_CallCount % kCallLogSize] = Call{kind, ++s_CallSerial, time, startFrame, count, item, rate};
    ++m_CallCount;
}

}  // namespace MIRNCore
