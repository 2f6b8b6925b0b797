#pragma once
// Writes the loose sound files the engine's simple audio player reads the
// length of (WAV, MP3), for the audio tests and the fuzz seeds.
#include <cstdint>
#include <vector>

namespace tv2test {

// A PCM WAV of dataBytes bytes at byteRate bytes a second (mono, 8-bit at
// byteRate Hz), with an odd-sized "LIST" chunk before the data when asked.
std::vector<uint8_t> wavFile(uint32_t byteRate, uint32_t dataBytes, bool listChunk);
// MPEG-1 layer III frames at 128 kbit/s, 44.1 kHz (417 bytes each), with a
// 20-byte ID3v2 tag before them and an ID3v1 trailer after when asked.
std::vector<uint8_t> mp3File(int frames, bool id3Tags);

}  // namespace tv2test
