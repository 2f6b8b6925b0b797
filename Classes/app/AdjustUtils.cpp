/*
 * Holds the attribution state in one process-wide record that the AdjustSdk methods read and
 * write. AdjustUtils sits on top: it takes tokens from the settings and hands them to AdjustSdk.
 * start has to come before trackEvent, because an event that arrives earlier is dropped, not
 * queued.
 */
#include "app/AdjustUtils.h"

#include "base/Settings.h"

namespace {
struct SdkState {
    int logLevel = 0;
    bool started = false;
    bool paused = false;
    std::string environment;
    std::vector<std::string> events;
};

SdkState& sdk() {
    // Allocated on first use and never deleted, so references handed out stay valid even during
    // static destruction.
    static SdkState* state = new SdkState();
    return *state;
}
}  // namespace

void AdjustSdk::setLogLevel(int level) { sdk().logLevel = level; }
int AdjustSdk::getLogLevel() { return sdk().logLevel; }

// An empty token leaves the SDK not started, and also stops one that was running. Events already
// tracked are kept.
void AdjustSdk::start(const AdjustConfig& config) {
    // The token identifies the app to the service; it is neither kept nor logged here.
    sdk().started = !config.appToken.empty();
    sdk().environment = config.environment;
    sdk().paused = false;
}

bool AdjustSdk::isStarted() { return sdk().started; }
const std::string& AdjustSdk::getEnvironment() { return sdk().environment; }
bool AdjustSdk::isProductionStart() { return sdk().started && sdk().environment == AdjustConfig::ENVIRONMENT_PRODUCTION; }
void AdjustSdk::onPause() { sdk().paused = true; }
void AdjustSdk::onResume() { sdk().paused = false; }
bool AdjustSdk::isPaused() { return sdk().paused; }

void AdjustSdk::trackEvent(const std::string& eventToken) {
    if (sdk().started && !eventToken.empty()) sdk().events.push_back(eventToken);
}

const std::vector<std::string>& AdjustSdk::getTrackedEvents() { return sdk().events; }

// Assigns into the same object, so references from getEnvironment and getTrackedEvents stay usable
// and then read as empty.
void AdjustSdk::resetForTests() { sdk() = SdkState(); }

void AdjustUtils::startAtLaunch() {
    AdjustConfig config(engine::Settings::shared().get("device.attribution_app_token"),
                        AdjustConfig::ENVIRONMENT_PRODUCTION, false);
    AdjustSdk::setLogLevel(LAUNCH_LOG_LEVEL);
    AdjustSdk::start(config);
}

void AdjustUtils::sendAdjustTrackEvent(const std::string& eventToken) { AdjustSdk::trackEvent(eventToken); }

void AdjustUtils::sendAdjustTrackEventTutorialHome() {
    sendAdjustTrackEvent(engine::Settings::shared().get("device.attribution_tutorial_home_token"));
}
