/*
 * Answers the app's JNI calls in plain C++ and keeps what they did where it can be read back.
 * install() registers bodies for static methods of two Java classes and has HostGameCenter
 * register its own; a call then arrives at a lambda that reads or changes the state here. One
 * recursive mutex guards that state, recursive because methods call one another while holding it.
 * Preferences, account and the two device ids live in files under the storage directory and are
 * opened on first use, while the rest is memory that resetState() puts back.
 */
#include "Android/host/HostJavaSide.h"
#include "Android/host/GameCenterJNI.h"

#include <thread>

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "Codec/TextCodec.h"
#include "base/JsonParse.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"

#include <picojson.h>

#include <random>

namespace device {
namespace {

using jni::Env;
using jni::Value;

const char* const kTag = "device";
constexpr size_t kMaxLines = 200;

// The app context handed to the CRI set-up; one object for the process.
class AppContext final : public jni::JavaObject {
public:
    std::string javaClassName() const override { return "android/content/Context"; }
};

// An argument that is not there reads as an empty text, so the bodies need no count check.
std::string arg(Env& env, const std::vector<Value>& args, size_t i) {
    return i < args.size() ? jni::toStdString(env, args[i]) : std::string();
}

// The same text without a copy, for the decoders' megabyte bodies.
const std::string& argView(Env& env, const std::vector<Value>& args, size_t i) {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::string kNone;
    jni::jstring s = i < args.size() ? Env::asString(args[i]) : nullptr;
    return s ? env.getStringUTFView(s) : kNone;
}

void keepLast(std::vector<std::string>& lines, std::string line) {
    lines.push_back(std::move(line));
    // One line is added at a time, so dropping one is enough to stay at 200: the 201st pushes out
    // the first.
    if (lines.size() > kMaxLines) lines.erase(lines.begin());
}

std::string randomHex(size_t digits) {
    static const char kDigits[] = "0123456789abcdef";
    std::random_device rd;
    std::string out;
    for (size_t i = 0; i < digits; ++i) out.push_back(kDigits[rd() & 15]);
    return out;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// "/x/y.png" gives "y.png", and a path that ends in a slash gives an empty name.
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Never deleted, since the installed bodies hold its this and other threads may still call them
// while the process ends.
HostJavaSide& HostJavaSide::shared() {
    static HostJavaSide* instance = new HostJavaSide();
    return *instance;
}

HostJavaSide::HostJavaSide() { resetState(); }

// Storage directory, open stores and device ids are left alone; reloadStores() is the call that
// drops the stores and ids. The constructor runs this too, so the starting values stand in one
// place.
void HostJavaSide::resetState() {
    HostGameCenter::shared().resetState();
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _clipboard.clear();
    _dimEnabled = true;
    _multipleTouch = true;
    _multipleTouchCalls.clear();
    _navigationHidden = false;
    _exitRequested = false;
    _exitHandler = nullptr;
    _mails.clear();
    _breadcrumbs.clear();
    _crashLog.clear();
    _launched.clear();
    _galleryCopies.clear();
    _videos.clear();
    _installedApps.clear();
    _mailAvailable = true;
    // Permission requests act on the value 0 alone, so these starting values stay put until a
    // setter changes them.
    _storagePermission = 1;
    _phonePermission = 1;
    _permissionAnswer = 1;
    _storageRequests = 0;
    _battery = 1.0f;
    _availableMemory = kDefaultAvailableMemory;
    _charging = false;
    _network = 1;
    // Read again at each reset, which undoes setDeviceModel and setAppVersion.
    _model = engine::Settings::shared().get("device.model");
    _appVersion = engine::Settings::shared().get("device.app_version");
    _accountMismatchSaves = 0;
    _accountOtherName.clear();
    _accountNameMismatched = false;
    _accountDeleteSticks = true;
}

// A positive count wears off, a negative one lasts until it is set again or reset, and 0 turns the
// mismatch off for later saves. With 2, the next two saves read back as otherName and the third
// reads back its own name.
void HostJavaSide::setAccountReadBackMismatch(int saves, std::string otherName) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _accountMismatchSaves = saves;
    _accountOtherName = std::move(otherName);
}

// With false, a delete request returns early and the stored name and password stay readable.
void HostJavaSide::setAccountDeleteSticks(bool sticks) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _accountDeleteSticks = sticks;
}

// --- stores -----------------------------------------------------------------

void HostJavaSide::setStorageDirectory(const std::string& dir) {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _storageDir = dir;
    // Without this the stores and ids of the old directory would go on being used.
    reloadStores();
}

std::string HostJavaSide::storageDirectory() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    if (_storageDir.empty()) _storageDir = engine::FileUtils::getInstance()->getWritablePath();
    return _storageDir;
}

// The next access opens the files anew, as a fresh start of the app would. References got earlier
// from sharedPreferences() or accountStore() end here and must not be used again.
void HostJavaSide::reloadStores() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    _prefs.reset();
    _account.reset();
    _accountNameMismatched = false;
    _androidId.clear();
    _deviceId.clear();
}

// The caller holds _mutex. A store is made only when missing, so repeated calls keep the same
// objects and their references.
void HostJavaSide::ensureStores() {
    std::string dir = storageDirectory();
    if (!_prefs) _prefs = std::make_unique<SharedPreferences>(joinPath(dir, kSharedPrefsFile));
    if (!_account) _account = std::make_unique<AccountStore>(joinPath(dir, kAccountFile));
}

// The lock covers the making of the store, not the use of the reference after the return.
SharedPreferences& HostJavaSide::sharedPreferences() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    ensureStores();
    return *_prefs;
}

AccountStore& HostJavaSide::accountStore() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    ensureStores();
    return *_account;
}

// Takes both ids from the file or neither: a file that is missing, unreadable, not a JSON object
// or short of one id leads to a new pair, which is written for the next start. The caller holds
// _mutex.
void HostJavaSide::ensureIdentity() {
    if (!_androidId.empty()) return;
    std::string path = joinPath(storageDirectory(), kIdentityFile);
    std::string text;
    picojson::value v;
    if (readWholeFile(path, &text) && engine::parseJson(v, text).empty() && v.is<picojson::object>()) {
        const auto& obj = v.get<picojson::object>();
        auto a = obj.find("android_id");
        auto d = obj.find("device_id");
        if (a != obj.end() && a->second.is<std::string>() && d != obj.end() && d->second.is<std::string>()) {
            _androidId = a->second.get<std::string>();
            _deviceId = d->second.get<std::string>();
        }
    }
    // An empty id counts as none, and then both are made anew so that the pair stays together.
    if (!_androidId.empty() && !_deviceId.empty()) return;
    // 16 hex digits like the platform's id; a random UUID for the device id.
    _androidId = randomHex(16);
    std::string u = randomHex(32);
    // Position 12 carries the UUID version, 4 for random, and position 16 the variant, one of 8,
    // 9, a or b. The digit there is taken as its character code: 'a' is 97, 97 % 4 is 1, giving
    // '9'.
    u[12] = '4';
    u[16] = "89ab"[u[16] % 4];
    _deviceId = u.substr(0, 8) + "-" + u.substr(8, 4) + "-" + u.substr(12, 4) + "-" + u.substr(16, 4) + "-" + u.substr(20);
    picojson::object obj;
    obj["android_id"] = picojson::value(_androidId);
    obj["device_id"] = picojson::value(_deviceId);
    writeFileAtomically(path, picojson::value(obj).serialize(), 0600);
}

std::string HostJavaSide::androidId() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    ensureIdentity();
    return _androidId;
}

std::string HostJavaSide::deviceId() {
    std::lock_guard<std::recursive_mutex> lock(_mutex);
    ensureIdentity();
    return _deviceId;
}

// --- state accessors --------------------------------------------------------

std::string HostJavaSide::clipboard() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _clipboard; }
bool HostJavaSide::isDimEnabled() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _dimEnabled; }
bool HostJavaSide::isMultipleTouchEnabled() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _multipleTouch; }
std::vector<std::string> HostJavaSide::multipleTouchCalls() const {
    std::lock_guard<std::recursive_mutex> l(_mutex);
    return _multipleTouchCalls;
}
bool HostJavaSide::isNavigationBarHidden() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _navigationHidden; }
bool HostJavaSide::exitRequested() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _exitRequested; }
void HostJavaSide::setAppExitHandler(std::function<void()> h) { std::lock_guard<std::recursive_mutex> l(_mutex); _exitHandler = std::move(h); }
std::vector<HostJavaSide::Mail> HostJavaSide::mails() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _mails; }
std::vector<std::string> HostJavaSide::breadcrumbs() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _breadcrumbs; }
std::vector<std::string> HostJavaSide::crashLogLines() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _crashLog; }
std::vector<std::string> HostJavaSide::launchedApps() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _launched; }
std::vector<std::string> HostJavaSide::galleryCopies() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _galleryCopies; }
// Plays the end of a video as the Java side would report it. The list of requests is not
// shortened, so once a video was requested, each call reports again and returns true until a
// reset.
bool HostJavaSide::finishVideo() {
    if (playedVideos().empty()) return false;
    std::thread javaThread([] {
        // JNI ties an Env to its thread, so it is fetched inside the new thread and not captured.
        jni::Env* env = jni::JavaVM::get()->getEnv();
        jni::jstring text = env->newStringUTF("videoFinishedCallback");
        jni::JavaSide::shared().callNative(kBridgeClass, "nativeCallback", sig::kStringToInt, {jni::jobject(text)});
        // No Java frame returns on this thread to free the local reference, so it is dropped by
        // hand.
        env->deleteLocalRef(text);
    });
    // The callback has ended when this returns, and this method does not hold _mutex meanwhile, so
    // the app may call bridge methods from it.
    javaThread.join();
    return true;
}

std::vector<std::string> HostJavaSide::playedVideos() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _videos; }
void HostJavaSide::setInstalledApps(std::set<std::string> apps) { std::lock_guard<std::recursive_mutex> l(_mutex); _installedApps = std::move(apps); }
void HostJavaSide::setMailAvailable(bool a) { std::lock_guard<std::recursive_mutex> l(_mutex); _mailAvailable = a; }
void HostJavaSide::setStoragePermission(int s) { std::lock_guard<std::recursive_mutex> l(_mutex); _storagePermission = s; }
void HostJavaSide::setPhoneStatePermission(int s) { std::lock_guard<std::recursive_mutex> l(_mutex); _phonePermission = s; }
// Shared by the storage and the phone permission, and looked at when a request finds the
// permission at 0.
void HostJavaSide::setPermissionAnswer(int s) { std::lock_guard<std::recursive_mutex> l(_mutex); _permissionAnswer = s; }
int HostJavaSide::storagePermissionRequests() const { std::lock_guard<std::recursive_mutex> l(_mutex); return _storageRequests; }
void HostJavaSide::setAvailableMemory(int64_t v) { std::lock_guard<std::recursive_mutex> l(_mutex); _availableMemory = v; }
void HostJavaSide::setBatteryLevel(float v) { std::lock_guard<std::recursive_mutex> l(_mutex); _battery = v; }
void HostJavaSide::setBatteryCharging(bool c) { std::lock_guard<std::recursive_mutex> l(_mutex); _charging = c; }
void HostJavaSide::setNetworkState(int s) { std::lock_guard<std::recursive_mutex> l(_mutex); _network = s; }
void HostJavaSide::setDeviceModel(const std::string& m) { std::lock_guard<std::recursive_mutex> l(_mutex); _model = m; }
void HostJavaSide::setAppVersion(const std::string& v) { std::lock_guard<std::recursive_mutex> l(_mutex); _appVersion = v; }

// --- the methods ------------------------------------------------------------

void HostJavaSide::install() {
    defineBridge();
    defineActivity();
    HostGameCenter::shared().install();
}

void HostJavaSide::uninstall() {
    jni::JavaSide::shared().removeClass(kBridgeClass);
    jni::JavaSide::shared().removeClass(kActivityClass);
    HostGameCenter::shared().uninstall();
}

void HostJavaSide::defineBridge() {
    auto& side = jni::JavaSide::shared();
    // def lives for this method alone and may capture by reference; the bodies are kept by the
    // Java side, so they capture this and their helpers by value.
    auto def = [&](const char* name, const char* signature, jni::StaticMethodBody body) {
        side.defineStatic(kBridgeClass, name, signature, std::move(body));
    };
    auto text = [](Env& env, const std::string& s) { return jni::toJavaString(env, s); };
    using Args = const std::vector<Value>&;

    def("getApplicationContext", sig::kObject, [](Env& env, Args) -> Value {
        static auto context = std::make_shared<AppContext>();
        return env.newObject(context);
    });
    def("getAndroidId", sig::kString, [this, text](Env& env, Args) { return text(env, androidId()); });
    def("getDeviceID", sig::kString, [this, text](Env& env, Args) { return text(env, deviceId()); });
    def("getDeviceModel", sig::kString, [this, text](Env& env, Args) {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return text(env, _model);
    });
    def("getAppVersion", sig::kString, [this, text](Env& env, Args) {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return text(env, _appVersion);
    });
    def("getAvailableMemory", sig::kLong, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // The cast settles which kind of Value is returned; it has to fit the J in the signature.
        return int64_t(_availableMemory);
    });
    def("getNowUnixTimeMill", sig::kLong, [](Env&, Args) -> Value {
        return int64_t(engine::Clock::nowMilliseconds());
    });
    def("encodeCStringForBase64", sig::kTwoStringsToString, [text](Env& env, Args a) {
        return text(env, codec::encodeText(arg(env, a, 0), arg(env, a, 1)));
    });
    // A text that does not decode raises, as the Java cipher does.
    auto decode = [](Env& env, Args a) -> Value {
        std::string plain;
        if (!codec::decodeText(argView(env, a, 0), argView(env, a, 1), &plain)) {
            // As in JNI, throwNew leaves the exception pending and does not leave the C++ code, so
            // the body still has to return, here with a null.
            env.throwNew("javax/crypto/AEADBadTagException", "decode failed");
            return jni::jobject(nullptr);
        }
        return jni::toJavaString(env, std::move(plain));  // a megabyte for a reply body
    };
    def("decodeCStringForBase64", sig::kTwoStringsToString, decode);
    // Takes the encoded text itself, like the method above, not a file path.
    def("decodeFileForBase64", sig::kTwoStringsToString, decode);
    // A whole table file in one call: each non-empty line decoded, the plain
    // lines joined by line breaks into one text. It raises when a line does
    // not decode, or decodes to a text that is empty or holds a line break
    // (the joined text could not be split back into the same lines).
    def("decodeLinesForBase64", sig::kTwoStringsToString, [](Env& env, Args a) -> Value {
        const std::string& text = argView(env, a, 0);
        const std::string& key = argView(env, a, 1);
        std::string plain;
        // Base64 turns 4 characters into at most 3 bytes, so 4000 characters reserve 3000 bytes,
        // which spares regrowing a large text line by line.
        plain.reserve(text.size() / 4 * 3);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            if (end > at) {
                // The checks below look from here on, because the text already holds the line
                // breaks that join earlier lines.
                const size_t start = plain.size();
                if (!codec::decodeTextAppend(text.data() + at, end - at, key, &plain) || plain.size() == start ||
                    plain.find('\n', start) != std::string::npos) {
                    env.throwNew("javax/crypto/AEADBadTagException", "decode failed");
                    return jni::jobject(nullptr);
                }
                // Each kept line gets a break after it, the last one too: lines A, an empty one
                // and B come out as a, break, b, break.
                plain += '\n';
            }
            at = end + 1;
        }
        return jni::toJavaString(env, std::move(plain));
    });
    def("getCheckSum", sig::kStringToString, [text](Env& env, Args a) {
        std::string data;
        // An unreadable file gives an empty text, while an empty file still gives the 32 digits of
        // its sum.
        if (!readWholeFile(arg(env, a, 0), &data)) return text(env, "");
        return text(env, codec::md5Hex(data));
    });
    def("getCheckSumForString", sig::kStringToString, [text](Env& env, Args a) {
        return text(env, codec::md5Hex(arg(env, a, 0)));
    });
    def("copyToClipboard", sig::kStringToVoid, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        _clipboard = arg(env, a, 0);
        return std::monostate();
    });
    def("launchNewApplication", sig::kStringToBoolean, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        std::string target = arg(env, a, 0);
        // The attempt is noted whether or not the app is installed; the result alone tells the two
        // apart.
        _launched.push_back(target);
        return _installedApps.count(target) > 0;
    });
    def("sendNativeMail", sig::kTwoStringsToBoolean, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // A refused mail is not noted, so mails() holds just the accepted ones.
        if (!_mailAvailable) return false;
        _mails.push_back(Mail{arg(env, a, 0), arg(env, a, 1)});
        return true;
    });
    def("appExit", sig::kVoid, [this](Env&, Args) -> Value {
        std::function<void()> handler;
        {
            std::lock_guard<std::recursive_mutex> l(_mutex);
            _exitRequested = true;
            // Copied under the lock and run outside it, so the handler can call resetState() or
            // set another handler without destroying the function being run, and other threads are
            // not held up.
            handler = _exitHandler;
        }
        if (handler) handler();
        return std::monostate();
    });
    // Makes a body that sets one bool member to a fixed value, so the plain switches differ only
    // in member and value.
    auto flag = [this](bool HostJavaSide::*member, bool value) {
        return [this, member, value](Env&, Args) -> Value {
            std::lock_guard<std::recursive_mutex> l(_mutex);
            this->*member = value;
            return std::monostate();
        };
    };
    def("enableDim", sig::kVoid, flag(&HostJavaSide::_dimEnabled, true));
    def("disableDim", sig::kVoid, flag(&HostJavaSide::_dimEnabled, false));
    for (const bool on : {true, false}) {
        const char* name = on ? "enableMultipleTouch" : "disableMultipleTouch";
        def(name, sig::kVoid, [this, on, name](Env&, Args) -> Value {
            std::lock_guard<std::recursive_mutex> l(_mutex);
            _multipleTouch = on;
            // The name is logged besides the flag, so repeated calls that change nothing show up
            // too, in order.
            _multipleTouchCalls.push_back(name);
            return std::monostate();
        });
    }
    def("hideNavigationBar", sig::kVoid, flag(&HostJavaSide::_navigationHidden, true));
    def("callCheckPermissionWriteExternalStorage", sig::kInt, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return int32_t(_storagePermission);
    });
    def("callRequestPermissionAccessToGallery", sig::kVoid, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // Counted even when nothing changes. At 0 the state takes the set answer: with an answer
        // of 1, a check gives 0 before the request and 1 after. An answer of 0 leaves it at 0, so
        // a later request can still change it.
        ++_storageRequests;
        if (_storagePermission == 0) _storagePermission = _permissionAnswer;
        return std::monostate();
    });
    def("callCheckPermissionReadPhoneState", sig::kInt, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return int32_t(_phonePermission);
    });
    def("callRequestPermissionReadPhoneState", sig::kVoid, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // The same rule and the same answer as for storage, though these requests are not counted.
        if (_phonePermission == 0) _phonePermission = _permissionAnswer;
        return std::monostate();
    });
    def("callCopyFileForGallery", sig::kStringToString, [this, text](Env& env, Args a) {
        std::string source = arg(env, a, 0);
        std::string data;
        if (!readWholeFile(source, &data)) return text(env, "");
        std::string dir = joinPath(storageDirectory(), "gallery");
        engine::FileUtils::getInstance()->createDirectory(dir);
        // Files with the same base name share one target, so a later copy takes the place of the
        // earlier, yet both are listed.
        std::string target = joinPath(dir, baseName(source));
        if (!writeFileAtomically(target, data, 0644)) return text(env, "");
        std::lock_guard<std::recursive_mutex> l(_mutex);
        _galleryCopies.push_back(target);
        return text(env, target);
    });
    def("leaveBreadcrumbs", sig::kStringToVoid, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        keepLast(_breadcrumbs, arg(env, a, 0));
        return std::monostate();
    });
    def("smartBeatLog", sig::kStringToVoid, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        keepLast(_crashLog, arg(env, a, 0));
        return std::monostate();
    });

    // Shared preferences and the account facility.
    def("callSetSharedPrefString", sig::kTwoStringsToVoid, [this](Env& env, Args a) -> Value {
        sharedPreferences().putString(arg(env, a, 0), arg(env, a, 1));
        return std::monostate();
    });
    // Several values in one commit; the argument is a JSON object of texts.
    def("callSetSharedPrefStrings", sig::kStringToVoid, [this](Env& env, Args a) -> Value {
        picojson::value parsed;
        const std::string error = engine::parseJson(parsed, arg(env, a, 0));
        if (!error.empty() || !parsed.is<picojson::object>()) {
            env.throwNew("java/lang/IllegalArgumentException", "callSetSharedPrefStrings: not a JSON object");
            return std::monostate();
        }
        // Gathered first and stored after the loop, so one bad value stores nothing:
        // {"a":"1","b":2} raises at b, and a is not kept either.
        std::map<std::string, std::string> values;
        for (const auto& [k, v] : parsed.get<picojson::object>()) {
            if (!v.is<std::string>()) {
                env.throwNew("java/lang/IllegalArgumentException", "callSetSharedPrefStrings: a value is not a text");
                return std::monostate();
            }
            values[k] = v.get<std::string>();
        }
        sharedPreferences().putStrings(values);
        return std::monostate();
    });
    def("callGetSharedPrefString", sig::kStringToString, [this, text](Env& env, Args a) {
        return text(env, sharedPreferences().getString(arg(env, a, 0)));
    });
    def("saveToAccount", sig::kTwoStringsToVoid, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        const std::string name = arg(env, a, 0);
        const std::string password = arg(env, a, 1);
        // An empty name with an empty password is the request to delete; just one of them empty is
        // an ordinary save.
        const bool isDelete = name.empty() && password.empty();
        // Returns before the mismatch flag is touched, so the account reads back just as it did
        // before.
        if (isDelete && !_accountDeleteSticks) return std::monostate();
        _accountNameMismatched = false;
        // A delete uses up no mismatch. The store below still gets the name that was passed; the
        // other one is given out on reading only.
        if (!isDelete && _accountMismatchSaves != 0) {
            _accountNameMismatched = true;
            if (_accountMismatchSaves > 0) --_accountMismatchSaves;
        }
        accountStore().save(name, password);
        return std::monostate();
    });
    def("getNameFromAccount", sig::kString, [this, text](Env& env, Args) {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // The password has no such detour: getPasswordFromAccount reads the store even during a
        // mismatch.
        return text(env, _accountNameMismatched ? _accountOtherName : accountStore().name());
    });
    def("getPasswordFromAccount", sig::kString, [this, text](Env& env, Args) {
        return text(env, accountStore().password());
    });
}

void HostJavaSide::defineActivity() {
    auto& side = jni::JavaSide::shared();
    using Args = const std::vector<Value>&;
    side.defineStatic(kActivityClass, "getBatteryLevel", sig::kFloat, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return _battery;
    });
    side.defineStatic(kActivityClass, "isBatteryCharging", sig::kBoolean, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return _charging;
    });
    side.defineStatic(kActivityClass, "getNetworkState", sig::kInt, [this](Env&, Args) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        return int32_t(_network);
    });
    side.defineStatic(kActivityClass, "playVideo", sig::kStringToVoid, [this](Env& env, Args a) -> Value {
        std::lock_guard<std::recursive_mutex> l(_mutex);
        // The request is only noted; the callback that ends it comes from finishVideo().
        _videos.push_back(arg(env, a, 0));
        ENGINE_LOGI(kTag, "video requested: %s", _videos.back().c_str());
        return std::monostate();
    });
}

}  // namespace device
