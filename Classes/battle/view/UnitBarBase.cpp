/*
 * Builds each gauge from a row of the layout table and redraws it by moving its fill and cutting
 * the fill's texture rectangle. The creators follow one order: add the sprites, which also records
 * the fill rectangles and the offset, then position them, then call initBar() to draw the start
 * value. Sprites a kind lacks stay null and the helpers skip them. Later values go through
 * update() or updateHp(), which store the value even while the bar is hidden but draw it only when
 * shown, so a bar needs another update after it is shown again.
 */
#include "battle/view/UnitBarBase.h"

#include <algorithm>

#include "lib/anime/SSAnime.h"
#include "texture/SpriteFrame.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

constexpr uint8_t kOpaque = 255;
constexpr uint8_t kClear = 0;
constexpr float kFull = 100.0f;
// Exactly 20 still counts as yellow; the comparisons in UnitHpBar::update are strict on the red
// side.
constexpr float kRedBelow = 20.0f;

// Kinds: base, fill, further sprites, bar offset, start value.
const UnitBarBase::Layout kLayouts[UnitBarBase::KIND_COUNT] = {
    // UNIT_HP: black base, red bar, yellow bar
    {{"battle_gauge_hp_grn_1.png", 15},
     {"battle_gauge_hp_grn_2.png", 22},
     {{"battle_gauge_base.png", 15}, {"battle_gauge_hp_red_2.png", 20}, {"battle_gauge_hp_ylw_2.png", 21}, {}},
     {0, 18},
     0},
    // UNIT_SKILL: black base, SQB base, SQB bar, z of the QB blink (the SQB blink's is the SQB bar's)
    {{"battle_gauge_qb_1.png", 15},
     {"battle_gauge_qb_2.png", 20},
     {{"battle_gauge_base.png", 15}, {"battle_gauge_sqb_1.png", 16}, {"battle_gauge_sqb_2.png", 21}, {nullptr, 20}},
     {0, 18},
     0},
    // MONSTER_HP: partition
    {{"battle_enemy_hp_2.png", 15}, {"battle_enemy_hp_3.png", 22}, {{"battle_enemy_hp_4.png", 23}, {}, {}, {}}, {6, 1},
     100},
    // ARENA_HP: partition
    {{"arena_enemy_hp_2.png", 15}, {"arena_enemy_hp_3.png", 22}, {{"arena_enemy_hp_4.png", 23}, {}, {}, {}}, {5, 10},
     100},
    // ARENA_SKILL: no base; SQB bar
    {{}, {"arena_enemy_qb.png", 20}, {{"arena_enemy_sqb.png", 21}, {}, {}, {}}, {0, 0}, 0},
    // RIVAL_HP
    {{"arena_battle_gagebase.png", 15}, {"arena_battle_hpgage.png", 15}, {{}, {}, {}, {}}, {5, -6}, 100},
};

template <class Bar>
Bar* autoreleased(Bar* bar) {
    // The caller gets no reference of its own and must retain the bar to keep it past the pool's
    // next drain.
    bar->autorelease();
    return bar;
}

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// The enum value is the row index, so the rows of kLayouts must keep the order of Kind, and
// KIND_COUNT is not a valid argument.
const UnitBarBase::Layout& UnitBarBase::getLayout(Kind kind) { return kLayouts[kind]; }

UnitBarBase* UnitBarBase::create() { return autoreleased(new UnitBarBase()); }

// For a width of 120, 50 gives 60, 0.5 gives 0.6 and is raised to 1, and -5 gives 0. There is no
// upper limit: 150 gives 180, which is why the two-stage gauges cap their first stage before
// calling.
float UnitBarBase::fillWidth(float percent, float width) {
    // A texture rectangle cannot be cut to a negative width.
    float w = std::max(0.0f, percent * width / kFull);
    // A sliver left must still show.
    if (percent > 0 && w <= 1) w = 1;
    return w;
}

GameSprite* UnitBarBase::addPart(int layer, const Part& part, engine::Rect* rect) {
    if (!part.frame) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(part.frame);
    if (!sprite) return nullptr;
    // With the anchor at the top left, cutting the width takes from the right end and the left
    // edge stays in place.
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    // Left untouched when no sprite is made, so the caller's rectangle keeps its earlier value.
    if (rect && sprite->getSpriteFrame()) *rect = sprite->getSpriteFrame()->getRect();
    // The position of 0, 0 is a placeholder until the bar's setPositionUI runs.
    LayerManager::getInstance()->addSprite(layer, sprite, 0, 0, part.z);
    return sprite;
}

// Must run before any positioning or drawing, since both read the offset and _barRect set here.
void UnitBarBase::buildBaseAndFill(int layer, const Layout& layout) {
    setBase(addPart(layer, layout.base));
    setProgressBar(addPart(layer, layout.fill, &_barRect));
    setBarOffset(layout.offset.x, layout.offset.y);
}

void UnitBarBase::showSprite(GameSprite* sprite, bool visible) { showNode(sprite, visible); }

// An unwanted fill is made transparent, not invisible. The update methods of the player's bars and
// the arena gauge test _bar->isVisible() to learn whether the bar is shown, so hiding the fill
// here would stop all later redraws.
void UnitBarBase::setSpriteOpaque(GameSprite* sprite, bool opaque) {
    if (!sprite) return;
    sprite->setVisible(true);
    sprite->setOpacity(opaque ? kOpaque : kClear);
}

void UnitBarBase::placeAt(GameSprite* sprite, float x, float y) const {
    if (sprite) sprite->setPositionUI(x, y);
}

void UnitBarBase::setProgressBar(GameSprite* sprite) { _bar = sprite; }

void UnitBarBase::setBase(GameSprite* sprite) { _base = sprite; }

// Both stored points are the bar's corner; the offset is added only when the fill is placed. With
// an offset of (0, 18), a bar at (100, 200) has its fill at (100, 218).
void UnitBarBase::setPositionUI(float x, float y) {
    _uiX = _barX = x;
    _uiY = _barY = y;
    placeAt(_base.get(), x, y);
    placeAt(_bar.get(), x + _offsetX, y + _offsetY);
}

// The rectangle must be the uncut frame, because passing an already cut one would shrink the fill
// again on each call. Only the horizontal values are scaled: with x 100, offset 6, scale 2 and a
// frame 80 wide, 50 % puts the fill at x 112 with a width of 80.
void UnitBarBase::setBarPercent(GameSprite* sprite, float percent, const engine::Rect& rect) {
    if (!sprite) return;
    const float scale = getFillScale();
    sprite->setPositionUI(_barX + _offsetX * scale, _barY + _offsetY);
    const float width = fillWidth(percent, rect.size.width) * scale;
    sprite->setTextureRect(engine::Rect(rect.origin.x, rect.origin.y, width, rect.size.height));
}

void UnitBarBase::update(float percent, const engine::Rect& rect) { setBarPercent(_bar.get(), percent, rect); }

void UnitBarBase::initBar() {
    placeAt(_bar.get(), _barX, _barY);
    placeAt(_base.get(), _barX, _barY);
    showSprite(_bar.get(), true);
    showSprite(_base.get(), true);
    // Also moves the fill from the corner, where it was just placed, to its offset. A bar put
    // together through create() needs its sprite and rectangle set before this.
    setBarPercent(_bar.get(), kFull, _barRect);
}

void UnitBarBase::setIsVisible(bool visible) {
    showSprite(_base.get(), visible);
    showSprite(_bar.get(), visible);
}

// --- the player's HP bar

UnitHpBar* UnitHpBar::createUnitHpBar(int layer, float x, float y) {
    UnitHpBar* bar = autoreleased(new UnitHpBar());
    const Layout& l = getLayout(UNIT_HP);
    bar->buildBaseAndFill(layer, l);
    bar->_black = addPart(layer, l.extra[0]);
    // Red and yellow keep rectangles of their own, since each frame has its own place in its
    // texture.
    bar->_red = addPart(layer, l.extra[1], &bar->_redRect);
    bar->_yellow = addPart(layer, l.extra[2], &bar->_yellowRect);
    bar->setPositionUI(x, y);
    bar->initBar();
    return bar;
}

void UnitHpBar::setPositionUI(float x, float y) {
    UnitBarBase::setPositionUI(x, y);
    placeAt(_black.get(), x, y);
    placeAt(_red.get(), x + _offsetX, y + _offsetY);
    placeAt(_yellow.get(), x + _offsetX, y + _offsetY);
}

void UnitHpBar::initBar() {
    placeAt(_base.get(), _uiX, _uiY);
    placeAt(_bar.get(), _barX + _offsetX, _barY + _offsetY);
    placeAt(_black.get(), _barX, _barY);
    placeAt(_red.get(), _barX + _offsetX, _barY + _offsetY);
    placeAt(_yellow.get(), _barX + _offsetX, _barY + _offsetY);
    // The fill has to be visible before update(0), which otherwise returns without drawing.
    for (GameSprite* s : {_bar.get(), _black.get(), _red.get(), _yellow.get()}) showSprite(s, true);
    update(0);
}

// One of the three fills is opaque at a time: 100 shows green, 99.9 and 20 yellow, 19.9 red. Full
// is tested as exactly 100, so callers must pass no more than that; a higher value matches none of
// them.
void UnitHpBar::update(float percent) {
    _percentage = percent;
    if (!_bar || !_bar->isVisible()) return;
    setBarPercent(_bar.get(), percent, _barRect);
    setBarPercent(_yellow.get(), percent, _yellowRect);
    setBarPercent(_red.get(), percent, _redRect);
    setSpriteOpaque(_bar.get(), percent == kFull);
    setSpriteOpaque(_yellow.get(), percent >= kRedBelow && percent < kFull);
    setSpriteOpaque(_red.get(), percent < kRedBelow);
}

void UnitHpBar::setIsVisible(bool visible) {
    UnitBarBase::setIsVisible(visible);
    // Opacity is left alone, so showing the bar brings back only the colour chosen by the last
    // drawn update.
    for (GameSprite* s : {_black.get(), _red.get(), _yellow.get()}) showSprite(s, visible);
}

// --- the player's QB/SQB gauge

UnitSkillBar* UnitSkillBar::createUnitSkillBar(int layer, float x, float y, int /*panelIndex*/) {
    UnitSkillBar* bar = autoreleased(new UnitSkillBar());
    const Layout& l = getLayout(UNIT_SKILL);
    bar->buildBaseAndFill(layer, l);
    bar->_black = addPart(layer, l.extra[0]);
    bar->_sqbBase = addPart(layer, l.extra[1]);
    bar->_sqbBar = addPart(layer, l.extra[2], &bar->_sqbRect);
    // The blinks are created before setPositionUI, which centres them, and initBar, which turns
    // them off.
    bar->_qbBlink = GameUtils::createEffectSpriteStudio(BLINK_PACKAGE, QB_BLINK, 0, 0, layer, l.extra[3].z, 0);
    bar->_sqbBlink = GameUtils::createEffectSpriteStudio(BLINK_PACKAGE, SQB_BLINK, 0, 0, layer, l.extra[2].z, 0);
    bar->setPositionUI(x, y);
    bar->initBar();
    return bar;
}

// Uses the full rectangle, so the centre does not move as the fill grows. A bar at (100, 200) with
// offset (0, 18) and a fill of 80 by 10 gives (140, 223).
engine::Vec2 UnitSkillBar::getBlinkPosition() const {
    const float qbHeight = _barRect.size.height;
    return engine::Vec2(_uiX + _offsetX + _barRect.size.width / 2, _uiY + qbHeight / 2 + _offsetY);
}

void UnitSkillBar::setPositionUI(float x, float y) {
    UnitBarBase::setPositionUI(x, y);
    placeAt(_black.get(), x, y);
    placeAt(_sqbBase.get(), x, y);
    placeAt(_sqbBar.get(), x + _offsetX, y + _offsetY);
    const engine::Vec2 blink = getBlinkPosition();
    for (SSAnime* a : {_qbBlink, _sqbBlink}) {
        if (a) a->setPositionUI(blink);
    }
}

void UnitSkillBar::showBlinks(bool qb, bool sqb) {
    // The flags are recorded even when a blink player is null.
    _qbBlinkShown = qb;
    _sqbBlinkShown = sqb;
    showNode(_qbBlink, qb);
    showNode(_sqbBlink, sqb);
}

void UnitSkillBar::initBar() {
    placeAt(_base.get(), _uiX, _uiY);
    placeAt(_sqbBase.get(), _uiX, _uiY);
    for (GameSprite* s : {_bar.get(), _black.get(), _sqbBar.get()}) showSprite(s, true);
    showBlinks(false, false);
    update(0);
}

// At 60 the first bar is 60 % full. At 100 it is full and still the one shown, because the second
// stage starts only above 100. At 150 it turns transparent and the second bar shows 50 %.
void UnitSkillBar::update(float value) {
    _percentage = value;
    if (!_bar || !_bar->isVisible()) return;
    const bool second = value > kFull;
    setBarPercent(_bar.get(), std::min(value, kFull), _barRect);
    setSpriteOpaque(_bar.get(), !second);
    setSpriteOpaque(_base.get(), !second);
    setBarPercent(_sqbBar.get(), second ? value - kFull : 0, _sqbRect);
    setSpriteOpaque(_sqbBar.get(), second);
    setSpriteOpaque(_sqbBase.get(), second);
    // The first blink stays on from 100 until just below 200, so also while the second bar fills;
    // at 200 the second blink replaces it.
    showBlinks(value >= kFull && value < 2 * kFull, value >= 2 * kFull);
}

void UnitSkillBar::setIsVisible(bool visible) {
    UnitBarBase::setIsVisible(visible);
    for (GameSprite* s : {_black.get(), _sqbBase.get(), _sqbBar.get()}) showSprite(s, visible);
    showNode(_qbBlink, visible);
    showNode(_sqbBlink, visible);
}

// --- the enemy's HP bars

void MonsterHpBar::build(int layer, Kind kind, float x, float y) {
    const Layout& l = getLayout(kind);
    buildBaseAndFill(layer, l);
    _partition = addPart(layer, l.extra[0]);
    setPositionUI(x, y);
    // setUIPosition is virtual and also places the partition, so the arena bar gets its own
    // placement from this shared build.
    setUIPosition(x, y);
    initBar();
}

MonsterHpBar* MonsterHpBar::createUnitHpBar(int layer, float x, float y) {
    MonsterHpBar* bar = autoreleased(new MonsterHpBar());
    bar->build(layer, MONSTER_HP, x, y);
    return bar;
}

ArenaHpBar* ArenaHpBar::createUnitHpBar(int layer, float x, float y) {
    ArenaHpBar* bar = autoreleased(new ArenaHpBar());
    bar->build(layer, ARENA_HP, x, y);
    return bar;
}

// The fill node itself is never scaled; its width and x offset are multiplied by the base's scale
// at each redraw. Without a base the factor is 1.
float MonsterHpBar::getFillScale() const { return _base ? _base->getScaleX() : 1.0f; }

void MonsterHpBar::setUIPosition(float x, float y) {
    UnitBarBase::setPositionUI(x, y);
    // The partition follows the scaled x offset: with x 100, offset 6 and scale 2 it stands at
    // 112. The y offset is not scaled.
    placeAt(_partition.get(), x + _offsetX * getFillScale(), y + _offsetY);
}

void ArenaHpBar::setUIPosition(float x, float y) {
    UnitBarBase::setPositionUI(x, y);
    placeAt(_partition.get(), x, y);
}

void MonsterHpBar::initBar() {
    placeAt(_bar.get(), _barX, _barY);
    showSprite(_bar.get(), true);
    placeAt(_base.get(), _uiX, _uiY);
    placeAt(_partition.get(), _barX, _barY);
    // The partition stays hidden on a new bar until setIsVisible(true).
    showSprite(_partition.get(), false);
    // The arena bar runs this too and takes its start value from the MONSTER_HP row; both rows
    // hold 100.
    updateHp(getLayout(MONSTER_HP).start);
}

void MonsterHpBar::updateHp(float percent) {
    _percentage = percent;
    updateHp();
}

void MonsterHpBar::updateHp() {
    // Tests the bar's own flag and not the sprite, so a value given while hidden is only stored
    // and is drawn by the next call after showing.
    if (!_visible || !_bar) return;
    setBarPercent(_bar.get(), _percentage, _barRect);
    setSpriteOpaque(_base.get(), true);
}

void MonsterHpBar::setIsVisible(bool visible) {
    _visible = visible;
    UnitBarBase::setIsVisible(visible);
    showSprite(_partition.get(), visible);
}

void MonsterHpBar::setScaleX(float scale) {
    UnitBarBase::setScaleX(scale);
    // The base must be scaled before setUIPosition, which reads the factor back from it. The fill
    // takes the new width at the next updateHp.
    if (_base) _base->setScaleX(scale);
    if (_partition) _partition->setScaleX(scale);
    // The partition stands off the bar by the scaled offset.
    setUIPosition(_uiX, _uiY);
}

// The sprites are separate nodes, so each gets the opacity itself. A redraw sets the base back to
// 255, so a fade is applied after updateHp.
void MonsterHpBar::setOpacity(uint8_t opacity) {
    UnitBarBase::setOpacity(opacity);
    for (GameSprite* s : {_base.get(), _bar.get(), _partition.get()}) {
        if (s) s->setOpacity(opacity);
    }
}

// --- the arena opponent's gauge

ArenaSkillBar* ArenaSkillBar::createArenaSkillBar(int layer, float x, float y) {
    ArenaSkillBar* bar = autoreleased(new ArenaSkillBar());
    const Layout& l = getLayout(ARENA_SKILL);
    // This kind has no base frame, so _base stays null and the calls on it do nothing.
    bar->buildBaseAndFill(layer, l);
    bar->_sqbBar = addPart(layer, l.extra[0], &bar->_sqbRect);
    bar->setPositionUI(x, y);
    bar->initBar();
    return bar;
}

void ArenaSkillBar::initBar() {
    placeAt(_bar.get(), _barX, _barY);
    placeAt(_sqbBar.get(), _barX, _barY);
    showSprite(_bar.get(), true);
    showSprite(_sqbBar.get(), true);
    update(0);
}

// Same split as the player's gauge: 100 is a full first bar, and 130 shows the second bar at 30 %.
void ArenaSkillBar::update(float value) {
    _percentage = value;
    if (!_bar || !_bar->isVisible()) return;
    const bool second = value > kFull;
    setBarPercent(_bar.get(), std::min(value, kFull), _barRect);
    setSpriteOpaque(_bar.get(), !second);
    setBarPercent(_sqbBar.get(), second ? value - kFull : 0, _sqbRect);
    setSpriteOpaque(_sqbBar.get(), second);
}

void ArenaSkillBar::setIsVisible(bool visible) {
    UnitBarBase::setIsVisible(visible);
    showSprite(_sqbBar.get(), visible);
}

void ArenaSkillBar::setOpacity(uint8_t opacity) {
    UnitBarBase::setOpacity(opacity);
    for (GameSprite* s : {_base.get(), _bar.get(), _sqbBar.get()}) {
        if (s) s->setOpacity(opacity);
    }
}

// --- the mini HP bar

RivalHpBar* RivalHpBar::createUnitHpBar(int layer, float x, float y) {
    RivalHpBar* bar = autoreleased(new RivalHpBar());
    bar->buildBaseAndFill(layer, getLayout(RIVAL_HP));
    bar->setPositionUI(x, y);
    bar->initBar();
    return bar;
}

// Lets the fill follow the base's width, as a factor applied at the next redraw.
float RivalHpBar::getFillScale() const { return _base ? _base->getScaleX() : 1.0f; }

void RivalHpBar::initBar() {
    placeAt(_bar.get(), _barX, _barY);
    showSprite(_bar.get(), true);
    placeAt(_base.get(), _uiX, _uiY);
    // Starts full and moves the fill to its offset of (5, -6): with the base at (50, 80) and no
    // scaling, the fill stands at (55, 74).
    updateHp(getLayout(RIVAL_HP).start);
}

void RivalHpBar::updateHp(float percent) {
    _percentage = percent;
    updateHp();
}

void RivalHpBar::updateHp() {
    if (!_visible || !_bar) return;
    setBarPercent(_bar.get(), _percentage, _barRect);
    setSpriteOpaque(_base.get(), true);
}

void RivalHpBar::setIsVisible(bool visible) {
    _visible = visible;
    UnitBarBase::setIsVisible(visible);
}

void RivalHpBar::setScaleX(float scale) {
    UnitBarBase::setScaleX(scale);
    // Nothing is redrawn here, so updateHp has to follow for the fill to match the new base width.
    if (_base) _base->setScaleX(scale);
}

void RivalHpBar::setOpacity(uint8_t opacity) {
    UnitBarBase::setOpacity(opacity);
    for (GameSprite* s : {_base.get(), _bar.get()}) {
        if (s) s->setOpacity(opacity);
    }
}
