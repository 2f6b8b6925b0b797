#pragma once
// Runs every pushed job on the calling thread, in push order.
#include "Core/Engine/JobProcessor.h"
#include "Engine/Common/PodArray.h"

namespace MIRNEngine {

class SimpleJobProcessor : public MIRNCore::IJobProcessor {
public:
    static constexpr uint32_t kInitialCapacity = 100;

    SimpleJobProcessor();
    ~SimpleJobProcessor() override = default;

    // When the array cannot grow the job runs at once, so no job is lost.
    void PushJob(MIRNCore::IJobQueue* job) override;
    void ExecuteSingleThread() override { RunAll(); }
    void ExecuteMultiThread() override { RunAll(); }

    uint32_t GetPendingJobCount() const { return jobs_.Size(); }
    uint32_t GetCapacity() const { return jobs_.Capacity(); }

private:
    void RunAll();

    PodArray<MIRNCore::IJobQueue*> jobs_;
};

}  // namespace MIRNEngine
