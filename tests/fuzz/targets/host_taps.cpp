// The host's --taps file as the command line reads it, then each touch
// turned into the finger steps the road plays.
#include "../../../host/HostTaps.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::HostTap> taps;
    std::string why;
    static volatile float sink;
    if (!host::parseHostTapsText(tv2fuzz::text(data, size), "taps.txt", &taps, &why)) {
        sink = static_cast<float>(why.size());
        return 0;
    }
    for (const host::HostTap& tap : taps) {
        // Where the finger is lifted, and after how many frames.
        const bool flick = tap.kind == host::HostTap::FLICK;
        const int lifted = tap.frame + (flick ? 1 : tap.holdFrames);
        sink = (flick ? tap.x + tap.dx : tap.x) + (flick ? tap.y + tap.dy : tap.y) + static_cast<float>(lifted);
        if (tap.kind == host::HostTap::TWO_FINGERS) sink = tap.x2 + tap.y2;
    }
    return 0;
}
