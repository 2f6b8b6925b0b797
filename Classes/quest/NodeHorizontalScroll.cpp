/*
 * Scrolls a row of pages sideways by moving the pages themselves, while the strip stays put. Touch
 * callbacks feed touchMoved, which turns positions into steps for onTouchMoved; that shifts all
 * pages, adds the step to _dragTotal and, in looping types, wraps an end page round. On release,
 * the settling types turn _dragTotal into whole pages, update _mainIndex and animate the rest
 * through MoveScroll. _pages and _slots run in parallel and must change together. Pages have to be
 * added before the marks are set up, since the marks are counted from them.
 */
#include "quest/NodeHorizontalScroll.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "core/Actions.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "nodes/DrawNode.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// The behaviour of each scroll type in one row; code asks for these flags rather than comparing
// types, except in UpdateDispMainIndex.
struct TypeRow {
    NodeHorizontalScroll::ScrollType type;
    bool settles;  // a released drag lands on a whole page
    bool loops;    // the pages wrap round
    bool bounded;  // a drag stops at the first and the last page
};

constexpr TypeRow kTypes[] = {
    {NodeHorizontalScroll::NORMAL, false, false, true},
    {NodeHorizontalScroll::AUTO_ADJUST, true, false, true},
    {NodeHorizontalScroll::NORMAL_LOOP, false, true, true},
    {NodeHorizontalScroll::AUTO_ADJUST_LOOP, true, true, false},
};

// An unlisted type falls back to the NORMAL row, so the reference is always valid.
const TypeRow& typeRow(NodeHorizontalScroll::ScrollType type) {
    for (const TypeRow& row : kTypes) {
        if (row.type == type) return row;
    }
    return kTypes[0];
}

}  // namespace

NodeHorizontalScroll* NodeHorizontalScroll::Create(ScrollType type) {
    auto* strip = new NodeHorizontalScroll();
    if (!autoreleasedIf(strip, strip->init())) return nullptr;
    // Stores the type of the row found, so an unlisted value becomes NORMAL here.
    strip->_type = typeRow(type).type;
    strip->setAnchorPoint(Vec2(0, 1));
    strip->setPositionUI(0, 0);
    TouchComponent* touch = ccsutil::component::add_component<TouchComponent>(strip);
    if (!touch) return nullptr;
    touch->onPressingChanged = nullptr;
    // The callbacks hold the strip as a plain pointer and are valid only while it lives.
    touch->onBegan = [strip] { strip->touchBegan(); };
    // A long press rules out a flick until the next touch begins, so the release is judged by the
    // dragged distance alone.
    touch->onLongTouch = [strip] {
        if (!strip->_lock) strip->_flickDisabled = true;
    };
    touch->onMoved = [strip](Touch* current, Touch*) {
        if (current) strip->touchMoved(current->getStartLocationInView(), current->getLocationInView());
    };
    touch->onMoveEnded = [strip](Touch*, Touch*) { strip->touchEnded(); };
    strip->_touch = touch;
    return strip;
}

NodeHorizontalScroll::~NodeHorizontalScroll() = default;

bool NodeHorizontalScroll::settles() const { return typeRow(_type).settles; }
bool NodeHorizontalScroll::loops() const { return typeRow(_type).loops; }

// ---------------------------------------------------------------- touches

void NodeHorizontalScroll::touchBegan() {
    if (_lock) return;
    _flickDisabled = false;
    _dragTotal = 0;
    // The begin hook carries no touch: the first move brings its start.
    _awaitingStart = true;
}

void NodeHorizontalScroll::touchMoved(const Vec2& start, const Vec2& location) {
    if (_lock) return;
    if (_awaitingStart) {
        _awaitingStart = false;
        // Taking the touch's start as the previous point keeps the first step whole: a start at x
        // 100 and a first move to 92 scroll by -8 instead of 0.
        _first = _previous = start;
        AddTouchPoint(start);
    }
    AddTouchPoint(location);
    onTouchMoved(location - _previous, location - _first, false);
    _previous = location;
}

void NodeHorizontalScroll::touchEnded() {
    if (_lock) return;
    // The release must come before the clearing, because it reads the stored points to detect a
    // flick.
    onTouchMoveRelease();
    ClearStoredTouchPoint();
}

void NodeHorizontalScroll::setSwallowTouches(bool swallow) {
    if (_touch) _touch->setSwallowTouches(swallow);
}

// Keeps the newest TOUCH_HISTORY points, oldest first.
void NodeHorizontalScroll::AddTouchPoint(const Vec2& location) {
    _history.push_back(location);
    if (_history.size() > TOUCH_HISTORY) _history.erase(_history.begin());
}

// Measures the sideways travel over the last three points, or over two if there are no more; fewer
// count as no travel. Points at x 100, 90 and 60 give -40, and the sign tells the direction. While
// flicks are disabled, amount is left unwritten, so the caller must initialise it.
bool NodeHorizontalScroll::IsOccurFlick(float* amount) const {
    if (_flickDisabled) return false;
    float travelled = 0;
    const size_t n = _history.size();
    if (n >= 3) {
        travelled = _history[n - 1].x - _history[n - 3].x;
    } else if (n == 2) {
        travelled = _history[1].x - _history[0].x;
    }
    if (amount) *amount = travelled;
    return std::fabs(travelled) >= FLICK_THRESHOLD;
}

// ---------------------------------------------------------------- pages

void NodeHorizontalScroll::fitStencil(DrawNode* stencil) const {
    const float startX = static_cast<float>(CommonUtils::getScreenStartX());
    const Vec2 from = convertToNodeSpace(Vec2(startX, static_cast<float>(CommonUtils::getScreenHeight())));
    const Vec2 to = convertToNodeSpace(Vec2(startX + static_cast<float>(CommonUtils::getScreenWidth()), 0));
    stencil->clear();
    stencil->drawSolidRect(from, to, Color4F(1, 1, 1, 1));
}

void NodeHorizontalScroll::onEnter() {
    GameNode::onEnter();
    // A strip built before its owner placed it would clip to where it was
    // built: the stencils are the screen as seen from where it stands now.
    for (Node* page : _pages) {
        // A page added without a clip has the strip as its parent; the cast then gives null and
        // the page is skipped.
        auto* clip = dynamic_cast<ClippingNode*>(page->getParent());
        if (auto* stencil = clip ? dynamic_cast<DrawNode*>(clip->getStencil()) : nullptr) fitStencil(stencil);
    }
}

// Appends a page at the strip's right edge and widens the strip by offset, page and margin. The
// height only grows, when the new page needs more.
void NodeHorizontalScroll::AddNode(Node* node, const Size& offset, const Size& margin) {
    if (!node) return;
    const Size size = getContentSize();
    const float width = size.width;
    float height = size.height;
    const Size page = node->getContentSize();
    if (height < offset.height + page.height + margin.height) height = offset.height + page.height + margin.height;
    node->setPosition(Vec2(width + offset.width, height - offset.height));

    // Each page clips to the screen, not to the strip: pages slide in from
    // beyond the strip's own box.
    GameClippingNode* clip = GameClippingNode::create();
    DrawNode* stencil = DrawNode::create();
    if (clip && stencil) {
        fitStencil(stencil);
        clip->setStencil(stencil);
        clip->addChild(node);
        addChild(clip);
    } else {
        addChild(node);  // unclipped rather than lost
    }

    const float slot = offset.width + page.width + margin.width;
    setContentSize(Size(width + slot, height));
    _slots.push_back(Size(slot, page.height));
    _pages.push_back(node);
    // The first page's x becomes the home position, where the current page of a settled strip
    // rests.
    if (!_hasHome) {
        _hasHome = true;
        _homeX = node->getPositionX();
    }
    // The x of the first page when the last one stands at home. Three pages 300 wide with offset
    // and margin 10 stand at 10, 330 and 650, which gives 2 * 10 - 650 = -630.
    _leftBound = 2 * _homeX - node->getPositionX();
}

// ---------------------------------------------------------------- drag and release

void NodeHorizontalScroll::onTouchMoved(const Vec2& delta, const Vec2&, bool) {
    if (_pages.size() < 2 || _lock) return;
    _state = DRAGGING;
    float dx = delta.x;
    // Shortens the step so that the first page stops exactly at a bound: with home at 10 and the
    // page at 0, a step of 25 becomes 10. The max and min with 0 keep a page already past a bound
    // from being pulled back against the drag.
    if (typeRow(_type).bounded) {
        const float x = _pages.front()->getPositionX();
        if (x + dx > _homeX) dx = std::max(0.0f, _homeX - x);
        if (x + dx < _leftBound) dx = std::min(0.0f, _leftBound - x);
    }
    if (dx != 0) {
        for (Node* page : _pages) page->setPositionX(page->getPositionX() + dx);
        // Adds the shortened step, not the finger's, because the release undoes or completes the
        // distance the pages really moved.
        _dragTotal += dx;
    }
    if (loops()) wrapOnce();
}

// Moves at most one page per call from one end to the other and rotates both lists alike, so they
// stay in left-to-right order. This also gives a bounded looping type room for its next step,
// since the bounds are tested against the new front page. _mainIndex is not changed here, so it
// need not match a position in _pages.
void NodeHorizontalScroll::wrapOnce() {
    Node* first = _pages.front();
    Node* last = _pages.back();
    if (first->getPositionX() >= _homeX) {
        last->setPositionX(first->getPositionX() - _slots.back().width);
        std::rotate(_pages.rbegin(), _pages.rbegin() + 1, _pages.rend());
        std::rotate(_slots.rbegin(), _slots.rbegin() + 1, _slots.rend());
    } else if (first->getPositionX() <= _leftBound) {
        first->setPosition(Vec2(last->getPositionX() + _slots.front().width, last->getPositionY()));
        std::rotate(_pages.begin(), _pages.begin() + 1, _pages.end());
        std::rotate(_slots.begin(), _slots.begin() + 1, _slots.end());
    }
}

void NodeHorizontalScroll::onTouchMoveRelease() {
    if (_lock) return;
    if (!settles()) {
        _state = IDLE;
        return;
    }
    _state = SETTLING;
    // The default is to slide back to where the drag began; only a long enough drag that was not
    // flicked back replaces it.
    Vec2 move(-_dragTotal, 0);
    const float dragged = std::fabs(_dragTotal);
    if (dragged >= PAGE_CHANGE_DRAG && !_slots.empty()) {
        // Keeps the index inside _slots whatever _mainIndex holds.
        const size_t at = std::min(static_cast<size_t>(std::max(_mainIndex, 0)), _slots.size() - 1);
        const float width = _slots[at].width;
        float amount = 0;
        const bool flicked = IsOccurFlick(&amount);
        // A flick against the direction of the whole drag means the page change is called off.
        const bool flickedBack = flicked && ((_dragTotal < 0 && amount > 0) || (_dragTotal > 0 && amount < 0));
        if (!flickedBack) {
            // Whole pages only: a drag past one slot settles on the nearest
            // page instead of stopping between two.
            int steps = 1;
            if (width > 0 && dragged > width) steps = std::max(1, static_cast<int>(std::lround(dragged / width)));
            // What is still missing to whole pages, negative when the drag went too far. With a
            // slot of 320, a drag of -500 rounds to 2 steps, leaves 140 and moves the pages by
            // -140; a drag of 400 rounds to 1 step, leaves -80 and moves them back by 80.
            const float rest = steps * width - dragged;
            move.x = _dragTotal < 0 ? -rest : rest;
            const int step = _dragTotal < 0 ? 1 : -1;
            // Steps singly so that a looping index wraps correctly: on three pages, two steps on
            // from 2 give 0 and then 1, while a single jump to 4 would give 0.
            for (int k = 0; k < steps; ++k) UpdateDispMainIndex(_mainIndex + step);
            UpdateScrollPotches();
        }
    }
    // The direction is that of the remaining slide, so a drag to the right that slides back
    // reports DST_NEXT.
    MoveScroll(move.x < 0 ? DST_NEXT : DST_PREVIOUS, move, SETTLE_DURATION);
    _dragTotal = 0;
    if (_pages.size() >= 2) AdxSoundPlayer::shared()->playSlide();
}

void NodeHorizontalScroll::MoveScroll(ScrollDst direction, const Vec2& move, float duration) {
    if (_pages.empty()) {
        // No page would run the step that ends the move: the strip would
        // report scrolling for ever and its owner refuse every touch.
        _state = IDLE;
        _dst = DST_NONE;
        return;
    }
    _dst = direction;
    for (Node* page : _pages) {
        // The step holds the strip: a page may outlive it mid-move.
        RefPtr<NodeHorizontalScroll> self(this);
        // Each page runs its own move and end step; repeating the end step is harmless, as it sets
        // the same two values.
        page->runAction(Sequence::create(MoveBy::create(duration, move), CallFunc::create([self] {
                                             self->_state = IDLE;
                                             self->_dst = DST_NONE;
                                         })));
    }
}

// ---------------------------------------------------------------- index

void NodeHorizontalScroll::UpdateDispMainIndex(int index) {
    const int last = std::max(lastIndex(), 0);
    _mainIndex = index;
    if (index < 0) _mainIndex = _type == AUTO_ADJUST_LOOP ? last : 0;
    if (index > last) _mainIndex = _type == AUTO_ADJUST_LOOP ? 0 : last;
}

void NodeHorizontalScroll::SetupDisplayMainIndex(int index) {
    if (index == _mainIndex) return;
    const int old = _mainIndex;
    const ScrollDst direction = old < index ? DST_NEXT : DST_PREVIOUS;
    UpdateDispMainIndex(index);
    // Counts from the index actually accepted: asking for 5 on a three-page AUTO_ADJUST strip at 0
    // ends at 2, so the pages move by two slots.
    const int steps = std::abs(_mainIndex - old);
    float distance = 0;
    for (int k = 0; k < steps && k < static_cast<int>(_slots.size()); ++k) distance += _slots[k].width;
    MoveScroll(direction, Vec2(direction == DST_NEXT ? -distance : distance, 0), 0);
    UpdateScrollPotches();
}

// Plays a short drag and its release, so bounds, wrapping and settling work as for a finger. A
// negative x leads to the next page, anything else to the previous one.
void NodeHorizontalScroll::MoveForceScroll(const Vec2& direction) {
    if (_lock) return;
    _dragTotal = 0;
    onTouchMoved(Vec2(direction.x < 0 ? -FORCE_DRAG : FORCE_DRAG, 0), Vec2::ZERO, false);
    onTouchMoveRelease();
}

// ---------------------------------------------------------------- indicators

void NodeHorizontalScroll::SetupScrollPotch(const Vec2& position, const Size& areaSize) {
    // With one mark per page already there, nothing is rebuilt and the new position and area are
    // ignored.
    if (!_potches.empty() && _potches.size() == _pages.size()) return;
    for (GameSprite* potch : _potches) potch->removeFromParent();
    _potches.clear();
    // These two pictures serve as sources; each mark copies the texture and rectangle of one of
    // them.
    if (!_potchOn) _potchOn = GameSprite::createWithSpriteFrameName(POTCH_ON);
    if (!_potchOff) _potchOff = GameSprite::createWithSpriteFrameName(POTCH_OFF);
    _potchPosition = position;
    _potchArea = areaSize;
    for (size_t k = 0; k < _pages.size(); ++k) {
        GameSprite* potch = GameSprite::create();
        if (!potch) continue;
        potch->setAnchorPoint(Vec2(0, 1));
        addChild(potch);
        _potches.push_back(potch);
    }
    UpdateScrollPotches();
}

void NodeHorizontalScroll::UpdateScrollPotches() {
    const int n = static_cast<int>(_pages.size());
    // Also keeps the division by n below away from zero.
    if (n <= 1 || !_potchOn || !_potchOff) return;
    // The mark pictures carry 15 units of glow on each side.
    const float w = _potchOff->getContentSize().width;
    const int total = static_cast<int>((w - 30) * n);
    const int spacing = (static_cast<int>(_potchArea.width) - total) / n;
    float x = _potchPosition.x + (_potchArea.width - static_cast<float>(total + spacing)) / 2;
    // The mark position is measured down from the strip's top edge, while node coordinates run
    // upwards.
    const float y = getContentSize().height - _potchPosition.y;
    for (size_t k = 0; k < _potches.size(); ++k) {
        GameSprite* potch = _potches[k];
        GameSprite* source = static_cast<int>(k) == _mainIndex ? _potchOn.get() : _potchOff.get();
        potch->setTexture(source->getTexture());
        potch->setTextureRect(source->getTextureRect());
        potch->setAnchorPoint(Vec2(0, 1));
        // Shifts the picture left and up by its glow, so that the visible part starts at x and y.
        potch->setPosition(Vec2(x - 15, y + 15));
        x += (potch->getContentSize().width - 30) + static_cast<float>(spacing);
    }
}
