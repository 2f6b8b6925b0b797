// The sheet's layout pass: the header, the parameter block (a monster's
// resistances), the three sections of rows and the scroll, placed by a row
// counter r in rows of 40 below the header.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "common/TextNumbers.h"
#include "master/MonsterMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

namespace {

using Row = BattleBuffListScene::Row;

constexpr float kRow = BattleBuffListScene::ROW_HEIGHT;
// Gap between a row's upper edge at r * kRow and what is drawn in it, so a row at r = 2 starts its
// content at 2 * 40 + 4 = 84 before the layout's own offset is added.
constexpr float kRowTop = 4;
constexpr float kIconScale = 1.2f;
constexpr int kIconZ = 10;
// Both raises are subtracted from y, which grows downwards here, so a larger value moves the icon
// up against its text.
constexpr float kBadStateIconRaise = 11;
constexpr float kResistIconRaise = 24;
constexpr int kBuffLabelZ = 100;
constexpr int kPassiveLabelZ = 10;
constexpr int kDescFontSize = 20;
// The second text sits kSecondRaise above its layout place and moves down kSecondPerLine for each
// further line of the description. That step of 20 equals the half row (0.5 * 40) by which the row
// methods lengthen r for the same line, so the two must change together.
constexpr float kSecondRaise = 12;
constexpr float kSecondPerLine = 20;
constexpr float kSecondLineSpace = 12;
constexpr int kLineZ = 5;
constexpr float kLineHeight = 2;
constexpr float kLineDrop = 2;
constexpr int kParamFontSize = 22;
constexpr float kParamNumberDx = 65;
constexpr float kParamNumberScale = 0.8f;
constexpr char kNumberTable[] = "font/battle_ui_font01.fnt";
constexpr char kNumberTexture[] = "font/battle_ui_font01.png";
constexpr int kPhysicalResistIcon = 85;
constexpr int kMagicResistIcon = 86;
constexpr float kThumScale = 0.708f;
constexpr int kAlignLeft = 1;
constexpr int kAlignEnemyName = 4;
constexpr int kAlignPlayerName = 6;

// Indexed by section number minus one, in the order in which setLayout draws the sections.
const char* const kSectionFrames[] = {"battle_label_upeffect.png", "battle_label_downeffect.png",
                                      "battle_label_otherwiseeffect.png"};

// A description entry's category to the section that shows it.
int sectionOfCategory(int category) {
    if (category == 1) return 1;
    if (category == 2 || category == 3) return 2;
    if (category == 4) return 3;
    // Sections are numbered from 1, so 0 matches none of them and drawPassiveRows leaves such an
    // entry out of the whole sheet.
    return 0;
}

// Adds an icon at layout coordinates, which are converted for the given layer first. A null node
// is ignored, so a row without an icon still gets its texts.
void place(int layer, engine::Node* node, float x, float y, int z) {
    if (!node) return;
    node->setPosition(CommonUtils::convertPosition(layer, x, y));
    LayerManager::getInstance()->addChild(layer, z, node);
}

// The anchor is set to the upper left corner, so x and y can be taken straight from a layout
// rectangle. The sprite is already on the layer when it is returned; callers use the result only
// to stretch, cache or pass it on.
GameSprite* frameAt(int layer, const std::string& frame, float x, float y, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// Scales a node to an exact size, each axis on its own: content 100 wide asked to be 50 gets a
// scaleX of 0.5. An axis with no extent keeps its scale, which avoids dividing by zero.
void sizeTo(engine::Node* node, float width, float height) {
    const engine::Size size = node->getContentSize();
    if (size.width > 0) node->setScaleX(width / size.width);
    if (size.height > 0) node->setScaleY(height / size.height);
}

// The lines the label laid its text out in.
int lineCount(StringLabelList* label) {
    if (!label) return 1;
    // Counts the different heights at which the label's children stand. Rounding puts children at
    // 119.98 and 120.02 in the same line, where comparing raw floats would count two.
    std::set<long> rows;
    for (engine::Node* child : label->getLabelList()) {
        // The driver is in the label list too, but its position must not count as a line.
        if (child == label->getDriver()) continue;
        rows.insert(std::lround(child->getPositionY()));
    }
    // At least 1 even for a label without children, so the callers' lines - 1 is never negative.
    return std::max<int>(1, static_cast<int>(rows.size()));
}

// Rounds to the nearest whole turn with halves away from zero: 2.4 gives 2 and 2.5 gives 3.
int roundedTurns(float turns) { return static_cast<int>(std::lround(turns)); }

// Looks the resistances up in the master record of the monster's display id. A unit that is not a
// monster, or has no record, yields an empty text, for which readDamageResist finds no pair.
std::string resistTextOf(BattleUnit* unit) {
    auto* monster = dynamic_cast<MonsterUnit*>(unit);
    if (!monster) return "";
    const MonsterMst* record = MonsterMstList::shared()->getObject(monster->getMonsterDisID());
    return record ? record->getDamageResist() : "";
}

}  // namespace

// Parses a "physical,magic" pair, and returns either exactly two values or nothing, so callers may
// index 0 and 1 after an empty check. "20,0" gives {20, 0}; "20" and "0,0" both give an empty
// vector, as does a part that readWholeInt rejects.
std::vector<int> BattleBuffListScene::readDamageResist(const std::string& text) {
    const std::vector<std::string> parts = CommonUtils::split(text, ",");
    if (parts.size() != 2) return {};
    int physical = 0, magic = 0;
    if (!text_numbers::readWholeInt(parts[0], &physical) || !text_numbers::readWholeInt(parts[1], &magic)) return {};
    if (physical == 0 && magic == 0) return {};
    return {physical, magic};
}

// Rebuilds everything that depends on the shown unit; initialize calls it once and showUnit on
// each change of unit. Each draw method takes the row counter r and returns where the next one
// starts, so the order of the calls is the order on the sheet.
void BattleBuffListScene::setLayout(BattleUnit* unit) {
    if (!unit) return;
    PlayerPartyList* players = _manager ? _manager->getPlayerPartyList() : nullptr;
    BattleParty* party = players ? players->getMyParty(unit) : nullptr;
    unit->getBuffList().updateEvaluationList();
    // Restarts the pause during which onTouchEnded ignores the arrows and the field; updateEvent
    // counts it down.
    _tapCoolDown = TAP_COOL_DOWN;
    if (_targetCursor) {
        const engine::Vec2 at = unit->getTargetCursorDispPos();
        _targetCursor->setPosition(CommonUtils::convertPosition(LAYER_FIGURES, at.x, at.y));
    }
    // Only these three layers hold content of the unit. The window, the back button and the arrows
    // lie on the base and arrow layers and stay in place while paging.
    for (int layer : {_rowsLayer, _scrollBarLayer, _headerLayer}) clearLayer(layer);
    BattleUnit* helper = party ? party->getReinforcementUnit() : nullptr;
    const bool friendHelper = helper && helper->isFriend();

    // Must come before any drawing: the draw methods append rows and texts to _sheet, and without
    // a fresh one those of the previous unit would remain in front.
    _sheet = Sheet();
    _sheet.player = unit->isPlayerUnit();
    _sheet.unitKey = getUnitKey(unit);
    _sheet.headlineY = rectOf("center_headline", true).origin.y;
    drawHeader(unit, _sheet.unitKey);

    // The rows' font for this pass only, whichever way it ends.
    UserFontSetting::CSetting rowsFont(ROWS_FONT);
    // From here on r is the running position: 3.5 after a player's parameters, 0 for an enemy
    // without resistances.
    float r = drawParameterBlock(unit);
    // Passive sources are gathered for player units only. With the empty list an enemy gets,
    // drawPassiveRows draws nothing and returns r unchanged.
    const std::vector<Source> sources =
        _sheet.player ? collectSources(unit, party, friendHelper) : std::vector<Source>();

    drawSectionHeader(1, kSectionFrames[0], r);
    // Remembered as a count because a monster's resistance rows are already in the list; testing
    // it for empty would miss that this section has none.
    size_t before = _sheet.rows.size();
    const auto buffs = [unit](int kind) { return sortBuffListAtDuplication(unit->getDetailStateIconListDisp(kind)); };
    std::vector<BattleUnitBuff*> raising = buffs(1);
    r = drawBuffRows(1, raising, r);
    // Half a row separates the buffs from the passives, and is added only if there were buffs. One
    // buff of one line from r = 3.5 leads to 3.5 + 1.75 + 0.5 = 5.75.
    if (!raising.empty()) r += 0.5f;
    r = drawPassiveRows(1, unit, sources, r);
    // An unchanged row count means that neither buffs nor passives were drawn, so the section gets
    // its "none" row instead of staying blank.
    if (_sheet.rows.size() == before) r = drawNoneRow(1, r);

    // The separator and the next header share this r. After an empty first section of a player it
    // is 3.5 + 1 + 1.5 = 6.
    r += 1.5f;
    drawSeparator(r);
    drawSectionHeader(2, kSectionFrames[1], r);
    before = _sheet.rows.size();
    std::vector<BattleUnitBuff*> lowering = buffs(2);
    r = drawBuffRows(2, lowering, r);
    if (!lowering.empty()) r += 1;
    // The bad states come in two separate lists, drawn one after the other without a gap. The half
    // row below follows once if either list has entries.
    const std::vector<BattleUnitBadState*> states = unit->getBadStateIconListDisp();
    const std::vector<BattleUnitBadState*> lasting = unit->getBadStateNotHealIconListDisp();
    r = drawBadStateRows(states, r);
    r = drawBadStateRows(lasting, r);
    if (!states.empty() || !lasting.empty()) r += 0.5f;
    r = drawPassiveRows(2, unit, sources, r);
    if (_sheet.rows.size() == before) r = drawNoneRow(2, r);

    r += 1.5f;
    drawSeparator(r);
    drawSectionHeader(3, kSectionFrames[2], r);
    before = _sheet.rows.size();
    std::vector<BattleUnitBuff*> other = buffs(3);
    r = drawBuffRows(3, other, r);
    if (!other.empty()) r += 0.5f;
    r = drawPassiveRows(3, unit, sources, r);
    if (_sheet.rows.size() == before) r = drawNoneRow(3, r);

    _sheet.rowCount = r;
    // One row above plus r + 1 rows, cut to a whole number. An enemy with no resistances and three
    // empty sections ends at r = 6, which gives 40 + 7 * 40 = 320.
    _sheet.contentHeight = static_cast<int>(kRow + (r + 1) * kRow);
    const engine::Rect clip = rectOf("clip_area", false);
    // Scrolling is set up only when the content reaches the clip height. The second test matters
    // when the layout lacks "clip_area": rectOf then returns an empty rectangle, and any content
    // would seem to overflow it.
    if (_sheet.contentHeight >= clip.size.height && clip.size.height > 0) {
        _sheet.scrolling = true;
        LayerManager* layers = LayerManager::getInstance();
        LayerScrollCreater::CreateLayerScroll(layers->get(_rowsLayer), layers->get(_scrollBarLayer),
                                              rectOf("scroll_area", false), rectOf("scroll_bar", false), clip,
                                              _sheet.contentHeight, LayerScrollCreater::Type());
    }
}

// --- header

void BattleBuffListScene::drawHeader(BattleUnit* unit, const std::string& key) {
    const bool player = unit->isPlayerUnit();
    // Showing an enemy also makes it the battle's lock target, so paging through enemies moves
    // that target along.
    if (!player && _manager) _manager->setLockTarget(unit);
    const char* plateName = player ? "frame_title_player" : "frame_title_enemy";
    const char* attrName = player ? "unit_attr_player" : "unit_attr_enemy";
    const engine::Rect plate = rectOf(plateName, false);
    const engine::Rect attr = rectOf(attrName, false);
    const engine::Rect name = rectOf("unit_name", false);
    LayerManager* layers = LayerManager::getInstance();
    // Each header node is taken from the cache when the unit was shown before.
    if (GameSprite* cached = getCacheSprite(key, plateName)) {
        layers->addChild(_headerLayer, 0, cached);
    } else {
        // frameAt has already put the plate on the header layer, so it only needs storing under
        // the unit's key and the control's name. A cached node, by contrast, has to be added
        // again, as the branch above does.
        setCacheSprite(key, plateName,
                       frameAt(_headerLayer, player ? "battle_dataplate_player.png" : "battle_dataplate_enemy.png",
                               plate.origin.x, plate.origin.y, 0));
    }
    if (GameSprite* cached = getCacheSprite(key, attrName)) {
        layers->addChild(_headerLayer, 1, cached);
    } else if (GameSprite* icon = GameUtils::getElementIcon(unit->getElement(), -1, -1)) {
        icon->setAnchorPoint(engine::Vec2(0, 1));
        layers->addSprite(_headerLayer, icon, attr.origin.x, attr.origin.y, 1);
        setCacheSprite(key, attrName, icon);
    }
    if (StringLabelList* cached = getCacheStringLabelList(key, "unit_name")) {
        layers->addChild(_headerLayer, 1, cached);
    } else {
        // The control's id is used as the font size of the name, so editing that id in the layout
        // changes the text size. Without the control the description size stands in.
        const LayoutCache* control = getCacheLayout("unit_name");
        StringLabelList* label =
            GraphicUtils::drawString(_headerLayer, unit->getUnitName(), name.origin.x, name.origin.y, name.size.width,
                                     name.size.height, WHITE, player ? kAlignPlayerName : kAlignEnemyName,
                                     control ? control->id : kDescFontSize, 0, false, false, 1);
        setCacheStringLabelList(key, "unit_name", label);
    }
    // The portrait below exists for player units only; an enemy's header ends with its name.
    if (!player) return;
    const engine::Rect thum = rectOf("unit_thum", false);
    // The depths stack the portrait: ground at 9, picture at 10, frame at 15. The ground and the
    // frame are stretched to the same layout box so that they line up.
    GameSprite* ground = frameAt(_headerLayer, "battle_attribute_bg.png", thum.origin.x, thum.origin.y, 9);
    sizeTo(ground, thum.size.width, thum.size.height);
    GameSprite* frame = frameAt(_headerLayer, "battle_attribute_" + std::to_string(unit->getElement()) + ".png",
                                thum.origin.x, thum.origin.y, 15);
    sizeTo(frame, thum.size.width, thum.size.height);
    auto* playerUnit = dynamic_cast<PlayerUnit*>(unit);
    // A PlayerUnit names its own battle picture; other units on the player side get one by their
    // unit id.
    const std::string picture =
        playerUnit ? playerUnit->getUnitBattleThumName() : GameUtils::getUnitThumImage(unit->getUnitID());
    // With no picture name or no texture the header keeps the ground and the frame around an empty
    // middle.
    engine::Texture2D* texture = picture.empty() ? nullptr : CommonUtils::getTextureForCpk(picture);
    if (!texture) return;
    GameSprite* image = GameSprite::createWithTexture(texture);
    image->setScale(kThumScale);
    BattleUtils::createBattleUnitThum(_headerLayer, 10, thum.getMidX(), thum.getMidY(), kThumScale, frame, image);
}

// --- the parameter block

float BattleBuffListScene::drawParameterBlock(BattleUnit* unit) {
    // Draws either the fixed player values or a monster's resistances and returns the r at which
    // the first section starts. Both branches that draw set _sheet.parameters and end with a
    // separator.
    const engine::Rect headline = rectOf("center_headline", true);
    if (unit->isPlayerUnit()) {
        _sheet.parameters = true;
        frameAt(_rowsLayer, "battle_label_parameter.png", headline.origin.x, headline.origin.y, 0);
        // Shown values never fall below 1, so a unit with 0 of 1200 HP reads "1/1200".
        const auto atLeastOne = [](int v) { return std::to_string(std::max(1, v)); };
        // Each line pairs a text key for the caption with the layout control that places it; the
        // number is drawn kParamNumberDx to the right of the caption's start.
        const struct {
            const char* key;
            const char* control;
            std::string value;
        } lines[] = {
            {"HP2", "p3_center_detail_hp", atLeastOne(unit->getHp()) + "/" + atLeastOne(unit->getTotalMaxHp())},
            {"ATK", "p3_center_detail_atk", atLeastOne(unit->getTotalAtk())},
            {"DEF", "p3_center_detail_def", atLeastOne(unit->getTotalDef())},
            {"MDEF", "p3_center_detail_mdef", atLeastOne(unit->getTotalMDef())},
        };
        for (const auto& line : lines) {
            const engine::Rect box = rectOf(line.control, true);
            const std::string caption = getText(line.key) + "：";
            GraphicUtils::drawString(_rowsLayer, caption, box.origin.x, box.origin.y, box.size.width, box.size.height,
                                     WHITE, kAlignLeft, kParamFontSize, 0, false, false, 1);
            BitmapLabelEx::createV3(_rowsLayer, 1, box.origin.x + kParamNumberDx, box.origin.y, line.value,
                                    kParamNumberScale, kNumberTable, kNumberTexture, true);
            // Caption and value are pushed in turn, so the values are at the odd indexes.
            _sheet.parameterTexts.push_back(caption);
            _sheet.parameterTexts.push_back(line.value);
        }
        // A constant, as the four lines are placed by their own layout controls and not by r. The
        // sections start 3.5 * 40 = 140 lower than without the block.
        const float r = 3.5f;
        drawSeparator(r);
        return r;
    }
    const std::vector<int> resist = readDamageResist(resistTextOf(unit));
    // No resistances means no label and no separator, and the first section starts at the top.
    if (resist.empty()) return 0;
    _sheet.parameters = true;
    frameAt(_rowsLayer, "battle_label_parameter.png", headline.origin.x, headline.origin.y, 0);
    float r = 0;
    const struct {
        int value;
        int icon;
        const char* key;
    } kinds[] = {{resist[0], kPhysicalResistIcon, "PHYSICS_RESIST"}, {resist[1], kMagicResistIcon, "MAGIC_RESIST"}};
    const engine::Rect icon = rectOf("p1_effect_icon", true);
    for (const auto& kind : kinds) {
        // A zero resistance takes no row. readDamageResist returns nothing for two zeros, so at
        // least one row is drawn once this loop is reached.
        if (kind.value == 0) continue;
        const float y0 = r * kRow + kRowTop;
        if (GameSprite* sprite = createBuffIcon(kind.icon)) {
            sprite->setAnchorPoint(engine::Vec2(0, 1));
            sprite->setScale(kIconScale);
            place(_rowsLayer, sprite, icon.origin.x, icon.origin.y + y0 - kResistIconRaise, kIconZ);
        }
        // Set before drawRowTexts, because the description takes "num" when its label is made. Set
        // later, the row would show the value left by an earlier text.
        ParamList::shared()->setValue("num", kind.value);
        Row row;
        row.kind = Row::RESIST;
        row.icon = kind.icon;
        row.colour = WHITE;
        drawRowTexts(row, getText(kind.key), "", r);
        r += 1;
    }
    // The same gaps as between sections: half a row after the entries, then one and a half before
    // the line. Two resistances end at r = 4, one at r = 3.
    r += 0.5f;
    r += 1.5f;
    drawSeparator(r);
    return r;
}

// Draws the line kLineDrop below the row position, so r = 3.5 puts it 142 under the control's own
// y, and stretches it to the control's width.
void BattleBuffListScene::drawSeparator(float r) {
    const engine::Rect line = rectOf("center_line_s", true);
    GameSprite* sprite = GraphicUtils::drawWindowSmallLine(_rowsLayer, line.origin.x,
                                                           line.origin.y + r * kRow + kLineDrop, kLineZ, 1);
    if (sprite) sizeTo(sprite, line.size.width, kLineHeight);
}

// Does not advance r: the first row of the section is drawn with the same r, and the distance
// between the two comes from their layout controls. Section is 1 to 3, which sectionY stores at 0
// to 2.
void BattleBuffListScene::drawSectionHeader(int section, const char* frame, float r) {
    const engine::Rect headline = rectOf("center_headline", true);
    const float y = headline.origin.y + r * kRow;
    frameAt(_rowsLayer, frame, headline.origin.x, y, 0);
    _sheet.sectionY[section - 1] = y;
}

// --- rows

int BattleBuffListScene::drawRowTexts(Row& row, const std::string& text, const std::string& second, float r,
                                      const int* turns) {
    // Shared by all kinds of row. The caller fills in kind, section, icon and colours; this method
    // adds position, line count and texts, and records the row. It returns the line count because
    // only the laid out label knows how far the text wrapped.
    const float y0 = r * kRow + kRowTop;
    const engine::Rect desc = rectOf("p1_center_detail_1", true);
    StringLabelList* label = GraphicUtils::drawString(_rowsLayer, text, desc.origin.x, desc.origin.y + y0,
                                                      desc.size.width, desc.size.height, row.colour,
                                                      kAlignLeft, kDescFontSize, 0, true, false, 1);
    const int lines = lineCount(label);
    row.r = r;
    row.y = desc.origin.y + y0;
    row.lines = lines;
    // Keeps the text from the label itself, and the passed text only if no label was made.
    row.text = label ? label->getTagString() : text;
    // The description read its values when its label was made, so the turns
    // may take the same key now.
    if (turns) ParamList::shared()->setValue("num", *turns);
    // With three lines of description the second text stands at y0 - 12 + 20 * 2 = y0 + 28 from
    // its layout place, and so stays under the last line.
    if (!second.empty()) {
        const engine::Rect box = rectOf("p1_center_detail_2", true);
        StringLabelList* next = GraphicUtils::drawString(
            _rowsLayer, second, box.origin.x, box.origin.y + y0 - kSecondRaise + kSecondPerLine * float(lines - 1),
            box.size.width, box.size.height, row.secondColour, kAlignLeft, kDescFontSize, kSecondLineSpace, true,
            false, 1);
        row.second = next ? next->getTagString() : second;
    }
    _sheet.rows.push_back(row);
    return lines;
}

// Draws one row per buff, top to bottom in the given order, and returns the r after the last; an
// empty list returns r as it came.
float BattleBuffListScene::drawBuffRows(int section, const std::vector<BattleUnitBuff*>& buffs, float r) {
    const engine::Rect icon = rectOf("p1_effect_icon", true);
    const engine::Rect from = rectOf("p1_from_icon", true);
    for (BattleUnitBuff* buff : buffs) {
        const float y0 = r * kRow + kRowTop;
        if (engine::Node* sprite = buff->createIcon()) {
            sprite->setAnchorPoint(engine::Vec2(0, 1));
            sprite->setScale(kIconScale);
            place(_rowsLayer, sprite, icon.origin.x, icon.origin.y + y0, kIconZ);
        }
        createFromIconSpriteWithBuff(buff, _rowsLayer, from.origin.x, from.origin.y + y0, kBuffLabelZ);
        Row row;
        row.kind = Row::BUFF;
        row.section = section;
        row.icon = buff->getIconIndex();
        row.colour = WHITE;
        row.secondColour = YELLOW;
        // Handed over by pointer, so that drawRowTexts can put it into "num" between the two
        // labels instead of before the first.
        const int turns = roundedTurns(buff->getBuffBestTurn());
        const int lines = drawRowTexts(row, setBuffTextPatternAccurate(buff), getText("REST_TURN"), r, &turns);
        // A one-line row takes 1.75 rows (70) and each further line half a row (20), so two lines
        // take 90 and three take 110.
        r += 1.75f + 0.5f * float(lines - 1);
    }
    return r;
}

// Works as drawBuffRows does, but without a source label, and with the section fixed at 2.
float BattleBuffListScene::drawBadStateRows(const std::vector<BattleUnitBadState*>& states, float r) {
    const engine::Rect icon = rectOf("p1_effect_icon", true);
    for (BattleUnitBadState* state : states) {
        const float y0 = r * kRow + kRowTop;
        if (engine::Node* sprite = state->createIcon()) {
            sprite->setAnchorPoint(engine::Vec2(0, 1));
            sprite->setScale(kIconScale);
            place(_rowsLayer, sprite, icon.origin.x, icon.origin.y + y0 - kBadStateIconRaise, kIconZ);
        }
        Row row;
        row.kind = Row::BAD_STATE;
        row.section = 2;
        // Holds the bad state's id here, whereas buff rows store an icon index; read Row::icon
        // together with Row::kind.
        row.icon = state->getBadStateID();
        row.colour = WHITE;
        row.secondColour = YELLOW;
        const int turns = roundedTurns(state->getRestTurn());
        const int lines = drawRowTexts(row, setBadStateTextPatternAccurate(state), getText("REST_TURN"), r, &turns);
        r += 1.75f + 0.5f * float(lines - 1);
    }
    return r;
}

// Goes through all sources on each call and draws just the entries of the asked section. As every
// category maps to one section at most, no entry appears in two of them.
float BattleBuffListScene::drawPassiveRows(int section, BattleUnit* unit, const std::vector<Source>& sources, float r) {
    const engine::Rect icon = rectOf("p1_effect_icon", true);
    const engine::Rect from = rectOf("p1_from_icon", true);
    for (const Source& source : sources) {
        for (SkillUtils::SkillDescInfo* entry : source.entries) {
            if (sectionOfCategory(entry->descType) != section) continue;
            // Worked out per entry, since r grows with each one drawn.
            const float y0 = r * kRow + kRowTop;
            if (GameSprite* sprite = createPassiveIcon(entry)) {
                sprite->setAnchorPoint(engine::Vec2(0, 1));
                sprite->setScale(kIconScale);
                place(_rowsLayer, sprite, icon.origin.x, icon.origin.y + y0, kIconZ);
            }
            createFromIconSpriteWithPassive(source.type, _rowsLayer, from.origin.x, from.origin.y + y0,
                                            kPassiveLabelZ);
            const PassiveLook look = lookOfPassive(unit, source, source.type);
            Row row;
            row.kind = Row::PASSIVE;
            row.section = section;
            row.icon = entry->iconId;
            row.passiveKind = source.passiveKind;
            row.type = source.type;
            row.colour = look.colour;
            row.secondColour = look.secondColour;
            // An entry without its own text still gets a row, with a caption joined from two
            // general texts.
            const std::string text =
                entry->text.empty() ? getText("EFFECT") + getText("BATTLE_BUFF_LIST_STATE_NONE") : entry->text;
            const int lines = drawRowTexts(row, text, look.second, r);
            r += 1.75f + 0.5f * float(lines - 1);
        }
    }
    return r;
}

// Stands in for an empty section. It has neither icon nor second text, and so advances a single
// row instead of 1.75.
float BattleBuffListScene::drawNoneRow(int section, float r) {
    Row row;
    row.kind = Row::NONE;
    row.section = section;
    row.colour = WHITE;
    drawRowTexts(row, getText("BATTLE_BUFF_LIST_STATE_NONE"), "", r);
    return r + 1;
}
