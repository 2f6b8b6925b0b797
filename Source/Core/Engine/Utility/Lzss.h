#pragma once
// LZSS byte-stream codec: a 4096-byte ring with literals and back references
// of 3..18 bytes, matches found through byte-ordered search trees. Nothing in
// the loader uses it (packages are stored plain); it keeps the stream format
// for tools and hosts. The object is about 54 KB: make it once, off the stack.
#include <cstdint>

namespace MIRNCore {

class Lzss {
public:
    static constexpr int kRingSize = 4096;
    static constexpr int kLookAhead = 16;  // longest reference the encoder emits
    static constexpr int kThreshold = 2;   // matches this short go out as literals
    static constexpr int kNone = kRingSize;

    // The largest stream Encode can write for inputSize bytes (a flag byte per
    // eight literals).
    static constexpr uint32_t MaxEncodedSize(uint32_t inputSize) { return inputSize + (inputSize + 7) / 8; }

    // Writes exactly outputSize bytes; false when the stream ends (inputSize)
    // before they are produced. The stream comes from outside, so every read is
    // bounded by inputSize.
    bool Decode(void* output, const void* input, uint32_t inputSize, uint32_t outputSize);
    // Output must hold MaxEncodedSize(inputSize) bytes. False, with outputSize
    // 0, for an input under two bytes.
    bool Encode(void* output, const void* input, uint32_t inputSize, uint32_t& outputSize);

    void InitTree();
    void InsertNode(int position);
    void DeleteNode(int position);

private:
    uint8_t m_Ring[kRingSize + kLookAhead - 1];
    int m_Parent[kRingSize + 1];
    int m_Left[kRingSize + 1];
    int m_Right[kRingSize + 257];  // the last 256 are the roots, one per first byte
    int m_MatchPosition;
    int m_MatchLength;
};

}  // namespace MIRNCore
