#pragma once
#include "base/RefVector.h"
#include "constants/FeatureConstants.h"
#include "core/Node.h"
#include "ui/LayerManager.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine
class GameAnimeMWNode;

// Plays a short effect at every touch on the scene it was last added to.
// Its touch listener never swallows, so the screen's own controls still get
// every touch. Finished effects leave on the next update.
class TapEffectManager : public engine::Node {
public:
    // Above every numbered layer (each sits at z = its number).
    static constexpr int Z_ORDER = LayerManager::LAYER_COUNT;
    static constexpr const char* EFFECT_FILE = TAP_EFFECT_PACKAGE;

    static TapEffectManager* shared();
    // A manager of its own (autoreleased), for a host that keeps one per
    // engine run; shared() makes the process-wide one with it.
    static TapEffectManager* create();

    void initialize();
    // Moves the manager onto the scene, above every numbered layer.
    void addToScene(engine::Scene* scene);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // An effect at the UI point.
    void play(float x, float y);
    void update(float dt) override;
    size_t getEffectCount() const { return _effects.size(); }
    GameAnimeMWNode* getEffect(size_t i) const { return i < _effects.size() ? _effects.at(i) : nullptr; }

protected:
    TapEffectManager() = default;

private:
    engine::RefVector<GameAnimeMWNode> _effects;
};
