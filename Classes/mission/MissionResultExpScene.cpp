/*
 * Counts each unit's experience, skill experience and bonus points up from the values before the
 * run to those after it. initialize builds the rows, loads the layouts, which place a plate and
 * two gauges per row, and then draws the labels; after that updateEvent runs one state per call,
 * from experience through units and bonus to the slide-out. The rows hold the running values,
 * while sprites and labels are found again through the row's cache key and number.
 * pushNextResultButton sets the final values at once and moves to BONUS_END.
 */
#include "mission/MissionResultExpScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kCommonLayout = "layout/mission/MissionResultCommonCampus.csv";
constexpr int kRowLayer = 14;
constexpr int kBonusLayer = 16;
constexpr int kEffectLayer = 19;
constexpr int kMembers = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLabelRise = 10;
constexpr float kLabelWait = 0.2f;
constexpr int kNameFontSize = 20;
constexpr const char* kNum18Font = "font/common_num18_font";
constexpr const char* kNum20Font = "font/common_num20_font";
constexpr const char* kNextLabel = "c_label_orange17_next.png";
constexpr const char* kGaugeFrame = "image/ui/window/common_gauge_1";
constexpr float kGaugeBarHeight = 14;

const Color3B kWhite(255, 255, 255);
const Color3B kGreen(0, 255, 0);
const Color3B kOrange(255, 165, 0);

// Indexed by the PIC_ kinds through getSpritePathText, so the order here has to match the order of
// those constants.
const char* const kPictures[] = {
    "txt_lvup.png",     "txt_qbup.png",          "txt_sqbup.png",        "txt_sqb.png",
    "c_label_orange18_bonuspt.png", "c_label_orange18_ep.png", "txt_lv.png", "txt_lv_orange.png",
    "c_label_blue16_qb.png", "c_label_yellow16_sqb.png",
};

// The states that follow each state (index: state - 1).
const int kNextState[] = {2, 3, 7, 5, 6, 7, 8, 9, 11, 11, 12, 13, 14, 15, 15};

// Rows are counted from 0 in code and from 1 in cache names: row 0 owns "unit_lv_num_1". Drawing
// and lookup both go through here, which keeps the names equal.
std::string n(int index) { return std::to_string(index + 1); }

// Makes a number on the row layer from a font stem that names both the .fnt and the .png. An
// anchor of (0, 1) lets the text grow to the right, (1, 1) to the left, which keeps the last
// digits in line.
BitmapLabelEx* makeNumber(const char* font, const Vec2& at, const std::string& text, const Vec2& anchor) {
    const std::string stem(font);
    return BitmapLabelEx::createV3(kRowLayer, 2, at.x, at.y, text, 1, stem + ".fnt", stem + ".png", anchor, true);
}

GameSprite* placeSprite(int layer, int z, const std::string& picture, const Vec2& at) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(picture);
    // An empty sprite stands in for a missing picture, because callers such as drawRow use the
    // result without a null check.
    if (!sprite) sprite = GameSprite::create();
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(at.x, at.y);
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(sprite, z);
    return sprite;
}

// These two ids mark the summoners. Such a row takes its level limit, needs and skills from the
// arms tables and not from the unit tables.
bool isSummonerID(const std::string& id) { return id == "-1" || id == "-2"; }

// The summoner leader as it is now: the arms it wields for the run's function type.
UserUnitInfo* summonerNow(const std::string& userUnitID) {
    return GameUtils::copyUnitInfo(UserMissionInfo::shared()->getFunctionType(),
                                   GameUtils::convertUserUnitIDToSummonerID(userUnitID));
}

}  // namespace

MissionResultExpScene::MissionResultExpScene() : MissionResultBaseScene(SCENE_ID) {}

MissionResultExpScene::~MissionResultExpScene() {
    // The labels live on shared layers; their endings call back into this screen.
    for (int i = 0; i < getRowCount(); ++i)
        for (const char* name : {"unit_lv_effect_", "unit_qb_effect_"})
            if (GameSprite* label = rowSprite(i, name)) label->stopAllActions();
}

// A kind outside the table gives an empty string and never reads past the array.
std::string MissionResultExpScene::getSpritePathText(int kind) {
    constexpr int count = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));
    return kind >= 0 && kind < count ? kPictures[kind] : "";
}

// 30 of 120 gives 25. The result is not clamped, so the counting methods hold the part to the
// whole before they call this.
float MissionResultExpScene::gaugePercent(float part, float whole) {
    // A unit or skill without its level rows has no need to fill.
    return whole > 0 ? part / whole * 100.0f : 0.0f;
}

std::string MissionResultExpScene::getUnitCacheKey(const UserUnitInfo* unit) {
    return "unit_" + (unit ? unit->getUserUnitID() : std::string());
}

// A summoner's unit id is looked up as an arms id, and so is that of a unit without a master
// record. With no record at all the limit is 0, which makes every level from 0 up count as the
// maximum.
int MissionResultExpScene::getUnitMaxLv(const UserUnitInfo* unit, const UnitMst* unitMst) {
    if (!unit) return 0;
    if (!unit->isSummoner() && unitMst) return unitMst->getMaxLv();
    const ArmsMst* arms = ArmsMstList::shared()->getObject(unit->getUnitID());
    return arms ? arms->getMaxLv() : 0;
}

// Total experience needed to get from this level to the next, from the arms or the unit table. The
// id comes from the unit as it was before the run, since addRow sets that one for each row.
int MissionResultExpScene::needOf(const Row& row, int level) const {
    const int id = row.before ? row.before->getUnitID() : 0;
    return row.summoner ? SummonerUnitUtils::getLvUpNeedArmsExp(id, level) : UnitUtils::getLvUpNeedUnitExp(id, level);
}

std::string MissionResultExpScene::skillName(int skill) const {
    const SkillMst* mst = SkillMstList::shared()->getObject(skill);
    return mst ? mst->getSkillName() : std::string();
}

// ---------------------------------------------------------------- rows

void MissionResultExpScene::initialize() {
    MissionResultBaseScene::initialize();
    // The rows must exist before the layouts load, because setLayoutControl places a plate and
    // gauges for each row as the controls arrive. setUnitList has to come after both: it reads the
    // cached controls and fills those gauges.
    countRows();
    loadLayout(kCommonLayout);
    loadLayout(LAYOUT);
    setUnitList();
    for (int layer : {kRowLayer, kBonusLayer, kEffectLayer}) slideInLayerFromRight(layer, kSlideSeconds, 0);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
    }
    slideInLayerFromRight(NEXT_BUTTON_LAYER, kSlideSeconds, kSlideSeconds);
    drawBoostInfo();
    // The first state does nothing until the layers set moving above have come to rest.
    changeState(EXP_INIT);
}

void MissionResultExpScene::countRows() {
    _rows.clear();
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    const int party = reward->getCurrentPartyNo();
    const MissionRewardInfo::UnitMap before = reward->getBeforeUnits();
    // Finds the snapshot taken before the run by the unit's own id; null when there is none, in
    // which case addRow leaves the unit out.
    auto beforeOf = [&](const std::string& id) -> UserUnitInfo* {
        for (const auto& entry : before)
            if (entry.second && entry.second->getUserUnitID() == id) return entry.second;
        return nullptr;
    };
    const MissionRewardInfo::PartyMap decks = reward->getPartyDeckNo();
    const MissionRewardInfo::PartyMap kinds = reward->getPartyFuncType();
    UserUnitInfoList* box = UserUnitInfoList::shared();
    for (int p : UserMissionInfo::shared()->getPartyIndexList()) {
        // Of the parties in the run, only the one now shown gives rows.
        if (p != party) continue;
        const auto deckNo = decks.find(p);
        const auto kind = kinds.find(p);
        // A party missing from either map is looked up with 0 for that value; if no deck is found,
        // the party adds nothing.
        UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(kind == kinds.end() ? 0 : kind->second,
                                                                      deckNo == decks.end() ? 0 : deckNo->second, p);
        if (!deck) continue;
        // The leader first, then the others in their order.
        for (int pass = 0; pass < 2; ++pass) {
            for (int order = 0; order < kMembers; ++order) {
                UserPartyInfo* member = deck->getObjectWithOrder(order);
                // Pass 0 lets only the leader through and pass 1 everyone else. With the leader at
                // order 2, the rows come out as 2, 0, 1, 3, 4.
                if (!member || member->isGuest() || member->isLeader() != (pass == 0)) continue;
                const std::string& id = member->getUserUnitID();
                // A summoner leader's present state is built by summonerNow; the other members are
                // found in the box by their id. The result may be null, and such a row is drawn
                // but not counted.
                UserUnitInfo* now = pass == 0 && member->isSummoner() ? summonerNow(id)
                                                                      : box->getObjectWithUserUnitID(id);
                if (pass == 0) _leaderUserUnitID = id;
                addRow(beforeOf(id), now, pass == 0);
            }
        }
    }
    const MissionRewardInfo::UnitMap own = reward->getMyUnitReinInfo();
    // Reinforcement units follow the party. The map's key is the reinforcement index and its value
    // already is the state before the run, so no snapshot search is needed.
    for (const auto& entry : own) {
        if (entry.first != reward->getCurrentReinIndex() || !entry.second) continue;
        addRow(entry.second, box->getObjectWithUserUnitID(entry.second->getUserUnitID()), false);
    }
    // Cut before the offsets are sized, so that _rowOffsets has exactly one entry per row.
    if (_rows.size() > MAX_ROWS) _rows.resize(MAX_ROWS);
    // Offsets stay 0 until the unit_base control arrives and setLayoutControl works out the real
    // ones.
    _rowOffsets.assign(_rows.size(), 0);
}

// Turns the state before and after the run into the values a row counts with. Without a state
// before there is nothing to count from, and no row is made; a missing state after is allowed.
void MissionResultExpScene::addRow(UserUnitInfo* before, UserUnitInfo* current, bool leader) {
    if (!before) return;
    Row row;
    row.before = before;
    row.current = current;
    row.userUnitID = before->getUserUnitID();
    row.summoner = isSummonerID(row.userUnitID);
    row.leader = leader;
    const UnitMst* unit = row.summoner ? nullptr : UnitMstList::shared()->getObject(before->getUnitID());
    row.maxLv = getUnitMaxLv(before, unit);
    // Both skills come from the unit's record, or from the arms record when there is no unit
    // record, as for a summoner. With neither, the row keeps the skill ids it was created with.
    if (unit) {
        row.qbSkill = unit->getQbSkillID();
        row.sqbSkill = unit->getSqbSkillID();
    } else if (const ArmsMst* arms = ArmsMstList::shared()->getObject(before->getUnitID())) {
        row.qbSkill = arms->getQbSkillID();
        row.sqbSkill = arms->getSqbSkillID();
    }
    row.level = before->getUnitLv();
    row.need = needOf(row, row.level);
    row.rest = static_cast<float>(row.summoner ? SummonerUnitUtils::getRestArmsExp(before->getUnitID(), row.level,
                                                                                    before->getExp())
                                               : UnitUtils::getRestUnitExp(before));
    // Experience gained inside the present level. Together with rest it spans the gauge: 30 in the
    // level and 70 to go make 30 percent.
    row.expInLevel = static_cast<float>(before->getExp());
    row.restShown = row.rest;
    row.qbLevel = std::max(1, before->getQbSkillLv());
    row.sqbLevel = before->getSqbSkillLv();
    row.qbInLevel = static_cast<float>(before->getQbExp());
    row.qbRest = static_cast<float>(UnitUtils::getRestUnitSkillExp(before));
    row.qbNeed = UnitUtils::getLvUpNeedUnitSkillExp(before);
    if (row.hasQb() && before->getQbSkillLv() < 1) {
        // Level 0 is shown as 1, and counted as 1 so the next level-up shows 2 at level 2's need.
        row.qbNeed = UnitUtils::getLvUpNeedUnitSkillExp(row.qbSkill, row.qbLevel);
        // Worked out again from the level 1 need: with 100 needed and 20 gained, 80 remain.
        row.qbRest = static_cast<float>(row.qbNeed - before->getQbExp());
    }
    row.qbRestShown = row.qbRest;
    // A unit whose QB was complete before the run starts on its SQB skill. Others switch over in
    // showSqbSkill, once the SQB level moves.
    row.onSqb = row.hasSqb() && before->getQbSkillLv() >= SKILL_MAX_LV;
    if (row.summoner) {
        const std::vector<int> sp = MissionRewardInfo::shared()->getBeforeSP();
        // The list holds the first summoner's points at 0 and the second's at 1; a list too short
        // for the slot counts as 0 points.
        const size_t slot = row.userUnitID == "-1" ? 0 : 1;
        row.bonusStart = slot < sp.size() ? static_cast<float>(sp[slot]) : 0;
        row.hasBonus = MissionRewardInfo::shared()->getSP() > 0;
    } else {
        row.bonusStart = static_cast<float>(before->getBattleStatus());
        // A rise in either status marks the row, though only the battle status is counted up. A
        // row marked by the other value alone has a gain of 0 and finishes the bonus phase in one
        // step.
        row.hasBonus = current && (current->getBattleStatus() > before->getBattleStatus() ||
                                   current->getLvUpStatus() > before->getLvUpStatus());
    }
    row.bonusShown = row.bonusStart;
    _rows.push_back(row);
}

void MissionResultExpScene::setUnitList() {
    for (int i = 0; i < getRowCount(); ++i) drawRow(i);
    countStopAtMax();
}

// Decides before any counting starts whether automatic repetition has to stop here, by comparing
// the states before and after the run. The result is read when stateExpInit and stateUnitsInit set
// the automatic advance.
void MissionResultExpScene::countStopAtMax() {
    int lvRows = 0, lvMax = 0, qbRows = 0, qbMax = 0;
    for (const Row& row : _rows) {
        const UserUnitInfo* before = row.before.get();
        const UserUnitInfo* now = row.current.get();
        if (before->getUnitLv() < row.maxLv) {
            ++lvRows;
            if (now && now->getUnitLv() >= row.maxLv) ++lvMax;
        }
        if (before->getQbSkillLv() < SKILL_MAX_LV) {
            ++qbRows;
            if (now && now->getQbSkillLv() >= SKILL_MAX_LV) ++qbMax;
        } else if (row.hasSqb() && before->getSqbSkillLv() <= SKILL_MAX_LV - 1 && now &&
                   now->getSqbSkillLv() >= SKILL_MAX_LV) {
            ++qbMax;
        }
    }
    const MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    // The stop matters only while repetition is on and the player asked for it.
    if (!repeat->getAutoRepeatFlg() || !repeat->getLvMaxStopFlg()) return;
    // With the flag set, as many rows must have reached the maximum as started below it; without
    // it one is enough. Two of three rows arriving gives false with the flag and true without.
    const auto met = [](bool everyRow, int rows, int reached) { return everyRow ? reached == rows : reached > 0; };
    if (met(repeat->getUnitLvMaxStopFlg(), lvRows, lvMax) || met(repeat->getQBLvMaxStopFlg(), qbRows, qbMax))
        _stopAtMax = true;
}

std::string MissionResultExpScene::cacheKey(int index) const {
    // at() throws on an index outside the rows, where plain indexing would read past the end.
    return getUnitCacheKey(_rows.at(static_cast<size_t>(index)).before.get());
}

GameSprite* MissionResultExpScene::rowSprite(int index, const std::string& name) const {
    return getCacheSprite(cacheKey(index), name + n(index));
}

BitmapLabelEx* MissionResultExpScene::rowNumber(int index, const std::string& name) const {
    return getCacheBitmapLabelEx(cacheKey(index), name + n(index));
}

// All rows share one layout control, which is moved down by the row's offset. A control at y 200
// with an offset of 105 gives 305; a missing control gives x 0 and the bare offset.
Vec2 MissionResultExpScene::controlPoint(const std::string& name, int index) const {
    const LayoutCache* control = getCacheLayout(name);
    const float offset = static_cast<size_t>(index) < _rowOffsets.size() ? _rowOffsets[index] : 0;
    return control ? Vec2(control->rect.origin.x, control->rect.origin.y + offset) : Vec2(0, offset);
}

// Draws the row as it stood before the run and stores the parts that change under the row's key.
// The show methods find them there later, so a name used here must match the one looked up there.
void MissionResultExpScene::drawRow(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    const std::string key = cacheKey(i);
    const UserUnitInfo* before = row.before.get();
    const UnitMst* unit = row.summoner ? nullptr : UnitMstList::shared()->getObject(before->getUnitID());
    const bool atMax = before->getUnitLv() >= row.maxLv;

    const Vec2 thumb = controlPoint("unit_thum", i);
    const LayoutCache* thumbControl = getCacheLayout("unit_thum");
    const float tw = thumbControl ? thumbControl->rect.size.width : -1;
    const float th = thumbControl ? thumbControl->rect.size.height : -1;
    if (row.summoner) {
        const int arms = before->getUnitID();
        const ArmsImageMstList* images = ArmsImageMstList::shared();
        const UserTeamInfo* team = UserTeamInfo::shared();
        // The first summoner's picture depends on the sex and hair chosen for the team as well as
        // on the arms; the second's on the arms alone. Without a matching image no thumbnail is
        // drawn.
        const ArmsImageMst* image = row.userUnitID == "-1"
                                        ? images->getObject(arms, team->getSummonerSex(), team->getSummonerHair())
                                        : images->getObjectByArmsID(2, arms);
        if (image) GraphicUtils::drawSummonerUnitThumbnail(this, kRowLayer, thumb.x, thumb.y, tw, th, 0, key, image, 1);
    } else {
        GraphicUtils::drawUnitThumbnail(this, kRowLayer, 1, thumb.x, thumb.y, tw, th, 0, key, unit, 0);
    }
    if (row.leader) UnitUtils::setLeaderLabelIcon(this, key, kRowLayer, thumb.x - 2, thumb.y, false);

    const Vec2 name = controlPoint("unit_name", i);
    const std::string unitName = row.summoner ? GameUtils::getSummonerUnitName(GameUtils::convertUserUnitIDToSummonerID(
                                                    row.userUnitID))
                                              : (unit ? unit->getUnitName() : std::string());
    if (StringLabelList* label =
            GraphicUtils::drawString(kRowLayer, unitName, name.x, name.y, kWhite, 0, kNameFontSize, 0, false))
        setCacheStringLabelList(key, "unit_name_" + n(i), label);

    const Vec2 lv = controlPoint("unit_lv", i);
    setCacheSprite(key, "unit_lv_" + n(i),
                   placeSprite(kRowLayer, 2, getSpritePathText(atMax ? PIC_LV_MAX : PIC_LV), Vec2(lv.x, lv.y + 2)));
    if (BitmapLabelEx* label = makeNumber(kNum20Font, controlPoint("unit_lv_num", i),
                                          std::to_string(atMax ? row.maxLv : row.level), Vec2(0, 1))) {
        label->setColor(atMax ? kGreen : kWhite);
        setCacheBitmapLabelEx(key, "unit_lv_num_" + n(i), label);
    }

    setCacheSprite(key, "rest_lv_exp_" + n(i), placeSprite(kRowLayer, 2, kNextLabel, controlPoint("rest_lv_exp", i)));
    const LayoutCache* restControl = getCacheLayout("rest_lv_exp_num");
    Vec2 restAt = controlPoint("rest_lv_exp_num", i);
    // The number hangs from the control's right edge: x 400 with a width of 60 puts its end at
    // 460, and more digits extend it to the left.
    if (restControl) restAt.x += restControl->rect.size.width;
    if (BitmapLabelEx* label = makeNumber(kNum18Font, restAt, atMax ? "0" : std::to_string(static_cast<int>(row.rest)),
                                          Vec2(1, 1)))
        setCacheBitmapLabelEx(key, "rest_lv_exp_num_" + n(i), label);

    // The skill part: QB, or SQB once QB is complete and the unit has one.
    const int qbLv = before->getQbSkillLv();
    setCacheSprite(key, "unit_qb_icon_" + n(i),
                   placeSprite(kRowLayer, 2, getSpritePathText(row.onSqb ? PIC_SQB_ICON : PIC_QB_ICON),
                               controlPoint("unit_qb_icon", i)));
    const std::string qbName = !row.hasQb() ? getText("BATTLE_BUFF_LIST_STATE_NONE")
                                            : skillName(row.onSqb ? row.sqbSkill : row.qbSkill);
    const LayoutCache* qbNameControl = getCacheLayout("unit_qb_name");
    const Vec2 qbNameAt = controlPoint("unit_qb_name", i);
    // The control's id serves as the font size here; without a control, or with an id of 0 or
    // less, the common name size is used.
    const int qbFont = qbNameControl && qbNameControl->id > 0 ? qbNameControl->id : kNameFontSize;
    StringLabelList* qbLabel = GraphicUtils::drawString(kRowLayer, qbName, qbNameAt.x, qbNameAt.y, kWhite, 0, qbFont, 0,
                                                        false);
    if (qbLabel && qbNameControl) {
        const int fitted = GameUtils::getCorrectionFontsize(qbNameControl, qbLabel);
        // A name too wide for its control is drawn again in the size that fits. The first label
        // has to be removed, or both would show on top of each other.
        if (fitted > 0 && fitted < qbFont) {
            qbLabel->removeFromParent();
            qbLabel = GraphicUtils::drawString(kRowLayer, qbName, qbNameAt.x, qbNameAt.y, kWhite, 0, fitted, 0, false);
        }
    }
    if (qbLabel) setCacheStringLabelList(key, "unit_qb_name_" + n(i), qbLabel);

    // The skill part is complete only when QB is at its limit and SQB is too, or there is no SQB
    // to raise.
    const bool qbLvMax = qbLv >= SKILL_MAX_LV && (!row.hasSqb() || row.sqbLevel >= SKILL_MAX_LV);
    setCacheSprite(key, "unit_qb_lv_" + n(i),
                   placeSprite(kRowLayer, 2, getSpritePathText(qbLvMax ? PIC_LV_MAX : PIC_LV),
                               controlPoint("unit_qb_lv", i)));
    // Created empty and filled by showQbLevel just below, which finds the label and the level
    // picture through the cache. Both must therefore be stored before that call.
    if (BitmapLabelEx* label = makeNumber(kNum20Font, controlPoint("unit_qb_lv_num", i), "", Vec2(0, 1)))
        setCacheBitmapLabelEx(key, "unit_qb_lv_num_" + n(i), label);
    showQbLevel(i);

    setCacheSprite(key, "rest_qb_exp_" + n(i), placeSprite(kRowLayer, 2, kNextLabel, controlPoint("rest_qb_exp", i)));
    const LayoutCache* qbRestControl = getCacheLayout("rest_qb_exp_num");
    Vec2 qbRestAt = controlPoint("rest_qb_exp_num", i);
    if (qbRestControl) qbRestAt.x += qbRestControl->rect.size.width;
    std::string qbRest = std::to_string(static_cast<int>(row.qbRest));
    if (!row.hasQb() || (qbLv >= SKILL_MAX_LV && (!row.hasSqb() || row.sqbLevel > SKILL_MAX_LV - 1))) qbRest = "0";
    if (BitmapLabelEx* label = makeNumber(kNum18Font, qbRestAt, qbRest, Vec2(1, 1)))
        setCacheBitmapLabelEx(key, "rest_qb_exp_num_" + n(i), label);

    struct Effect {
        const char* control;
        int picture;
    };
    // The level-up labels are made once and kept hidden and transparent; runLabel shows and moves
    // them each time a level rises.
    for (const Effect& effect : {Effect{"unit_lv_effect", PIC_LV_UP}, Effect{"unit_qb_effect", PIC_QB_UP}}) {
        GameSprite* sprite =
            placeSprite(kEffectLayer, 2, getSpritePathText(effect.picture), controlPoint(effect.control, i));
        sprite->setVisible(false);
        sprite->setOpacity(0);
        setCacheSprite(key, std::string(effect.control) + "_" + n(i), sprite);
    }

    setCacheSprite(key, "unit_point_effect_" + n(i),
                   placeSprite(kBonusLayer, 2, getSpritePathText(row.summoner ? PIC_EP : PIC_BONUS_PT),
                               controlPoint("unit_point_effect", i)));
    const LayoutCache* pointControl = getCacheLayout("unit_point_num");
    Vec2 pointAt = controlPoint("unit_point_num", i);
    if (pointControl) pointAt.x += pointControl->rect.size.width;
    const std::string stem(kNum18Font);
    // Built directly because makeNumber puts its labels on the row layer, while the bonus points
    // have a layer of their own.
    if (BitmapLabelEx* label = BitmapLabelEx::createV3(kBonusLayer, 2, pointAt.x, pointAt.y,
                                                       std::to_string(static_cast<int>(row.bonusStart)), 1,
                                                       stem + ".fnt", stem + ".png", Vec2(1, 1), true))
        setCacheBitmapLabelEx(key, "unit_point_label_" + n(i), label);

    setExpGauge(i, atMax ? 100.0f : gaugePercent(row.expInLevel, static_cast<float>(row.need)));
    if (!row.hasQb()) {
        // Gauges are kept by row number, which starts at 1, so row i is found under i + 1.
        if (CProgressBar* gauge = getQbGauge(i + 1)) gauge->setVisible(false);
    } else if (qbLv < SKILL_MAX_LV || (row.hasSqb() && row.sqbLevel <= SKILL_MAX_LV - 1)) {
        setQbGauge(i, gaugePercent(row.qbInLevel, static_cast<float>(row.qbNeed)));
    } else {
        setQbGauge(i, 100.0f);
    }
}

// Caches the control, then builds what each row needs from it. unit_base sets the row offsets, so
// it has to arrive before the line and gauge controls; those would otherwise be placed with an
// offset of 0.
void MissionResultExpScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const std::string& name = control->name;
    const Rect& r = control->rect;
    for (int i = 0; i < getRowCount(); ++i) {
        const float offset = static_cast<size_t>(i) < _rowOffsets.size() ? _rowOffsets[i] : 0;
        if (name == "unit_base") {
            // A plate 100 high gives offsets 0, 105 and 210, leaving a gap of 5 between rows. The
            // plate itself uses the new value, because the local offset was read before it was
            // set.
            _rowOffsets[i] = static_cast<float>(i) * (r.size.height + 5);
            placeSprite(kRowLayer, 0, "list_plate1.png", Vec2(r.origin.x, r.origin.y + _rowOffsets[i]));
        } else if (name == "unit_base_line") {
            placeSprite(kRowLayer, 1, "list_plate_line.png", Vec2(r.origin.x, r.origin.y + offset + 1));
        } else if (name == "exp_bar" || name == "qb_exp_bar") {
            const bool qb = name == "qb_exp_bar";
            CScale3GameSprite* frame = CScale3GameSprite::create(kGaugeFrame, 1);
            if (frame) frame->setSize(r.size);
            GameSprite* bar = GameSprite::createWithSpriteFrameName(qb ? "battle_result_line_upber_sqb.png"
                                                                       : "battle_result_line_upber_lv.png");
            // If the picture is missing, a plain white bar takes its place and the gauge still
            // works.
            if (!bar) bar = GameSprite::createFill(r.size.width - 2, kGaugeBarHeight, kWhite);
            bar->setAnchorPoint(Vec2(0, 1));
            // The bar is 2 narrower than its frame: a control 200 wide gets a bar of 198.
            bar->setScaleWithSize(r.size.width - 2, kGaugeBarHeight);
            CProgressBar* gauge = CProgressBar::create();
            if (!gauge) continue;
            gauge->SetBar(frame, bar, Vec2(1, 0));
            gauge->SetPositionUI(Vec2(r.origin.x, r.origin.y + offset));
            // Starts empty; drawRow sets the real percentage once the rows are drawn.
            gauge->SetPercent(0);
            gauge->scheduleUpdate();
            if (GameLayer* layer = getLayer(kRowLayer)) layer->addChild(gauge, 1);
            (qb ? _qbGauges : _expGauges)[i + 1] = gauge;
        }
    }
}

// ---------------------------------------------------------------- drawing

void MissionResultExpScene::showLevelNumber(int i, const std::string& number, const std::string& picture,
                                            const std::string& text, bool atMax) {
    if (BitmapLabelEx* label = rowNumber(i, number)) {
        label->updateStringV3(text);
        label->setColor(atMax ? kGreen : kWhite);
    }
    if (atMax)
        if (GameSprite* sprite = rowSprite(i, picture)) sprite->changeSpriteFrame(getSpritePathText(PIC_LV_MAX));
}

void MissionResultExpScene::showLevel(int i, int level) {
    showLevelNumber(i, "unit_lv_num_", "unit_lv_", std::to_string(level), level >= _rows[static_cast<size_t>(i)].maxLv);
}

void MissionResultExpScene::showRest(int i, const std::string& text) {
    if (BitmapLabelEx* label = rowNumber(i, "rest_lv_exp_num_")) label->updateStringV3(text);
}

void MissionResultExpScene::showQbLevel(int i) {
    const Row& row = _rows[static_cast<size_t>(i)];
    if (!row.hasQb()) {
        showLevelNumber(i, "unit_qb_lv_num_", "unit_qb_lv_", "0", false);
        return;
    }
    // onSqb picks which level is shown. When QB has just reached its limit the row still shows the
    // QB level, and it changes to SQB with the first SQB level gained.
    const int level = row.onSqb ? row.sqbLevel : row.qbLevel;
    showLevelNumber(i, "unit_qb_lv_num_", "unit_qb_lv_", std::to_string(std::min(level, SKILL_MAX_LV)),
                    level >= SKILL_MAX_LV);
}

void MissionResultExpScene::showBonus(int i) {
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(cacheKey(i), "unit_point_label_" + n(i))) {
        label->setColor(kOrange);
        // The running value is a float and the cast drops its fraction, so 104.8 is shown as 104.
        label->updateStringV3(std::to_string(static_cast<int>(_rows[static_cast<size_t>(i)].bonusShown)));
    }
}

void MissionResultExpScene::showQbRest(int i, const std::string& text) {
    if (BitmapLabelEx* label = rowNumber(i, "rest_qb_exp_num_")) label->updateStringV3(text);
}

void MissionResultExpScene::showSqbSkill(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    // Must happen before showQbLevel is called, since that method reads the flag to choose the
    // level it shows.
    row.onSqb = true;
    if (GameSprite* icon = rowSprite(i, "unit_qb_icon_")) icon->changeSpriteFrame(getSpritePathText(PIC_SQB_ICON));
    if (StringLabelList* name = getCacheStringLabelList(cacheKey(i), "unit_qb_name_" + n(i)))
        name->changeString(skillName(row.sqbSkill));
}

CProgressBar* MissionResultExpScene::getExpGauge(int rowNo) const {
    const auto it = _expGauges.find(rowNo);
    // Null when the gauge was never made, for example because its control is not in the layout;
    // setExpGauge then does nothing.
    return it == _expGauges.end() ? nullptr : it->second.get();
}

CProgressBar* MissionResultExpScene::getQbGauge(int rowNo) const {
    const auto it = _qbGauges.find(rowNo);
    return it == _qbGauges.end() ? nullptr : it->second.get();
}

void MissionResultExpScene::setExpGauge(int i, float percent) {
    if (CProgressBar* gauge = getExpGauge(i + 1)) gauge->SetPercent(percent);
}

void MissionResultExpScene::setQbGauge(int i, float percent) {
    if (CProgressBar* gauge = getQbGauge(i + 1)) gauge->SetPercent(percent);
}

// ---------------------------------------------------------------- states

void MissionResultExpScene::changeState(int state) {
    _state = state;
    // Every state begins its frame count at 0; stateExpEnd relies on this for its wait.
    _frames = 0;
}

void MissionResultExpScene::changeNextState() {
    // Follows the table for states from EXP_INIT to SLIDE_OUT_END. State 3, for example, reads
    // entry 2 and goes to 7. Any other value, such as the 0 left at the end, stays as it is.
    if (_state >= EXP_INIT && _state <= SLIDE_OUT_END) changeState(kNextState[_state - 1]);
}

void MissionResultExpScene::updateEvent() {
    // One state runs per call, so a state entered here does its first work on the next call.
    switch (_state) {
        case EXP_INIT: stateExpInit(); break;
        case EXP_UPDATE: stateExpUpdate(); break;
        case EXP_END: stateExpEnd(); break;
        case EXP_BOOST_INIT: stateExpBoostInit(); break;
        case EXP_BOOST_UPDATE: stateExpBoostUpdate(); break;
        case EXP_BOOST_END: stateExpBoostEnd(); break;
        case UNITS_INIT: stateUnitsInit(); break;
        case UNITS_UPDATE: stateUnitsUpdate(); break;
        case UNITS_END: stateUnitsEnd(); break;
        case BONUS_INIT: stateBonusPointInit(); break;
        case BONUS_UPDATE: stateBonusPointUpdate(); break;
        case BONUS_END: stateBonusPointEnd(); break;
        case SLIDE_OUT_INIT: stateSlideoutInit(); break;
        case SLIDE_OUT_UPDATE: stateSlideoutUpdate(); break;
        case SLIDE_OUT_END: stateSlideoutEnd(); break;
        default: break;
    }
}

bool MissionResultExpScene::isSliding() const {
    // The next button counts as well as the three row layers: a state that waits on this goes on
    // only when all four are still.
    for (int layer : {NEXT_BUTTON_LAYER, kRowLayer, kBonusLayer, kEffectLayer})
        if (isSlideLayer(layer)) return true;
    return false;
}

void MissionResultExpScene::stateExpInit() {
    if (isSliding()) return;
    // Repetition moves on by itself unless countStopAtMax found that a maximum was reached; then
    // the screen waits for the player.
    setAutoAdvance(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg() && !_stopAtMax);
    _unitExp = MissionRewardInfo::shared()->getUnitExp();
    setSkipRequested(false);
    changeNextState();
}

void MissionResultExpScene::stateExpUpdate() {
    // Chooses the branch itself and bypasses the table: the boost states are passed through only
    // when boost items were used.
    changeState(getBoostItemIDs().empty() ? EXP_END : EXP_BOOST_INIT);
}

void MissionResultExpScene::stateExpEnd() {
    // Counts before it compares: with a wait of 3, two calls return and the third moves on.
    if (++_frames < END_WAIT_FRAMES) return;
    changeNextState();
}

void MissionResultExpScene::stateExpBoostInit() {
    _unitExp = MissionRewardInfo::shared()->getUnitExp();
    setSkipRequested(false);
    changeNextState();
}

void MissionResultExpScene::stateExpBoostUpdate() { changeNextState(); }
void MissionResultExpScene::stateExpBoostEnd() { changeNextState(); }

void MissionResultExpScene::stateUnitsInit() {
    setAutoAdvance(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg() && !_stopAtMax);
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    for (Row& row : _rows) {
        // Each row gets the full unit experience, not a share of it, while the skill experience
        // below is looked up for each unit.
        row.expLeft = static_cast<float>(_unitExp);
        row.expShown = 0;
        row.restShown = row.rest;
        row.qbLeft = static_cast<float>(reward->getUnitQBExpOf(row.userUnitID));
        row.qbShown = 0;
        row.qbRestShown = row.qbRest;
        row.lvUpRunning = row.qbUpRunning = row.lvLabelAnimating = row.qbLabelAnimating = false;
        // Clears the done flags, so stateUnitsUpdate and stateBonusPointUpdate take up every row
        // again.
        row.lvDone = row.qbDone = row.bonusDone = false;
    }
    setSkipRequested(false);
    changeNextState();
}

// Moves one row's experience on by a step and returns whether the row is finished. At most one
// level is gained per call, so a large gain needs several calls even when skipped.
bool MissionResultExpScene::countExp(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    // A unit already at its limit before the run has nothing to count; it shows a full gauge and 0
    // to go.
    if (row.before->getUnitLv() >= row.maxLv) {
        setExpGauge(i, 100.0f);
        row.restShown = 0;
        showRest(i, "0");
        row.lvDone = true;
        return true;
    }
    // The step is a fraction of what was left after the last level-up. A skip adds all of it at
    // once: with 300 left and 100 to go, this call reaches the level and leaves 200 for the next.
    row.expShown += isSkipRequested() ? row.expLeft : row.expLeft / COUNT_FRAMES;
    // Holding the sum to expLeft makes the difference exactly 0 at the end, so rounding cannot
    // keep the row from finishing.
    row.expShown = std::min(row.expShown, row.expLeft);
    if (row.rest <= row.expShown) {
        row.expShown = row.rest;
        if (row.level < row.maxLv) {
            ++row.level;
            showLevel(i, row.level);
            lvUpInit(i);
        } else {
            row.level = row.maxLv;
            showLevel(i, row.level);
        }
    }
    const bool atMax = row.level >= row.maxLv;
    // lvUpInit has already reset the parts if a level was gained, so the gauge starts the new
    // level from 0. Without a level-up, 30 held, 20 shown and 70 to go at the start give 50
    // percent.
    setExpGauge(i, atMax ? 100.0f : gaugePercent(row.expShown + row.expInLevel, row.rest + row.expInLevel));
    row.restShown = atMax ? 0 : row.rest - row.expShown;
    showRest(i, std::to_string(static_cast<int>(row.restShown)));
    // Finished when the experience is used up or the limit is reached; what is left beyond the
    // limit is not counted.
    row.lvDone = row.expLeft - row.expShown <= 0 || atMax;
    return row.lvDone;
}

void MissionResultExpScene::finishQb(int i, bool full) {
    // Rows without a QB skill pass false, as their gauge was hidden when the row was drawn.
    if (full) setQbGauge(i, 100.0f);
    showQbRest(i, "0");
    _rows[static_cast<size_t>(i)].qbDone = true;
}

// Works like countExp, but on one track that runs through the QB levels and then the SQB levels.
void MissionResultExpScene::countQb(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    if (!row.hasQb() || row.qbComplete()) {
        finishQb(i, row.hasQb());
        return;
    }
    row.qbShown += isSkipRequested() ? row.qbLeft : row.qbLeft / COUNT_FRAMES;
    row.qbShown = std::min(row.qbShown, row.qbLeft);
    if (row.qbRest <= row.qbShown) {
        row.qbShown = row.qbRest;
        // QB up to 10, then the SQB level, shown on the SQB skill.
        int* level = &row.qbLevel;
        if (row.qbLevel >= SKILL_MAX_LV) {
            // With QB at its limit the SQB level is the next to rise. The pointer is null when
            // that cannot rise either, and then neither a level is added nor a label started.
            level = row.hasSqb() && row.sqbLevel < SKILL_MAX_LV ? &row.sqbLevel : nullptr;
            if (row.hasSqb()) showSqbSkill(i);
        }
        if (level) ++*level;
        // The new level is shown before qbLvUpInit replaces the need and the rest for the level
        // after it.
        showQbLevel(i);
        if (level) qbLvUpInit(i);
    }
    setQbGauge(i, gaugePercent(row.qbInLevel + row.qbShown, row.qbInLevel + row.qbRest));
    row.qbRestShown = row.qbRest - row.qbShown;
    showQbRest(i, std::to_string(static_cast<int>(row.qbRestShown)));
    if (row.qbLeft - row.qbShown <= 0) row.qbDone = true;
    else if (row.qbComplete()) finishQb(i, true);
}

void MissionResultExpScene::stateUnitsUpdate() {
    // Experience and skill are counted in separate loops with separate flags, so a row finished
    // with one goes on with the other.
    for (int i = 0; i < getRowCount(); ++i)
        if (!_rows[i].lvDone && _rows[i].current) countExp(i);
    for (int i = 0; i < getRowCount(); ++i)
        if (!_rows[i].qbDone && _rows[i].current) countQb(i);
    const bool done = std::all_of(_rows.begin(), _rows.end(), [](const Row& row) {
        // A row without a present state is never counted, so it has to pass as done or the screen
        // would stay in this state.
        return !row.current || (row.lvDone && row.qbDone);
    });
    if (!done) return;
    // Cleared so that the skip which hurried this count does not also cut short the bonus count.
    setSkipRequested(false);
    changeNextState();
}

bool MissionResultExpScene::anyLabelAnimating() const {
    return std::any_of(_rows.begin(), _rows.end(),
                       [](const Row& row) { return row.lvLabelAnimating || row.qbLabelAnimating; });
}

void MissionResultExpScene::stateUnitsEnd() {
    // Waits for the endings of the level-up labels, which clear these flags in lvUpEnd and
    // qbLvUpEnd.
    if (anyLabelAnimating()) return;
    const bool bonus = std::any_of(_rows.begin(), _rows.end(), [](const Row& row) { return row.hasBonus; });
    // Without any bonus the gains need not be worked out; BONUS_UPDATE then marks each row done
    // and moves on in a single call.
    changeState(bonus ? BONUS_INIT : BONUS_UPDATE);
}

void MissionResultExpScene::setBonusGains() {
    const int sp = MissionRewardInfo::shared()->getSP();
    for (Row& row : _rows) {
        if (row.summoner) {
            // A summoner's gain is the run's SP; any other unit's is the rise in battle status,
            // held at 0 if the value fell.
            row.bonusGain = static_cast<float>(sp);
        } else if (row.current) {
            const float gain = static_cast<float>(row.current->getBattleStatus()) - row.bonusStart;
            row.bonusGain = gain > 0 ? gain : 0;
        }
    }
}

void MissionResultExpScene::stateBonusPointInit() {
    if (anyLabelAnimating()) return;
    setBonusGains();
    changeNextState();
}

void MissionResultExpScene::stateBonusPointUpdate() {
    bool all = true;
    for (int i = 0; i < getRowCount(); ++i) {
        Row& row = _rows[static_cast<size_t>(i)];
        if (row.bonusDone) continue;
        if (!row.hasBonus) {
            row.bonusDone = true;
            continue;
        }
        const float end = row.bonusStart + row.bonusGain;
        // Adds an even share per call and stops at the end value. A gain of 0 reaches the end at
        // once.
        row.bonusShown = isSkipRequested() ? end : std::min(end, row.bonusShown + row.bonusGain / BONUS_FRAMES);
        // The label shows whole numbers, so it is left alone until the first full point: starting
        // from 100, it changes when the value reaches 101.
        if (row.bonusShown >= row.bonusStart + 1) showBonus(i);
        row.bonusDone = row.bonusShown >= end;
        all = all && row.bonusDone;
    }
    if (all) changeNextState();
}

void MissionResultExpScene::stateBonusPointEnd() {
    // Rests here on the final values until a skip request or automatic advance moves it on; a
    // touch can also send the screen straight to SLIDE_OUT_INIT.
    if (isSkipRequested() || isAutoAdvance()) changeNextState();
}

void MissionResultExpScene::stateSlideoutInit() { changeNextState(); }

void MissionResultExpScene::stateSlideoutUpdate() {
    for (int layer : {NEXT_BUTTON_LAYER, kRowLayer, kBonusLayer, kEffectLayer}) slideOutLayer(layer);
    changeNextState();
}

void MissionResultExpScene::stateSlideoutEnd() {
    // Waits for the layers to leave and for any scene change already under way.
    if (isSliding() || isChangePending()) return;
    setBoostInfoVisible(false);
    // State 0 matches no case in updateEvent, so the change of scene is asked for only once.
    _state = 0;
    changeNextScenes(SCENE_ID);
}

// ---------------------------------------------------------------- level-ups

void MissionResultExpScene::lvUpInit(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.lvUpRunning = true;
    // The caller has already raised the level, but rest still belongs to the old one. It must be
    // taken off before it is replaced: 300 left with 100 to go leaves 200 for the new level.
    row.expLeft -= row.rest;
    row.expShown = 0;
    row.need = needOf(row, row.level);
    row.rest = static_cast<float>(row.need);
    // A new level starts empty, so from here on the gauge spans exactly the new need.
    row.expInLevel = 0;
    playCountSe(LEVEL_UP_SE);
    lvUpAction(i);
}

// Plays a label's rise and fade, optionally followed by a second picture, and calls done at the
// end. With d at 0.4, one picture takes 0.4 in, 0.2 still and 0.4 out, 1.0 seconds in all.
void MissionResultExpScene::runLabel(GameSprite* label, const Vec2& at, const std::string& picture, float d,
                                     bool fadeOut, const std::string& thenPicture, bool thenFadeOut,
                                     std::function<void()> done) {
    // A label may still be moving from the level before. Stopping it also drops its ending, so the
    // new sequence has to bring its own.
    label->stopAllActions();
    label->setVisible(true);
    label->setOpacity(0);
    // Put back to its place because a stopped move leaves the label part of the way up, and the
    // moves below are relative.
    label->setPositionUI(at.x, at.y);
    label->changeSpriteFrame(picture);
    const Vec2 rise(0, kLabelRise);
    std::vector<FiniteTimeAction*> steps{Spawn::create(FadeIn::create(d), MoveBy::create(d, rise)),
                                         DelayTime::create(kLabelWait)};
    const bool second = !thenPicture.empty();
    // The first picture also has to fade when a second follows, whatever fadeOut says, since both
    // use the same sprite.
    if (fadeOut || second) steps.push_back(Spawn::create(FadeOut::create(d), MoveBy::create(d, -rise)));
    if (second) {
        // Swaps the picture while the sprite is transparent, so the change itself is not seen.
        steps.push_back(CallFunc::create([label, thenPicture] {
            label->changeSpriteFrame(thenPicture);
            label->setOpacity(0);
        }));
        steps.push_back(Spawn::create(FadeIn::create(d), MoveBy::create(d, rise)));
        steps.push_back(DelayTime::create(kLabelWait));
        if (thenFadeOut) steps.push_back(Spawn::create(FadeOut::create(d), MoveBy::create(d, -rise)));
    }
    // Has to stay the last step: done clears the flags that stateUnitsEnd waits for.
    steps.push_back(CallFunc::create(std::move(done)));
    label->runAction(Sequence::create(steps));
}

void MissionResultExpScene::lvUpAction(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.lvLabelAnimating = true;
    GameSprite* label = rowSprite(i, "unit_lv_effect_");
    if (!label) {
        // Without a label no action would ever end, so the ending is called here; the flag would
        // otherwise hold the screen in UNITS_END.
        lvUpEnd(i);
        return;
    }
    // The label of the last level gained stays on screen; earlier ones fade out and make way for
    // the next.
    const bool last = row.current && row.level >= row.current->getUnitLv();
    runLabel(label, controlPoint("unit_lv_effect", i), getSpritePathText(PIC_LV_UP), getDelayTime(0.2f), !last, "",
             false, [this, i] { lvUpEnd(i); });
}

void MissionResultExpScene::lvUpEnd(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.lvUpRunning = false;
    row.lvLabelAnimating = false;
}

void MissionResultExpScene::qbLvUpInit(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.qbUpRunning = true;
    // The old rest is taken off before the new need replaces it, as in lvUpInit.
    row.qbLeft -= row.qbRest;
    row.qbShown = 0;
    // The track follows the levels shown: the QB skill up to 10, then the SQB skill.
    if (!row.hasQb()) row.qbNeed = 0;
    else if (row.qbLevel < SKILL_MAX_LV) row.qbNeed = UnitUtils::getLvUpNeedUnitSkillExp(row.qbSkill, row.qbLevel);
    else if (!row.hasSqb() || row.sqbLevel > SKILL_MAX_LV - 1) row.qbNeed = 0;
    else row.qbNeed = UnitUtils::getLvUpNeedUnitSkillExp(row.sqbSkill, row.sqbLevel);
    row.qbRest = static_cast<float>(row.qbNeed);
    row.qbInLevel = 0;
    playCountSe(QB_UP_SE);
    qbLvUpAction(i);
}

void MissionResultExpScene::qbLvUpAction(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.qbLabelAnimating = true;
    GameSprite* label = rowSprite(i, "unit_qb_effect_");
    if (!label) {
        qbLvUpEnd(i);
        return;
    }
    // The sum of both levels is compared because they rise one after the other: 10 and 1 against a
    // final 10 and 2 is 11 of 12, so another label follows.
    const bool last = !row.current ||
                      row.qbLevel + row.sqbLevel >= row.current->getQbSkillLv() + row.current->getSqbSkillLv();
    // True for the first SQB level only. The label then shows two pictures in turn, the rise and
    // then the SQB one.
    const bool sqbOpens = row.qbLevel >= SKILL_MAX_LV && row.hasSqb() && row.sqbLevel == 1;
    runLabel(label, controlPoint("unit_qb_effect", i), getSpritePathText(sqbOpens ? PIC_SQB_UP : PIC_QB_UP),
             getDelayTime(0.4f), !last, sqbOpens ? getSpritePathText(PIC_SQB) : "", !last,
             [this, i] { qbLvUpEnd(i); });
}

void MissionResultExpScene::qbLvUpEnd(int i) {
    Row& row = _rows[static_cast<size_t>(i)];
    row.qbUpRunning = false;
    row.qbLabelAnimating = false;
}

void MissionResultExpScene::playCountSe(int id) { playSeAlloc(id, false, false); }

// ---------------------------------------------------------------- skip

void MissionResultExpScene::pushNextResultButton() {
    // A tap before the bonus phase still shows the final bonus points.
    setBonusGains();
    // Sets every row to its state after the run, whatever the count had reached. Rows without such
    // a state keep what they show.
    for (int i = 0; i < getRowCount(); ++i) {
        Row& row = _rows[static_cast<size_t>(i)];
        const UserUnitInfo* now = row.current.get();
        if (!now) continue;
        const int nowLv = now->getUnitLv();
        const bool rose = nowLv > row.before->getUnitLv();
        if (rose && row.level < nowLv) {
            // Jumps to the final level first, so that lvUpAction takes this as the last level and
            // leaves its label up. Several levels gained at once give one label and one sound.
            row.level = nowLv;
            lvUpInit(i);
        }
        showLevel(i, nowLv);
        const bool atMax = nowLv >= row.maxLv;
        const int unitID = now->getUnitID();
        const int rest = row.summoner ? SummonerUnitUtils::getRestArmsExp(unitID, nowLv, now->getExp())
                                      : UnitUtils::getRestUnitExp(now);
        const float per = row.summoner ? SummonerUnitUtils::getRestArmsExpPer(unitID, nowLv, now->getExp())
                                       : UnitUtils::getRestUnitExpPer(now);
        // The rest and gauge come from the unit itself and are set after lvUpInit, which has reset
        // the row's own counting values.
        showRest(i, atMax ? "0" : std::to_string(rest));
        setExpGauge(i, atMax ? 100.0f : per);
        row.lvDone = true;

        if (row.hasQb()) {
            const int nowQb = now->getQbSkillLv();
            const int nowSqb = now->getSqbSkillLv();
            const bool qbRose = nowQb > row.before->getQbSkillLv() || nowSqb > row.before->getSqbSkillLv();
            if (qbRose) {
                // Has to be read before the levels are raised below; afterwards the two sums would
                // be equal and no label would start.
                const bool behind = row.qbLevel + row.sqbLevel < nowQb + nowSqb;
                // Switches the row to the SQB skill before showQbLevel reads which level to show.
                if (nowSqb > 0) showSqbSkill(i);
                row.qbLevel = std::max(row.qbLevel, nowQb);
                row.sqbLevel = std::max(row.sqbLevel, nowSqb);
                if (behind) qbLvUpInit(i);
                showQbLevel(i);
            }
        }
        showQbRest(i, std::to_string(UnitUtils::getRestUnitSkillExp(now)));
        setQbGauge(i, UnitUtils::getRestUnitSkillExpPer(now));
        row.qbDone = true;

        // Rows without a gain keep the number and colour drawn at the start.
        if (row.bonusGain != 0) {
            row.bonusShown = row.bonusStart + row.bonusGain;
            showBonus(i);
        }
        row.bonusDone = true;
    }
    // Passes over the remaining counting states, including the wait for labels, which may still be
    // moving.
    changeState(BONUS_END);
}

// ---------------------------------------------------------------- touches

void MissionResultExpScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // A scene that is not set up yet starts with its layers empty, so nothing left on them shows
    // behind the new rows.
    if (!isInitialized())
        for (int layer : {kRowLayer, kBonusLayer, kEffectLayer}) clearLayer(layer);
}

void MissionResultExpScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    for (int layer : {kRowLayer, kBonusLayer, kEffectLayer}) clearLayer(layer);
}

bool MissionResultExpScene::onTouchBegan(Touch* touch, Event* event) {
    // Touches are refused while the next button slides, both on the way in and on the way out.
    if (isSlideLayer(NEXT_BUTTON_LAYER)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultExpScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    const LayoutCache* area = getCacheLayout("result_touch_rect");
    // Only touches that end inside the control's area count; if the layout has no such control,
    // the whole screen does.
    if (!touch || (area && !area->rect.containsPoint(touch->getLocationInView()))) return;
    // The comparison relies on the order of the states: everything up to BONUS_UPDATE is still
    // counting. A state added to the list has to keep that order, and kNextState needs an entry
    // for it.
    if (answerStepTouch(touch, _state <= BONUS_UPDATE)) changeState(SLIDE_OUT_INIT);
}

void MissionResultExpScene::onTouchAndroidBackKey() {
    // The back key does nothing while a connection is running.
    if (isConnect()) return;
    touchBackPressed();
}

bool MissionResultExpScene::touchBackPressed() {
    if (answerStepBack(_state <= BONUS_UPDATE)) changeState(SLIDE_OUT_INIT);
    // Reports the press as handled in every case, also when the screen does not leave yet.
    return true;
}
