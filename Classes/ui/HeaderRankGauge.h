#pragma once
#include "base/Ref.h"
#include "core/Node.h"

namespace engine {
class ProgressTimer;
}
class GameLayer;
class GameSprite;

// The header's level orb: a base, a ring that fills with the experience
// towards the next team level, and four orbs (blue, green, yellow, orange)
// that brighten in turn as the ring fills.
class HeaderRankGauge : public engine::Node {
public:
    // A new gauge added to the layer at z (handed to the deferred release).
    static HeaderRankGauge* create(float x, float y, GameLayer* layer, int z);
    ~HeaderRankGauge() override;

    void init(float x, float y, GameLayer* layer, int z);
    // The share of the next level's experience, capped at 100; a full orb
    // when there is no next level (or it needs none).
    void setExp(int exp);
    void update();

    float getPercentage() const { return _percentage; }
    int getExp() const { return _exp; }
    engine::ProgressTimer* getRing() const { return _ring.get(); }
    // 0 blue, 1 green, 2 yellow, 3 orange.
    GameSprite* getOrb(int index) const;

    // Opacity of an orb at a percentage, in single precision: in double
    // precision 100 % of the orange orb truncates to 254.
    static int orbOpacity(int index, float percentage);

private:
    HeaderRankGauge() = default;

    engine::RefPtr<GameSprite> _base;
    engine::RefPtr<engine::ProgressTimer> _ring;
    engine::RefPtr<GameSprite> _orbs[4];
    float _percentage = 0;
    int _exp = 0;
};
