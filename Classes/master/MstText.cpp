#include "master/MstText.h"

#include <cmath>

#include "protocol/ProtocolBridge.h"
#include "protocol/ResponseData.h"

namespace mst_text {

namespace {

bool isContainer(const picojson::value& v) { return v.is<picojson::object>() || v.is<picojson::array>(); }

// picojson's own context stores a member before its value is read, so a
// line cut inside a value would hand over a member that never arrived. This
// one keeps a member or element only once its value is complete, or when the
// value is a container that was open at the break.
class PartialContext {
public:
    PartialContext(picojson::value* out, size_t depths) : _out(out), _depths(depths) {}
    PartialContext(const PartialContext&) = delete;
    PartialContext& operator=(const PartialContext&) = delete;

    bool set_null() { *_out = picojson::value(); return true; }
    bool set_bool(bool b) { *_out = picojson::value(b); return true; }
#ifdef PICOJSON_USE_INT64
    bool set_int64(int64_t i) { *_out = picojson::value(i); return true; }
#endif
    bool set_number(double f) {
        // picojson's value throws for a number beyond double ("1e400"); such a
        // number breaks the text off here instead (its member is not kept).
        if (!std::isfinite(f)) {
            _broken = true;
            return false;
        }
        *_out = picojson::value(f);
        return true;
    }
    bool broken() const { return _broken; }
    template <typename Iter>
    bool parse_string(picojson::input<Iter>& in) {
        std::string s;
        if (!picojson::_parse_string(s, in)) return false;
        *_out = picojson::value(std::move(s));
        return true;
    }
    bool parse_array_start() {
        if (_depths == 0) return false;
        --_depths;
        *_out = picojson::value(picojson::array_type, false);
        return true;
    }
    template <typename Iter>
    bool parse_array_item(picojson::input<Iter>& in, size_t) {
        picojson::value item;
        PartialContext ctx(&item, _depths);
        bool ok = picojson::_parse(ctx, in) && !ctx.broken();
        _broken = ctx.broken();
        if (ok || isContainer(item)) _out->get<picojson::array>().push_back(std::move(item));
        return ok;
    }
    bool parse_array_stop(size_t) { ++_depths; return true; }
    bool parse_object_start() {
        if (_depths == 0) return false;
        --_depths;
        *_out = picojson::value(picojson::object_type, false);
        return true;
    }
    template <typename Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key) {
        picojson::value item;
        PartialContext ctx(&item, _depths);
        bool ok = picojson::_parse(ctx, in) && !ctx.broken();
        _broken = ctx.broken();
        if (ok || isContainer(item)) _out->get<picojson::object>()[key] = std::move(item);  // a later twin wins
        return ok;
    }
    bool parse_object_stop() { ++_depths; return true; }

private:
    picojson::value* _out;
    size_t _depths;
    bool _broken = false;
};

}  // namespace

bool parseJson(const std::string& text, picojson::value* out) {
    *out = picojson::value();
    PartialContext ctx(out, picojson::DEFAULT_MAX_DEPTHS);
    picojson::input<std::string::const_iterator> in(text.begin(), text.end());
    return picojson::_parse(ctx, in) && !ctx.broken();
}

bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key) {
    reader.onReadStarted();
    int recordIndex = 0;
    std::string decoded;
    const bool read = forEachLine(text, [&](std::string line, size_t) {
        if (key.empty()) {
            decoded = std::move(line);
        } else if (!protocol_bridge::decodeText(line, key, &decoded)) {
            return false;
        }
        picojson::value value;
        parseJson(decoded, &value);
        return reader.parseValue(recordIndex++, value);
    });
    if (!read) return false;
    reader.onReadFinished();
    return true;
}

}  // namespace mst_text
