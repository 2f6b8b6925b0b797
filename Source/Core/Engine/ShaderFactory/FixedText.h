#pragma once
// The text buffer the shader generators write into: 16384 characters, kept
// NUL-terminated after every append. An append that would not fit is dropped
// and marks the text overflowed, so a too-long program is refused instead of
// written past the buffer.
#include <cstdint>
#include <cstring>

namespace MIRNShaderFactory {

struct FixedText {
    static constexpr uint32_t kCapacity = 16384;

    char Text[kCapacity];
    uint32_t Length;
    bool Overflowed;

    FixedText() { Reset(); }
    void Reset() {
        Length = 0;
        Text[0] = '\0';
        Overflowed = false;
    }
    void Append(const char* piece) { Append(piece, static_cast<uint32_t>(std::strlen(piece))); }
    void Append(const char* piece, uint32_t length) {
        if (Overflowed || length >= kCapacity - Length) {
            Overflowed = true;
            return;
        }
        std::memcpy(Text + Length, piece, length);
        Length += length;
        Text[Length] = '\0';
    }
    // The character '0' + digit.
    void AppendDigit(uint32_t digit) {
        const char c = static_cast<char>('0' + digit % 10);
        Append(&c, 1);
    }
    bool IsComplete() const { return !Overflowed && Length > 0; }
};

}  // namespace MIRNShaderFactory
