#pragma once
#include "base/Ref.h"
#include "script/CombSprite.h"
#include "script/WNode.h"

// A story character on the script layer: a script node whose inner node
// holds the character's composed sprite.
// Least form: holds the composed sprite; not yet the depths, offsets,
// flip, talk state or shakes of the character commands.
class CGmHCHR : public WNode {
public:
    static CGmHCHR* create() { return TAutoRelease<CGmHCHR, WNode>::create(); }
    void setup() override;

    // The sprite goes into the inner node (an earlier one leaves it); null: a free speaker.
    void setCombSprite(CombSprite* sprite);
    CombSprite* getCombSprite() const { return _comb.get(); }
    engine::Node* getInnerNode() const { return _inner.get(); }

private:
    engine::RefPtr<CombSprite> _comb;
    engine::RefPtr<engine::Node> _inner;
};
