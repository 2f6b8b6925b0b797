#pragma once

namespace MIRNEngine {

// Placeholder for timing hooks; this engine records nothing.
class Profiler {
public:
    static Profiler& Instance() {
        static Profiler instance;
        return instance;
    }
};

}  // namespace MIRNEngine
