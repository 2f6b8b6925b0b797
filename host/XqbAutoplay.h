#pragma once
// The scripted player of the party-combo games for repeatable runs: each
// frame it reads the running game's state and answers the touches (UI
// points) a player who wins, or one who loses, would make now. The host
// sends them through the engine's touch input; the tests hand them to the
// game. Header-only so the tests include it.
#include <cmath>
#include <string>
#include <vector>

#include "base/SeenRef.h"
#include "battle/minigame/XQBActionRhythmScene.h"
#include "battle/minigame/XQBActionRushScene.h"
#include "battle/minigame/XQBActionSwordScene.h"

class XqbAutoplay {
public:
    enum Mode { NONE, WIN, LOSE };
    static constexpr float FANTASTIC_FILL = 89.10113f;
    static constexpr float RHYTHM_REACH = 15;

    // "win", "lose"; NONE for anything else.
    static Mode modeOf(const std::string& word) { return word == "win" ? WIN : word == "lose" ? LOSE : NONE; }

    explicit XqbAutoplay(Mode mode = NONE) : _mode(mode) {}
    Mode getMode() const { return _mode; }

    // The touches to make on this frame of the game (none outside its play).
    std::vector<engine::Vec2> touches(XQBActionBaseScene* game) {
        std::vector<engine::Vec2> out;
        if (_mode == NONE || !game || !_game.is(game)) reset(game);
        if (_mode == NONE || !game || game->getState() != XQBActionBaseScene::STATE_GAME_UPDATE || !game->isTouchOpen())
            return out;
        if (auto* sword = dynamic_cast<XQBActionSwordScene*>(game)) playSword(sword, out);
        else if (auto* rush = dynamic_cast<XQBActionRushScene*>(game)) playRush(rush, out);
        else if (auto* rhythm = dynamic_cast<XQBActionRhythmScene*>(game)) playRhythm(rhythm, out);
        return out;
    }

private:
    static engine::Vec2 middle(const engine::Rect& rect) { return engine::Vec2(rect.getMidX(), rect.getMidY()); }

    void reset(XQBActionBaseScene* game) {
        _game.mark(game);
        _done = false;
    }
    // Winning waits for a fantastic fill; losing touches at once.
    void playSword(XQBActionSwordScene* sword, std::vector<engine::Vec2>& out) {
        if (_done || sword->isStopped()) return;
        if (_mode == WIN && sword->getFill() < FANTASTIC_FILL) return;
        out.push_back(middle(sword->layoutRect(XQBActionSwordScene::TOUCH_RECT)));
        _done = true;
    }
    // Winning makes the needed taps at once; losing makes none.
    void playRush(XQBActionRushScene* rush, std::vector<engine::Vec2>& out) {
        if (_done || _mode != WIN || !rush->isTouchAllowed() || !rush->isPlayable()) return;
        const int taps = int(std::ceil(rush->getParams().taps));
        for (int i = 0; i < taps; ++i) out.push_back(middle(rush->layoutRect(XQBActionRushScene::TOUCH_RECT)));
        _done = true;
    }
    // Winning touches each track as its note comes within reach of the line,
    // at a point of its area that no earlier unjudged track holds.
    void playRhythm(XQBActionRhythmScene* rhythm, std::vector<engine::Vec2>& out) {
        if (_mode != WIN || !rhythm->isTouchAllowed()) return;
        for (int t = 0; t < XQBActionRhythmScene::TRACKS; ++t) {
            if (!rhythm->isLaunched(t) || rhythm->getTrackGrade(t) != 0) continue;
            if (std::fabs(rhythm->getNoteY(t) - rhythm->getJudgeLineY()) > RHYTHM_REACH) continue;
            const engine::Rect area = rhythm->getTouchRect(t);
            for (float x = area.getMidX(); x >= area.getMinX(); x -= 1) {
                bool taken = false;
                for (int before = 0; before < t; ++before)
                    taken = taken || (rhythm->getTrackGrade(before) == 0 &&
                                      rhythm->getTouchRect(before).containsPoint(engine::Vec2(x, area.getMidY())));
                if (taken) continue;
                out.push_back(engine::Vec2(x, area.getMidY()));
                break;
            }
        }
    }

    Mode _mode;
    engine::SeenRef _game;
    bool _done = false;
};
