#pragma once
#include <cstddef>

// The effect nodes, stepped once per frame after the effects engine. This
// form holds none yet and has no effects engine to advance: its update has
// nothing to do. The nodes come with the effects engine.
class MWNodeManager {
public:
    static MWNodeManager* shared();

    // Once per frame from the scene framework.
    void update(float) {}
    size_t getCount() const { return 0; }

private:
    MWNodeManager() = default;
};
