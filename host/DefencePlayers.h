#pragma once
// The scripted players of the defence games: each frame of the play, the
// touches a winning or a losing player makes on the running game, at UI
// points of the screen (the start x taken off). Header-only so the games'
// tests can play them.
#include <cmath>
#include <vector>

#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionFairyScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "battle/minigame/BattledefActionThunderScene.h"
#include "ui/CalculateUtils.h"
#include "lib/anime/SSAnime.h"
#include "scene/GameScene.h"
#include "ViewTap.h"

namespace host {

struct DefenceGesture {
    enum Kind { TAP, TWO_FINGERS, SWIPE };
    Kind kind = TAP;
    engine::Vec2 a;  // the tap, the first finger, or the swipe's (or drag's) start
    engine::Vec2 b;  // the second finger, or the swipe's (or drag's) end
};

namespace defenceplay {

inline engine::Vec2 toScreen(const engine::Vec2& game) {
    return engine::Vec2(game.x - GameScene::getScreenStartX(), game.y);
}

// The screen's UI rectangle, where a finger can reach.
inline engine::Rect screenReach() {
    return engine::Rect(0, 0, float(GameScene::getScreenWidth()), float(GameScene::getScreenHeight()));
}

// Card: the three hit cards (or three misses) while they stand.
inline void card(const BattledefActionCardScene& game, bool win, std::vector<DefenceGesture>* out) {
    int wanted = BattledefActionCardScene::OPEN_LIMIT - game.getOpenCount();
    for (const DefActionCardInfo& c : game.getCards()) {
        if (wanted <= 0) break;
        if (c.state != DefActionCardInfo::STANDING || c.hit != win) continue;
        out->push_back({DefenceGesture::TAP, toScreen(c.cell), engine::Vec2()});
        --wanted;
    }
}

// Power: two fingers every frame (or none).
inline void power(bool win, std::vector<DefenceGesture>* out) {
    if (!win) return;
    const float w = float(GameScene::getGameCanvasWidth()), h = float(GameScene::getGameCanvasHeight());
    out->push_back({DefenceGesture::TWO_FINGERS, toScreen(engine::Vec2(w / 2 - 120, h / 2 + 120)),
                    toScreen(engine::Vec2(w / 2 + 120, h / 2 + 120))});
}

// Snake: a short swipe towards the first snake on the screen, across its
// body, whenever no slash is running (or none at all).
inline void snake(const BattledefActionSnakeScene& game, bool win, const engine::Rect& reach,
                  std::vector<DefenceGesture>* out) {
    if (!win || game.isSlashing()) return;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    for (const engine::RefPtr<SSAnime>& s : game.getSnakes()) {
        const engine::Vec2 p = s->getPositionUI();
        if (!reach.containsPoint(toScreen(p))) continue;
        const int e = int(s->getRotation() + 270) % 360;
        const engine::Vec2 side(float(std::cos((e + 90) * kRad)), float(std::sin((e + 90) * kRad)));
        for (const float sign : {1.0f, -1.0f}) {
            const engine::Vec2 from(p.x + sign * side.x * 100, p.y + sign * side.y * 100);
            const engine::Vec2 to(p.x + sign * side.x * 80, p.y + sign * side.y * 80);
            if (!reach.containsPoint(toScreen(from))) continue;
            out->push_back({DefenceGesture::SWIPE, toScreen(from), toScreen(to)});
            return;
        }
    }
}

// Fairy: a tap on every hovering fairy (or on every hovering decoy only).
inline void fairy(const BattledefActionFairyScene& game, bool win, const engine::Rect& reach,
                  std::vector<DefenceGesture>* out) {
    for (const DefActionFairyInfo& f : game.getFigures()) {
        if (f.state != DefActionFairyInfo::HOVERING || f.fairy != win) continue;
        const engine::Vec2 at = toScreen(engine::Vec2(f.x, f.y));
        if (reach.containsPoint(at)) out->push_back({DefenceGesture::TAP, at, engine::Vec2()});
    }
}

// Thunder: whenever a bolt on the screen (growing or armed) would meet the
// object, a drag to the nearest place of the band clear of every bolt's
// line, with a margin; the loser holds it still under the aimed bolts.
inline void thunder(const BattledefActionThunderScene& game, bool win, const engine::Rect& reach,
                    std::vector<DefenceGesture>* out) {
    using T = BattledefActionThunderScene;
    constexpr float kClear = T::HIT_SIZE + 40;
    if (!win || (!game.getObject() && !game.getTouchArea())) return;
    auto clearAt = [&game](const engine::Vec2& p) {
        for (const DefActionThunderHit& bolt : game.getBolts())
            if (CalculateUtils::RectAndLine(p, kClear, kClear, engine::Vec2(bolt.startX, bolt.startY),
                                            engine::Vec2(bolt.endX, bolt.endY)))
                return false;
        return true;
    };
    const engine::Vec2 at = game.getObjectPosition();
    if (clearAt(at)) return;
    const float sh = float(GameScene::getScreenHeight());
    bool found = false;
    engine::Vec2 best;
    float bestDistance = 0;
    for (float y = sh - T::BAND_BOTTOM; y >= sh - T::BAND_TOP; y -= 30) {
        for (float x = T::MIN_X; x <= T::MAX_X; x += 10) {
            const engine::Vec2 p(x, y);
            if (!reach.containsPoint(toScreen(p)) || !clearAt(p)) continue;
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (found && d >= bestDistance) continue;
            found = true;
            best = p;
            bestDistance = d;
        }
    }
    if (found && reach.containsPoint(toScreen(at)))
        out->push_back({DefenceGesture::SWIPE, toScreen(at), toScreen(best)});
}

}  // namespace defenceplay

// The touches of this frame on a defence game in play; none outside it or
// for a scene that is no defence game. Reach: where fingers may touch (UI
// points of the screen).
inline std::vector<DefenceGesture> defenceMoves(GameScene* scene, bool win,
                                                const engine::Rect& reach = defenceplay::screenReach()) {
    std::vector<DefenceGesture> out;
    auto* game = dynamic_cast<BattledefActionBaseScene*>(scene);
    if (!game || game->getSceneState() != 6) return out;
    if (auto* c = dynamic_cast<BattledefActionCardScene*>(game)) defenceplay::card(*c, win, &out);
    if (dynamic_cast<BattledefActionPowerScene*>(game)) defenceplay::power(win, &out);
    if (auto* s = dynamic_cast<BattledefActionSnakeScene*>(game)) defenceplay::snake(*s, win, reach, &out);
    if (auto* f = dynamic_cast<BattledefActionFairyScene*>(game)) defenceplay::fairy(*f, win, reach, &out);
    if (auto* t = dynamic_cast<BattledefActionThunderScene*>(game)) defenceplay::thunder(*t, win, reach, &out);
    return out;
}

// Plays this frame's touches through the view as fingers would: a tap, two
// fingers in one event, a swipe (or a drag) down, moved and lifted within
// the frame.
inline void playDefenceMoves(engine::GLView* view, const std::vector<DefenceGesture>& moves, intptr_t* nextTouchId) {
    if (!view) return;
    for (const DefenceGesture& g : moves) {
        switch (g.kind) {
            case DefenceGesture::TAP: tapUiAt(view, g.a.x, g.a.y); break;
            case DefenceGesture::TWO_FINGERS:
                twoFingersUiAt(view, *nextTouchId, g.a, g.b);
                *nextTouchId += 2;
                break;
            case DefenceGesture::SWIPE: swipeUiAt(view, g.a, g.b, 2); break;
        }
    }
}

}  // namespace host
