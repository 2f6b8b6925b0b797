#pragma once
#include <deque>
#include <string>

#include "battle/BattleManager.h"
#include "scene/GameScene.h"

class BattleUnit;

// The scene pushed over a battle for each overlay it asks for (cut-ins,
// mini-games, the unique-skill choice, defence actions): it holds the battle
// for a fixed time per request, a skill cut-in for each waiting unit in
// turn, then pops. Requests asked while it shows wait in its queue.
// The skill, transformation and break cut-ins have scenes of their own
// (BattleCutinPresenter); this one holds the rest.
// The party-combo choice and cut-in have scenes of their own, pushed instead.
// What reaches this scene has no scene of its own: it draws nothing and
// each request only takes its time.
class BattleOverlayScene : public GameScene {
public:
    // Frames one request (one unit of a skill cut-in) holds the battle.
    static constexpr int PLAY_FRAMES = 45;

    BattleOverlayScene(BattleManager* manager, const BattleManager::OverlayRequest& request);
    ~BattleOverlayScene() override;

    void initialize() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

    // Queues the request behind the ones waiting; a skill cut-in already
    // waiting takes the new units itself.
    void addRequest(const BattleManager::OverlayRequest& request);
    // The scene of the request playing ("" once every request is done).
    std::string getPlayingScene() const;
    int getWaitingCount() const { return static_cast<int>(_queue.size()); }
    bool isFinished() const { return _queue.empty(); }
    // The overlay scene showing now, or none.
    static BattleOverlayScene* getShowing();

private:
    struct Entry {
        std::string scene;
        engine::RefPtr<BattleUnit> unit;
    };
    void finishFront();
    engine::RefPtr<BattleManager> _manager;
    std::deque<Entry> _queue;
    int _frames = 0;
    bool _popped = false;
};

// Installs the presenter that pushes this scene (or an overlay's own scene)
// over the battle's host, and the creators of the overlays' own scenes; the
// unique-skill choice is a screen of its own.
void registerBattleOverlays();
