#pragma once

// The HUD overlay of the battle (score, turn and banner labels).
// Least form: records the banner requests; no animation ever runs, so
// isAnimEvent is false.
class BattlePlusDraw {
public:
    static BattlePlusDraw* shared() {
        static BattlePlusDraw instance;
        return &instance;
    }
    void drawAnimTrunEnd() { ++_turnEndBanners; }
    void drawAnimTrunFlgReset() { ++_flagResets; }
    bool isAnimEvent() const { return false; }
    int getTurnEndBanners() const { return _turnEndBanners; }
    int getFlagResets() const { return _flagResets; }
    void resetCounts() { _turnEndBanners = _flagResets = 0; }

private:
    int _turnEndBanners = 0;
    int _flagResets = 0;
};
