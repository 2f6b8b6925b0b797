/*
 * Loads animation projects and runs the players that show them. A project enters through
 * addResource, which registers its bytes with ss::ResourceManager and keeps the buffer in _files;
 * addPlayer then makes a player that refers to the project by key, puts it on a layer and appends
 * it to _players. Removal takes two steps: removeAnime stops and marks a player, and update later
 * detaches and drops it. _players holds a reference to each entry, so a player outlives being
 * taken off its parent.
 */
#include "lib/anime/SSAnimeList.h"

#include "SpriteStudio/ResourceManager.h"
#include "lib/anime/SSAnime.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"

namespace {
constexpr int kEffectBufferSize = 1024;
SSAnimeList* s_list = nullptr;
}  // namespace

SSAnimeList* SSAnimeList::shared() {
    if (!s_list) {
        s_list = new SSAnimeList();
        ss::SS5Manager::getInstance()->createEffectBuffer(kEffectBufferSize);
    }
    return s_list;
}

void SSAnimeList::destroy() {
    if (!s_list) return;
    s_list->removeAllAnime();
    delete s_list;
    s_list = nullptr;
}

std::string SSAnimeList::addResource(const FilePath& path) {
    const std::string& name = path.path();
    // The folder is no part of the key: "a/hero.ssbp" and "b/hero.ssbp" both ask for "hero", and
    // the second gets "" back.
    return addResourceWithKey(CommonUtils::getFileNameWithoutExt(name), path, CommonUtils::getParentPath(name));
}

std::string SSAnimeList::addResourceWithKey(const std::string& key, const FilePath& path, const std::string& folder) {
    return addResourceWithKey(key, path.load(), folder);
}

std::string SSAnimeList::addResourceWithKey(const std::string& key, _drv::unique_array&& bytes,
                                            const std::string& folder) {
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    if (manager->isDataKeyExists(key)) return "";
    // Must run before the move into _files, while bytes still supplies the pointer and the size.
    const std::string registered = manager->addData(key, bytes.data(), bytes.size(), folder);
    // A refused file is not kept: nothing refers to its bytes.
    if (!registered.empty()) _files[key] = std::move(bytes);
    return registered;
}

void SSAnimeList::removeResource(const std::string& key) {
    // The manager lets go of the project first, while the buffer it was given still exists.
    ss::ResourceManager::getInstance()->removeData(key);
    _files.erase(key);
}

SSAnime* SSAnimeList::addPlayer(const std::string& key, const std::string& animeName, int layer, int x, int y,
                                int zorder, int loop, int wait, int startFrame) {
    SSAnime* player = SSAnime::createSSAnime();
    if (!player) return nullptr;
    player->setData(key);
    player->setKey(key);
    player->setWait(wait);
    player->setAnimeName(animeName);
    player->setLoop(loop);
    player->setStartFrame(startFrame);
    player->setPositionUI(float(x), float(y));
    LayerManager* layers = LayerManager::getInstance();
    if (zorder == -1) layers->addChild(layer, player);
    else layers->addChild(layer, zorder, player);
    _players.pushBack(player);
    return player;
}

SSAnime* SSAnimeList::addPlayerRemoveFromLayer(const std::string& key, const std::string& animeName, int zorder,
                                               int loop, int wait, int startFrame) {
    SSAnime* player = addPlayer(key, animeName, LayerManager::LAYER_BOTTOM, 0, 0, zorder, loop, wait, startFrame);
    if (!player) return nullptr;
    // The reference in _players keeps the player alive here, after the layer has given up its own.
    LayerManager::getInstance()->removeChild(player, false);
    player->setPosition(0, 0);
    return player;
}

void SSAnimeList::appendPlayer(SSAnime* player) {
    if (player) _players.pushBack(player);
}

// Nothing is erased here, so the overloads below can walk _players by index while marking; getSize
// counts a marked player until update drops it.
void SSAnimeList::removeAnime(SSAnime* player) {
    if (!player) return;
    player->stop();
    player->setValid(false);
}

void SSAnimeList::removeAnime(const std::string& animeName) {
    for (size_t i = 0; i < _players.size(); ++i)
        if (_players.at(i)->getAnimeName() == animeName) removeAnime(_players.at(i));
}

void SSAnimeList::removeAnime() {
    for (size_t i = 0; i < _players.size(); ++i) removeAnime(_players.at(i));
}

void SSAnimeList::removeAllAnime() {
    // Players go before the projects they use, and the projects before the buffers they were
    // registered from.
    _players.clear();
    ss::ResourceManager::getInstance()->removeAllData();
    _files.clear();
}

void SSAnimeList::pause() {
    for (size_t i = 0; i < _players.size(); ++i) _players.at(i)->animePause();
}

void SSAnimeList::resume() {
    for (size_t i = 0; i < _players.size(); ++i) _players.at(i)->animeResume();
}

void SSAnimeList::stop() {
    // The qualified call runs the base class's stop, and the players are not marked, so they stay
    // in the list.
    for (size_t i = 0; i < _players.size(); ++i) _players.at(i)->ss::Player::stop();
}

bool SSAnimeList::exist(const std::string& animeName, float x, float y, int wait, float,
                        const std::string& key) const {
    for (size_t i = 0; i < _players.size(); ++i) {
        SSAnime* p = _players.at(i);
        if (!p->isValid() || p->isPlaying()) continue;
        const engine::Vec2 at = p->getPositionUI();
        // Positions are compared exactly, with no tolerance.
        if (p->getAnimeName() == animeName && at.x == x && at.y == y && p->getWait() == wait && p->getKey() == key)
            return true;
    }
    return false;
}

// With A, B and C listed and i at 1, a callback of B that erases A moves C to index 1. The check
// after the step finds another player there and loops without advancing, so C still gets its step.
// B is only compared by address at that point, since it may be gone.
void SSAnimeList::update(float dt) {
    size_t i = 0;
    while (i < _players.size()) {
        SSAnime* player = _players.at(i);
        player->update(dt);
        // The update may have changed the list (a callback removing players).
        if (i >= _players.size() || _players.at(i) != player) continue;
        if (player->isValid()) {
            ++i;
            continue;
        }
        player->setVisible(false);
        player->removeFromParentAndCleanup(true);
        // Comes last, as it may drop the final reference; i stays because the next player moves
        // into this slot.
        _players.erase(i);
    }
}
