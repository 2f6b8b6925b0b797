#pragma once
#include "base/Ref.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "script/WNode.h"

// A script node holding one effect node as its child, 128 x 128 and
// anchored at its top-left corner, so the effect can be found by name.
class CGmMWNode : public WNode {
public:
    static CGmMWNode* create() { return TAutoRelease<CGmMWNode, WNode>::create(); }
    ~CGmMWNode() override { removeAllChildrenWithCleanup(true); }

    // Becomes the child (an earlier one leaves).
    void setEffect(GameAnimeMWNode* effect);
    GameAnimeMWNode* getEffect() const { return _effect.get(); }

private:
    engine::RefPtr<GameAnimeMWNode> _effect;
};
