#pragma once
// The update job of one playing tree: queued by the playing step on the
// job processor, placed in the current cache page and never destroyed (the
// page flip reclaims it).
#include "Core/Engine/Engine.h"
#include "Core/Engine/JobProcessor.h"

namespace MIRNCore {

class JobQueue_Update : public IJobQueue {
public:
    explicit JobQueue_Update(InstanceHolder* instance) : m_pInstance(instance) {}
    // The tree's update pass, then its draw counter starts again.
    void Execute() override;

private:
    InstanceHolder* m_pInstance;
};

}  // namespace MIRNCore
