/*
 * Holds the timed effects on a battle unit, from granting them to saving them as text. A constant
 * table gives each kind its category, icon and merging rules. _buffs owns every granted buff; from
 * it updateEvaluationList picks the strongest of each kind and duplication number, writes the
 * slot's merged parameters into it and fills _evaluationList, which the queries read. Granting
 * rebuilds that list at once, while removing or loading sets _updateFlg and leaves the rebuild to
 * update. Whatever changes the lists or merged values must also invalidate the totals stamp, or
 * kept totals go stale.
 */
#include "battle/BattleUnitBuffList.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/StateDescLists.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TotalsStamp.h"
#include "common/TextNumbers.h"
#include "core/ActionInterval.h"
#include "nodes/Sprite.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/LayerManager.h"

namespace {

// Callers treat any index below 0 as no icon, so this must stay negative; 0 is a real cell.
constexpr int kNoIcon = -1;
constexpr int kEffectZ = 2000;
constexpr int kEffectLayer = 2;
constexpr int kTargetMarkLayer = 10;
constexpr int kTargetMarkZ = 2000;

float pct(float v, float p) { return CommonUtils::calcPercent(v, p); }
int truncate(double v) { return engine::clampToInt(v); }

// Rules of a kind beyond its category and icon.
enum KindRule : unsigned {
    // Also steers merging: within a slot the smaller value of each parameter wins, since a
    // lowering effect is stronger the further below zero it is.
    DEBUFF = 1u << 0,
    ICON_BY_ELEMENT = 1u << 1,   // 13 to 20: the icon follows the bound element
    CATEGORY_BY_SIGN = 1u << 2,  // 62 to 64, 138 to 140: conversions, never merged
    EVAL_PARAM3 = 1u << 3,       // limited per turn by parameter 3, which is also the evaluation
    NO_ICON_NEGATIVE = 1u << 4,  // 30 to 48: no icon for a negative merged parameter 0
    SLIP = 1u << 5,              // 95: evaluated by its damage, never merged
    LOW_FIRST = 1u << 6,         // 98 to 100: value the smaller, chance and turns the larger
};

// An icon of kNoIcon in a row has two meanings. For the kinds bound to an element the cell is
// worked out in getIconIndex; the conversions really have none, and so no icon node either.
struct KindRow {
    int kind;
    int category;
    int icon;
    unsigned rules;
};

// Every buff kind: category (1 raises, 2 lowers, 3 other), icon cell (also
// the description row) and rules. Kinds 27 to 29, 49 and 92 to 94 do not exist.
constexpr KindRow kKinds[] = {
    {1, 1, 0, 0}, {2, 2, 1, DEBUFF}, {3, 1, 2, 0}, {4, 2, 3, DEBUFF}, {5, 1, 4, 0}, {6, 2, 5, DEBUFF},
    {7, 1, 6, 0}, {8, 3, 7, 0}, {9, 1, 9, 0}, {10, 1, 8, 0}, {11, 1, 10, 0}, {12, 3, 11, 0},
    {13, 1, kNoIcon, ICON_BY_ELEMENT}, {14, 1, kNoIcon, ICON_BY_ELEMENT}, {15, 1, kNoIcon, ICON_BY_ELEMENT},
    {16, 1, kNoIcon, ICON_BY_ELEMENT}, {17, 2, kNoIcon, ICON_BY_ELEMENT | DEBUFF},
    {18, 2, kNoIcon, ICON_BY_ELEMENT | DEBUFF}, {19, 2, kNoIcon, ICON_BY_ELEMENT | DEBUFF},
    {20, 2, kNoIcon, ICON_BY_ELEMENT | DEBUFF},
    {21, 3, 60, 0}, {22, 3, 61, 0}, {23, 3, 62, 0}, {24, 3, 63, 0}, {25, 3, 64, 0}, {26, 3, 65, 0},
    {30, 3, 66, NO_ICON_NEGATIVE}, {31, 3, 67, NO_ICON_NEGATIVE}, {32, 3, 68, NO_ICON_NEGATIVE},
    {33, 3, 69, NO_ICON_NEGATIVE}, {34, 3, 70, NO_ICON_NEGATIVE}, {35, 3, 71, NO_ICON_NEGATIVE},
    {36, 3, 72, NO_ICON_NEGATIVE}, {37, 3, 73, NO_ICON_NEGATIVE}, {38, 3, 74, NO_ICON_NEGATIVE},
    {39, 3, 75, NO_ICON_NEGATIVE}, {40, 3, 76, NO_ICON_NEGATIVE}, {41, 3, 77, NO_ICON_NEGATIVE},
    {42, 3, 78, NO_ICON_NEGATIVE}, {43, 3, 79, NO_ICON_NEGATIVE}, {44, 3, 80, NO_ICON_NEGATIVE},
    {45, 3, 81, NO_ICON_NEGATIVE}, {46, 3, 82, NO_ICON_NEGATIVE}, {47, 3, 83, NO_ICON_NEGATIVE},
    {48, 3, 84, NO_ICON_NEGATIVE},
    {50, 3, 85, 0}, {51, 3, 86, 0}, {52, 3, 87, 0}, {53, 3, 88, EVAL_PARAM3}, {54, 1, 89, 0},
    {55, 1, 91, 0}, {56, 1, 90, 0}, {57, 1, 92, 0}, {58, 1, 93, 0},
    {59, 2, 94, DEBUFF}, {60, 2, 95, DEBUFF}, {61, 2, 96, DEBUFF},
    {62, 1, kNoIcon, CATEGORY_BY_SIGN}, {63, 1, kNoIcon, CATEGORY_BY_SIGN}, {64, 1, kNoIcon, CATEGORY_BY_SIGN},
    {65, 3, 100, 0}, {66, 3, 101, 0}, {67, 3, 102, 0}, {68, 3, 103, 0}, {69, 3, 104, 0}, {70, 3, 105, 0},
    {71, 3, 106, 0}, {72, 3, 107, 0},
    {73, 3, 108, 0}, {74, 3, 109, 0}, {75, 3, 110, 0}, {76, 3, 111, 0}, {77, 3, 112, 0}, {78, 3, 113, 0},
    {79, 3, 114, 0}, {80, 3, 115, 0}, {81, 3, 116, 0}, {82, 3, 117, 0}, {83, 3, 118, 0}, {84, 3, 119, 0},
    {85, 3, 120, 0}, {86, 3, 121, 0}, {87, 3, 122, 0}, {88, 3, 123, 0}, {89, 3, 124, 0}, {90, 3, 125, 0},
    {91, 3, 126, 0},
    {95, 3, 127, SLIP}, {96, 1, 128, 0}, {97, 2, 129, DEBUFF},
    {98, 3, 130, LOW_FIRST}, {99, 3, 131, LOW_FIRST}, {100, 3, 132, LOW_FIRST},
    {101, 1, 133, 0}, {102, 1, 134, 0},
    {103, 1, 135, 0}, {104, 1, 136, 0}, {105, 1, 137, 0}, {106, 1, 138, 0}, {107, 1, 139, 0}, {108, 1, 140, 0},
    {109, 3, 141, 0}, {110, 3, 142, 0}, {111, 3, 143, EVAL_PARAM3}, {112, 3, 144, 0}, {113, 2, 145, DEBUFF},
    {114, 3, 146, 0}, {115, 3, 147, 0}, {116, 3, 148, 0},
    {117, 1, 149, 0}, {118, 1, 150, 0}, {119, 1, 151, 0}, {120, 1, 152, 0},
    {121, 2, 153, DEBUFF}, {122, 2, 154, DEBUFF}, {123, 2, 155, DEBUFF},
    {124, 3, 156, EVAL_PARAM3}, {125, 3, 157, EVAL_PARAM3}, {126, 1, 158, 0},
    {127, 1, 159, 0}, {128, 1, 160, 0}, {129, 1, 161, 0}, {130, 1, 162, 0},
    {131, 3, 163, 0}, {132, 3, 164, 0}, {133, 3, 165, 0}, {134, 2, 166, 0}, {135, 3, 167, 0},
    {136, 1, 168, 0}, {137, 1, 169, 0},
    {138, 1, kNoIcon, CATEGORY_BY_SIGN}, {139, 1, kNoIcon, CATEGORY_BY_SIGN}, {140, 1, kNoIcon, CATEGORY_BY_SIGN},
    {141, 1, 173, 0}, {142, 3, 174, 0}, {143, 3, 175, 0},
    {144, 1, 176, 0}, {145, 1, 177, 0}, {146, 1, 178, 0}, {147, 1, 179, 0}, {148, 1, 180, 0},
    {149, 3, 85, 0}, {150, 3, 86, 0},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
// Adding or dropping a kind means changing this number too. The rows must also stay in ascending
// order, which the next assertion checks.
static_assert(kKindCount == 143, "one row per buff kind");

// Every buff is asked its kind's row many times a frame (its category,
// icon and rules): the rows are found through a table by kind, not a scan.
constexpr bool kindsAscend() {
    // The comparison is strict, so a kind listed twice fails the build as well as one out of
    // order. A duplicate would otherwise let the later row replace the earlier one in the index.
    for (int i = 1; i < kKindCount; ++i)
        if (kKinds[i].kind <= kKinds[i - 1].kind) return false;
    // Kinds are used directly as array indexes below, so the smallest must not be negative.
    return kKinds[0].kind >= 0;
}
static_assert(kindsAscend(), "the rows ascend by kind: the last row holds the largest");
constexpr int kLastKind = kKinds[kKindCount - 1].kind;
struct KindIndex {
    short rows[kLastKind + 1];
};
constexpr KindIndex makeKindIndex() {
    KindIndex index{};
    // The array starts as zeros, and 0 is the valid row of kind 1. Filling it with -1 first is
    // what makes gaps such as 27 or 49 come out as unknown. Kind 30, the first after such a gap,
    // gets row 26.
    for (int k = 0; k <= kLastKind; ++k) index.rows[k] = -1;
    for (int i = 0; i < kKindCount; ++i) index.rows[kKinds[i].kind] = static_cast<short>(i);
    return index;
}
constexpr KindIndex kKindIndex = makeKindIndex();

// The range test comes before the lookup, so negative kinds and kinds past the last row answer -1
// like the gaps do.
int rowOf(int kind) { return kind >= 0 && kind <= kLastKind ? kKindIndex.rows[kind] : -1; }

// An unknown kind has no rules. With a mask of several rules one match is enough.
bool hasRule(int kind, unsigned rule) {
    const int row = rowOf(kind);
    return row >= 0 && (kKinds[row].rules & rule) != 0;
}


}  // namespace

// ---------------------------------------------------------------- state

BattleUnitState::BattleUnitState(BattleUnit* unit) : _unit(unit) {
    // A state without a unit is placed on the other side's layer.
    const bool player = unit && unit->isPlayerUnit();
    _layerID = player ? PLAYER_LAYER : OTHER_LAYER;
    _iconZOrder = player ? PLAYER_Z : OTHER_Z;
}

BattleUnitState::~BattleUnitState() = default;

// Drops trailing zeros and keeps six significant digits: 3.0 is written as 3, 0.5 as 0.5, and
// 1234567 as 1.23457e+06. Parameters and remaining turns are stored through this text, so digits
// past the sixth do not come back when it is read again.
std::string BattleUnitState::floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string BattleUnitState::joinFloats(const std::vector<float>& values, const char* separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) out += (i ? separator : "") + floatText(values[i]);
    return out;
}

void BattleUnitState::playEffectOver(BattleUnit* unit, int layer, int group, int delay) {
    const float w = unit->getAnimeWidth();
    const float h = unit->getAnimeHeight();
    // The area is as wide and high as the unit's animation, centred on its X and reaching from Y
    // minus the height to Y. The unit is used without a null check, so the caller has to make sure
    // of it.
    GameUtils::playEffectWithGroupID(layer, group, engine::Rect(unit->getX() - w / 2, unit->getY() - h, w, h), delay,
                                     kEffectZ);
}

// Takes both nodes off their layer before letting go of them. Resetting the unavailable mark lets
// the next getIcon try again after an earlier failure.
void BattleUnitState::clearIcon() {
    if (_icon) LayerManager::getInstance()->removeChild(_icon.get());
    if (_iconMask) LayerManager::getInstance()->removeChild(_iconMask.get());
    _icon = nullptr;
    _iconMask = nullptr;
    _iconUnavailable = false;
}

GameScene* BattleUnitState::getGameScene() {
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return manager ? manager->getBattleScene() : nullptr;
}

void BattleUnitState::changeLayer(int layer) {
    if (!_icon || layer == _layerID) return;
    LayerManager::getInstance()->removeChild(_icon.get());
    if (_iconMask) LayerManager::getInstance()->removeChild(_iconMask.get());
    // The icon is not moved. It and its mask are dropped, and the next getIcon builds them on the
    // new layer.
    _layerID = layer;
    _icon = nullptr;
    _iconMask = nullptr;
}

// A black half-cover for the icon, hidden at first. It has to go in one step above the icon's own
// order to lie over it.
void BattleUnitState::createIconMask(int z) {
    engine::Sprite* mask = engine::Sprite::create();
    mask->setTextureRect(engine::Rect(0, 0, ICON_SIZE, ICON_SIZE));
    mask->setColor(engine::Color3B(0, 0, 0));
    mask->setOpacity(MASK_OPACITY);
    mask->setVisible(false);
    LayerManager::getInstance()->addChild(_layerID, z, mask);
    _iconMask = mask;
}

// ---------------------------------------------------------------- buff

BattleUnitBuff::BattleUnitBuff(BattleUnit* unit) : BattleUnitState(unit) {}

BattleUnitBuff::~BattleUnitBuff() = default;

// The merged parameters are what the kept totals read.
void BattleUnitBuff::setBastParams(const std::vector<float>& v) {
    _bastParams = v;
    totalsstamp::invalidate();
}

// Dropping the read values is what makes a changed parameter text count, because initParams does
// nothing while _params still holds numbers. Until it runs again the buff has no parameters.
void BattleUnitBuff::buffParamsClean() {
    _params.clear();
    _bastParams.clear();
    totalsstamp::invalidate();
}

// An unknown kind gives 0, the same answer as kind 1. Where the difference matters, ask
// isKnownKind first.
int BattleUnitBuff::getTableIndex(int kind) { return std::max(rowOf(kind), 0); }

bool BattleUnitBuff::isKnownKind(int kind) { return rowOf(kind) >= 0; }

bool BattleUnitBuff::isDebuff(int kind) { return hasRule(kind, DEBUFF); }

// True for the kinds whose slots are not merged: conversions, whose first parameter is a stat
// code, and slips, which are compared by their damage. A mix of two such buffs would describe
// neither.
bool BattleUnitBuff::bastParamsEvaluationCheck(int kind) { return hasRule(kind, CATEGORY_BY_SIGN | SLIP); }

bool BattleUnitBuff::isConvertKind(int kind) { return hasRule(kind, CATEGORY_BY_SIGN); }

int BattleUnitBuff::getBuffCategory() const {
    const int row = rowOf(_buffID);
    if (row < 0) return 0;
    // The sign of the merged percentage decides: -10 is a lowering effect, 10 and 0 are raising
    // ones. The answer can therefore change when the slot is evaluated.
    if (kKinds[row].rules & CATEGORY_BY_SIGN) return getBastParam(1) < 0 ? 2 : 1;
    return kKinds[row].category;
}

// For kinds without the rule this is 0, so buffs of equal kind tie and getMaxEvaluationBuff keeps
// the one added first.
float BattleUnitBuff::getEvaluation() const { return hasRule(_buffID, EVAL_PARAM3) ? getParam(3) : 0.0f; }

void BattleUnitBuff::initParamTurnLimitMax() {
    // Reads parameter 3, so initParams has to run before. -1 stands for no limit.
    _turnLimitMaxCount = hasRule(_buffID, EVAL_PARAM3) ? truncate(getParam(3)) : -1;
}

std::vector<std::string> BattleUnitBuff::getBestPassiveTypeList() const {
    return CommonUtils::split(_bestPassiveTypeList, ",");
}

int BattleUnitBuff::getBestPassiveTypePriority() const {
    int best = 0;
    for (const std::string& entry : getBestPassiveTypeList()) {
        const int type = text_numbers::readInt(entry);
        // A later valid entry replaces an earlier one, whatever its size: "3,1" gives 1. Numbers
        // outside 1 to 7 are passed over, and a list without a valid entry gives 0.
        if (type >= 1 && type <= 7) best = type;
    }
    return best;
}

void BattleUnitBuff::decRestTurn() {
    // Each call takes half a turn, so a buff of 3 turns lasts six calls. The test for more than 0
    // leaves -1, which marks an unlimited buff, as it is.
    if (_decTurnEnable && _restTurn > 0) _restTurn -= 0.5f;
}

void BattleUnitBuff::initParams() {
    if (!_params.empty()) return;
    // The comma wins if the text has one; otherwise the colon separates. An empty piece is skipped
    // and not read as 0, so the values after it move down one index.
    const char* delimiter = _baseParams.find(',') == std::string::npos ? ":" : ",";
    for (const std::string& piece : CommonUtils::split(_baseParams, delimiter)) {
        if (!piece.empty()) _params.push_back(text_numbers::readFloat(piece));
    }
}

// The text is rewritten from the read parameters even if the index is out of range. They must have
// been read before, because an empty _params would leave an empty text. The merged values do not
// follow until the list is evaluated again.
void BattleUnitBuff::setParamUpdate(int index, int value) {
    if (index >= 0 && index < static_cast<int>(_params.size())) _params[static_cast<size_t>(index)] = static_cast<float>(value);
    _baseParams = joinFloats(_params, ",");
}

int BattleUnitBuff::getIconIndex() {
    // Only a cell above 0 counts as kept. Cell 0 and a missing icon are worked out again on each
    // call, so a buff that had no icon can gain one once its merged parameters change.
    if (_iconIndexCache > 0) return _iconIndexCache;
    const int row = rowOf(_buffID);
    int icon = kNoIcon;
    if (row >= 0) {
        if (kKinds[row].rules & ICON_BY_ELEMENT) {
            // Each of the eight bound kinds has a run of six cells, one for an element. Kind 14
            // with element 3 gives 12 + 6 + 2 = 20. The last, kind 20 with element 6, gives 59,
            // just before the fixed cell 60 of kind 21.
            if (_element >= 1 && _element <= 6) icon = 12 + 6 * (_buffID - 13) + (_element - 1);
        } else if ((kKinds[row].rules & NO_ICON_NEGATIVE) && getBastParam(0) < 0) {
            icon = kNoIcon;
        } else {
            icon = kKinds[row].icon;
        }
    }
    _iconIndexCache = icon;
    return icon;
}

// Makes a new, visible sprite on each call and puts it on no layer; the caller has to place it.
// getIcon uses this to make the one node that the buff keeps. The result is null if there is no
// cell or the sheet cannot be had.
engine::Node* BattleUnitBuff::createIcon() {
    const int index = getIconIndex();
    if (index < 0) return nullptr;
    engine::Texture2D* sheet = CommonUtils::getTextureForResourceCpk(BattleUnitBuffList::ICON_SHEET);
    engine::Rect cell;
    if (!sheet || !BattleUtils::getStateIconRect(index, sheet->getContentSize().width, cell)) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithTexture(sheet, cell);
    if (icon) icon->setVisible(true);
    return icon;
}

// The node is made on first demand and kept. A failed attempt is remembered until clearIcon, so a
// missing sheet is not asked for again on each call. A negative icon index is not remembered that
// way, since the index may still change.
engine::Node* BattleUnitBuff::getIcon() {
    if (_icon) return _icon.get();
    if (_iconUnavailable || getIconIndex() < 0) return nullptr;
    engine::Node* icon = createIcon();
    if (!icon) {
        _iconUnavailable = true;
        return nullptr;
    }
    // The icon goes onto the layer hidden, and its mask with it; showing them is left to the
    // caller.
    icon->setVisible(false);
    LayerManager::getInstance()->addChild(_layerID, _iconZOrder, icon);
    _icon = icon;
    createIconMask(_iconZOrder + 1);
    return _icon.get();
}

void BattleUnitBuff::clearIcon() { BattleUnitState::clearIcon(); }

// Texts are looked up by icon cell and not by kind, so kinds that share a cell share their texts
// too, as 50 and 149 do with cell 85.
int BattleUnitBuff::getPatternNum() { return text_numbers::readInt(BuffDescList::shared()->getPatternNum(getIconIndex())); }
std::string BattleUnitBuff::getDesc() { return BuffDescList::shared()->getDesc(getIconIndex()); }
std::string BattleUnitBuff::getDescP1() { return BuffDescList::shared()->getPattern1Desc(getIconIndex()); }
std::string BattleUnitBuff::getDescP2() { return BuffDescList::shared()->getPattern2Desc(getIconIndex()); }
std::string BattleUnitBuff::getDescP3() { return BuffDescList::shared()->getPattern3Desc(getIconIndex()); }
std::string BattleUnitBuff::getDescP4() { return BuffDescList::shared()->getPattern4Desc(getIconIndex()); }

// ---------------------------------------------------------------- list: adding

BattleUnitBuffList::~BattleUnitBuffList() {
    _evaluationList.clear();
    _buffs.clear();
    totalsstamp::invalidate();
}

BattleUnitBuff* BattleUnitBuffList::set(int kind, BattleUnit* from, int type, int element, const std::string& params,
                                        float restTurn, int iconTimer, int duplication) {
    return setMain(kind, from, type, element, params, restTurn, iconTimer, true, duplication);
}

// Numbers are turned into text first, so that every grant passes through the same parsing in
// initParams.
BattleUnitBuff* BattleUnitBuffList::set(int kind, BattleUnit* from, int type, int element, int params,
                                        float restTurn, int iconTimer, int duplication) {
    return set(kind, from, type, element, std::to_string(params), restTurn, iconTimer, duplication);
}

BattleUnitBuff* BattleUnitBuffList::set(int kind, BattleUnit* from, int type, int element, float params,
                                        float restTurn, int iconTimer, int duplication) {
    return set(kind, from, type, element, BattleUnitState::floatText(params), restTurn, iconTimer, duplication);
}

BattleUnitBuff* BattleUnitBuffList::setMain(int kind, BattleUnit* from, int type, int element,
                                            const std::string& params, float restTurn, int iconTimer,
                                            bool withEffect, int duplication) {
    // The three checks come before anything is created, so a refused buff leaves no trace and the
    // caller gets null. A display entry is refused when its kind is already in effect.
    if (!_unit || _unit->isBuffGrantInvalid()) return nullptr;
    if (element != -1 && element != _unit->getElement()) return nullptr;
    if (type == BattleUnitBuff::TYPE_DISPLAY && exist(kind)) return nullptr;
    // 1 marks a buff from the opposing party. A missing giver counts as the unit's own side.
    const int actPartyType = from && from->getMyParty() != _unit->getMyParty() ? 1 : 0;
    // The new buff's first reference is taken over here and the list adds its own, so the pointer
    // returned at the end stays valid for as long as the buff is in _buffs.
    engine::RefPtr<BattleUnitBuff> buff = engine::adoptRef(new BattleUnitBuff(_unit));
    buff->setBuffID(kind);
    buff->setType(type);
    buff->setElement(element);
    buff->setBaseParams(params);
    buff->setRestTurn(restTurn);
    buff->setDispIconTimer(iconTimer);
    buff->setDuplication(duplication);
    buff->setActPartyType(actPartyType);
    // The order matters: the text must be set before it is read, and the limit comes from the
    // parameters just read.
    buff->initParams();
    buff->initParamTurnLimitMax();
    _buffs.pushBack(buff.get());
    totalsstamp::invalidate();
    effectPlay(withEffect, kind, iconTimer);
    // The rebuild is immediate, so queries made right after the grant already count the buff. The
    // returned buff need not be in the evaluation list, because a stronger one may hold its slot.
    updateEvaluationList();
    return buff.get();
}

// ---------------------------------------------------------------- list: contents

BattleUnitBuff* BattleUnitBuffList::getObject(int i) const {
    return i >= 0 && i < getCount() ? _buffs.at(static_cast<size_t>(i)) : nullptr;
}

bool BattleUnitBuffList::existListed(int kind) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() == kind) return true;
    }
    return false;
}

// Looks at the winners of the slots only. A buff of this type that lost its slot to a stronger one
// is not found, although it is still in _buffs.
bool BattleUnitBuffList::existType(int kind, int type) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() == kind && b->getType() == type) return true;
    }
    return false;
}

bool BattleUnitBuffList::existType(int kind, int duplication, int element) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() == kind && b->getDuplication() == duplication && b->getElement() == element) return true;
    }
    return false;
}

bool BattleUnitBuffList::existCategory(int category) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffCategory() == category) return true;
    }
    return false;
}

// Searches all granted buffs, so it also finds those that are outdone at the moment. The first one
// added is returned.
BattleUnitBuff* BattleUnitBuffList::getObjectAtDuplication(int kind, int element, int duplication) const {
    for (BattleUnitBuff* b : _buffs) {
        if (b->getBuffID() == kind && b->getElement() == element && b->getDuplication() == duplication) return b;
    }
    return nullptr;
}

BattleUnitBuff* BattleUnitBuffList::getObjectAtDuplication(int kind, int element, int duplication,
                                                           float restTurn) const {
    for (BattleUnitBuff* b : _buffs) {
        // Comparing floats for equality works for turns counted in halves, since halves are exact
        // in a float.
        if (b->getBuffID() == kind && b->getElement() == element && b->getDuplication() == duplication &&
            b->getRestTurn() == restTurn)
            return b;
    }
    return nullptr;
}

BattleUnitBuff* BattleUnitBuffList::getObjectFromPassive(int kind, int passiveIndex) const {
    for (BattleUnitBuff* b : _buffs) {
        if (b->getBuffID() == kind && b->getType() == BattleUnitBuff::TYPE_PASSIVE &&
            b->getPassiveIndex() == passiveIndex)
            return b;
    }
    return nullptr;
}

// The copy holds plain pointers and keeps nothing alive. It stays usable through a rebuild, but
// not after one of its buffs has been removed.
std::vector<BattleUnitBuff*> BattleUnitBuffList::getEvaluationList() const {
    return std::vector<BattleUnitBuff*>(_evaluationList.begin(), _evaluationList.end());
}

std::vector<BattleUnitBuff*> BattleUnitBuffList::getEvaluationList(int kind) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() == kind) out.push_back(b);
    }
    return out;
}

std::vector<BattleUnitBuff*> BattleUnitBuffList::getEvaluationCategoryList(int category) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffCategory() == category) out.push_back(b);
    }
    return out;
}

// Kind and duplication number together make a slot. Element and type are not compared, so buffs
// that differ only in these compete with each other.
std::vector<BattleUnitBuff*> BattleUnitBuffList::getSameList(const std::vector<BattleUnitBuff*>& list, int kind,
                                                             int duplication) {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : list) {
        if (b->getBuffID() == kind && b->getDuplication() == duplication) out.push_back(b);
    }
    return out;
}

std::vector<BattleUnitBuff*> BattleUnitBuffList::getDispList(int category) const {
    std::vector<BattleUnitBuff*> out;
    for (BattleUnitBuff* b : _evaluationList) {
        // A buff not yet due to show its icon is left out; update runs down the timer it waits
        // for.
        if (b->getBuffCategory() != category || !b->isDispIcon()) continue;
        if (!getSameList(out, b->getBuffID(), b->getDuplication()).empty()) continue;
        out.push_back(b);
    }
    return out;
}

// ---------------------------------------------------------------- list: removal

void BattleUnitBuffList::addObject(BattleUnitBuff* buff) {
    if (!buff) return;
    _buffs.pushBack(buff);
    totalsstamp::invalidate();
    _updateFlg = true;
}

void BattleUnitBuffList::removeObject(BattleUnitBuff* buff) {
    if (!buff) return;
    // The lists may hold the last references. This one keeps the buff alive until both erasures
    // are done, since the same pointer is used for the second.
    engine::RefPtr<BattleUnitBuff> keep(buff);
    buff->clearIcon();
    _evaluationList.eraseObject(buff);
    _buffs.eraseObject(buff);
    totalsstamp::invalidate();
    _updateFlg = true;
}

void BattleUnitBuffList::clear(const std::vector<BattleUnitBuff*>& buffs) {
    // Holding all the buffs first keeps every pointer in the argument valid while the lists let go
    // of them one after another.
    const std::vector<engine::RefPtr<BattleUnitBuff>> keep(buffs.begin(), buffs.end());
    for (BattleUnitBuff* b : buffs) removeObject(b);
}

void BattleUnitBuffList::removeObject(int kind, int type) {
    // Matches are collected first, because erasing from _buffs inside the loop would break the
    // iteration. A type of 0 matches every type. The other removals work in the same two steps.
    std::vector<BattleUnitBuff*> gone;
    for (BattleUnitBuff* b : _buffs) {
        if (b->getBuffID() == kind && (type == 0 || b->getType() == type)) gone.push_back(b);
    }
    clear(gone);
    _updateFlg = true;
}

void BattleUnitBuffList::clearBuff(int kind) {
    std::vector<BattleUnitBuff*> gone;
    for (BattleUnitBuff* b : _buffs) {
        if (b->getBuffID() == kind && b->getClearEnable()) gone.push_back(b);
    }
    if (gone.empty()) return;
    clear(gone);
    _updateFlg = true;
}

void BattleUnitBuffList::clearUpBuffList(const std::vector<std::string>& keepIds) {
    // These kinds stay whatever their remaining time and whatever the caller asks to keep.
    constexpr int kKept[] = {72, 142, 143};
    constexpr int kReraise = 12;
    std::vector<BattleUnitBuff*> gone;
    for (BattleUnitBuff* b : _buffs) {
        const int kind = b->getBuffID();
        if (std::find(std::begin(kKept), std::end(kKept), kind) != std::end(kKept)) continue;
        // A negative remaining time marks an unlimited buff, which survives the clearing. Kind 12
        // is the exception: it goes even if unlimited, unless its number is in keepIds.
        if (b->getRestTurn() < 0 && kind != kReraise) continue;
        bool keep = false;
        for (const std::string& id : keepIds) keep = keep || text_numbers::readInt(id) == kind;
        if (!keep) gone.push_back(b);
    }
    if (gone.empty()) return;
    clear(gone);
    _updateFlg = true;
}

void BattleUnitBuffList::removeAllObjects() {
    // The icons come down first, because emptying the lists drops the buffs without passing
    // through removeObject.
    for (BattleUnitBuff* b : _buffs) b->clearIcon();
    _evaluationList.clear();
    _buffs.clear();
    totalsstamp::invalidate();
    _updateFlg = true;
}

void BattleUnitBuffList::removeDispObjects() {
    std::vector<BattleUnitBuff*> gone;
    for (BattleUnitBuff* b : _buffs) {
        if (b->getType() == BattleUnitBuff::TYPE_DISPLAY) gone.push_back(b);
    }
    clear(gone);
    _updateFlg = true;
}

// ---------------------------------------------------------------- list: turns

void BattleUnitBuffList::startTurn() {
    // The uses are counted per turn, so the limits checked in incTurnLimitNowCount start afresh
    // here.
    for (BattleUnitBuff* b : _buffs) b->setTurnLimitNowCount(0);
}

void BattleUnitBuffList::exitTurn() {
    for (BattleUnitBuff* b : _buffs) b->exitTurn();
}

void BattleUnitBuffList::decTurn() {
    // A summonstie holds every buff's time.
    const bool held = _unit && _unit->isSummonstie();
    if (!held) {
        for (BattleUnitBuff* b : _buffs) {
            // -1 is compared exactly, as the mark of an unlimited buff, both here and when expired
            // ones are gathered below. Holding the time stops only the countdown: a buff already
            // at 0 is still removed.
            if (b->getRestTurn() != -1.0f) b->decRestTurn();
        }
    }
    std::vector<BattleUnitBuff*> gone;
    for (BattleUnitBuff* b : _buffs) {
        if (b->getRestTurn() != -1.0f && b->getRestTurn() <= 0) gone.push_back(b);
    }
    clear(gone);
    _updateFlg = true;
    // The rebuild comes before the unit's status update, so that the status is worked out without
    // the buffs that just ran out.
    updateEvaluationList();
    if (_unit) _unit->updateUnitStatus();
}

void BattleUnitBuffList::update() {
    // Besides the flag, an empty evaluation list beside granted buffs also asks for a rebuild.
    // Several removals before this call cost a single rebuild.
    if ((!_buffs.empty() && _evaluationList.empty()) || _updateFlg) {
        updateEvaluationList();
        _updateFlg = false;
    }
    if (_buffs.empty() && !_evaluationList.empty()) {
        _evaluationList.clear();
        totalsstamp::invalidate();
    }
    for (BattleUnitBuff* b : _evaluationList) {
        // Timers run for the winners of the slots only; an outdone buff keeps its waiting time
        // until it takes over.
        if (!b->isDispIcon()) b->decDispIconTimer();
    }
}

void BattleUnitBuffList::updateEvaluationList() {
    _evaluationList.clear();
    totalsstamp::invalidate();
    std::vector<BattleUnitBuff*> handled;
    // Works on a copy of the list and leaves _buffs as it is; outdone buffs stay there and take
    // over when the stronger one ends. Three buffs of kind 1 with duplication numbers 0, 0 and 1
    // form two slots, so two entries come out, in the order in which the slots first appear.
    const std::vector<BattleUnitBuff*> all(_buffs.begin(), _buffs.end());
    for (BattleUnitBuff* b : all) {
        // A slot is dealt with whole at its first member; without this test each further member
        // would add the same winner again.
        if (std::find(handled.begin(), handled.end(), b) != handled.end()) continue;
        const std::vector<BattleUnitBuff*> slot = getSameList(all, b->getBuffID(), b->getDuplication());
        handled.insert(handled.end(), slot.begin(), slot.end());
        BattleUnitBuff* best = getMaxEvaluationBuff(slot);
        if (!best) continue;
        setBastParams(best, slot);
        _evaluationList.pushBack(best);
    }
}

bool BattleUnitBuffList::incTurnLimitNowCount(BattleUnitBuff* buff) {
    if (!buff) return false;
    bool reached = false;
    for (BattleUnitBuff* b : _buffs) {
        if (b->getBuffID() != buff->getBuffID() || b->getDuplication() != buff->getDuplication()) continue;
        // Every buff of the slot is counted, not just the one that acted. Otherwise a weaker copy
        // could take over with unused triggers in the same turn. The limit compared against is
        // that of the buff passed in, and -1 means there is none.
        b->incTurnLimitNowCount();
        if (buff->getTurnLimitMaxCount() != -1 && b->getTurnLimitNowCount() >= buff->getTurnLimitMaxCount())
            reached = true;
    }
    return reached;
}

// ---------------------------------------------------------------- list: merging

BattleUnitBuff* BattleUnitBuffList::getMaxEvaluationBuff(const std::vector<BattleUnitBuff*>& list) {
    BattleUnitBuff* best = nullptr;
    float bestValue = 0;
    for (BattleUnitBuff* b : list) {
        const float v = getEvaluation(b);
        // The comparison is strict, so on a tie the buff added first stays. The test for a missing
        // best lets a display entry, which evaluates to -1, be chosen when it is alone in its
        // slot.
        if (!best || v > bestValue) {
            best = b;
            bestValue = v;
        }
    }
    return best;
}

float BattleUnitBuffList::getEvaluation(BattleUnitBuff* buff) {
    if (!buff) return 0;
    // A real buff of the kind wins over the display entry.
    if (buff->getType() == BattleUnitBuff::TYPE_DISPLAY) return -1;
    BattleUnit* owner = buff->getUnit();
    if (BattleUnitBuff::isConvertKind(buff->getBuffID())) {
        if (!owner) return 0;
        // Conversions are compared by what they would yield now, so the winner can change with the
        // unit's stats: 10 percent of 2000 beats 30 percent of 500.
        const float base = static_cast<float>(owner->getBuffList().getConvertBaseStatus(truncate(buff->getParam(0))));
        return pct(base, buff->getParam(1));
    }
    // The slip's figure without its spread: a rebuilt list takes no number
    // from the battle's stream, so when lists are rebuilt cannot move a fight.
    if (buff->getBuffID() == 95)
        return owner ? static_cast<float>(owner->getBuffList().getTurnSlipDamage(buff, false)) : 0;
    return buff->getEvaluation();
}

void BattleUnitBuffList::setBastParams(BattleUnitBuff* best, const std::vector<BattleUnitBuff*>& slot) {
    if (!best) return;
    const int kind = best->getBuffID();
    // Starts from the winner's own parameters and betters them one at a time, so the result may
    // match no single buff. It is stored apart from the winner's own values, which later
    // evaluations start from again.
    std::vector<float> values = best->getParams();
    float bestTurn = best->getRestTurn();
    std::string passives;
    bool my = best->getActPartyType() == 0;
    bool other = best->getActPartyType() == 1;
    for (BattleUnitBuff* member : slot) {
        // This comes before the skip below, so the longest remaining time in the slot is noted
        // even for kinds that are not merged.
        bestTurn = std::max(bestTurn, member->getRestTurn());
        if (bastParamsEvaluationCheck(kind) || !best->isTurnLimit()) continue;
        if (member->getActPartyType() == 0) my = true;
        if (member->getActPartyType() == 1) other = true;
        bool changed = false;
        const std::vector<float>& theirs = member->getParams();
        // Only positions that both lists have are compared. Extra values of the winner stay, and
        // those of a longer member are ignored.
        for (size_t j = 0; j < values.size() && j < theirs.size(); ++j) {
            bool lower = BattleUnitBuff::isDebuff(kind);
            // With LOW_FIRST the first value takes the smaller and the others the larger: 50, 20,
            // 2 and 40, 10, 3 merge to 40, 20, 3. For a plain raising kind 30 and 50 give 50; for
            // a lowering kind -30 and -20 give -30.
            if (hasRule(kind, LOW_FIRST)) lower = j == 0;
            const float v = lower ? std::min(values[j], theirs[j]) : std::max(values[j], theirs[j]);
            if (v != values[j]) {
                values[j] = v;
                changed = true;
            }
        }
        // A passive is credited only if its buff bettered a value, in slot order. If nobody did,
        // the winner's own passive type is used below.
        if (changed && member->getPassiveType() != 0) {
            if (!passives.empty()) passives += ",";
            passives += std::to_string(member->getPassiveType());
        }
    }
    if (passives.empty() && best->getPassiveType() != 0) passives = std::to_string(best->getPassiveType());
    best->setBastParams(values);
    best->setBestPartyMyFlg(my);
    best->setBestPartyOtherFlg(other);
    best->setBuffBestTurn(bestTurn);
    best->setBestPassiveTypeList(passives);
}

// ---------------------------------------------------------------- list: presentation

void BattleUnitBuffList::effectPlay(bool withEffect, int kind, int delay) {
    if (!withEffect || !_unit) return;
    int group = 0;
    // Only the three basic lowering kinds have a grant effect; the others return without one.
    switch (kind) {
    case 2: group = 10800000; break;
    case 4: group = 10810000; break;
    case 6: group = 10820000; break;
    default: return;
    }
    BattleUnitState::playEffectOver(_unit, kEffectLayer, group, delay);
}

void BattleUnitBuffList::updateBuffTargetMark(bool show) {
    if (!_unit) return;
    // The mark shows only while the living unit stands at its default place, so it disappears
    // during movement and returns afterwards.
    const bool wanted = exist(TARGET_MARK_KIND) && show && _unit->getHp() > 0 && !_unit->isNonAction() &&
                        _unit->getX() == _unit->getDefaultX() && _unit->getY() == _unit->getDefaultY();
    if (!_targetMark) {
        // No sprite is made until the mark is first wanted, so units that never draw it cost
        // nothing here.
        if (!wanted) return;
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(TARGET_MARK);
        if (!mark) return;
        mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        mark->setColor(engine::Color3B(0, 0, 0));
        mark->setVisible(false);
        LayerManager::getInstance()->addChild(kTargetMarkLayer, kTargetMarkZ, mark);
        _targetMark = mark;
    }
    // Acts on a change only. Restarting the rotation on every call would hold the mark at the
    // start of its turn. At 180 degrees in 2 seconds a full turn takes 4.
    if (_targetMark->isVisible() != wanted) {
        _targetMark->stopAllActions();
        _targetMark->setVisible(wanted);
        if (wanted) _targetMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 180.0f)));
    }
    _targetMark->setPosition(_unit->getDefaultX(), _unit->getDefaultY() - _unit->getAnimeHeight() / 3);
}

// ---------------------------------------------------------------- list: element barrier

void BattleUnitBuffList::elemBarrierHpSet(BattleUnitBuff* buff, int hp) {
    if (!buff || buff->getBuffID() < BattleUnitBuff::ELEM_BARRIER_FIRST ||
        buff->getBuffID() > BattleUnitBuff::ELEM_BARRIER_LAST)
        return;
    // Writes back exactly five parameters, with the HP at index 2; anything beyond them is lost.
    // The current values must have been read before this call.
    const std::vector<float> p = {buff->getParam(0), buff->getParam(1), static_cast<float>(hp), buff->getParam(3),
                                  buff->getParam(4)};
    buff->setBaseParams(BattleUnitState::joinFloats(p, ","));
    // The old numbers are dropped so that the new text counts. Who reads the barrier next has to
    // call initParams first, as the methods below do.
    buff->buffParamsClean();
}

namespace {
constexpr int kBarrierShare = 1;
constexpr int kBarrierHp = 2;
}  // namespace

BattleUnitBuff* BattleUnitBuffList::getElemBarrier() const {
    // Looks through the granted buffs and returns the first barrier added, whatever its element. A
    // later one comes into play only when the first is removed.
    for (BattleUnitBuff* buff : _buffs) {
        const int kind = buff->getBuffID();
        if (kind >= BattleUnitBuff::ELEM_BARRIER_FIRST && kind <= BattleUnitBuff::ELEM_BARRIER_LAST) return buff;
    }
    return nullptr;
}

bool BattleUnitBuffList::isElemBarrierBreak() const {
    BattleUnitBuff* barrier = getElemBarrier();
    // Having no barrier is not the same as a broken one: the answer is true only for a barrier
    // that is still listed with no HP left.
    if (!barrier) return false;
    // The HP set rewrites the text and drops what was read from it.
    barrier->initParams();
    return barrier->getParam(kBarrierHp) <= 0;
}

int BattleUnitBuffList::getElemBarrierElem() const {
    const BattleUnitBuff* barrier = getElemBarrier();
    // The barrier kinds follow one another in element order, so the distance from the first plus 1
    // is the element. 0 means no barrier.
    return barrier ? barrier->getBuffID() - BattleUnitBuff::ELEM_BARRIER_FIRST + 1 : 0;
}

// Returns the part of the damage the barrier takes as a percentage and gives the amount through
// taken, without changing the barrier. At 1000 damage and a share of 30, 500 HP takes 300 and
// returns 30; with 120 HP left it takes 120 and returns 12.
float BattleUnitBuffList::elemBarrierShare(float damage, float* taken) const {
    if (taken) *taken = 0;
    BattleUnitBuff* barrier = getElemBarrier();
    // Written as a negation so that a damage that is not a number also ends here, along with 0 and
    // negative ones. This keeps the division at the end off 0.
    if (!barrier || !(damage > 0)) return 0;
    barrier->initParams();
    const float hp = barrier->getParam(kBarrierHp);
    if (!(hp > 0)) return 0;
    const float share = std::clamp(barrier->getParam(kBarrierShare), 0.0f, 100.0f);
    const float amount = pct(damage, share);
    if (amount <= hp) {
        if (taken) *taken = amount;
        return share;
    }
    // The HP left is all it takes.
    if (taken) *taken = hp;
    return hp / damage * 100.0f;
}

float BattleUnitBuffList::elemBarrierDamage(float damage, bool spend) {
    float taken = 0;
    const float share = elemBarrierShare(damage, &taken);
    if (spend && taken > 0) {
        BattleUnitBuff* barrier = getElemBarrier();
        // A taken amount above 0 means a barrier was found, so the pointer needs no test. The HP
        // left is cut to a whole number: 100 less 30.5 leaves 69. At 0 the barrier stays in the
        // list, where isElemBarrierBreak reports it until it is removed.
        elemBarrierHpSet(barrier, truncate(barrier->getParam(kBarrierHp) - taken));
        // Setting the HP dropped the read values; reading them again at once keeps the next caller
        // from meeting a barrier without parameters.
        barrier->initParams();
    }
    return share;
}

void BattleUnitBuffList::elemBarrierRemove() {
    for (int kind = BattleUnitBuff::ELEM_BARRIER_FIRST; kind <= BattleUnitBuff::ELEM_BARRIER_LAST; ++kind)
        removeObject(kind, 0);
}

// ---------------------------------------------------------------- list: suspend text

namespace {
// Writer and reader both depend on this number and on the same field order. A new field has to be
// added in both, and raising the count makes texts with fewer fields be skipped on loading.
constexpr size_t kBuffSuspendFields = 9;
}

// Fields end with a colon and records are parted by a hash sign. All granted buffs are written,
// outdone ones too, since the evaluation list can be rebuilt from them. An empty parameter text is
// written as 0 so that its place is not blank.
std::string BattleUnitBuffList::getSuspendStr() const {
    std::string out;
    for (size_t i = 0; i < _buffs.size(); ++i) {
        const BattleUnitBuff* b = _buffs.at(i);
        if (i) out += "#";
        const std::string fields[kBuffSuspendFields] = {
            std::to_string(b->getBuffID()),
            std::to_string(b->getType()),
            std::to_string(b->getElement()),
            b->getBaseParams().empty() ? std::string("0") : b->getBaseParams(),
            BattleUnitState::floatText(b->getRestTurn()),
            std::to_string(b->getDispIconTimer()),
            std::to_string(b->getDuplication()),
            std::to_string(b->getPassiveType()),
            std::to_string(b->getPassiveIndex()),
        };
        for (const std::string& f : fields) out += f + ":";
    }
    return out;
}

std::vector<std::string> BattleUnitBuffList::getSuspendFields(const std::string& record) {
    std::vector<std::string> fields = CommonUtils::split(record, ":");
    // Each field is followed by a colon, so splitting leaves an empty piece at the end, which is
    // dropped: ten pieces become nine fields. Only one is taken off, so other empty fields keep
    // their place.
    if (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

void BattleUnitBuffList::parseSuspendStr(BattleUnit* unit, const std::string& text) {
    // The old contents go even if the text is empty, so loading an empty text leaves a unit
    // without buffs.
    _evaluationList.clear();
    _buffs.clear();
    totalsstamp::invalidate();
    if (!text.empty()) {
        for (const std::string& record : CommonUtils::split(text, "#")) {
            const std::vector<std::string> f = getSuspendFields(record);
            // A record cut short is dropped whole: nothing past its fields is read.
            if (f.size() < kBuffSuspendFields) continue;
            engine::RefPtr<BattleUnitBuff> buff = engine::adoptRef(new BattleUnitBuff(unit));
            buff->setBuffID(text_numbers::readInt(f[0]));
            buff->setType(text_numbers::readInt(f[1]));
            buff->setElement(text_numbers::readInt(f[2]));
            buff->setBaseParams(f[3]);
            buff->setRestTurn(text_numbers::readFloat(f[4]));
            buff->setDispIconTimer(text_numbers::readInt(f[5]));
            buff->setDuplication(text_numbers::readInt(f[6]));
            buff->setPassiveType(text_numbers::readInt(f[7]));
            buff->setPassiveIndex(text_numbers::readInt(f[8]));
            // The parameters are read here because the rebuild compares and merges the numbers,
            // not the text.
            buff->initParams();
            _buffs.pushBack(buff.get());
            totalsstamp::invalidate();
        }
    }
    // The evaluation list is still empty at this point. Queries that read it find nothing until
    // update has rebuilt it.
    _updateFlg = true;
}
