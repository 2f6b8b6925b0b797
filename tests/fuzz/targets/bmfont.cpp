// A bitmap font descriptor (".fnt") read by a label, laid out and drawn
// through the recording backend (no GL: pages are not loaded).
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "label/BMFontConfiguration.h"
#include "label/Label.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string path = tv2fuzz::writeFile("font.fnt", tv2fuzz::text(data, size));
    engine::BMFontConfiguration::purgeCache();
    engine::Label* label = engine::Label::createWithBMFont(path, "0123456789 17\n71 AZaz!?", engine::TextHAlignment::LEFT, 0);
    if (label) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tv2fuzz::drawFrame(label);
    }
    // A label refused by its font waits in the pool, as it would until the frame ends.
    tv2fuzz::drainPool();
    return 0;
}
