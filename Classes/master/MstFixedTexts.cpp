/*
 * Keeps the installed text lookup in a function-local static and answers an empty string while
 * none is set.
 */
#include "master/MstFixedTexts.h"

#include <utility>

namespace {

MstFixedTexts::Source& source() {
    static MstFixedTexts::Source s;
    return s;
}

}  // namespace

void MstFixedTexts::setSource(Source s) { source() = std::move(s); }

std::string MstFixedTexts::get(const std::string& key) {
    const Source& s = source();
    return s ? s(key) : std::string();
}
