#pragma once
#include <string>
#include <vector>

// The attribution SDK's configuration as the launch builds it.
struct AdjustConfig {
    static constexpr const char* ENVIRONMENT_PRODUCTION = "production";

    AdjustConfig(const std::string& token, const std::string& env, bool allowSuppress)
        : appToken(token), environment(env), allowSuppressLogLevel(allowSuppress) {}

    std::string appToken;
    std::string environment;
    bool allowSuppressLogLevel;
};

// The attribution SDK as the game calls it. No SDK reaches this platform:
// the front keeps what it is given (started, paused, the log level, the
// events tracked) so the launch and the screens run unchanged, and sends
// nothing anywhere.
class AdjustSdk {
public:
    AdjustSdk() = delete;

    static void setLogLevel(int level);
    static int getLogLevel();
    static void start(const AdjustConfig& config);
    static bool isStarted();
    static const std::string& getEnvironment();
    static bool isProductionStart();
    static void onPause();
    static void onResume();
    static bool isPaused();
    static void trackEvent(const std::string& eventToken);
    static const std::vector<std::string>& getTrackedEvents();
    // Not started, nothing tracked.
    static void resetForTests();
};

// Attribution events of the game.
class AdjustUtils {
public:
    AdjustUtils() = delete;

    static constexpr int LAUNCH_LOG_LEVEL = 6;

    // At launch: the SDK starts with the app token of the settings, in the
    // production environment, without log-level suppression.
    static void startAtLaunch();
    static void sendAdjustTrackEvent(const std::string& eventToken);
    // The tutorial's arrival at the home screen.
    static void sendAdjustTrackEventTutorialHome();
};
