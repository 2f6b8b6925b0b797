#include "protocol/JsonText.h"

#include <cmath>
#include <limits>
#include <utility>

namespace json_text {

// The text position picojson's input walks: a plain pointer in a type of our
// own, so that picojson's string reads (of keys as well as values) find the
// reader below by argument-dependent lookup instead of its own, which takes
// one character at a time.
namespace text {

struct Iter {
    const char* p = nullptr;
    char operator*() const { return *p; }
    Iter& operator++() {
        ++p;
        return *this;
    }
    bool operator==(const Iter& o) const { return p == o.p; }
    bool operator!=(const Iter& o) const { return p != o.p; }
};

// picojson's input, able to take a run of plain string characters (no quote,
// backslash or control character, so no line break either) at once.
class Input : public picojson::input<Iter> {
public:
    Input(const char* begin, const char* end) : picojson::input<Iter>(Iter{begin}, Iter{end}) {}
    void takePlainRun(std::string* out) {
        const char* p = cur().p;  // steps over a character already taken
        const char* run = p;
        const char* end = end_.p;
        while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
        out->append(run, p);
        cur_.p = p;
    }
};

// What picojson's _parse_string reads, the same way (escapes, \u code points,
// control characters and a cut text refused), plain runs taken at once. Every
// input of this iterator type is an Input (see parse below).
inline bool _parse_string(std::string& out, picojson::input<Iter>& in) {
    Input& input = static_cast<Input&>(in);
    while (true) {
        input.takePlainRun(&out);
        int ch = input.getc();
        if (ch < ' ') {
            input.ungetc();
            return false;
        }
        if (ch == '"') return true;
        // A backslash: the run stops only at a quote, a backslash or a control character.
        if ((ch = input.getc()) == -1) return false;
        switch (ch) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u':
                if (!picojson::_parse_codepoint(out, in)) return false;
                break;
            default:
                return false;
        }
    }
}

}  // namespace text

namespace {

bool isContainer(const picojson::value& v) { return v.is<picojson::object>() || v.is<picojson::array>(); }

// picojson's own context stores a member before its value is read, so a
// text cut inside a value would hand over a member that never arrived. This
// one keeps a member or element only once its value is complete, or when the
// value is a container that was open at the break; and it counts objects as
// well as arrays against the depth limit.
class Context {
public:
    Context(picojson::value* out, size_t depths) : _out(out), _depths(depths) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool set_null() { *_out = picojson::value(); return true; }
    bool set_bool(bool b) { *_out = picojson::value(b); return true; }
#ifdef PICOJSON_USE_INT64
    bool set_int64(int64_t i) { *_out = picojson::value(i); return true; }
#endif
    bool set_number(double f) {
        // picojson's value throws for infinity; a number beyond the range
        // reads as the largest finite one, as numbers in texts do.
        if (std::isinf(f)) f = f > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        *_out = picojson::value(f);
        return true;
    }
    template <typename Iter>
    bool parse_string(picojson::input<Iter>& in) {
        std::string s;  // a cut string leaves the value null
        if (!text::_parse_string(s, in)) return false;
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
        Context ctx(&item, _depths);
        bool ok = picojson::_parse(ctx, in);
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
        Context ctx(&item, _depths);
        bool ok = picojson::_parse(ctx, in);
        if (ok || isContainer(item)) {
            // Keys mostly arrive sorted (our writers sort them), so the end is
            // tried first; try_emplace leaves item alone for a twin.
            picojson::object& object = _out->get<picojson::object>();
            const size_t before = object.size();
            auto at = object.try_emplace(object.end(), key, std::move(item));
            if (object.size() == before) at->second = std::move(item);  // a later twin wins
        }
        return ok;
    }
    bool parse_object_stop() { ++_depths; return true; }

private:
    picojson::value* _out;
    size_t _depths;
};

}  // namespace

bool parse(const char* begin, const char* end, picojson::value* out, size_t* stop) {
    *out = picojson::value();
    Context ctx(out, kMaxDepth);
    text::Input in(begin, end);
    const bool ok = picojson::_parse(ctx, in);
    if (stop) *stop = static_cast<size_t>(in.cur().p - begin);
    return ok;
}

}  // namespace json_text
