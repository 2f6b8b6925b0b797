#include "base/JsonParse.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

bool isContainer(const picojson::value& v) { return v.is<picojson::object>() || v.is<picojson::array>(); }

// picojson's input, able to take a run of plain string characters (no quote,
// backslash or control character, so no line break either) at once: a reply
// body is one string of a megabyte or more, read a character at a time
// otherwise (its writers escape every "/", so runs end often).
class Input : public picojson::input<const char*> {
public:
    Input(const char* begin, const char* end) : picojson::input<const char*>(begin, end) {}
    void takePlainRun(std::string* out) {
        const char* p = cur();  // steps over a character already taken
        const char* run = p;
        while (p != end_ && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
        out->append(run, p);
        cur_ = p;
    }
};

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
        // Every input this context reads is an Input (see parse below). Runs
        // of plain characters are taken whole; each escape is picojson's own
        // (picojson::_parse_string, one step of it), so the text and where a
        // break leaves the input are the same.
        for (;;) {
            static_cast<Input&>(in).takePlainRun(&s);
            int ch = in.getc();
            if (ch < ' ') {
                in.ungetc();
                return false;
            }
            if (ch == '"') break;
            // Only a backslash ends a run otherwise.
            if ((ch = in.getc()) == -1) return false;
            switch (ch) {
            case '"': s.push_back('"'); break;
            case '\\': s.push_back('\\'); break;
            case '/': s.push_back('/'); break;
            case 'b': s.push_back('\b'); break;
            case 'f': s.push_back('\f'); break;
            case 'n': s.push_back('\n'); break;
            case 'r': s.push_back('\r'); break;
            case 't': s.push_back('\t'); break;
            case 'u':
                if (!picojson::_parse_codepoint(s, in)) return false;
                break;
            default:
                return false;
            }
        }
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

bool parseJsonText(const char* begin, const char* end, picojson::value* out, size_t* stop) {
    *out = picojson::value();
    Context ctx(out, kJsonMaxDepth);
    Input in(begin, end);
    const bool ok = picojson::_parse(ctx, in);
    if (stop) *stop = static_cast<size_t>(in.cur() - begin);
    return ok;
}

std::string parseJson(picojson::value& out, const std::string& text) {
    size_t stop = 0;
    if (parseJsonText(text.data(), text.data() + text.size(), &out, &stop)) return std::string();
    out = picojson::value();
    return "JSON breaks off at offset " + std::to_string(stop);
}

}  // namespace engine
