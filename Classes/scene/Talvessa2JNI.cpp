/*
 * Joins the game to the Java side of the Android app, in both directions. Outgoing calls name a
 * static Java method by class, name and signature, and hand its result back as a C++ value.
 * Incoming calls arrive through two tables of native methods that startUp registers, and whose
 * bodies unpack the arguments for the extern "C" functions below. Those functions turn Java
 * strings into C++ strings on the calling thread, then post the work to the main thread or pass it
 * to the callback handler. The tables must therefore be registered before Java calls in.
 */
#include "scene/Talvessa2JNI.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "platform/UserDefault.h"
#include "player/CampaignCodeInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"
#include "scene/CommonUtils.h"
#include "scene/GCHandler.h"
#include "scene/NativeCallbackHandler.h"

#include <atomic>
#include <vector>

using device::kActivityClass;
using device::kBridgeClass;
namespace sig = device::sig;

namespace {

const char* const kTag = "Talvessa2JNI";

// Atomic because two threads read it: the Java thread that reports the focus, and the main thread
// that runs the callback. Null means nobody listens.
std::atomic<Talvessa2JNI::FocusReturnedCallback> gFocusReturned{nullptr};

// Native methods run on whatever Java thread calls them; the stores are only
// touched on the main thread, so their writes go there.
void postToMainThread(std::function<void()> fn) {
    // The function runs later, after the native method has returned. Whatever it captures must be
    // owned by it, which is why the callers capture std::string copies and never the env or a
    // jstring: JNI allows those only on the calling thread and during the call.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

// Without an env there is no way to read the string, and the result is empty text.
std::string javaText(jni::Env* env, jni::jstring s) { return env ? env->getStringUTF(s) : std::string(); }

// One of the bridge's keyed decoders; out gains the plain text only when the
// Java side gave one without raising.
bool appendDecoded(const char* method, const std::string& text, const std::string& key, std::string& out) {
    // The two decoders differ in the Java method's name alone, so one signature serves both.
    jni::StaticMethod m(kBridgeClass, method, sig::kTwoStringsToString);
    if (!m) return false;
    std::string plain;
    // The result lands in a string of its own first, so a call that fails leaves out exactly as it
    // was.
    if (!m.callStringChecked({text, key}, &plain)) return false;
    // An empty out takes over the new buffer without a copy. Otherwise the text goes on the end:
    // out "ab" and plain "cd" give "abcd".
    if (out.empty()) {
        out.swap(plain);
    } else {
        out.append(plain);
    }
    return true;
}

using Args = const std::vector<jni::Value>&;

// An index past the arguments gives a null string instead of reading outside the vector.
jni::jstring stringArg(Args args, size_t i) { return i < args.size() ? jni::Env::asString(args[i]) : nullptr; }

// The native methods of the bridge class, listed once for registering and
// unregistering.
struct NativeEntry {
    // Name and signature together pick the Java method, so both must match its declaration. The
    // body is a plain function pointer, which means a table lambda cannot capture anything.
    const char* name;
    const char* signature;
    jni::Value (*body)(jni::Env&, jni::jclass, Args);
};

// Each body adapts the common form (env, class, argument list) to one typed function, and a void
// method answers with an empty Value. A new native method needs one entry here; registering and
// unregistering both walk the table. The signature and the indexes given to stringArg have to
// agree.
const NativeEntry kNatives[] = {
    {"backButtonCallback", sig::kVoid,
     [](jni::Env& env, jni::jclass cls, Args) {
         Java_org_talvessa_tv2_Talvessa2JNI_backButtonCallback(&env, cls);
         return jni::Value();
     }},
    {"setDeviceRegistrationId", sig::kStringToVoid,
     [](jni::Env& env, jni::jclass cls, Args a) {
         Java_org_talvessa_tv2_Talvessa2JNI_setDeviceRegistrationId(&env, cls, stringArg(a, 0));
         return jni::Value();
     }},
    {"getSbApiKey", sig::kString,
     [](jni::Env& env, jni::jclass cls, Args) {
         // The string reference is cast to a plain object reference first, so that the Value is
         // built from an object.
         return jni::Value(jni::jobject(Java_org_talvessa_tv2_Talvessa2JNI_getSbApiKey(&env, cls)));
     }},
    {"onFocusReturned", sig::kVoid,
     [](jni::Env& env, jni::jclass cls, Args) {
         Java_org_talvessa_tv2_Talvessa2JNI_onFocusReturned(&env, cls);
         return jni::Value();
     }},
    {"isKindle", sig::kBoolean,
     [](jni::Env& env, jni::jclass cls, Args) {
         return jni::Value(Java_org_talvessa_tv2_Talvessa2JNI_isKindle(&env, cls));
     }},
    {"setCampaignId", sig::kStringToVoid,
     [](jni::Env& env, jni::jclass cls, Args a) {
         Java_org_talvessa_tv2_Talvessa2JNI_setCampaignId(&env, cls, stringArg(a, 0));
         return jni::Value();
     }},
    {"setInviteId", sig::kStringToVoid,
     [](jni::Env& env, jni::jclass cls, Args a) {
         Java_org_talvessa_tv2_Talvessa2JNI_setInviteId(&env, cls, stringArg(a, 0));
         return jni::Value();
     }},
    {"setIdentityId", sig::kStringToVoid,
     [](jni::Env& env, jni::jclass cls, Args a) {
         Java_org_talvessa_tv2_Talvessa2JNI_setIdentityId(&env, cls, stringArg(a, 0));
         return jni::Value();
     }},
    {"nativeCallback", sig::kStringToInt,
     [](jni::Env& env, jni::jclass cls, Args a) {
         return jni::Value(Java_org_talvessa_tv2_Talvessa2JNI_nativeCallback(&env, cls, stringArg(a, 0)));
     }},
};

// The native methods of the game services' class.
const NativeEntry kGameCenterNatives[] = {
    {"onGPGSSignInSucceeded", sig::kVoid,
     [](jni::Env& env, jni::jclass cls, Args) {
         Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInSucceeded(&env, cls);
         return jni::Value();
     }},
    {"onGPGSSignOutSucceeded", sig::kVoid,
     [](jni::Env& env, jni::jclass cls, Args) {
         Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignOutSucceeded(&env, cls);
         return jni::Value();
     }},
    {"onGPGSSignInFailed", sig::kVoid,
     [](jni::Env& env, jni::jclass cls, Args) {
         Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInFailed(&env, cls);
         return jni::Value();
     }},
};

}  // namespace

// --- Talvessa2JNI -----------------------------------------------------------

bool Talvessa2JNI::startUp() {
    // Registration comes before the class check and does not depend on it, so the natives are
    // handed over even when the bridge class is absent.
    registerNatives();
    auto& side = jni::JavaSide::shared();
    const bool bridge = side.hasClass(kBridgeClass);
    if (!bridge) {
        ENGINE_LOGW(kTag, "the Java side has no %s: device calls (encoder, stores, device ids) take their defaults",
                    kBridgeClass);
    } else {
        ENGINE_LOGI(kTag, "Java side ready: %s%s, native methods registered", kBridgeClass,
                    side.hasClass(kActivityClass) ? " and the activity" : " (no activity)");
    }
    // The result speaks for the bridge class alone. A missing activity changes the log text but
    // still returns true.
    return bridge;
}

// Each table goes to its own Java class: the first to the bridge, the second to the game services'
// class. An entry put in the wrong table would be registered under the wrong class.
void Talvessa2JNI::registerNatives() {
    auto& side = jni::JavaSide::shared();
    for (const NativeEntry& native : kNatives) {
        side.registerNative(kBridgeClass, native.name, native.signature, native.body);
    }
    for (const NativeEntry& native : kGameCenterNatives) {
        side.registerNative(device::kGameCenterClass, native.name, native.signature, native.body);
    }
}

// Takes back what registerNatives handed over, using the same class, name and signature for each
// entry.
void Talvessa2JNI::unregisterNatives() {
    auto& side = jni::JavaSide::shared();
    for (const NativeEntry& native : kNatives) side.unregisterNative(kBridgeClass, native.name, native.signature);
    for (const NativeEntry& native : kGameCenterNatives) {
        side.unregisterNative(device::kGameCenterClass, native.name, native.signature);
    }
}

// The context comes back as a JNI local reference, which belongs to the calling thread. Null means
// the method could not be used, the Java side raised, or it returned null itself.
jni::jobject Talvessa2JNI::getApplicationContext() {
    jni::StaticMethod m(kBridgeClass, "getApplicationContext", sig::kObject);
    if (!m) return nullptr;
    jni::jobject context = m.callObject();
    if (m.raised()) {
        // After a raise the reference is given back at once, since the caller sees null and could
        // not release it.
        m.env().deleteLocalRef(context);
        return nullptr;
    }
    return context;
}

jni::JavaVM* Talvessa2JNI::getJavaVM() { return jni::JavaVM::get(); }

// Replaces the callback before it; null ends the notifications, even for one already posted but
// not yet run.
void Talvessa2JNI::setFocusReturnedCallback(FocusReturnedCallback callback) { gFocusReturned.store(callback); }

Talvessa2JNI::FocusReturnedCallback Talvessa2JNI::getFocusReturnedCallback() { return gFocusReturned.load(); }

// Cuts from the first single quote to the last one and keeps both quotes. For "id='ab'" the quotes
// are at 3 and 6, so four characters from 3 give "'ab'". Quotes in between stay: "a'b'c'd" gives
// "'b'c'". Text without a quote gives an empty string, and a lone quote gives just that quote.
std::string extractIdentityId(const std::string& text) {
    size_t first = text.find('\'');
    if (first == std::string::npos) return std::string();
    size_t last = text.rfind('\'');
    return text.substr(first, last - first + 1);
}

// --- bridge calls -----------------------------------------------------------

std::string getAndroidId() { return jni::callStaticString(kBridgeClass, "getAndroidId", sig::kString); }

// A double holds whole numbers exactly up to 2 to the power 53, far above the present time in
// milliseconds, so the conversion loses nothing.
double callGetNowUnixTimeMill() {
    return static_cast<double>(jni::callStaticLong(kBridgeClass, "getNowUnixTimeMill", sig::kLong));
}

// Clears out first, so a failure leaves it empty and a success leaves this call's text alone.
bool decodeBase64WithKey(const std::string& text, const std::string& key, std::string& out) {
    out.clear();
    return appendDecoded("decodeCStringForBase64", text, key, out);
}

// Does not clear out, unlike decodeBase64WithKey: the text is added to what is there, and a
// failure keeps the earlier content. A caller who wants a fresh result has to clear the string
// itself.
bool decodeFileWithKey(const std::string& text, const std::string& key, std::string& out) {
    return appendDecoded("decodeFileForBase64", text, key, out);
}

std::string callGetCheckSum(const std::string& absolutePath) {
    return jni::callStaticString(kBridgeClass, "getCheckSum", sig::kStringToString, {absolutePath});
}

int64_t callGetAvailableMemory() {
    // This call names its own default, 1073741824 (1024 * 1024 * 1024), as the last argument.
    return jni::callStaticLong(kBridgeClass, "getAvailableMemory", sig::kLong, {}, 1073741824);
}

std::string callGetCheckSumForString(const std::string& text) {
    return jni::callStaticString(kBridgeClass, "getCheckSumForString", sig::kStringToString, {text});
}

bool callSendNativeMail(const std::string& subject, const std::string& body) {
    return jni::callStaticBoolean(kBridgeClass, "sendNativeMail", sig::kTwoStringsToBoolean, {subject, body});
}

// Java offers two methods without arguments instead of one with a flag, so the flag selects the
// name and the signature stays the same.
void setMultipleTouchEnable(bool enable) {
    jni::callStaticVoid(kBridgeClass, enable ? "enableMultipleTouch" : "disableMultipleTouch", sig::kVoid);
}

void callHideNavigationBar() { jni::callStaticVoid(kBridgeClass, "hideNavigationBar", sig::kVoid); }

int callCheckPermissionWriteExternalStorage() {
    return jni::callStaticInt(kBridgeClass, "callCheckPermissionWriteExternalStorage", sig::kInt);
}

void callRequestPermissionAccessToGallery() {
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionAccessToGallery", sig::kVoid);
}

int callCheckPermissionReadPhoneState() {
    return jni::callStaticInt(kBridgeClass, "callCheckPermissionReadPhoneState", sig::kInt);
}

void callRequestPermissionReadPhoneState() {
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionReadPhoneState", sig::kVoid);
}

// The Java method has another name than this function; its string is returned unchanged.
std::string copyScreenshotToGallery(const std::string& absolutePath) {
    return jni::callStaticString(kBridgeClass, "callCopyFileForGallery", sig::kStringToString, {absolutePath});
}

void callLeaveBreadcrumbs(const std::string& text) {
    jni::callStaticVoid(kBridgeClass, "leaveBreadcrumbs", sig::kStringToVoid, {text});
}

void callSmartBeatLog(const std::string& text) {
    jni::callStaticVoid(kBridgeClass, "smartBeatLog", sig::kStringToVoid, {text});
}

// The battery, network and video calls go to the activity class, not the bridge. A true result
// from startUp therefore does not promise that they can be answered.
float callGetBatteryLevel() { return jni::callStaticFloat(kActivityClass, "getBatteryLevel", sig::kFloat); }

bool callIsBatteryCharging() { return jni::callStaticBoolean(kActivityClass, "isBatteryCharging", sig::kBoolean); }

int callGetNetworkState() { return jni::callStaticInt(kActivityClass, "getNetworkState", sig::kInt); }

void callPlayVideo(const std::string& fileName) {
    jni::callStaticVoid(kActivityClass, "playVideo", sig::kStringToVoid, {fileName});
}

void writeLogFileNative(const std::string&) {}
void saveLogFileNative() {}
void openLogFileNative() {}
void appendLogFileNative(const std::string&) {}
std::string loadLogFileNative() { return std::string(); }
void debugMenuNativeHook() {}

// A null address is passed on as empty text.
void BrowserLauncher::launchUrl(const char* url) { CommonUtils::openUrl(url ? url : ""); }

// --- native methods ---------------------------------------------------------

extern "C" {

void Java_org_talvessa_tv2_Talvessa2JNI_backButtonCallback(jni::Env*, jni::jclass) {
    // Only an atomic flag: safe from the Java side's thread.
    NativeCallbackHandler::sharedHandler()->onBackButtonCalled();
}

void Java_org_talvessa_tv2_Talvessa2JNI_setDeviceRegistrationId(jni::Env* env, jni::jclass, jni::jstring id) {
    // The prefix goes on before the comparison below, because the stored token carries it too.
    std::string token = "gcm_" + javaText(env, id);
    postToMainThread([token]() {
        UserState* state = UserState::shared();
        // The same token again costs no write to the store.
        if (token == state->getPushDeviceToken()) return;
        auto* store = engine::UserDefault::getInstance();
        store->setStringForKey(kPushTokenStoreKey, token);
        store->flush();
        // The state changes after the store has been written and flushed. A token found in the
        // state has thus already been through the store, which is what lets the comparison above
        // skip the write.
        state->setPushDeviceToken(token);
    });
}

jni::jstring Java_org_talvessa_tv2_Talvessa2JNI_getSbApiKey(jni::Env* env, jni::jclass) {
    if (!env) return nullptr;
    // Java receives a new string made through its own env; the text comes from the settings, not
    // from this code.
    return env->newStringUTF(engine::Settings::shared().get("device.crash_report_api_key"));
}

void Java_org_talvessa_tv2_Talvessa2JNI_onFocusReturned(jni::Env*, jni::jclass) {
    // The callback is game code: it runs on the main thread like the rest.
    if (Talvessa2JNI::getFocusReturnedCallback() == nullptr) return;
    // The test above spares the queue when nobody listens. The callback is read again on the main
    // thread because it can be cleared or replaced in between, and it is read once into a local,
    // so the pointer tested is the pointer called.
    postToMainThread([]() {
        if (auto callback = Talvessa2JNI::getFocusReturnedCallback()) callback();
    });
}

bool Java_org_talvessa_tv2_Talvessa2JNI_isKindle(jni::Env*, jni::jclass) { return false; }

void Java_org_talvessa_tv2_Talvessa2JNI_setCampaignId(jni::Env* env, jni::jclass, jni::jstring id) {
    std::string code = javaText(env, id);
    postToMainThread([code]() { CampaignCodeInfo::shared()->addCampaignCode(code); });
}

void Java_org_talvessa_tv2_Talvessa2JNI_setInviteId(jni::Env* env, jni::jclass, jni::jstring id) {
    std::string friendId = javaText(env, id);
    postToMainThread([friendId]() { CampaignCodeInfo::shared()->addFriendID(friendId); });
}

void Java_org_talvessa_tv2_Talvessa2JNI_setIdentityId(jni::Env* env, jni::jclass, jni::jstring id) {
    // The quotes found by extractIdentityId stay in the identity. Text without quotes still posts
    // an empty identity, which replaces the one before.
    std::string identity = extractIdentityId(javaText(env, id));
    postToMainThread([identity]() { UserDravoAccountInfo::shared()->setIdentityID(identity); });
}

// Java waits for the number returned here, so the text is handed over on the calling thread
// instead of being posted.
int32_t Java_org_talvessa_tv2_Talvessa2JNI_nativeCallback(jni::Env* env, jni::jclass, jni::jstring text) {
    // Recorded under the handler's lock; acted on at its next frame.
    return NativeCallbackHandler::sharedHandler()->onCallback(javaText(env, text));
}

// The Java side reports from a thread of its own: the notifications and the
// key-value store belong to the main thread.
void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInSucceeded(jni::Env*, jni::jclass) {
    postToMainThread([]() { GCHandler::onUserLogin(); });
}

void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignOutSucceeded(jni::Env*, jni::jclass) {
    postToMainThread([]() { GCHandler::onUserLogout(); });
}

void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInFailed(jni::Env*, jni::jclass) {
    postToMainThread([]() { GCHandler::onUserLoginFailed(); });
}

}  // extern "C"
