/*
 * Clips a node's drawing either to the shape drawn by a stencil node or to an upright scissor
 * rectangle. Visiting does not touch the GL state directly: it queues callback commands around
 * render groups, and those callbacks call the GL backend when they run. Both kinds of node store
 * the renderer in visit for the callbacks to use, so the queued order of begin, content and end is
 * what makes the clipping work. The stencil is held by reference apart from the child list, so
 * life-cycle calls are forwarded to it by hand.
 */
#include "nodes/ClippingNode.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"

namespace engine {

// ---------------------------------------------------------------- ClippingNode

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* c = new ClippingNode();
    return autoreleasedIf(c, c->init(stencil));
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    // The result of beginStencil is kept in _clipping. When there is no GL backend or beginStencil
    // returns false, the two later callbacks return early, so endStencilDraw and endStencil run
    // only after a successful begin.
    _beginCommand.func = [this] {
        GLRenderBackend* gl = GLRenderBackend::from(_renderer);
        _clipping = gl && gl->beginStencil(_inverted, _alphaThreshold);
    };
    _afterStencilCommand.func = [this] {
        if (!_clipping) return;
        if (GLRenderBackend* gl = GLRenderBackend::from(_renderer)) gl->endStencilDraw();
    };
    _endCommand.func = [this] {
        if (!_clipping) return;
        _clipping = false;
        if (GLRenderBackend* gl = GLRenderBackend::from(_renderer)) gl->endStencil();
    };
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same node again must not send it through exit and enter.
    if (stencil == _stencil) return;
    // Retain the new stencil before releasing the old one: the old one may hold the last other
    // reference to it, for instance as its parent.
    if (stencil) stencil->retain();
    if (_stencil) {
        // A running stencil has to leave the stage before the release, which may destroy it.
        if (_stencil->isRunning()) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    // A node that is already running will not get another onEnter for this change, so the new
    // stencil is brought up to the same state here.
    if (_stencil && _running) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

// Exit runs in the reverse order of enter: the stencil goes first, then the node itself.
void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible || !renderer) return;
    // A missing or hidden stencil covers nothing. Normal clipping then shows nothing at all, while
    // inverted clipping shows everything, so the plain visit is enough.
    if (!_stencil || !_stencil->isVisible()) {
        if (_inverted) Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    _renderer = renderer;
    uint32_t flags = parentFlags;
    // The path below does not go through Node::visit, so flags and transform are worked out here
    // and handed to the stencil and the children.
    if (_transformUpdated || _transformDirty) flags |= NODE_FLAGS_TRANSFORM_DIRTY;
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    _transformUpdated = false;

    // Stencil and content each get their own queue, so global z-orders inside
    // them cannot move a draw across the stencil set-up.
    _group.init(_globalZOrder, _modelViewTransform, flags, renderer);
    renderer->addCommand(&_group);
    // Commands added from here on land in this group until the matching popGroup. Only the group
    // carries the node's global z-order; the commands directly inside it use 0 and depend on the
    // order they are added.
    renderer->pushGroup(_group.getRenderQueueID());

    _beginCommand.init(0, _modelViewTransform, flags);
    renderer->addCommand(&_beginCommand);

    _stencilGroup.init(0, _modelViewTransform, flags, renderer);
    renderer->addCommand(&_stencilGroup);
    renderer->pushGroup(_stencilGroup.getRenderQueueID());
    // The stencil is visited with this node's transform as its parent, so it is placed in the
    // node's own space and moves with it.
    _stencil->visit(renderer, _modelViewTransform, flags);
    renderer->popGroup();

    _afterStencilCommand.init(0, _modelViewTransform, flags);
    renderer->addCommand(&_afterStencilCommand);

    _contentGroup.init(0, _modelViewTransform, flags, renderer);
    renderer->addCommand(&_contentGroup);
    renderer->pushGroup(_contentGroup.getRenderQueueID());
    size_t i = 0;
    // Children up to the first with a local z-order of 0 or more are drawn behind the node's own
    // draw. With orders -2, -1, 0, 3 the loop stops at i = 2, draw runs, and the second loop goes
    // on with 0 and 3.
    for (; i < _children.size() && _children.at(i)->getLocalZOrder() < 0; ++i)
        _children.at(i)->visit(renderer, _modelViewTransform, flags);
    draw(renderer, _modelViewTransform, flags);
    for (; i < _children.size(); ++i) _children.at(i)->visit(renderer, _modelViewTransform, flags);
    renderer->popGroup();

    _endCommand.init(0, _modelViewTransform, flags);
    renderer->addCommand(&_endCommand);
    renderer->popGroup();
}

// ---------------------------------------------------------------- ClippingRectangleNode

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* c = new ClippingRectangleNode();
    const bool ok = c->init();
    if (ok) {
        c->_clippingRegion = clippingRegion;
        // The callback reads _worldRect when it runs, so it uses the rectangle stored by the
        // latest visit.
        c->_beginCommand.func = [c] {
            if (GLRenderBackend* gl = GLRenderBackend::from(c->_renderer)) gl->pushScissor(c->_worldRect);
        };
        c->_endCommand.func = [c] {
            if (GLRenderBackend* gl = GLRenderBackend::from(c->_renderer)) gl->popScissor();
        };
    }
    return autoreleasedIf(c, ok);
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible || !renderer) return;
    if (!_clippingEnabled) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    _renderer = renderer;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    // The region's corners in world space; the scissor is their bounding box.
    const Rect& r = _clippingRegion;
    // All four corners are needed, since a rotation or a negative scale can make any of them the
    // outermost. A region from (0, 0) to (100, 50) turned by 90 degrees counter-clockwise gives
    // Rect(-50, 0, 50, 100). At other angles the box is larger than the region, so content just
    // outside the region can still show.
    const Vec2 corners[4] = {transform.transformPoint(Vec2(r.getMinX(), r.getMinY())),
                             transform.transformPoint(Vec2(r.getMaxX(), r.getMinY())),
                             transform.transformPoint(Vec2(r.getMinX(), r.getMaxY())),
                             transform.transformPoint(Vec2(r.getMaxX(), r.getMaxY()))};
    // Starting from a real corner instead of 0 keeps the origin out of the box when the region
    // lies away from it.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    _worldRect = Rect(x0, y0, x1 - x0, y1 - y0);

    _group.init(_globalZOrder, transform, parentFlags, renderer);
    renderer->addCommand(&_group);
    renderer->pushGroup(_group.getRenderQueueID());
    _beginCommand.init(0, transform, parentFlags);
    renderer->addCommand(&_beginCommand);
    _contentGroup.init(0, transform, parentFlags, renderer);
    renderer->addCommand(&_contentGroup);
    renderer->pushGroup(_contentGroup.getRenderQueueID());
    // This takes the parent's transform, not the one computed above, because Node::visit applies
    // the node's own transform itself.
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->popGroup();
    // Queued after the content group is closed, so the scissor is popped only once the content has
    // been drawn.
    _endCommand.init(0, transform, parentFlags);
    renderer->addCommand(&_endCommand);
    renderer->popGroup();
}

}  // namespace engine
