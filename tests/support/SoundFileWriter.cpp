/*
 * Builds small WAV and MP3 files in memory: headers first, then filler sound data, with optional
 * metadata blocks that a length reader has to step over.
 */
#include "SoundFileWriter.h"

#include <cstddef>

namespace tv2test {

namespace {

// Lowest byte first, as RIFF needs: 0x01020304 becomes 04 03 02 01.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

}  // namespace

std::vector<uint8_t> wavFile(uint32_t byteRate, uint32_t dataBytes, bool listChunk) {
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    put32(wav, 0);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, byteRate);
    put32(wav, byteRate);
    put16(wav, 1);
    put16(wav, 8);
    if (listChunk) {
        wav.insert(wav.end(), {'L', 'I', 'S', 'T'});
        put32(wav, 3);  // odd size: padded to 4
        wav.insert(wav.end(), {1, 2, 3, 0});
    }
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, dataBytes);
    // 0x80 is the middle level of unsigned 8-bit PCM, so the data is silence.
    wav.resize(wav.size() + dataBytes, 0x80);
    return wav;
}

std::vector<uint8_t> mp3File(int frames, bool id3Tags) {
    std::vector<uint8_t> mp3;
    if (id3Tags) {
        // The size in the tag leaves out its own 10-byte header, so the tag takes 30 bytes in all.
        mp3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
        mp3.resize(mp3.size() + 20, 0);
    }
    for (int i = 0; i < frames; ++i) {
        const size_t start = mp3.size();
        mp3.insert(mp3.end(), {0xFF, 0xFB, 0x90, 0x00});
        // 144 * 128000 / 44100 rounds down to 417, and that count includes the 4 header bytes just
        // written.
        mp3.resize(start + 417, 0);
    }
    if (id3Tags) {
        mp3.insert(mp3.end(), {'T', 'A', 'G'});
        mp3.resize(mp3.size() + 125, 0);
    }
    return mp3;
}

}  // namespace tv2test
