#pragma once
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

// Draws its children only where its stencil node draws (or, inverted, only
// where it does not). The stencil node is not a child: it is visited with
// this node's transform into the stencil buffer and never shows. With an
// alpha threshold below 1, textured stencil content marks only texels whose
// alpha is above the threshold. Clipping nodes nest (one stencil bit per
// level).
//
// Without a (visible) stencil nothing is drawn, or everything when inverted.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    bool hasContent() const { return !_children.empty(); }

    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

    Node* _stencil = nullptr;  // retained
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    bool _clipping = false;  // the last beginStencil succeeded
    Renderer* _renderer = nullptr;

    GroupCommand _group;
    CustomCommand _beginCommand;
    GroupCommand _stencilGroup;
    CustomCommand _afterStencilCommand;
    GroupCommand _contentGroup;
    CustomCommand _endCommand;
};

// Draws its children only inside a rectangle of its own space (a scissor:
// the rectangle's bounding box on screen, so rotation is not followed).
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const { return _clippingRegion; }
    void setClippingRegion(const Rect& region) { _clippingRegion = region; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingRectangleNode() = default;

    Rect _clippingRegion;
    bool _clippingEnabled = true;
    Rect _worldRect;
    Renderer* _renderer = nullptr;

    GroupCommand _group;
    CustomCommand _beginCommand;
    GroupCommand _contentGroup;
    CustomCommand _endCommand;
};

}  // namespace engine
