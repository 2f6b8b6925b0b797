// The keyed decoder (and its strict Base64) on outside text; whatever decodes
// must encode and decode back to itself, and decode after what a buffer held
// just as it decodes alone.
#include "Codec/TextCodec.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = "FuzzKey1";
    const std::string text = tv2fuzz::text(data, size);
    std::string plain;
    if (codec::decodeText(text, key, &plain)) {
        std::string again;
        if (!codec::decodeText(codec::encodeText(plain, key), key, &again) || again != plain) __builtin_trap();
    }
    // Decoded after what a buffer holds: the same text after it, or the
    // buffer untouched.
    std::string buffer = "head|";
    const bool appended = codec::decodeTextAppend(text.data(), text.size(), key, &buffer);
    if (appended != (plain.size() + 5 == buffer.size() && buffer.compare(5, std::string::npos, plain) == 0 &&
                     codec::decodeText(text, key, nullptr)))
        __builtin_trap();
    if (!appended && buffer != "head|") __builtin_trap();
    std::string bytes;
    if (codec::base64Decode(text, &bytes) && codec::base64Encode(bytes) != text) __builtin_trap();
    return 0;
}
