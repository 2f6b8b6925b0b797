/*
 * Lets the player move from one map to its neighbours in a grid by flicking or by tapping an arrow
 * at the edge. Setup loads the sibling maps and shows an arrow where a neighbour exists; a flick
 * and an arrow tap then both end in OnFlick, which hands the neighbour and its grid offset to the
 * scene. An arrow's shown flag decides whether its direction counts, so StartFlickMap turns
 * everything off by hiding the arrows, and it stays off until Setup runs again.
 */
#include "quest/DungeonSelectMapFlickController.h"

#include <cmath>

#include "base/Log.h"
#include "master/AreaMst.h"
#include "texture/SpriteFrameCache.h"
#include "quest/DungeonSelectScene.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {
using Arrow = DungeonSelectMapFlickController::MapExistArrow::ArrowDirType;
using Flick = DungeonSelectMapFlickController::FlickDir;

// Where each arrow stands in the controller: a point of its edge, moved
// inwards by the arrow's half size.
struct Placement {
    Vec2 edge;   // fractions of the width and height (origin bottom-left)
    Vec2 inset;  // multiples of the arrow's half width and height
};
// Init reads row i of this table together with row i of arrowTable(), so both must keep the order
// left, up, right, down.
const Placement kPlacements[] = {
    {Vec2(0, 0.5f), Vec2(1, 0)},
    {Vec2(0.5f, 1), Vec2(0, -1)},
    {Vec2(1, 0.5f), Vec2(-1, 0)},
    {Vec2(0.5f, 0), Vec2(0, 1)},
};
}  // namespace

const std::vector<DungeonSelectMapFlickController::ArrowRow>& DungeonSelectMapFlickController::arrowTable() {
    // Grid y grows downwards, so the up arrow looks at (0, -1). A tap acts as the opposite flick:
    // the left arrow stands for a finger moving right.
    static const std::vector<ArrowRow> rows = {
        {Arrow::LEFT, Vec2(-1, 0), -90, Flick::RIGHT},
        {Arrow::UP, Vec2(0, -1), 0, Flick::DOWN},
        {Arrow::RIGHT, Vec2(1, 0), 90, Flick::LEFT},
        {Arrow::DOWN, Vec2(0, 1), 180, Flick::UP},
    };
    return rows;
}

// A finger moving left brings the neighbour at (1, 0), and the map slides
// the way the finger went: the neighbour comes in from the left.
const std::vector<DungeonSelectMapFlickController::FlickRow>& DungeonSelectMapFlickController::flickTable() {
    // Must stay the mirror of arrowTable(): the right arrow names the left flick, and the left
    // flick names the right arrow with the same offset (1, 0). If they differed, an arrow would
    // announce one map and a flick would open another.
    static const std::vector<FlickRow> rows = {
        {Flick::LEFT, Vec2(1, 0), Arrow::RIGHT},
        {Flick::UP, Vec2(0, 1), Arrow::DOWN},
        {Flick::RIGHT, Vec2(-1, 0), Arrow::LEFT},
        {Flick::DOWN, Vec2(0, -1), Arrow::UP},
    };
    return rows;
}

// ---------------------------------------------------------------- the arrow

DungeonSelectMapFlickController::MapExistArrow* DungeonSelectMapFlickController::MapExistArrow::create(
    ArrowDirType direction) {
    auto* arrow = new MapExistArrow();
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(ARROW_FRAME);
    // A missing picture still gives an arrow object, because CheckFlick needs its shown flag:
    // without the object, flicks in that direction would be refused as well.
    if (!frame) ENGINE_LOGW("DungeonSelectFlick", "no sprite frame '%s': an empty arrow", ARROW_FRAME);
    if (!(frame ? arrow->initWithSpriteFrame(frame) : arrow->Sprite::init())) return nullptr;
    arrow->setName(ARROW_FRAME);
    arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
    arrow->_direction = direction;
    return arrow;
}

// ---------------------------------------------------------------- the controller

DungeonSelectMapFlickController* DungeonSelectMapFlickController::create(DungeonSelectScene* scene) {
    auto* controller = new DungeonSelectMapFlickController();
    if (!autoreleasedIf(controller, controller->init())) return nullptr;
    controller->_scene = scene;
    return controller;
}

bool DungeonSelectMapFlickController::Init(const Vec2& uiPosition, const Size& size) {
    setAnchorPoint(Vec2(0, 1));
    setPositionUI(uiPosition);
    setContentSize(size);
    if (TouchComponent* touch = addComponent(std::function<void()>())) {
        // The map's own drag handling needs the same touches, so they are passed on.
        touch->setSwallowTouches(false);
        touch->onBegan = [this, touch] { onTouchStart(touch->getTouchBeganLocation()); };
        touch->onMoveEnded = [this](Touch* current, Touch*) {
            if (current) onTouchEnd(current->getLocationInView());
        };
    }
    _arrows.clear();
    const std::vector<ArrowRow>& rows = arrowTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        MapExistArrow* arrow = MapExistArrow::create(rows[i].direction);
        if (!arrow) continue;
        const Size half(arrow->getContentSize().width / 2, arrow->getContentSize().height / 2);
        const Placement& place = kPlacements[i];
        // In a 640 x 960 controller with a 40 x 40 picture, the right arrow stands at (640 - 20,
        // 480), its outer edge flush with the controller's.
        arrow->setPosition(place.edge.x * size.width + place.inset.x * half.width,
                           place.edge.y * size.height + place.inset.y * half.height);
        arrow->setRotation(rows[i].rotation);
        if (TouchComponent* touch = arrow->addComponent([this, arrow] { onTapArrow(arrow); }))
            touch->setSwallowTouches(false);
        addChild(arrow);
        _arrows.pushBack(arrow);
    }
    return true;
}

DungeonSelectMapFlickController::MapExistArrow* DungeonSelectMapFlickController::getArrow(
    MapExistArrow::ArrowDirType direction) const {
    for (MapExistArrow* arrow : _arrows) {
        if (arrow->getDirection() == direction) return arrow;
    }
    return nullptr;
}

void DungeonSelectMapFlickController::Setup(AreaMst* area) {
    // An unknown area or parent leaves the earlier state and arrows as they were.
    if (!area) return;
    AreaMst* parent = AreaMstList::shared()->getObject(area->getParentAreaID());
    if (!parent) return;
    _flick = parent->IsInAreaType(AREA_TYPE_GRID);
    // Siblings are of the area's own type under the same parent. Outside a grid the old list may
    // remain, but with _flick false it is not used for flicks.
    if (_flick) _siblings = AreaMstList::shared()->getActiveList(area->getAreaType(), parent->getAreaID());
    _current = area;
    // Comes last, as it reads _flick, _siblings and _current.
    UpdateFlickArrowSprites();
}

void DungeonSelectMapFlickController::DisableAllFlickArrow() {
    for (MapExistArrow* arrow : _arrows) {
        // Visibility is what the player sees, while the shown flag is what CheckFlick and
        // onTapArrow test; the two have to change together.
        arrow->setVisible(false);
        arrow->setShown(false);
    }
}

void DungeonSelectMapFlickController::StartFlickMap() {
    // No arrow stays shown, so no flick counts during the slide.
    DisableAllFlickArrow();
    // Also keeps UpdateFlickArrowSprites from bringing the arrows back before the next Setup.
    _flick = false;
}

void DungeonSelectMapFlickController::UpdateFlickArrowSprites() {
    DisableAllFlickArrow();
    if (!_flick) return;
    for (const ArrowRow& row : arrowTable()) {
        if (!GetAdjacentMapAreaMst(_current.get(), row.offset)) continue;
        if (MapExistArrow* arrow = getArrow(row.direction)) {
            arrow->setVisible(true);
            arrow->setShown(true);
        }
    }
}

AreaMst* DungeonSelectMapFlickController::GetAdjacentMapAreaMst(AreaMst* area, const Vec2& offset) const {
    if (!area) return nullptr;
    AreaMst* parent = AreaMstList::shared()->getObject(area->getParentAreaID());
    if (!parent || !parent->IsInAreaType(AREA_TYPE_GRID)) return nullptr;
    // From grid cell (2, 1) the right arrow's offset (1, 0) looks for a sibling at (3, 1). The
    // comparison is exact, which suits whole-numbered cells.
    const Vec2 wanted = area->getImgPos() + offset;
    for (AreaMst* sibling : _siblings) {
        if (sibling->getImgPos().x == wanted.x && sibling->getImgPos().y == wanted.y) return sibling;
    }
    return nullptr;
}

bool DungeonSelectMapFlickController::CheckFlick(const FlickDir& dir) const {
    if (!_flick) return false;
    for (const FlickRow& row : flickTable()) {
        if (row.flick != dir) continue;
        // Relies on the arrow state from the last update instead of searching the siblings again.
        const MapExistArrow* arrow = getArrow(row.arrow);
        return arrow && arrow->isShown();
    }
    return false;
}

void DungeonSelectMapFlickController::OnFlick(const FlickDir& dir) {
    if (!CheckFlick(dir)) return;
    for (const FlickRow& row : flickTable()) {
        if (row.flick != dir) continue;
        AreaMst* neighbour = GetAdjacentMapAreaMst(_current.get(), row.offset);
        // The offset goes along with the neighbour so that the scene knows on which side of the
        // grid it lies.
        if (neighbour && _scene) _scene->onFlickMap(neighbour, row.offset);
        return;
    }
}

void DungeonSelectMapFlickController::onTouchStart(const Vec2& viewPoint) {
    _start = viewPoint;
    _last = viewPoint;
}

bool DungeonSelectMapFlickController::onTouchEnd(const Vec2& viewPoint, FlickDir* found) {
    _last = viewPoint;
    const Vec2 d = viewPoint - _start;
    // A movement that stays within the threshold on both axes is no flick.
    if (std::fabs(d.x) <= FLICK_THRESHOLD && std::fabs(d.y) <= FLICK_THRESHOLD) return false;
    FlickDir dir;
    // The longer axis decides: (-80, 30) is LEFT. Equal lengths count as vertical, and a negative
    // y is UP, as view coordinates grow downwards.
    if (std::fabs(d.x) > std::fabs(d.y)) dir = d.x < 0 ? FlickDir::LEFT : FlickDir::RIGHT;
    else dir = d.y < 0 ? FlickDir::UP : FlickDir::DOWN;
    if (found) *found = dir;
    // The result is true for any recognised flick, even when OnFlick finds no shown arrow and does
    // nothing.
    OnFlick(dir);
    return true;
}

void DungeonSelectMapFlickController::onTapArrow(MapExistArrow* arrow) {
    // A tap on an arrow that is not shown, as during a slide, does nothing.
    if (!arrow || !arrow->isShown()) return;
    for (const ArrowRow& row : arrowTable()) {
        if (row.direction == arrow->getDirection()) {
            OnFlick(row.flick);
            return;
        }
    }
}
