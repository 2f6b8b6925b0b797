/*
 * Runs a card-turning game on a list of cards that each go from flying to standing, turning and
 * open. The base's steps drive it through the hooks: the deal follows the background, touches open
 * cards during play, and the end waits until no card is turning. Engine actions only mark a card
 * by its index, and the frame method swaps the back for the face afterwards. Those indices hold
 * because cards are added at the end and never taken out. The hit count gives both the score and
 * the perfect check.
 */
#include "battle/minigame/BattledefActionCardScene.h"

#include <utility>

#include "battle/minigame/MinigameAnime.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kRepeat = 0, kOnce = 1;
constexpr int kBackZ = 0, kCardZ = 10, kTouchZ = 20, kAreaZ = 100;
constexpr int kShuffleBase = 100;
constexpr float kFlySeconds = 0.1f, kTurnSeconds = 0.3f;

// Listed row by row, but the delays start at the centre with 0.0, go on to LU with 0.1 and run
// round the edge to LC with 0.8. With the 0.1 second flight, the last card lands about 0.9 seconds
// after the deal.
const DefActionCardSlot kSlots[BattledefActionCardScene::CARD_COUNT] = {
    {"LU", -200, -250, 0.1f}, {"CU", 0, -250, 0.2f}, {"RU", 200, -250, 0.3f},
    {"LC", -200, 0, 0.8f},    {"CC", 0, 0, 0.0f},    {"RC", 200, 0, 0.4f},
    {"LD", -200, 250, 0.7f},  {"CD", 0, 250, 0.6f},  {"RD", 200, 250, 0.5f},
};

// The static is built on first use, so the clock can be set before any scene exists. All scenes
// share it.
std::function<long long()>& calendarClock() {
    static std::function<long long()> clock;
    return clock;
}

long long calendarSeconds() { return calendarClock() ? calendarClock()() : CommonUtils::getNowUnixTime(); }

Vec2 canvasCentre() {
    return Vec2(GameScene::getGameCanvasWidth() / 2.0f, GameScene::getGameCanvasHeight() / 2.0f);
}

}  // namespace

void BattledefActionCardScene::setCalendarClock(std::function<long long()> clock) {
    calendarClock() = std::move(clock);
}

const DefActionCardSlot (&BattledefActionCardScene::slots())[CARD_COUNT] { return kSlots; }

BattledefActionCardScene::BattledefActionCardScene() { setMySceneID(SCENE_ID); }

BattledefActionCardScene::~BattledefActionCardScene() {
    // The backs' flights call back into this scene: they stop with it.
    for (DefActionCardInfo& card : _cards)
        if (card.picture) card.picture->stopAllActions();
}

void BattledefActionCardScene::initialize() {
    BattledefActionBaseScene::initialize();
    _nextTouchTag = FIRST_TOUCH_TAG;
    _opened = 0;
    _hits = 0;
}

// ---------------------------------------------------------------- deal

void BattledefActionCardScene::backDraw() {
    const Vec2 c = canvasCentre();
    _background = GameUtils::createEffectSpriteStudioID(EFFECT_BACKGROUND, c.x, c.y, LAYER_BACK, kBackZ, kRepeat, 0,
                                                        1.0f, "");
}

void BattledefActionCardScene::cardEntry() {
    bool hits[CARD_COUNT] = {};
    for (int i = 0; i < HIT_COUNT; ++i) hits[i] = true;
    // Kept as the game always dealt: the number of swaps comes from the wall
    // clock, so the battle stream's later draws depend on the second the
    // deal ran in.
    const long long seconds = calendarSeconds();
    // The second remainder brings negative seconds into 0 to 99: -5 gives 95. Seconds of 1234567
    // give 67, so 167 swaps and 334 calls for a battle random number.
    const int n = static_cast<int>(((seconds % 100) + 100) % 100);
    for (int j = 0; j < n + kShuffleBase; ++j) {
        const int a = (j + GameUtils::getBattleRandom(0, CARD_COUNT - 1)) % CARD_COUNT;
        const int b = (j + GameUtils::getBattleRandom(0, CARD_COUNT - 1)) % CARD_COUNT;
        // Swapping only moves the marks, so exactly HIT_COUNT of them stay true, also when a and b
        // are equal.
        std::swap(hits[a], hits[b]);
    }
    const Vec2 c = canvasCentre();
    for (int i = 0; i < CARD_COUNT; ++i) {
        const DefActionCardSlot& slot = kSlots[i];
        addCard(hits[i], c, Vec2(c.x + slot.dx, c.y + slot.dy), slot.delay, slot.key);
    }
}

bool BattledefActionCardScene::addCard(bool hit, const Vec2& start, const Vec2& cell, float delay,
                                       const std::string& key) {
    if (_cards.size() >= static_cast<size_t>(CARD_COUNT)) return false;
    _cards.emplace_back();
    const size_t index = _cards.size() - 1;
    DefActionCardInfo& card = _cards.back();
    card.hit = hit;
    card.cell = cell;
    card.picture = GameUtils::createEffectSpriteStudioID(EFFECT_BACK, start.x, start.y, LAYER_GAME, kCardZ, kRepeat, 0,
                                                         1.0f, key);
    GameSprite* area = GraphicUtils::fillRect(LAYER_GAME, cell.x - AREA_WIDTH / 2, cell.y - AREA_HEIGHT / 2,
                                              AREA_WIDTH, AREA_HEIGHT, engine::Color3B(255, 255, 255), kAreaZ, 0);
    if (area) area->setTag(_nextTouchTag);
    card.touchArea = area;
    // Goes up even when no area was made, so the tags keep step with the index: the third card has
    // 2002.
    ++_nextTouchTag;
    // Holds the index and not a reference: adding the next cards may move this one in memory while
    // it is still flying.
    auto stand = engine::CallFunc::create([this, index] { _cards[index].state = DefActionCardInfo::STANDING; });
    if (card.picture) {
        card.picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::MoveTo::create(kFlySeconds, CommonUtils::convertPosition(cell.x, cell.y)), stand));
    } else {
        // No picture to fly: the card stands at once.
        card.state = DefActionCardInfo::STANDING;
    }
    return true;
}

// ---------------------------------------------------------------- play

void BattledefActionCardScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    BattledefActionBaseScene::onTouchEnded(touch, event);
    if (touch) touchAt(touch->getLocationInView());
}

void BattledefActionCardScene::touchAt(const Vec2& ui) {
    if (getSceneState() != 6) return;
    // The cards lie in canvas coordinates, so the screen's start is added: with a start of 40, a
    // touch at x 100 is tested at 140.
    const Vec2 at(ui.x + getScreenStartX(), ui.y);
    if (SSAnime* effect =
            GameUtils::createEffectSpriteStudioID(EFFECT_TOUCH, at.x, at.y, LAYER_GAME, kTouchZ, kOnce, 0, 1.0f, ""))
        holdOnce(effect);
    // Touches between the third card and the next gameMain() still get their effect but open
    // nothing.
    if (_opened >= OPEN_LIMIT) return;
    // The areas are 160 by 210 on a grid of 200 by 250, so they do not overlap and one touch opens
    // at most one card.
    for (DefActionCardInfo& card : _cards) {
        if (_opened >= OPEN_LIMIT) break;
        if (card.state != DefActionCardInfo::STANDING) continue;
        const engine::Rect area(card.cell.x - AREA_WIDTH / 2, card.cell.y - AREA_HEIGHT / 2, AREA_WIDTH, AREA_HEIGHT);
        if (area.containsPoint(at)) cardOpen(card);
    }
}

// The counts go up at the touch, before the face shows, so a fourth card cannot be opened while
// three are turning. The card must be an element of _cards, as its index is worked out from its
// address.
void BattledefActionCardScene::cardOpen(DefActionCardInfo& card) {
    ++_opened;
    if (card.hit) ++_hits;
    card.state = DefActionCardInfo::TURNING;
    const size_t index = static_cast<size_t>(&card - _cards.data());
    if (!card.picture) {
        showFace(card);
        return;
    }
    // The back is swapped for the face on the next frame, not inside its
    // own action.
    card.picture->stopAllActions();
    card.picture->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTurnSeconds, 0, card.picture->getScaleY()),
        engine::CallFunc::create([this, index] { _cards[index].backTurned = true; })));
}

// The second half of the turn: the back goes and the face grows from zero width, with a frame if
// it is a hit. The card stays TURNING until then, about 0.6 seconds from the touch when both
// halves play.
void BattledefActionCardScene::showFace(DefActionCardInfo& c) {
    c.backTurned = false;
    if (c.picture) c.picture->stopAllActions();
    SSAnimeRemoveAnime(c.picture);
    auto grow = [](SSAnime* face) {
        if (!face) return;
        const float full = face->getScaleX();
        face->setScaleX(0);
        face->runAction(engine::ScaleTo::create(kTurnSeconds, full, face->getScaleY()));
    };
    if (c.hit) {
        c.hitFrame = GameUtils::createEffectSpriteStudioID(EFFECT_FRAME, c.cell.x, c.cell.y, LAYER_GAME, kCardZ,
                                                           kRepeat, 0, 1.0f, "frame");
        grow(c.hitFrame.get());
    }
    c.picture = GameUtils::createEffectSpriteStudioID(c.hit ? EFFECT_HIT : EFFECT_MISS, c.cell.x, c.cell.y,
                                                      LAYER_GAME, kCardZ, kRepeat, 0, 1.0f, "");
    grow(c.picture.get());
    // One node carries the end of the turn, the frame standing in for a missing face. With
    // neither, the card opens at once, or isGameEndCheck() would wait for the forced end.
    SSAnime* growing = c.picture ? c.picture.get() : c.hitFrame.get();
    if (!growing) {
        c.state = DefActionCardInfo::OPEN;
        return;
    }
    const size_t index = static_cast<size_t>(&c - _cards.data());
    growing->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTurnSeconds),
        engine::CallFunc::create([this, index] { _cards[index].state = DefActionCardInfo::OPEN; })));
}

// Leaves play while the last card may still be turning; isGameEndCheck() then waits for it.
void BattledefActionCardScene::gameMain() {
    if (isTimeUp() || _opened >= OPEN_LIMIT) {
        timeStop();
        sceneStateChange(STATE_END_WAIT);
    }
}

bool BattledefActionCardScene::isGameEndCheck() const {
    if (isEndForce()) return true;
    for (const DefActionCardInfo& card : _cards)
        if (card.state == DefActionCardInfo::TURNING) return false;
    return true;
}

bool BattledefActionCardScene::perfectCheck() const { return _hits >= HIT_COUNT; }

// The division rounds down: one hit gives 33, two give 66 and three give 100.
int BattledefActionCardScene::eventResult() const { return _hits * 100 / HIT_COUNT; }

void BattledefActionCardScene::eventExit() {
    eventBaseResult(eventResult());
    SSAnimeRemoveAnime(_background);
    for (DefActionCardInfo& card : _cards) {
        if (card.touchArea) card.touchArea->removeFromParent();
        card.touchArea.reset();
        // The actions' callbacks reach into this scene, so they are stopped before the picture is
        // let go.
        if (card.picture) card.picture->stopAllActions();
        SSAnimeRemoveAnime(card.picture);
        if (card.hitFrame) card.hitFrame->stopAllActions();
        SSAnimeRemoveAnime(card.hitFrame);
    }
    removeAllOnce();
    eventBaseExit();
}

// ---------------------------------------------------------------- frame

void BattledefActionCardScene::updateEvent() {
    removeEndedOnce();
    // Done before update() is asked, so a back that has shrunk gets its face even in a frame the
    // game may not run.
    for (DefActionCardInfo& card : _cards)
        if (card.backTurned) showFace(card);
    if (update()) runSteps();
}

// Also true with no cards, so the deal has to come before the guide asks; onBackDrawn() sees to
// that.
bool BattledefActionCardScene::isGuideReady() const {
    for (const DefActionCardInfo& card : _cards)
        if (card.state == DefActionCardInfo::FLYING) return false;
    return true;
}
