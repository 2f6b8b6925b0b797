#include "ParticleFixtures.h"

#include <zlib.h>

namespace particletest {

engine::PlistValue dictionary(const Entries& entries) {
    engine::PlistValue::Dictionary d;
    for (const auto& e : entries) d[e.first] = e.second;
    return engine::PlistValue::makeDictionary(d);
}

std::string base64(const std::vector<uint8_t>& bytes, size_t width) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t column = 0;
    auto put = [&](char c) {
        if (width && column == width) {
            out += "\n\t\t";
            column = 0;
        }
        out.push_back(c);
        ++column;
    };
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t b0 = bytes[i];
        const uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=');
        put(i + 2 < bytes.size() ? kAlphabet[v & 63] : '=');
    }
    return out;
}

std::vector<uint8_t> gzip(const std::vector<uint8_t>& bytes) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // +16: gzip header
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace particletest
