#pragma once
#include <cstddef>

// The per-frame sound queue. This form has no requests yet: an empty queue
// has nothing to play. The requests, their delays and the players come later.
class SoundRequestList {
public:
    static SoundRequestList* shared();

    // Once per frame from the scene framework.
    void process() {}
    size_t getCount() const { return 0; }

private:
    SoundRequestList() = default;
};
