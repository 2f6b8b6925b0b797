/*
 * Builds a text header with frame count, rate and size, then one byte per frame counting up from
 * 0, at most 64.
 */
#include "MovieFileWriter.h"

namespace tv2test {

std::string movieFile(int frames, int rate, int width, int height) {
    std::string out = "TV2USM 1\n";
    out += "frames " + std::to_string(frames) + "\n";
    out += "rate " + std::to_string(rate) + "\n";
    out += "size " + std::to_string(width) + " " + std::to_string(height) + "\n";
    for (int i = 0; i < frames && i < 64; ++i) out += static_cast<char>(i & 0xFF);
    return out;
}

}  // namespace tv2test
