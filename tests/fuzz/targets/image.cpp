// Picture bytes (PNG or JPEG, told apart by their signature) through the
// engine's decoder, as a texture or embedded particle image is read.
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    auto* image = new engine::Image();
    image->initWithImageData(data, size);
    image->release();
    return 0;
}
