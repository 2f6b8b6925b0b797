/*
 * Lets the player pick a combo, adjust its units and fire it. initialize collects the combos, and
 * drawList builds the entries, keeping _combos, _frames, _dims and _available on one shared index.
 * onTouchEnded routes a touch to back, pickEntry, confirm or swapAt; picking fills _chosenUnits
 * and _requiredIds, which changeStateXQBSelect shows on the battle's panels. confirm loads a
 * vacant engine, requests the cut-in and pops the scene. _state is 0 while choosing and 1 once
 * confirmed, after which further input is ignored.
 */
#include "battle/overlay/BattleXQBSelectScene.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/PlayerPanelManager.h"
#include "battle/view/XqbGauge.h"
#include "common/TextLists.h"
#include "core/Touch.h"
#include "common/TextNumbers.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

constexpr const char* kTag = "BattleXQBSelectScene";
// Panel positions run from 0 to 5; units outside that range get no touch handling or panel marks.
constexpr int kPositions = 6;
constexpr int kPanelTagBase = 100;
constexpr float kTitleY = 80;
constexpr float kDimShiftX = 8;
constexpr float kFingerRise = 50;
constexpr int kFingerZ = 1000;
constexpr int kEngineCombo = 0;

// drawList creates the masks under these names and onSceneInvisible removes them by the same
// names, so both must build them here.
std::string dimName(int n) { return "xqb_select_dim_" + std::to_string(n); }

// The member ids of a combo's activation condition, in condition order.
std::vector<int> memberIds(const XQBMst* combo) {
    std::vector<int> ids;
    for (const std::string& member : text_lists::splitDropEmpty(combo->getActivateCond(), ",")) {
        const std::vector<std::string> f = text_lists::splitKeepEmpty(member, ":");
        // Only members of exactly two fields count, and the second is the unit id: "1:100,1:200,5"
        // gives 100 and 200. Repeated ids are kept.
        if (f.size() == 2) ids.push_back(text_numbers::readInt(f[1]));
    }
    return ids;
}

bool insideUI(engine::Touch* touch, const LayoutCache* control) {
    return touch && control && control->rect.containsPoint(touch->getLocationInView());
}

}  // namespace

BattleXQBSelectScene::BattleXQBSelectScene() {
    setName("BattleXQBSelectScene");
    setProcessingScene(true);
}

BattleXQBSelectScene::~BattleXQBSelectScene() {
    BattleState* state = BattleState::shared();
    // The mode is reset only while it is still this scene's own, so another tutorial step is left
    // alone.
    if (state->getTutorialMode() == TUTORIAL_XQB) state->setTutorialMode(0);
}

BattleManager* BattleXQBSelectScene::manager() const { return BattleState::shared()->getBattleManager(); }

BattleParty* BattleXQBSelectScene::party() const {
    BattleManager* m = manager();
    PlayerPartyList* players = m ? m->getPlayerPartyList() : nullptr;
    return players ? players->getActivePlayerParty() : nullptr;
}

// Without a party the list is empty, so loops over it simply do nothing.
std::vector<BattleUnit*> BattleXQBSelectScene::units() const {
    BattleParty* p = party();
    return p ? p->getBattleUnitList() : std::vector<BattleUnit*>();
}

BattleUnit* BattleXQBSelectScene::getChosenUnit(int unitId) const {
    auto found = _chosenUnits.find(unitId);
    // Uses find rather than the map's index operator, which would insert an empty entry for an
    // unknown id.
    return found == _chosenUnits.end() ? nullptr : found->second.get();
}

GameSprite* BattleXQBSelectScene::getEntryDim(int n) const {
    return n >= 0 && static_cast<size_t>(n) < _dims.size() ? _dims[n].get() : nullptr;
}

bool BattleXQBSelectScene::isEntryAvailable(int n) const {
    // Out-of-range entries, and every entry before drawList has run, count as unavailable.
    return n >= 0 && static_cast<size_t>(n) < _available.size() && _available[n];
}

// ---------------------------------------------------------------- entering

void BattleXQBSelectScene::initialize() {
    // Comes first because the drawing steps below look up their places in the cached layout
    // controls.
    loadLayout(LAYOUT);
    for (const char* sheet : {"library", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    BattleParty* p = party();
    _partyNumber = p ? p->getpartyNum() : 0;
    for (XQBMst* combo : XQBMstList::shared()->getAvailabelMst(units(), -1)) {
        // _combos and _chosen are raw pointers; _held keeps the references behind them for the
        // life of the scene.
        _held.emplace_back(combo);
        _combos.push_back(combo);
    }
    drawLayoutControls();
    drawList();
    if (BattleState::shared()->getTutorialMode() == TUTORIAL_XQB) {
        const LayoutCache* frame = getCacheLayout("xqb_frame");
        _finger = BattleUtils::createFingerAnim(FINGER_LAYER, kFingerZ, getGameCanvasWidth() / 2.0f,
                                                frame ? frame->rect.origin.y : 0);
    }
    // The cast gives null for a party that is not a PlayerParty. The burst text is then placed at
    // a default position instead of on the gauge core.
    auto* players = dynamic_cast<PlayerParty*>(p);
    PlayerPanelManager* panels = players ? players->getPanelManager() : nullptr;
    XqbGauge* gauge = panels ? panels->getXqbGauge() : nullptr;
    const engine::Vec2 core = gauge ? gauge->getCoreImagePosition() : engine::Vec2();
    _burst = GameUtils::createEffectSpriteStudio(BURST_PACKAGE, BURST_ANIME, core.x, core.y, BURST_LAYER, 0, 0);
    // Stays hidden until a combo is chosen; changeStateXQBSelect shows it.
    if (_burst) _burst->setVisible(false);
}

void BattleXQBSelectScene::drawLayoutControls() {
    const bool tutorial = BattleState::shared()->getTutorialMode() == TUTORIAL_XQB;
    // The tutorial offers no way back: the button is not drawn, and onTouchEnded skips its test as
    // well.
    if (const LayoutCache* c = getCacheLayout("back_btn"); c && !tutorial)
        GraphicUtils::drawBackBtn(TOP_LAYER, c->rect.origin.x, c->rect.origin.y, BACK_TAG);
    if (getCacheLayout("title_label")) {
        if (GameSprite* title = GameSprite::createWithSpriteFrameName(TITLE_FRAME)) {
            title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            LayerManager::getInstance()->addSprite(TOP_LAYER, title, getGameCanvasWidth() / 2.0f, kTitleY, 0);
        }
    }
    if (const LayoutCache* c = getCacheLayout("mask_area"))
        setMask(MASK_LAYER, static_cast<float>(getScreenStartX()), 0, static_cast<float>(getScreenWidth()),
                c->rect.size.height);
}

void BattleXQBSelectScene::drawList() {
    const LayoutCache* frame = getCacheLayout("xqb_frame");
    const LayoutCache* clip = getCacheLayout("clip_scroll_layer");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const UserTeamInfo* team = UserTeamInfo::shared();
    const float x = frame ? frame->rect.origin.x - 4 : 0;
    const float y = frame ? frame->rect.origin.y : 0;
    _frames = BattleUtils::drawXQBList(_combos, this, team->getSummonerSex(), team->getSummonerHair(), x, y, LIST_LAYER,
                                       TOP_LAYER, clip, bar, clip, LIST_TAG_BASE, nullptr);
    setLayerVisible(LIST_LAYER, true);
    for (size_t n = 0; n < _frames.size(); ++n) {
        const BattleUtils::frameInfo& f = _frames[n];
        GameSprite* dim = setMask(dimName(static_cast<int>(n)), LIST_LAYER, static_cast<float>(f.x) + kDimShiftX,
                                  static_cast<float>(f.y), static_cast<float>(f.width), static_cast<float>(f.height),
                                  DIM_Z, engine::Color3B(0, 0, 0), DIM_OPACITY);
        if (dim) dim->setVisible(false);
        // Stored even when null, so that the index of a dim keeps matching its combo.
        _dims.emplace_back(dim);
    }
    const std::vector<BattleUnit*> all = units();
    // Entries start out available; only a member that is held but unable to take part bars one.
    _available.assign(_combos.size(), true);
    for (size_t n = 0; n < _combos.size() && n < _frames.size(); ++n) {
        const int tag = LIST_TAG_BASE + static_cast<int>(n);
        for (int id : memberIds(_combos[n])) {
            // One able unit is enough for an id. With two units of id 100, one of them barred,
            // usable ends up true and the entry stays open. An id that nobody in the party holds
            // does not bar the entry here.
            bool held = false, usable = false;
            for (BattleUnit* u : all) {
                if (u->getUnitID() != id) continue;
                held = true;
                usable = usable || u->isUseXQB();
            }
            if (!held || usable) continue;
            // The loop goes on after a barred member, so each member that cannot take part gets
            // its own badge.
            if (GameSprite* badge = getCacheSprite(std::to_string(tag), std::to_string(id))) badge->setVisible(true);
            ENGINE_LOGI(kTag, "combo %d: member %d cannot take part; its entry is barred", _combos[n]->getXqbID(), id);
            _available[n] = false;
        }
        if (_available[n]) continue;
        if (_dims[n]) _dims[n]->setVisible(true);
        // The entry's tagged node is removed from the list layer, in addition to the flag that
        // pickEntry checks.
        if (engine::Node* area = getObjectByTag(LIST_LAYER, tag)) area->removeFromParent();
    }
}

// ---------------------------------------------------------------- visibility

void BattleXQBSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (BattleManager* m = manager()) {
        // The footer and panel buttons are switched off while the choice is open and back on in
        // onSceneInvisible.
        m->setFooterBtnVisible(false);
        m->updatePanelBtn(false);
    }
}

void BattleXQBSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (_finger) _finger->removeFromParent();
    _finger = nullptr;
    removeMask(MASK_LAYER);
    // The names are counted from _dims, so this has to run before the vector is cleared.
    for (size_t n = 0; n < _dims.size(); ++n) removeMask(dimName(static_cast<int>(n)));
    _dims.clear();
    clearLayer(LIST_LAYER);
    clearLayer(TOP_LAYER);
    clearLayer(FINGER_LAYER);
    if (_burst) _burst->setVisible(false);
    BattleManager* m = manager();
    // The scene's own layers are cleared even when the battle is gone; only the steps below need a
    // manager.
    if (!m) return;
    m->setFooterBtnVisible(true);
    m->updatePanelBtn(true);
    auto* players = dynamic_cast<PlayerParty*>(party());
    if (!players) return;
    if (PlayerPanelManager* panels = players->getPanelManager()) panels->updateCursorSpriteVisible(false);
    players->updateUnitFrame();
}

// ---------------------------------------------------------------- touches

void BattleXQBSelectScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // After a confirmation the scene may still receive touches while it is leaving; they end here.
    if (_state != 0) return;
    if (BattleState::shared()->getTutorialMode() != TUTORIAL_XQB && isTouchTag(touch, TOP_LAYER, BACK_TAG)) {
        back();
        return;
    }
    // Entries react only inside the clip rectangle, so the part of the list scrolled beyond it
    // cannot be picked.
    if (insideUI(touch, getCacheLayout("clip_scroll_layer"))) {
        for (size_t n = 0; n < _combos.size(); ++n) {
            if (!isTouchTag(touch, LIST_LAYER, LIST_TAG_BASE + static_cast<int>(n))) continue;
            pickEntry(static_cast<int>(n));
            return;
        }
    }
    // The gauge and the unit panels mean something only once a combo is chosen.
    if (!_chosen) return;
    if (isTouchTag(touch, GAUGE_LAYER, GAUGE_TAG_BASE + _partyNumber)) {
        confirm();
        return;
    }
    for (BattleUnit* u : units()) {
        const int position = u->getPartyPosition();
        // Checked before the position is turned into a touch tag.
        if (position < 0 || position >= kPositions) continue;
        if (!isTouchTag(touch, PANEL_LAYER, BattleManager::getPlayerTouchTag(kPanelTagBase, position, u))) continue;
        swapAt(position);
        return;
    }
}

// Can be called again with another entry while choosing; the new combo then replaces the old
// choice and its units.
bool BattleXQBSelectScene::pickEntry(int n) {
    if (_state != 0 || !isEntryAvailable(n) || static_cast<size_t>(n) >= _combos.size()) return false;
    _chosen = _combos[n];
    // Must precede changeState, which draws cursors and masks from the units selected here.
    selectUnit();
    changeState(0);
    // Every entry but the chosen one is dimmed, which also keeps barred entries dark.
    for (size_t i = 0; i < _dims.size(); ++i)
        if (_dims[i]) _dims[i]->setVisible(static_cast<int>(i) != n);
    SoundRequestList::shared()->playSeAllocNowBattle(SE_PICK, false, false);
    return true;
}

// Takes the first able unit in party order for each id. _requiredIds keeps the condition's order
// without repeats: 100, 200, 100 becomes 100, 200. An id without an able unit is left out of both
// containers.
void BattleXQBSelectScene::selectUnit() {
    _chosenUnits.clear();
    _requiredIds.clear();
    if (!_chosen) return;
    const std::vector<BattleUnit*> all = units();
    for (int id : memberIds(_chosen)) {
        if (_chosenUnits.count(id)) continue;
        for (BattleUnit* u : all) {
            if (u->getUnitID() != id || !u->isUseXQB()) continue;
            _chosenUnits[id] = u;
            _requiredIds.push_back(id);
            break;
        }
    }
}

// Replaces the unit chosen for an id with the one at the position, so the number of participants
// never changes. Touching the unit already chosen also succeeds and plays the sound.
bool BattleXQBSelectScene::swapAt(int position) {
    if (_state != 0 || !_chosen) return false;
    for (BattleUnit* u : units()) {
        if (u->getPartyPosition() != position) continue;
        const int id = u->getUnitID();
        // A unit whose id the combo does not need, or one that cannot take part, is refused
        // without changing the choice.
        if (!u->isUseXQB() || std::find(_requiredIds.begin(), _requiredIds.end(), id) == _requiredIds.end())
            return false;
        _chosenUnits[id] = u;
        playOkSe();
        changeState(0);
        return true;
    }
    return false;
}

// Only state 0 redraws the panels; confirm sets _state to 1 directly.
void BattleXQBSelectScene::changeState(int state) {
    _state = state;
    if (state == 0) changeStateXQBSelect();
}

void BattleXQBSelectScene::setPanelMask(BattleUnit* unit, bool on) {
    auto* players = dynamic_cast<PlayerParty*>(party());
    if (PlayerPanelManager* panels = players ? players->getPanelManager() : nullptr) panels->setPanelMask(unit, on);
}

void BattleXQBSelectScene::setPanelCursor(BattleUnit* unit, bool on) {
    auto* players = dynamic_cast<PlayerParty*>(party());
    if (PlayerPanelManager* panels = players ? players->getPanelManager() : nullptr)
        panels->updateCursorSpriteVisible(unit, on);
}

void BattleXQBSelectScene::changeStateXQBSelect() {
    if (_burst) {
        _burst->setVisible(_chosen != nullptr);
        // The tutorial finger moves from the list to the burst text once there is a combo to
        // confirm.
        if (_chosen && _finger) {
            const engine::Vec2 at = _burst->getPositionUI();
            _finger->setPositionUI(engine::Vec2(at.x, at.y - kFingerRise));
        }
    }
    if (!_chosen) return;
    // Cursors are cleared on all units first, so that after a swap the former unit does not keep
    // its own.
    for (BattleUnit* u : units()) setPanelCursor(u, false);
    for (BattleUnit* u : units()) {
        const int position = u->getPartyPosition();
        if (position < 0 || position >= kPositions || !u->isUseXQB()) continue;
        setPanelMask(u, false);
        const int id = u->getUnitID();
        // Say A and B share a needed id, A is chosen and C is not needed: A gets the cursor, B
        // stays unmasked as a possible swap, and C is masked.
        if (getChosenUnit(id) == u) setPanelCursor(u, true);
        else if (std::find(_requiredIds.begin(), _requiredIds.end(), id) == _requiredIds.end()) setPanelMask(u, true);
    }
}

bool BattleXQBSelectScene::confirm() {
    if (_state != 0 || !_chosen) return false;
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // Asked for before anything changes, so a failure leaves the scene ready for another try.
    const int index = engines->getVacantIndexUniqe();
    // Seven combos already run: the choice stays open and nothing is handed on.
    if (index < 0) {
        ENGINE_LOGW(kTag, "combo %d: every choreography engine is busy; not started", _chosen->getXqbID());
        return false;
    }
    SoundRequestList::shared()->playSeAllocNowBattle(SE_CONFIRM, false, false);
    // Set before the handover so that a second touch on the gauge cannot fill another engine.
    _state = 1;
    // Lifts the masks this scene put on the battle's panels before it hands over.
    for (BattleUnit* u : units()) setPanelMask(u, false);
    engines->setEngingType(index, kEngineCombo);
    engines->setProcXqbMst(index, _chosen);
    std::vector<BattleUnit*> chosen;
    // Walks _requiredIds rather than the map, so the engine gets the units in the condition's
    // order and not sorted by id.
    for (int id : _requiredIds)
        if (BattleUnit* u = getChosenUnit(id)) chosen.push_back(u);
    engines->addXQBUnit(index, chosen);
    // The cut-in reads the running engine.
    engines->setRunIndex(index);
    const int xqbId = _chosen->getXqbID();
    // Requested only after the engine has its combo, units and run index, since the cut-in takes
    // its combo from there.
    if (BattleManager* m = manager()) m->requestXQBCutin(index, xqbId, _chosen->getIconImgID());
    BattleLog::shared()->setUseSkillCntData("0", USE_COUNT_XQB, xqbId);
    popScene();
    return true;
}

// Leaves without touching any engine, so no combo is started.
void BattleXQBSelectScene::back() {
    popScene();
    playCancelSe();
}
