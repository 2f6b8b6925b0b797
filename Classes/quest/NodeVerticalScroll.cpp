/*
 * Scrolls a clipped list by finger and keeps a scroll bar in step with it. AddNode stacks nodes
 * downwards under one list node, after which SetupScrollBar has to run so that the bar knows the
 * list height. Finger drags, the glide after a release and the bar's own touches go through
 * MoveScroll, which bounds the move, shifts the list and passes the shift actually made to the
 * bar. The touch callbacks share a history of points, from which the release takes the gliding
 * speed that update then spends frame by frame.
 */
#include "quest/NodeVerticalScroll.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "core/Component.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "nodes/DrawNode.h"
#include "texture/Texture2D.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

const Color3B kPressedTint(128, 128, 255);
const Color3B kPlainTint(255, 255, 255);
constexpr float kTrackInset = 12;
constexpr float kCapOverlap = 6;
constexpr float kThumbOverhang = 3;

// A picture from the archives; an empty sprite when it is missing, so the
// bar still works without its look.
GameSprite* picture(const char* name, const Vec2& anchor) {
    Texture2D* texture = CommonUtils::getTextureForCpk(name);
    GameSprite* sprite = texture ? GameSprite::init(texture) : GameSprite::create();
    if (sprite) sprite->setAnchorPoint(anchor);
    return sprite;
}

// A missing picture counts as 0 by 0, so the thumb's height sums simply leave it out.
Size pictureSize(const char* name) {
    Texture2D* texture = CommonUtils::getTextureForCpk(name);
    return texture ? texture->getContentSize() : Size();
}

// Null when either node cannot be made; both callers then give up their build. The stencil covers
// (0, 0) to (width, height), so a caller whose content hangs below the origin has to shift it.
GameClippingNode* clipTo(float width, float height) {
    GameClippingNode* clip = GameClippingNode::create();
    DrawNode* stencil = DrawNode::create();
    if (!clip || !stencil) return nullptr;
    stencil->drawSolidRect(Vec2(0, 0), Vec2(width, height), Color4F(1, 1, 1, 1));
    clip->setStencil(stencil);
    return clip;
}

Vec2 worldOfViewPoint(const Vec2& viewPoint) { return Director::getInstance()->convertToGL(viewPoint); }

}  // namespace

// ---------------------------------------------------------------- the scroll

NodeVerticalScroll* NodeVerticalScroll::Create(const Size& viewSize, const Size& clipSize) {
    auto* scroll = new NodeVerticalScroll();
    // One zero side drops the whole clip size: 300 by 0 with a view of 400 by 600 clips at 400 by
    // 600.
    const Size clip = clipSize.width == 0 || clipSize.height == 0 ? viewSize : clipSize;
    if (!autoreleasedIf(scroll, scroll->init() && scroll->build(viewSize, clip))) return nullptr;
    scroll->setAnchorPoint(Vec2(0, 1));
    scroll->setPositionUI(0, 0);
    return scroll;
}

bool NodeVerticalScroll::build(const Size& viewSize, const Size& clipSize) {
    _viewSize = viewSize;
    scheduleUpdate();
    _history.fill(Vec2(-1, -1));

    _view = GameSprite::create();
    if (!_view) return false;
    _view->setContentSize(viewSize);
    _view->setAnchorPoint(Vec2(0, 0));
    // This node's origin is the top edge of the view, so the view, anchored at its bottom-left
    // corner, goes down by its own height.
    _view->setPosition(Vec2(0, -viewSize.height));
    addChild(_view);
    _touch = ccsutil::component::add_component<TouchComponent>(_view);
    if (!_touch) return false;
    _touch->onPressingChanged = nullptr;
    _touch->onBegan = [this] { onTouchPress(_touch->getTouchBeganLocation()); };
    _touch->onMoved = [this](Touch* current, Touch*) { onTouchMove(current); };
    _touch->onMoveEnded = [this](Touch* current, Touch*) { onTouchMoveRelease(current); };

    _bar = ScrollBar::create(this, viewSize);
    if (!_bar) return false;
    _view->addChild(_bar);

    _clip = clipTo(clipSize.width, clipSize.height);
    if (!_clip) return false;
    // The list hangs below the origin, so the stencil moves down to cover y from -height to 0.
    _clip->getStencil()->setPosition(Vec2(0, -clipSize.height));
    addChild(_clip);
    return true;
}

// Children lie at negative y. A first node 100 high with a gap of 10 goes to y -10 and makes the
// list 110 high; a second, 50 high with the same gap, goes to -120 and makes it 170. The list
// takes its width from the first node that has one and is not widened later.
void NodeVerticalScroll::AddNode(Node* node, const Size& gap) {
    if (!node) return;
    if (!_list) {
        _list = Node::create();
        _list->setAnchorPoint(Vec2(0, 0));
        _list->setPosition(Vec2(0, getContentSize().height));
        _clip->addChild(_list);
    }
    const Size size = _list->getContentSize();
    node->setPosition(Vec2(0, -gap.height - size.height));
    _list->addChild(node);
    const float width = size.width == 0 ? node->getContentSize().width : size.width;
    _list->setContentSize(Size(width, size.height + gap.height + node->getContentSize().height));
}

void NodeVerticalScroll::SetupScrollBar() {
    if (!_bar) return;
    if (IsNeedScrollBar()) {
        _bar->setVisible(true);
        _bar->SetupScrollBar(static_cast<float>(GetScrollListHeight()));
    } else {
        _bar->setVisible(false);
    }
}

int NodeVerticalScroll::GetScrollListHeight() const {
    return _list ? static_cast<int>(_list->getContentSize().height) : 0;
}

Vec2 NodeVerticalScroll::GetPosScrollList() const { return _list ? _list->getPosition() : Vec2::ZERO; }

// A list exactly as high as the view needs no bar, and the drag and release handlers then do
// nothing either.
bool NodeVerticalScroll::IsNeedScrollBar() const {
    return _viewSize.height < static_cast<float>(GetScrollListHeight());
}

void NodeVerticalScroll::SetSwallowTouchesOfScrollArea(bool swallow) {
    if (_touch) _touch->setSwallowTouches(swallow);
}

// Returns a change, not a position. A list of 500 in a view of 300 has its bottom at 200: from y
// 150 a target of 260 is cut to 200, so the change is 50. A bound applies only to a move heading
// towards it.
Vec2 NodeVerticalScroll::CalcMoveScrollList(const Vec2& target) const {
    const Vec2 current = GetPosScrollList();
    // A list shorter than the view has nowhere to go but its top.
    const float bottom = std::max(0.0f, static_cast<float>(GetScrollListHeight()) - _viewSize.height);
    float y = target.y;
    if (y < current.y && y < 0) y = 0;
    if (y > current.y && y > bottom) y = bottom;
    return Vec2(target.x - current.x, y - current.y);
}

void NodeVerticalScroll::MoveScroll(const Vec2& delta) {
    if (!_list) return;
    const Vec2 current = _list->getPosition();
    const Vec2 change = CalcMoveScrollList(Vec2(current.x, current.y + delta.y));
    _list->setPosition(current + change);
    // The bar gets the bounded change and not the requested one, so the thumb stops when the list
    // does.
    if (_bar) _bar->followList(change.y);
}

// Rotating by one brings the oldest point to the back, where the new one overwrites it, so the
// array stays ordered by age. The counter tells how many points belong to the current touch.
void NodeVerticalScroll::StoreTouchPoint(const Vec2& point) {
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    _history.back() = point;
    ++_storedThisTouch;
}

Vec2 NodeVerticalScroll::CalcAcceleration() const {
    // The third newest point of this touch; with fewer stored, its oldest.
    // A point left from an earlier touch (or the blank start) would fling
    // the list by the distance between two unrelated touches.
    const size_t n = std::min<size_t>(_storedThisTouch, 3);
    // A press without a move has stored one point, which gives no distance and so no glide.
    if (n < 2) return Vec2::ZERO;
    const Vec2& from = _history[TOUCH_HISTORY - n];
    // A finger moving up lowers view y and gives a positive speed, which raises the list. Points
    // at 300, 290 and 270 give 30 * (300 - 270) = 900 units a second.
    return Vec2(0, RELEASE_GAIN * (from.y - _history.back().y));
}

// While a drag runs, the finger scrolls and does not also work the buttons under it. The
// references in _disabled keep the components alive until they are switched on again.
void NodeVerticalScroll::ClickEnableOfScrollTargetChildren(bool enabled) {
    if (enabled) {
        for (const RefPtr<TouchComponent>& c : _disabled) c->setEnabled(true);
        _disabled.clear();
        return;
    }
    if (!_list) return;
    // Depth first; only what takes touches now is switched off, so the
    // release gives back exactly that.
    std::function<void(Node*)> visit = [&](Node* node) {
        const auto& components = node->getComponents();
        if (!components.empty()) {
            auto* touch = dynamic_cast<TouchComponent*>(components.at(0));
            if (touch && touch->isEnabled()) {
                touch->setEnabled(false);
                _disabled.emplace_back(touch);
            }
        }
        for (Node* child : node->getChildren()) visit(child);
    };
    for (Node* child : _list->getChildren()) visit(child);
}

// A press stops a running glide at once. Its point is stored too, so that the first move has
// something to measure from.
void NodeVerticalScroll::onTouchPress(const Vec2& point) {
    _velocity = Vec2::ZERO;
    _storedThisTouch = 0;
    StoreTouchPoint(point);
}

void NodeVerticalScroll::onTouchMove(Touch* touch) {
    if (!touch || !IsNeedScrollBar()) return;
    if (!_dragging) {
        _dragging = true;
        ClickEnableOfScrollTargetChildren(false);
    }
    const Vec2 location = touch->getLocationInView();
    // Read before the new point is stored, or the difference would be zero. A finger 20 further up
    // gives +20 and raises the list by 20.
    const Vec2 delta = GetLatestTouchPoint() - location;
    StoreTouchPoint(location);
    MoveScroll(delta);
}

void NodeVerticalScroll::onTouchMoveRelease(Touch*) {
    if (!IsNeedScrollBar()) return;
    _velocity = CalcAcceleration();
    _dragging = false;
    ClickEnableOfScrollTargetChildren(true);
}

// Spends the glide. At 60 frames a second a speed of 900 moves the list 15 in the first frame,
// 13.5 in the next and about 150 in all. The decay is applied per call, and the glide ends once
// the speed is under 1 either way.
void NodeVerticalScroll::update(float dt) {
    GameNode::update(dt);
    if (_velocity.y == 0) return;
    MoveScroll(_velocity * dt);
    _velocity = _velocity * GLIDE_DECAY;
    if (static_cast<int>(_velocity.y) == 0) _velocity = Vec2::ZERO;
}

// ---------------------------------------------------------------- the bar

NodeVerticalScroll::ScrollBar* NodeVerticalScroll::ScrollBar::create(NodeVerticalScroll* owner, const Size& viewSize) {
    auto* bar = new ScrollBar();
    bar->_owner = owner;
    if (!autoreleasedIf(bar, bar->init() && bar->build(viewSize))) return nullptr;
    bar->setAnchorPoint(Vec2(0, 1));
    return bar;
}

bool NodeVerticalScroll::ScrollBar::build(const Size& viewSize) {
    const Size cap = pictureSize(TRACK_TOP);
    const float c = cap.width, t = cap.height;
    GameClippingNode* clip = clipTo(c, viewSize.height);
    if (!clip) return false;
    clip->setPosition(Vec2(viewSize.width - c, 0));
    addChild(clip);

    _track = Node::create();
    _track->setAnchorPoint(Vec2(0, 0));
    _track->setPosition(Vec2(kTrackInset, 0));
    _track->setContentSize(Size(c - kTrackInset, viewSize.height));
    // The press tint is set on the track alone, so colour has to cascade to its pieces; the thumb
    // passes it on in the same way.
    _track->setCascadeColorEnabled(true);
    clip->addChild(_track);
    _trackHeight = viewSize.height;

    // With a view 400 high and a cap 20 high, the bottom cap covers y -6 to 14, the stretched
    // centre 14 to 386 and the top cap 386 to 406. The clip cuts off the 6 standing out at either
    // end.
    const float middle = (c - kTrackInset) / 2;
    if (GameSprite* top = picture(TRACK_TOP, Vec2(0.5f, 0))) {
        top->setPosition(Vec2(middle, viewSize.height + kCapOverlap - t));
        _track->addChild(top);
    }
    if (GameSprite* bottom = picture(TRACK_TOP, Vec2(0.5f, 0.5f))) {
        bottom->setRotation(180);
        bottom->setPosition(Vec2(middle, t / 2 - kCapOverlap));
        _track->addChild(bottom);
    }
    if (GameSprite* centre = picture(TRACK_CENTRE, Vec2(0.5f, 0))) {
        const float height = viewSize.height - 2 * (t - kCapOverlap);
        const float own = centre->getContentSize().height;
        if (own > 0) centre->setScaleY(height / own);
        centre->setPosition(Vec2(middle, t - kCapOverlap));
        _track->addChild(centre);
    }

    const float trackWidth = _track->getContentSize().width;
    _touchArea = Node::create();
    _touchArea->setAnchorPoint(Vec2(0, 0));
    // Twice as wide as the track and starting one width to its left, so a finger slightly beside
    // the narrow bar still catches it.
    _touchArea->setContentSize(Size(2 * trackWidth, viewSize.height));
    _touchArea->setPosition(Vec2(-trackWidth, 0));
    _track->addChild(_touchArea);
    TouchComponent* touch = ccsutil::component::add_component<TouchComponent>(_touchArea);
    if (!touch) return false;
    touch->onPressingChanged = nullptr;
    touch->onBegan = [this, touch] { pressed(touch->getTouchBeganLocation()); };
    touch->onMoved = [this](Touch* current, Touch*) {
        if (current) dragged(current->getLocationInView());
    };
    // The tint has to go however the touch ends, so all three endings share this handler.
    const auto untint = [this] {
        if (_track) _track->setColor(kPlainTint);
    };
    touch->onMoveEnded = [untint](Touch*, Touch*) { untint(); };
    touch->onRelease = untint;
    touch->onCancelled = untint;
    return true;
}

void NodeVerticalScroll::ScrollBar::pressed(const Vec2& location) {
    if (!_owner->IsNeedScrollBar() || !_thumb || _listHeight <= 0) return;
    _lastTouch = location;
    // The thumb's centre goes under the finger.
    const Vec2 local = _track->convertToNodeSpace(worldOfViewPoint(location));
    const float centre = _thumb->getPositionY() + _thumb->getContentSize().height / 2;
    const float thumbMove = local.y - centre;
    // The inverse of followList, which turns the list's move back into thumbMove. With a list of
    // 1000 and a travel of 400, a thumb to be lowered by 40 raises the list by 100.
    _owner->MoveScroll(Vec2(0, -thumbMove * _listHeight / _trackHeight));
    _track->setColor(kPressedTint);
}

void NodeVerticalScroll::ScrollBar::dragged(const Vec2& location) {
    if (!_owner->IsNeedScrollBar() || !_thumb || _trackHeight <= 0) return;
    // View y grows down: the thumb dragged down shows the content further down.
    _owner->MoveScroll(Vec2(0, (location.y - _lastTouch.y) * _listHeight / _trackHeight));
    // Updated even while the list is held at a bound, so a finger that turns back moves the thumb
    // at once.
    _lastTouch = location;
}

void NodeVerticalScroll::ScrollBar::SetupScrollBar(float listHeight) {
    const float track = _track ? _track->getContentSize().height : 0;
    if (listHeight <= 0 || track <= 0) return;
    const Size top = pictureSize(THUMB_TOP), centre = pictureSize(THUMB_CENTRE), bottom = pictureSize(THUMB_BOTTOM);
    _listHeight = listHeight;
    // A track of 400 and a list of 1000 give a thumb of 160, and the travel below stays 400. If
    // the pieces need 200, the travel becomes 200 * 1000 / 600 = 333.3, and the list's full way of
    // 600 moves the thumb 600 * 333.3 / 1000 = 200, just the free part of the track.
    float h = track * track / listHeight;
    const float minimum = (top.height - kThumbOverhang) + centre.height + (bottom.height - kThumbOverhang);
    h = std::max(h, minimum);
    // The travel that brings the thumb from the top to the bottom of the
    // track while the list goes from its top to its end.
    _trackHeight = listHeight > track ? (track - h) * listHeight / (listHeight - track) : track;

    if (!_thumb) {
        _thumb = Node::create();
        _thumb->setAnchorPoint(Vec2(0, 0));
        _thumb->setCascadeColorEnabled(true);
        _track->addChild(_thumb);
    }
    // Setup can run again after more nodes were added, so the old pieces go first. The thumb then
    // starts at the top of the track, which matches a list at y 0.
    _thumb->removeAllChildren();
    _thumb->setContentSize(Size(_track->getContentSize().width, h));
    _thumb->setPosition(Vec2(0, track - h));
    if (GameSprite* piece = picture(THUMB_TOP, Vec2(0, 1))) {
        piece->setPosition(Vec2(-kThumbOverhang, h + kThumbOverhang));
        _thumb->addChild(piece);
    }
    if (GameSprite* piece = picture(THUMB_BOTTOM, Vec2(0, 0))) {
        piece->setPosition(Vec2(-kThumbOverhang, -kThumbOverhang));
        _thumb->addChild(piece);
    }
    if (GameSprite* piece = picture(THUMB_CENTRE, Vec2(0, 0))) {
        // The middle fills what the ends leave: a thumb 160 high with ends of 13 leaves 160 - 10 -
        // 10 = 140.
        const float stretch = h - (top.height - kThumbOverhang) - (bottom.height - kThumbOverhang);
        if (centre.height > 0) piece->setScaleY(stretch / centre.height);
        piece->setPosition(Vec2(-kThumbOverhang, bottom.height - kThumbOverhang));
        _thumb->addChild(piece);
    }
}

// A list moved up (dy above 0) lowers the thumb. Until SetupScrollBar has made a thumb this does
// nothing, so the list can already be moved before that.
void NodeVerticalScroll::ScrollBar::followList(float dy) {
    if (!_thumb || _listHeight <= 0) return;
    _thumb->setPositionY(_thumb->getPositionY() - dy * _trackHeight / _listHeight);
}
