/*
 * Previews one item as a small battle. initialize fills the shared party settings through the
 * derived scene, draws the button bar, then creates and starts that scene's battle manager, which
 * updateEvent drives afterwards. Touches go through the base's buttons first and then to the
 * derived touchCommands, which starts attacks, skills or a combo. The list scene must have set the
 * item with setParams beforehand, since settings, requests and commands are all built from its id
 * or key. The battle manager may be null, so methods that use it check first.
 */
#include "devtools/EditorUnitPlayScene.h"

#include <cstdio>

#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/DamageList.h"
#include "battle/EditorParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "core/Director.h"
#include "devtools/EditorBattleManager.h"
#include "lib/anime/EdgeAnime.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"
#include "player/UserUnitInfo.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/TouchObject.h"

using engine::Vec2;

namespace {

constexpr const char* kButtonFrame = "btn_middle1.png";
constexpr const char* kArrowFrame = "anchor_arrow_side.png";
constexpr float kArrowSize = 32;
constexpr int kAlignCentreMiddle = 5;
constexpr int kButtonFontSize = 20;
constexpr int kNameFontSize = 24;
// The panel begins at the y of the lower button row, so the command slots, from y 730 down, lie on
// it as well.
constexpr float kPanelTop = 630;
// The battle's field layers and those above them that the preview fills.
constexpr int kFirstBattleLayer = 2;
constexpr int kLastBattleLayer = 46;

// One button of the bar. The same table drives the drawing in initialize and the hit tests in
// onTouchBegan, so a new entry needs a case there too: an unlisted tag falls to the default and
// toggles the icons.
struct UnitButton {
    int tag;
    float x;
    float y;
    const char* label;
};

// In touch order.
const UnitButton kUnitButtons[] = {
    {EditorBaseUnitPlayScene::BACK_TAG, 260, 50, "戻る"},
    {EditorBaseUnitPlayScene::UPDATE_TAG, 2, 630, "更新"},
    {EditorBaseUnitPlayScene::RELOAD_TAG, 132, 630, "再取得"},
    {EditorBaseUnitPlayScene::SLOW_TAG, 262, 630, "SLOW"},
    {EditorBaseUnitPlayScene::FLIP_TAG, 522, 630, "反転"},
    {EditorBaseUnitPlayScene::ICON_TAG, 392, 630, "アイコン"},
};

// The number as %g writes it: six significant digits, no trailing zeros.
std::string generalNumber(float value) {
    // Six significant digits with sign and exponent, such as -1.17549e-38, fit well within 32
    // characters.
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// --- the base

EditorBaseUnitPlayScene::EditorBaseUnitPlayScene() = default;

// The animations, damage objects and battle layers live in shared lists and would outlast this
// scene, so they are emptied here, before the manager goes.
EditorBaseUnitPlayScene::~EditorBaseUnitPlayScene() {
    EdgeAnimeList::shared()->removeAllAnime();
    DamageList::shared()->removeAllObjects();
    clearLayer(kFirstBattleLayer, kLastBattleLayer);
    // Its destructor clears the running manager of the battle state.
    _battleManager.reset();
}

// Built once on the first call and shared by later ones, so the returned reference stays valid.
const std::vector<std::string>& EditorBaseUnitPlayScene::packGroups() {
    static const std::vector<std::string> groups{"unit", "monster", "weapon", "effectMW", "effectSS", "xqb", "dungeon"};
    return groups;
}

const std::vector<std::string>& EditorBaseUnitPlayScene::layoutFiles() {
    static const std::vector<std::string> files{
        "layout/battle/Battle.csv",           "layout/battleinfo/BattleInfo.csv",
        "layout/skill/DrawSkillHeadLine.csv", "layout/skill/DrawSkillDescLine.csv",
        "layout/battleinfo/BattleItemInfo.csv", "layout/battleinfo/BattleMenu.csv",
        "layout/battle/BattleCutin.csv"};
    return files;
}

const std::vector<std::string>& EditorBaseUnitPlayScene::spriteSheets() {
    static const std::vector<std::string> sheets{"battle", "battle2", "unit", "quest", "unit2", "arena", "colorlabel"};
    return sheets;
}

void EditorBaseUnitPlayScene::loadFiles() {
    setLoadingFilesFlg(false);
    bindGroups(packGroups());
    for (const std::string& file : layoutFiles()) loadLayout(file, 0, 0);
    // One name serves both files: "battle" loads battle.plist with battle.png.
    for (const std::string& sheet : spriteSheets()) loadSpriteFrame(sheet + ".plist", sheet + ".png");
}

void EditorBaseUnitPlayScene::setLayoutControl(LayoutControl* control) {
    // The battle manager finds its field rectangles in the cache.
    if (control) setCacheLayout(control);
}

// Asks for the one row this scene shows, where the list scenes ask for every row of a type. The
// derived class passes its own target type.
void EditorBaseUnitPlayScene::sendRequest(int targetType) {
    setUseConnectScene(true);
    auto* request = new EffectEditorRequest();
    request->setGettingType(GET_ONE);
    request->setTargetID(getItemId());
    request->setTargetType(targetType);
    accessPhp(request);
}

void EditorBaseUnitPlayScene::initialize() {
    // The settings are shared between scenes, so units of an earlier preview must go before this
    // item's are added. Both steps come before the manager is created and started.
    EditorPartySettingList::shared()->rmeoveAllObjects();
    setPartySetting();
    EditorBasePlayScene::initialize();
    const float canvasWidth = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float canvasHeight = static_cast<float>(CommonUtils::getGameCanvasHeight());
    GraphicUtils::fillRect(BUTTON_LAYER, 0, kPanelTop, canvasWidth, canvasHeight, engine::Color3B(0, 0, 0), 0, 255);
    for (const UnitButton& button : kUnitButtons) {
        // Without flip support the button is not drawn, which leaves a gap at x 522; the other
        // buttons keep their places.
        if (button.tag == FLIP_TAG && !isEnableFlip()) continue;
        addUIButton(BUTTON_LAYER, button.x, button.y, button.label, button.tag);
    }
    // The derived scene allocates the manager and _battleManager takes it over. The scene is set
    // first, then initialize, then initBattle.
    _battleManager = engine::adoptRef(createBattleManager());
    if (_battleManager) {
        _battleManager->setBattleScene(this);
        _battleManager->initialize(this);
        _battleManager->initBattle();
    }
    // The label starts empty because its text depends on the active unit; updateUnitName fills it
    // now and again whenever the text may have changed.
    _nameLabel = GraphicUtils::drawString(BUTTON_LAYER, "", CommonUtils::getScreenWidth() / 2.0f, NAME_Y, COLOR_WHITE,
                                          kAlignCentreMiddle, kNameFontSize, 0, true);
    updateUnitName();
    // Comes last, since the derived versions read the active unit, which exists only once the
    // battle has started, and may refresh the label made above.
    createCommands();
}

// Draws a half-scale button with its text. The text is a separate drawing on the same layer, not a
// child of the button, so it is not scaled along with it and its box is halved by hand: a 240 x 80
// frame gives a box of 118 x 40.
void EditorBaseUnitPlayScene::addUIButton(int layer, float x, float y, const std::string& label, int tag) {
    GameSprite* button = GameSprite::createWithSpriteFrameName(kButtonFrame);
    if (!button) return;
    button->setPositionUI(Vec2(x, y));
    button->setScale(0.5f);
    button->setTag(tag);
    LayerManager::getInstance()->addChild(layer, button);
    const engine::Size size = button->getContentSize();
    GraphicUtils::drawString(layer, label, x + 2, y, (size.width - 4) / 2, size.height / 2, COLOR_WHITE,
                             kAlignCentreMiddle, kButtonFontSize, 0, false, true, 0);
}

// The full-size form of addUIButton. The label box is the frame less 4 in width, shifted by 2,
// which leaves a margin of 2 on either side.
void EditorBaseUnitPlayScene::setCommandBtn(int layer, float x, float y, const std::string& label, int tag) {
    GameSprite* button = GameSprite::createWithSpriteFrameName(kButtonFrame);
    if (!button) return;
    button->setPositionUI(Vec2(x, y));
    button->setTag(tag);
    LayerManager::getInstance()->addChild(layer, button);
    const engine::Size size = button->getContentSize();
    GraphicUtils::drawString(layer, label, x + 2, y, size.width - 4, size.height, COLOR_WHITE, kAlignCentreMiddle,
                             kButtonFontSize, 0, false, true, 0);
}

// Two columns, filled left to right and then down. Slot 0 is at (30, 730), slot 1 at (300, 730)
// and slot 3 at (3 % 2 * 270 + 30, 3 / 2 * 100 + 730) = (300, 830).
Vec2 EditorBaseUnitPlayScene::commandSlot(int slot) {
    return Vec2(static_cast<float>((slot % 2) * 270 + 30), static_cast<float>((slot / 2) * 100 + 730));
}

// The first unit on the player side, or null when there is no manager, no party list or no unit.
// It is looked up on each call and not kept, so callers must test the result every time.
BattleUnit* EditorBaseUnitPlayScene::getActiveUnit() {
    PlayerPartyList* players = _battleManager ? _battleManager->getPlayerPartyList() : nullptr;
    if (!players) return nullptr;
    const std::vector<BattleUnit*>& units = players->getBattleUnitList();
    return units.empty() ? nullptr : units.front();
}

std::string EditorBaseUnitPlayScene::getDispUnitName() {
    BattleUnit* unit = getActiveUnit();
    return unit ? unit->getUnitName() : std::string();
}

void EditorBaseUnitPlayScene::updateUnitName() {
    if (_nameLabel) _nameLabel->changeString(getDispUnitName());
}

void EditorBaseUnitPlayScene::toggleSlow() {
    _slow = !_slow;
    // The interval belongs to the shared director, so it slows the whole game and not just this
    // scene.
    engine::Director::getInstance()->setAnimationInterval(_slow ? SLOW_INTERVAL : NORMAL_INTERVAL);
}

void EditorBaseUnitPlayScene::onSceneInvisible() {
    // Restores the normal interval when the scene goes out of sight; otherwise the next scene
    // would run slowly too.
    if (_slow) toggleSlow();
    EditorBasePlayScene::onSceneInvisible();
}

void EditorBaseUnitPlayScene::toggleIcons() {
    _icons = !_icons;
    // Switching on only sets the flag; switching off also clears the active unit's buff list.
    if (_icons) return;
    if (BattleUnit* unit = getActiveUnit()) unit->clearBuffList();
}

bool EditorBaseUnitPlayScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!touch) return true;
    for (const UnitButton& button : kUnitButtons) {
        if (!isTouchTag(touch, BUTTON_LAYER, button.tag)) continue;
        switch (button.tag) {
        // Back, update and reload return at once, so the same touch cannot start a command
        // afterwards. The other buttons only leave the switch and go on to the remaining tests.
        case BACK_TAG:
            popScene();
            return true;
        case UPDATE_TAG:
            updateMsts();
            return true;
        case RELOAD_TAG:
            reloadFiles();
            return true;
        case SLOW_TAG:
            toggleSlow();
            break;
        case FLIP_TAG:
            // Checked again here because the table lists the flip button even for scenes that do
            // not draw it.
            if (isEnableFlip() && _battleManager) _battleManager->flip();
            break;
        default:
            toggleIcons();
            break;
        }
    }
    touchCommands(touch);
    return true;
}

void EditorBaseUnitPlayScene::updateEvent() {
    // Each call uses up one step of the delay, and the battle stands still until it reaches 0. A
    // delay of 3 skips three updates; the fourth call runs the first.
    if (_startDelay > 0) {
        --_startDelay;
        return;
    }
    if (_battleManager && _battleManager->getPlayerPartyList()) _battleManager->update();
}

// --- the monster

EditorMonsterUnitPlayScene::EditorMonsterUnitPlayScene() = default;
EditorMonsterUnitPlayScene::~EditorMonsterUnitPlayScene() = default;

EditorBattleManager* EditorMonsterUnitPlayScene::createBattleManager() { return new EditorMonsterBattleManager(); }

void EditorMonsterUnitPlayScene::setPartySetting() {
    // The same id goes on both sides, so the monster faces a copy of itself and its attacks have a
    // target.
    EditorPartySettingList::shared()->addPlayerUnit(getItemId(), 0);
    EditorPartySettingList::shared()->addEnemyUnit(getItemId(), 0);
}

// Builds the command list: entry 0 is the normal attack and the rest are the monster's skills.
// Without a monster record or skill set, only the attack remains. It then draws the first buttons,
// adds the page arrows if needed, and places the unit.
void EditorMonsterUnitPlayScene::createCommands() {
    _commands = {"通常攻撃"};
    const int key = getItemKey();
    const MonsterMst* monster = key < 0 ? nullptr : MonsterMstList::shared()->getObject(key);
    const MonsterSkillSetMst* set =
        monster ? MonsterSkillSetMstList::shared()->getObject(monster->getMonsterSkillSetID()) : nullptr;
    _skillIds.clear();
    if (set) {
        for (const MonsterSkillSetMst::Entry& entry : set->getSkillEntries()) {
            const SkillMst* skill = SkillMstList::shared()->getObject(entry.skillID);
            // An unknown skill is left out of both lists, which keeps _commands[n] paired with
            // _skillIds[n - 1]. With skills A, unknown, B the commands are attack, A, B, and
            // command 2 finds B at _skillIds[1].
            if (!skill) continue;
            _commands.push_back(skill->getSkillName());
            _skillIds.push_back(entry.skillID);
        }
    }
    setCommandPage();
    // The arrows are on BUTTON_LAYER because setCommandPage clears COMMAND_LAYER at each page turn
    // and would remove them.
    if (getMaxPage() > 1) {
        for (int tag : {PREV_PAGE_TAG, NEXT_PAGE_TAG}) {
            GameSprite* arrow = GameSprite::createWithSpriteFrameName(kArrowFrame);
            if (!arrow) continue;
            arrow->setContentSize(engine::Size(kArrowSize, kArrowSize));
            arrow->setPositionUI(Vec2(tag == PREV_PAGE_TAG ? 2 : 290, 246));
            // Mirrored in place: a negative scale would turn it about its left
            // edge, off the screen's edge where it could be neither seen nor hit.
            if (tag == PREV_PAGE_TAG) arrow->setFlippedX(true);
            arrow->setTag(tag);
            LayerManager::getInstance()->addChild(BUTTON_LAYER, arrow);
        }
    }
    // The monster stands on the left, its copy at the first formation point.
    if (EditorBattleManager* manager = getBattleManager()) manager->flip();
    // The touch rectangle and the label are both taken from the active unit's position, so they
    // must follow the flip.
    resetUnitTouchRect();
    updateUnitName();
}

int EditorMonsterUnitPlayScene::getMaxPage() const {
    const int count = static_cast<int>(_commands.size());
    // Division rounded up: if a page held 4 commands, 5 would need (5 + 3) / 4 = 2 pages. An empty
    // list still counts as one page, which keeps the wrap in decPage from giving -1.
    return count <= 0 ? 1 : (count + COMMANDS_PER_PAGE - 1) / COMMANDS_PER_PAGE;
}

void EditorMonsterUnitPlayScene::incPage() {
    // Past the last page it wraps to the first; decPage wraps the other way.
    _page = _page + 1 >= getMaxPage() ? 0 : _page + 1;
    setCommandPage();
}

void EditorMonsterUnitPlayScene::decPage() {
    _page = _page <= 0 ? getMaxPage() - 1 : _page - 1;
    setCommandPage();
}

void EditorMonsterUnitPlayScene::setCommandPage() {
    clearLayer(COMMAND_LAYER);
    const int count = static_cast<int>(_commands.size());
    // The place restarts on each page, but the tag is built from the index in the whole list, so a
    // touched tag names its command whatever page is shown. The last page may be only partly
    // filled.
    for (int i = _page * COMMANDS_PER_PAGE; i < (_page + 1) * COMMANDS_PER_PAGE && i < count; ++i) {
        const Vec2 at = commandSlot(i % COMMANDS_PER_PAGE);
        setCommandBtn(COMMAND_LAYER, at.x, at.y, _commands[static_cast<size_t>(i)], FIRST_COMMAND_TAG + i);
    }
}

std::string EditorMonsterUnitPlayScene::getDispUnitName() {
    BattleUnit* unit = getActiveUnit();
    if (!unit) return std::string();
    // The position is shown doubled: a unit at (80.25, 150) adds " (160.5,300)" to its name.
    return unit->getUnitName() + " (" + generalNumber(unit->getX() * 2) + "," + generalNumber(unit->getY() * 2) + ")";
}

void EditorMonsterUnitPlayScene::resetUnitTouchRect() {
    // The old touch area leaves its layer before the reference is dropped; a second one would
    // otherwise stay behind at the previous position after each drag.
    if (_touchObject) _touchObject->removeFromParent();
    _touchObject.reset();
    BattleUnit* unit = getActiveUnit();
    if (!unit) return;
    const engine::Size size = unit->getAnimeSize();
    // The unit's position is the middle of its bottom edge. At (100, 200) with a size of 60 x 80
    // the rectangle starts at (70, 120).
    _touchRect = engine::Rect(unit->getX() - size.width / 2, unit->getY() - size.height, size.width, size.height);
    _touchObject = TouchObject::setTouchPoint(DRAG_LAYER, _touchRect.origin.x, _touchRect.origin.y, size.width,
                                              size.height, DRAG_TAG);
}

// Starts the skill behind command index, where 1 is the first skill. It does nothing when the
// index is out of range, no unit or manager exists, or the enemy side has no target.
void EditorMonsterUnitPlayScene::useSkillCommand(int index) {
    BattleUnit* unit = getActiveUnit();
    EditorBattleManager* manager = getBattleManager();
    if (!unit || !manager || index < 1 || index >= static_cast<int>(_commands.size())) return;
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    if (!enemies || enemies->getTargetUnitList().empty()) return;
    // The command's own skill in the unit's list: one the list lacks would
    // select past its end (the unit falls back to its first skill).
    const int skillId = _skillIds[static_cast<size_t>(index - 1)];
    const auto& skills = unit->getSkillList();
    int skill = -1;
    for (size_t i = 0; i < skills.size() && skill < 0; ++i)
        if (skills.at(i)->getSkillID() == skillId) skill = static_cast<int>(i);
    if (skill < 0) return;
    // The active index is set before getSkill is read, so that the selected skill follows the new
    // choice.
    unit->setActiveSkill(skill);
    unit->setSelectSkill(unit->getSkill());
    // The second argument is 1 for a skill and 0 for the normal attack throughout these scenes.
    manager->startAction(unit, 1);
}

void EditorMonsterUnitPlayScene::touchCommands(engine::Touch* touch) {
    EditorBattleManager* manager = getBattleManager();
    if (isTouchTag(touch, COMMAND_LAYER, FIRST_COMMAND_TAG)) {
        if (BattleUnit* unit = getActiveUnit())
            if (manager) manager->startAction(unit, 0);
    }
    // The page turns before the skill buttons are tested, so the loop below works on the page now
    // shown. The arrows, at y 246, lie well above the command slots.
    if (isTouchTag(touch, BUTTON_LAYER, PREV_PAGE_TAG))
        decPage();
    else if (isTouchTag(touch, BUTTON_LAYER, NEXT_PAGE_TAG))
        incPage();
    for (int i = 1; i < static_cast<int>(_commands.size()); ++i)
        if (isTouchTag(touch, COMMAND_LAYER, FIRST_COMMAND_TAG + i)) useSkillCommand(i);
}

bool EditorMonsterUnitPlayScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    EditorBaseUnitPlayScene::onTouchLong(touch, event);
    if (touch && isTouchTag(touch, DRAG_LAYER, DRAG_TAG)) {
        _dragging = true;
        // Remembering the point of the long press makes the first move count from there, so the
        // unit does not jump to the finger.
        _lastTouch = GameUtils::getTouchPoint(touch);
    }
    return true;
}

void EditorMonsterUnitPlayScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    EditorBaseUnitPlayScene::onTouchMoved(touch, event);
    if (!_dragging || !touch) return;
    const Vec2 point = GameUtils::getTouchPoint(touch);
    // Each move passes on only the step since the last one: from (100, 50) to (104, 47) it moves
    // the unit by (4, -3). Without storing the new point, earlier steps would be added again.
    dragBy(point - _lastTouch);
    _lastTouch = point;
}

void EditorMonsterUnitPlayScene::dragBy(const Vec2& delta) {
    BattleUnit* unit = getActiveUnit();
    if (!unit) return;
    const float x = unit->getX() + delta.x;
    const float y = unit->getY() + delta.y;
    // The default position moves along with the current one. The touch areas and the label are
    // derived from the position, so they are refreshed after it.
    unit->setDefaultX(x);
    unit->setDefaultY(y);
    unit->setPosition(x, y);
    unit->updateTargetTouchRect();
    resetUnitTouchRect();
    updateUnitName();
}

void EditorMonsterUnitPlayScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    EditorBaseUnitPlayScene::onTouchEnded(touch, event);
    // Ends the drag at any touch end, so a later move needs a new long press.
    _dragging = false;
}

// --- the unit

EditorBattleManager* EditorPlayerUnitPlayScene::createBattleManager() { return new EditorUnitBattleManager(); }

void EditorPlayerUnitPlayScene::setPartySetting() {
    // As with the monster, a copy of the unit is its opponent.
    EditorPartySettingList::shared()->addPlayerUnit(getItemId(), 0);
    EditorPartySettingList::shared()->addEnemyUnit(getItemId(), 0);
}

namespace {

// A skill the unit has and the skill master knows.
bool isKnownSkill(const BattleUnitSkill* skill) {
    return skill && SkillMstList::shared()->getObject(skill->getSkillID()) != nullptr;
}

}  // namespace

void EditorPlayerUnitPlayScene::createCommands() {
    // Tag 30001 is always the skill and 30002 the extra skill, each made
    // only when the unit has it: a missing skill skips its tag, not its place.
    _commands = {"通常攻撃"};
    // _commandTags runs parallel to _commands: both get an entry together, since setCommandPage
    // and the touch test rely on equal positions.
    _commandTags = {ATTACK_TAG};
    BattleUnit* unit = getActiveUnit();
    if (unit && isKnownSkill(unit->getSkill())) {
        _commands.push_back(unit->getSkill()->getSkillName());
        _commandTags.push_back(SKILL_TAG);
    }
    if (unit && isKnownSkill(unit->getExtraSkill())) {
        _commands.push_back(unit->getExtraSkill()->getSkillName());
        _commandTags.push_back(EXTRA_SKILL_TAG);
    }
    setCommandPage();
}

void EditorPlayerUnitPlayScene::setCommandPage() {
    clearLayer(COMMAND_LAYER);
    for (size_t i = 0; i < _commands.size(); ++i) {
        // The slot comes from the tag, not from the list index. An extra skill without a normal
        // skill is entry 1 of the list, yet keeps the slot EXTRA_SKILL_TAG - ATTACK_TAG.
        const Vec2 at = commandSlot(_commandTags[i] - ATTACK_TAG);
        setCommandBtn(COMMAND_LAYER, at.x, at.y, _commands[i], _commandTags[i]);
    }
}

void EditorPlayerUnitPlayScene::touchCommand(int tag) {
    BattleUnit* unit = getActiveUnit();
    EditorBattleManager* manager = getBattleManager();
    if (!unit || !manager) return;
    switch (tag) {
    case ATTACK_TAG:
        manager->startAction(unit, 0);
        return;
    case SKILL_TAG:
        // The skill is read from the unit again at the touch, so it is checked again before it is
        // selected.
        if (!isKnownSkill(unit->getSkill())) return;
        unit->setSelectSkill(unit->getSkill());
        manager->startAction(unit, 1);
        return;
    case EXTRA_SKILL_TAG:
        if (!isKnownSkill(unit->getExtraSkill())) return;
        unit->setSelectSkill(unit->getExtraSkill());
        manager->startAction(unit, 1);
        return;
    default:
        return;
    }
}

void EditorPlayerUnitPlayScene::touchCommands(engine::Touch* touch) {
    // touchCommand leaves _commandTags unchanged, so the list can be walked while commands start.
    for (int tag : _commandTags)
        if (isTouchTag(touch, COMMAND_LAYER, tag)) touchCommand(tag);
}

// --- the party combo

EditorBattleManager* EditorXQBPlayScene::createBattleManager() { return new EditorUnitBattleManager(); }

// Picks the unit ids out of a list of kind:id entries. If UNIT_KIND were 1, "1:100,2:7,1:101"
// would give 100 and 101. Entries with fewer than two fields, or a kind that is not a whole
// number, are skipped; further fields are ignored. Order and duplicates are kept, and the id stays
// text.
std::vector<std::string> EditorXQBPlayScene::conditionUnitIds(const std::string& condition) {
    std::vector<std::string> ids;
    for (const std::string& entry : CommonUtils::parseList(condition, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        if (fields.size() < 2) continue;
        int kind = 0;
        if (!text_numbers::readWholeInt(fields[0], &kind) || kind != UNIT_KIND) continue;
        ids.push_back(fields[1]);
    }
    return ids;
}

void EditorXQBPlayScene::setPartySetting() {
    const int key = getItemKey();
    _xqb = key < 0 ? nullptr : XQBMstList::shared()->getObject(key);
    // Without a record or a unit in its condition no party is set. The player side gets all the
    // units found, the enemy side only the first.
    if (!_xqb) return;
    const std::vector<std::string> ids = conditionUnitIds(_xqb->getActivateCond());
    if (ids.empty()) return;
    EditorPartySettingList::shared()->addPlayerUnitList(ids);
    EditorPartySettingList::shared()->addEnemyUnit(ids.front(), 0);
}

// _xqb is set in setPartySetting, which initialize calls before the label is filled. Without a
// record the plain item id is shown.
std::string EditorXQBPlayScene::getDispUnitName() { return _xqb ? _xqb->getXqbName() : getItemId(); }

void EditorXQBPlayScene::createCommands() {
    _commands = {"発動"};
    setCommandPage();
}

void EditorXQBPlayScene::setCommandPage() {
    clearLayer(COMMAND_LAYER);
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Vec2 at = commandSlot(static_cast<int>(i));
        setCommandBtn(COMMAND_LAYER, at.x, at.y, _commands[i], START_TAG + static_cast<int>(i));
    }
}

// Starts the combo and returns the index of the script engine it took, or -1. Everything it needs
// is checked before an engine is asked for, so a failed check changes nothing.
int EditorXQBPlayScene::startCombo() {
    EditorBattleManager* manager = getBattleManager();
    PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
    BattleParty* party = players ? players->getPlayerParty(0) : nullptr;
    BattleManager* running = BattleState::shared()->getBattleManager();
    if (!_xqb || !getActiveUnit() || !party || !running) return -1;
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    const int index = engines->getVacantIndexUniqe();
    // A negative index means that no engine is free.
    if (index < 0) return -1;
    engines->setEngingType(index, 0);
    engines->setProcXqbMst(index, _xqb);
    // A copy of the party's unit list, so a change to that list during the cut-in request does not
    // alter what addXQBUnit receives.
    const std::vector<BattleUnit*> units = party->getBattleUnitList();
    running->requestXQBCutin(index, _xqb->getXqbID(), 0);
    engines->addXQBUnit(index, units);
    // The units come from party 0 of this scene's manager, but the ready mark goes to the active
    // party of the shared battle state. If there is none, the mark is skipped and the index is
    // still returned.
    if (PlayerPartyList* active = BattleState::shared()->getPlayerPartyList())
        if (BattleParty* ready = active->getActivePlayerParty()) ready->readyXQB(index);
    return index;
}

void EditorXQBPlayScene::touchCommands(engine::Touch* touch) {
    if (isTouchTag(touch, COMMAND_LAYER, START_TAG)) startCombo();
}
