/*
 * Forwards sign-in, sign-out and achievement calls to static Java methods, and turns sign-in
 * results into notifications. Once login has made its Java call, a flag stays up until a result
 * handler lowers it, and requests made meanwhile are dropped. The count of failures lives in the
 * key-value store rather than in memory, and loginIfAllowed reads it to decide whether to try
 * again.
 */
#include "common/GCHandler.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "core/NotificationCenter.h"
#include "platform/UserDefault.h"

using device::kGameCenterClass;
namespace sig = device::sig;

namespace {
bool g_signingIn = false;

void setLoginAttempts(int count) {
    engine::UserDefault::getInstance()->setIntegerForKey(GCHandler::kLoginCountKey, count);
}
}  // namespace

void GCHandler::login() {
    if (g_signingIn) return;
    g_signingIn = true;
    jni::StaticMethod m(kGameCenterClass, "GPGSSignIn", sig::kVoid);
    if (!m) {
        g_signingIn = false;  // a later request may try again
        return;
    }
    m.callVoid();
}

void GCHandler::logout() { jni::callStaticVoid(kGameCenterClass, "GPGSSignOut", sig::kVoid); }

bool GCHandler::isUserAuthenticated() {
    return jni::callStaticBoolean(kGameCenterClass, "isSignedInToGPGS", sig::kBoolean);
}

void GCHandler::submitAchievement(const std::string& achievementId, double percent) {
    if (percent != 100.0) return;
    jni::callStaticVoid(kGameCenterClass, "unlockGPGSAchievement", sig::kStringToVoid, {achievementId});
}

void GCHandler::resetAchievement() { jni::callStaticVoid(kGameCenterClass, "resetGPGSAchievements", sig::kVoid); }

void GCHandler::openGameCenterAchievements() {
    jni::callStaticVoid(kGameCenterClass, "showAchievements", sig::kVoid);
}

int GCHandler::getLoginAttempts() { return engine::UserDefault::getInstance()->getIntegerForKey(kLoginCountKey, 0); }

bool GCHandler::isSigningIn() { return g_signingIn; }

void GCHandler::loginIfAllowed() {
    // Counts 0, 1 and 2 pass; after a third failure in a row the count is 3 and only a direct
    // login() still tries.
    if (!isUserAuthenticated() && getLoginAttempts() <= 2) login();
}

void GCHandler::onUserLogin() {
    engine::NotificationCenter::getInstance()->postNotification(kOnUserLogin);
    // A success ends the run of failures, so loginIfAllowed has three tries again.
    setLoginAttempts(0);
    g_signingIn = false;
}

void GCHandler::onUserLogout() { engine::NotificationCenter::getInstance()->postNotification(kOnUserLogout); }

void GCHandler::onUserLoginFailed() {
    engine::NotificationCenter::getInstance()->postNotification(kOnUserLoginFailed);
    const int count = getLoginAttempts();
    // The stored count stops at 3, the first value loginIfAllowed refuses.
    if (count <= 2) {
        setLoginAttempts(count + 1);
        engine::UserDefault::getInstance()->flush();
    }
    g_signingIn = false;
}

void GCHandler::resetForTests() { g_signingIn = false; }
