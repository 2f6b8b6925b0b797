#pragma once
#include "core/Node.h"

namespace engine {

// Root of a screen's node tree, as large as the window. The director's scene
// stack holds scenes.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    virtual bool initWithSize(const Size& size);

protected:
    Scene();
};

}  // namespace engine
