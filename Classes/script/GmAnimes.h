#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "particle/ParticleSystem.h"
#include "script/WNode.h"

class EdgeAnime;
class FilePath;
class SSAnime;

// A quad particle system that leaves its parent once its emission is over.
// Stepped: set on each per-frame step, cleared on entering or leaving the scene.
class ParticleAnime2 : public engine::ParticleSystemQuad {
public:
    // Removal on finish on.
    void setup() { setAutoRemoveOnFinish(true); }
    bool isStepped() const { return _stepped; }
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    ParticleAnime2() = default;

private:
    bool _stepped = false;
};

// A particle system from a particle description in the archives (autoreleased,
// set up); its texture is looked up beside the file. Null when the name is
// not a safe relative path (script names are outside input), the file is
// missing or its dictionary does not make a system.
ParticleAnime2* GetParticleAnime2(const FilePath& path);

// A script node holding one particle system as its child.
class CGmParticleAnime : public WNode {
public:
    static CGmParticleAnime* create() { return TAutoRelease<CGmParticleAnime, WNode>::create(); }
    // 64 x 64, anchored top-left.
    void setup() override;
};

// A script node holding a frame-sprite animation (only the first of its list
// is used) and the nodes its moves and jumps run on.
class CGmEdgeAnime : public WNode {
public:
    static CGmEdgeAnime* create() { return TAutoRelease<CGmEdgeAnime, WNode>::create(); }
    static constexpr float kStep = 0.016666668f;

    // The animation goes to the same UI point.
    void setPositionUI(const engine::Vec2& point) override;
    using WNode::setPositionUI;
    // One animation step, and one more for each further whole 1/60 s of dt.
    void update(float dt) override;

    void addAnime(EdgeAnime* anime);
    EdgeAnime* getAnime() const { return _animes.empty() ? nullptr : _animes.front().get(); }
    // Owned: the animation follows the last one added.
    void addActionNode(engine::Node* node);
    size_t getActionNodeCount() const { return _actionNodes.size(); }

private:
    std::vector<engine::RefPtr<engine::Node>> _actionNodes;
    std::vector<engine::RefPtr<EdgeAnime>> _animes;
};

// A script node holding a sprite-animation player as its child. Going, it
// stops the player and takes it out of the shared sprite-animation list.
class CGmSSAnime : public WNode {
public:
    static CGmSSAnime* create() { return TAutoRelease<CGmSSAnime, WNode>::create(); }
    ~CGmSSAnime() override;
    // The list emptied, the player in it and a child; 64 x 64.
    void init(SSAnime* player);
    using WNode::init;
    SSAnime* getPlayer() const { return _players.empty() ? nullptr : _players.front().get(); }

private:
    std::vector<engine::RefPtr<SSAnime>> _players;
};
