#pragma once
#include <mutex>
#include <string>
#include <vector>

// The host implementation of the Java class GameCenterJNI (the game
// services): its static methods, and the sign-in results, which the Java
// side sends later from a thread of its own through the class's native
// methods. Tests decide when and how a requested sign-in ends.
namespace device {

class HostGameCenter {
public:
    static HostGameCenter& shared();

    // Defines (again) every static method of the class. Idempotent.
    void install();
    void uninstall();
    void resetState();

    // Ends the sign-in under way (if any): signs in or not, then calls
    // onGPGSSignInSucceeded or onGPGSSignInFailed from a thread of its own,
    // joined before returning. False when no sign-in was asked for.
    bool finishSignIn(bool success);

    int signInRequests() const;
    bool isSignInPending() const;
    bool isSignedIn() const;
    void setSignedIn(bool signedIn);
    std::vector<std::string> unlockedAchievements() const;
    int achievementResets() const;
    int achievementScreens() const;

private:
    HostGameCenter() = default;
    static void callNativeFromJavaThread(const char* name);

    mutable std::mutex _mutex;
    int _signInRequests = 0;
    bool _pending = false;
    bool _signedIn = false;
    std::vector<std::string> _unlocked;
    int _resets = 0;
    int _screens = 0;
};

}  // namespace device
