#pragma once

// The game's own status bar (clock, battery, network) on layer 105, drawn
// on devices whose screen leaves room above the canvas. This form records
// that it was set up and has nothing to refresh; the bar's drawing and the
// once-a-second refresh come later.
class StatusBar {
public:
    static StatusBar* shared();

    void init() { _initialized = true; }
    bool isInitialized() const { return _initialized; }
    void update() {}
    // Not set up, as before the launch.
    void resetForTests() { _initialized = false; }

private:
    StatusBar() = default;
    bool _initialized = false;
};
