// The sheet's life: its layers and layouts, the opening over the battle,
// paging through a side's units, the touches and the way out.
#include "battle/overlay/BattleBuffListScene.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/ArenaBattleManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/ArenaPanelManager.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/UnitBarBase.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/TouchObject.h"

namespace {

constexpr char kTag[] = "BattleBuffListScene";
constexpr char kCursorFrame[] = "battle_target.png";
// Half a turn in two seconds, repeated without end, makes a full turn every four seconds.
constexpr float kCursorTurnSeconds = 2;
constexpr float kCursorTurnDegrees = 180;
constexpr int kCursorZ = 65535;
constexpr char kGaugeBaseFrame[] = "arena_battle_gagebase.png";
constexpr char kGaugeBarFrame[] = "arena_battle_hpgage.png";
constexpr int kGaugeZ = 10;
// The arrows answer a finger a little beside them too.
constexpr float kArrowTouchGrow = 50;
// Half of kArrowTouchGrow, so the taller touch area reaches 25 above the arrow and 25 below it.
constexpr float kArrowTouchRaise = 25;
constexpr float kBackX = 5;
constexpr float kBackY = 36;

}  // namespace

const engine::Color3B BattleBuffListScene::WHITE(255, 255, 255);
const engine::Color3B BattleBuffListScene::GREY(96, 96, 96);
const engine::Color3B BattleBuffListScene::YELLOW(255, 255, 0);
const char* const BattleBuffListScene::LAYOUTS[4] = {
    "layout/battle/BattleBuffList.csv", "layout/battle/BattleBuffLayout_Pattern1.csv",
    "layout/battle/BattleBuffLayout_Pattern2.csv", "layout/battle/BattleBuffLayout_Pattern3.csv"};

// The labels of pattern 12 are built once, as the texts do not change
// while the sheet is open.
BattleBuffListScene::BattleBuffListScene(BattleManager* manager)
    : GameScene(LayerManager::LAYER_SUB_HEADER),
      _qbTypeLabels(QbTypeLabels::fromTexts()),
      _manager(manager ? manager : BattleState::shared()->getBattleManager()) {
    // A null manager argument is replaced by the current battle's one. That may be null as well,
    // which is why the methods below test _manager before using it.
    setName(kTag);
    setMySceneID(SCENE_ID);
}

BattleBuffListScene::~BattleBuffListScene() = default;

// Has to run before initialize, which draws into these layers and shows this unit. The five layers
// must stay consecutive, because onSceneInvisible clears them by counting from the first to the
// last. The index goes to the side the unit belongs to, and page starts from it.
void BattleBuffListScene::setParam(int base, BattleUnit* unit, int index) {
    _baseLayer = base;
    _rowsLayer = base + 1;
    _scrollBarLayer = base + 2;
    _headerLayer = base + 3;
    _arrowLayer = base + 4;
    _unit = unit;
    if (unit && unit->isPlayerUnit())
        _playerPageIndex = index;
    else
        _enemyPageIndex = index;
}

// Names a unit in the UI cache. An enemy in position 2 with unit id 501 gets "key_2_501", where
// the position keeps two monsters of the same kind apart. A player unit uses its user unit id, and
// the ending 2 or 1 separates a reinforcement from a regular member.
std::string BattleBuffListScene::getUnitKey(BattleUnit* unit) {
    if (!unit) return "key_";
    if (!unit->isPlayerUnit())
        return "key_" + std::to_string(unit->getBasePartyPosition()) + "_" + std::to_string(unit->getUnitID());
    return "key_" + unit->getUserUnitID() + "_" + std::to_string(unit->getUnitID()) + "_" +
           (unit->isReinforcement() ? "2" : "1");
}

// Works on the unit in _unit, so it must be called before that is changed.
void BattleBuffListScene::removeUnitsCache() {
    if (_unit) removeUICacheList(getUnitKey(_unit.get()));
}

bool BattleBuffListScene::comparePredicate(BattleUnit* a, BattleUnit* b) {
    return a->getBasePartyPosition() < b->getBasePartyPosition();
}

// --- loading and layouts

void BattleBuffListScene::initConnect() { setUseConnectScene(false); }
// The sheet needs neither a connection nor downloads, so both steps are switched off.
void BattleBuffListScene::downloadFiles() { setDownloadFilesFlg(false); }

// Loads the two sprite sheets first and then clears the flag, so loading counts as finished only
// when the frames are there to be created by name.
void BattleBuffListScene::loadFiles() {
    loadSpriteFrame("battle.plist", "battle.png");
    loadSpriteFrame("arena.plist", "arena.png");
    setLoadingFilesFlg(false);
}

void BattleBuffListScene::initSubHeader() { GraphicUtils::drawBackBtn(_baseLayer, kBackX, kBackY, TAG_BACK); }

void BattleBuffListScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Every control is cached, including those that draw nothing here, because rectOf later finds
    // them by name. The window and the arrows are drawn at once, as they do not depend on the
    // unit.
    setCacheLayout(control);
    const engine::Rect& r = control->rect;
    if (control->name == "frame_base") {
        GraphicUtils::drawSystemWindow(_baseLayer, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (control->name == "left_arrow") {
        drawArrow(*control, "arrow_l.png", TAG_LEFT_ARROW, 0);
    } else if (control->name == "right_arrow") {
        drawArrow(*control, "arrow_r.png", TAG_RIGHT_ARROW, -kArrowTouchGrow);
    }
}

// The touch area is 50 wider than the arrow. With touchDx 0 the extra width lies to the right of
// the left arrow; with -50 it lies to the left of the right one.
void BattleBuffListScene::drawArrow(const LayoutControl& control, const char* frame, int tag, float touchDx) {
    GameSprite* arrow = GameSprite::createWithSpriteFrameName(frame);
    const engine::Rect& r = control.rect;
    arrow->setAnchorPoint(engine::Vec2(0, 1));
    LayerManager::getInstance()->addSprite(_arrowLayer, arrow, r.origin.x, r.origin.y, 0);
    const engine::Size size = arrow->getContentSize();
    TouchObject::setTouchPoint(_arrowLayer, r.origin.x + touchDx, r.origin.y - kArrowTouchRaise,
                               size.width + kArrowTouchGrow, size.height + kArrowTouchGrow, tag);
    GameUtils::setAnimeFlashing(arrow, getAnimeStopList(), getAnimeFlashList(), false);
}

// Origin that the controls of the scrolling part are relative to; zero if the layout has no such
// control.
engine::Vec2 BattleBuffListScene::base() const {
    const LayoutCache* b = getCacheLayout("buff_layout_base");
    return b ? b->rect.origin : engine::Vec2();
}

// With offset the rectangle is moved by base(): a control at (10, 30) with a base of (20, 200)
// gives (30, 230). The row methods ask for that, while the header and the scroll areas use the
// plain position. A missing control is logged and gives an empty rectangle.
engine::Rect BattleBuffListScene::rectOf(const char* name, bool offset) const {
    const LayoutCache* c = getCacheLayout(name);
    if (!c) {
        ENGINE_LOGW(kTag, "no control \"%s\" in the sheet's layouts", name);
        return engine::Rect();
    }
    // A copy, so adding the base does not shift the cached control with every call.
    engine::Rect r = c->rect;
    if (offset) r.origin = r.origin + base();
    return r;
}

// --- opening

void BattleBuffListScene::initialize() {
    // The cursor has to exist before setLayout, which moves it onto the shown unit.
    _targetCursor = GameSprite::createWithSpriteFrameName(kCursorFrame);
    _targetCursor->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _targetCursor->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kCursorTurnSeconds, kCursorTurnDegrees)));
    LayerManager::getInstance()->addSprite(LAYER_FIGURES, _targetCursor.get(), 0, 0, kCursorZ);
    _maskName = LayerManager::getInstance()->getNextMaskTag();
    setMask(_maskName, LAYER_MASK, MASK_ALPHA);
    // Must precede setLayout: the layouts fill the control cache from which it takes every
    // position.
    for (const char* layout : LAYOUTS) loadLayout(layout);
    if (_unit) setLayout(_unit.get());
    if (_manager) {
        // These changes to the battle last as long as the sheet is open; onSceneInvisible turns
        // drawing back on and returns the units to LAYER_FIELD.
        _manager->lockOff();
        _manager->buffDrawUpdate(false);
        _manager->changePlayerUnitLayer(LAYER_FIGURES);
        _manager->changeEnemyUnitLayer(LAYER_FIGURES);
    }
    openGauges();
}

// Only arena and mission battles provide panels here. For another kind of manager, or none, the
// result is null and openGauges draws nothing.
MonsterPanelManager* BattleBuffListScene::getPanelManager() const {
    if (auto* arena = dynamic_cast<ArenaBattleManager*>(_manager.get())) return arena->getArenaPanelManager();
    if (auto* mission = dynamic_cast<MissionBattleManager*>(_manager.get())) return mission->getMonsterPanelManager();
    return nullptr;
}

void BattleBuffListScene::openGauges() {
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    MonsterPanelManager* panels = getPanelManager();
    if (!enemies || !panels) return;
    for (BattleUnit* enemy : enemies->getBattleUnitList()) {
        // Dead enemies get no gauge, nor do those whose panel has no small HP bar.
        if (enemy->isDead()) continue;
        MonsterPanel* panel = panels->getMonsterPanel(enemy);
        UnitBarBase* gauge = panel ? static_cast<UnitBarBase*>(panel->getMiniHpbar()) : nullptr;
        if (!gauge) continue;
        GameSprite* gaugeBase = GameSprite::createWithSpriteFrameName(kGaugeBaseFrame);
        gaugeBase->setAnchorPoint(engine::Vec2(0, 1));
        const engine::Vec2 at = gauge->getBasePosition();
        LayerManager::getInstance()->addSprite(LAYER_GAUGES, gaugeBase, at.x, at.y, kGaugeZ);
        GameSprite* bar = GameSprite::createWithSpriteFrameName(kGaugeBarFrame);
        bar->setAnchorPoint(engine::Vec2(0, 1));
        const int total = enemy->getTotalMaxHp();
        // A maximum of 0 counts as an empty bar instead of dividing by zero.
        const float percent = total > 0 ? 100.0f * static_cast<float>(enemy->getHp()) / static_cast<float>(total) : 0;
        const engine::Rect& full = gauge->getBarRect();
        engine::Rect cut = full;
        // The bar is shortened by cutting its texture rectangle, not by scaling. 300 of 1200 HP is
        // 25 percent, so a bar 200 wide is cut to 50. The clamp keeps the cut inside the full
        // rectangle.
        cut.size.width = full.size.width * std::clamp(percent, 0.0f, 100.0f) / 100;
        if (bar->getTexture()) bar->setTextureRect(cut);
        const engine::Vec2 barAt = gauge->getBarPosition();
        LayerManager::getInstance()->addSprite(LAYER_GAUGES, bar, barAt.x, barAt.y, kGaugeZ);
        // Both lists are kept so that onSceneInvisible can take the sprites off again.
        _gaugeBases.pushBack(gaugeBase);
        _gaugeBars.pushBack(bar);
    }
}

// --- paging

std::vector<BattleUnit*> BattleBuffListScene::buildPlayerIndex(BattleManager* manager) {
    // Gives each unit the slot PAGE_STRIDE * party + position, so the slot follows from its place
    // alone. Free positions before a later unit remain as null entries, which users of the list
    // have to skip.
    std::vector<BattleUnit*> index;
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    if (!players) return index;
    for (int i = 0; i < players->getCount(); ++i) {
        BattleParty* party = players->getBattleParty(i);
        if (!party) continue;
        for (int position = 0; position < PAGE_STRIDE; ++position) {
            BattleUnit* unit = party->getBattleUnitWithPosition(position);
            if (!unit) continue;
            const size_t at = static_cast<size_t>(PAGE_STRIDE * i + position);
            // Grows only as far as the last unit found, and fills the slots in between with null.
            if (index.size() <= at) index.resize(at + 1, nullptr);
            index[at] = unit;
        }
    }
    return index;
}

std::vector<BattleUnit*> BattleBuffListScene::buildEnemyIndex(BattleManager* manager) {
    std::vector<BattleUnit*> index;
    EnemyPartyList* enemies = manager ? manager->getEnemyPartyList() : nullptr;
    if (!enemies) return index;
    for (int i = 0; i < enemies->getCount(); ++i) {
        BattleParty* party = enemies->getBattleParty(i);
        if (!party) continue;
        // A copy, so sorting it leaves the party's own order alone.
        std::vector<BattleUnit*> units = party->getBattleUnitList();
        std::stable_sort(units.begin(), units.end(), comparePredicate);
        for (size_t rank = 0; rank < units.size(); ++rank) {
            // Slots follow the rank after sorting, not the position itself, so gaps in an enemy
            // party's positions leave no empty slots between its units.
            const size_t at = static_cast<size_t>(PAGE_STRIDE * i) + rank;
            if (index.size() <= at) index.resize(at + 1, nullptr);
            index[at] = units[rank];
        }
    }
    return index;
}

// Walks from the given slot in either direction, past null and dead entries, and returns the slot
// found. The result is -1 when the list is empty or nobody lives; if only the starting unit lives,
// it is found again.
int BattleBuffListScene::findLivingIndex(const std::vector<BattleUnit*>& index, int from, int step) {
    const int n = static_cast<int>(index.size());
    if (n == 0) return -1;
    // One whole cycle at most: the last step comes back to `from` itself.
    for (int i = 1; i <= n; ++i) {
        // The remainder of a negative number is negative in C++, hence the added n: from 0 with
        // step -1 in a list of 6 gives -1, then 5, the last slot.
        const int at = ((from + step * i) % n + n) % n;
        if (index[static_cast<size_t>(at)] && !index[static_cast<size_t>(at)]->isDead()) return at;
    }
    return -1;
}

void BattleBuffListScene::changeForNextUnit() { page(1); }
void BattleBuffListScene::changeForPreviousUnit() { page(-1); }

// Arrows and swipes both end here. The list is built anew on each call, so the search sees the
// parties as they are now, and it stays on the side of the shown unit.
void BattleBuffListScene::page(int step) {
    if (!_unit || _leaving) return;
    const bool player = _unit->isPlayerUnit();
    const std::vector<BattleUnit*> index = player ? buildPlayerIndex(_manager.get()) : buildEnemyIndex(_manager.get());
    int& stored = player ? _playerPageIndex : _enemyPageIndex;
    const int found = findLivingIndex(index, stored, step);
    if (found < 0) {
        // Nobody on this side lives, the shown unit included: walking on
        // would never end, so the sheet closes as its back button does.
        ENGINE_LOGI(kTag, "no living unit left on the side shown: the sheet closes");
        touchBackPressed();
        return;
    }
    showUnit(index[static_cast<size_t>(found)], found, player);
    // Releases the lock that onTouchEnded2 takes before a swipe turns the page.
    LayerManager::getInstance()->unlockScroll();
}

// The order matters: the cache is dropped while _unit is still the old unit, and setLayout comes
// last, when unit and page index already agree.
void BattleBuffListScene::showUnit(BattleUnit* unit, int index, bool player) {
    removeUnitsCache();
    _unit = unit;
    (player ? _playerPageIndex : _enemyPageIndex) = index;
    setLayout(unit);
}

// --- per frame

void BattleBuffListScene::updateEvent() {
    // Keeps the state icons of both sides' units updating while the sheet is open.
    if (_manager) {
        for (BattlePartyList* list : {static_cast<BattlePartyList*>(_manager->getPlayerPartyList()),
                                      static_cast<BattlePartyList*>(_manager->getEnemyPartyList())}) {
            if (!list) continue;
            for (BattleUnit* unit : list->getBattleUnitList()) unit->updateStateIcon();
        }
    }
    if (_tapCoolDown > 0) --_tapCoolDown;
}

// --- touches

bool BattleBuffListScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Start of a possible swipe; onTouchEnded2 measures the distance from here.
    _touchStart = touch->getLocationInView();
    return true;
}

void BattleBuffListScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    // Any movement sets this, however small; whether it was a swipe is decided by the distance at
    // the end.
    _swipeMoved = true;
}

void BattleBuffListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_leaving || !_unit) return;
    // Tested before the pause, so the sheet can be closed even right after a page was drawn.
    if (isTouchTag(touch, _baseLayer, TAG_BACK)) {
        touchBackPressed();
        return;
    }
    // Holds back arrows and field taps until the pause set by setLayout has run out, which keeps
    // quick taps from turning several pages.
    if (_tapCoolDown > 0) return;
    if (isTouchTag(touch, _arrowLayer, TAG_LEFT_ARROW)) {
        changeForPreviousUnit();
        return;
    }
    if (isTouchTag(touch, _arrowLayer, TAG_RIGHT_ARROW)) {
        changeForNextUnit();
        return;
    }
    if (!_manager) return;
    // The field's rectangles are the battle's: it answers where they are.
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) {
        for (int i = 0; i < players->getCount(); ++i) {
            BattleParty* party = players->getBattleParty(i);
            if (!party) continue;
            for (int position = 0; position < PAGE_STRIDE; ++position) {
                BattleUnit* unit = party->getBattleUnitWithPosition(position);
                // Empty places, dead units and the unit already shown do not react to a tap.
                if (!unit || unit->isDead() || unit == _unit.get()) continue;
                // The tag is made from the party's own number, not from the loop index i.
                const int tag =
                    BattleManager::getPlayerTouchTag(BattleManager::TAG_FIELD_PLAYER_BASE, position, party->getpartyNum());
                if (_manager->isTouchTag(touch, LAYER_FIELD, tag)) {
                    // The same slot as in buildPlayerIndex, so the arrows go on from the tapped
                    // unit.
                    showUnit(unit, PAGE_STRIDE * i + position, true);
                    return;
                }
            }
        }
    }
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) {
        const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
        for (size_t j = 0; j < units.size(); ++j) {
            BattleUnit* unit = units[j];
            // Dead enemies are skipped here and not taken out of the list beforehand, because the
            // tag below is counted by place in the full list.
            if (unit->isDead() || unit == _unit.get()) continue;
            if (_manager->isTouchTag(touch, LAYER_FIELD, BattleManager::TAG_FIELD_ENEMY_BASE + static_cast<int>(j))) {
                showUnit(unit, static_cast<int>(j), false);
                return;
            }
        }
    }
}

// Recognises swipes. The moved flag is cleared at once, so one swipe turns at most one page.
void BattleBuffListScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!_swipeMoved) return;
    _swipeMoved = false;
    if (_leaving || !_unit) return;
    const engine::Vec2 end = touch->getLocationInView();
    const float dx = end.x - _touchStart.x, dy = end.y - _touchStart.y;
    // A mostly vertical movement belongs to scrolling the rows and must not turn the page.
    if (std::abs(dy) > SWIPE_VERTICAL_LIMIT) return;
    // Moving the finger left brings the next unit, moving it right the previous one. A shorter
    // movement does nothing.
    if (dx < -SWIPE_ACROSS) {
        LayerManager::getInstance()->lockScroll();
        changeForNextUnit();
    } else if (dx > SWIPE_ACROSS) {
        LayerManager::getInstance()->lockScroll();
        changeForPreviousUnit();
    }
}

void BattleBuffListScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded2(touch, event); }

// --- leaving

bool BattleBuffListScene::touchBackPressed() {
    // Further calls report success without popping a second scene. The flag also stops page and
    // the touch handlers once leaving has begun.
    if (_leaving) return true;
    _leaving = true;
    playCancelSe();
    popScene();
    return true;
}

void BattleBuffListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The flag limits the clearing to the first time the scene becomes visible.
    if (_shownOnce) return;
    _shownOnce = true;
    clearLayer(_baseLayer, _arrowLayer);
}

// Undoes what initialize set up: layers, mask, cursor, the units' layers, gauges and the paused
// buff drawing.
void BattleBuffListScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    for (int layer = _baseLayer; layer <= _arrowLayer; ++layer) clearLayer(layer);
    if (_manager) {
        // An enemy shown last is locked on again, since initialize released the lock. After a
        // player unit no target is set.
        if (_unit && !_unit->isPlayerUnit()) _manager->lockOn(_unit.get());
        _manager->updateEnemyStatus();
    }
    removeMask();
    if (_targetCursor) {
        _targetCursor->removeFromParent();
        _targetCursor.reset();
    }
    if (_manager) {
        _manager->changePlayerUnitLayer(LAYER_FIELD);
        _manager->changeEnemyUnitLayer(LAYER_FIELD);
    }
    // The sprites are on LAYER_GAUGES, not on the sheet's own layers, and must be detached one by
    // one before the lists that lead to them are emptied.
    for (GameSprite* sprite : _gaugeBases) sprite->removeFromParent();
    for (GameSprite* sprite : _gaugeBars) sprite->removeFromParent();
    _gaugeBases.clear();
    _gaugeBars.clear();
    if (_manager) _manager->buffDrawUpdate(true);
}
