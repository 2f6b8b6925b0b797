// Picture bytes (PNG or JPEG, told apart by their signature) through the
// engine's decoder, as a texture or embedded particle image is read.
#include <zlib.h>

#include "FuzzSupport.h"
#include "image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    auto* image = new engine::Image();
    image->initWithImageData(data, size);
    image->release();
    return 0;
}

// libpng refuses a chunk whose checksum does not match, so nearly every
// mutation of a header would stop there. After each mutation the checksums
// of the chunks are written anew: a changed size or colour type reaches the
// decoder.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (!engine::Image::isPng(data, size)) return size;
    size_t at = 8;
    while (at + 12 <= size) {
        const uint32_t length = (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
                                (uint32_t(data[at + 2]) << 8) | uint32_t(data[at + 3]);
        if (length > size - at - 12) break;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), data + at + 4, length + 4);
        uint8_t* out = data + at + 8 + length;
        out[0] = uint8_t(crc >> 24);
        out[1] = uint8_t(crc >> 16);
        out[2] = uint8_t(crc >> 8);
        out[3] = uint8_t(crc);
        at += 12 + length;
    }
    return size;
}
