#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "base/RefVector.h"
#include "base/Types.h"
#include "lib/cri/FilePath.h"

class SSAnime;

// The process-wide registry of the loaded ".ssbp" projects (by key, their
// bytes kept) and of the playing sprite-animation players, stepped once per
// frame by the scene framework.
class SSAnimeList {
public:
    // On first use also asks the player's manager for its effect buffer.
    static SSAnimeList* shared();
    // removeAllAnime, then the list itself is gone until the next shared().
    static void destroy();

    // Key: the file name without folder and extension; images from its folder.
    std::string addResource(const FilePath& path);
    std::string addResourceWithKey(const std::string& key, const FilePath& path, const std::string& folder);
    // "" and nothing kept when the key is already registered (or the bytes
    // are refused); otherwise the registered key.
    std::string addResourceWithKey(const std::string& key, _drv::unique_array&& bytes, const std::string& folder);
    void removeResource(const std::string& key);
    size_t getResourceCount() const { return _files.size(); }

    // zorder -1: added without one.
    SSAnime* addPlayer(const std::string& key, const std::string& animeName, int layer, int x, int y, int zorder,
                       int loop, int wait, int startFrame);
    SSAnime* addPlayer(const std::string& key, const std::string& animeName, int layer, const engine::Vec2& point,
                       int zorder, int loop, int wait, int startFrame) {
        return addPlayer(key, animeName, layer, int(point.x), int(point.y), zorder, loop, wait, startFrame);
    }
    // For callers that attach the player to a node of their own.
    SSAnime* addPlayerRemoveFromLayer(const std::string& key, const std::string& animeName, int zorder, int loop,
                                      int wait, int startFrame);
    // Appends a player made elsewhere (retained).
    void appendPlayer(SSAnime* player);

    // Stopped and marked: the next update drops them.
    void removeAnime(SSAnime* player);
    void removeAnime(const std::string& animeName);
    void removeAnime();
    // Releases every player (no stop, no layer change), then every project.
    void removeAllAnime();

    void pause();
    void resume();
    void stop();
    size_t getSize() const { return _players.size(); }
    size_t getCount() const { return getSize(); }
    SSAnime* getPlayer(size_t index) const { return index < _players.size() ? _players.at(index) : nullptr; }

    // A valid player not yet playing with exactly that animation, UI
    // position, wait and key (the scale takes no part).
    bool exist(const std::string& animeName, float x, float y, int wait, float scale, const std::string& key) const;

    // Once per frame from the scene framework.
    void update(float dt);

private:
    SSAnimeList() = default;

    engine::RefVector<SSAnime> _players;
    std::map<std::string, _drv::unique_array> _files;
};
