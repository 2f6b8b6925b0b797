// The LZSS decoder on an outside stream; whatever decodes must encode and
// decode back to itself.
#include <cstdint>
#include <cstddef>
#include <vector>

#include "Core/Engine/Utility/Lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MIRNCore::Lzss* const lzss = new MIRNCore::Lzss;
    if (size < 2) return 0;
    // The first two bytes ask for an output size, as a stored header would.
    const uint32_t outputSize = (uint32_t(data[0]) | uint32_t(data[1]) << 8) & 0x3FFF;
    std::vector<uint8_t> out(outputSize);
    if (!lzss->Decode(out.data(), data + 2, uint32_t(size - 2), outputSize) || outputSize < 2) return 0;
    std::vector<uint8_t> packed(MIRNCore::Lzss::MaxEncodedSize(outputSize));
    uint32_t packedSize = 0;
    if (!lzss->Encode(packed.data(), out.data(), outputSize, packedSize)) __builtin_trap();
    std::vector<uint8_t> back(outputSize);
    if (!lzss->Decode(back.data(), packed.data(), packedSize, outputSize) || back != out) __builtin_trap();
    return 0;
}
