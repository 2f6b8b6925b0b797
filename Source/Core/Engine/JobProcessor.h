#pragma once
// The core's view of a job processor: it pushes jobs from the engine thread
// and then asks for all of them to be run. Jobs of one execution must not
// depend on each other.

namespace MIRNCore {

class IJobQueue {
public:
    IJobQueue() = default;
    IJobQueue(const IJobQueue&) = default;
    IJobQueue& operator=(const IJobQueue&) = default;
    virtual ~IJobQueue() = default;
    virtual void Execute() = 0;
};

class IJobProcessor {
public:
    IJobProcessor() = default;
    IJobProcessor(const IJobProcessor&) = delete;
    IJobProcessor& operator=(const IJobProcessor&) = delete;
    virtual ~IJobProcessor() = default;
    virtual void PushJob(IJobQueue* job) = 0;
    virtual void ExecuteSingleThread() = 0;
    virtual void ExecuteMultiThread() = 0;
};

}  // namespace MIRNCore
