/*
 * Builds one area's dungeon map and drives the reveal of new plates on it. Init loads the picture
 * first, then places the plates, then draws the arrows, since routes look up their plates in
 * _chips and measure from their positions. A plate with a NEXT or NEW badge that the scene has not
 * yet recorded starts transparent; the last arrow of a route into it, or the map itself, calls
 * StartAppearAnim, and the plate tells the scene once it has faded in. Until onUpdate finds no
 * plate still appearing, the map's _appearing flag blocks drags and dungeon selection.
 */
#include "quest/DungeonSelectMap.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "quest/DungeonSelectScene.h"
#include "quest/MissionUtils.h"
#include "scene/GameScene.h"
#include "texture/Texture2D.h"
#include "ui/LayoutCheck.h"
#include "ui/StringLabel.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {
constexpr const char* kTag = "DungeonSelectMap";
constexpr const char* kAnimePackages[] = {"spritestudio/common/common.ssbp", "add_dungeon.ssbp", "next.ssbp"};
constexpr float kPi = 3.14159265358979f;

// The signed angle in degrees that turns v onto (0, -1), the way the route
// arrow's picture points (clockwise positive, as node rotations go).
float rotationTowardsDown(const Vec2& v) { return std::atan2(-v.x, -v.y) * 180.0f / kPi; }

// Measured from a throwaway sprite. A missing frame gives (0, 0), which CreateArrow takes as the
// sign to draw no arrows and which puts the side points right on the plate's edges.
Size arrowSize() {
    GameSprite* probe = GameSprite::createWithSpriteFrameName(DungeonSelectMap::ARROW_FRAME);
    return probe ? probe->getContentSize() : Size(0, 0);
}
}  // namespace

// ---------------------------------------------------------------- the chip

DungeonSelectMap::DungeonMapChip::DungeonMapChip() {
    // The packages go into the shared list before makePlayer is called, because Init asks for its
    // players by package name, such as "next" or "common".
    SSAnimeList* list = SSAnimeList::shared();
    for (const char* package : kAnimePackages) list->addResource(FilePath(package));
}

DungeonSelectMap::DungeonMapChip::~DungeonMapChip() {
    // Takes the chip's players out of the shared list, as the add animation's end callback
    // captures this chip and must not run once the chip is gone.
    for (const RefPtr<SSAnime>& player : _players) SSAnimeList::shared()->removeAnime(player.get());
}

DungeonSelectMap::DungeonMapChip* DungeonSelectMap::DungeonMapChip::create() {
    // Runs the node's own init() alone; the plate stays blank until the caller runs Init with its
    // dungeon.
    auto* chip = new DungeonMapChip();
    return autoreleasedIf(chip, chip->init());
}

SSAnime* DungeonSelectMap::DungeonMapChip::makePlayer(const std::string& package, const std::string& animation,
                                                      int loop) {
    SSAnimeList* list = SSAnimeList::shared();
    // A null result means that the list made no player or that the animation turned out invalid,
    // in which case the player is taken out of the list again. Init then carries on without that
    // animation.
    SSAnime* player = list->addPlayerRemoveFromLayer(package, animation, -1, loop, 0, 0);
    if (!player) return nullptr;
    player->update(0);  // started now, so a missing animation is known at once
    if (!player->isValid()) {
        list->removeAnime(player);
        return nullptr;
    }
    // The destructor walks these references, and they keep the raw _stateAnime and _addAnime
    // pointers valid before the players become children.
    _players.emplace_back(player);
    return player;
}

bool DungeonSelectMap::DungeonMapChip::Init(AreaMst* dungeon, DungeonSelectScene* scene) {
    if (!dungeon) return false;
    _dungeon = dungeon;
    _scene = scene;
    _areaID = dungeon->getAreaID();
    GameSprite* background = GameSprite::createWithSpriteFrameName(PLATE_FRAME);
    const Size size = background->getContentSize();
    // The size is set before the hidden case returns, because routes that end at a hidden waypoint
    // still compute their side points from it. For such a chip the background sprite serves only
    // to be measured.
    setContentSize(size);
    if (dungeon->getDispType() == DISP_TYPE_HIDDEN) {
        _hidden = true;
        return true;
    }
    background->setName(PLATE_FRAME);
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    addChild(background);
    GameSprite* decoration = GameSprite::createWithSpriteFrameName(DECORATION_FRAME);
    decoration->setName(DECORATION_FRAME);
    decoration->setAnchorPoint(Vec2(0, 0));
    decoration->setPosition(0, 0);
    addChild(decoration);
    if (StringLabel* name = StringLabel::init(dungeon->getName(), Color3B(255, 255, 255), 5, NAME_FONT_SIZE)) {
        name->setName("name");
        name->setAnchorPoint(Vec2(0.5f, 0.5f));
        name->setPosition(size.width / 2, size.height / 2);
        addChild(name);
    }

    // Only the NEXT and NEW states make a badge animation, and only a plate with a badge can
    // appear later on: a cleared or completed plate gets a still label and is opaque from the
    // start.
    const int state = MissionUtils::GetClearStateOfAreaMst(dungeon);
    switch (state) {
    case MissionUtils::CLEAR_STATE_NEXT:
        _stateAnime = makePlayer("next", "next/anime", -1);
        if (_stateAnime) _stateAnime->setPosition(NEXT_X, size.height);
        break;
    case MissionUtils::CLEAR_STATE_NEW:
        _stateAnime = makePlayer("common", "new/anime", -1);
        if (_stateAnime) _stateAnime->setPosition(NEW_X, size.height);
        break;
    case MissionUtils::CLEAR_STATE_CLEAR:
    case MissionUtils::CLEAR_STATE_COMPLETE: {
        const char* frame = state == MissionUtils::CLEAR_STATE_COMPLETE ? COMPLETE_FRAME : CLEAR_FRAME;
        _clearLabel = GameSprite::createWithSpriteFrameName(frame);
        _clearLabel->setName(frame);
        _clearLabel->setAnchorPoint(Vec2(0, 0.5f));
        _clearLabel->setPosition(LABEL_X, size.height);
        addChild(_clearLabel);
        break;
    }
    default:
        break;
    }
    if (!_stateAnime) return true;
    // Without a scene there is no record of past reveals, so the plate counts as not yet revealed.
    if (!_scene || !_scene->IsAlreadyPlayDungeonAppearAnim(_areaID)) {
        // Opacity must cascade, as the chip draws nothing itself: the background, decoration and
        // name are children and would stay visible while the chip is at opacity 0.
        setCascadeOpacityEnabled(true);
        setOpacity(0);
        _stateAnime->setVisible(false);
        _appearing = true;
    }
    addChild(_stateAnime);
    if (!_appearing) return true;
    _addAnime = makePlayer("add_dungeon", "add_dungeon/anime", 1);
    if (_addAnime) {
        // Held until the appearance plays it.
        _addAnime->stop();
        _addAnime->setVisible(false);
        _addAnime->setPosition(size.width / 2, size.height / 2);
        // The appearance's ring plays over the plate it brings in.
        for (Node* part : _addAnime->getChildren()) part->addLayoutMarks(layout_marks::ON_PURPOSE);
        // The badge stays hidden until this animation ends. If the animation could not be made,
        // StartAppearAnim shows the badge itself.
        _addAnime->setPlayEndCallback([this](ss::Player*) {
            if (_stateAnime) _stateAnime->setVisible(true);
        });
        addChild(_addAnime);
    }
    return true;
}

void DungeonSelectMap::DungeonMapChip::StartAppearAnim() {
    // Two routes may lead here: the first reveal wins.
    if (!_appearing || _appearStarted) return;
    // _appearing cannot serve as the guard, because it stays true through the 0.8-second fade: a
    // second route's callback in that time would restart the fade and the sound.
    _appearStarted = true;
    setOpacity(0);
    if (_stateAnime) _stateAnime->setVisible(false);
    // The reveal is recorded with the scene at the end of the fade, so one that is cut short is
    // not counted as played. Clearing _appearing here is also what lets the map's onUpdate release
    // its lock.
    runAction(Sequence::create(FadeTo::create(APPEAR_SECONDS, 255), CallFunc::create([this] {
                                   _appearing = false;
                                   if (_scene) _scene->AddAlreadyPlayDungeonAppearAnim(_areaID);
                               })));
    if (_addAnime) {
        _addAnime->setVisible(true);
        _addAnime->repeatPlay();
    } else if (_stateAnime) {
        _stateAnime->setVisible(true);
    }
    GameScene::playSe(APPEAR_SE, true);
}

bool DungeonSelectMap::DungeonMapChip::isAddAnimePlaying() const { return _addAnime && _addAnime->isPlaying(); }

void DungeonSelectMap::DungeonMapChip::FinishAddAnime() {
    // Shown here directly, since the animation is cut off before it reaches its own end.
    if (_stateAnime) _stateAnime->setVisible(true);
    if (!_addAnime) return;
    _addAnime->stop();
    _addAnime->setVisible(false);
}

// ---------------------------------------------------------------- the arrows

DungeonSelectMap::DungeonPlateArrowCreater* DungeonSelectMap::DungeonPlateArrowCreater::create(DungeonMapChip* chip) {
    // The side points below treat the chip's position as its top-left corner, so any other anchor
    // would put the arrows off the plate. CreateMapChips sets this anchor on its plates.
    if (!chip || chip->getAnchorPoint() != Vec2(0, 1)) return nullptr;
    auto* creater = new DungeonPlateArrowCreater();
    creater->autorelease();
    creater->_chip = chip;
    const Size arrow = arrowSize();
    const float aw = arrow.width / 2, ah = arrow.height / 2;
    const float x = chip->getPositionX(), y = chip->getPositionY();
    const float w = chip->getContentSize().width, h = chip->getContentSize().height;
    // Each point lies half an arrow outside the middle of its edge, so the arrow touches the plate
    // without covering it. A plate of 80 x 41 at (100, 200) with a 20 x 10 arrow gives left (90,
    // 180), top (140, 205), right (190, 180) and bottom (140, 154); y grows upwards here.
    creater->_sides[0] = Vec2(x - aw, y - std::floor(h / 2));
    creater->_sides[1] = Vec2(x + std::floor(w / 2), y + ah);
    creater->_sides[2] = Vec2(x + w + aw, y - std::floor(h / 2));
    creater->_sides[3] = Vec2(x + std::floor(w / 2), y - h - ah);
    return creater;
}

Vec2 DungeonSelectMap::DungeonPlateArrowCreater::GetSidePoint(int side) const {
    // Sides count from 1 and the array from 0, so side 3 reads _sides[2]. The side numbers come
    // from the route data, hence the range check.
    if (side < SIDE_LEFT || side > SIDE_BOTTOM) return Vec2(0, 0);
    return _sides[side - 1];
}

void DungeonSelectMap::DungeonPlateArrowCreater::CreateArrow(DungeonPlateArrowCreater* from,
                                                            DungeonPlateArrowCreater* to,
                                                            const AreaMst::AreaMstArrowInfo& entry, Node* map) {
    if (!from || !to || !map) return;
    const Vec2 start = from->GetSidePoint(entry.from);
    const Vec2 end = to->GetSidePoint(entry.to);
    // The base distance between arrow centres along the route: a picture 20 high gives 36.
    const float c = SPACING_HEIGHTS * arrowSize().height;
    std::vector<Vec2> points;
    float rotation = 0;
    if (c <= 0) {
        // No arrow picture: a spacing of 0 would never end, so no arrows.
        ENGINE_LOGW(kTag, "no \"%s\" of some height: the route from dungeon %d has no arrows", ARROW_FRAME,
                    from->_chip->getAreaID());
    } else {
        const Vec2 d = end - start;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length > 0) {
            const Vec2 n(d.x / length, d.y / length);
            // A route running right has n = (1, 0), which gives -90 degrees: the picture that
            // points down is turned counterclockwise to point right.
            rotation = rotationTowardsDown(n);
            // Spreads the remainder so that the steps end exactly at the far plate. With c = 36
            // and a length of 200, free is 164, count is 4 and gap is (164 - 144) / 5 = 4, so
            // arrows stand at 0, 40, 80, 120 and 160, and the end arrow at 200. A route shorter
            // than c gets a count of 0 and keeps just its start and end.
            const float free = std::fabs(length - c);
            const int count = static_cast<int>(std::floor(free / c));
            const float gap = (free - count * c) / (count + 1);
            Vec2 point = start;
            points.push_back(point);
            for (int i = 0; i < count; ++i) {
                point = point + n * (c + gap);
                points.push_back(point);
            }
        }
        // Ends that coincide have no direction: the end arrow alone.
        if (!to->_chip->isHidden()) points.push_back(end);
    }
    for (const Vec2& point : points) {
        GameSprite* arrow = GameSprite::createWithSpriteFrameName(ARROW_FRAME);
        arrow->setName(ARROW_FRAME);
        arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
        arrow->setPosition(point);
        arrow->setRotation(rotation);
        // Arrows are children of the map, not of the plate, because the side points are in the
        // map's space. Z_ARROW keeps them under the plates.
        map->addChild(arrow, Z_ARROW);
        from->_arrows.pushBack(arrow);
    }
    from->SetupAppearAnimation(to);
}

void DungeonSelectMap::DungeonPlateArrowCreater::SetupAppearAnimation(DungeonPlateArrowCreater* to) {
    // Routes to a plate that is already there keep their arrows fully visible from the start.
    if (!to || !to->_chip->isAppearing()) return;
    // The callback below holds this reference, so the plate still exists when the last arrow has
    // faded in.
    RefPtr<DungeonMapChip> chip = to->_chip;
    // With no arrow to carry the callback, the plate has to be started here.
    if (_arrows.empty()) {
        chip->StartAppearAnim();
        return;
    }
    const size_t last = _arrows.size() - 1;
    for (size_t i = 0; i < _arrows.size(); ++i) {
        GameSprite* arrow = _arrows.at(i);
        arrow->stopAllActions();
        arrow->setOpacity(0);
        // Each arrow starts 0.075 seconds after the one before it: the fifth waits 0.3 seconds,
        // fades for 0.15 and is done at 0.45, which is when the plate's turn comes if it is the
        // last.
        std::vector<FiniteTimeAction*> steps = {DelayTime::create(ARROW_DELAY * static_cast<float>(i)),
                                                FadeTo::create(ARROW_FADE_SECONDS, 255)};
        if (i == last) steps.push_back(CallFunc::create([chip] { chip->StartAppearAnim(); }));
        arrow->runAction(Sequence::create(steps));
    }
}

// ---------------------------------------------------------------- the map

DungeonSelectMap* DungeonSelectMap::create() {
    auto* map = new DungeonSelectMap();
    return map->Sprite::init() ? map : nullptr;
}

DungeonSelectMap::DungeonMapChip* DungeonSelectMap::getChip(int areaId) const {
    auto it = _chips.find(areaId);
    return it == _chips.end() ? nullptr : it->second.get();
}

bool DungeonSelectMap::Init(DungeonSelectScene* scene, AreaMst* world, AreaMst* area, const Size& viewSize,
                            const Vec2& viewOrigin, const Rect& viewRect) {
    if (!world || !area) return false;
    _scene = scene;
    _world = world;
    _area = area;
    // Without this flag onDragMoved and AdjustPositionByMissionProgress leave the map where
    // InitDungeonMap put it.
    _scroll = area->IsInAreaType(AREA_TYPE_DRAGGABLE);
    _dungeons = AreaMstList::shared()->getActiveList(AreaMst::AREA_TYPE_DUNGEON, area->getAreaID());
    AreaMstList::shared()->SortDispOrder(_dungeons, true);
    if (!InitDungeonMap(viewSize, viewOrigin, viewRect)) return false;
    CreateMapChips();
    CreateDungeonDestinationArrows();
    return true;
}

bool DungeonSelectMap::InitDungeonMap(const Size& viewSize, const Vec2& viewOrigin, const Rect& viewRect) {
    // Only the first image is used. An absent, empty or unloadable name falls back to the gold
    // background, and _picture keeps the name of whichever was chosen.
    const std::vector<std::string>& images = _area->getImages();
    Texture2D* texture = nullptr;
    if (!images.empty() && !images.front().empty()) {
        texture = CommonUtils::getTextureForCpk(images.front());
        if (texture) _picture = images.front();
    }
    if (!texture) {
        ENGINE_LOGW(kTag, "area %d has no map picture: the gold background instead", _area->getAreaID());
        texture = CommonUtils::getTextureForCpk(FALLBACK_PICTURE);
        _picture = FALLBACK_PICTURE;
    }
    if (!texture || !initWithTexture(texture)) {
        ENGINE_LOGW(kTag, "area %d: neither its map picture nor \"%s\" can be shown", _area->getAreaID(),
                    FALLBACK_PICTURE);
        return false;
    }
    const Size size = getContentSize();
    // A map taller or wider than the screen is dragged: the screen's edges cut it.
    addLayoutMarks(layout_marks::ON_PURPOSE);
    setAnchorPoint(Vec2(0, 1));
    // Centred across the view, with the bottom edges aligned. UI positions run downwards from the
    // top, so a map of 1200 in a view of 960 starts at y = -240.
    setPositionUI(viewOrigin.x + (viewSize.width - size.width) / 2, viewSize.height - size.height);
    if (TouchComponent* touch = addComponent(std::function<void()>())) {
        // Plates on the map and other listeners need the same touches, so the drag must not
        // consume them.
        touch->setSwallowTouches(false);
        touch->onBegan = [this, touch] { onDragBegan(touch->getTouchBeganLocation()); };
        touch->onMoved = [this](Touch* current, Touch*) {
            if (current) onDragMoved(current->getLocationInView());
        };
    }
    // Bounds for the top-left corner that leave no gap beside the picture: a map 1000 wide in a
    // view 640 wide at origin 0 may move between x = -360 and x = 0. The vertical bounds come from
    // viewRect instead of the whole view.
    _minX = viewOrigin.x + (viewSize.width - size.width);
    _minY = viewRect.getMaxY() - size.height;
    _maxX = viewOrigin.x;
    _maxY = viewRect.getMinY();
    return true;
}

void DungeonSelectMap::CreateMapChips() {
    _appearingChips.clear();
    _appearing = false;
    for (AreaMst* dungeon : _dungeons) {
        DungeonMapChip* chip = DungeonMapChip::create();
        if (!chip) continue;
        chip->setAnchorPoint(Vec2(0, 1));
        if (!chip->Init(dungeon, _scene)) continue;
        const Size size = chip->getContentSize();
        const Vec2 centre = dungeon->getPos();
        // The dungeon's position is the plate's centre, while the chip is anchored at its
        // top-left: a centre of (300, 200) and a plate of 160 x 60 give (220, 170).
        chip->setPositionUI(centre.x - size.width / 2, centre.y - size.height / 2);
        addChild(chip, Z_CHIP);
        if (!chip->isHidden()) {
            if (TouchComponent* touch = chip->addComponent([this, chip] { onTapChip(chip); }))
                touch->setSwallowTouches(false);
        }
        auto old = _chips.find(chip->getAreaID());
        if (old != _chips.end()) old->second->removeFromParent();
        _chips[chip->getAreaID()] = chip;
        if (chip->isAppearing()) {
            _appearing = true;
            _appearingChips.emplace_back(chip);
        }
    }
}

void DungeonSelectMap::CreateDungeonDestinationArrows() {
    _creaters.clear();
    // Collects the plates that a drawn route ends at, so that the loop at the end can start the
    // ones left over.
    std::vector<DungeonMapChip*> reached;
    for (AreaMst* dungeon : _dungeons) {
        DungeonMapChip* chip = getChip(dungeon->getAreaID());
        if (!chip) continue;
        const std::vector<AreaMst::AreaMstArrowInfo>& arrows = dungeon->getArrows();
        if (chip->isAppearing() && (arrows.empty() || dungeon->getDispOrder() == 1)) chip->StartAppearAnim();
        DungeonPlateArrowCreater* from = DungeonPlateArrowCreater::create(chip);
        if (!from) continue;
        _creaters.pushBack(from);
        for (const AreaMst::AreaMstArrowInfo& entry : arrows) {
            // A route may name a dungeon that has no plate on this map; it is skipped and does not
            // count as reaching anything.
            DungeonMapChip* other = getChip(entry.value);
            if (!other) continue;
            // This creater only supplies the end point. The arrows made for the route are kept by
            // the one it starts from.
            DungeonPlateArrowCreater* to = DungeonPlateArrowCreater::create(other);
            if (!to) continue;
            _creaters.pushBack(to);
            DungeonPlateArrowCreater::CreateArrow(from, to, entry, this);
            reached.push_back(other);
        }
    }
    // An appearing plate no route leads to would wait for ever and keep the
    // whole map from taking taps: it appears at once.
    for (const RefPtr<DungeonMapChip>& chip : _appearingChips) {
        if (std::find(reached.begin(), reached.end(), chip.get()) == reached.end()) chip->StartAppearAnim();
    }
}

void DungeonSelectMap::onUpdate() {
    if (!_appearing) return;
    // One plate still appearing is enough to keep the whole map locked.
    for (const RefPtr<DungeonMapChip>& chip : _appearingChips) {
        if (chip->isAppearing()) return;
    }
    _appearing = false;
    _appearingChips.clear();
}

void DungeonSelectMap::MoveMap(const Vec2& delta, const Vec2& position) {
    Vec2 target = position;
    // A map already outside its bounds may move back without a jump: with _maxX = 0, a target of
    // 12 is cut to 0 when delta.x is 5 but stays 12 when delta.x is -5.
    if (target.x > _maxX && delta.x > 0) target.x = _maxX;
    if (target.x < _minX && delta.x < 0) target.x = _minX;
    if (target.y > _maxY && delta.y > 0) target.y = _maxY;
    if (target.y < _minY && delta.y < 0) target.y = _minY;
    setPositionUI(target);
}

void DungeonSelectMap::AdjustPositionByMissionProgress() {
    if (!_scroll || _dungeons.empty()) return;
    // Picks the dungeon with the highest display order; on a tie the earlier one in the list
    // stays.
    AreaMst* last = _dungeons.at(0);
    for (AreaMst* dungeon : _dungeons) {
        if (dungeon->getDispOrder() > last->getDispOrder()) last = dungeon;
    }
    const Size size = getContentSize();
    // Shifts the map by the plate's distance from the picture's centre: on a 1000 x 800 map a
    // plate at (700, 300) gives (-200, 100). MoveMap then holds the result at the bounds.
    const Vec2 delta(size.width / 2 - last->getPos().x, size.height / 2 - last->getPos().y);
    MoveMap(delta, getPositionUI() + delta);
}

void DungeonSelectMap::StartFlickMove(const Vec2& delta) {
    // The flag stops onDragMoved from setting a position while the slide is running, as the two
    // would pull the map in different directions.
    _flickMoving = true;
    runAction(Sequence::create(MoveBy::create(FLICK_MOVE_SECONDS, delta),
                               CallFunc::create([this] { _flickMoving = false; })));
}

void DungeonSelectMap::onDragBegan(const Vec2& viewPoint) { _lastTouch = viewPoint; }

void DungeonSelectMap::onDragMoved(const Vec2& viewPoint) {
    if (_appearing || _flickMoving || !_scroll) return;
    const Vec2 delta = viewPoint - _lastTouch;
    MoveMap(delta, getPositionUI() + delta);
    _lastTouch = viewPoint;
}

void DungeonSelectMap::onTapChip(DungeonMapChip* chip) {
    if (!chip) return;
    // Tested before the map's lock, so a plate that has faded in can have its animation skipped
    // while others still appear. This tap is used up by the skip; choosing the dungeon takes
    // another.
    if (!chip->isAppearing() && chip->isAddAnimePlaying()) {
        chip->FinishAddAnime();
        return;
    }
    if (_appearing) return;
    if (_scene) _scene->onSelectedDungeon(chip->getDungeon());
}
