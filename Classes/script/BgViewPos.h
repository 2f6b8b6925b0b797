#pragma once
#include <vector>

#include "base/Ref.h"
#include "ui/BgView.h"

// A background view the script places itself; the nodes it lists (its
// picture) leave their parents with the view.
class BgViewPos : public BgView {
public:
    static BgViewPos* create() { return engine::makeAutoreleased<BgViewPos>(); }
    ~BgViewPos() override;
    void addExtraNode(engine::Node* node) {
        if (node) _extraNodes.emplace_back(node);
    }
    const std::vector<engine::RefPtr<engine::Node>>& getExtraNodes() const { return _extraNodes; }

private:
    std::vector<engine::RefPtr<engine::Node>> _extraNodes;
};
