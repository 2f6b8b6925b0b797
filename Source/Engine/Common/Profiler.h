#pragma once

namespace MIRNEngine {

// The engine-wide profiler singleton; this engine times nothing, so it
// holds no state and offers no operations beyond Instance().
class Profiler {
public:
    static Profiler& Instance() {
        static Profiler instance;
        return instance;
    }
};

}  // namespace MIRNEngine
