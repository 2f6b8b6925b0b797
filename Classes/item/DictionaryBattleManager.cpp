/*
 * Stages a preview battle between a party built from "kind:id" entries and a single dummy enemy.
 * The entries and the unit layer must be set before initialize, which builds the party at once
 * from them; createMonsterParty is a separate call that adds the opponent. Every frame updateChild
 * puts the turn back to the player's side, counts down the skill-name plate and lifts the touch
 * block. Positions come from the scene's layout controls, and figures and the plate share the unit
 * layer as their reference.
 */
#include "item/DictionaryBattleManager.h"

#include "base/Log.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PreviewUnits.h"
#include "battle/RivalParty.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BgView.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/WindowUtils.h"

namespace {

constexpr const char* kTag = "DictionaryBattleManager";

// The rectangle of a layout control of the scene; empty without one.
engine::Rect layoutRect(GameScene* scene, const std::string& key) {
    // Both a null scene and an unknown key end in an empty rectangle, so callers need no check of
    // their own.
    const LayoutCache* control = scene ? scene->getCacheLayout(key) : nullptr;
    return control ? control->rect : engine::Rect();
}

// Only a frame-sprite figure changes layer and starts here.
void startOnLayer(BattleAnime* figure, int layer) {
    // The cast also yields null for a null figure, so a unit without an animation may be passed
    // in.
    auto* edge = dynamic_cast<EdgeAnime*>(figure);
    if (!edge) return;
    edge->changeLayer(layer);
    edge->setIsVisible(true);
}

// The skill-name plate: its window's top below the field's, the name 26
// lower, centred, as the battle's own skill names stand.
constexpr float kPlateDrop = 53;
constexpr float kPlateNameDrop = 26;
constexpr int kPlateNameSize = 24;
constexpr int kAlignCentre = 5;
constexpr int kPlateZ = 10;

}  // namespace

DictionaryBattleManager::DictionaryBattleManager() = default;
// The label and window hang on a display layer as well as on this object's pointers, so dropping
// the pointers alone could leave the plate on screen.
DictionaryBattleManager::~DictionaryBattleManager() { clearSkillNamePlate(); }

void DictionaryBattleManager::requesSkillNameDisp(BattleUnit* unit) {
    const BattleUnitSkill* skill = unit ? unit->getSelectSkill() : nullptr;
    // Nothing to show leaves a plate already on screen untouched, because the old one is cleared
    // only after this check.
    if (!skill || !skill->getSkillNameDispFlg() || skill->getSkillName().empty()) return;
    clearSkillNamePlate();
    const int layer = _unitLayer + 1;
    const float centre = static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2.0f;
    const float top = getFieldRect().origin.y + kPlateDrop;
    // The name is drawn before its window because the window takes its width from the finished
    // label. A name 200 wide on a canvas 640 wide puts the window's left edge at 320 - 100 = 220.
    StringLabelList* label = GraphicUtils::drawString(layer, skill->getSkillName(), centre, top + kPlateNameDrop,
                                                      engine::Color3B::WHITE, kAlignCentre, kPlateNameSize, 0, false);
    if (!label) return;  // no layer to draw on
    // One above the window's order, so the text isn't covered although the window is added later.
    label->setZOrder(kPlateZ + 1);
    _skillNameLabel = label;
    const float width = static_cast<float>(label->getStringWidth());
    _skillNameWindow = WindowUtils::drawSkillNameWindow(layer, centre - width / 2, top, width, false);
    if (_skillNameWindow) _skillNameWindow->setLocalZOrder(kPlateZ);
    _skillNameFrames = SKILL_NAME_FRAMES;
}

// Can be called with no plate, or with only half of one, since each part is tested separately.
// Zeroing the counter keeps an old countdown from cutting a later plate short.
void DictionaryBattleManager::clearSkillNamePlate() {
    if (_skillNameLabel) {
        _skillNameLabel->setVisible(false);
        _skillNameLabel->removeFromParentAndCleanup(true);
        _skillNameLabel.reset();
    }
    if (_skillNameWindow) {
        _skillNameWindow->removeFromParentAndCleanup(true);
        _skillNameWindow.reset();
    }
    _skillNameFrames = 0;
}

void DictionaryBattleManager::setBgView(BgView* view) { _bgView = view; }
BgView* DictionaryBattleManager::getBgView() const { return _bgView.get(); }

bool DictionaryBattleManager::readMember(const std::string& entry, int* kind, int* id) {
    const std::vector<std::string> fields = text_lists::splitKeepEmpty(entry, ":");
    // Fields past the second are ignored: "10:5:9" reads as kind 10, id 5.
    if (fields.size() < 2) return false;
    int k = 0, i = 0;
    // Both numbers go into locals first, so the caller's values are untouched when either fails to
    // parse.
    if (!text_numbers::readWholeInt(fields[0], &k) || !text_numbers::readWholeInt(fields[1], &i)) return false;
    *kind = k;
    *id = i;
    return true;
}

void DictionaryBattleManager::initialize(GameScene* scene) {
    // The scene must be set first: createPlayerParty hands it to the party list, and the layout
    // lookups read from it.
    setBattleScene(scene);
    initializeChild();
    readFieldLayout();
    setItemUseEnable(false);
}

void DictionaryBattleManager::initializeChild() {
    createPlayerParty();
    setNowTurn(SIDE_PLAYER);
}

void DictionaryBattleManager::initBattleChild() {
    _touchState = false;
    setNowTurn(SIDE_PLAYER);
}

void DictionaryBattleManager::updateChild() {
    // The plate goes in the update that brings the count from 1 to 0, the 60th after it was shown.
    // At 0 the first test stops the count from going negative.
    if (_skillNameFrames > 0 && --_skillNameFrames == 0) clearSkillNamePlate();
    if (_touchBlock) _touchBlock = false;
    // Repeated each frame, so a turn set elsewhere, for instance by loadSuspendCsv, lasts only
    // until the next update.
    setNowTurn(SIDE_PLAYER);
}

// Each member at the index of its entry. An entry of another kind, or one
// naming a unit or arms without a record, would stand a null unit on the
// field: it is skipped and the others keep their places.
void DictionaryBattleManager::createPlayerParty() {
    auto list = engine::adoptRef(new PlayerPartyList());
    list->initialize(getBattleScene());
    setPlayerPartyList(list.get());
    auto* party = new PlayerParty();
    list->addBattleParty(party);
    // The index advances for skipped entries too: if the second of three is unreadable, the others
    // stand at positions 0 and 2.
    for (size_t index = 0; index < _partyIds.size(); ++index) {
        const int position = static_cast<int>(index);
        int kind = 0, id = 0;
        if (!readMember(_partyIds[index], &kind, &id)) {
            ENGINE_LOGW(kTag, "member entry '%s' is not kind:id: skipped", _partyIds[index].c_str());
            continue;
        }
        UserUnitInfo* info = nullptr;
        PlayerUnit* unit = nullptr;
        // The kind picks the master list and the unit class together. A kind other than 10 or 11,
        // or a failed copy, leaves unit null and is caught below.
        if (kind == kUnitKind) {
            info = GameUtils::copyUnitInfo(UnitMstList::shared()->getObject(id), true, 0);
            if (info) unit = new DictionaryUnit();
        } else if (kind == kArmsKind) {
            info = GameUtils::copyUnitInfo(ArmsMstList::shared()->getObject(id), true, 0);
            if (info) unit = new DictionarySummonerUnit();
        }
        if (!unit) {
            ENGINE_LOGW(kTag, "member entry '%s' names no unit or arms record: skipped", _partyIds[index].c_str());
            continue;
        }
        const engine::RefPtr<PlayerUnit> made = engine::adoptRef(unit);  // the party keeps its own
        party->setUnitPosition(unit, position, 1);
        // Position and parent party are in place before initialize runs, and the figure is fetched
        // only after it.
        unit->setBasePartyPosition(position);
        unit->setPartyNum(0);
        unit->setParentParty(party);
        unit->initialize(info, true);
        // The pointer is a plain PlayerUnit here, so each preview class is tried in turn to reach
        // its setUnitLayer.
        if (auto* shown = dynamic_cast<DictionaryUnit*>(unit)) shown->setUnitLayer(_unitLayer);
        if (auto* shown = dynamic_cast<DictionarySummonerUnit*>(unit)) shown->setUnitLayer(_unitLayer);
        startOnLayer(unit->getAnime(), _unitLayer);
        party->addBattleUnit(unit);
    }
}

void DictionaryBattleManager::createMonsterParty() {
    // The previous enemies are removed first, so repeated calls leave one dummy rather than
    // several.
    removeEnemyParty(true);
    auto list = engine::adoptRef(new EnemyPartyList());
    list->setBattleScene(getBattleScene());
    auto* party = new ScarecrowParty();
    // Has to run before the party is asked for its unit 0, the dummy that is then given its line
    // and layer.
    party->entry();
    list->addBattleParty(party);
    if (BattleUnit* dummy = party->getBattleUnit(0)) {
        dummy->setBaseLineNum(kDummyLine);
        startOnLayer(dummy->getAnime(), _unitLayer);
    }
    setEnemyPartyList(list.get());
}

engine::Rect DictionaryBattleManager::getUnitRect(int index, int type) {
    // Types other than 2 and 3 fall back to "unit_dot_". Index 0 with type 2 looks up
    // "side_dot_1", as the control names count from 1.
    const char* prefix = type == 2 ? "side_dot_" : type == 3 ? "pincer_dot_" : "unit_dot_";
    return layoutRect(getBattleScene(), prefix + std::to_string(index + 1));
}

void DictionaryBattleManager::setBgEffectOnTimer(int frames) {
    // Without a background view the request is dropped.
    if (_bgView) _bgView->setBgEffectOnTimer(frames);
}

void DictionaryBattleManager::setBgEffectOffTimer(int frames) {
    if (_bgView) _bgView->setBgEffectOffTimer(frames);
}

void DictionaryBattleManager::touchBeganChild(engine::Touch* touch, engine::Event* event, int id) {
    // A touch can begin only once the battle has started and no block is set. The block covers
    // beginnings alone; moves and ends are passed on regardless.
    if (!isStartBattle() || _touchBlock) return;
    touchBeganChildBattle(touch, event, id);
}

std::string DictionaryBattleManager::getSuspendCsv() {
    // The order of the three fields must match loadSuspendCsv, which reads them by position: turn
    // 1, count 3 and display count 4 give "1,3,4".
    return std::to_string(getNowTurn()) + "," + std::to_string(getTurnCnt()) + "," + std::to_string(getDispTurnCnt());
}

void DictionaryBattleManager::loadSuspendCsv(std::string text) {
    const std::vector<std::string> fields = text_lists::splitKeepEmpty(text, ",");
    int value = 0;
    // Each field stands alone, so "1,x,4" restores the turn and the display count and leaves the
    // turn count as it was. Empty fields are kept by the split, so a gap doesn't shift the later
    // ones.
    if (fields.size() > 0 && text_numbers::readWholeInt(fields[0], &value)) setNowTurn(value);
    if (fields.size() > 1 && text_numbers::readWholeInt(fields[1], &value)) setTurnCnt(value);
    if (fields.size() > 2 && text_numbers::readWholeInt(fields[2], &value)) _dispTurnCnt = value;
}

engine::Rect DictionaryBattleManager::getEmptyPlayerPanelRect(int index) {
    // Uses find rather than the map's [] operator, which would add an entry for every index asked
    // about.
    const auto found = _emptyPlayerPanelRects.find(index);
    return found == _emptyPlayerPanelRects.end() ? engine::Rect() : found->second;
}
