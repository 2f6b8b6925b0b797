#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/SeenRef.h"
#include "HostOptions.h"

#include "StoryReader.h"
#include "XqbAutoplay.h"
#include "render/FrameCapture.h"

namespace engine {
class GLContext;
class GLView;
class Scene;
}  // namespace engine

class BattledefActionBaseScene;
class MissionScene;
class GameScene;

namespace host {

// Watches the game's start-up road frame by frame for the host's default
// run: logs every scene id entered and every change of the saved login
// state, taps the title picture (screen centre) while the title screen runs
// (it ignores taps until it takes them) and a story scene at each wait for
// a tap (a story the login plays), saves one screenshot per screen
// (named by order and scene id: the screen once it stands, its entry over
// and waiting for the player, or as the player saw it at their first touch
// of it, and again each time it stands after being touched; a screen that
// never stands, its last refresh of every few frames;
// held as pixels and encoded once the screen is left or the run ends)
// when given a directory, and besides it a shot of each moment of a
// screen worth its own picture (NN_scene_ID_MOMENT.png, such as a battle's
// wave banner fully in). Without a target, once home has run its
// frames it walks the unit menu as a person would (the footer's unit button,
// the unit list button, back twice), then the friend summon (the footer's
// summon button, the gacha banner; on the 640x1136 canvas a draw: summon,
// yes, the gate, the new unit's presentation, next), back twice, and calls
// the road done when home has run its frames again.
class GameRoad {
public:
    static constexpr int TITLE_SCENE_ID = 30;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int TAP_EVERY = 10;      // frames between taps on the title
    static constexpr int SHOT_EVERY = 15;     // frames between refreshes of a screen's shot
    static constexpr int HOME_FRAMES = 30;    // frames the home scene runs before the road is done
    static constexpr int LEG_FRAMES = 30;     // frames a screen of the walk runs before its first tap
    static constexpr int STAND_FRAMES = 60;   // frames on end a screen waits for the player to stand
    static constexpr int SHOT_STAND_FRAMES = 20;  // frames on end a screen waits for the player before its shot

    explicit GameRoad(std::string shotDir = "") : _shotDir(std::move(shotDir)) {}

    // Once home has run its frames, the road changes to the scene id through
    // the scene factory and is done when that screen has run frames frames,
    // playing the touches (640-wide UI points; frames after the entry of the
    // scene id each names, or of the target). With a mission id, the last
    // mission and its dungeon are set first and the mission start is sent
    // as its start screen sends it; the change waits for its answer. With
    // a dungeon id, that dungeon is the last one when the change is asked.
    void setTarget(int sceneId, int frames, std::vector<HostTap> taps, int missionId = 0, int dungeonId = 0) {
        _targetId = sceneId;
        _targetFramesWanted = frames;
        _taps = HostTapPlan(std::move(taps));
        _missionId = missionId;
        _dungeonId = dungeonId;
    }
    // With a target: the road is done once every touch has played and the
    // screen the last one led to stands (it waits for the player
    // STAND_FRAMES frames on end), the target's frames then only its cap.
    void setUntilDone(bool on) { _untilDone = on; }
    // The connect, step and wait screens pass by on their own and leave no
    // shot of their own unless asked.
    void setAllShots(bool on) { _allShots = on; }
    bool untilDone() const { return _untilDone; }
    // The values the target's screen is built with, as a screen passes them.
    void setTargetValues(std::vector<int> values) { _targetValues = std::move(values); }
    // "win" or "lose": the party-combo and defence games the battle pushes are played by the scripted players.
    void setAutoplay(const std::string& mode) { _autoplay = XqbAutoplay(XqbAutoplay::modeOf(mode)); }
    // Without a target: once the walk is back home, home's quest button, then
    // the touches (each naming its screen, frames after its entry) played on
    // their screens: the quest road to a mission, its battle and result chain;
    // the road is done when home has run its frames again.
    void setWholeRoad(std::vector<HostTap> taps) {
        _whole = true;
        _taps = HostTapPlan(std::move(taps));
    }
    bool hasTarget() const { return _targetId != 0; }
    // Without a target: the road stays at home instead of walking the unit
    // menu, and another part of the host says when the run is over.
    void stayHome() { _stayHome = true; }
    // Frames the target screen has run since its entry.
    int targetFrames() const { return _targetFrames; }
    // The change to the target was asked and the factory built no scene: the run cannot get there.
    bool targetRefused() const { return _targetRefused; }

    // After each frame; false when a screenshot could not be taken or written.
    bool afterFrame(int frame, engine::Scene* running, engine::GLView* view, engine::GLContext* context);
    // Once the run is over: writes the last screen's shot; false when it could not be.
    bool finish() {
        const bool screens = _shots.flush();
        return _momentShots.flush() && screens;
    }
    bool isDone() const {
        if (hasTarget()) return _untilDone ? _stood : _targetFrames >= _targetFramesWanted;
        return !_stayHome && _walkDone;
    }
    bool reachedHome() const { return _homeFrames >= HOME_FRAMES; }
    int screens() const { return _screens; }
    // The game scene id last entered, -2 before any.
    int sceneId() const { return _sceneId; }
    // Frames read for the screenshots, and files written from them.
    int shotsTaken() const { return _shots.taken() + _momentShots.taken(); }
    int shotsWritten() const { return _shots.written() + _momentShots.written(); }
    int momentShotsWritten() const { return _momentShots.written(); }

private:
    // One frame of the scripted player on a running party-combo game; its grade logged once.
    void playXqbGame(int frame, engine::Scene* running, engine::GLView* view);
    XqbAutoplay _autoplay;
    engine::SeenRef _gradedGame;
    // One frame of the scripted player on a running defence game; logs its
    // start, and its score and the one its enemy received once it has handed it over.
    void playDefenceGame(int frame, engine::Scene* running, engine::GLView* view);
    engine::SeenRef _defenceGame;
    bool _defencePerfect = false;  // the game showed the perfect effect
    bool _defenceScored = false;
    bool _cardDealLogged = false;  // the card game's hits logged once dealt
    bool _slashLogged = false;     // the snake game's running slash logged
    // Logs each battle script event the battle has started since the last frame.
    void logScriptEvents(int frame, engine::Scene* running);
    size_t _scriptEventsLogged = 0;
    // The whole road: the battle log's sparks and criticals as they change.
    void logBattleTotals(int frame, engine::Scene* running);
    // The whole road: the party on the field once per battle, its helper marked.
    void logParty(int frame, MissionScene* mission);
    engine::SeenRef _loggedParty;
    std::pair<int, int> _loggedTotals{0, 0};
    std::vector<const void*> _hitsSeen;
    int _partyHits = 0;
    int _partyCriticals = 0;
    engine::SeenRef _loggedCutin;
    std::string shotPath(const std::string& moment = "") const;
    // The running screen's own shot: taken once it has waited for the
    // player SHOT_STAND_FRAMES frames on end, or touched while it waits;
    // refreshed until then.
    bool shootScreen(int frame, engine::GLContext* context, bool waiting, bool touched);
    std::string layoutName() const;
    bool _screenShotStood = false;  // the screen entered last has its standing shot
    bool _touchedSinceShot = false; // touched since its standing shot: shot again once it stands again
    int _shotStandFrames = 0;       // frames on end the running scene has waited for the player
    int _touchesGiven = 0;          // touches the road has started, its own and the plan's
    // Shoots each moment of the running screen once, when it shows.
    bool shootMoments(int frame, GameScene* game, engine::GLContext* context);
    // For the shot of the bare field: the layers of the battle's figures
    // hidden for one frame, then shown again.
    void hideFigureLayers(GameScene* game);
    void showHiddenLayers();
    std::string _bareMoment;  // the moment whose bare shot the next frame takes
    std::vector<int> _hiddenLayers;
    // With setUntilDone: counts the frames the running screen has stood with
    // every touch played; the road stands once they reach STAND_FRAMES.
    void watchStanding(int frame, engine::Scene* running, GameScene* game, int id);
    bool _untilDone = false;
    bool _allShots = false;
    bool _stood = false;
    int _standFrames = 0;
    engine::SeenRef _standScene;
    void setLastMission() const;
    // True once the mission start has been answered (or has failed).
    bool missionStarted(int frame);
    void startTouch(engine::GLView* view, const HostTap& tap);
    void playTouches(int id, engine::GLView* view);
    void walk(int id, GameScene* scene, engine::GLView* view);
    size_t walkLength() const;

    std::string _shotDir;
    engine::FrameShotWriter _shots;
    engine::FrameShotWriter _momentShots;
    std::vector<std::string> _momentsShot;  // of the screen entered last
    engine::SeenRef _scene;
    int _sceneId = -2;
    int _screens = 0;
    int _sceneFrames = 0;
    int _loginState = -1;
    int _homeFrames = 0;
    StoryReader _reader;  // no shots of its own: the screen's shot stands for it
    int _targetId = 0;
    std::vector<int> _targetValues;
    int _targetFramesWanted = 0;
    int _targetFrames = 0;
    bool _targetAsked = false;
    bool _targetRefused = false;
    // The scene the factory built for the target id, compared only: a screen
    // that reports another id (a second layout of one list) still counts.
    const void* _targetScene = nullptr;
    HostTapPlan _taps;
    int _missionId = 0;
    int _dungeonId = 0;
    bool _missionSent = false;
    int _idFrames = 0;  // frames since the game scene id last changed
    // Flicks and long presses whose finger is still down, with the frames since.
    struct HeldTouch {
        HostTap tap;
        intptr_t touchId;
        int frames;
    };
    std::vector<HeldTouch> _held;
    intptr_t _nextTouchId = 1;
    size_t _walkStep = 0;
    bool _walkTapped = false;  // the step's screen was tapped; the next screen entered ends the step
    bool _walkDone = false;
    bool _stayHome = false;
    bool _whole = false;
    bool _resultShown = false;  // the whole road's result chain reached its last step (or the lost battle was left)
    bool _lost = false;         // the whole road's battle ended in the game over scene
};

}  // namespace host
