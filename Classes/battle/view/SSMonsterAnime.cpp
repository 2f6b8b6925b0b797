/*
 * Drives a set of animation players as one figure. Choosing an id stops and hides every player,
 * then starts the chosen one and hooks its end, which either replays from a label or marks the
 * figure ended. Scale, flip, position and layer go to the players held at that moment, so players
 * are added before these are set. The list at the bottom retains figures, steps them and drops the
 * disabled ones.
 */
#include "battle/view/SSMonsterAnime.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "ui/LayerManager.h"

namespace {
constexpr const char* kCorePart = "monster_core";
constexpr float kSizeWithoutCore = 64;
}  // namespace

SSMonsterAnime::SSMonsterAnime() { autorelease(); }

SSMonsterAnime* SSMonsterAnime::create() {
    auto* figure = new SSMonsterAnime();
    // A failed init() needs no delete here: the constructor has already handed the object to the
    // autorelease pool.
    return figure->init() ? figure : nullptr;
}

SSMonsterAnime::~SSMonsterAnime() {
    for (auto& entry : _players) {
        SSAnime* player = entry.second.get();
        // The callback captures this, so it is cleared in case something else still holds the
        // player after the figure is gone.
        player->setPlayEndCallback(nullptr);
        SSAnimeList::shared()->removeAnime(player);
        LayerManager::getInstance()->removeChild(player);
        player->setVisible(false);
        player->setValid(false);
    }
    setIsEnable(false);
    _players.clear();
}

void SSMonsterAnime::forEachPlayer(const std::function<void(SSAnime*)>& f) const {
    for (const auto& entry : _players) f(entry.second.get());
}

void SSMonsterAnime::addAnime(int id, SSAnime* player) {
    if (!player) return;
    _players[id] = player;
}

SSAnime* SSMonsterAnime::getAnime(int id) const {
    auto it = _players.find(id);
    return it == _players.end() ? nullptr : it->second.get();
}

// Everything is hidden and paused before the lookup, so an unknown id leaves nothing showing while
// _activeId keeps its earlier value.
void SSMonsterAnime::onSetActiveAnimeID(int id, bool) {
    forEachPlayer([](SSAnime* p) {
        p->setVisible(false);
        p->animePause();
    });
    SSAnime* player = getAnime(id);
    if (!player) return;
    player->setVisible(true);
    player->setEndFlg(false);
    player->repeatPlay();
    player->setPlayEndCallback([this](ss::Player* p) { onActiveEnd(static_cast<SSAnime*>(p)); });
    _activeId = id;
}

void SSMonsterAnime::onActiveEnd(SSAnime* player) {
    const int frame = player->getLabelToFrame("loop");
    if (frame >= 1) {
        // With "loop" at frame 30, the frames before 30 belong to the first pass and the replay
        // starts at 30. A result of 0 or less ends the figure instead.
        player->play(player->getAnimeName(), 1, frame);
        // A running battle keeps its monster animations looping at its end.
        if (BattleManager* manager = BattleState::shared()->getBattleManager())
            manager->setBattleEndMonsterAnimeRetain(true);
        return;
    }
    _end = true;
}

void SSMonsterAnime::setScale(float scale) { setScale(scale, scale); }

void SSMonsterAnime::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    forEachPlayer([&](SSAnime* p) { p->setScale(scaleX, scaleY); });
}

void SSMonsterAnime::setIsFlipX(bool flip) {
    // The change below is a negation, so a repeated value must return early or it would undo the
    // flip. On a new figure, false turns a scale of 1 into -1 and a second false does nothing.
    if (_isFlipX == !flip) return;
    _isFlipX = !flip;
    forEachPlayer([](SSAnime* p) { p->setScaleX(-p->getScaleX()); });
}

void SSMonsterAnime::setIsFlipY(bool flip) {
    if (_isFlipY == !flip) return;
    _isFlipY = !flip;
    forEachPlayer([](SSAnime* p) { p->setScaleY(-p->getScaleY()); });
}

void SSMonsterAnime::setPositionUI(const engine::Vec2& point) {
    BattleAnime::setPositionUI(point);
    forEachPlayer([&](SSAnime* p) { p->setPositionUI(point); });
}

float SSMonsterAnime::getAnimeX() const {
    SSAnime* p = getAnime(0);
    return p ? p->getPositionUI().x : getPositionUI().x;
}

float SSMonsterAnime::getAnimeY() const {
    SSAnime* p = getAnime(0);
    return p ? p->getPositionUI().y : getPositionUI().y;
}

// Only records the request for action(). Setting 5 and then 7 before the next step costs one
// re-adding, at 7.
void SSMonsterAnime::setZorder(int z) {
    if (z == _zorder) return;
    _zorder = z;
    _zorderChanged = true;
}

void SSMonsterAnime::setIsVisible(bool visible) {
    forEachPlayer([](SSAnime* p) { p->setVisible(false); });
    if (visible)
        if (SSAnime* active = getActiveAnime()) active->setVisible(true);
    _isVisible = visible;
}

void SSMonsterAnime::changeLayer(int layer) {
    LayerManager* layers = LayerManager::getInstance();
    forEachPlayer([&](SSAnime* p) {
        layers->removeChild(p, false);
        layers->addChild(layer, p);
    });
    // action() re-adds the players to _layerId, so a stale value here would move them back on the
    // next z-order change.
    _layerId = layer;
}

void SSMonsterAnime::runAnimeAction(engine::Action* action, bool) {
    if (SSAnime* active = getActiveAnime()) active->runAction(action);
}

engine::Size SSMonsterAnime::getSize(int id) {
    SSAnime* p = getAnime(id);
    ss::ResultState state;
    if (!p || !p->getPartState(state, kCorePart, -1)) return engine::Size(kSizeWithoutCore, kSizeWithoutCore);
    return engine::Size(std::fabs(state.scaledsize_X), state.scaledsize_Y);
}

engine::Size SSMonsterAnime::getSize() {
    SSAnime* p = getActiveAnime();
    ss::ResultState state;
    if (!p || !p->getPartState(state, kCorePart, -1)) return engine::Size(kSizeWithoutCore, kSizeWithoutCore);
    return engine::Size(state.scaledsize_X, state.scaledsize_Y);
}

engine::Vec2 SSMonsterAnime::getCorePos() const {
    SSAnime* p = getActiveAnime();
    ss::ResultState state;
    if (!p || !p->getPartState(state, kCorePart, -1)) return engine::Vec2();
    return engine::Vec2(state.x, state.y);
}

void SSMonsterAnime::action() {
    SSAnime* active = getActiveAnime();
    // The flag stays set while the active player runs an action, so the z-order change waits for a
    // later update and is not lost.
    if (active && active->getNumberOfRunningActions() > 0) return;
    if (!_zorderChanged) return;
    LayerManager* layers = LayerManager::getInstance();
    forEachPlayer([&](SSAnime* p) {
        engine::RefPtr<SSAnime> held(p);  // between its two parents
        p->removeFromParentAndCleanup(false);
        layers->addChild(_layerId, _zorder, p);
    });
    _zorderChanged = false;
}

SSMonsterAnimeList* SSMonsterAnimeList::shared() {
    static SSMonsterAnimeList* list = new SSMonsterAnimeList();
    return list;
}

void SSMonsterAnimeList::addAnime(SSMonsterAnime* figure) {
    // A figure added twice has two entries and is stepped twice per update.
    if (figure) _figures.pushBack(figure);
}

void SSMonsterAnimeList::removeAnime(SSMonsterAnime* figure) { _figures.eraseObject(figure); }

void SSMonsterAnimeList::removeAllAnime() {
    for (size_t i = 0; i < _figures.size(); ++i) _figures.at(i)->setIsEnable(false);
    _figures.clear();
}

void SSMonsterAnimeList::pauseAnime() {
    for (size_t i = 0; i < _figures.size(); ++i) _figures.at(i)->pauseAnime();
}

void SSMonsterAnimeList::resumeAnime() {
    for (size_t i = 0; i < _figures.size(); ++i) _figures.at(i)->resumeAnime();
}

void SSMonsterAnimeList::action() {
    size_t i = 0;
    while (i < _figures.size()) {
        SSMonsterAnime* figure = _figures.at(i);
        figure->action();
        if (figure->getIsEnable()) {
            ++i;
            continue;
        }
        // Hiding comes before the erase, which may drop the last reference. The index stays put
        // because the next figure slides into the slot: with A, B, C and B disabled, C is handled
        // next at index 1.
        figure->setIsVisible(false);
        _figures.erase(i);
    }
}
