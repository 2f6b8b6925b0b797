/*
 * Keeps running effects under names and stops them when their entry is cleared or destroyed.
 * EffectCache wraps each player or node in its own CacheData, whose clear() does the stopping and
 * the removal from the manager lists.
 */
#include "lib/anime/EffectCache.h"

#include <utility>
#include <vector>

#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"

CacheData* CacheData::create() {
    auto* data = new CacheData();
    data->autorelease();
    return data;
}

CacheData::~CacheData() { clear(); }

void CacheData::setAnime(SSAnime* player) { _anime = player; }

void CacheData::setNode(GameAnimeMWNode* node) { _node = node; }

// The members are already empty when stop() runs, so a nested or repeated clear() finds nothing to
// do. The destructor relies on this after an explicit clear.
void CacheData::clear() {
    // Taken out first, let go of last (when the holders go out of scope).
    if (engine::RefPtr<SSAnime> player = std::move(_anime)) {
        player->stop();
        SSAnimeList::shared()->removeAnime(player.get());
    }
    if (engine::RefPtr<GameAnimeMWNode> node = std::move(_node)) {
        node->Stop();
        MWNodeManager::shared()->remove(node.get());
    }
}

EffectCache* EffectCache::shared() {
    static EffectCache* instance = new EffectCache();
    return instance;
}

// The map's reference to an earlier entry is dropped here; its effect stops once nothing else
// holds that entry. A player and a node set under one key therefore replace each other.
void EffectCache::put(const std::string& key, CacheData* data) { _entries[key] = data; }

void EffectCache::set(const std::string& key, GameAnimeMWNode* node) {
    CacheData* data = CacheData::create();
    data->setNode(node);
    put(key, data);
}

void EffectCache::set(const std::string& key, SSAnime* player) {
    CacheData* data = CacheData::create();
    data->setAnime(player);
    put(key, data);
}

CacheData* EffectCache::get(const std::string& key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : it->second.get();
}

void EffectCache::clear(const std::string& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    it->second->clear();
    engine::RefPtr<CacheData> data = std::move(it->second);  // let go of once out of the map
    _entries.erase(it);
}

void EffectCache::clear() {
    // Keys are copied first because clear(key) erases from the map being walked. Each key is
    // looked up again, so one already gone is skipped.
    std::vector<std::string> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    for (const std::string& key : keys) clear(key);
    _entries.clear();
}
