#include "Android/jni/JniSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Log.h"
#include "label/TextUtils.h"

#include <tuple>

namespace jni {
namespace {

const char* const kTag = "jni";

bool parseType(const std::string& text, size_t* pos, bool allowVoid, std::string* out) {
    if (*pos >= text.size()) return false;
    char c = text[*pos];
    switch (c) {
    case 'V':
        if (!allowVoid) return false;
        [[fallthrough]];
    case 'Z': case 'I': case 'J': case 'F': case 'D':
        *out = std::string(1, c);
        ++*pos;
        return true;
    case 'L': {
        size_t end = text.find(';', *pos);
        if (end == std::string::npos || end == *pos + 1) return false;
        *out = text.substr(*pos, end - *pos + 1);
        *pos = end + 1;
        return true;
    }
    default:
        return false;
    }
}

bool valueMatches(const Value& v, const std::string& type) {
    switch (type[0]) {
    case 'V': return std::holds_alternative<std::monostate>(v);
    case 'Z': return std::holds_alternative<bool>(v);
    case 'I': return std::holds_alternative<int32_t>(v);
    case 'J': return std::holds_alternative<int64_t>(v);
    case 'F': return std::holds_alternative<float>(v);
    case 'D': return std::holds_alternative<double>(v);
    case 'L': {
        if (!std::holds_alternative<jobject>(v)) return false;
        jobject o = std::get<jobject>(v);
        if (o == nullptr) return true;
        if (type == "Ljava/lang/String;") return dynamic_cast<JavaString*>(o) != nullptr;
        return true;
    }
    default: return false;
    }
}

// Every value the signature's result letter allows when nothing was returned.
Value emptyResult(const std::string& type) {
    switch (type[0]) {
    case 'Z': return false;
    case 'I': return int32_t(0);
    case 'J': return int64_t(0);
    case 'F': return 0.0f;
    case 'D': return 0.0;
    case 'L': return jobject(nullptr);
    default: return std::monostate();
    }
}

}  // namespace

bool MethodKey::operator<(const MethodKey& o) const {
    return std::tie(classPath, name, signature) < std::tie(o.classPath, o.name, o.signature);
}

bool operator<(const MethodKey& a, const MethodKeyView& b) {
    return std::tie(a.classPath, a.name, a.signature) < std::tie(b.classPath, b.name, b.signature);
}

bool operator<(const MethodKeyView& a, const MethodKey& b) {
    return std::tie(a.classPath, a.name, a.signature) < std::tie(b.classPath, b.name, b.signature);
}

bool Signature::parse(const std::string& text, Signature* out) {
    Signature sig;
    if (text.empty() || text[0] != '(') return false;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        std::string type;
        if (!parseType(text, &pos, false, &type)) return false;
        sig.arguments.push_back(type);
    }
    if (pos >= text.size()) return false;
    ++pos;
    if (!parseType(text, &pos, true, &sig.result) || pos != text.size()) return false;
    if (out) *out = std::move(sig);
    return true;
}

// --- UTF conversion ---------------------------------------------------------

std::u16string utf8ToUtf16(const std::string& text) {
    // Never more units than bytes: a unit takes at least one byte, a pair four.
    std::u16string out(text.size(), u'\0');
    char16_t* o = out.empty() ? nullptr : &out[0];
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    // The leading ASCII run (usually the whole text) in one tight loop.
    while (i < n && s[i] < 0x80) ++i;
    for (size_t k = 0; k < i; ++k) o[k] = s[k];
    o += i;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            // Runs of ASCII, nearly all the bridge carries (Base64, JSON).
            *o++ = c;
            ++i;
            continue;
        }
        char32_t cp;
        size_t len;
        if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { *o++ = u'\uFFFD'; ++i; continue; }
        if (i + len > n) { *o++ = u'\uFFFD'; ++i; continue; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms are refused, except the two-byte NUL of modified UTF-8.
        static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && cp < kMin[len] && !(len == 2 && cp == 0)) ok = false;
        if (ok && cp > 0x10FFFF) ok = false;
        if (!ok) { *o++ = u'\uFFFD'; ++i; continue; }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            // Encoded surrogates (CESU-8) pass through and pair up in UTF-16.
            *o++ = static_cast<char16_t>(cp);
        }
        i += len;
    }
    out.resize(n == 0 ? 0 : static_cast<size_t>(o - &out[0]));
    return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
    // The leading ASCII run (usually the whole text) in one tight loop.
    const size_t n = text.size();
    size_t ascii = 0;
    while (ascii < n && text[ascii] < 0x80) ++ascii;
    std::string out(ascii, '\0');
    const char16_t* in = text.data();
    char* o = ascii ? &out[0] : nullptr;
    for (size_t i = 0; i < ascii; ++i) o[i] = static_cast<char>(in[i]);
    if (ascii == n) return out;
    out.reserve(n + n / 2);
    for (size_t i = ascii; i < n; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        engine::text::appendUtf8(out, c);
    }
    return out;
}

namespace {

// The length of the well-formed character at s[i] (n bytes in all), 0 when
// the bytes there are not one. The lead byte fixes the length and the range
// of the second byte, which rules out overlong forms, surrogates and values
// past U+10FFFF.
size_t wellFormedLength(const unsigned char* s, size_t i, size_t n) {
    const unsigned char c = s[i];
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) { len = 3; lo = 0xA0; }
    else if (c == 0xED) { len = 3; hi = 0x9F; }
    else if (c >= 0xE1 && c <= 0xEF) len = 3;
    else if (c == 0xF0) { len = 4; lo = 0x90; }
    else if (c == 0xF4) { len = 4; hi = 0x8F; }
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else return 0;
    if (n - i < len || s[i + 1] < lo || s[i + 1] > hi) return 0;
    for (size_t k = 2; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return 0;
    }
    return len;
}

}  // namespace

bool keepsUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // ASCII, nearly all the bridge carries, 32 bytes at a time; a block
        // that is not goes character by character.
        if (n - i >= 32) {
            uint64_t w[4];
            std::memcpy(w, s + i, 32);
            if (((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) == 0) {
                i += 32;
                continue;
            }
        }
        for (const size_t stop = std::min(n, i + 32); i < stop;) {
            const size_t len = wellFormedLength(s, i, n);
            if (len == 0) return false;
            i += len;
        }
    }
    return true;
}

// --- JavaString -------------------------------------------------------------

std::shared_ptr<JavaString> JavaString::fromUtf8(std::string text) {
    std::shared_ptr<JavaString> s(new JavaString());
    s->_bytes = std::move(text);
    return s;
}

const std::u16string& JavaString::chars() const {
    if (!_charsMade) std::call_once(_charsOnce, [this] { _chars = utf8ToUtf16(_bytes); });
    return _chars;
}

std::string JavaString::utf8() const { return _charsMade ? utf16ToUtf8(_chars) : _bytes; }

const std::string& JavaString::utf8View() const {
    if (_charsMade) std::call_once(_bytesOnce, [this] { _bytes = utf16ToUtf8(_chars); });
    return _bytes;
}

// --- JavaSide ---------------------------------------------------------------

JavaSide& JavaSide::shared() {
    static JavaSide* instance = new JavaSide();
    return *instance;
}

bool JavaSide::defineStatic(const std::string& classPath, const std::string& name,
                            const std::string& signature, StaticMethodBody body) {
    Signature sig;
    if (classPath.empty() || name.empty() || !Signature::parse(signature, &sig) || !body) {
        ENGINE_LOGE(kTag, "refused method %s.%s%s", classPath.c_str(), name.c_str(), signature.c_str());
        return false;
    }
    auto entry = std::make_shared<MethodEntry>();
    entry->key = MethodKey{classPath, name, signature};
    entry->signature = std::move(sig);
    entry->body = std::move(body);
    std::lock_guard<std::mutex> lock(_mutex);
    auto& slot = _statics[entry->key];
    if (slot) {
        slot->removed = true;
        _retired.push_back(slot);
    }
    slot = std::move(entry);
    return true;
}

bool JavaSide::removeStatic(const std::string& classPath, const std::string& name, const std::string& signature) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _statics.find(MethodKey{classPath, name, signature});
    if (it == _statics.end()) return false;
    it->second->removed = true;
    _retired.push_back(it->second);
    _statics.erase(it);
    return true;
}

void JavaSide::removeClass(const std::string& classPath) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _statics.begin(); it != _statics.end();) {
        if (it->first.classPath == classPath) {
            it->second->removed = true;
            _retired.push_back(it->second);
            it = _statics.erase(it);
        } else {
            ++it;
        }
    }
}

bool JavaSide::setRaising(const std::string& classPath, const std::string& name, const std::string& signature,
                          const std::string& exceptionClass, const std::string& message) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _statics.find(MethodKey{classPath, name, signature});
    if (it == _statics.end()) return false;
    it->second->raiseClass = exceptionClass;
    it->second->raiseMessage = message;
    return true;
}

bool JavaSide::hasClass(const std::string& classPath) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _statics.lower_bound(MethodKeyView{classPath, {}, {}});
    return it != _statics.end() && it->first.classPath == classPath;
}

bool JavaSide::hasStatic(const std::string& classPath, const std::string& name, const std::string& signature) const {
    return findStatic(classPath, name, signature) != nullptr;
}

int JavaSide::callCount(const std::string& classPath, const std::string& name, const std::string& signature) const {
    auto entry = findStatic(classPath, name, signature);
    std::lock_guard<std::mutex> lock(_mutex);
    return entry ? entry->calls : 0;
}

std::shared_ptr<MethodEntry> JavaSide::findStatic(const std::string& classPath, const std::string& name,
                                                  const std::string& signature) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _statics.find(MethodKeyView{classPath, name, signature});
    return it == _statics.end() ? nullptr : it->second;
}

bool JavaSide::registerNative(const std::string& classPath, const std::string& name,
                              const std::string& signature, NativeMethodBody body) {
    if (!Signature::parse(signature, nullptr) || !body) {
        ENGINE_LOGE(kTag, "refused native %s.%s%s", classPath.c_str(), name.c_str(), signature.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _natives[MethodKey{classPath, name, signature}] = std::move(body);
    return true;
}

bool JavaSide::unregisterNative(const std::string& classPath, const std::string& name, const std::string& signature) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _natives.erase(MethodKey{classPath, name, signature}) > 0;
}

bool JavaSide::hasNative(const std::string& classPath, const std::string& name, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _natives.count(MethodKey{classPath, name, signature}) > 0;
}

Value JavaSide::callNative(const std::string& classPath, const std::string& name, const std::string& signature,
                           const std::vector<Value>& args) {
    Env* env = JavaVM::get()->getEnv();
    NativeMethodBody body;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _natives.find(MethodKey{classPath, name, signature});
        if (it != _natives.end()) body = it->second;
    }
    Signature sig;
    Signature::parse(signature, &sig);
    if (!body) {
        env->throwNew("java/lang/UnsatisfiedLinkError", name);
        return emptyResult(sig.result.empty() ? "V" : sig.result);
    }
    auto cls = static_cast<jclass>(env->newObject(std::make_shared<JavaClass>(classPath)));
    Value result = emptyResult(sig.result);
    try {
        result = body(*env, cls, args);
    } catch (const std::exception& e) {
        ENGINE_LOGE(kTag, "native %s.%s failed: %s", classPath.c_str(), name.c_str(), e.what());
    } catch (...) {
        ENGINE_LOGE(kTag, "native %s.%s failed", classPath.c_str(), name.c_str());
    }
    env->deleteLocalRef(cls);
    return result;
}

void JavaSide::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& [key, entry] : _statics) {
        entry->removed = true;
        _retired.push_back(entry);
    }
    _statics.clear();
    _natives.clear();
}

// --- Env --------------------------------------------------------------------

Env::Env() = default;
Env::~Env() = default;

jclass Env::findClass(const std::string& classPath) {
    if (!JavaSide::shared().hasClass(classPath)) {
        throwNew("java/lang/NoClassDefFoundError", classPath);
        return nullptr;
    }
    return static_cast<jclass>(newObject(std::make_shared<JavaClass>(classPath)));
}

MethodID Env::getStaticMethodID(jclass cls, const std::string& name, const std::string& signature) {
    if (!cls || !isLive(cls)) {
        throwNew("java/lang/NullPointerException", "class");
        return nullptr;
    }
    auto entry = JavaSide::shared().findStatic(cls->path(), name, signature);
    if (!entry) {
        throwNew("java/lang/NoSuchMethodError", name);
        return nullptr;
    }
    return entry.get();
}

Value Env::callStatic(jclass cls, MethodID method, const std::vector<Value>& args) {
    if (_pending) {
        ++_misuse;
        ENGINE_LOGE(kTag, "call with a pending %s", _pending->javaClassName().c_str());
        return std::monostate();
    }
    if (!method || !cls || !isLive(cls) || cls->path() != method->key.classPath) {
        throwNew("java/lang/IllegalArgumentException", "method");
        return std::monostate();
    }
    auto& side = JavaSide::shared();
    StaticMethodBody body;
    std::string raiseClass, raiseMessage;
    {
        std::lock_guard<std::mutex> lock(side._mutex);
        if (method->removed) {
            // The method went away after the lookup, as a class unload would.
            throwNew("java/lang/NoSuchMethodError", method->key.name);
            return emptyResult(method->signature.result);
        }
        const_cast<MethodEntry*>(method)->calls++;
        body = method->body;
        raiseClass = method->raiseClass;
        raiseMessage = method->raiseMessage;
    }
    const Signature& sig = method->signature;
    if (args.size() != sig.arguments.size()) {
        throwNew("java/lang/IllegalArgumentException", "wrong number of arguments");
        return emptyResult(sig.result);
    }
    for (size_t i = 0; i < args.size(); ++i) {
        bool live = !std::holds_alternative<jobject>(args[i]) || std::get<jobject>(args[i]) == nullptr ||
                    isLive(std::get<jobject>(args[i]));
        if (!live || !valueMatches(args[i], sig.arguments[i])) {
            throwNew("java/lang/IllegalArgumentException", "argument " + std::to_string(i));
            return emptyResult(sig.result);
        }
    }
    if (!raiseClass.empty()) {
        throwNew(raiseClass, raiseMessage);
        return emptyResult(sig.result);
    }
    Value result;
    try {
        result = body(*this, args);
    } catch (const std::exception& e) {
        throwNew("java/lang/RuntimeException", e.what());
    } catch (...) {
        throwNew("java/lang/RuntimeException", "unknown");
    }
    if (_pending) {
        if (std::holds_alternative<jobject>(result)) deleteLocalRef(std::get<jobject>(result));
        return emptyResult(sig.result);
    }
    if (!valueMatches(result, sig.result)) {
        ENGINE_LOGE(kTag, "%s.%s returned the wrong type", method->key.classPath.c_str(), method->key.name.c_str());
        if (std::holds_alternative<jobject>(result)) deleteLocalRef(std::get<jobject>(result));
        throwNew("java/lang/IllegalStateException", "result type");
        return emptyResult(sig.result);
    }
    return result;
}

jstring Env::newStringUTF(const std::string& utf8) { return newStringUTF(std::string(utf8)); }

jstring Env::newStringUTF(std::string&& utf8) {
    // Text the UTF-16 form would change (broken bytes, CESU-8) takes that
    // form, so reading it back gives what a Java string would.
    if (keepsUtf8(utf8)) return static_cast<jstring>(newObject(JavaString::fromUtf8(std::move(utf8))));
    return static_cast<jstring>(newObject(std::make_shared<JavaString>(utf8ToUtf16(utf8))));
}

std::string Env::getStringUTF(jstring str) const {
    if (!str || !isLive(str)) return std::string();
    return str->utf8();
}

const std::string& Env::getStringUTFView(jstring str) const {
    static const std::string kNone;
    if (!str || !isLive(str)) return kNone;
    return str->utf8View();
}

jobject Env::newObject(std::shared_ptr<JavaObject> object) {
    if (!object) return nullptr;
    JavaObject* handle = object.get();
    auto& local = _locals[handle];
    local.object = std::move(object);
    local.count++;
    return handle;
}

jobject Env::newLocalRef(jobject object) {
    auto it = object ? _locals.find(object) : _locals.end();
    if (it == _locals.end()) return nullptr;
    it->second.count++;
    return object;
}

void Env::deleteLocalRef(jobject object) {
    if (!object) return;
    auto it = _locals.find(object);
    if (it == _locals.end()) {
        ENGINE_LOGE(kTag, "release of a reference that is not live");
        return;
    }
    if (--it->second.count == 0) _locals.erase(it);
}

bool Env::isLive(jobject object) const { return object && _locals.count(object) > 0; }

size_t Env::localRefCount() const {
    size_t n = 0;
    for (const auto& [handle, local] : _locals) n += static_cast<size_t>(local.count);
    return n;
}

void Env::throwNew(std::string_view exceptionClass, std::string_view message) {
    if (_spare) {
        _spare->rethrowAs(exceptionClass, message);
        _pending = std::move(_spare);
        return;
    }
    _pending = std::make_shared<JavaThrowable>(std::string(exceptionClass), std::string(message));
}

void Env::exceptionClear() {
    if (_pending && _pending.use_count() == 1) _spare = std::move(_pending);
    _pending.reset();
}

std::string Env::pendingExceptionClass() const { return _pending ? _pending->javaClassName() : std::string(); }

jstring Env::asString(const Value& v) {
    if (!std::holds_alternative<jobject>(v)) return nullptr;
    return dynamic_cast<JavaString*>(std::get<jobject>(v));
}

bool Env::isNull(const Value& v) {
    return std::holds_alternative<jobject>(v) && std::get<jobject>(v) == nullptr;
}

// --- JavaVM -----------------------------------------------------------------

JavaVM* JavaVM::get() {
    static JavaVM vm;
    return &vm;
}

Env* JavaVM::getEnv() {
    thread_local std::unique_ptr<Env> env;
    if (!env) env = std::make_unique<Env>();
    return env.get();
}

}  // namespace jni
