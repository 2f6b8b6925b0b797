/*
 * Plays the game services in memory: the static Java methods are defined on the shared Java side
 * and act on counters and flags guarded by one mutex. A sign-in request is merely noted;
 * finishSignIn later settles it and reports through a native callback. Callbacks run on a thread
 * of their own, and the mutex is let go first.
 */
#include "Android/host/GameCenterJNI.h"

#include <thread>

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "Android/jni/JniSupport.h"

namespace device {

namespace {
using Args = const std::vector<jni::Value>&;
}

// The instance is never deleted, so the this held by the installed method bodies stays valid to
// the end of the process.
HostGameCenter& HostGameCenter::shared() {
    static HostGameCenter* instance = new HostGameCenter();
    return *instance;
}

void HostGameCenter::install() {
    auto& side = jni::JavaSide::shared();
    side.defineStatic(kGameCenterClass, "GPGSSignIn", sig::kVoid, [this](jni::Env&, Args) -> jni::Value {
        std::lock_guard<std::mutex> l(_mutex);
        ++_signInRequests;
        _pending = true;
        return std::monostate();
    });
    // Signing out answers at once, from the Java side's own thread as on a device.
    side.defineStatic(kGameCenterClass, "GPGSSignOut", sig::kVoid, [this](jni::Env&, Args) -> jni::Value {
        {
            // The lock ends with this block. callNativeFromJavaThread waits for its thread, and a
            // callback there that asks isSignedIn would wait for the same mutex without end.
            std::lock_guard<std::mutex> l(_mutex);
            _signedIn = false;
        }
        callNativeFromJavaThread("onGPGSSignOutSucceeded");
        return std::monostate();
    });
    side.defineStatic(kGameCenterClass, "isSignedInToGPGS", sig::kBoolean, [this](jni::Env&, Args) -> jni::Value {
        std::lock_guard<std::mutex> l(_mutex);
        return _signedIn;
    });
    side.defineStatic(kGameCenterClass, "unlockGPGSAchievement", sig::kStringToVoid,
                      [this](jni::Env& env, Args a) -> jni::Value {
                          std::string id = a.empty() ? std::string() : jni::toStdString(env, a[0]);
                          std::lock_guard<std::mutex> l(_mutex);
                          _unlocked.push_back(id);
                          return std::monostate();
                      });
    side.defineStatic(kGameCenterClass, "resetGPGSAchievements", sig::kVoid, [this](jni::Env&, Args) -> jni::Value {
        std::lock_guard<std::mutex> l(_mutex);
        ++_resets;
        // The list of unlocked ids starts over, while the count of resets goes on.
        _unlocked.clear();
        return std::monostate();
    });
    side.defineStatic(kGameCenterClass, "showAchievements", sig::kVoid, [this](jni::Env&, Args) -> jni::Value {
        std::lock_guard<std::mutex> l(_mutex);
        ++_screens;
        return std::monostate();
    });
}

void HostGameCenter::uninstall() { jni::JavaSide::shared().removeClass(kGameCenterClass); }

void HostGameCenter::resetState() {
    std::lock_guard<std::mutex> l(_mutex);
    _signInRequests = 0;
    _pending = false;
    _signedIn = false;
    _unlocked.clear();
    _resets = 0;
    _screens = 0;
}

// The join means the callback has finished when this returns, so callers must not hold _mutex.
void HostGameCenter::callNativeFromJavaThread(const char* name) {
    std::thread javaThread([name] { jni::JavaSide::shared().callNative(kGameCenterClass, name, sig::kVoid, {}); });
    javaThread.join();
}

bool HostGameCenter::finishSignIn(bool success) {
    {
        std::lock_guard<std::mutex> l(_mutex);
        if (!_pending) return false;
        // Cleared before the callback, so a callback may ask for a new sign-in, and a second
        // finishSignIn without one returns false.
        _pending = false;
        _signedIn = success;
    }
    callNativeFromJavaThread(success ? "onGPGSSignInSucceeded" : "onGPGSSignInFailed");
    return true;
}

int HostGameCenter::signInRequests() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _signInRequests;
}

bool HostGameCenter::isSignInPending() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _pending;
}

bool HostGameCenter::isSignedIn() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _signedIn;
}

// Changes the state quietly: no callback runs and a pending request stays pending.
void HostGameCenter::setSignedIn(bool signedIn) {
    std::lock_guard<std::mutex> l(_mutex);
    _signedIn = signedIn;
}

std::vector<std::string> HostGameCenter::unlockedAchievements() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _unlocked;
}

int HostGameCenter::achievementResets() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _resets;
}

int HostGameCenter::achievementScreens() const {
    std::lock_guard<std::mutex> l(_mutex);
    return _screens;
}

}  // namespace device
