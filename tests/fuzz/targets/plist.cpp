// A property list (sprite sheets, particle descriptions) through the parser,
// every value read back in every form, texts also in the brace forms of
// sprite sheets. (Sheets themselves need a texture, so GL; not reached here.)
#include "FuzzSupport.h"
#include "texture/PropertyList.h"

namespace {

double walk(const engine::PlistValue& v, int depth) {
    double sum = v.asInt() + v.asFloat() + (v.asBool() ? 1 : 0) + static_cast<double>(v.asString().size());
    if (depth > 64) return sum;
    for (const auto& [key, member] : v.asDictionary()) {
        sum += walk(member, depth + 1);
        const std::string s = member.asString();
        sum += engine::rectFromString(s).size.width + engine::vec2FromString(s).x + engine::sizeFromString(s).height;
    }
    for (const auto& element : v.asArray()) sum += walk(element, depth + 1);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    [[maybe_unused]] static volatile double sink;
    sink = walk(engine::PlistValue::parse(text), 0);
    return 0;
}
