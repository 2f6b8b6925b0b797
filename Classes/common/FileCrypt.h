#pragma once
#include <cstddef>
#include <cstdint>

// The keyless byte cipher of downloaded and locally stored files: byte i
// (from 0) becomes (byte + i * i) mod 256 when encoding and
// (byte - i * i) mod 256 when decoding. Both work in place and return the
// buffer they were given.
class FileCrypt {
public:
    static FileCrypt* shared();

    static uint8_t* encode(uint8_t* bytes, size_t length);
    static uint8_t* decode(uint8_t* bytes, size_t length);
    static char* encode(char* bytes, size_t length) {
        return reinterpret_cast<char*>(encode(reinterpret_cast<uint8_t*>(bytes), length));
    }
    static char* decode(char* bytes, size_t length) {
        return reinterpret_cast<char*>(decode(reinterpret_cast<uint8_t*>(bytes), length));
    }

private:
    FileCrypt() = default;
};
