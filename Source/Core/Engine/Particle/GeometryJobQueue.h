#pragma once
// The job a particle draw queues and the reservation it writes; apart from
// the submission steps so a kind's header can embed one.
#include <cstdint>

#include "Core/Engine/JobProcessor.h"

namespace MIRNCore {

// Where one reservation lies.
struct DrawJobParameter {
    uint8_t* m_pVertex;
    uint8_t* m_pIndex;
    uint32_t m_BaseVertex;
};

template <typename P, typename U>
class JobQueue_CreateGeometry final : public IJobQueue {
public:
    using Proc = void (U::*)(const P&);
    explicit JobQueue_CreateGeometry(U* owner = nullptr) : m_pOwner(owner) {}
    void Execute() override { (m_pOwner->*m_Proc)(m_Parameter); }

    U* m_pOwner;
    Proc m_Proc = nullptr;
    P m_Parameter{};
    uint32_t m_Pass = 0;  // the draw pass it was last pushed in
    bool m_Pushed = false;
};

}  // namespace MIRNCore
