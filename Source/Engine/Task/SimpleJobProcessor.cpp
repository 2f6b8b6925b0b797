/*
 * Holds job pointers until RunAll, whose loop reads the size again on each pass, so a job pushed
 * by a running job still runs.
 */
#include "Engine/Task/SimpleJobProcessor.h"

namespace MIRNEngine {

SimpleJobProcessor::SimpleJobProcessor() : jobs_("SimpleJobProcessor") { jobs_.Reserve(kInitialCapacity); }

void SimpleJobProcessor::PushJob(MIRNCore::IJobQueue* job) {
    if (job == nullptr) return;
    if (!jobs_.PushBack(job)) job->Execute();
}

void SimpleJobProcessor::RunAll() {
    for (uint32_t i = 0; i < jobs_.Size(); ++i) jobs_[i]->Execute();
    jobs_.Clear();
}

}  // namespace MIRNEngine
