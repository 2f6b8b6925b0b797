#pragma once
#include "base/Types.h"

// The HUD overlay of the battle (score, turn and banner labels).
// Least form: records the banner requests and the score last asked for (at
// the place a caller set); no animation ever runs, so isAnimEvent is false.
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
    void resetCounts() {
        _turnEndBanners = _flagResets = 0;
        _nowScore = _nowScoreFrames = 0;
        _nowScorePos = engine::Vec2();
    }
    // Where the score is shown (score crystals fly there).
    engine::Vec2 getNowScorePos() const { return _nowScorePos; }
    void setNowScorePos(const engine::Vec2& pos) { _nowScorePos = pos; }

private:
    int _turnEndBanners = 0;
    int _flagResets = 0;
    int _nowScore = 0;
    int _nowScoreFrames = 0;
    engine::Vec2 _nowScorePos;
};
