/*
 * Draws one page of a row of party decks and keeps its nodes in step with the list's scrolling.
 * setParam must run first: it stores the scene that supplies every layout and sorts the deck into
 * units and free slots. addObject then draws everything at unshifted coordinates and registers the
 * page layer's children in _placed, from which updatePosition shifts them by the page's offset.
 * The leader skill window runs on its own small state machine: touchUpDownBtn starts a move,
 * updateWindow advances it one step per call, and scrolling is switched on only once the window is
 * fully open.
 */
#include "scene/UnitPartyScrollObj.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitPartyScrollObj";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 235, 90);
constexpr int kNameFontSize = 22;
constexpr int kTextFontSize = 18;
constexpr int kAlignTopLeft = 1;

// A missing frame is logged and returned as null, so each caller has to test the result and go on
// without that picture.
GameSprite* frameSprite(const std::string& name) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

}  // namespace

UnitPartyScrollObj::~UnitPartyScrollObj() {
    if (_window) _window->setIsVisible(false);
}

// ---------------------------------------------------------------- the deck

void UnitPartyScrollObj::setParam(GameScene* scene, UserPartyDeck* deck, int pageLayer, int scrollBarLayer) {
    _scene = scene;
    _pageLayer = pageLayer;
    _scrollBarLayer = scrollBarLayer;
    // With a null deck the number set through setDeckNum stays, and the sprite cache keys are
    // built from it.
    if (deck) _deckNo = deck->getDeckNo();
    addUnitList(deck);
}

// Rebuilds _units and _slots so that the first _units.size() entries of _slots belong to the units
// in the same order, and the rest are the free slots, ascending. Units at orders 0, 2 and 3 give
// _slots {0, 2, 3, 1, 4}. After this call _slots holds each of the five slots once, even for a
// null deck. A function type set later doesn't change which units were looked up here.
void UnitPartyScrollObj::addUnitList(UserPartyDeck* deck) {
    _units.clear();
    _slots.clear();
    _leaderIndex = _leaderSlot = -1;
    _hasDeck = deck != nullptr;
    _partyName = deck ? deck->getDeckName() : std::string();
    const int functionType = _functionType >= 0 ? _functionType : UserState::shared()->getFunctionType();
    bool used[SLOTS] = {};
    if (deck) {
        for (int order = 0; order < SLOTS; ++order) {
            const UserPartyInfo* member = deck->getObjectWithOrder(order);
            if (!member) continue;
            UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(member->getUserUnitID(), functionType);
            // A unit sold or fused away since leaves its frame free, and a
            // leader gone so is no leader.
            if (!unit) continue;
            // Taken before the unit is pushed, so the current size is the index it is about to
            // get. Index and slot differ when an earlier frame is free: with units at orders 1 and
            // 3 and the leader at 3, _leaderIndex is 1 and _leaderSlot is 3.
            if (member->isLeader()) {
                _leaderIndex = int(_units.size());
                _leaderSlot = order;
            }
            _units.pushBack(unit);
            _slots.push_back(order);
            used[order] = true;
        }
    }
    // Free slots follow only after all units are in, which keeps the unit part of _slots parallel
    // to _units.
    for (int slot = 0; slot < SLOTS; ++slot)
        if (!used[slot]) _slots.push_back(slot);
}

// Any index out of range, the -1 of a missing leader included, gives null.
UserUnitInfo* UnitPartyScrollObj::getPartyUnit(int index) const {
    return index >= 0 && index < int(_units.size()) ? _units.at(size_t(index)) : nullptr;
}

// 0 is also a real slot, so a caller that must tell the two apart has to check the index itself.
int UnitPartyScrollObj::getPartyIndex(int index) const {
    return index >= 0 && index < int(_slots.size()) ? _slots[size_t(index)] : 0;
}

// ---------------------------------------------------------------- building

float UnitPartyScrollObj::slotX(int slot) const {
    // The pitch is the unscaled frame width plus the spacing, so _thumScale shrinks the pictures
    // without moving the slots together. With origin 20, width 100 and spacing 10, slot 3 starts
    // at 20 + 110 * 3 = 350. The page's scroll offset is left out; place adds it.
    const LayoutCache* frame = _scene->getCacheLayout("unit_thum_frame");
    const float width = frame ? frame->rect.size.width : 0;
    return (frame ? frame->rect.origin.x : 0) + (_thumSpace + width) * float(slot);
}

// The key joins the one-based entry index and the deck number, so pages that share the scene's
// sprite cache don't collide: entry 0 of deck 2 becomes "unit_party_thum_1_2". The deck number
// must therefore be final before addObject draws.
std::string UnitPartyScrollObj::thumKey(int index) const {
    return "unit_party_thum_" + std::to_string(index + 1) + "_" + std::to_string(_deckNo);
}

// updateEquipSphere finds the sprites again through this same key, so a deck number changed after
// drawing would make it miss them.
std::string UnitPartyScrollObj::sphereKey(int index) const {
    return "unit_thum_sphere_" + std::to_string(index + 1) + "_" + std::to_string(_deckNo);
}

// Expects a node still at its unshifted x. That x is remembered as the base and the current offset
// is added: x 50 on a page offset by 640 is stored as 50 and shown at 690.
void UnitPartyScrollObj::place(Node* node) {
    if (!node) return;
    // A node already registered is left alone; taking its shifted x as a new base would add the
    // offset twice.
    for (const Placed& p : _placed)
        if (p.node.get() == node) return;
    _placed.push_back({RefPtr<Node>(node), node->getPositionX()});
    node->setPositionX(node->getPositionX() + float(_offsetX));
}

// The arguments are ignored, since the layer comes from setParam and the coordinates from the
// cached layouts. Registration in _placed comes last, because the helpers add nodes to the layer
// that this code holds no pointer to, and the walk over the layer's children picks those up as
// well.
void UnitPartyScrollObj::addObject(int, float, float) {
    if (!_scene) {
        ENGINE_LOGW(kTag, "addObject before setParam: the page stays empty");
        return;
    }
    LayerManager* layers = LayerManager::getInstance();
    auto control = [this](const char* name) { return _scene->getCacheLayout(name); };
    // Gives null when either the layout or the picture is missing, so an incomplete layout drops
    // that one element and the rest of the page is still drawn.
    auto spriteAt = [&](const std::string& frame, const LayoutCache* at, float dx, float scale) -> GameSprite* {
        if (!at) return nullptr;
        GameSprite* sprite = frameSprite(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        sprite->setScale(scale);
        layers->addChild(_pageLayer, sprite);
        sprite->setPositionUI(at->rect.origin.x + dx, at->rect.origin.y);
        return sprite;
    };

    spriteAt("partyname_plate.png", control("party_name_frame"), 0, 1);
    if (const LayoutCache* frame = control("unit_frame")) {
        // The closed rectangle is the fixed base from which applyWindow derives every later size.
        _windowClosed = _windowNow = frame->rect;
        _window = SystemWindow2::init(_pageLayer, frame->rect.origin.x, frame->rect.origin.y, frame->rect.size.width,
                                      frame->rect.size.height, false);
        _window->drawFrame();
    }

    // A page for a deck the store lacks has no name to edit.
    if (_hasDeck) {
        if (const LayoutCache* at = control("party_name")) {
            _nameLabel = StringLabel::set(_pageLayer, _partyName, at->rect.origin.x, at->rect.origin.y, kWhite,
                                          kAlignTopLeft, kNameFontSize);
        }
        // A name given through setImagePath for this role wins over the default pen picture.
        const auto role = _images.find(IMAGE_EDIT_PEN);
        GameSprite* pen = spriteAt(role != _images.end() ? role->second : EDIT_PEN, control("party_name_end"), 0, 1);
        // The tag that answers for a tap on the name goes to the edit area if the layout has one,
        // otherwise to the pen, so the two never carry it together.
        if (const LayoutCache* edit = control("party_name_edit")) {
            const Rect& r = edit->rect;
            if (GameSprite* area = GraphicUtils::fillRect(_pageLayer, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                          kWhite, 0, 0))
                area->setTag(_partyNameTag);
        } else if (pen) {
            pen->setTag(_partyNameTag);
        }
    }

    drawUnits();
    drawFreeFrames();

    // The badge has its own layout origin, given for slot 0, and moves on by the same pitch as the
    // frames. It goes by _leaderSlot, not _leaderIndex, since free frames may lie before the
    // leader.
    if (_leaderIcon && _leaderSlot >= 0) {
        const LayoutCache* frame = control("unit_thum_frame");
        const float step = (_thumSpace + (frame ? frame->rect.size.width : 0)) * float(_leaderSlot);
        if (GameSprite* badge = spriteAt("txt_leader.png", control("leader_090"), step, 1)) {
            GameUtils::setAnimeFlashing(badge, _scene->getAnimeStopList(), _scene->getAnimeFlashList(), false);
            _leaderBadge = badge;
        }
    }

    drawLeaderSkill();

    if (_partyEditButton) {
        if (GameSprite* button = spriteAt("btn_quest_party.png", control("btn_party_edit"), 0, 1)) {
            button->setTag(_partyEditBtnTag);
            if (GameSprite* label = frameSprite("btn_quest_party_label_party.png")) {
                // The label is centred on the button and hangs on it rather than on the layer. It
                // moves with its parent, so the registration loop doesn't meet it and shift it a
                // second time.
                label->setAnchorPoint(Vec2(0.5f, 0.5f));
                label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
                button->addChild(label);
            }
        }
    }

    // The page layer is the page's own: everything on it moves with it.
    if (GameLayer* layer = layers->get(_pageLayer))
        for (Node* child : layer->getChildren()) place(child);
    _built = true;
}

// Draws each unit in its own slot, while tags and cache keys count entries of _units. With units
// in slots 0 and 2 and a base tag of 100, the second unit has tag 101, and getPartyIndex(1) turns
// that back into slot 2.
void UnitPartyScrollObj::drawUnits() {
    const LayoutCache* frame = _scene->getCacheLayout("unit_thum_frame");
    if (!frame) return;
    const float w = frame->rect.size.width * _thumScale, h = frame->rect.size.height * _thumScale;
    const float y = frame->rect.origin.y;
    const int functionType = _functionType >= 0 ? _functionType : UserState::shared()->getFunctionType();
    for (int i = 0; i < int(_units.size()); ++i) {
        UserUnitInfo* unit = _units.at(size_t(i));
        const float x = slotX(_slots[size_t(i)]);
        const int tag = _baseUnitTag + i;
        const std::string key = thumKey(i);
        if (unit->isSummoner()) {
            // The summoner's picture is that of the arms worn for the function.
            GraphicUtils::drawSummonerUnitThumbnail(_scene, _pageLayer, x, y, w, h, tag, key, unit, functionType, 0);
        } else {
            const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
            if (!mst) {
                ENGINE_LOGW(kTag, "unit %d has no row; its frame stays empty", unit->getUnitID());
                // Skips the sphere and level badges too. The entry keeps its index, so the tags of
                // the units after it don't change.
                continue;
            }
            GraphicUtils::drawUnitThumbnail(_scene, _pageLayer, 0, x, y, w, h, tag, key, mst, 0);
            // Only ordinary units get sphere icons; updateEquipSphere passes over the summoner in
            // the same way.
            GameUtils::setEquipSphereIcon(_scene, sphereKey(i), _pageLayer, unit,
                                          UserState::GetEquipSphereFunctionType(functionType, functionType), x, y, w,
                                          h, 0);
        }
        // Without its picture file the frame itself answers for the slot.
        if (!_scene->getObjectByTag(_pageLayer, tag))
            if (GameSprite* base = _scene->getCacheSprite(key, "base_sprite")) base->setTag(tag);
        if (_lvIcon)
            UnitUtils::setLvIconNoneBatch(_scene, key, _pageLayer, unit->getUnitID(), unit->getUnitLv(), x, y, w, h,
                                          false, true);
    }
}

void UnitPartyScrollObj::drawFreeFrames() {
    const LayoutCache* frame = _scene->getCacheLayout("unit_thum_frame");
    if (!frame) return;
    // _units.size() is where _slots changes from units to free slots. A null deck starts at 0 and
    // so gets five free frames.
    for (size_t i = _units.size(); i < _slots.size(); ++i) {
        GameSprite* free = frameSprite("unit_frame_free.png");
        if (!free) continue;
        free->setAnchorPoint(Vec2(0, 1));
        free->setScale(_thumScale);
        // The free frames go on numbering after the units, so that a tap on
        // one reports its slot too.
        free->setTag(_baseUnitTag + int(i));
        LayerManager::getInstance()->addChild(_pageLayer, free);
        free->setPositionUI(slotX(_slots[i]), frame->rect.origin.y);
    }
}

void UnitPartyScrollObj::drawLeaderSkill() {
    LayerManager* layers = LayerManager::getInstance();
    auto control = [this](const char* name) { return _scene->getCacheLayout(name); };
    if (const LayoutCache* at = control("leader_skill"))
        if (GameSprite* caption = frameSprite("txt_leaderskill.png")) {
            caption->setAnchorPoint(Vec2(0, 1));
            layers->addChild(_pageLayer, caption);
            caption->setPositionUI(at->rect.origin.x, at->rect.origin.y);
        }
    if (const LayoutCache* closed = control("leader_skill_area_min")) {
        // Opening adds only the difference between the two layout heights: 60 closed and 210 open
        // give 150. Without the open layout the difference is 0, and the window runs through its
        // steps without growing.
        _clipClosed = _clipNow = closed->rect;
        const LayoutCache* open = control("leader_skill_area_max");
        _openDiff = open ? open->rect.size.height - closed->rect.size.height : 0;
    }
    // No leader and a leader without a skill both end as null here and show the same no-skill
    // text.
    const LeaderSkillMst* skill = _leaderIndex >= 0 ? UnitUtils::getLeaderSkillMst(getPartyUnit(_leaderIndex)) : nullptr;
    _descHeight = 0;
    if (!skill) {
        _skillText = GameScene::getText(NO_SKILL_TEXT);
        if (const LayoutCache* at = control("leader_skill_name"))
            StringLabel::set(_pageLayer, _skillText, at->rect.origin.x, at->rect.origin.y, kWhite, kAlignTopLeft,
                             kTextFontSize);
    } else {
        _skillText = skill->getLeaderSkillName();
        if (const LayoutCache* at = control("leader_skill_name"))
            StringLabel::set(_pageLayer, _skillText, at->rect.origin.x, at->rect.origin.y, kYellow, kAlignTopLeft,
                             kTextFontSize);
        const LayoutCache* label = control("skill_desc_label");
        const LayoutCache* line = control("skill_desc_line");
        const LayoutCache* offset = control("skill_desc_offset");
        const float pitch = offset ? offset->rect.size.height : 0;
        const SkillUtils::DescList lines = SkillUtils::getLeaderSkillInfoList(skill);
        for (size_t i = 0; label && i < lines.size(); ++i) {
            // One row per entry, each a pitch below the last: with a pitch of 24 the third row
            // lies 48 under the first.
            const float dy = pitch * float(i);
            StringLabel::set(_pageLayer, lines.at(i)->text, label->rect.origin.x, label->rect.origin.y + dy, kWhite,
                             kAlignTopLeft, kTextFontSize);
            // Separators go between rows only, so three rows get two lines and a single row none.
            if (line && i + 1 < lines.size())
                GraphicUtils::drawWindowSmallLine(_pageLayer, line->rect.origin.x, line->rect.origin.y + dy, 0, 1);
        }
        // The full height of the text, for example 8 rows at 24 make 192. openScroll compares it
        // with the open clip to decide whether scrolling is needed. Without the label layout no
        // rows are drawn and it stays 0.
        if (label) _descHeight = pitch * float(lines.size());
    }
    if (const LayoutCache* at = control("frame_open_btn"))
        if (GameSprite* button = frameSprite("unit_move_top.png")) {
            // Anchored at its middle and placed at the middle of its layout, so that turning
            // between 180 and 0 degrees leaves it in place.
            button->setAnchorPoint(Vec2(0.5f, 0.5f));
            button->setTag(_skillBtnTag);
            button->setRotation(CLOSED_BUTTON_ROTATION);
            layers->addChild(_pageLayer, button);
            button->setPositionUI(at->rect.getMidX(), at->rect.getMidY());
            _skillButton = button;
        }
}

// ---------------------------------------------------------------- moving

void UnitPartyScrollObj::updatePosition(float x, float) {
    // x is where the page's centre should be, so half the width is taken off: for a width of 640,
    // x 320 gives offset 0 and x 960 gives 640. The offset is a whole number, and a move that
    // leaves it unchanged costs nothing.
    const int offset = int(x - getWidth() / 2);
    if (offset == _offsetX) return;
    _offsetX = offset;
    // Computed from the stored base each time instead of adding up differences, so long scrolling
    // builds up no error.
    for (const Placed& p : _placed) p.node->setPositionX(p.baseX + float(offset));
    applyWindow();
    // The scroll bar is created on a different layer from the page's nodes, so it isn't in _placed
    // and has to be moved separately.
    if (ScrollBar* bar = getWindowScrollBar())
        if (const LayoutCache* at = _scene->getCacheLayout("scroll_bar"))
            bar->setScrollbarPositionUI(at->rect.origin.x + float(offset), at->rect.origin.y);
}

void UnitPartyScrollObj::setVisible(bool visible) {
    for (const Placed& p : _placed) p.node->setVisible(visible);
    setWindowIsVisible(visible);
}

void UnitPartyScrollObj::setWindowIsVisible(bool visible) {
    if (_window) _window->setIsVisible(visible);
}

// The text is kept even if no label was drawn, so getPartyName agrees with the last edit. Only
// this page changes; the deck itself isn't written here.
void UnitPartyScrollObj::updatePartyName(const std::string& text) {
    _partyName = text;
    if (_nameLabel) _nameLabel->changeString(text);
}

// Refreshes the sphere icons of a page that is already drawn and perhaps scrolled. The helper is
// given unshifted coordinates, so each sprite's place has to be put right afterwards, in one of
// two ways depending on whether the sprite was there before.
void UnitPartyScrollObj::updateEquipSphere() {
    if (!_scene) return;
    const LayoutCache* frame = _scene->getCacheLayout("unit_thum_frame");
    if (!frame) return;
    const float w = frame->rect.size.width * _thumScale, h = frame->rect.size.height * _thumScale;
    const int functionType = _functionType >= 0 ? _functionType : UserState::shared()->getFunctionType();
    for (int i = 0; i < int(_units.size()); ++i) {
        UserUnitInfo* unit = _units.at(size_t(i));
        if (unit->isSummoner()) continue;
        const std::string key = sphereKey(i);
        // The two sphere sprites keep where they stand on the page.
        GameSprite* keep[2] = {_scene->getCacheSprite(key, "equipSphereA"), _scene->getCacheSprite(key, "equipSphereB")};
        Vec2 at[2];
        for (int k = 0; k < 2; ++k)
            if (keep[k]) at[k] = keep[k]->getPosition();
        GameUtils::setEquipSphereIcon(_scene, key, _pageLayer, unit,
                                      UserState::GetEquipSphereFunctionType(functionType, functionType),
                                      slotX(_slots[size_t(i)]), frame->rect.origin.y, w, h, 0);
        for (int k = 0; k < 2; ++k) {
            GameSprite* now = _scene->getCacheSprite(key, k == 0 ? "equipSphereA" : "equipSphereB");
            if (!now) continue;
            // A sprite that survived gets its old, already shifted position back. place wouldn't
            // help here, as it returns early for a registered node.
            if (now == keep[k]) {
                now->setPosition(at[k]);
            } else {
                // A new sprite isn't registered yet, so place records its base and adds the
                // offset; without this it would stay behind when the page moves.
                place(now);
            }
        }
    }
}

// ---------------------------------------------------------------- the leader skill window

ScrollBar* UnitPartyScrollObj::getWindowScrollBar() const {
    // The bar is looked up through the layer on each call rather than held, and is null until
    // openScroll has created one.
    if (!_hasScrollBar) return nullptr;
    GameLayer* page = LayerManager::getInstance()->get(_pageLayer);
    return page ? page->getScrollBar() : nullptr;
}

float UnitPartyScrollObj::getSkillButtonRotation() const {
    return _skillButton ? _skillButton->getRotation() : CLOSED_BUTTON_ROTATION;
}

// Taps during a move are ignored. At rest the step is either 0 or WINDOW_FRAMES, so testing for 0
// is enough to choose between opening and closing.
void UnitPartyScrollObj::touchUpDownBtn() {
    if (_windowMode != WINDOW_STILL) return;
    if (_windowStep == 0) {
        _windowMode = WINDOW_OPENING;
        return;
    }
    // Scrolling is shut off before the first shrinking step, while opening does the reverse and
    // enables it after the last growing one.
    _windowMode = WINDOW_CLOSING;
    closeScroll();
}

void UnitPartyScrollObj::updateWindow() {
    if (_windowMode == WINDOW_STILL) return;
    _windowStep += _windowMode == WINDOW_OPENING ? 1 : -1;
    _windowStep = std::max(0, std::min(WINDOW_FRAMES, _windowStep));
    // Must come before openScroll below, which measures the overflow against the clip height set
    // here.
    applyWindow();
    // From the closed state the fifteenth call gets here. The mode returns to still, which makes
    // isWindowMax true and lets the button take taps again.
    if (_windowMode == WINDOW_OPENING && _windowStep == WINDOW_FRAMES) {
        _windowMode = WINDOW_STILL;
        if (_skillButton) _skillButton->setRotation(0);
        openScroll();
    } else if (_windowMode == WINDOW_CLOSING && _windowStep == 0) {
        _windowMode = WINDOW_STILL;
        if (_skillButton) _skillButton->setRotation(CLOSED_BUTTON_ROTATION);
    }
}

// The window and the text clip grow down by a fifteenth of the open size
// difference a frame; counted in frames so that the ends are exact.
void UnitPartyScrollObj::applyWindow() {
    // With a difference of 150, step 6 gives 150 * 6 / 15 = 60 and step 15 exactly 150.
    const float grown = _openDiff * float(_windowStep) / float(WINDOW_FRAMES);
    _windowNow = _windowClosed;
    _windowNow.size.height += grown;
    _clipNow = _clipClosed;
    _clipNow.size.height += grown;
    if (_window) {
        // The offset is added only on the way to the window. _windowNow and _clipNow keep
        // unshifted x values, so users of getWindowRect and getNowClipRect get coordinates
        // relative to the page.
        _window->setX(_windowNow.origin.x + float(_offsetX));
        _window->setY(_windowNow.origin.y);
        _window->setHeight(_windowNow.size.height);
        _window->updateFrame();
    }
}

void UnitPartyScrollObj::openScroll() {
    // The part of the text the open clip can't show: a text of 192 in a clip of 150 leaves 42 to
    // scroll. Text that fits gets no scroll area and no bar.
    const float excess = _descHeight - _clipNow.size.height;
    if (excess <= 0) return;
    GameLayer* page = LayerManager::getInstance()->get(_pageLayer);
    GameLayer* barLayer = LayerManager::getInstance()->get(_scrollBarLayer);
    if (!page || !barLayer) return;
    page->setScrollArea(Rect(_clipNow.origin.x + float(_offsetX), _clipNow.origin.y, _clipNow.size.width,
                             _clipNow.size.height));
    // From the second opening on the existing bar is reused. closeScroll set the scroll height to
    // 0, so it has to be given again before the bar is shown.
    if (_hasScrollBar && page->getScrollBar()) {
        page->setScrollHeight(0, excess);
        page->setScrollBarVisible(true);
        return;
    }
    const LayoutCache* at = _scene->getCacheLayout("scroll_bar");
    // Without a layout the bar becomes a strip 10 wide along the clip's right edge.
    const Rect bar = at ? at->rect : Rect(_clipNow.getMaxX(), _clipNow.origin.y, 10, _clipNow.size.height);
    if (ScrollBar::create(page, barLayer, bar.origin.x + float(_offsetX), bar.origin.y, bar.size.width,
                          bar.size.height, excess, true))
        _hasScrollBar = true;
}

// Hides the bar but keeps it for the next opening. The area, position and height are all reset, so
// the text is back at its first row while the window is small. If no bar was ever made, there is
// nothing to undo.
void UnitPartyScrollObj::closeScroll() {
    if (!_hasScrollBar) return;
    GameLayer* page = LayerManager::getInstance()->get(_pageLayer);
    if (!page) return;
    page->setScrollBarVisible(false);
    page->setScrollArea(Rect());
    page->setScrollPosition(Vec2(0, 0));
    page->setScrollHeight(0, 0);
    page->resetScrollState();
}
