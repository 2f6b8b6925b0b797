// A particle description file as the game creates an emitter from it, run
// for a few frames and drawn through the recording backend.
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "particle/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string path = tv2fuzz::writeFile("fuzz.plist", tv2fuzz::text(data, size));
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(path);
    if (!system) {
        tv2fuzz::drainPool();
        return 0;
    }
    system->retain();
    for (int frame = 0; frame < 8; ++frame) {
        system->update(1.0f / 30.0f);
        tv2fuzz::drawFrame(system);
    }
    system->release();
    return 0;
}
