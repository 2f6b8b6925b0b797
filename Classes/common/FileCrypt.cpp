#include "common/FileCrypt.h"

namespace {
// i * i mod 256 depends on i mod 256 only, so the index never overflows.
uint8_t shiftOf(size_t i) {
    const unsigned r = static_cast<unsigned>(i & 0xff);
    return static_cast<uint8_t>(r * r);
}
}  // namespace

FileCrypt* FileCrypt::shared() {
    static FileCrypt* instance = new FileCrypt();
    return instance;
}

uint8_t* FileCrypt::encode(uint8_t* bytes, size_t length) {
    if (!bytes) return bytes;
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + shiftOf(i));
    return bytes;
}

uint8_t* FileCrypt::decode(uint8_t* bytes, size_t length) {
    if (!bytes) return bytes;
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] - shiftOf(i));
    return bytes;
}
