#pragma once
// The tagged chunk stream every effect package record is stored in: u32 tag,
// u32 payload size, payload, padding to a multiple of 4. Packages are
// downloaded, so the walk never trusts a size: a chunk that does not fit in
// its parent ends the walk as malformed, and readers reject the record.
#include <cstdint>
#include <cstring>

namespace MIRNCore {
namespace Runtime {

// Multi-character tag as a 32-bit integer, first character most significant
// ("Pack" is stored as the bytes k c a P; "Ver" has a zero high byte).
template <size_t N>
constexpr uint32_t Tag(const char (&text)[N]) {
    uint32_t t = 0;
    for (size_t i = 0; i + 1 < N; ++i) t = (t << 8) | uint8_t(text[i]);
    return t;
}

inline void StoreLe32(unsigned char* at, uint32_t v) {
    at[0] = uint8_t(v), at[1] = uint8_t(v >> 8), at[2] = uint8_t(v >> 16), at[3] = uint8_t(v >> 24);
}

// Left- to right-handed 48-byte mesh vertices, in place: X negated, the two
// packed directions' first bytes (offsets 12 and 16) complemented.
inline void ConvertRenderVertices(unsigned char* data, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char* v = data + i * 48u;
        float x;
        std::memcpy(&x, v, 4);
        x = -x;
        std::memcpy(v, &x, 4);
        v[12] = uint8_t(255 - v[12]);
        v[16] = uint8_t(255 - v[16]);
    }
}

struct Chunk {
    uint32_t tag;
    uint32_t size;
    unsigned char* payload;

    // The first word, zero-extended when the payload is shorter.
    uint32_t Word() const {
        uint8_t b[4] = {0, 0, 0, 0};
        std::memcpy(b, payload, size < 4 ? size : 4);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t Int() const { return int32_t(Word()); }
    float Float() const {
        const uint32_t w = Word();
        float f;
        std::memcpy(&f, &w, sizeof f);
        return f;
    }
    bool HasTerminator() const { return size > 0 && std::memchr(payload, 0, size) != nullptr; }
};

class ChunkWalker {
public:
    ChunkWalker(const void* data, uint32_t size)
        : m_pData(static_cast<unsigned char*>(const_cast<void*>(data))), m_Size(data != nullptr ? size : 0) {}

    // The next chunk; false at the end of the stream or at a malformed chunk.
    bool Next(Chunk& c) {
        if (m_Malformed || m_Offset >= m_Size) return false;
        const uint32_t left = m_Size - m_Offset;
        if (left < 8) return Fail();
        std::memcpy(&c.tag, m_pData + m_Offset, 4);
        std::memcpy(&c.size, m_pData + m_Offset + 4, 4);
        c.tag = Le(c.tag);
        c.size = Le(c.size);
        if (c.size > left - 8) return Fail();
        c.payload = m_pData + m_Offset + 8;
        const uint64_t next = uint64_t(m_Offset) + 8 + ((uint64_t(c.size) + 3) & ~uint64_t(3));
        m_Offset = next < m_Size ? uint32_t(next) : m_Size;  // the last chunk may go without its padding
        return true;
    }
    bool Malformed() const { return m_Malformed; }

private:
    static uint32_t Le(uint32_t v) {
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    bool Fail() {
        m_Malformed = true;
        return false;
    }

    unsigned char* m_pData;
    uint32_t m_Size;
    uint32_t m_Offset = 0;
    bool m_Malformed = false;
};

}  // namespace Runtime
}  // namespace MIRNCore
