// The host's --taps file as the command line reads it, then each touch
// turned into the finger steps the road plays.
#include "../../../host/HostTaps.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::HostTap> taps;
    std::string why;
    [[maybe_unused]] static volatile float sink;
    if (!host::parseHostTapsText(tv2fuzz::text(data, size), "taps.txt", &taps, &why)) {
        sink = static_cast<float>(why.size());
        return 0;
    }
    for (const host::HostTap& tap : taps) {
        // The finger's steps until it is lifted, as the road plays them.
        if (tap.kind == host::HostTap::TWO_FINGERS) sink = tap.x2 + tap.y2;
        if (tap.kind == host::HostTap::TAP || tap.kind == host::HostTap::TWO_FINGERS) continue;
        float x = 0, y = 0;
        for (int frames = 1; frames <= 100001; ++frames) {
            const bool lifted = host::hostTouchStep(tap, frames, &x, &y);
            sink = x + y + static_cast<float>(tap.frame + frames);
            if (lifted) break;
        }
    }
    return 0;
}
