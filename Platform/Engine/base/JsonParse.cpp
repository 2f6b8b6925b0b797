#include "base/JsonParse.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
        // Eight bytes at a time while none of them ends the run.
        constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        while (end_ - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            const uint64_t quote = w ^ (kOnes * '"'), backslash = w ^ (kOnes * '\\');
            // A byte below 0x20, or one equal to a quote or a backslash (zero after the xor).
            const uint64_t ends = ((w - kOnes * 0x20) & ~w) | ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash);
            if (ends & kHighs) break;
            p += 8;
        }
        while (p != end_ && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
        out->append(run, p);
        cur_ = p;
    }
    // The characters a number may hold, as picojson::_parse_number takes
    // them, from the current one on; the input then stands after them.
    std::pair<const char*, const char*> takeNumberRun() {
        const char* begin = cur();
        const char* p = begin;
        while (p != end_ && ((*p >= '0' && *p <= '9') || *p == '+' || *p == '-' || *p == 'e' || *p == 'E' || *p == '.'))
            ++p;
        cur_ = p;
        return {begin, p};
    }
    // The bytes up to the next quote: at least what the string ahead holds.
    size_t boundOfString() const {
        const char* p = cur();
        const void* quote = std::memchr(p, '"', static_cast<size_t>(end_ - p));
        return static_cast<size_t>((quote ? static_cast<const char*>(quote) : end_) - p);
    }
};

// The rest of a string after its opening quote, as picojson::_parse_string
// reads it (the same text, and a break leaves the input where picojson's
// would), but plain runs taken whole and a long string's room made once.
bool readString(picojson::input<const char*>& input, std::string* s) {
    Input& in = static_cast<Input&>(input);  // every input parsed here is an Input (see parseJsonText)
    const size_t bound = in.boundOfString();
    if (bound > 256) s->reserve(bound);
    for (;;) {
        in.takePlainRun(s);
        int ch = in.getc();
        if (ch < ' ') {
            in.ungetc();
            return false;
        }
        if (ch == '"') return true;
        // Only a backslash ends a run otherwise: one escape, picojson's way.
        if ((ch = in.getc()) == -1) return false;
        switch (ch) {
        case '"': s->push_back('"'); break;
        case '\\': s->push_back('\\'); break;
        case '/': s->push_back('/'); break;
        case 'b': s->push_back('\b'); break;
        case 'f': s->push_back('\f'); break;
        case 'n': s->push_back('\n'); break;
        case 'r': s->push_back('\r'); break;
        case 't': s->push_back('\t'); break;
        case 'u':
            if (!picojson::_parse_codepoint(*s, in)) return false;
            break;
        default:
            return false;
        }
    }
}

// A number as picojson::_parse reads it: its characters (a "." as the
// locale's decimal point), a 64-bit integer when strtoimax takes them all,
// else a double when strtod does, else a break. Plain integers, nearly every
// number of a reply or a master, are read here without the C library.
template <class Context>
bool readNumber(Context& ctx, picojson::input<const char*>& input) {
    const auto run = static_cast<Input&>(input).takeNumberRun();
#ifdef PICOJSON_USE_INT64
    const char* p = run.first;
    const bool negative = p != run.second && *p == '-';
    if (negative) ++p;
    const size_t digits = static_cast<size_t>(run.second - p);
    if (digits >= 1 && digits <= 18 && std::all_of(p, run.second, [](char c) { return c >= '0' && c <= '9'; })) {
        int64_t v = 0;  // 18 digits never overflow
        for (; p != run.second; ++p) v = v * 10 + (*p - '0');
        errno = 0;  // as strtoimax leaves it
        return ctx.set_int64(negative ? -v : v);
    }
#endif
    std::string num;
    for (const char* c = run.first; c != run.second; ++c) {
#if PICOJSON_USE_LOCALE
        if (*c == '.') {
            num += std::localeconv()->decimal_point;
            continue;
        }
#endif
        num.push_back(*c);
    }
    if (num.empty()) return false;
    char* endp;
#ifdef PICOJSON_USE_INT64
    errno = 0;
    const intmax_t ival = std::strtoimax(num.c_str(), &endp, 10);
    if (errno == 0 && std::numeric_limits<int64_t>::min() <= ival && ival <= std::numeric_limits<int64_t>::max() &&
        endp == num.c_str() + num.size())
        return ctx.set_int64(ival);
#endif
    const double f = std::strtod(num.c_str(), &endp);
    if (endp == num.c_str() + num.size()) return ctx.set_number(f);
    return false;
}

// picojson's own context stores a member before its value is read, so a
// text cut inside a value would hand over a member that never arrived. This
// one keeps a member or element only once its value is complete, or when the
// value is a container that was open at the break; and it counts objects as
// well as arrays against the depth limit.
//
// Read over a kept value (parseJsonTextOver), the outer object keeps its map:
// while the keys come as the kept object's keys do, each value is read into
// its member in place (a text into the member's own string), so the nodes
// and the text room of one line serve the next. The first key that differs
// drops the kept members from there on and the reading goes on as usual.
class Context {
public:
    enum class Over { None, Text, Object };
    Context(picojson::value* out, size_t depths, Over over = Over::None) : _out(out), _depths(depths), _over(over) {}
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
        if (_over != Over::None && _out->is<std::string>()) {
            std::string& kept = _out->get<std::string>();
            kept.clear();
            if (readString(in, &kept)) return true;
            *_out = picojson::value();  // a cut string leaves the value null
            return false;
        }
        std::string s;  // a cut string leaves the value null
        if (!readString(in, &s)) return false;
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
        if (_over == Over::Object && _out->is<picojson::object>()) {
            _kept = _out->get<picojson::object>().begin();
            _overKept = true;
            return true;
        }
        *_out = picojson::value(picojson::object_type, false);
        return true;
    }
    template <typename Iter>
    bool parse_object_item(picojson::input<Iter>& in, const std::string& key) {
        picojson::object& object = _out->get<picojson::object>();
        if (_overKept) {
            if (_kept != object.end() && _kept->first == key) return readKept(in, object);
            dropKept();
        }
        picojson::value item;
        Context ctx(&item, _depths);
        bool ok = picojson::_parse(ctx, in);
        if (ok || isContainer(item)) {
            // Keys mostly arrive sorted (our writers sort them): a key after
            // the last one goes on the end at once (the map's own check of
            // the hint is then its only other comparison); otherwise
            // try_emplace leaves item alone for a twin.
            if (object.empty() || object.rbegin()->first < key) {
                object.emplace_hint(object.end(), key, std::move(item));
            } else {
                const size_t before = object.size();
                auto at = object.try_emplace(object.end(), key, std::move(item));
                if (object.size() == before) at->second = std::move(item);  // a later twin wins
            }
        }
        return ok;
    }
    bool parse_object_stop() { ++_depths; return true; }
    // The end of an object's reading, whole or cut: kept members not read
    // again go.
    void end_object() {
        if (_overKept) dropKept();
    }

private:
    // The member at _kept has the key read: its value read in place.
    template <typename Iter>
    bool readKept(picojson::input<Iter>& in, picojson::object& object) {
        picojson::value& item = _kept->second;
        // Only a text is read over; a container is read afresh, so a value
        // that breaks before it starts is never taken for an open one.
        if (isContainer(item)) item = picojson::value();
        Context ctx(&item, _depths, Over::Text);
        const bool ok = picojson::_parse(ctx, in);
        if (ok || isContainer(item)) {
            ++_kept;
        } else {
            _kept = object.erase(_kept);
        }
        return ok;
    }
    void dropKept() {
        picojson::object& object = _out->get<picojson::object>();
        object.erase(_kept, object.end());
        _overKept = false;
    }

    picojson::value* _out;
    size_t _depths;
    Over _over;
    bool _overKept = false;             // reading over the kept members from _kept on
    picojson::object::iterator _kept;   // the next kept member
};

}  // namespace

}  // namespace engine

namespace picojson {

// Declared before either is used: each calls the other.
template <>
bool _parse(engine::Context& ctx, input<const char*>& in);
template <>
bool _parse_object(engine::Context& ctx, input<const char*>& in);

// picojson's reading of one value, its numbers read by readNumber.
template <>
bool _parse(engine::Context& ctx, input<const char*>& in) {
    in.skip_ws();
    int ch = in.getc();
    switch (ch) {
    case 'n': return in.match("ull") && ctx.set_null();
    case 'f': return in.match("alse") && ctx.set_bool(false);
    case 't': return in.match("rue") && ctx.set_bool(true);
    case '"': return ctx.parse_string(in);
    case '[': return _parse_array(ctx, in);
    case '{': return _parse_object(ctx, in);
    default:
        if (('0' <= ch && ch <= '9') || ch == '-') {
            in.ungetc();
            return engine::readNumber(ctx, in);
        }
        break;
    }
    in.ungetc();
    return false;
}

// picojson's object reading with its keys read as the context reads strings:
// replies and masters hold tens of thousands of keys.
template <>
bool _parse_object(engine::Context& ctx, input<const char*>& in) {
    if (!ctx.parse_object_start()) return false;
    const bool read = [&] {
        if (in.expect('}')) return true;
        do {
            std::string key;
            if (!in.expect('"') || !engine::readString(in, &key) || !in.expect(':')) return false;
            if (!ctx.parse_object_item(in, key)) return false;
        } while (in.expect(','));
        return in.expect('}');
    }();
    ctx.end_object();
    return read && ctx.parse_object_stop();
}

}  // namespace picojson

namespace engine {

bool parseJsonText(const char* begin, const char* end, picojson::value* out, size_t* stop) {
    *out = picojson::value();
    Context ctx(out, kJsonMaxDepth);
    Input in(begin, end);
    const bool ok = picojson::_parse(ctx, in);
    if (stop) *stop = static_cast<size_t>(in.cur() - begin);
    return ok;
}

bool parseJsonTextOver(const char* begin, const char* end, picojson::value* out, size_t* stop) {
    // Only an object is read over; the first character after blanks says
    // whether one starts.
    const char* first = begin;
    while (first != end && (*first == ' ' || *first == '\t' || *first == '\n' || *first == '\r')) ++first;
    if (first == end || *first != '{' || !out->is<picojson::object>()) return parseJsonText(begin, end, out, stop);
    Context ctx(out, kJsonMaxDepth, Context::Over::Object);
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
