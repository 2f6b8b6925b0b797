#pragma once
// The effect packages' textures, drawn from one-line descriptions and written
// as 32-bit DDS files by the effects suite's texture writer:
//   <name> <width> <height> dot <r> <g> <b>         a soft round dot
//   <name> <width> <height> beam <r> <g> <b>        a band along v, soft across u
//   <name> <width> <height> cells <r> <g> <b>...    one dot per colour in equal
//                                                   cells side by side
// The file is "<name>.dds".
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

struct EffectTexture {
    std::string name;
    int width = 0, height = 0;
    std::string kind;
    std::vector<uint8_t> colours;  // r, g, b per colour
};

bool parseEffectTexture(const std::string& line, EffectTexture* out, std::string* why);
// RGBA pixels, rows top-down, premultiplied by nothing (alpha carries the shape).
std::vector<uint8_t> drawEffectTexture(const EffectTexture& texture);
std::vector<uint8_t> encodeEffectTexture(const EffectTexture& texture);

}  // namespace demodata
