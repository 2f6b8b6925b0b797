/*
 * Implements the shared list of effect nodes: they enter by addAnime, are paused and resumed
 * together, and leave by remove, removeAll or the sweep in update. A caller can ask exist() for an
 * equal waiting node before adding another.
 */
#include "lib/anime/MWNodeManager.h"

#include <vector>

#include "lib/anime/GameAnimeMWNode.h"

MWNodeManager* MWNodeManager::shared() {
    static MWNodeManager* instance = new MWNodeManager();
    return instance;
}

void MWNodeManager::addAnime(GameAnimeMWNode* node) {
    if (node) _nodes.pushBack(node);
}

void MWNodeManager::remove(GameAnimeNode* node) {
    // A node of another kind, or null, comes out of the cast as null and is ignored.
    auto* effect = dynamic_cast<GameAnimeMWNode*>(node);
    if (effect) _nodes.eraseObject(effect);
}

void MWNodeManager::removeAll() { _nodes.clear(); }

void MWNodeManager::pauseAnime() {
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes.at(i)->IsPlaying()) _nodes.at(i)->Pause();
}

void MWNodeManager::resumeAnime() {
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes.at(i)->IsPlaying()) _nodes.at(i)->resumeAnime();
}

void MWNodeManager::update(float dt) {
    GameAnimeMWNode::StartFrame(dt);
    // Gathered first and removed afterwards: erasing inside the index loop would move the next
    // node into the slot just visited and skip it.
    std::vector<GameAnimeMWNode*> finished;
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes.at(i)->IsFinished()) finished.push_back(_nodes.at(i));
    for (GameAnimeMWNode* node : finished) remove(node);
}

bool MWNodeManager::exist(float x, float y, int waitFrames, float scale, bool flipX, bool flipY,
                          const engine::Vec3& rotation, const std::string& filePath) const {
    // A flip is a negative scale: scale 2 with only flipX gives sx = -2 and sy = 2.
    const float sx = flipX ? -scale : scale, sy = flipY ? -scale : scale;
    for (size_t i = 0; i < _nodes.size(); ++i) {
        GameAnimeMWNode* n = _nodes.at(i);
        if (n->IsPlaying()) continue;
        if (!filePath.empty() && n->getFilePath() != filePath) continue;
        const engine::Vec2 at = n->getPositionUI();
        const engine::Vec3 r = n->getRotation3D();
        if (at.x == x && at.y == y && n->getWaitFrames() == waitFrames && n->getScaleX() == sx &&
            n->getScaleY() == sy && r.x == rotation.x && r.y == rotation.y && r.z == rotation.z)
            return true;
    }
    return false;
}
