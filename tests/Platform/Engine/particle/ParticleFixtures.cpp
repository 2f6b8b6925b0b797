/*
 * Builds input data for the particle tests: property-list dictionaries, wrapped Base64 text and
 * gzip streams held in memory. Each function works on its own and shares no state.
 */
#include "ParticleFixtures.h"

#include <zlib.h>

#include "Codec/TextCodec.h"

namespace particletest {

// Keys go in one by one, so a repeated key keeps its last value.
engine::PlistValue dictionary(const Entries& entries) {
    engine::PlistValue::Dictionary d;
    for (const auto& e : entries) d[e.first] = e.second;
    return engine::PlistValue::makeDictionary(d);
}

std::string base64(const std::vector<uint8_t>& bytes, size_t width) {
    const std::string flat = codec::base64Encode(std::string(bytes.begin(), bytes.end()));
    if (width == 0) return flat;
    std::string out;
    // The separator goes only between lines and the last may be shorter: 12 characters at width 5
    // give 5, 5 and 2.
    for (size_t i = 0; i < flat.size(); i += width) {
        if (i) out += "\n\t\t";
        out.append(flat, i, width);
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
