/*
 * Runs a world selection screen: a picture of the chosen world, a turning gate, and a looping band
 * of plates that is moved by swipes or arrows. The index of the band's main plate is turned into a
 * world id through _plateWorlds, and from there into that world's picture. onUpdate compares the
 * band's movement with the fades of a white light sprite and swaps pictures behind it. A tap on a
 * resting band locks it and moves the state from idle to warping, then to finished when the warp
 * animation ends or a second tap cuts it short. Animation players live in a shared list, so the
 * part and its arrows must take theirs out again when destroyed.
 */
#include "quest/WorldSelectGateUI.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "master/AreaMst.h"
#include "nodes/ClippingNode.h"
#include "nodes/NodeGrid.h"
#include "player/UserState.h"
#include "quest/MissionUtils.h"
#include "quest/NodeHorizontalScroll.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "WorldSelectGate";
constexpr const char* kContentsSize = "ui_parts_contents_size";
constexpr const char* kGateBase = "warp_gate_base";
constexpr const char* kTextFrame = "gate_text_frame";
constexpr const char* kVisionPlace = "world_vision";

// The packages the part plays from, registered once each.
const char* const kPackages[] = {"warp_gate.ssbp", "spritestudio/common/common.ssbp", "next.ssbp"};

// Animations of the gate package and their loop settings (0 endless).
struct GateAnime {
    const char* name;
    int loop;
};
constexpr GateAnime kGateRotation{"gate_rotation/anime", 0};
constexpr GateAnime kGateRotationFx{"gate_rotation_fx/anime", 0};
constexpr GateAnime kWarp{"warp/anime", 1};
constexpr GateAnime kInterface{"interface/anime", 0};
constexpr GateAnime kCursor{"cursor_r/anime", 0};
constexpr int kDestinationLoop = 1;

struct Destination {
    int worldId;
    const char* anime;
};
constexpr Destination kDestinations[] = {{101, "destination_3/anime"}, {102, "destination_2/anime"},
                                         {103, "destination_5/anime"}, {104, "destination_1/anime"},
                                         {105, "destination_4/anime"}};
// This is also the animation of world 101, so a world without a row above looks like that one.
constexpr const char* kOtherDestination = "destination_3/anime";

// The clear-state badges of a plate: package, animation and place.
struct StateBadge {
    int state;
    const char* package;
    const char* anime;
    float x;
};
// A state with no row here gets no badge. x counts from the plate's left edge, and the badge
// always stands at the height of the plate's top edge.
constexpr StateBadge kStateBadges[] = {{MissionUtils::CLEAR_STATE_NEXT, "next", "next/anime", 56},
                                       {MissionUtils::CLEAR_STATE_NEW, "common", "new/anime", 46}};

// The interface animation is cut 14 units in from each side of the plate.
constexpr float kInterfaceInset = 14;

// z orders inside the part
constexpr int kZVision = 0, kZGate = 1, kZGateFx = 3, kZScroll = 4, kZClip = 5, kZDestination = 6, kZArrow = 7,
              kZWarp = 8;

// The static inside the function is made on first use and shared by all gate parts. It stays
// empty, meaning the game's own random numbers, until setRandomSource fills it.
WorldSelectGateUI::FloatDraw& floatDraw() {
    static WorldSelectGateUI::FloatDraw draw;
    return draw;
}
WorldSelectGateUI::IntDraw& intDraw() {
    static WorldSelectGateUI::IntDraw draw;
    return draw;
}

// A player of the package not on any layer, started; null when it cannot play.
SSAnime* startedPlayer(const std::string& package, const std::string& anime, int loop) {
    // The list knows the player from here on, so one that turns out invalid must be removed from
    // it again before null is returned. The caller places the player under a node and has to see
    // to its removal later, through _created or as the arrow does in its destructor.
    SSAnimeList* list = SSAnimeList::shared();
    SSAnime* player = list->addPlayerRemoveFromLayer(package, anime, -1, loop, 0, 0);
    if (!player) return nullptr;
    player->update(0);  // starts it now rather than on the list's next step
    if (!player->isValid()) {
        list->removeAnime(player);
        return nullptr;
    }
    return player;
}

}  // namespace

// ---------------------------------------------------------------- tables

const std::vector<std::string>& WorldSelectGateUI::layoutNames() {
    // Holds every layout name this part looks up, since MakeNeedLayoutMap records exactly these
    // for the scene. A layout newly used in the building methods has to be added here too.
    static const std::vector<std::string> names = {kContentsSize, kGateBase, kTextFrame, kVisionPlace};
    return names;
}

const char* WorldSelectGateUI::destinationAnimeName(int worldId) {
    for (const Destination& row : kDestinations) {
        if (row.worldId == worldId) return row.anime;
    }
    return kOtherDestination;
}

// Replaces both sources at once for every gate part. Passing empty functions brings the
// CommonUtils numbers back.
void WorldSelectGateUI::setRandomSource(FloatDraw floatSource, IntDraw intSource) {
    floatDraw() = std::move(floatSource);
    intDraw() = std::move(intSource);
}

float WorldSelectGateUI::drawFloat(float a, float b) {
    return floatDraw() ? floatDraw()(a, b) : CommonUtils::getRandomForFloat(a, b);
}

int WorldSelectGateUI::drawInt(int a, int b) { return intDraw() ? intDraw()(a, b) : CommonUtils::getRandom(a, b); }

// ---------------------------------------------------------------- the vision

WorldSelectGateUI::UIWorldVision* WorldSelectGateUI::UIWorldVision::create(AreaMst* world) {
    if (!world) return nullptr;
    std::string name;
    world->MakeWorldVisionImageName(name);
    // An empty name is never looked up. No name and no texture end the same way: the caller gets
    // null and the world goes without a picture.
    Texture2D* texture = name.empty() ? nullptr : CommonUtils::getTextureForCpk(name);
    if (!texture) {
        ENGINE_LOGW(kTag, "world %d has no vision picture (\"%s\"): it shows none", world->getAreaID(), name.c_str());
        return nullptr;
    }
    auto* vision = new UIWorldVision();
    if (!autoreleasedIf(vision, vision->init())) return nullptr;
    vision->_world = world;
    vision->setAnchorPoint(Vec2(0, 1));
    vision->setPositionUI(0, 0);
    // The picture hangs under a grid node because the wave action bends a grid and not a plain
    // sprite.
    NodeGrid* grid = NodeGrid::create();
    GameSprite* sprite = GameSprite::createWithTexture(texture);
    if (!grid || !sprite) return nullptr;
    sprite->setName(name);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(0, 0);
    grid->addChild(sprite);
    const Size size = sprite->getContentSize();
    // The sprite is centred on the grid's origin, and this shift brings the picture's top-left
    // corner to the vision's origin. A picture of 640 by 400 puts the grid at (320, -200) and
    // covers x 0 to 640 and y 0 down to -400.
    grid->setPosition(size.width / 2, -size.height / 2);
    vision->addChild(grid);
    vision->_grid = grid;
    vision->_sprite = sprite;
    return vision;
}

void WorldSelectGateUI::UIWorldVision::StartWave3DAction() {
    // Both the timer in onUpdate and the end of a fade-in ask for waves. The test lets a running
    // sequence finish instead of laying a second one over it.
    if (!_grid || _grid->getNumberOfRunningActions() > 0) return;
    float total = drawFloat(WAVE_TOTAL_MIN, WAVE_TOTAL_MAX);
    // Drawn once, so all waves of one sequence share the same grid and differ in length and
    // amplitude only.
    const int grid = drawInt(WAVE_GRID_MIN, WAVE_GRID_MAX);
    float amplitude = WAVE_FIRST_AMPLITUDE;
    float seconds = WAVE_FIRST_SECONDS;
    std::vector<FiniteTimeAction*> waves;
    // Waves are added until the drawn total is used up, so the last one may run past it. With a
    // first length of 2 seconds, a step of 0.5 and a total of 5, the rest goes 3, 1, -1.5: three
    // waves of 2, 2 and 2.5 seconds, 6.5 in all. A rest of exactly 0 still adds one more.
    while (total >= 0) {
        // Each second pair of waves lasts a little longer.
        if (!waves.empty() && waves.size() % 2 == 0) seconds += WAVE_SECONDS_STEP;
        waves.push_back(Waves3D::create(seconds, grid, grid, 1, amplitude));
        amplitude += WAVE_AMPLITUDE_STEP;
        total -= seconds;
    }
    if (Sequence* sequence = Sequence::create(waves)) {
        sequence->setTag(WAVE_TAG);
        _grid->runAction(sequence);
    }
}

// ---------------------------------------------------------------- the arrows

WorldSelectGateUI::UIArrowInterface* WorldSelectGateUI::UIArrowInterface::create(
    ArrowType type, std::function<void(ArrowType)> onTap) {
    auto* arrow = new UIArrowInterface();
    if (!autoreleasedIf(arrow, arrow->init())) return nullptr;
    arrow->_type = type;
    arrow->_onTap = std::move(onTap);
    // An arrow whose cursor cannot play is still made and still takes taps; it just shows nothing.
    if (SSAnime* cursor = startedPlayer(PACKAGE, kCursor.name, kCursor.loop)) {
        // Both arrows use the same animation, which points right, so the left one is turned half
        // round.
        if (type == LEFT) cursor->setRotation(180);
        arrow->addChild(cursor);
        arrow->_cursor = cursor;
    }
    auto* touch = GameNode::create();
    // The touch area is a node of its own, a square centred on the arrow's position. It depends
    // neither on the size of the cursor animation nor on whether there is one.
    touch->setContentSize(Size(TOUCH_SIZE, TOUCH_SIZE));
    touch->setAnchorPoint(Vec2(0.5f, 0.5f));
    touch->setPosition(0, 0);
    // The callback holds a bare pointer on purpose of ownership: the touch node is the arrow's
    // child, and a counted reference would make the arrow keep itself alive.
    touch->addComponent([arrow] { arrow->tap(); });
    arrow->addChild(touch);
    arrow->_touchNode = touch;
    return arrow;
}

WorldSelectGateUI::UIArrowInterface::~UIArrowInterface() {
    // The cursor is not in the part's _created list, so the arrow has to remove it from the shared
    // list itself.
    if (_cursor) SSAnimeList::shared()->removeAnime(_cursor.get());
}

void WorldSelectGateUI::UIArrowInterface::tap() {
    if (_onTap) _onTap(_type);
}

// ---------------------------------------------------------------- the part

WorldSelectGateUI::WorldSelectGateUI() {
    // Done in the constructor so that the packages are registered before BuildUI asks for the
    // first player.
    SSAnimeList* list = SSAnimeList::shared();
    for (const char* package : kPackages) list->addResource(FilePath(package));
}

WorldSelectGateUI::~WorldSelectGateUI() {
    // The animation list is shared and outlives the part. Players of the gate, plates and badges
    // were all put in _created when made, and without this loop they would stay in the list.
    SSAnimeList* list = SSAnimeList::shared();
    for (SSAnime* player : _created) list->removeAnime(player);
}

// A world id of 0 means no wish, and CreateUIDestinationPlate then chooses the plate. The scene is
// kept as owner because isOverBackButton asks it for its back button.
WorldSelectGateUI* WorldSelectGateUI::Create(GameScene* scene, int worldId) {
    return createPart(scene, [scene, worldId](WorldSelectGateUI* part) {
        part->_owner = scene;
        part->_initialWorldID = worldId;
    });
}

void WorldSelectGateUI::MakeNeedLayoutMap(UICacheOwner* scene) { recordLayouts(scene, layoutNames()); }

bool WorldSelectGateUI::InnerInit() {
    // A missing size layout does not stop the part. The height set here is used throughout the
    // building methods to turn layout y, counted from the top, into node y.
    if (const LayoutCache* size = needLayout(kContentsSize, "the gate part's size")) setContentSize(size->rect.size);
    _worlds.clear();
    AreaMstList::shared()->MakeActiveAreaMstListOfWorld(_worlds, UserState::shared()->GetSummonerIDOfNowFunctionType());
    return true;
}

void WorldSelectGateUI::BuildUI() {
    // The pictures and plates both come from the _worlds list that InnerInit filled. Since the two
    // are built separately, a world may end up with a picture and no plate, or the other way
    // round.
    CreateUIWorldVision();
    CreateUIGateFrame();
    CreateUIDestinationPlate();
    SetupIntervalOfWaveAnim();
    SetupTouchComponent();
}

void WorldSelectGateUI::CreateUIWorldVision() {
    const LayoutCache* place = needLayout(kVisionPlace, "the world visions");
    if (!place) return;
    const Vec2 point(place->rect.origin.x, getContentSize().height - place->rect.origin.y);
    for (AreaMst* world : _worlds) {
        // A world without a picture is left out here alone: the others keep theirs.
        UIWorldVision* vision = UIWorldVision::create(world);
        if (!vision) continue;
        // Two entries with the same area id would otherwise leave a second picture on the part
        // that the map does not know and onUpdate never hides.
        if (_visions.count(world->getAreaID())) continue;  // the first one wins
        vision->setPosition(point);
        addChild(vision, kZVision);
        _visions[world->getAreaID()] = vision;
    }
    Texture2D* texture = CommonUtils::getTextureForCpk(LIGHT_IMAGE);
    GameSprite* light = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!light) {
        ENGINE_LOGW(kTag, "no \"%s\": the visions change without the white-out", LIGHT_IMAGE);
        return;
    }
    light->setName(LIGHT_IMAGE);
    light->setAnchorPoint(Vec2(0, 1));
    light->setPosition(point);
    // IsExecWhiteOut4ChangeVision reads opacity 0 as a light at rest, so this is also the starting
    // state of the fades.
    light->setOpacity(0);
    // Shares its z order with the pictures and covers them because it is added after them.
    addChild(light, kZVision);
    _light = light;
}

void WorldSelectGateUI::CreateUIGateFrame() {
    // A missing base layout counts as height 0, which puts the gate's centre right at the top
    // margin. With a part 960 high, a margin of 100 and a base 300 high, the centre is at 960 -
    // (100 + 150) = 710.
    const LayoutCache* base = GetLayoutCache(kGateBase);
    const float baseHeight = base ? base->rect.size.height : 0;
    const Vec2 centre(getContentSize().width / 2, getContentSize().height - (GATE_TOP_MARGIN + baseHeight / 2));
    _gateRotation = CreateWarpGateSSAnime(kGateRotation.name, kGateRotation.loop);
    if (_gateRotation) {
        _gateRotation->setPosition(centre);
        _gateRotation->setLocalZOrder(kZGate);
    }
    _gateRotationFx = CreateWarpGateSSAnime(kGateRotationFx.name, kGateRotationFx.loop);
    if (_gateRotationFx) {
        _gateRotationFx->setPosition(centre);
        _gateRotationFx->setLocalZOrder(kZGateFx);
    }
    _warp = CreateWarpGateSSAnime(kWarp.name, kWarp.loop);
    if (_warp) {
        // Laid over the gate's own position so that both share one centre. startedPlayer has
        // already set the animation going, so it is hidden and stopped until StartWarpAnim plays
        // it from the beginning.
        _warp->setPosition(_gateRotation ? _gateRotation->getPosition() : centre);
        _warp->setLocalZOrder(kZWarp);
        _warp->setVisible(false);
        _warp->stop();
    }
}

void WorldSelectGateUI::CreateUIDestinationPlate() {
    const LayoutCache* frame = needLayout(kTextFrame, "the destination plates");
    if (!frame) return;
    const Rect& f = frame->rect;
    const float height = getContentSize().height;
    const float bandY = height - f.origin.y;
    NodeHorizontalScroll* scroll = NodeHorizontalScroll::CreateAutoAdjustScrollLoop();
    if (!scroll) return;
    // The band starts at the screen's left edge, whatever the part's place.
    const float x = static_cast<float>(GameScene::getScreenStartX()) - getPositionX();
    scroll->setPosition(x, bandY);
    // The part's own touch component needs the same touches for its taps and swipes, so the band
    // must let them through.
    scroll->setSwallowTouches(false);
    addChild(scroll, kZScroll);
    _scroll = scroll;

    for (AreaMst* world : _worlds) {
        GameSprite* plate = GameSprite::createWithSpriteFrameName(PLATE_FRAME);
        if (!plate) {
            ENGINE_LOGW(kTag, "no sprite frame \"%s\": world %d gets no plate", PLATE_FRAME, world->getAreaID());
            continue;
        }
        plate->setName(PLATE_FRAME);
        const Size size = plate->getContentSize();
        // The first width is the distance from the band's start to the text frame when the band
        // starts left of the part. With the part at 40 and the screen at 0, x is -40, and a frame
        // at 100 is 40 + 100 = 140 away. The second width is the screen's less the plate's.
        scroll->AddNode(plate, Size(std::fabs(x) + f.origin.x, 0),
                        Size(static_cast<float>(GameScene::getScreenWidth()) - size.width, 0));
        // Pushed together with AddNode, and skipped together with it when the plate has no sprite.
        // The position in _plateWorlds is thus the band's index, and every lookup by index depends
        // on the two staying in step.
        _plateWorlds.push_back(world->getAreaID());
        const Vec2 centre(size.width / 2, size.height / 2);
        if (SSAnime* face = startedPlayer(PACKAGE, kInterface.name, kInterface.loop)) {
            _created.pushBack(face);
            // The clip node stays at the plate's origin, so plate coordinates hold inside it and
            // the animation can use the plate's centre. On a plate 300 wide the visible strip runs
            // from 14 to 286.
            auto* clip = ClippingRectangleNode::create(
                Rect(kInterfaceInset, 0, size.width - 2 * kInterfaceInset, size.height));
            face->setPosition(centre);
            clip->addChild(face);
            plate->addChild(clip, kZClip);
        }
        if (SSAnime* destination = startedPlayer(PACKAGE, destinationAnimeName(world->getAreaID()), kDestinationLoop)) {
            _created.pushBack(destination);
            destination->setPosition(centre);
            plate->addChild(destination, kZDestination);
            _destinations[world->getAreaID()] = destination;
        }
        const int state = MissionUtils::GetClearStateOfAreaMst(world);
        // Keeps the first such world only; later ones still get their badge. A world without a
        // plate was skipped above and is never chosen here.
        if (state == MissionUtils::CLEAR_STATE_NEXT && _nextWorldID == 0) _nextWorldID = world->getAreaID();
        for (const StateBadge& badge : kStateBadges) {
            if (badge.state != state) continue;
            SSAnime* player = startedPlayer(badge.package, badge.anime, 0);
            if (!player) continue;
            _created.pushBack(player);
            player->setPosition(badge.x, size.height);
            plate->addChild(player);
            _badges[world->getAreaID()] = player;
        }
    }
    if (_plateWorlds.empty()) return;

    // The wished world comes first, then the one marked as next, then the last plate. A wished
    // world without a plate gives index 0, so the first plate is shown in that case and not the
    // last.
    int main = static_cast<int>(_plateWorlds.size()) - 1;
    if (_initialWorldID != 0) {
        main = GetListIndexByAreaID(_initialWorldID);
    } else if (_nextWorldID != 0) {
        main = GetListIndexByAreaID(_nextWorldID);
    }
    scroll->SetupDisplayMainIndex(main);

    // With a single plate there is nothing to move to, so both arrow fields stay null.
    if (_plateWorlds.size() < 2) return;
    const float arrowY = bandY - f.size.height / 2;
    struct ArrowPlace {
        UIArrowInterface::ArrowType type;
        float x;
        UIArrowInterface** field;
    };
    // Both arrows sit on the middle line of the text frame, one at its left edge and one at its
    // right. The field pointer stores each in its member, and an arrow that could not be made
    // leaves its member as it was.
    for (const ArrowPlace& place : {ArrowPlace{UIArrowInterface::LEFT, f.origin.x, &_leftArrow},
                                    ArrowPlace{UIArrowInterface::RIGHT, f.origin.x + f.size.width, &_rightArrow}}) {
        UIArrowInterface* arrow =
            UIArrowInterface::create(place.type, [this](UIArrowInterface::ArrowType type) { tapArrow(type); });
        if (!arrow) continue;
        arrow->setPosition(place.x, arrowY);
        addChild(arrow, kZArrow);
        *place.field = arrow;
    }
}

void WorldSelectGateUI::SetupIntervalOfWaveAnim() { _waveTimer = drawFloat(WAVE_INTERVAL_MIN, WAVE_INTERVAL_MAX); }

void WorldSelectGateUI::SetupTouchComponent() {
    TouchComponent* touch = ccsutil::component::add_component<TouchComponent>(this);
    if (!touch) return;
    touch->onPressingChanged = nullptr;
    // Touches are passed on, so that the band can still be dragged and the arrows tapped.
    touch->setSwallowTouches(false);
    // The start point is fetched from the component because this callback brings no touch with it.
    // It is a point in view coordinates, as are the end points handed to touchMoveEnded.
    touch->onBegan = [this, touch] { touchBegan(touch->getTouchBeganLocation()); };
    touch->onMoved = [this](Touch*, Touch*) { touchMoved(); };
    touch->onTap = [this] { touchTapped(); };
    touch->onMoveEnded = [this](Touch* current, Touch*) {
        if (current) touchMoveEnded(current->getLocationInView());
    };
}

// Adds the player at z 0, and the caller then gives it its real order. Entering it in _created is
// what gets it removed with the part.
SSAnime* WorldSelectGateUI::CreateWarpGateSSAnime(const std::string& name, int loop) {
    SSAnime* player = startedPlayer(PACKAGE, name, loop);
    if (!player) return nullptr;
    player->setPosition(0, 0);
    addChild(player, 0);
    _created.pushBack(player);
    return player;
}

// ---------------------------------------------------------------- lookups

int WorldSelectGateUI::GetAreaIDOfMainDispWorld() const {
    if (!_scroll || _plateWorlds.empty()) return 0;
    const int index = _scroll->GetDispMainIndex();
    // 0 stands for no world, both without plates and for an index outside the list.
    return index >= 0 && index < static_cast<int>(_plateWorlds.size()) ? _plateWorlds[static_cast<size_t>(index)]
                                                                         : 0;
}

// An unknown id gives 0, which is also the index of the first plate, so the result does not tell
// whether the id was found.
int WorldSelectGateUI::GetListIndexByAreaID(int id) const {
    for (size_t i = 0; i < _plateWorlds.size(); ++i) {
        if (_plateWorlds[i] == id) return static_cast<int>(i);
    }
    return 0;
}

WorldSelectGateUI::UIWorldVision* WorldSelectGateUI::GetUIWorldVisionByListIndex(int index) const {
    // Accepts -1 for no plate. The index goes through the plate list to an id first, because the
    // pictures are stored by world id and some worlds may have none.
    if (index < 0 || index >= static_cast<int>(_plateWorlds.size())) return nullptr;
    return getVision(_plateWorlds[static_cast<size_t>(index)]);
}

SSAnime* WorldSelectGateUI::getDestination(int worldId) const {
    auto it = _destinations.find(worldId);
    return it == _destinations.end() ? nullptr : it->second;
}

WorldSelectGateUI::UIWorldVision* WorldSelectGateUI::getVision(int worldId) const {
    auto it = _visions.find(worldId);
    return it == _visions.end() ? nullptr : it->second;
}

int WorldSelectGateUI::shownIndex() const {
    // After an arrow tap _targetIndex holds the plate the band started from, so the old picture
    // stays up until the band rests, even if the main index changes on the way. Without a target
    // the picture follows the band directly.
    if (_targetIndex >= 0) return _targetIndex;
    return _scroll ? _scroll->GetDispMainIndex() : -1;
}

// ---------------------------------------------------------------- per frame

void WorldSelectGateUI::onUpdate(float dt) {
    if (_state == STATE_WARPING) {
        // The gate speeds up steadily from the step that StartWarpAnim set. With a growth of 2 per
        // second, a frame of 0.5 seconds adds 1, whatever the frame rate.
        if (_gateRotation) _gateRotation->setStep(_gateRotation->getStep() + WARP_STEP_GROWTH * dt);
        // Without a warp player there is nothing to wait for.
        if (!_warp || !_warp->isPlaying()) _state = STATE_WARP_FINISH;
        // While warping, and after it, the fades, pictures and wave timer below stand still.
        return;
    }
    if (_state != STATE_IDLE) return;
    const bool scrolling = _scroll && _scroll->IsInStateScrolling();
    // The band has come to rest, so the plate held since the arrow tap gives way to the new main
    // plate, and the branch below may fade its picture in.
    if (!scrolling) _targetIndex = -1;
    // White while the plates move, the next picture faded in once they rest.
    if (scrolling || _targetIndex >= 0) {
        // Asked in every frame of the movement; the IsExec tests keep a fade that is already
        // running from starting over.
        if (IsExecWhiteOut4ChangeVision()) StartWhiteOut4ChangeVision();
    } else if (IsExecFadeIn4ChangeVision()) {
        StartFadeIn4ChangeVision();
    }
    const UIWorldVision* shown = GetUIWorldVisionByListIndex(shownIndex());
    // The shown picture fades against the light: at a light opacity of 100 it stands at 155. With
    // no light sprite the opacity counts as 0, and pictures change at once in full strength.
    const int lightOpacity = _light ? _light->getOpacity() : 0;
    for (auto& entry : _visions) {
        UIWorldVision* vision = entry.second;
        const bool isShown = vision == shown;
        vision->setVisible(isShown);
        if (vision->getSprite()) vision->getSprite()->setOpacity(static_cast<uint8_t>(isShown ? 255 - lightOpacity : 0));
    }
    _waveTimer -= dt;
    if (_waveTimer <= 0) {
        // A world without a picture makes no waves, but a new interval is drawn all the same, so
        // the timer does not fire again in the next frame.
        if (UIWorldVision* vision = GetUIWorldVisionByListIndex(_scroll ? _scroll->GetDispMainIndex() : -1))
            vision->StartWave3DAction();
        SetupIntervalOfWaveAnim();
    }
}

bool WorldSelectGateUI::IsExecWhiteOut4ChangeVision() const {
    // False while a white-out runs and also once it has ended, when the light rests at a non-zero
    // opacity with no fade-in. Otherwise the fade would start again in every frame of a long
    // scroll. A running fade-in may be broken off at any point.
    if (!_light || _light->getActionByTag(TAG_WHITE_OUT)) return false;
    return _light->getActionByTag(TAG_FADE_IN) != nullptr || _light->getOpacity() == 0;
}

void WorldSelectGateUI::StartWhiteOut4ChangeVision() {
    if (!_light) return;
    // A fade-in may still be running, and two fades would both write the opacity. FadeTo goes on
    // from the present value, so breaking one off makes no jump.
    _light->stopAllActions();
    Action* fade = FadeTo::create(VISION_FADE_SECONDS, WHITE_OUT_OPACITY);
    fade->setTag(TAG_WHITE_OUT);
    _light->runAction(fade);
}

bool WorldSelectGateUI::IsExecFadeIn4ChangeVision() const {
    // Waits until no action runs on the light. If the band rests before the white-out is done, the
    // light still reaches its full value first; once the fade-in itself runs, the same test keeps
    // it from being started twice.
    return _light && _light->getOpacity() != 0 && _light->getNumberOfRunningActions() == 0;
}

void WorldSelectGateUI::StartFadeIn4ChangeVision() {
    if (!_light) return;
    _light->stopAllActions();
    // The waves start after the light is gone. The main index is read when the callback runs, so
    // it is the plate shown at that moment.
    Action* fadeIn = Sequence::create(FadeTo::create(VISION_FADE_SECONDS, 0), CallFunc::create([this] {
                                          if (UIWorldVision* vision = GetUIWorldVisionByListIndex(
                                                  _scroll ? _scroll->GetDispMainIndex() : -1))
                                              vision->StartWave3DAction();
                                      }));
    // The tag goes on the whole sequence, and IsExecWhiteOut4ChangeVision looks for it to know
    // that a fade-in may be interrupted.
    fadeIn->setTag(TAG_FADE_IN);
    _light->runAction(fadeIn);
}

void WorldSelectGateUI::StartWarpAnim() {
    // Set even when there is no warp player; onUpdate then moves on to the finished state in its
    // next call.
    _state = STATE_WARPING;
    if (_warp) {
        _warp->setVisible(true);
        // A single run, because onUpdate takes the end of playing as the end of the warp. An
        // endless loop would never finish it.
        _warp->play(_warp->getAnimeName(), 1, 0);
    }
    if (_gateRotation) _gateRotation->setStep(WARP_STEP);
    // The built-in effect; it may sound over one still playing.
    GameScene::playSe(WARP_SE, false);
}

// ---------------------------------------------------------------- touches

void WorldSelectGateUI::touchBegan(const Vec2& viewPoint) {
    _touchStart = viewPoint;
    // Every touch starts as a possible tap, whatever the one before it left behind.
    _moved = false;
}

// Any move the component reports, however short, turns the touch into a drag that opens no gate.
void WorldSelectGateUI::touchMoved() { _moved = true; }

void WorldSelectGateUI::touchTapped() {
    if (_moved) {
        _moved = false;
        return;
    }
    // The screen's back button stands over the part's top and takes its taps
    // by tag, after the part has seen them: a tap there leaves the screen
    // and opens no gate.
    if (isOverBackButton(_touchStart)) return;
    // While the band moves, the main plate is not settled, so a tap then chooses no world.
    if (_scroll && _scroll->IsInStateScrolling()) return;
    // Keeps the chosen plate in place during the warp. Nothing in this class unlocks the band
    // again.
    if (_scroll) _scroll->setLock(true);
    if (_state == STATE_IDLE) {
        StartWarpAnim();
    } else if (_state == STATE_WARPING) {
        // A second tap skips the rest of the animation. In the finished state further taps change
        // nothing.
        _state = STATE_WARP_FINISH;
    }
}

bool WorldSelectGateUI::isOverBackButton(const Vec2& viewPoint) const {
    SpriteButton* back = _owner ? _owner->getBackBtn() : nullptr;
    // A disabled or hidden button counts as absent, so a tap at its place goes to the gate.
    GameSprite* face = back && back->getIsEnable() ? back->getNormalSprite() : nullptr;
    if (!face || !face->isVisible() || !face->getParent()) return false;
    // The point comes in view coordinates and is first turned into the engine's own. It then goes
    // into the space of the button picture's parent, because that is the space getBoundingBox
    // answers in.
    const Vec2 at = face->getParent()->convertToNodeSpace(Director::getInstance()->convertToGL(viewPoint));
    return face->getBoundingBox().containsPoint(at);
}

void WorldSelectGateUI::touchMoveEnded(const Vec2& viewPoint) {
    if (!_scroll || _scroll->IsInStateScrolling()) return;
    const float dx = viewPoint.x - _touchStart.x;
    // Shorter movements are left without effect, and only the horizontal part counts. A touch from
    // x 400 to x 300 gives -100 and moves the band by (-1, 0), the same direction as the left
    // arrow. No target is set here, so the picture follows the band's main index during a swipe.
    if (std::fabs(dx) < SWIPE_MIN) return;
    _scroll->MoveForceScroll(dx < 0 ? Vec2(-1, 0) : Vec2(1, 0));
}

void WorldSelectGateUI::tapArrow(UIArrowInterface::ArrowType type) {
    // Cleared before the test, so a tap during a scroll moves nothing but drops the held plate,
    // and the picture follows the band from then on.
    _targetIndex = -1;
    if (!_scroll || _scroll->IsInStateScrolling()) return;
    // Must be read before the band is set moving, as it is the plate being left whose picture
    // shownIndex has to hold.
    _targetIndex = _scroll->GetDispMainIndex();
    _scroll->MoveForceScroll(type == UIArrowInterface::LEFT ? Vec2(-1, 0) : Vec2(1, 0));
}
