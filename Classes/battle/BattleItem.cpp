/*
 * Runs the life of a drop from its fall to the delivery of its effect, and holds what differs
 * between the kinds. init builds a figure whose drop ends in endInit. initMove then starts the
 * kind's way of leaving, which finishes in exitMove: that delivers through exitItemMove and takes
 * a shown drop off the list. A hidden drop goes through the same calls without a figure, timed by
 * a counter in update. Frame limits in update stand in for animations that don't finish. Crystals
 * and money share one sound clock per kind, so that many arrivals at once don't pile up.
 */
#include "battle/BattleItem.h"

#include <algorithm>

#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/DamageParam.h"
#include "battle/view/BattlePlusDraw.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/UnitMst.h"
#include "platform/Clock.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

constexpr int kFigureZ = 1000;
constexpr int kSpriteLayer = 2;
constexpr float kThumbnailSize = 64;
// The test in update is strict and its counter starts at 0, so a wait of 3 delivers on the fifth
// update after the collection starts: counts 0 to 3 pass, 4 is over.
constexpr int kHiddenWaitMin = 3;
constexpr int kHiddenWaitMax = 8;
constexpr int kRecoverKind = 5;
constexpr int kRecoverInvalidFlag = 4;
constexpr int kScoreMiddleMode = 11;
constexpr int kScoreCountFrames = 10;
// More than this many microseconds between two collection sounds of a kind.
constexpr int64_t kSeIntervalMicros = 100999;

constexpr int SE_CRYSTAL = 105;
constexpr int SE_HEART = 106;
constexpr int SE_ZOD = 107;
constexpr int SE_MATERIAL = 108;
constexpr int SE_UNIT = 109;
constexpr int SE_UNIT_RARE4 = 110;
constexpr int SE_UNIT_RARE5 = 111;

// kSeKinds comes last and sizes the clock array, so a new kind goes before it. The score kind
// plays the crystal sound but has its own clock, so the two don't silence each other.
enum SeKind { kSeCrystal, kSeHeart, kSeScore, kSeZod, kSeKinds };

// When each kind's collection sound last played; unset since the kind's
// last new figure.
struct SeClock {
    bool played = false;
    int64_t at = 0;
};
SeClock g_seClocks[kSeKinds];

void playSe(int id) { SoundRequestList::shared()->playSeAllocNowBattle(id, false, false); }

// The collector's chest, where crystals fly to.
engine::Vec2 collectorPoint(BattleUnit* unit) {
    // A smaller UI y is higher up: a unit at y 300 with a figure 80 high gives 260. Without a
    // figure the height is 0 and the point is the unit's own position.
    const float h = unit->getAnime() ? unit->getAnime()->getSize().height : 0.0f;
    return engine::Vec2(unit->getX(), unit->getY() - h / 2);
}

}  // namespace

// --- BattleItem

BattleItem::BattleItem() { autorelease(); }

BattleItem::~BattleItem() {
    // Their actions call back into this drop.
    if (_itemAnime) {
        _itemAnime->stopAnimeActions();
        EdgeAnimeList::shared()->removeAnime(_itemAnime.get());
    }
    if (_itemSprite) {
        _itemSprite->stopAllActions();
        // The sprite still has a parent when the drop is thrown away uncollected, as
        // removeAllObjects does; a collected material has already taken it off the layer.
        if (_itemSprite->getParent()) LayerManager::getInstance()->removeChild(_itemSprite.get());
    }
}

// The shown flag must be settled before this call, as it decides here whether a figure is made. A
// shown drop becomes collectable later, when its drop action or the frame limit calls endInit; a
// hidden one is collectable at once.
void BattleItem::init(int layer, const engine::Rect& rect) {
    _endInitFlg = false;
    if (_disp) {
        initItem(layer, rect);
        return;
    }
    _dropWait = UserState::shared()->getFixRandomSeed() != 0
                    ? GameUtils::getBattleRandom(kHiddenWaitMin, kHiddenWaitMax)
                    : CommonUtils::getRandom(kHiddenWaitMin, kHiddenWaitMax);
    endInit();
}

// A call that comes while the drop is still falling is ignored and not remembered, so the caller
// has to ask again later. Repeated calls after the start do nothing.
void BattleItem::initMove() {
    if (!_endInitFlg || _moveStart) return;
    _moveStart = true;
    if (_disp) initItemMove();
    _moveCount = 0;
}

// The effect is delivered before the drop leaves the list. A hidden drop stops after the delivery:
// it is called from update, while the list is walking its items, and the list erases it on its
// next pass because it is disabled and not shown.
void BattleItem::exitMove() {
    _enable = false;
    exitItemMove();
    if (!_disp) return;
    // Called from the drop's own actions: it lives to the end of the frame,
    // on a reference handed to the pool.
    engine::RefPtr<BattleItem>(this).detach()->autorelease();
    BattleItemList::shared()->removeObject(this);
}

// Both limits are strict: with kFrameLimit at 120 and a counter from 0, the 122nd update is the
// one that acts. A hidden drop has ended its init already, so its _dropCounter counts just the
// wait after the collection starts.
void BattleItem::update() {
    if (!_disp && _enable && _moveStart) {
        if (_dropCounter > _dropWait) exitMove();
        ++_dropCounter;
    }
    if (!_endInitFlg) {
        // A drop animation that never ends lets the drop go all the same.
        if (_dropCounter > kFrameLimit) endInit();
        ++_dropCounter;
    }
    if (_moveStart) {
        // Nor does a drop that never arrives hold the battle.
        if (_moveCount > kFrameLimit) _enable = false;
        ++_moveCount;
    }
}

void BattleItem::remove() {
    if (_itemAnime) _itemAnime->setIsEnable(false);
}

void BattleItem::setZorder(int z) {
    if (z == _zOrder) return;
    if (_itemAnime) _itemAnime->setZorder(z);
    if (_itemSprite) {
        GameLayer* layer = LayerManager::getInstance()->get(kSpriteLayer);
        // A sprite on another layer keeps its order there, though the new value is still
        // remembered below.
        if (layer && _itemSprite->getParent() == layer) layer->reorderChild(_itemSprite.get(), z);
    }
    _zOrder = z;
}

void BattleItem::setItemPosition(float x, float y) {
    _itemX = x;
    _itemY = y;
    if (_itemAnime) _itemAnime->setPositionUI(x, y);
}

// The cell data comes from the list's caches, so a file is read for the first drop that uses it
// and not again for later ones. This puts both the figure and the stored position at the origin;
// the caller places them afterwards.
void BattleItem::createItemAnime(int layer, const std::string& png, const std::string& cgg, const std::string& cgs,
                                 float scale) {
    engine::Texture2D* texture = CommonUtils::getTextureForResourceCpk(png);
    EdgeAnime* anime = EdgeAnime::create();
    BattleItemList* list = BattleItemList::shared();
    anime->init(layer, texture, EdgeAnimeCgg::cggWithArray(list->loadCgg(cgg)),
                EdgeAnimeCgs::cgsWithArray(list->loadCgs(cgs)), false);
    EdgeAnimeList::shared()->addAnime(anime);
    _itemAnime = anime;
    setItemPosition(0, 0);
    anime->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    anime->setScale(scale);
}

// Places just the figure: _itemX and _itemY stay at 0 unless the kind's initItem calls
// setItemPosition as well.
void BattleItem::initCrystalFigure(int layer, const engine::Rect& rect, const char* png, const char* cgg,
                                   const char* cgs, float scale) {
    createItemAnime(layer, png, cgg, cgs, scale);
    _itemAnime->setZorder(kFigureZ);
    _itemAnime->setPositionUI(rect.origin.x, rect.origin.y);
    _itemAnime->runAnimeAction(getDropAction(rect));
    _itemSize = _itemAnime->getSize();
}

// Three hops, each lower and shorter than the one before, and turns of 270, 70 and 20 degrees that
// add up to a full circle, so the figure comes to rest upright. The random values are drawn in
// statements of their own, which fixes their order; C++ leaves the order open among the arguments
// of one call.
engine::FiniteTimeAction* BattleItem::getDropAction(const engine::Rect& rect) {
    using namespace engine;
    const int w = static_cast<int>(rect.size.width);
    const float h = rect.size.height;
    const int r0 = GameUtils::getBattleRandom(-w / 2, w / 2);
    // A taller source means a longer fall: a height of 96 gives 0.3 + 0.2, so 0.5 to 0.6 seconds
    // with the random part.
    const float first = 0.3f + (h / 48.0f) * 0.1f + GameUtils::getBattleRandomForFloat(0.0f, 0.1f);
    // The small hops carry on in the direction of the first one; a draw of 0 counts as positive.
    const float side = r0 < 0 ? -1.0f : 1.0f;
    const float g = GameUtils::getBattleRandomForFloat(-2.0f, 2.0f);
    const float g2 = GameUtils::getBattleRandomForFloat(-2.0f, 2.0f);
    return Sequence::create(
        Spawn::create(EaseIn::create(JumpBy::create(first, Vec2(static_cast<float>(r0), -(h / 2) - 5), 30, 1), 1.2f),
                      RotateBy::create(first, 270.0f)),
        Spawn::create(JumpBy::create(0.2f, Vec2(8 * side, g - 8), 8, 1), RotateBy::create(0.2f, 70.0f)),
        Spawn::create(JumpBy::create(0.05f, Vec2(2 * side, g2 - 2), 2, 1), RotateBy::create(0.05f, 20.0f)),
        CallFunc::create([this] { endInit(); }));
}

// The destination is fixed when the move starts, so a collector that walks on is not followed.
// Delay and flight together take 0.4 to 0.9 seconds. The destination and delay are kept for the
// list's diagnostic report, and stay at -1 for a drop that doesn't fly.
engine::FiniteTimeAction* BattleItem::getMoveAction(const engine::Vec2& dest) {
    using namespace engine;
    _destX = dest.x;
    _destY = dest.y;
    _delay = GameUtils::getBattleRandomForFloat(0.0f, 0.5f);
    return Sequence::create(DelayTime::create(_delay), EaseIn::create(MoveTo::create(0.4f, Coord::UItoCCS(dest)), 1.2f),
                            CallFunc::create([this] { exitMove(); }));
}

engine::FiniteTimeAction* BattleItem::getFadeoutAction() {
    using namespace engine;
    // An ease rate of 1 leaves the fade linear.
    return Sequence::create(EaseIn::create(FadeOut::create(0.3f), 1.0f), CallFunc::create([this] { exitMove(); }));
}

void BattleItem::runFigureMove(bool fade) {
    if (!_itemAnime) {
        exitMove();
        return;
    }
    _itemAnime->runAnimeAction(fade ? getFadeoutAction() : getMoveAction(getDestPoint()));
}

void BattleItem::resetSeClock(int kind) { g_seClocks[kind] = SeClock(); }

// The clock moves on only when a sound plays, so a steady stream of arrivals still sounds about
// every tenth of a second. After a sound at 1,000,000 an arrival at 1,100,999 is silent and one at
// 1,101,000 plays.
void BattleItem::playRateLimitedSe(int kind, int soundID) {
    // Elapsed time, not processor time: a busy frame must not silence it.
    SeClock& clock = g_seClocks[kind];
    const int64_t now = engine::Clock::monotonicMicroseconds();
    if (clock.played && now - clock.at <= kSeIntervalMicros) return;
    clock.played = true;
    clock.at = now;
    playSe(soundID);
}

engine::Vec2 BattleItem::getAnimePosition() const {
    return _itemAnime ? _itemAnime->getPositionUI() : engine::Vec2(0, 0);
}

// --- battle crystal

BattleItemCrystal* BattleItemCrystal::create() { return new BattleItemCrystal(); }

// The unit is chosen at the first call and kept, so the one a crystal flies to is also the one
// that receives it. A hidden crystal makes no flight and chooses at delivery. The party goes
// before the party list when both are set.
BattleUnit* BattleItemCrystal::getTargetUnit() {
    if (!_targetUnit) {
        if (_targetParty) _targetUnit = _targetParty->getBattleCrystalTarget();
        else if (_targetPartyList) _targetUnit = _targetPartyList->getBattleCrystalTarget();
    }
    return _targetUnit;
}

// Without a collector the crystal flies to where it already is, so the move still runs to its end
// and exitMove is reached.
engine::Vec2 BattleItemCrystal::getDestPoint() {
    BattleUnit* unit = getTargetUnit();
    return unit ? collectorPoint(unit) : getAnimePosition();
}

void BattleItemCrystal::initItem(int layer, const engine::Rect& rect) {
    resetSeClock(kSeCrystal);
    initCrystalFigure(layer, rect, "edge/drop_battle_crystal.png", "edge/drop_battle_crystal_cgg.csv",
                      "edge/drop_battle_crystal_cgs.csv", 0.7f);
    // The figure is already there; this is for the stored position, which createItemAnime set to 0
    // and getItemPosition returns.
    setItemPosition(rect.origin.x, rect.origin.y);
}

// One drop may stand for several crystals: a calc value of 3 gives the unit three and raises the
// counters by 3. Without a target nothing is given, but the sound still plays and the figure still
// goes.
void BattleItemCrystal::exitItemMove() {
    const int order = BattleState::shared()->getBattleOrder();
    for (int i = 0; i < getCalcValue(); ++i) {
        BattleUnit* unit = getTargetUnit();
        if (!unit) break;
        unit->addBattleCrystal();
        if (BattleParty* party = unit->getMyParty()) party->incTurnBattleCrystalNum(1);
        BattleLog::shared()->incBattleCrystalNum(1);
        BattleScoreInfoList::shared()->incBattleCrystalCnt(order, 1);
        unit->incBattleCrystalLog(1);
        unit->onGetBattleCrystal();
    }
    playRateLimitedSe(kSeCrystal, SE_CRYSTAL);
    if (_itemAnime) _itemAnime->setIsEnable(false);
}

// The stored position does not follow the figure's hops or flight, so getSortY keeps using the
// place where the crystal came out.
engine::Vec2 BattleItemCrystal::getItemPosition() {
    return _itemAnime ? engine::Vec2(_itemX, _itemY) : engine::Vec2(0, 0);
}

// --- heart crystal

BattleItemHeartCrystal* BattleItemHeartCrystal::create() { return new BattleItemHeartCrystal(); }

BattleUnit* BattleItemHeartCrystal::getTargetUnit() {
    if (!_targetUnit) {
        if (_targetParty) _targetUnit = _targetParty->getHeartCrystalTarget();
        else if (_targetPartyList) _targetUnit = _targetPartyList->getHeartCrystalTarget();
    }
    return _targetUnit;
}

engine::Vec2 BattleItemHeartCrystal::getDestPoint() {
    BattleUnit* unit = getTargetUnit();
    return unit ? collectorPoint(unit) : getAnimePosition();
}

void BattleItemHeartCrystal::initItem(int layer, const engine::Rect& rect) {
    resetSeClock(kSeHeart);
    initCrystalFigure(layer, rect, "edge/drop_heart_crystal.png", "edge/drop_heart_crystal_cgg.csv",
                      "edge/drop_heart_crystal_cgs.csv", 1.0f);
}

// The calc value multiplies the healing here, not the counters: a value of 3 adds up three recover
// amounts, corrects the sum once, shows one recovery and counts as one heart. The recovery is at
// least 1, even if the correction brings it to 0.
void BattleItemHeartCrystal::exitItemMove() {
    if (BattleUnit* unit = getTargetUnit()) {
        int sum = 0;
        for (int i = 0; i < getCalcValue(); ++i) sum += unit->getHeartCrystalRecover();
        const int recovery = std::max(1, unit->calcRecoverCorrection(sum));
        const engine::Vec2 at = collectorPoint(unit);
        DamageList::shared()->setRecover(kRecoverKind, unit, unit, at.x, at.y, DamageParam::create(recovery), 0,
                                         unit->isRecoverInvalid() ? kRecoverInvalidFlag : 0);
        if (BattleParty* party = unit->getMyParty()) party->incTurnHeartCrystalNum(1);
        BattleLog::shared()->incHeartCrystalNum(1);
        BattleScoreInfoList::shared()->incHeartCrystalCnt(BattleState::shared()->getBattleOrder(), 1);
        unit->incHeartCrystalLog(1);
        unit->onGetHeartCrystal();
    }
    playRateLimitedSe(kSeHeart, SE_HEART);
    if (_itemAnime) _itemAnime->setIsEnable(false);
}

// --- score crystal

BattleItemScoreCrystal* BattleItemScoreCrystal::create() { return new BattleItemScoreCrystal(); }

engine::Vec2 BattleItemScoreCrystal::getDestPoint() { return BattlePlusDraw::shared()->getNowScorePos(); }

void BattleItemScoreCrystal::initItem(int layer, const engine::Rect& rect) {
    resetSeClock(kSeScore);
    initCrystalFigure(layer, rect, "edge/drop_battle_crystal.png", "edge/drop_battle_crystal_cgg.csv",
                      "edge/drop_battle_crystal_cgs.csv", 0.7f);
    // The art is the battle crystal's; the green tint tells the two apart.
    _itemAnime->setColor(engine::Color3B(0, 255, 0));
}

void BattleItemScoreCrystal::exitItemMove() {
    BattleState* state = BattleState::shared();
    const int order = state->getBattleOrder();
    BattleScoreInfoList* scores = BattleScoreInfoList::shared();
    // Counted before the score is read back, so that the display can take in this crystal.
    scores->incScoreCrystalCnt(order, 1);
    int score = scores->getScoreCrystalScore(order);
    if (state->getBattleMode() == kScoreMiddleMode) score += state->getQHMiddleScore();
    BattlePlusDraw::shared()->updateNowScore(score, kScoreCountFrames);
    playRateLimitedSe(kSeScore, SE_CRYSTAL);
    if (_itemAnime) _itemAnime->setIsEnable(false);
}

// --- money

BattleItemZod* BattleItemZod::create() { return new BattleItemZod(); }

void BattleItemZod::initItem(int layer, const engine::Rect& rect) {
    resetSeClock(kSeZod);
    initCrystalFigure(layer, rect, "edge/drop_zod.png", "edge/drop_zod_cgg.csv", "edge/drop_zod_cgs.csv", 1.0f);
    setItemPosition(rect.origin.x, rect.origin.y);
}

void BattleItemZod::exitItemMove() {
    BattleRewardList::shared()->addDispZod(_itemValue);
    playRateLimitedSe(kSeZod, SE_ZOD);
    if (_itemAnime) _itemAnime->setIsEnable(false);
}

// --- item or material

BattleItemMaterial* BattleItemMaterial::create() { return new BattleItemMaterial(); }

// If there is no thumbnail the drop has no action to end its fall. The frame limit in update then
// ends it, and initItemMove delivers at once.
void BattleItemMaterial::initItem(int layer, const engine::Rect& rect) {
    const int id = text_numbers::readInt(_itemID);
    GameSprite* sprite = _commonType == COMMON_IMPORTANT  ? GameUtils::getImportantItemThumbnail(id)
                         : _commonType == COMMON_MATERIAL ? GameUtils::getMaterialItemThumbnail(id)
                                                          : GameUtils::getItemThumbnail(id);
    if (!sprite) return;
    _itemSprite = sprite;
    sprite->setPositionUI(rect.origin.x, rect.origin.y);
    sprite->runAction(getDropAction(rect));
    const engine::Size content = sprite->getContentSize();
    // Width and height are scaled separately to 64, so an image that isn't square is stretched:
    // 128 by 64 gets scales of 0.5 and 1. An empty image is left alone, which avoids a division by
    // zero.
    if (content.width > 0 && sprite->getScaleX() != kThumbnailSize / content.width)
        sprite->setScaleX(kThumbnailSize / content.width);
    if (content.height > 0 && sprite->getScaleY() != kThumbnailSize / content.height)
        sprite->setScaleY(kThumbnailSize / content.height);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setVisible(true);
    LayerManager::getInstance()->addChild(layer, kFigureZ, sprite);
}

void BattleItemMaterial::initItemMove() {
    if (!_itemSprite) {
        exitMove();
        return;
    }
    _itemSprite->runAction(getFadeoutAction());
}

void BattleItemMaterial::exitItemMove() {
    // A value of 0 means none was set, as with drops made by setMaterial, and counts as one piece.
    BattleRewardList::shared()->addDispItem(_commonType, _itemValue != 0 ? _itemValue : 1);
    playSe(SE_MATERIAL);
    if (_itemSprite && _itemSprite->getParent()) LayerManager::getInstance()->removeChild(_itemSprite.get());
}

engine::Vec2 BattleItemMaterial::getItemPosition() {
    return _itemSprite ? Coord::CCStoUI(_itemSprite->getPosition()) : engine::Vec2(0, 0);
}

// --- unit

BattleItemUnit* BattleItemUnit::create() { return new BattleItemUnit(); }

BattleItemUnit::BattleItemUnit() = default;

BattleItemUnit::~BattleItemUnit() {
    if (!_player) return;
    if (_player->getParent()) LayerManager::getInstance()->removeChild(_player.get());
    SSAnimeList::shared()->removeAnime(_player.get());
}

// An unknown unit has rarity 0 from getRarity and so gets the silver animation.
const char* BattleItemUnit::getAnimeName(int rarity) {
    if (rarity <= 2) return "unit_drop_silver/anime";
    if (rarity == 3) return "unit_drop_gold/anime";
    return "unit_drop_red/anime";
}

int BattleItemUnit::getRarity() const {
    const UnitMst* unit = UnitMstList::shared()->getObject(_unitID);
    return unit ? unit->getRare() : 0;
}

void BattleItemUnit::initItem(int layer, const engine::Rect& rect) {
    (void)layer;  // the unit figure has a layer of its own
    SSAnime* player = GameUtils::createEffectSpriteStudio("unit_drop.ssbp", getAnimeName(getRarity()),
                                                          rect.origin.x + rect.size.width / 2, rect.origin.y, 10, 30,
                                                          1, 0, 1.0f);
    if (!player) return;
    _player = player;
}

void BattleItemUnit::update() {
    // A player that hasn't started isn't playing either, so isStart is asked first; without it the
    // drop would end before its animation began. Without a player the base class's frame limit
    // ends it.
    if (!_endInitFlg && _player && (!_player->isValid() || (_player->isStart() && !_player->isPlaying()))) endInit();
    BattleItem::update();
}

void BattleItemUnit::initItemMove() {
    exitMove();
    // exitMove has already taken the drop off the list. This write, and the one in initMove after
    // it, rely on the pool reference that exitMove leaves behind.
    _moveCount = 0;
}

void BattleItemUnit::exitItemMove() {
    // The flag keeps the reward from being added twice, and from here on getItemPosition gives the
    // origin.
    if (_collected) return;
    _collected = true;
    BattleRewardList::shared()->addDispUnit(_itemValue != 0 ? _itemValue : 1);
    const int rarity = getRarity();
    playSe(rarity == 4 ? SE_UNIT_RARE4 : rarity == 5 ? SE_UNIT_RARE5 : SE_UNIT);
}

engine::Vec2 BattleItemUnit::getItemPosition() {
    return _player && !_collected ? _player->getPositionUI() : engine::Vec2(0, 0);
}
