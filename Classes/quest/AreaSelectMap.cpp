/*
 * Slides a world's map images past the view and zooms into a chosen place. Init() collects the
 * usable images and fills the first belt; StartMapScrollAnim() then starts a chain in which the
 * end of each move calls the next step. RepeatMapScrollAnim() keeps the chain going: it swaps
 * belts, adds two strips and starts the next move. The image index, shared by these steps, decides
 * whether strips extend the current belt or open a new one. StartMapDiveAnim() ends the chain by
 * changing the state and stopping the belts' actions.
 */
#include "quest/AreaSelectMap.h"

#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "master/AreaMst.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {
constexpr const char* kTag = "AreaSelectMap";

float lengthOf(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Changes the anchor without moving the belt on screen.
void reanchor(Node* belt, const Vec2& anchor) {
    const Vec2 old = belt->getAnchorPoint();
    const Size size = belt->getContentSize();
    belt->setAnchorPoint(anchor);
    // The position moves by the anchor's shift in scaled pixels: for a belt 1000 wide at scale 1,
    // going from anchor x 0 to 0.5 adds 500 to x, and the picture stays where it was.
    belt->setPosition(belt->getPositionX() + (anchor.x - old.x) * size.width * belt->getScaleX(),
                      belt->getPositionY() + (anchor.y - old.y) * size.height * belt->getScaleY());
}
}  // namespace

// ---------------------------------------------------------------- the belt

AreaSelectMap::MapBelt* AreaSelectMap::MapBelt::create(float height) {
    auto* belt = new MapBelt();
    if (!autoreleasedIf(belt, belt->init())) return nullptr;
    belt->setAnchorPoint(Vec2(0, 0));
    belt->setPosition(0, 0);
    belt->setContentSize(Size(0, height));
    return belt;
}

void AreaSelectMap::MapBelt::AddMapSprites(GameSprite* sprite) {
    // A null sprite leaves the width as it is, which addStripPair() then reports as nothing added.
    if (!sprite) return;
    const Size size = getContentSize();
    // The old width is the new strip's x: with two strips 640 wide, the first sits at 0, the
    // second at 640, and the belt ends up 1280 wide.
    sprite->setPositionX(size.width);
    addChild(sprite);
    setContentSize(Size(size.width + sprite->getContentSize().width, size.height));
    _sprites.pushBack(sprite);
}

void AreaSelectMap::MapBelt::dropFirstSprite() {
    // Only the list entry goes. The sprite stays a child and the belt keeps its width, so the
    // positions of the later strips and the test for the belt's right end still hold.
    if (!_sprites.empty()) _sprites.erase(0);
}

// ---------------------------------------------------------------- the map

AreaSelectMap* AreaSelectMap::create() {
    auto* map = new AreaSelectMap();
    if (!autoreleasedIf(map, map->init())) return nullptr;
    map->setAnchorPoint(Vec2(0, 1));
    map->setPositionUI(0, 0);
    return map;
}

bool AreaSelectMap::Init(AreaMst* world, const Size& viewSize, const Vec2& viewOrigin) {
    _images.clear();
    _viewSize = viewSize;
    _viewOrigin = viewOrigin;
    float height = 0;
    if (world) {
        for (const std::string& name : world->getImages()) {
            Texture2D* texture = name.empty() ? nullptr : CommonUtils::getTextureForCpk(name);
            if (!texture || texture->getContentSize().width <= 0) {
                ENGINE_LOGW(kTag, "map image \"%s\" of world %d cannot be shown: left out", name.c_str(),
                            world->getAreaID());
                continue;
            }
            // The first usable image sets the belt's height, which the dive later uses to turn
            // area positions into belt positions.
            if (_images.empty()) height = texture->getContentSize().height;
            _images.push_back(name);
        }
    }
    if (_images.empty() || viewSize.width <= 0) return false;
    // Fixes the speed of the slide: a view 640 wide gives 0.0625 s per pixel, so a move of 1280
    // takes 80 s.
    _secondsPerPixel = SECONDS_PER_VIEW / viewSize.width;
    _nextImageIndex = 0;
    _current = MapBelt::create(height);
    if (!_current) return false;
    addChild(_current);
    addStripPair(_current);
    return true;
}

GameSprite* AreaSelectMap::CreateNowSeekMap() {
    if (_images.empty()) return nullptr;
    const std::string& name = _images[static_cast<size_t>(_nextImageIndex)];
    // The index wraps round: with three images it runs 0, 1, 2, 0. Being back at 0 is the sign to
    // the scroll steps that the images are used up.
    _nextImageIndex = (_nextImageIndex + 1) % static_cast<int>(_images.size());
    GameSprite* sprite = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(name));
    if (!sprite) return nullptr;
    sprite->setName(name);
    sprite->setAnchorPoint(Vec2(0, 0));
    // Centred on the view's height.
    sprite->setPosition(0, -(sprite->getContentSize().height - _viewSize.height) / 2);
    return sprite;
}

float AreaSelectMap::addStripPair(MapBelt* belt) {
    const float before = belt->getContentSize().width;
    // With a single image both strips show it, and the index is 0 again after the pair.
    for (int k = 0; k < 2; ++k) belt->AddMapSprites(CreateNowSeekMap());
    return belt->getContentSize().width - before;
}

void AreaSelectMap::moveBelt(MapBelt* belt, float distance, bool repeat) {
    if (!belt) return;
    FiniteTimeAction* move = MoveBy::create(distance * _secondsPerPixel, Vec2(-distance, 0));
    if (!repeat) {
        belt->runAction(move);
        return;
    }
    belt->runAction(Sequence::create(move, CallFunc::create([this] { RepeatMapScrollAnim(); })));
}

void AreaSelectMap::StartMapScrollAnim() {
    if (!_current) return;
    // For a belt wider than the view, this distance brings its right end to the view's right edge:
    // 1280 against 640 gives a move of 640 in 40 s.
    const float d = std::fabs(_current->getContentSize().width - _viewSize.width);
    _current->runAction(Sequence::create(MoveBy::create(d * _secondsPerPixel, Vec2(-d, 0)),
                                         CallFunc::create([this] { StartNextMapScrollAnim(); })));
}

void AreaSelectMap::StartNextMapScrollAnim() {
    // Outside the idle state the step does nothing, so a dive cannot be disturbed by a new move.
    if (!_current || _state != STATE_IDLE) return;
    if (_nextImageIndex == 0) {
        RepeatMapScrollAnim();
        return;
    }
    addStripPair(_current);
    _current->runAction(Sequence::create(MoveBy::create(SECONDS_PER_VIEW, Vec2(-_viewSize.width, 0)),
                                         CallFunc::create([this] { RepeatMapScrollAnim(); })));
}

void AreaSelectMap::RepeatMapScrollAnim() {
    if (!_current || _state != STATE_IDLE) return;
    // The belt has left the view once its right end is at 0 or below, for example x -1280 with
    // width 1280. The next belt is made current before the old one is removed, so _current does
    // not point to a removed node.
    if (_current->getPositionX() + _current->getContentSize().width <= 0) {
        MapBelt* gone = _current;
        _current = _next;
        _next = nullptr;
        gone->removeFromParent();
        if (!_current) return;
    }
    _current->dropFirstSprite();
    MapBelt* target = _current;
    if (_nextImageIndex == 0) {
        // The images come round again: they go on a new belt joined on the right.
        if (_next) _next->removeFromParent();
        _next = MapBelt::create(_current->getContentSize().height);
        if (!_next) return;
        // Joined with an overlap of 1, so no gap shows between the belts: a current belt at x -640
        // with width 1280 puts the new one at 639.
        _next->setPosition(_current->getPositionX() + _current->getContentSize().width - 1, _current->getPositionY());
        addChild(_next);
        ++_joined;
        target = _next;
    }
    // The distance is what the two new strips add: the whole of a grown
    // belt would slide it out of view.
    const float w = std::trunc(addStripPair(target));
    // Without this stop, a distance of 0 would give a move of no duration whose end calls this
    // method again at once, over and over.
    if (w <= 0) {
        ENGINE_LOGW(kTag, "the new strips have no width: the panorama stops");
        return;
    }
    // Both belts move by the same distance in the same time, so they stay joined. Only the current
    // one carries the callback; a second callback would start a second chain of repeats.
    moveBelt(_current, w, true);
    if (_next) moveBelt(_next, w, false);
}

bool AreaSelectMap::StartMapDiveAnim(const Vec2& areaPosition) {
    // Set before the actions are stopped, so that the scroll steps, which run only when idle, can
    // start nothing more.
    _state = STATE_DIVING;
    if (_current) _current->stopAllActions();
    if (_next) {
        _next->stopAllActions();
        // The extra strip must come before the aiming below, which divides by the belt's width.
        _next->AddMapSprites(CreateNowSeekMap());
    }
    _diveBelt = nullptr;
    if (!_current || _current->getContentSize().width <= 0 || _current->getContentSize().height <= 0) {
        // The finished state is set here too, so a caller waiting on IsStateDiveFinish() is not
        // left waiting when there is nothing to zoom.
        _state = STATE_DIVE_FINISH;
        return false;
    }
    const Vec2 viewCentre(_viewSize.width / 2, _viewSize.height / 2);
    struct Aim {
        Vec2 anchor;
        Vec2 move;
    };
    auto aimOn = [&](MapBelt* belt) {
        const Size size = belt->getContentSize();
        // Area positions count y from the top, the belt from the bottom: y 300 on a belt 1200 high
        // becomes 900, which gives an anchor y of 0.75.
        const Vec2 point(areaPosition.x, size.height - areaPosition.y);
        // The view centre in the belt's space (anchor 0, scale 1 while sliding).
        const Vec2 centre(viewCentre.x - belt->getPositionX(), viewCentre.y - belt->getPositionY());
        // The move carries the point to the view's centre. With the belt at x -640 and a view 640
        // wide, the centre is at 960 in the belt; a point at 900 needs a move of +60.
        return Aim{Vec2(point.x / size.width, point.y / size.height), centre - point};
    };
    Aim aim = aimOn(_current);
    MapBelt* holder = _current;
    if (_next && _next->getContentSize().width > 0 && _next->getContentSize().height > 0) {
        // The area may lie on the next belt: the nearer of the two places wins.
        const Aim onNext = aimOn(_next);
        if (lengthOf(onNext.move) < lengthOf(aim.move)) {
            aim = onNext;
            holder = _next;
        }
    }
    _diveBelt = holder;
    // Scaling works about the anchor, so with the anchor on the area that point is not shifted by
    // the zoom and only the move carries it.
    reanchor(holder, aim.anchor);
    MapBelt* other = holder == _current ? _next : _current;
    // The other belt scales about the end that faces the holder: its right end (1) if it is the
    // current belt, its left end (0) if it is the next.
    if (other) reanchor(other, Vec2(other == _current ? 1.0f : 0.0f, aim.anchor.y));
    auto zoom = [&aim] {
        // Builds new actions at each call, because one action object can drive only one node at a
        // time.
        return Spawn::create(MoveBy::create(DIVE_SECONDS, aim.move), ScaleTo::create(DIVE_SECONDS, DIVE_SCALE));
    };
    // Only the current belt's sequence reports the end; the next belt's zoom has the same duration
    // and needs no callback.
    _current->runAction(Sequence::create(zoom(), CallFunc::create([this] { _state = STATE_DIVE_FINISH; })));
    if (_next) _next->runAction(zoom());
    return true;
}
