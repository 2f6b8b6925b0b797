#pragma once
#include <vector>

#include "base/Ref.h"
#include "ui/GameNodeBase.h"

namespace engine { class Sprite; }

// The next-page arrow: the "feed_arrow.png" frame bobbing up and back, by up
// to its amplitude once every period.
class CUIFeedArrow : public GameNodeBase<engine::Node> {
public:
    // A new arrow (deferred release), set up.
    static CUIFeedArrow* create();
    ~CUIFeedArrow() override;

    // The sprite (when the frame cache has the frame), the per-frame update,
    // 0.75 s and 8 units, cascading colour and opacity.
    virtual void setup();
    void update(float dt) override;
    // Phase back to 0.
    void setParam(float period, float amplitude);

    float getPhase() const { return _phase; }
    float getPeriod() const { return _period; }
    float getAmplitude() const { return _amplitude; }
    engine::Sprite* getSprite() const { return _sprites.empty() ? nullptr : _sprites.front().get(); }

protected:
    CUIFeedArrow() = default;

private:
    std::vector<engine::RefPtr<engine::Sprite>> _sprites;
    float _phase = 0.0f;
    float _period = 0.0f;
    float _amplitude = 0.0f;
};

// The arrow the interpreters make.
class CUIFeedArrow2 : public CUIFeedArrow {
public:
    static CUIFeedArrow2* create();

protected:
    CUIFeedArrow2() = default;
};
