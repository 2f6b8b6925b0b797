/*
 * Packs and unpacks bytes with LZSS over a ring buffer. A flag byte precedes up to eight items,
 * lowest bit first: a set bit is a literal byte, a clear one a two-byte ring position and length.
 * Both directions must start from a zeroed ring at kStart, or positions would name different
 * bytes. Encode finds matches in binary search trees, one per first byte; InsertNode both adds a
 * string and leaves its best match in m_MatchPosition and m_MatchLength.
 */
#include "Core/Engine/Utility/Lzss.h"

#include <cstring>

namespace MIRNCore {
namespace {
constexpr int kRingMask = Lzss::kRingSize - 1;
constexpr int kStart = Lzss::kRingSize - Lzss::kLookAhead;  // 4080
}  // namespace

// Ends when outputSize bytes are written, not at the end of the input; input that runs out earlier
// gives false with the output partly filled.
bool Lzss::Decode(void* output, const void* input, uint32_t inputSize, uint32_t outputSize) {
    uint8_t* out = static_cast<uint8_t*>(output);
    const uint8_t* in = static_cast<const uint8_t*>(input);
    std::memset(m_Ring, 0, sizeof m_Ring);
    uint32_t r = kStart, read = 0, written = 0, flags = 0;
    while (written < outputSize) {
        flags >>= 1;
        if ((flags & 0x100) == 0) {
            if (read >= inputSize) return false;
            // The high bits count the items: after eight shifts bit 8 is clear and the next flag
            // byte is due.
            flags = in[read++] | 0xFF00u;
        }
        if ((flags & 1) != 0) {
            if (read >= inputSize) return false;
            const uint8_t c = in[read++];
            out[written++] = c;
            m_Ring[r] = c;
            r = (r + 1) & kRingMask;
            continue;
        }
        if (inputSize - read < 2) return false;
        const uint32_t b0 = in[read], b1 = in[read + 1];
        read += 2;
        // Bytes 0x34 0x52 give position 0x534 and a length of 2 + kThreshold + 1.
        const uint32_t position = b0 | ((b1 & 0xF0u) << 4);
        const uint32_t length = (b1 & 0x0Fu) + kThreshold + 1;
        // Copying byte by byte lets a match overlap its own output: one starting just before r
        // repeats the last byte.
        for (uint32_t k = 0; k < length && written < outputSize; ++k) {
            const uint8_t c = m_Ring[(position + k) & kRingMask];
            out[written++] = c;
            m_Ring[r] = c;
            r = (r + 1) & kRingMask;
        }
    }
    return true;
}

// The caller must provide the room: eight literals take nine bytes, so 16 unmatched bytes become
// 18.
bool Lzss::Encode(void* output, const void* input, uint32_t inputSize, uint32_t& outputSize) {
    outputSize = 0;
    if (inputSize < 2) return false;
    uint8_t* out = static_cast<uint8_t*>(output);
    const uint8_t* in = static_cast<const uint8_t*>(input);
    uint32_t read = 0;

    InitTree();
    uint8_t group[1 + 8 * 2];
    uint32_t groupSize = 1;
    uint8_t mask = 1;
    group[0] = 0;
    int s = 0, r = kStart;
    std::memset(m_Ring, 0, sizeof m_Ring);  // past the look-ahead too, so short inputs compare zeros
    int n = 0;
    for (; n < kLookAhead && read < inputSize; ++n) m_Ring[r + n] = in[read++];
    // Enters the strings beginning in the zeros before r, so leading zeros can match. r goes last
    // because the loop uses its match result.
    for (int i = 1; i <= kLookAhead; ++i) InsertNode(r - i);
    InsertNode(r);
    do {
        // Near the end of the input the ring holds stale bytes past the n valid ones, and a match
        // must not cover them.
        if (m_MatchLength > n) m_MatchLength = n;
        if (m_MatchLength <= kThreshold) {
            m_MatchLength = 1;
            group[0] |= mask;
            group[groupSize++] = m_Ring[r];
        } else {
            group[groupSize++] = uint8_t(m_MatchPosition);
            group[groupSize++] = uint8_t(((m_MatchPosition >> 4) & 0xF0) | (m_MatchLength - (kThreshold + 1)));
        }
        mask = uint8_t(mask << 1);
        if (mask == 0) {
            std::memcpy(out + outputSize, group, groupSize);
            outputSize += groupSize;
            group[0] = 0;
            groupSize = 1;
            mask = 1;
        }
        // Copied because InsertNode overwrites m_MatchLength inside the loop.
        const int consumed = m_MatchLength;
        for (int i = 0; i < consumed; ++i) {
            // The old string leaves the tree before its bytes change, as the tree is ordered by
            // ring content.
            DeleteNode(s);
            if (read < inputSize) {
                const uint8_t c = in[read++];
                m_Ring[s] = c;
                // Mirrors the ring's start past its end, so InsertNode can compare a whole string
                // without wrapping.
                if (s < kLookAhead - 1) m_Ring[s + kRingSize] = c;
            } else {
                --n;
            }
            s = (s + 1) & kRingMask;
            r = (r + 1) & kRingMask;
            if (n > 0) InsertNode(r);
        }
    } while (n > 0);
    if (groupSize > 1) {
        std::memcpy(out + outputSize, group, groupSize);
        outputSize += groupSize;
    }
    return true;
}

// Roots live in m_Right above the ring positions. A parent of kNone marks a position as not in a
// tree.
void Lzss::InitTree() {
    for (int i = kRingSize + 1; i <= kRingSize + 256; ++i) m_Right[i] = kNone;
    for (int i = 0; i < kRingSize; ++i) m_Parent[i] = kNone;
    m_MatchPosition = 0;
    m_MatchLength = 0;
}

void Lzss::InsertNode(int r) {
    const uint8_t* key = &m_Ring[r];
    // A root has just a right child, so the first step must go right.
    int cmp = 1;
    int p = kRingSize + 1 + key[0];
    m_Right[r] = m_Left[r] = kNone;
    m_MatchLength = 0;
    for (;;) {
        int& child = cmp >= 0 ? m_Right[p] : m_Left[p];
        if (child == kNone) {
            child = r;
            m_Parent[r] = p;
            return;
        }
        p = child;
        int i = 1;
        for (; i < kLookAhead; ++i)
            if ((cmp = int(key[i]) - int(m_Ring[p + i])) != 0) break;
        if (i > m_MatchLength) {
            m_MatchPosition = p;
            m_MatchLength = i;
            if (i >= kLookAhead) break;
        }
    }
    // Same 16 bytes: the newer position takes the old node's place.
    m_Parent[r] = m_Parent[p];
    m_Left[r] = m_Left[p];
    m_Right[r] = m_Right[p];
    // Either child may be kNone, so m_Parent needs an element at that index.
    m_Parent[m_Left[p]] = r;
    m_Parent[m_Right[p]] = r;
    if (m_Right[m_Parent[p]] == p) m_Right[m_Parent[p]] = r;
    else m_Left[m_Parent[p]] = r;
    m_Parent[p] = kNone;
}

void Lzss::DeleteNode(int p) {
    if (m_Parent[p] == kNone) return;
    int q;
    if (m_Right[p] == kNone) {
        q = m_Left[p];
    } else if (m_Left[p] == kNone) {
        q = m_Right[p];
    } else {
        q = m_Left[p];
        if (m_Right[q] != kNone) {
            // With two children, the largest node of the left subtree takes p's place, which keeps
            // the order.
            do q = m_Right[q];
            while (m_Right[q] != kNone);
            m_Right[m_Parent[q]] = m_Left[q];
            m_Parent[m_Left[q]] = m_Parent[q];
            m_Left[q] = m_Left[p];
            m_Parent[m_Left[p]] = q;
        }
        m_Right[q] = m_Right[p];
        m_Parent[m_Right[p]] = q;
    }
    m_Parent[q] = m_Parent[p];
    if (m_Right[m_Parent[p]] == p) m_Right[m_Parent[p]] = q;
    else m_Left[m_Parent[p]] = q;
    m_Parent[p] = kNone;
}

}  // namespace MIRNCore
