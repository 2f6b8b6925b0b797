#pragma once
#include <string>

// What a match would talk to; no matches exist on this platform.
class GCHandlerDelegate {
public:
    virtual ~GCHandlerDelegate() = default;
};

struct GCDataPacket {
    int type = 0;
};

// The game services: sign-in, achievements and their screen, through the
// Java class GameCenterJNI. Sign-in results come back through its native
// methods (handed to the main thread) and become notifications. A failed
// method lookup does nothing and gives the stated default. Main thread.
class GCHandler {
public:
    GCHandler() = delete;

    static constexpr const char* kLoginCountKey = "GooglePlayLoginCount";
    static constexpr const char* kOnUserLogin = "GAMECENTER_ON_USER_LOGIN";
    static constexpr const char* kOnUserLogout = "GAMECENTER_ON_USER_LOGOUT";
    static constexpr const char* kOnUserLoginFailed = "GAMECENTER_ON_USER_LOGIN_FAILED";

    // Asks the Java side to sign in unless a sign-in is under way.
    static void login();
    static void logout();
    static bool isUserAuthenticated();
    // Unlocks only at exactly 100 percent.
    static void submitAchievement(const std::string& achievementId, double percent);
    static void resetAchievement();
    static void openGameCenterAchievements();
    static void openGameCenterUI() { openGameCenterAchievements(); }
    // Failed sign-ins in a row (kept in the key-value store).
    static int getLoginAttempts();
    static bool isSigningIn();
    // The sign-in policy on the way home: signed out and at most two failures in a row.
    static void loginIfAllowed();

    static void onUserLogin();
    static void onUserLogout();
    static void onUserLoginFailed();

    // No matches, scores or packets on this platform.
    static bool isGameCenterAvailable() { return false; }
    static bool isGameStarted() { return false; }
    static bool isGameCenterMatch() { return false; }
    static bool isUserClosedTheAppDuringLastMatch() { return false; }
    static GCHandlerDelegate* getDelegate() { return nullptr; }
    static int getOpponentId() { return 0; }
    static int lastPacketType() { return 0; }
    static bool sendData(const GCDataPacket&) { return false; }
    static bool sendPacketOfType(int) { return false; }
    static std::string getGameCenterName() { return ""; }
    static std::string getOpponentDisplayName() { return ""; }
    static void findMatch(GCHandlerDelegate*, int) {}
    static void startBluetoothMatch(GCHandlerDelegate*, const std::string&) {}
    static void submitHighScore(long long, const std::string&) {}
    static void setDelegate(GCHandlerDelegate*) {}
    static void clearDelegateIfSame(GCHandlerDelegate*) {}
    static void endGame(bool) {}
    static void setOpponentDisplayName(const std::string&) {}
    static void submitHighScorePlayerRank(long long) {}
    static void submitHighScorePlayerExp(long long) {}
    static void submitHighScoreArenaPoints(long long) {}

    static void resetForTests();
};
