#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

// The Java side of the app, as a host stand-in with JNI's shape: static
// methods are looked up by class path, method name and exact signature from a
// per-thread environment; strings and results are local references the caller
// must release; a Java exception stays pending until checked and cleared.
// Native methods the Java side calls are registered the same way, so a test
// can call them exactly as the Java side would.
namespace jni {

class Env;

// --- Java objects -----------------------------------------------------------

class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual std::string javaClassName() const { return "java/lang/Object"; }
};

class JavaString final : public JavaObject {
public:
    explicit JavaString(std::u16string chars) : _chars(std::move(chars)), _charsMade(true) {}
    // Text whose trip through UTF-16 and back gives the same bytes (see
    // keepsUtf8), kept as bytes: both forms say the same, so the bridge
    // carries Base64, JSON and Japanese text without converting them twice.
    static std::shared_ptr<JavaString> fromUtf8(std::string text);
    // The UTF-16 units (of kept bytes, made on first use).
    const std::u16string& chars() const;
    // The modified UTF-8 form, as getStringUTFChars gives it.
    std::string utf8() const;
    // The same without a copy (of UTF-16 units, made once), for as long as
    // the string lives.
    const std::string& utf8View() const;
    std::string javaClassName() const override { return "java/lang/String"; }
private:
    JavaString() = default;
    mutable std::string _bytes;  // kept, or the UTF-8 form of _chars once utf8View made it
    mutable std::u16string _chars;
    mutable std::once_flag _charsOnce;
    mutable std::once_flag _bytesOnce;
    bool _charsMade = false;
};

class JavaClass final : public JavaObject {
public:
    explicit JavaClass(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }
    std::string javaClassName() const override { return "java/lang/Class"; }
private:
    std::string _path;
};

class JavaThrowable final : public JavaObject {
public:
    JavaThrowable(std::string className, std::string message)
        : _className(std::move(className)), _message(std::move(message)) {}
    const std::string& message() const { return _message; }
    std::string javaClassName() const override { return _className; }
    // Makes a cleared exception nobody holds into a new one (its texts keep
    // their room): a failed lookup costs no allocation on the next try.
    void rethrowAs(std::string_view className, std::string_view message) {
        _className.assign(className);
        _message.assign(message);
    }
private:
    std::string _className;
    std::string _message;
};

// Handles are plain pointers into the environment's reference table; a
// released handle must not be used again.
using jobject = JavaObject*;
using jstring = JavaString*;
using jclass = JavaClass*;

// One argument or result. std::monostate is void or "no value".
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, jobject>;

// --- signatures -------------------------------------------------------------

// The JNI type letters we support: V Z I J F D and L...; for objects.
struct Signature {
    std::vector<std::string> arguments;  // each a type descriptor, e.g. "I" or "Ljava/lang/String;"
    std::string result;
    // False for anything that is not a well-formed method descriptor.
    static bool parse(const std::string& text, Signature* out);
};

// --- UTF-8 / UTF-16 ---------------------------------------------------------

// Bytes that are not UTF-8 become U+FFFD. Supplementary characters become
// surrogate pairs; CESU-style encoded surrogates are accepted too.
std::u16string utf8ToUtf16(const std::string& text);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);
// True when utf16ToUtf8(utf8ToUtf16(text)) is text itself: well-formed UTF-8
// (shortest forms, no encoded surrogates, nothing past U+10FFFF; NUL bytes
// allowed). Invalid bytes, the two-byte NUL and CESU-8 surrogates all change
// on that trip.
bool keepsUtf8(const std::string& text);

// --- the Java side ----------------------------------------------------------

using StaticMethodBody = std::function<Value(Env& env, const std::vector<Value>& args)>;
using NativeMethodBody = std::function<Value(Env& env, jclass cls, const std::vector<Value>& args)>;

struct MethodKey {
    std::string classPath;
    std::string name;
    std::string signature;
    bool operator<(const MethodKey& o) const;
};

// A key looked up without copying its texts (every bridge call looks one up).
struct MethodKeyView {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};
bool operator<(const MethodKey& a, const MethodKeyView& b);
bool operator<(const MethodKeyView& a, const MethodKey& b);

struct MethodEntry;
using MethodID = const MethodEntry*;

// The classes and methods the stand-in Java side offers, and the native
// methods the library registered with it. Process-wide and thread-safe.
class JavaSide {
public:
    static JavaSide& shared();

    // Defines (or replaces) a static Java method. A malformed signature is refused.
    bool defineStatic(const std::string& classPath, const std::string& name,
                      const std::string& signature, StaticMethodBody body);
    // Test hooks: take a method or a whole class away, or make a method raise
    // the given exception class instead of running (empty class: stop raising).
    bool removeStatic(const std::string& classPath, const std::string& name, const std::string& signature);
    void removeClass(const std::string& classPath);
    bool setRaising(const std::string& classPath, const std::string& name, const std::string& signature,
                    const std::string& exceptionClass, const std::string& message = std::string());
    bool hasClass(const std::string& classPath) const;
    bool hasStatic(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // How often a method ran (raising calls included); for tests.
    int callCount(const std::string& classPath, const std::string& name, const std::string& signature) const;

    // Native side: register the body exported for a Java native method.
    bool registerNative(const std::string& classPath, const std::string& name,
                        const std::string& signature, NativeMethodBody body);
    bool unregisterNative(const std::string& classPath, const std::string& name, const std::string& signature);
    bool hasNative(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // Calls a registered native method the way the Java side does, on the
    // calling thread's environment. Arguments are handles of that environment;
    // an unregistered method raises UnsatisfiedLinkError in it. A C++ exception
    // escaping the body is caught and logged: nothing throws back into Java.
    Value callNative(const std::string& classPath, const std::string& name, const std::string& signature,
                     const std::vector<Value>& args);

    // Drops every class, method and native registration.
    void clear();

private:
    friend class Env;
    JavaSide() = default;
    std::shared_ptr<MethodEntry> findStatic(const std::string& classPath, const std::string& name,
                                            const std::string& signature) const;

    mutable std::mutex _mutex;
    std::map<MethodKey, std::shared_ptr<MethodEntry>, std::less<>> _statics;
    std::map<MethodKey, NativeMethodBody> _natives;
    // Entries replaced or removed stay alive so a MethodID never dangles.
    std::vector<std::shared_ptr<MethodEntry>> _retired;
};

struct MethodEntry {
    MethodKey key;
    Signature signature;
    StaticMethodBody body;
    std::string raiseClass;  // non-empty: calls raise this instead of running
    std::string raiseMessage;
    bool removed = false;
    int calls = 0;
};

// --- environment ------------------------------------------------------------

// One per thread, like JNIEnv. Owns that thread's local references.
class Env {
public:
    Env();
    ~Env();
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

    // Null, with NoClassDefFoundError pending, when the Java side has no such class.
    jclass findClass(const std::string& classPath);
    // Null, with NoSuchMethodError pending, when the class lacks that exact method.
    MethodID getStaticMethodID(jclass cls, const std::string& name, const std::string& signature);
    // Runs the method. Arguments must match the signature (else
    // IllegalArgumentException). A raised exception stays pending and the
    // result is the empty value. Calling with an exception already pending is
    // a programming error: it is logged and nothing runs.
    Value callStatic(jclass cls, MethodID method, const std::vector<Value>& args);

    jstring newStringUTF(const std::string& utf8);
    jstring newStringUTF(std::string&& utf8);
    // UTF-8 text of a Java string; "" for null.
    std::string getStringUTF(jstring str) const;
    // The same text without a copy, valid while the reference is live (as
    // GetStringUTFChars's until its release); "" for null.
    const std::string& getStringUTFView(jstring str) const;
    // A new local reference to a shared Java object (for objects that outlive one call).
    jobject newObject(std::shared_ptr<JavaObject> object);
    jobject newLocalRef(jobject object);
    void deleteLocalRef(jobject object);
    bool isLive(jobject object) const;
    size_t localRefCount() const;

    void throwNew(std::string_view exceptionClass, std::string_view message);
    bool exceptionCheck() const { return _pending != nullptr; }
    void exceptionClear();
    // The pending exception's class name, "" when none.
    std::string pendingExceptionClass() const;
    // Calls made while an exception was pending; always 0 in correct code.
    int misuseCount() const { return _misuse; }

    // Object kind checks for method bodies.
    static jstring asString(const Value& v);
    static bool isNull(const Value& v);

private:
    struct Local {
        std::shared_ptr<JavaObject> object;
        int count = 0;
    };
    std::unordered_map<JavaObject*, Local> _locals;
    std::shared_ptr<JavaThrowable> _pending;
    // The last cleared exception, when nothing else held it.
    std::shared_ptr<JavaThrowable> _spare;
    int _misuse = 0;
};

// The process's VM: hands each thread its own environment.
class JavaVM {
public:
    static JavaVM* get();
    // The calling thread's environment, attached on first use.
    Env* getEnv();
private:
    JavaVM() = default;
};

}  // namespace jni
