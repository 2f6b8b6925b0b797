#include "Android/jni/JniCall.h"

namespace jni {

namespace {

// The call's result when it has the expected kind, else the type's zero.
template <class T>
T resultAs(const Value& v) {
    return std::holds_alternative<T>(v) ? std::get<T>(v) : T();
}

}  // namespace

StaticMethod::StaticMethod(const std::string& classPath, const std::string& name, const std::string& signature)
    : _env(JavaVM::get()->getEnv()) {
    _class = _env->findClass(classPath);
    if (!_class) {
        _env->exceptionClear();
        return;
    }
    _method = _env->getStaticMethodID(_class, name, signature);
    if (!_method) _env->exceptionClear();
}

StaticMethod::~StaticMethod() {
    if (_class) _env->deleteLocalRef(_class);
}

Value StaticMethod::call(const std::vector<Arg>& args) {
    if (!_method) return std::monostate();
    std::vector<Value> values;
    values.reserve(args.size());
    for (const auto& a : args) {
        if (a._kind == Arg::Kind::Text) {
            if (a._isPiece) {
                values.emplace_back(jobject(_env->newStringUTF(std::string(a._piece))));
            } else {
                values.emplace_back(a._null ? nullptr : jobject(_env->newStringUTF(a.text())));
            }
        } else {
            values.push_back(a._value);
        }
    }
    Value result = _env->callStatic(_class, _method, values);
    // The texts made for the call are released after it.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i]._kind == Arg::Kind::Text) _env->deleteLocalRef(std::get<jobject>(values[i]));
    }
    return result;
}

void StaticMethod::callVoid(const std::vector<Arg>& args) { call(args); }

bool StaticMethod::callBoolean(const std::vector<Arg>& args) { return resultAs<bool>(call(args)); }

int32_t StaticMethod::callInt(const std::vector<Arg>& args) { return resultAs<int32_t>(call(args)); }

int64_t StaticMethod::callLong(const std::vector<Arg>& args) { return resultAs<int64_t>(call(args)); }

float StaticMethod::callFloat(const std::vector<Arg>& args) { return resultAs<float>(call(args)); }

std::string StaticMethod::callString(const std::vector<Arg>& args) {
    Value v = call(args);
    std::string text = toStdString(*_env, v);
    _env->deleteLocalRef(resultAs<jobject>(v));
    return text;
}

bool StaticMethod::callStringChecked(const std::vector<Arg>& args, std::string* out) {
    if (!_method) return false;
    Value v = call(args);
    const bool ok = !raised();
    if (ok && out) *out = toStdString(*_env, v);
    _env->deleteLocalRef(resultAs<jobject>(v));
    return ok;
}

bool StaticMethod::callStringAppendChecked(const std::vector<Arg>& args, std::string* out) {
    if (!_method) return false;
    Value v = call(args);
    const bool ok = !raised();
    if (ok && out) {
        // Read before the reference goes: the view lives as long as it.
        if (jstring s = Env::asString(v)) out->append(_env->getStringUTFView(s));
    }
    _env->deleteLocalRef(resultAs<jobject>(v));
    return ok;
}

jobject StaticMethod::callObject(const std::vector<Arg>& args) { return resultAs<jobject>(call(args)); }

bool StaticMethod::raised() {
    if (!_env->exceptionCheck()) return false;
    _env->exceptionClear();
    return true;
}

// The one-line forms clear an exception a method raised, so one failing call
// never poisons the next one on this thread.
void callStaticVoid(const std::string& cls, const std::string& name, const std::string& sig,
                    const std::vector<Arg>& args) {
    StaticMethod m(cls, name, sig);
    if (!m) return;
    m.callVoid(args);
    m.raised();
}

namespace {

// The fallback when the method is missing or raised.
template <class T>
T callStaticOr(const std::string& cls, const std::string& name, const std::string& sig, const std::vector<Arg>& args,
               T fallback, T (StaticMethod::*call)(const std::vector<Arg>&)) {
    StaticMethod m(cls, name, sig);
    if (!m) return fallback;
    T v = (m.*call)(args);
    return m.raised() ? fallback : v;
}

}  // namespace

bool callStaticBoolean(const std::string& cls, const std::string& name, const std::string& sig,
                       const std::vector<Arg>& args, bool fallback) {
    return callStaticOr(cls, name, sig, args, fallback, &StaticMethod::callBoolean);
}

int32_t callStaticInt(const std::string& cls, const std::string& name, const std::string& sig,
                      const std::vector<Arg>& args, int32_t fallback) {
    return callStaticOr(cls, name, sig, args, fallback, &StaticMethod::callInt);
}

int64_t callStaticLong(const std::string& cls, const std::string& name, const std::string& sig,
                       const std::vector<Arg>& args, int64_t fallback) {
    return callStaticOr(cls, name, sig, args, fallback, &StaticMethod::callLong);
}

float callStaticFloat(const std::string& cls, const std::string& name, const std::string& sig,
                      const std::vector<Arg>& args, float fallback) {
    return callStaticOr(cls, name, sig, args, fallback, &StaticMethod::callFloat);
}

std::string callStaticString(const std::string& cls, const std::string& name, const std::string& sig,
                             const std::vector<Arg>& args, const std::string& fallback) {
    StaticMethod m(cls, name, sig);
    if (!m) return fallback;
    std::string out;
    return m.callStringChecked(args, &out) ? out : fallback;
}

std::string toStdString(Env& env, const Value& value) {
    jstring s = Env::asString(value);
    return s ? env.getStringUTF(s) : std::string();
}

Value toJavaString(Env& env, const std::string& text) { return jobject(env.newStringUTF(text)); }

Value toJavaString(Env& env, std::string&& text) { return jobject(env.newStringUTF(std::move(text))); }

}  // namespace jni
