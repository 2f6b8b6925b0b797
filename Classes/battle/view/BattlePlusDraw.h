#pragma once

// The HUD overlay of the battle (score, turn and banner labels).
// Least form: records the banner requests and the current score asked for;
// no label is drawn and no animation ever runs, so isAnimEvent is false.
class BattlePlusDraw {
public:
    static BattlePlusDraw* shared() {
        static BattlePlusDraw instance;
        return &instance;
    }
    void drawAnimTrunEnd() { ++_turnEndBanners; }
    void drawAnimTrunFlgReset() { ++_flagResets; }
    bool isAnimEvent() const { return false; }
    // The score the current-score row is to reach over the frames.
    void updateNowScore(int score, int frames) {
        _nowScore = score;
        _nowScoreFrames = frames;
    }
    int getNowScore() const { return _nowScore; }
    int getNowScoreFrames() const { return _nowScoreFrames; }
    int getTurnEndBanners() const { return _turnEndBanners; }
    int getFlagResets() const { return _flagResets; }
    void resetCounts() { _turnEndBanners = _flagResets = _nowScore = _nowScoreFrames = 0; }

private:
    int _turnEndBanners = 0;
    int _flagResets = 0;
    int _nowScore = 0;
    int _nowScoreFrames = 0;
};
