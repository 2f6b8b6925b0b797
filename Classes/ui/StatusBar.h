#pragma once
#include <cstdint>
#include <string>

#include "base/Ref.h"

class BitmapLabelEx;
namespace engine {
class Sprite;
class SpriteBatchNode;
}

// The game's own status bar (clock, battery, network) on the status bar
// layer, drawn on devices whose screen leaves room above the canvas.
// Refreshed once a second of the engine clock from the Java side; rebuilt
// whole when its layer was cleared. Main thread.
class StatusBar {
public:
    static constexpr const char* kSheetPlist = "image/ui/system/system.plist";
    static constexpr const char* kSheetImage = "image/ui/system/system.png";

    static StatusBar* shared();

    void init();
    bool isInitialized() const { return _batch != nullptr; }
    // Per frame: rebuilds a cleared bar; refreshes clock, battery, charging
    // and network when the second changed.
    void update();
    void setVisible(bool visible);
    // The local time of the last refresh test, "%2d:%02d".
    std::string getTimeStr() const;
    void initNetwork(int kind);

    BitmapLabelEx* getClockLabel() const { return _clock.get(); }
    engine::SpriteBatchNode* getBatch() const { return _batch.get(); }
    engine::Sprite* getGauge() const { return _gauge; }
    engine::Sprite* getChargeSign() const { return _charge; }
    engine::Sprite* getNetworkSprite() const { return _network; }
    float getBatteryLevel() const { return _batteryLevel; }
    int getNetworkKind() const { return _networkKind; }
    int getRefreshCount() const { return _refreshes; }
    int getBuildCount() const { return _builds; }

    // Not set up, as before the launch.
    void resetForTests();

private:
    StatusBar() = default;
    void loadSheet();
    engine::Sprite* addSprite(const char* frame, float ax, float ay, float x, float y);

    int64_t _now = 0;
    int64_t _shownTime = 0;
    engine::RefPtr<BitmapLabelEx> _clock;
    engine::RefPtr<engine::SpriteBatchNode> _batch;
    engine::Sprite* _gauge = nullptr;
    engine::Sprite* _charge = nullptr;
    engine::Sprite* _network = nullptr;
    float _batteryLevel = 0.0f;
    int _networkKind = 0;
    int _refreshes = 0;
    int _builds = 0;
};
