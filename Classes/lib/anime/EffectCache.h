#pragma once
#include <map>
#include <string>

#include "base/Ref.h"

class GameAnimeMWNode;
class SSAnime;

// What one cache entry holds: at most one player and one effect node,
// each retained; clear() stops them and takes them out of their lists.
class CacheData : public engine::Ref {
public:
    static CacheData* create();
    void setAnime(SSAnime* player);
    void setNode(GameAnimeMWNode* node);
    SSAnime* getAnime() const { return _anime.get(); }
    GameAnimeMWNode* getNode() const { return _node.get(); }
    void clear();

protected:
    CacheData() = default;
    ~CacheData() override;

private:
    engine::RefPtr<SSAnime> _anime;
    engine::RefPtr<GameAnimeMWNode> _node;
};

// Effects started under a name, so that they can be stopped by that name.
class EffectCache {
public:
    static EffectCache* shared();

    // A new entry under the key, replacing (and releasing) an earlier one.
    void set(const std::string& key, GameAnimeMWNode* node);
    void set(const std::string& key, SSAnime* player);
    CacheData* get(const std::string& key) const;
    size_t getCount() const { return _entries.size(); }
    void clear(const std::string& key);
    void clear();

private:
    EffectCache() = default;
    void put(const std::string& key, CacheData* data);
    std::map<std::string, engine::RefPtr<CacheData>> _entries;
};
