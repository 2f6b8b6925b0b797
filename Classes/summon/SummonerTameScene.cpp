/*
 * Runs the partner feeding screen, where a tap or a held touch on a food throws a piece to the pet
 * and its landing records the feeding for the server. The feed view's messages reach
 * startGiveFeed(), which takes the piece off its stack; the flight ends in land(), and
 * recordFeed() puts the total into one queued request. Between those two moments the piece exists
 * only in _flying, so each way out lands the pieces first. A level-up message switches _state to
 * STATE_LEVEL_UP, which holds back new feeding until both figures have finished their animations.
 * setParams() has to come before initialize(), which takes the snapshot that a failed request is
 * undone from.
 */
#include "summon/SummonerTameScene.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "constants/ViewMessages.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/PetMst.h"
#include "master/SystemMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PetRequests.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "rules/UnitDotView.h"
#include "script/ScriptWindows.h"
#include "summon/PetGrowViews.h"
#include "summon/PetViews.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerTame";
constexpr const char* kRequestId = "0yIhxv8P";
constexpr float kDotScale = 1.8f;
const Rect kSummonerDot(200, 630, 32, 32);
const Rect kPetDot(440, 630, 32, 32);
const Rect kStatusRect(60, 686, 524, 100);
const Rect kFeedRect(60, 802, 524, 192);
constexpr float kThrowFromX = 244, kThrowToX = 456;
constexpr float kFadeSeconds = 0.5f;

// The user data is read as a pointer to std::string without a check, so a sender of these messages
// has to pass that type. A missing event or missing data gives 0.
int eventInt(EventCustom* event) {
    const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
    return text ? text_numbers::readInt(*text) : 0;
}
}  // namespace

SummonerTameScene::SummonerTameScene() : GameScene(TOP_LAYER) {
    setName("SummonerTameScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SummonerTameScene::~SummonerTameScene() {
    if (_descRunner) _descRunner->stopAllActions();
}

void SummonerTameScene::setParams(int layerBase, UserPetInfo* pet) {
    _layerBase = layerBase;
    _pet = pet;
}

// The chain is 4, then 5, then 0. Phase 4 with an ended animation gives 5, and so does phase 4
// while the figure already shows 0; phase 5 gives 0 in the same way. Phase 0 stays 0, which means
// finished.
int SummonerTameScene::nextWinAnime(int phase, int activeId, bool ended) {
    // The figure may already have sent an ended animation back to 0 itself.
    const bool over = ended || activeId != phase;
    if (phase == 4 && over) return 5;
    if (phase == 5 && over) return 0;
    return phase;
}

// A distance of 213 takes about 0.36 seconds. Below 60 the time stays at 0.1 and above 240 at 0.4.
float SummonerTameScene::throwSeconds(float distance) { return std::clamp(distance / 600.0f, 0.1f, 0.4f); }

void SummonerTameScene::loadFiles() { loadSpriteFrame("partner.plist", "partner.png"); }

void SummonerTameScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONER_TAMA_TRAINING_TITLE"));
}

void SummonerTameScene::initialize() {
    for (const char* group : {"weapon", "dungeon", "effectSS", "effectMW", "item", "partner"}) {
        GameUtils::groupBindCpk(group);
    }
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    clearLayer(_layerBase + 2, _layerBase + 7);
    // Looked up before the snapshot and drawPetInfo(), which both use it. It is null without a pet
    // or a master row, and the code below allows for that.
    _petMst = _pet ? PetMstList::shared()->getObject(_pet->getPetID()) : nullptr;
    // The state to return to if the server does not store the feeding, so it is taken before any
    // piece can be thrown. It is a shared object because the undo function may run after this
    // scene is gone.
    _before = std::make_shared<Before>();
    _before->pet = _pet;
    _before->lv = _pet ? _pet->getPetLv() : 0;
    _before->affinity = _pet ? _pet->getAffinity() : 0;
    _before->summonerId = _petMst ? _petMst->getSummonerID() : 0;
    _undoAdded = false;
    drawBg();
    drawPetInfo();
    onCustomEvent();
    _state = STATE_FEED;
    // Has to follow both drawPetInfo(), which makes the feed view, and the state change, which the
    // result depends on.
    updateFeedEnable();
    _entered = true;
    ENGINE_LOGI(kTag, "partner growth: pet %d at level %d, %d food(s)", _pet ? _pet->getPetID() : 0,
                _pet ? _pet->getPetLv() : 0, _feedView ? static_cast<int>(_feedView->getThumList().size()) : 0);
}

void SummonerTameScene::onCustomEvent() {
    addCustomEventListener(VIEW_MSG_PET_GROW_ITEM, [this](EventCustom* e) { onItemTouched(eventInt(e)); });
    addCustomEventListener(VIEW_MSG_PET_GROW_ITEM_TOUCH_LONG, [this](EventCustom* e) { onItemLongTouched(eventInt(e)); });
    addCustomEventListener(VIEW_MSG_PET_GROW_LVUP, [this](EventCustom*) { onLevelup(); });
}

void SummonerTameScene::drawBg() { HomeBgView::SetupBGToLayerFromHomeType(_layerBase + 2); }

// Each view may fail to be created, so each is checked before it is added, and later code checks
// the members again before using them.
void SummonerTameScene::drawPetInfo() {
    const int summonerId = _pet ? _pet->getSummonerID() : 0;
    const ArmsImageMst* image = ArmsImageMstList::shared()->getObject(summonerId, 0);
    _summonerDot = SummonerDotView::create(_layerBase + 3, kSummonerDot, image, kDotScale, false);
    if (_summonerDot) {
        _summonerDot->setFlipX(true);
        addChild(_summonerDot.get());
    }
    _petDot = PetDotView::create(_layerBase + 3, kPetDot, _petMst, kDotScale, false);
    if (_petDot) addChild(_petDot.get());
    _statusView = PetGrowStatusView::create(_layerBase + 4, kStatusRect, _pet.get());
    if (_statusView) addChild(_statusView.get());
    _feedView = PetGrowFeedView::create(this, _layerBase + 4, kFeedRect, _pet.get());
    if (_feedView) addChild(_feedView.get());
}

void SummonerTameScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Layers 2 up to the base are hidden and inactive while this screen is up; onSceneInvisible()
    // turns the same range back on.
    setLayerActive(2, _layerBase, false);
    setLayerVisible(2, _layerBase, false);
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

void SummonerTameScene::onSceneInvisible() {
    // Every way out: a piece in the air has left its stack, so it is sent.
    landAllPieces(false);
    GameScene::onSceneInvisible();
    // By now no piece is in the air. The actions, the effect and the layers can go without losing
    // food that was taken off a stack but not yet recorded.
    setLayerActive(2, _layerBase, true);
    setLayerVisible(2, _layerBase, true);
    if (_descRunner) _descRunner->stopAllActions();
    _flying.clear();
    endLevelUpEffect();
    clearLayer(_layerBase + 2, _layerBase + 7);
    if (_fade && _fade->getParent()) _fade->removeFromParent();
    _fade.reset();
    // Writes the total affinity that the status view has worked out back to the pet record, so it
    // lasts beyond this screen.
    if (_statusView && _pet) _pet->setAffinity(_statusView->getCalcTotalAffinity());
}

bool SummonerTameScene::touchBackPressed() {
    // Landed before the partner screen comes back and sends the request.
    landAllPieces(false);
    playCancelSe();
    popScene();
    return true;
}

// A hold that was interrupted may never get its touch end, so it must not go on feeding after the
// return.
void SummonerTameScene::onResume() { _longFeed = false; }

bool SummonerTameScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonerTameScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (!_longFeed || !_feedView || !touch) return;
    // The thumbnail's rectangle is in UI coordinates, so the touch location is converted before
    // the test. Sliding off the food ends the hold for good; sliding back does not restart it.
    const Rect rect = _feedView->getThumRect(_longFeedItem);
    if (!rect.containsPoint(Coord::CCStoUI(touch->getLocation()))) _longFeed = false;
}

void SummonerTameScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    _longFeed = false;
}

// A tap message that arrives while a hold is still on only ends the hold, so letting go does not
// throw one piece more.
void SummonerTameScene::onItemTouched(int itemId) {
    if (_longFeed) {
        _longFeed = false;
        return;
    }
    if (_state != STATE_FEED) return;
    startGiveFeed(itemId);
    playOkSe();
}

// Only arms the hold; updateEvent() does the feeding. The count starts at 0 so that the first
// update in the feeding state throws a piece at once.
void SummonerTameScene::onItemLongTouched(int itemId) {
    _longFeed = true;
    _longFeedCount = 0;
    _longFeedItem = itemId;
}

bool SummonerTameScene::isMaxLv() const { return _pet && _petMst && _pet->getPetLv() == _petMst->getMaxLv(); }

// Called again after each change of _state or when the top level is found, since the view does not
// follow either by itself.
void SummonerTameScene::updateFeedEnable() {
    if (_feedView) _feedView->setEnable(!isMaxLv() && _state != STATE_LEVEL_UP);
}

// Takes one piece and starts its flight. A refused food also ends the hold, otherwise
// updateEvent() would go on asking for it.
void SummonerTameScene::startGiveFeed(int itemId) {
    const int summonerId = _petMst ? _petMst->getSummonerID() : 0;
    UserItemInfoList* items = UserItemInfoList::shared();
    const int held = items->getElementItemPossessionCnt(itemId, summonerId);
    // The piece comes off the pet food stack that the sent map counts, so a
    // food without one is never thrown (it would vanish unsent).
    UserItemInfo* food = items->getObjectWithSummnerId(FOOD_KIND, itemId, summonerId);
    if (!_statusView || !_statusView->isGiveFeedEnable(itemId) || !food || held <= 0 ||
        food->getPossessionCnt() <= 0) {
        _longFeed = false;
        return;
    }
    if (isMaxLv()) {
        updateFeedEnable();
        return;
    }
    // Must come before the decrement. emplace() leaves an existing entry alone, so the first count
    // stays: a stack of 10 fed three times is still noted as 10, and the undo puts back 10.
    if (_before) _before->food.emplace(itemId, food->getPossessionCnt());
    food->decPossessionCnt(1);
    // The count on screen drops with the throw, not with the landing.
    if (_feedView) _feedView->updateView();
    playGiveFeedEffect(itemId);
}

void SummonerTameScene::playGiveFeedEffect(int itemId) {
    // The status view is told twice about a piece: here at the throw, and in giveFeed() when it
    // lands.
    if (_statusView) _statusView->startGiveFeed(itemId);
    const ElementItemMst* item = ElementItemMstList::shared()->getObject(itemId);
    const IconMst* icon = item ? IconMstList::shared()->getObject(item->getIconID()) : nullptr;
    GameSprite* sprite = nullptr;
    if (icon && CommonUtils::existsFile(icon->getImageName())) {
        sprite = FileManager::shared()->createSpriteFromCpk(icon->getImageName());
    }
    // Without its picture the piece still flies, unseen, so the feeding holds.
    if (!sprite) sprite = GraphicUtils::getFillSprite(0, 0, 1, 1, COLOR_WHITE, 0);
    if (!sprite) return;
    // A missing figure counts as height 0, so the throw still has a start and an end point.
    const float hs = _summonerDot ? _summonerDot->getAnimeSize(0).height : 0;
    const float hp = _petDot ? _petDot->getAnimeSize(0).height : 0;
    const Vec2 from(kThrowFromX, 614 - hs + 72), to(kThrowToX, 614 - hp + 48);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setScale(0.6f);
    sprite->setPositionUI(from.x, from.y);
    LayerManager::getInstance()->addChild(_layerBase + 5, sprite);
    // Listed before the flight starts, because land() ignores a sprite it cannot find here. The
    // reference held by the list also keeps the sprite alive for the raw pointer in the callback.
    _flying.push_back({RefPtr<GameSprite>(sprite), itemId});
    const float t = throwSeconds(from.distance(to));
    // The arc is half the pet's height but at least 50: a height of 80 gives 50, a height of 160
    // gives 80. The target is converted because actions work in engine coordinates, not UI ones.
    auto* flight = Spawn::create(JumpTo::create(t, Coord::UItoCCS(to), std::max(50.0f, hp * 0.5f), 1),
                                 RotateBy::create(t, 180.0f), EaseIn::create(FadeOut::create(t), 7.0f));
    sprite->runAction(Sequence::create(flight, CallFunc::create([this, sprite] { land(sprite); })));
}

// Ends one flight, either from the sprite's own action or from landAllPieces(). A sprite no longer
// in the list is ignored, so a piece is never recorded twice.
void SummonerTameScene::land(GameSprite* sprite, bool shown) {
    auto it = std::find_if(_flying.begin(), _flying.end(), [sprite](const Flying& f) { return f.sprite.get() == sprite; });
    if (it == _flying.end()) return;
    // Copied before the erase: the copy's reference keeps the sprite alive while its actions are
    // stopped and it is taken off its parent.
    const Flying piece = *it;
    _flying.erase(it);
    piece.sprite->stopAllActions();
    if (piece.sprite->getParent()) piece.sprite->removeFromParent();
    if (!shown) {
        // Leaving: the screen is going, only what is sent is kept.
        recordFeed(piece.itemId);
        return;
    }
    giveFeed(piece.itemId);
    onGiveFeedEffectEnd();
}

// land() erases the front piece on each turn, which is what ends the loop. A second call, as when
// the back button is followed by onSceneInvisible(), finds the list empty.
void SummonerTameScene::landAllPieces(bool shown) {
    while (!_flying.empty()) land(_flying.front().sprite.get(), shown);
}

void SummonerTameScene::giveFeed(int itemId) {
    if (_feedView) _feedView->updateView();
    if (_statusView) _statusView->giveFeed();
    recordFeed(itemId);
}

// Feedings share one request: if one is already queued it is found by its id and given the current
// food map, otherwise a new one is queued.
void SummonerTameScene::recordFeed(int itemId) {
    UserState::shared()->setPetFood(itemId, 1);
    ConnectRequestList* queue = ConnectRequestList::shared();
    auto* request = dynamic_cast<PetReinforceRequest*>(queue->getObjectRequestID(kRequestId));
    if (!request) {
        // The pet record, not the master row: this runs as the screen goes too.
        request = new PetReinforceRequest(_pet ? _pet->getPetID() : 0);
        queue->addObject(request);
    }
    request->setSelectPetFoodList(UserState::shared()->getPetFood());
    // One undo per visit is enough, as it restores the state from before the first piece rather
    // than taking back single feedings.
    if (_undoAdded || !_before) return;
    _undoAdded = true;
    // Captures the shared snapshot, not the scene, so it can run after the scene is destroyed.
    // Foods first given after this point are covered too, because startGiveFeed() adds them to the
    // same object.
    request->addUndo([before = _before] {
        // The server never stored the feeding: the pet and the food go back.
        if (before->pet) {
            before->pet->setPetLv(before->lv);
            before->pet->setAffinity(before->affinity);
        }
        UserItemInfoList* items = UserItemInfoList::shared();
        for (const auto& [itemId, count] : before->food) {
            if (UserItemInfo* stack = items->getObjectWithSummnerId(FOOD_KIND, itemId, before->summonerId))
                stack->setPossessionCnt(count);
        }
        UserState::shared()->clearPetFood();
    });
}

void SummonerTameScene::onGiveFeedEffectEnd() {
    playHeartEffect(456, 598);
    playSe(SE_HEART, true);
}

void SummonerTameScene::playHeartEffect(float x, float y) {
    GameUtils::createEffectMirnWisp(HEART_EFFECT, x, y, _layerBase + 5, 0, 1.0f);
}

// Starts the animations, the effect and the description, then locks the feeding. Pieces already in
// the air still land and are recorded, since land() does not look at _state.
void SummonerTameScene::onLevelup() {
    for (CommonDotView* dot : {_petDot.get(), _summonerDot.get()}) {
        // A figure busy with another animation is not interrupted here. Its phase is still set to
        // 4, and the next update sees the mismatch and moves it on to 5.
        if (!dot || dot->getActiveAnimeID() != 0) continue;
        dot->changeAnime(4);
    }
    _petPhase = _petDot ? 4 : 0;
    // A missing figure starts at 0, the finished phase, so it cannot keep the screen in the
    // level-up state.
    _summonerPhase = _summonerDot ? 4 : 0;
    if (!_lvUpEffect) {
        SSAnime* effect =
            GameUtils::createEffectSpriteStudio(LEVEL_UP_PROJECT, LEVEL_UP_ANIME, 328, 662, _layerBase + 5, 0, 1);
        if (effect) {
            _lvUpEffect = effect;
            _lvUpEffectEnded = false;
            // The callback only sets a flag; updateEvent() removes the effect later, so the player
            // is not taken down from inside its own callback.
            effect->setPlayEndCallback([this](ss::Player*) { _lvUpEffectEnded = true; });
        }
    }
    if (_descLabel) clearDesc();
    startLvUpDesc();
    _state = STATE_LEVEL_UP;
    playSe(SE_LEVEL_UP, true);
    updateFeedEnable();
}

// Also takes the effect out of the shared animation list, which clearing the layer from this scene
// does not do. Clearing the flag keeps updateEvent() from coming back here for an effect that is
// gone.
void SummonerTameScene::endLevelUpEffect() {
    if (!_lvUpEffect) return;
    SSAnimeList::shared()->removeAnime(_lvUpEffect.get());
    if (_lvUpEffect->getParent()) _lvUpEffect->removeFromParent();
    _lvUpEffect.reset();
    _lvUpEffectEnded = false;
}

void SummonerTameScene::clearDesc() {
    clearLayer(_layerBase + 6);
    _descLabel.reset();
    _descBalloon.reset();
}

void SummonerTameScene::startLvUpDesc() {
    if (!_descRunner) {
        _descRunner = Node::create();
        addChild(_descRunner.get());
    }
    // A second level-up may come while the last text is still showing. Its pending steps have to
    // stop, or their clearDesc() would remove the new text early.
    _descRunner->stopAllActions();
    GameLayer* layer = getLayer(_layerBase + 6);
    if (layer) layer->stopAllActions();
    const int petId = _pet ? _pet->getPetID() : 0;
    const int summonerId = _pet ? _pet->getSummonerID() : 0;
    const std::string text = SkillUtils::getPetAffinityLevelDescList(petId, summonerId, _pet ? _pet->getPetLv() : 0);
    _descLabel = GraphicUtils::drawString(_layerBase + 6, text, 100, 375, 440, 20, COLOR_WHITE, 2, 22, 0, true, true, 1);
    // Counts at least one line, so the balloon always has a height: three lines give 3 * 22 = 66.
    const int lines = _descLabel ? std::max(1, _descLabel->getCountLines()) : 1;
    if (CTex9Window* balloon = createFukidasi(Size(440, static_cast<float>(lines * (0 + 22))), 0, 0, 0, 0, false)) {
        balloon->setPosition(Coord::UItoCCS(Vec2(100, 375)));
        LayerManager::getInstance()->addChild(_layerBase + 6, balloon);
        _descBalloon = balloon;
    }
    if (!layer) return;
    const float startX = static_cast<float>(getScreenStartX());
    // The whole layer slides, not the single views. With a start of 0 and widths of 640 it goes
    // from -640 to 0, waits, and leaves to 640.
    layer->setPositionX(-(startX + static_cast<float>(getGameCanvasWidth())));
    layer->runAction(MoveTo::create(DESC_SLIDE, Vec2(0, layer->getPositionY())));
    const float outX = startX + static_cast<float>(getScreenWidth());
    // The timing runs on its own node, apart from the layer's moves. After DESC_SLIDE + DESC_STAY
    // the layer slides out, and after another DESC_SLIDE it is cleared.
    _descRunner->runAction(Sequence::create(
        DelayTime::create(DESC_SLIDE + DESC_STAY), CallFunc::create([layer, outX] {
            layer->runAction(MoveTo::create(DESC_SLIDE, Vec2(outX, layer->getPositionY())));
        }),
        DelayTime::create(DESC_SLIDE), CallFunc::create([this] { clearDesc(); })));
}

// Moves one figure along the chain of nextWinAnime(). The animation is changed only when the phase
// changes, so a running one is left to play to its end.
void SummonerTameScene::seqWinAnime(CommonDotView* dot, int& phase) {
    if (!dot) {
        phase = 0;
        return;
    }
    const int next = nextWinAnime(phase, dot->getActiveAnimeID(), dot->isAnimeEnd());
    if (next != phase) {
        dot->changeAnime(next);
        phase = next;
    }
}

void SummonerTameScene::updateEvent() {
    if (_lvUpEffectEnded) endLevelUpEffect();
    // Returns before the hold is looked at, so no food is thrown during a level-up and the hold's
    // count stands still. If the finger is still down afterwards, feeding carries on.
    if (_state == STATE_LEVEL_UP) {
        seqWinAnime(_petDot.get(), _petPhase);
        seqWinAnime(_summonerDot.get(), _summonerPhase);
        if (_petPhase == 0 && _summonerPhase == 0) {
            _state = STATE_FEED;
            updateFeedEnable();
        }
        return;
    }
    if (!_longFeed) return;
    // Feeds on counts 0, FEED_INTERVAL, twice FEED_INTERVAL and so on, which means the first piece
    // goes without a wait.
    if (_longFeedCount % FEED_INTERVAL == 0) startGiveFeed(_longFeedItem);
    ++_longFeedCount;
}

// Meant to be called again until it returns true. The first call adds a fully transparent cover
// and starts its fade; later calls return false while that runs, then clear the screen's layers
// behind the black. The cover itself stays until onSceneInvisible() removes it.
bool SummonerTameScene::fadeOutLayer() {
    if (!_fade) {
        _fade = GraphicUtils::getFillSprite(static_cast<float>(getScreenStartX()), 0,
                                            static_cast<float>(getScreenWidth()),
                                            static_cast<float>(CommonUtils::getScreenHeight()), COLOR_BLACK, 0);
        if (!_fade) return true;
        LayerManager::getInstance()->addChild(FADE_LAYER, _fade.get());
        _fade->runAction(FadeIn::create(kFadeSeconds));
        return false;
    }
    if (_fade->getNumberOfRunningActions() > 0) return false;
    clearLayer(_layerBase + 2, _layerBase + 7);
    clearSubHeaderLayer();
    return true;
}
