#pragma once
#include "Android/jni/JniSupport.h"

#include <string>
#include <string_view>
#include <vector>

// Calls into the Java side the way the game does: look the static method up for
// this thread's environment on every call, convert texts, call, release every
// local reference. A failed lookup is not an error: the caller gets a default.
namespace jni {

// One argument of a call; texts become Java strings for the call's duration.
class Arg {
public:
    // Refers to the text, not a copy: an argument lives only as long as the
    // call it is written in, and bridge texts run to megabytes.
    Arg(const std::string& text) : _kind(Kind::Text), _ref(&text) {}
    Arg(const char* text) : _kind(Kind::Text), _text(text ? text : "") , _null(text == nullptr) {}
    // A piece of a larger text, by reference too: the Java string made for
    // the call is the piece's one copy.
    Arg(std::string_view piece) : _kind(Kind::Text), _piece(piece), _isPiece(true) {}
    Arg(bool v) : _kind(Kind::Plain), _value(v) {}
    Arg(int32_t v) : _kind(Kind::Plain), _value(v) {}
    Arg(int64_t v) : _kind(Kind::Plain), _value(v) {}
    Arg(float v) : _kind(Kind::Plain), _value(v) {}
    Arg(double v) : _kind(Kind::Plain), _value(v) {}
private:
    friend class StaticMethod;
    enum class Kind { Text, Plain };
    Kind _kind;
    const std::string& text() const { return _ref ? *_ref : _text; }
    std::string _text;
    const std::string* _ref = nullptr;
    std::string_view _piece;
    bool _isPiece = false;
    bool _null = false;
    Value _value;
};

// A looked-up static method. Holds the class reference until destroyed.
class StaticMethod {
public:
    // Looks the method up; on failure the pending exception is cleared and the
    // object converts to false.
    StaticMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    ~StaticMethod();
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return _method != nullptr; }
    Env& env() { return *_env; }

    // A call that raised leaves the exception pending: check raised() when the
    // caller cares (the typed results are then the defaults).
    void callVoid(const std::vector<Arg>& args = {});
    bool callBoolean(const std::vector<Arg>& args = {});
    int32_t callInt(const std::vector<Arg>& args = {});
    int64_t callLong(const std::vector<Arg>& args = {});
    float callFloat(const std::vector<Arg>& args = {});
    // The returned Java string as UTF-8, released here; "" for null.
    std::string callString(const std::vector<Arg>& args = {});
    // False, with the exception cleared and *out untouched, when the call raised.
    bool callStringChecked(const std::vector<Arg>& args, std::string* out);
    // The same, the text appended to *out: a caller that keeps its buffer
    // keeps its room, as with GetStringUTFRegion into a kept array.
    bool callStringAppendChecked(const std::vector<Arg>& args, std::string* out);
    // The returned object; the caller owns the local reference.
    jobject callObject(const std::vector<Arg>& args = {});

    // Whether an exception is pending; clears it.
    bool raised();

private:
    Value call(const std::vector<Arg>& args);

    Env* _env;
    jclass _class = nullptr;
    MethodID _method = nullptr;
};

// The whole call in one line, with the row's default when the lookup fails.
void callStaticVoid(const std::string& cls, const std::string& name, const std::string& sig,
                    const std::vector<Arg>& args = {});
bool callStaticBoolean(const std::string& cls, const std::string& name, const std::string& sig,
                       const std::vector<Arg>& args = {}, bool fallback = false);
int32_t callStaticInt(const std::string& cls, const std::string& name, const std::string& sig,
                      const std::vector<Arg>& args = {}, int32_t fallback = 0);
int64_t callStaticLong(const std::string& cls, const std::string& name, const std::string& sig,
                       const std::vector<Arg>& args = {}, int64_t fallback = 0);
float callStaticFloat(const std::string& cls, const std::string& name, const std::string& sig,
                      const std::vector<Arg>& args = {}, float fallback = 0.0f);
std::string callStaticString(const std::string& cls, const std::string& name, const std::string& sig,
                             const std::vector<Arg>& args = {}, const std::string& fallback = std::string());

// Conversions for native method bodies.
std::string toStdString(Env& env, const Value& value);  // "" for null or a non-string
Value toJavaString(Env& env, const std::string& text);  // a new local reference
Value toJavaString(Env& env, std::string&& text);       // the same, taking the text over

}  // namespace jni
