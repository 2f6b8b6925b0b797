// The native methods of the Java bridge: what the Java side reports goes to
// the stores, the game services handler and the running scene.
#include "app/Talvessa2JNINatives.h"

#include <functional>
#include <vector>

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "app/NativeCallbackHandler.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "common/GCHandler.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "platform/UserDefault.h"
#include "player/CampaignCodeInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"

using device::kActivityClass;
using device::kBridgeClass;
namespace sig = device::sig;

namespace {

const char* const kTag = "Talvessa2JNI";

// Native methods run on whatever Java thread calls them; the stores are only
// touched on the main thread, so their writes go there.
void postToMainThread(std::function<void()> fn) {
    // The function runs later, after the native method may have returned. Callers therefore
    // convert Java strings first and capture plain copies, never the environment or a jstring,
    // which is valid only during the native call.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

// Without an environment the result is an empty string, so the native methods below carry on with
// empty text instead of stopping.
std::string javaText(jni::Env* env, jni::jstring s) { return env ? env->getStringUTF(s) : std::string(); }

using Args = const std::vector<jni::Value>&;

// An index past the end gives null: with no arguments passed, asking for argument 0 yields nullptr
// and reads nothing outside the vector.
jni::jstring stringArg(Args args, size_t i) { return i < args.size() ? jni::Env::asString(args[i]) : nullptr; }

// The native methods of the bridge class, listed once for registering and
// unregistering.
struct NativeEntry {
    // Name and signature together identify a Java method, both when it is registered and when it
    // is removed, so they must match the Java declaration exactly.
    const char* name;
    const char* signature;
    // This is a plain function pointer, so the lambdas in the tables cannot capture anything. Each
    // one unpacks the arguments, calls the exported function and wraps its result; void methods
    // return an empty Value.
    jni::Value (*body)(jni::Env&, jni::jclass, Args);
};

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
         // The string is passed on as a general object reference, the form in which the Value is
         // built here.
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
         // The handler's integer result goes back to Java as the Value, unlike the void entries,
         // which return an empty one.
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
    // Registration comes before the class check, so the native methods are handed over even when
    // the bridge class is absent and this returns false.
    registerNatives();
    auto& side = jni::JavaSide::shared();
    const bool bridge = side.hasClass(kBridgeClass);
    if (!bridge) {
        ENGINE_LOGW(kTag, "the Java side has no %s: device calls (encoder, stores, device ids) take their defaults",
                    kBridgeClass);
    } else {
        // The activity class only changes the wording of this log line. The return value depends
        // on the bridge class alone.
        ENGINE_LOGI(kTag, "Java side ready: %s%s, native methods registered", kBridgeClass,
                    side.hasClass(kActivityClass) ? " and the activity" : " (no activity)");
    }
    return bridge;
}

void Talvessa2JNI::registerNatives() {
    auto& side = jni::JavaSide::shared();
    // Both tables are walked in full, each under its own Java class. A new native method needs
    // only a new row, and unregisterNatives() then removes it as well.
    for (const NativeEntry& native : kNatives) {
        side.registerNative(kBridgeClass, native.name, native.signature, native.body);
    }
    for (const NativeEntry& native : kGameCenterNatives) {
        side.registerNative(device::kGameCenterClass, native.name, native.signature, native.body);
    }
}

void Talvessa2JNI::unregisterNatives() {
    auto& side = jni::JavaSide::shared();
    // Removal uses the same class, name and signature as registration, so nothing but these
    // tables' entries is taken out.
    for (const NativeEntry& native : kNatives) side.unregisterNative(kBridgeClass, native.name, native.signature);
    for (const NativeEntry& native : kGameCenterNatives) {
        side.unregisterNative(device::kGameCenterClass, native.name, native.signature);
    }
}

// --- native methods ---------------------------------------------------------

extern "C" {

// Two presses before the handler's next update leave one flag set, so the running scene gets a
// single back key.
void Java_org_talvessa_tv2_Talvessa2JNI_backButtonCallback(jni::Env*, jni::jclass) {
    // Only an atomic flag: safe from the Java side's thread.
    NativeCallbackHandler::sharedHandler()->onBackButtonCalled();
}

void Java_org_talvessa_tv2_Talvessa2JNI_setDeviceRegistrationId(jni::Env* env, jni::jclass, jni::jstring id) {
    // The prefix is added before the comparison and the storing, so both work with the prefixed
    // form: an id of "abc" is compared and kept as "gcm_abc".
    std::string token = "gcm_" + javaText(env, id);
    postToMainThread([token]() {
        UserState* state = UserState::shared();
        // A token the player state already holds ends here, which spares a write and a flush each
        // time Java reports the same id again.
        if (token == state->getPushDeviceToken()) return;
        auto* store = engine::UserDefault::getInstance();
        // The token is stored and flushed before the player state takes it. Since the check above
        // looks at the state, setting it last means a token counts as known only after the store
        // calls have been made.
        store->setStringForKey(kPushTokenStoreKey, token);
        store->flush();
        state->setPushDeviceToken(token);
    });
}

jni::jstring Java_org_talvessa_tv2_Talvessa2JNI_getSbApiKey(jni::Env* env, jni::jclass) {
    // A Java string can only be made through an environment, so without one the answer is null.
    // Otherwise the value is read from the settings at each call.
    if (!env) return nullptr;
    return env->newStringUTF(engine::Settings::shared().get("device.crash_report_api_key"));
}

void Java_org_talvessa_tv2_Talvessa2JNI_onFocusReturned(jni::Env*, jni::jclass) {
    // The callback is game code: it runs on the main thread like the rest.
    if (Talvessa2JNI::getFocusReturnedCallback() == nullptr) return;
    // The callback is fetched again on the main thread instead of being captured, because it may
    // have been cleared or replaced since the check above. That first check only avoids queueing
    // work when no callback is set.
    postToMainThread([]() {
        if (auto callback = Talvessa2JNI::getFocusReturnedCallback()) callback();
    });
}

// The answer is fixed and uses neither argument.
bool Java_org_talvessa_tv2_Talvessa2JNI_isKindle(jni::Env*, jni::jclass) { return false; }

void Java_org_talvessa_tv2_Talvessa2JNI_setCampaignId(jni::Env* env, jni::jclass, jni::jstring id) {
    // The text is copied out on the calling thread, while the Java reference is still valid. Only
    // the copy travels to the main thread, where the store is changed.
    std::string code = javaText(env, id);
    postToMainThread([code]() { CampaignCodeInfo::shared()->addCampaignCode(code); });
}

void Java_org_talvessa_tv2_Talvessa2JNI_setInviteId(jni::Env* env, jni::jclass, jni::jstring id) {
    std::string friendId = javaText(env, id);
    postToMainThread([friendId]() { CampaignCodeInfo::shared()->addFriendID(friendId); });
}

void Java_org_talvessa_tv2_Talvessa2JNI_setIdentityId(jni::Env* env, jni::jclass, jni::jstring id) {
    // The identity is extracted from the text on the calling thread, so the queued function
    // carries just the result and does nothing but store it.
    std::string identity = extractIdentityId(javaText(env, id));
    postToMainThread([identity]() { UserDravoAccountInfo::shared()->setIdentityID(identity); });
}

// Unlike the setters, this does not queue a function of its own. The text waits in the handler
// until its update runs, and Java gets back the handler's 0 at once, before the text has been
// acted on.
int32_t Java_org_talvessa_tv2_Talvessa2JNI_nativeCallback(jni::Env* env, jni::jclass, jni::jstring text) {
    // Recorded under the handler's lock; acted on at its next frame.
    return NativeCallbackHandler::sharedHandler()->onCallback(javaText(env, text));
}

// The Java side reports from a thread of its own: the notifications and the
// key-value store belong to the main thread.
void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInSucceeded(jni::Env*, jni::jclass) {
    // No account details come with the report. GCHandler learns only that the sign-in succeeded,
    // and the sign-out and failure reports below work the same way.
    postToMainThread([]() { GCHandler::onUserLogin(); });
}

void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignOutSucceeded(jni::Env*, jni::jclass) {
    postToMainThread([]() { GCHandler::onUserLogout(); });
}

void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInFailed(jni::Env*, jni::jclass) {
    postToMainThread([]() { GCHandler::onUserLoginFailed(); });
}

}  // extern "C"
