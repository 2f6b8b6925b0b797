#include "lib/anime/EffectCache.h"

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

void CacheData::setAnime(SSAnime* player) {
    if (player) player->retain();
    if (_anime) _anime->release();
    _anime = player;
}

void CacheData::setNode(GameAnimeMWNode* node) {
    if (node) node->retain();
    if (_node) _node->release();
    _node = node;
}

void CacheData::clear() {
    if (SSAnime* player = _anime) {
        _anime = nullptr;
        player->stop();
        SSAnimeList::shared()->removeAnime(player);
        player->release();
    }
    if (GameAnimeMWNode* node = _node) {
        _node = nullptr;
        node->Stop();
        MWNodeManager::shared()->remove(node);
        node->release();
    }
}

EffectCache* EffectCache::shared() {
    static EffectCache* instance = new EffectCache();
    return instance;
}

void EffectCache::put(const std::string& key, CacheData* data) {
    data->retain();
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        CacheData* old = it->second;
        it->second = data;
        old->release();
    } else {
        _entries[key] = data;
    }
}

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
    return it == _entries.end() ? nullptr : it->second;
}

void EffectCache::clear(const std::string& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    CacheData* data = it->second;
    data->clear();
    _entries.erase(it);
    data->release();
}

void EffectCache::clear() {
    std::vector<std::string> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    for (const std::string& key : keys) clear(key);
    _entries.clear();
}
