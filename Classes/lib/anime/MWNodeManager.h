#pragma once

#include <cstddef>
#include <string>

#include "base/RefVector.h"
#include "base/Types.h"

class GameAnimeMWNode;
class GameAnimeNode;

// The effect nodes: once per frame the effects engine advances for all of
// them, then the nodes whose effect has finished leave the list.
class MWNodeManager {
public:
    static MWNodeManager* shared();

    // Retained.
    void addAnime(GameAnimeMWNode* node);
    // Releases the first entry equal to the node; anything else changes nothing.
    void remove(GameAnimeNode* node);
    void removeAll();
    size_t getCount() const { return _nodes.size(); }
    GameAnimeMWNode* getNode(size_t index) const { return index < _nodes.size() ? _nodes.at(index) : nullptr; }

    void pauseAnime();
    void resumeAnime();
    // Once per frame from the scene framework.
    void update(float dt);
    // A listed node not yet playing with exactly that UI place, wait, signed
    // scales and rotation; with a file path, also of that effect file, so two
    // different effects asked for at one place both play.
    bool exist(float x, float y, int waitFrames, float scale, bool flipX, bool flipY,
               const engine::Vec3& rotation, const std::string& filePath = std::string()) const;

private:
    MWNodeManager() = default;
    engine::RefVector<GameAnimeMWNode> _nodes;
};
