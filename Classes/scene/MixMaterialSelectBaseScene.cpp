/*
 * Runs a screen where units and items are picked as fusion material, the result is previewed and
 * the fusion is confirmed. The choice lives in the shared UserMaterialInfoList; the preview made
 * from it lives in _reachInfo. Masks, cost and bars read that preview, so updateReachInfo has to
 * follow every change before they are drawn, as afterChange does. The fusion button calls isMix,
 * then updateEvent drives mixCheck through numbered stages, and the dialog answers advance or
 * reset the stage until the connect scene opens.
 */
#include "scene/MixMaterialSelectBaseScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "core/Touch.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/ListConfirmScreens.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The maker sits in a function-local static, so it exists from the first call on, whatever the
// order in which other statics are set up. It is empty until setItemCountMaker fills it.
MixMaterialSelectBaseScene::ItemCountMaker& itemCountMaker() {
    static MixMaterialSelectBaseScene::ItemCountMaker maker;
    return maker;
}

constexpr const char* kTag = "MixMaterialSelectBaseScene";
const Color3B kWhite(255, 255, 255);
const Color3B kOrange(255, 150, 30);
constexpr int kAlignLeft = 4;
constexpr int kAlignRight = 6;
constexpr int kFontSize = 22;
// One step above the skill mark, so numbers stay readable where the two overlap in a cell.
constexpr int kBadgeZ = 102;
constexpr int kQbUpZ = 101;
constexpr const char* kExpBase = "image/ui/window/unit_exp_line.png";
constexpr const char* kExpFill = "image/ui/window/unit_exp_line_active.png";
constexpr const char* kNoStatus = "----";

const UnitMst* unitMst(const UserUnitInfo* unit) {
    return unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
}
// A null unit or one without a master record counts as 0. The callers compare differently:
// touchUnitThum asks the player at exactly 1, allSelect passes over anything but 0, and
// hasCautionMaterial reports anything above 0.
int cautionOf(const UserUnitInfo* unit) {
    const UnitMst* mst = unitMst(unit);
    return mst ? mst->getCautionFlag() : 0;
}

}  // namespace

// Scenes autorelease themselves when built.
void MixMaterialSelectBaseScene::setItemCountMaker(ItemCountMaker maker) { itemCountMaker() = std::move(maker); }

MixMaterialSelectBaseScene::MixMaterialSelectBaseScene() : UnitListBaseScene(1) {
    // The list is shared and outlives the scene, so entries left by an earlier screen would
    // otherwise count as chosen here.
    UserMaterialInfoList::shared()->removeAllObjects();
    _reachInfo = adoptRef(MixReachInfo::create());
}

MixMaterialSelectBaseScene::~MixMaterialSelectBaseScene() = default;

// ---------------------------------------------------------------- materials

std::vector<UserMaterialInfo*> MixMaterialSelectBaseScene::materials() const {
    const UserMaterialInfoList* list = UserMaterialInfoList::shared();
    // A copy of the pointers, not of the records: callers may remove entries from the shared list
    // while they walk the result, but must not use a record after removing it.
    return std::vector<UserMaterialInfo*>(list->begin(), list->end());
}

int MixMaterialSelectBaseScene::getMaterialCount() const {
    return static_cast<int>(UserMaterialInfoList::shared()->getCount());
}

// The limit is on entries. An item chosen five times is one entry with the count 5.
bool MixMaterialSelectBaseScene::isMaterialFull() const { return getMaterialCount() >= MATERIAL_MAX; }

UserMaterialInfo* MixMaterialSelectBaseScene::findMaterial(UserUnitInfo* unit) const {
    // The user unit id tells two units of the same kind apart; the unit id alone would match both.
    return unit ? UserMaterialInfoList::shared()->getObj(TYPE_UNIT, unit->getUnitID(), unit->getUserUnitID()) : nullptr;
}

UserMaterialInfo* MixMaterialSelectBaseScene::findItemMaterial(int itemId) const {
    return UserMaterialInfoList::shared()->getObj(TYPE_ITEM, itemId, "");
}

void MixMaterialSelectBaseScene::addUnitMaterial(UserUnitInfo* unit) {
    if (unit) UserMaterialInfoList::shared()->addObj(TYPE_UNIT, unit->getUnitID(), unit->getUserUnitID(), 1);
}

void MixMaterialSelectBaseScene::removeMaterial(UserMaterialInfo* material) {
    if (material) UserMaterialInfoList::shared()->removeObject(material);
}

// ---------------------------------------------------------------- the preview

template <class Need>
bool MixMaterialSelectBaseScene::walkLevels(int& level, int& left, int firstRest, Need need) {
    // Spends left on level after level and returns true when the last level is reached, which a
    // negative need signals. The first step costs only firstRest, later ones the full need. With
    // level 5, left 250, firstRest 100 and needs of 120 for level 6 and 150 for level 7, it ends
    // at level 7 with left 30 and returns false.
    int rest = firstRest;
    if (rest < 0) return true;
    while (rest >= 0) {
        if (left - rest < 0) return false;
        ++level;
        left -= rest;
        rest = need(level);
        // A need of 0 stops the walk too; going on would raise the level for nothing without end
        // if the need stayed 0.
        if (rest == 0) return false;
    }
    return true;
}

void MixMaterialSelectBaseScene::checkReachLevel(MixReachInfo* info, int extraExp, int extraSkillExp,
                                                 int extraExpCost, int extraSkillCost) {
    if (!info) return;
    // getMixInfo fills the totals of the chosen materials; the extra amounts come on top, so a
    // caller can preview a gain that is not in the list.
    int exp = 0, skillExp = 0, expCost = 0, skillCost = 0, expChance = 0, skillChance = 0;
    getMixInfo(exp, skillExp, expCost, skillCost, expChance, skillChance);
    exp += extraExp;
    skillExp += extraSkillExp;
    expCost += extraExpCost;
    skillCost += extraSkillCost;

    info->clear();
    int lv = getCurrentLv();
    info->setExp(exp);
    const bool skillCanRise = isHaveSQBSkill() ? getCurrentSQBSkillLevel() < getMaxSQBSkillLevel()
                                               : getCurrentQBSkillLevel() < getMaxQBSkillLevel();
    // Each half of the cost counts only while its level can still rise. At the level cap, with
    // costs of 300 for experience and 200 for skill, the fusion costs 200.
    info->setMixCost((getCurrentLv() < getMaxLv() ? expCost : 0) + (skillCanRise ? skillCost : 0));

    int left = exp;
    // The current level is partly filled, so the walk begins with the remainder; getNeedExp gives
    // the full need for every level after it.
    const bool atMax = walkLevels(lv, left, getRestExp(), [this](int l) { return getNeedExp(l); });
    if (atMax) {
        // At the last level nothing remains to be counted, so -1 stands in both fields and the bar
        // is full. Readers have to test the max flag before using them.
        info->setSurplusExp(-1);
        info->setNextExp(-1);
        info->setExpPer(100);
        info->setMaxLevelFlg(true);
    } else {
        const int need = getNeedExp(lv);
        // Without a rise the experience already held counts as well. With a need of 100, 40 held
        // and a gain of 30, the bar shows 70 of 100 and 30 are missing. After a rise, left alone
        // fills the new level.
        if (lv == getCurrentLv()) {
            info->setExpPer(CommonUtils::getPercent(static_cast<float>(need), static_cast<float>(left + getCurrentExp())));
            info->setNextExp(getRestExp() - left);
        } else {
            info->setExpPer(CommonUtils::getPercent(static_cast<float>(need), static_cast<float>(left)));
            info->setNextExp(need - left);
        }
        info->setSurplusExp(left);
        info->setMaxLevelFlg(false);
    }
    info->setSkillState(checkReachSkillLevel(skillExp));
    info->setReachLevel(lv);
}

// Spends the gain on the QB level first and carries what is left into the SQB once the QB is at
// its maximum. With QB 9 of 10, 50 missing and a gain of 80, level 10 is reached and 30 go on to
// SQB level 1, provided the walk stops at level 10.
MixReachInfo::SkillReachState MixMaterialSelectBaseScene::checkReachSkillLevel(int gain) {
    MixReachInfo::SkillReachState state;
    const int startQ = getCurrentQBSkillLevel(), startS = getCurrentSQBSkillLevel();
    // e is the skill experience already held; it belongs to whichever of the two skills is rising
    // at the start.
    int q = startQ, s = startS, e = getQbExp(), left = gain;
    const int qbId = getQBID(), sqbId = getSQBID();
    state.gainExp = gain;
    state.qbLevel = q;
    state.sqbLevel = s;
    // Shared by the three ways to reach the end, which differ only in the surplus they report.
    const auto atEnd = [&state](int surplus) {
        state.maxFlg = true;
        state.nextExp = -1;
        state.expPer = 100;
        state.surplusExp = surplus;
    };
    // Without an SQB in the master its maximum is 0 as well; that is no end.
    if (isExistSQBSkill() && s == getMaxSQBSkillLevel()) {
        // Nothing can be spent any more, so the whole gain is surplus.
        atEnd(gain);
        return state;
    }
    if (q < getMaxQBSkillLevel()) {
        walkLevels(q, left, UnitUtils::getRestUnitSkillExp(qbId, q, e),
                   [qbId](int l) { return UnitUtils::getLvUpNeedUnitSkillExp(qbId, l); });
        state.qbLevel = q;
        // The held experience was used up in the QB walk; the SQB starts from nothing after it. If
        // the QB was at its maximum from the start, e keeps its value for the SQB level.
        e = 0;
    }
    if (q >= getMaxQBSkillLevel()) {
        if (!isExistSQBSkill()) {
            atEnd(-1);
            return state;
        }
        // The QB's maximum opens the SQB at level 1, so a level of 0 is lifted before its needs
        // are looked up.
        s = std::max(s, 1);
        const bool past = walkLevels(s, left, UnitUtils::getRestUnitSkillExp(sqbId, s, e),
                                     [sqbId](int l) { return UnitUtils::getLvUpNeedUnitSkillExp(sqbId, l); });
        state.sqbLevel = s;
        // The walk counts one level too many when it runs past the end, so the level is cut back:
        // 11 with a maximum of 10 is reported as 10.
        if (past || s > getMaxSQBSkillLevel()) {
            state.sqbLevel = std::min(s, getMaxSQBSkillLevel());
            atEnd(-1);
            return state;
        }
    }
    state.maxFlg = false;
    state.surplusExp = left;
    const bool sqbShown = s >= 1;
    const int level = sqbShown ? s : q;
    // Neither skill has a level, so there is no need to look up; the bar shows full and no next
    // value.
    if (level == 0) {
        state.nextExp = -1;
        state.expPer = 100;
        return state;
    }
    const int need = UnitUtils::getLvUpNeedUnitSkillExp(sqbShown ? sqbId : qbId, level);
    // The held experience counts only while the shown level is the starting one. With a need of
    // 100, 40 held and 30 left, that gives 70 shown and 30 missing; after a rise the same 30 left
    // gives 30 shown and 70 missing.
    const bool current = sqbShown ? s == startS : q == startQ;
    const int shown = left + (current ? getQbExp() : 0);
    state.nextExp = need - shown;
    state.expPer = CommonUtils::getPercent(static_cast<float>(need), static_cast<float>(shown));
    return state;
}

int MixMaterialSelectBaseScene::getNeedAllExp() {
    // Adds the needs of all levels up to the cap and takes off what is already held: needs of 100
    // and 150 with 40 held give 210. The sum is kept in 64 bits and clamped at the end, so large
    // needs cannot overflow the int.
    long long sum = 0;
    for (int l = getCurrentLv(); l < getMaxLv(); ++l) sum += std::max(0, getNeedExp(l));
    if (sum == 0) return 0;
    return static_cast<int>(std::clamp<long long>(sum - getCurrentExp(), 0, INT32_MAX));
}

int MixMaterialSelectBaseScene::getNeedAllSkillExp() {
    long long sum = 0;
    const int qbId = getQBID(), sqbId = getSQBID();
    // A unit without a QB adds nothing for it.
    if (qbId >= 1)
        for (int l = getCurrentQBSkillLevel(); l < getMaxQBSkillLevel(); ++l)
            sum += std::max(0, UnitUtils::getLvUpNeedUnitSkillExp(qbId, l));
    // Counting starts at SQB level 1 at the lowest, because that level comes with the QB's maximum
    // and costs nothing, as in checkReachSkillLevel.
    if (sqbId > 0 && getCurrentSQBSkillLevel() < getMaxSQBSkillLevel())
        for (int l = std::max(getCurrentSQBSkillLevel(), 1); l < getMaxSQBSkillLevel(); ++l)
            sum += std::max(0, UnitUtils::getLvUpNeedUnitSkillExp(sqbId, l));
    if (sum == 0) return 0;
    return static_cast<int>(std::clamp<long long>(sum - getQbExp(), 0, INT32_MAX));
}

int MixMaterialSelectBaseScene::getNeedItemMaxCnt(UserItemInfo* item) {
    if (!item) return 0;
    const Yields y = yieldsOf(TYPE_ITEM, item->getItemId(), 0, 0);
    // Rounds up, so the last piece may overshoot: 250 missing at 100 each gives (250 + 99) / 100 =
    // 3. An item that yields nothing, or a gap already closed, gives 0 and never divides by zero.
    const auto count = [](int missing, int each) {
        return missing > 0 && each > 0 ? (missing + each - 1) / each : 0;
    };
    // What the chosen materials already give is taken off first, so the answer is the number still
    // needed on top of them. The larger of the two counts wins, so that both the level and the
    // skill can reach their end.
    const int forLevel = count(getNeedAllExp() - _reachInfo->getExp(), y.exp);
    const int forSkill = count(getNeedAllSkillExp() - _reachInfo->getSkillState().gainExp, y.skillExp);
    return std::max(forLevel, forSkill);
}

// Packs the many output parameters of getMixInfo for a single material into one value; the two
// totals are 0 for items.
MixMaterialSelectBaseScene::Yields MixMaterialSelectBaseScene::yieldsOf(int kind, int id, int totalExp,
                                                                      int totalSkillExp) {
    Yields y;
    getMixInfo(kind, id, totalExp, totalSkillExp, y.exp, y.skillExp, y.expCost, y.skillCost, y.expChance,
               y.skillChance);
    return y;
}

// Judges against the preview, not the present levels, so a material turns useless as soon as the
// others already chosen reach the end. One that gives only skill experience is useless once the
// skill's maxFlg is set, even if the level could still rise.
bool MixMaterialSelectBaseScene::causesNothing(const Yields& y, bool chanceCounts) const {
    const bool levelEnd = _reachInfo->getMaxLevelFlg();
    const bool skillEnd = _reachInfo->getSkillState().maxFlg;
    const bool givesExp = y.exp > 0 || (chanceCounts && y.expChance > 0);
    const bool givesSkill = y.skillExp > 0 || (chanceCounts && y.skillChance > 0);
    return !((givesExp && !levelEnd) || (givesSkill && !skillEnd));
}

bool MixMaterialSelectBaseScene::isGainUnit(UserUnitInfo* unit) {
    if (!unit) return false;
    return !causesNothing(yieldsOf(TYPE_UNIT, unit->getUnitID(), unit->getTotalExp(), unit->getTotalQbExp()), true);
}

bool MixMaterialSelectBaseScene::isGainItem(UserItemInfo* item) {
    if (!item) return false;
    // Chance yields do not count for items.
    return !causesNothing(yieldsOf(TYPE_ITEM, item->getItemId(), 0, 0), false);
}

bool MixMaterialSelectBaseScene::hasCautionMaterial() const {
    for (const UserMaterialInfo* m : materials()) {
        // Items are passed over, and a unit no longer in the player's list counts as no caution.
        if (m->getCommonType() == TYPE_UNIT &&
            cautionOf(UserUnitInfoList::shared()->getObjectWithUserUnitID(m->getUserID())) > 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- masks

// The unit's own reasons (favourite, parties, caution kind) do not change
// while the list shows, so each is asked once; the box-size reason depends
// on the count alone. A grid of 1,500 cells asks them at every change.
int MixMaterialSelectBaseScene::permitReasons(UserUnitInfo* unit) {
    if (!unit) return 0;
    // The count reason is stripped before caching, because it changes with every choice while a
    // cached entry stays until the scene is shown again.
    auto it = _permitCache.find(unit);
    if (it == _permitCache.end())
        it = _permitCache.emplace(unit, UnitUtils::checkPermitUnitSell(unit, -1) & ~UnitUtils::SELL_MINIMUM).first;
    const int count = getMaterialCount();
    if (count != _minimumCount) {
        _minimumCount = count;
        // Asked for one unit more than is chosen now, since the unit in question would be added.
        // With 4 materials it asks about 5.
        _minimumReason = UnitUtils::checkPermitUnitSellNum(count + 1);
    }
    return it->second | _minimumReason;
}

// A chosen unit is masked as well, so a mask does not mean that a touch has no effect:
// touchUnitThum still takes such a unit out. The cheap tests come before the yield calculation.
bool MixMaterialSelectBaseScene::getMaskVisibleFlg(UserUnitInfo* unit) {
    if (!unit) return false;
    if (isMaterialFull() || findMaterial(unit)) return true;
    if (permitReasons(unit) != 0) return true;
    return !isGainUnit(unit);
}

bool MixMaterialSelectBaseScene::getRearMaskVisibleFlg(int index) {
    // This index counts from the first item, without the leading cells and the units.
    if (index < 0 || index >= static_cast<int>(_itemList.size())) return false;
    UserItemInfo* item = _itemList.at(static_cast<size_t>(index));
    if (isMaterialFull() || findItemMaterial(item->getItemId())) return true;
    return !isGainItem(item);
}

// ---------------------------------------------------------------- choices

void MixMaterialSelectBaseScene::setItemNum(int id, int count) {
    // The count replaces the old one and is not added to it: 3 and then 5 leaves 5. A count below
    // 1 drops an item that was chosen.
    bool changed = false;
    if (UserMaterialInfo* material = findItemMaterial(id)) {
        if (count < 1) {
            removeMaterial(material);
        } else {
            material->setPossessionCnt(count);
        }
        changed = true;
    } else if (count != 0) {
        UserMaterialInfoList::shared()->addObj(TYPE_ITEM, id, "", count);
        changed = true;
    }
    if (changed) updateReachInfo();
    // Only the preview is refreshed here. The cells, badges and operation area follow in
    // onSceneVisible, which reads this flag.
    _isRedraw = true;
}

void MixMaterialSelectBaseScene::afterChange() {
    // The preview comes first, since the masks and the operation area drawn below are judged by
    // it.
    updateReachInfo();
    drawCountBatch();
    drawMaskList();
    updateOperationBtn(getSelectTab());
    drawMixExp();
}

void MixMaterialSelectBaseScene::touchUnitThum(int index) {
    // Cells run in the order leading cells, units, items. With 1 leading cell and 20 units, cell
    // 22 becomes list index 21 and so item 1, while cell 0 becomes -1 and is ignored.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex >= static_cast<int>(units.size())) {
        touchItemThum(listIndex - static_cast<int>(units.size()));
        return;
    }
    if (listIndex < 0) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // Removal is tested before all refusals; otherwise a full list or a preview at its end would
    // leave no way to take a unit back.
    if (UserMaterialInfo* material = findMaterial(unit)) {
        playCancelSe();
        removeMaterial(material);
    } else {
        if (isMaterialFull()) return;
        // These reasons are told to the player, unlike the full list and the missing gain, which
        // pass silently.
        if (const int reasons = permitReasons(unit)) {
            changeNoticeScene(NOTICE_REFUSED,
                              getText("UNIT_NOT_PERMIT_MIX_ELEM_MESSAGE") + UnitUtils::getNotPermitAppendMessage(reasons),
                              true, "");
            return;
        }
        if (!isGainUnit(unit)) return;
        if (cautionOf(unit) == 1) {
            // The unit is remembered but not added; confirmAnswerYes adds it and confirmAnswerNo
            // forgets it.
            _cautionUnit = unit;
            changeConfirmScene(CONFIRM_UNIT_CAUTION, getText("UNIT_MIX_CAUTION_DIALOG_TITLE"),
                               getText("UNIT_MIX_CAUTION_DIALOG"), true);
            return;
        }
        playOkSe();
        addUnitMaterial(unit);
    }
    afterChange();
    redrawUnit(unit);
}

void MixMaterialSelectBaseScene::touchItemThum(int rearIndex) {
    if (rearIndex < 0 || rearIndex >= static_cast<int>(_itemList.size())) return;
    UserItemInfo* item = _itemList.at(static_cast<size_t>(rearIndex));
    // A touch on a chosen item drops its whole entry, whatever its count.
    if (UserMaterialInfo* material = findItemMaterial(item->getItemId())) {
        playCancelSe();
        removeMaterial(material);
        afterChange();
        return;
    }
    if (getRearMaskVisibleFlg(rearIndex)) return;
    playOkSe();
    UserMaterialInfoList::shared()->addObj(TYPE_ITEM, item->getItemId(), "", 1);
    // With a single piece there is nothing to choose, so the popup is left out.
    if (item->getPossessionCnt() <= 1) {
        afterChange();
        return;
    }
    // The popup's maximum is reckoned from the preview before this one item.
    if (!itemCountMaker()) return;
    // The preview still lacks the piece just added, so the maximum includes it. With 250 missing,
    // 100 per piece and 8 owned, the popup allows 3; after a refresh it would be 2.
    RefPtr<GameScene> popup(itemCountMaker()(this, ITEM_POPUP_LAYER, item, 1, 1,
                                             std::min(item->getPossessionCnt(), getNeedItemMaxCnt(item)),
                                             item->getPossessionCnt()));
    if (popup) pushScene(popup.get());
}

void MixMaterialSelectBaseScene::swipeUnitThum(int index) {
    // A finger resting on the same cell would otherwise switch its unit on and off again and
    // again.
    if (index == getPrevSwipeTouchNo()) return;
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    if (UserMaterialInfo* material = findMaterial(unit)) {
        // Refused units are passed over without a notice, as a dialog would break off the swipe.
        removeMaterial(material);
    } else if (!isMaterialFull() && permitReasons(unit) == 0) {
        addUnitMaterial(unit);
    }
    afterChange();
}

void MixMaterialSelectBaseScene::allSelect() {
    playOkSe();
    for (UserUnitInfo* unit : getUnitListEntries()) {
        if (isMaterialFull()) break;
        // The mask test covers units already chosen, refused or without gain. Units with a caution
        // flag are left for the player to pick one by one.
        if (getMaskVisibleFlg(unit) || cautionOf(unit) != 0) continue;
        // While the level can rise, choosing stops when the preview reaches the level cap; for a
        // unit already at the cap it stops at the skill's end. The preview is refreshed after each
        // unit, so no more are taken than these ends require.
        const bool end = getCurrentLv() < getMaxLv() ? _reachInfo->getMaxLevelFlg() : _reachInfo->getSkillState().maxFlg;
        if (end) break;
        addUnitMaterial(unit);
        updateReachInfo();
    }
    updateOperationBtn(getSelectTab());
    drawMixExp();
    drawCountBatch();
    drawMaskList();
    if (hasCautionMaterial())
        changeConfirmScene(CONFIRM_ALL_SELECT_CAUTION, getText("UNIT_MIX_CAUTION_DIALOG_TITLE"),
                           getText("UNIT_MIX_CAUTION_DIALOG"), true);
}

void MixMaterialSelectBaseScene::clearList() {
    playCancelSe();
    UserMaterialInfoList::shared()->removeAllObjects();
    afterChange();
}

// Checks the conditions in a fixed order and shows the first that fails: no material, too little
// zod, or nothing left to raise. On success it only sets the first stage; the questions follow
// from updateEvent.
bool MixMaterialSelectBaseScene::isMix() {
    const char* refusal = nullptr;
    const bool skillAtMax = isHaveSQBSkill() ? getCurrentSQBSkillLevel() >= getMaxSQBSkillLevel()
                                             : getCurrentQBSkillLevel() >= getMaxQBSkillLevel();
    if (getMaterialCount() == 0) {
        refusal = "UNIT_MIX_NOT_SELECT";
    } else if (UserPointInfoList::shared()->getZod() < _reachInfo->getMixCost()) {
        refusal = "UNIT_MIX_SHORTAGE_PRICE";
    } else if (getCurrentLv() >= getMaxLv() && skillAtMax) {
        refusal = "UNIT_MIX_NOT_STATUS";
    }
    if (refusal) {
        changeNoticeScene(NOTICE_REFUSED, getText(refusal), true, "");
        return false;
    }
    _mixCheckState = 1;
    return true;
}

bool MixMaterialSelectBaseScene::mixQBUpCheck() {
    if (isHaveSQBSkill()) return getCurrentSQBSkillLevel() > getMaxSQBSkillLevel();
    if (isExistSQBSkill()) return getCurrentQBSkillLevel() > getMaxQBSkillLevel() + 10;
    return getCurrentQBSkillLevel() > getMaxQBSkillLevel();
}

// A stage without a question falls through to the next within the same call. One with a question
// opens its dialog and returns with the stage unchanged, so the answer decides how it goes on.
// With only a rare unit chosen, stage 1 asks; after a yes, stages 2 and 3 pass if they have no
// question, and stage 4 opens the final dialog.
void MixMaterialSelectBaseScene::mixCheck() {
    // A pushed dialog waits for its answer.
    if (isChangePending()) return;
    for (;;) {
        switch (_mixCheckState) {
        case 1: {
            bool rare = false, sphere = false;
            for (UserMaterialInfo* m : materials()) {
                if (m->getCommonType() != TYPE_UNIT) continue;
                const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(m->getUserID());
                const UnitMst* mst = unitMst(unit);
                // A material asks for confirmation from rarity 3 on unless its kind is 1, or,
                // below, when it has at least 2 spheres.
                if (mst && mst->getRare() > 2 && mst->getKind() != 1) rare = true;
                if (unit && unit->getSphereCnt() > 1) sphere = true;
            }
            if (rare) ParamList::shared()->setValue("rare", 3);
            if (rare || sphere) {
                // When both reasons apply, one combined question replaces two dialogs in a row.
                const int id = rare && sphere ? CONFIRM_RARE_SPHERE : rare ? CONFIRM_RARE : CONFIRM_SPHERE;
                const char* text = rare && sphere ? "UNIT_MIX_CONFIRM_RARE_SPHERE"
                                   : rare         ? "UNIT_MIX_CONFIRM_RARE"
                                                  : "UNIT_MIX_CONFIRM_SPHERE";
                changeConfirmScene(id, getText(text));
                return;
            }
            _mixCheckState = 2;
            break;
        }
        case 2:
            if (mixQBUpCheck()) {
                changeConfirmScene(CONFIRM_QB_OVER, getText("UNIT_MIX_CONFIRM_QBUP_OVER"));
                return;
            }
            _mixCheckState = 3;
            break;
        case 3: {
            if (hasCautionMaterial()) {
                changeConfirmScene(CONFIRM_CAUTION, getText("UNIT_MIX_CAUTION_DIALOG_TITLE"),
                                   getText("UNIT_MIX_CAUTION_DIALOG"), true);
                return;
            }
            _mixCheckState = 4;
            break;
        }
        case 4: {
            // Refreshed once more, so the gain and cost shown in the dialog match the materials
            // listed with them.
            updateReachInfo();
            ListConfirmScreens::Params params;
            params.opener = this;
            params.confirmId = CONFIRM_MIX;
            params.text = getText("UNIT_MIX_CONFIRM");
            for (UserMaterialInfo* m : materials()) params.materials.pushBack(m);
            params.actionType = 1;  // a fusion
            params.kind = isSummoner() ? 1 : 0;
            params.firstValue = _reachInfo->getExp();
            params.secondValue = _reachInfo->getMixCost();
            params.mixMasterId = getTargetId();
            params.reach = _reachInfo;
            params.mixIsArms = isSummoner();
            RefPtr<GameScene> dialog(ListConfirmScreens::make(params));
            if (dialog) pushScene(dialog.get());
            // Waits at the last stage for the dialog's answer.
            _mixCheckState = 5;
            return;
        }
        default:
            return;
        }
    }
}

void MixMaterialSelectBaseScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_MIX:
        // Back to 0 first, so updateEvent does not run the stages again while the connect scene is
        // coming up.
        _mixCheckState = 0;
        playSe(MIX_SOUND, false);
        setWorkLayerSlideFlg(false);
        setSubHeaderSlideFlg(false);
        changeConnectScene();
        return;
    case CONFIRM_UNIT_CAUTION:
        // The held unit is added only now, and cleared afterwards so a later answer cannot add it
        // again.
        addUnitMaterial(_cautionUnit);
        _cautionUnit = nullptr;
        afterChange();
        return;
    case CONFIRM_ALL_SELECT_CAUTION:
        return;
    default:
        // The stage's own question is answered, so mixCheck resumes with the next: a yes at stage
        // 1 leads to stage 2.
        _mixCheckState = _mixCheckState >= 4 ? 0 : _mixCheckState + 1;
        return;
    }
}

void MixMaterialSelectBaseScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_UNIT_CAUTION) _cautionUnit = nullptr;
    // Any refusal ends the whole sequence; the next press of the button starts again at stage 1
    // and repeats its questions.
    _mixCheckState = 0;
}

// ---------------------------------------------------------------- item cells

void MixMaterialSelectBaseScene::createAddList(int tab) {
    // Items appear on tab 0 and on the item tab; elsewhere the list stays empty. Its order
    // matters, since item cells are mapped to it by position.
    _itemList.clear();
    if (tab != 0 && tab != TAB_ITEM) return;
    for (UserItemInfo* item : UserItemInfoList::shared()->getReinforcementItemList()) _itemList.pushBack(item);
}

void MixMaterialSelectBaseScene::filterBtnAction(int tab) {
    createAddList(tab);
    updateOperationBtn(tab);
}

void MixMaterialSelectBaseScene::addRearListDraw(int index, int cell) {
    if (index < 0 || index >= static_cast<int>(_itemList.size())) return;
    UserItemInfo* item = _itemList.at(static_cast<size_t>(index));
    const Rect r = getUnitThumRect(cell);
    // Grid rectangles include the top offset, the layer's coordinates do not, so it is taken off
    // here and in drawCountBatch.
    const float y = r.origin.y - getTopOffset();
    // Item 2001 gets the key "2001itemList". drawCountBatch builds the same text to find the count
    // label, so the two have to stay alike.
    const std::string key = std::to_string(item->getItemId()) + "itemList";
    GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 0, r.origin.x, y, r.size.width, r.size.height,
                                    THUMB_TAG_BASE + cell, key, item);
    getUICacheList()->setIsVisible(key, true);
    drawQBUpMark(key, TYPE_ITEM, item->getItemId(), 0, 0, r.origin.x, y, r.size.width, r.size.height);
    GameLayer* layer = getLayer(LIST_LAYER);
    // A label of the same name is removed first, because a redraw would otherwise lay a second
    // text over the old one.
    const auto label = [&](const std::string& name, const std::string& text, float x, float at, int align) {
        if (layer)
            if (Node* old = layer->getChildByName(name)) old->removeFromParent();
        StringLabel* l = StringLabel::set(LIST_LAYER, text, x, at, kWhite, align, kFontSize);
        if (l) {
            l->setName(name);
            l->setLocalZOrder(kBadgeZ);
        }
        return l;
    };
    if (StringLabel* count = label(key + ":item_num", std::to_string(item->getPossessionCnt()), r.getMaxX() - 4, y + 14,
                                   kAlignRight))
        count->setVisible(!findItemMaterial(item->getItemId()));
    if (const ElementItemMst* mst = ElementItemMstList::shared()->getObject(item->getItemId()))
        label(key + ":name", mst->getAbbrName(), r.origin.x, y + r.size.height + 12, kAlignLeft);
}

void MixMaterialSelectBaseScene::drawUnitInfo(UserUnitInfo* unit, float x, float y, float width, float height,
                                              const std::string& cacheKey, bool summoner) {
    UnitListBaseScene::drawUnitInfo(unit, x, y, width, height, cacheKey, summoner);
    // Summoner cells get no mark.
    if (unit && !summoner)
        drawQBUpMark(cacheKey, TYPE_UNIT, unit->getUnitID(), unit->getTotalExp(), unit->getTotalQbExp(), x, y, width,
                     height);
}

void MixMaterialSelectBaseScene::drawQBUpMark(const std::string& key, int kind, int id, int totalExp,
                                              int totalSkillExp, float x, float y, float width, float height) {
    const Yields gives = yieldsOf(kind, id, totalExp, totalSkillExp);
    // A certain skill gain shows the green label, a mere chance the yellow one, and with neither
    // no mark is drawn.
    const char* frame = gives.skillExp > 0      ? "c_label_green22_qbup.png"
                        : gives.skillChance > 0 ? "c_label_yellow22_qbup.png"
                                                : nullptr;
    if (!frame) return;
    // The two looks have separate cache names, so a cached yellow sign is not taken for a green
    // one.
    const char* name = gives.skillExp > 0 ? "qb_up2" : "qb_up1";
    GameSprite* sign = getCacheSprite(key, name);
    if (!sign) {
        sign = GameSprite::createWithSpriteFrameName(frame);
        if (!sign) return;
        sign->setAnchorPoint(Vec2(0.5f, 0));
        LayerManager::getInstance()->addSprite(LIST_LAYER, sign, x + width / 2, y + height, kQbUpZ);
        setCacheSprite(key, name, sign);
        // Added to the flashing list only when the sign is made; a cached sign just gets its place
        // and visibility again and does not enter the list twice.
        if (auto* flashing = getAnimeFlashList()) flashing->pushBack(sign);
    }
    sign->setPositionUI(x + width / 2, y + height);
    sign->setVisible(true);
}

// ---------------------------------------------------------------- badges

void MixMaterialSelectBaseScene::drawCountBatch() {
    GameLayer* layer = getLayer(LIST_LAYER);
    if (!layer) return;
    // Removing one material shifts the numbers of those after it, so all badges are taken away and
    // made anew.
    for (const std::string& name : _badgeKeys)
        if (Node* old = layer->getChildByName(name)) old->removeFromParent();
    _badgeKeys.clear();
    // An item's owned count gives way to its chosen count while it is a material.
    for (UserItemInfo* item : _itemList)
        if (Node* count = layer->getChildByName(std::to_string(item->getItemId()) + "itemList:item_num"))
            count->setVisible(!findItemMaterial(item->getItemId()));
    const Units& units = getUnitListEntries();
    const int first = addFirstListNum();
    int position = 0;
    for (UserMaterialInfo* m : materials()) {
        // Counted before the cell is looked up, so a material hidden by the current tab keeps its
        // number: with the second of three out of sight, the badges read 1 and 3.
        ++position;
        int cell = -1;
        if (m->getCommonType() == TYPE_UNIT) {
            for (size_t i = 0; i < units.size(); ++i)
                if (units.at(i)->getUserUnitID() == m->getUserID()) cell = first + static_cast<int>(i);
        } else {
            for (size_t i = 0; i < _itemList.size(); ++i)
                if (_itemList.at(i)->getItemId() == m->getTargetID())
                    cell = first + static_cast<int>(units.size() + i);
        }
        if (cell < 0) continue;
        const Rect r = getUnitThumRect(cell);
        const float y = r.origin.y - getTopOffset();
        const std::string name = "mix_badge_" + std::to_string(position);
        if (StringLabel* badge = StringLabel::set(LIST_LAYER, std::to_string(position), r.origin.x + 4, y + 14, kOrange,
                                                  kAlignLeft, kFontSize)) {
            badge->setName(name);
            badge->setLocalZOrder(kBadgeZ);
            _badgeKeys.push_back(name);
        }
        if (m->getCommonType() == TYPE_ITEM) {
            // The count label is a second child with its own name, recorded in _badgeKeys as well
            // so that the next call removes it too.
            const std::string countName = name + "_count";
            if (StringLabel* count = StringLabel::set(LIST_LAYER, std::to_string(m->getPossessionCnt()),
                                                      r.getMaxX() - 4, y + r.size.height - 14, kWhite, kAlignRight,
                                                      kFontSize)) {
                count->setName(countName);
                count->setLocalZOrder(kBadgeZ);
                _badgeKeys.push_back(countName);
            }
        }
    }
}

// ---------------------------------------------------------------- operation area

void MixMaterialSelectBaseScene::drawMixFrame() {
    // These pictures do not change with the choice, so they are placed only once; drawMixExp
    // refreshes the changing parts.
    if (_frameDrawn) return;
    _frameDrawn = true;
    placeFramePicture(OPE_LAYER, "function_plate.png", "ope_info_frame", 8);
    placeFramePicture(OPE_LAYER, "c_label_yellow22_necessary_zod.png", "sell_zod_cap", 0);
    placeFramePicture(OPE_LAYER, "txt_getexp.png", "get_exp_cap", 0);
    placeFramePicture(OPE_LAYER, "unit_status_next.png", "next_level_cap", 0);
    drawBaseThumbnail(OPE_LAYER, getCacheLayout("base_unit_thum"), BASE_THUM_TAG, "base_thum_cap", Vec2(0, 0));
}

void MixMaterialSelectBaseScene::drawMixExp() {
    const MixReachInfo* info = _reachInfo.get();
    const int zod = UserPointInfoList::shared()->getZod();
    // Equal amounts are enough: 500 zod cover a cost of 500.
    const bool covered = zod >= info->getMixCost();
    const bool max = info->getMaxLevelFlg();

    SpriteButton* button = getCacheSpriteButton(CACHE_KEY, "select_btn");
    // Made on the first call and then taken from the cache; later calls only change whether it can
    // be pressed.
    if (!button) {
        if (const LayoutCache* at = getCacheLayout("select_btn")) {
            button = SpriteButton::createWithSpriteFrameName(OPE_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                             MIX_BUTTON_TAG, "btn_middle1.png",
                                                             "btn_middle_label_synthesis.png", "btn_middle2.png",
                                                             "btn_middle_label_synthesis.png");
            if (button) setCacheSpriteButton(CACHE_KEY, "select_btn", button);
        }
    }
    if (button) button->setIsEnable(covered && getMaterialCount() > 0);
    GameSprite* shortMoney = getCacheSprite(CACHE_KEY, "short_money");
    if (!shortMoney) {
        if (const LayoutCache* at = getCacheLayout("no_money")) {
            shortMoney = GameSprite::createWithSpriteFrameName("unit_nozod_label.png");
            if (shortMoney) {
                shortMoney->setAnchorPoint(Vec2(0, 1));
                LayerManager::getInstance()->addSprite(OPE_LAYER, shortMoney, at->rect.origin.x, at->rect.origin.y, 1);
                setCacheSprite(CACHE_KEY, "short_money", shortMoney);
            }
        }
    }
    if (shortMoney) shortMoney->setVisible(!covered);

    GameLayer* layer = getLayer(OPE_LAYER);
    // Replaces the text by removing the old label and setting a new one under the same name. If
    // the control is missing, the old label still goes and nothing takes its place.
    const auto label = [&](const char* name, const char* control, const std::string& text, const Color3B& colour) {
        if (layer)
            if (Node* old = layer->getChildByName(name)) old->removeFromParent();
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        if (StringLabel* l = StringLabel::set(OPE_LAYER, text, at->rect.origin.x, at->rect.getMidY(), colour,
                                              kAlignLeft, kFontSize))
            l->setName(name);
    };
    label("mix_zod", "sell_zod_value", std::to_string(info->getMixCost()), kWhite);
    label("get_exp", "get_exp_value", std::to_string(info->getExp()), kWhite);
    label("level_label", "after_unit_level", std::to_string(info->getReachLevel()), max ? kOrange : kWhite);
    const int reach = info->getReachLevel();
    const bool sameLevel = reach == getCurrentLv();
    // At the starting level the remainder is the base, at a higher one the full need. With 60
    // remaining and 30 gained it shows 30; at the end it shows dashes, since the surplus is then
    // -1.
    label("next_exp", "next_level_exp",
          max ? std::string(kNoStatus)
              : std::to_string((sameLevel ? getRestExp() : getNeedExp(reach)) - info->getSurplusExp()),
          kWhite);
    if (layer)
        if (Node* old = layer->getChildByName("unit_lv_cap")) old->removeFromParent();
    if (const LayoutCache* at = getCacheLayout("unit_lv_cap")) {
        if (GameSprite* cap = GameSprite::createWithSpriteFrameName(max ? "txt_lv_orange.png" : "txt_lv.png")) {
            cap->setAnchorPoint(Vec2(0, 1));
            cap->setName("unit_lv_cap");
            LayerManager::getInstance()->addSprite(OPE_LAYER, cap, at->rect.origin.x, at->rect.origin.y, 1);
        }
    }

    float percent = max ? 100 : getRestExpPer();
    const int need = getNeedExp(reach);
    // Without any gain the bar keeps the unit's present state. Otherwise the held experience
    // counts only at the starting level, the same rule as in checkReachLevel.
    if (!max && need > 0 && info->getExp() > 0)
        percent = CommonUtils::getPercent(static_cast<float>(need),
                                          static_cast<float>(info->getSurplusExp() + (sameLevel ? getCurrentExp() : 0)));
    // The bar is made once its layout and both textures are there; until then each call tries
    // again.
    if (!_expBar) {
        const LayoutCache* at = getCacheLayout("unit_exp_bar");
        Texture2D* base = CommonUtils::getTextureForCpk(kExpBase);
        Texture2D* fill = CommonUtils::getTextureForCpk(kExpFill);
        if (at && base && fill) {
            _expBar = ProgressBar::create(at->rect.origin.x, at->rect.origin.y, OPE_LAYER, 5, percent,
                                          GameSprite::init(base), GameSprite::init(fill));
            if (_expBar) _expBar->setBaseSize(at->rect.size.width, at->rect.size.height);
        }
    }
    if (_expBar) _expBar->setPercent(percent);
}

void MixMaterialSelectBaseScene::updateOperationBtn(int tab) {
    const bool none = getMaterialCount() == 0;
    // The button has two looks, choose all and clear; onTouchEnded decides by the same count, so
    // label and action agree.
    const char* label = none ? "btn_short_label_maximumchoice.png" : "unit_txt_clear.png";
    const std::string name = std::string("all_select_btn:") + label;
    // Both looks are hidden and disabled first, because they lie at the same place and share one
    // touch tag.
    for (const char* look : {"all_select_btn:btn_short_label_maximumchoice.png", "all_select_btn:unit_txt_clear.png"}) {
        if (SpriteButton* b = getCacheSpriteButton(CACHE_KEY, look)) {
            b->setIsVisible(false);
            b->setIsEnable(false);
        }
    }
    SpriteButton* button = getCacheSpriteButton(CACHE_KEY, name);
    if (!button) {
        const LayoutCache* at = getCacheLayout("all_select_btn");
        if (!at) return;
        button = SpriteButton::createWithSpriteFrameName(OPE_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                         OPE_BUTTON_TAG, "btn_short_red1.png", label,
                                                         "btn_short2.png", label);
        if (!button) return;
        setCacheSpriteButton(CACHE_KEY, name, button);
    }
    button->setIsVisible(true);
    // On the item tab choosing all is disabled, as allSelect walks the units only. Clearing stays
    // possible on every tab.
    button->setIsEnable(!none || tab != TAB_ITEM);
}

// ---------------------------------------------------------------- scene

void MixMaterialSelectBaseScene::loadFiles() {
    UnitListBaseScene::loadFiles();
    GameUtils::groupBindCpkAsync("item", false);
    GameUtils::groupBindWait();
}

void MixMaterialSelectBaseScene::initialize() {
    setIsReadyEvoMark(true);
    // The grid's own layouts (with the thumbnail offset) come with the base;
    // the operation area keeps to the screen's bottom, the grid ends above it.
    loadBottomLayout(LAYOUT_MIX);
    loadLayoutSetOffset(LAYOUT_UNIT_INFO, "mix_unit_info_offset");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // Units selected before the screen opened become materials at once; ids that the player's list
    // no longer knows are skipped.
    for (const std::string& id : UserState::shared()->getSelectUserUnitList())
        if (UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id)) addUnitMaterial(unit);
    // Needed before the base draws its cells, because the masks ask the preview whether a unit
    // still gives anything.
    updateReachInfo();
    UnitListBaseScene::initialize();
    createAddList(getSelectTab());
    // The item list was filled after the base set up its grid, so the cells are drawn again with
    // the items behind the units.
    redrawUnitList();
    // Restores the place that onSceneInvisible stored under the same scene id.
    if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(UserState::shared()->getScrollPosition(getMySceneID()));
    drawMixFrame();
    drawMixExp();
    updateOperationBtn(getSelectTab());
    drawCountBatch();
}

void MixMaterialSelectBaseScene::initSubHeader() {
    baseSubHeader(getText("UNIT_MIX_MATERIAL_SELECT_TITLE"));
}

void MixMaterialSelectBaseScene::onSceneVisible() {
    // Initialised already: back from a pushed scene, where a favourite may have changed.
    const bool again = isInitialized();
    // Favourites and parties may have changed on another screen. The count of -1 can never match a
    // real one, so the count reason is asked again too.
    _permitCache.clear();
    _minimumCount = -1;
    UnitListBaseScene::onSceneVisible();
    if (again) {
        bool removed = false;
        for (UserMaterialInfo* m : materials()) {
            if (m->getCommonType() != TYPE_UNIT) continue;
            const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(m->getUserID());
            // A unit made a favourite in the meantime may no longer be used up, so it leaves the
            // materials before anything is drawn.
            if (unit && unit->getFavorite() != 0) {
                removeMaterial(m);
                removed = true;
            }
        }
        if (removed) {
            updateReachInfo();
            _isRedraw = true;
        }
    }
    // Cells are redrawn before afterChange, which puts badges and masks on top of them.
    if (_isRedraw && isInitialized()) {
        redrawUnitList();
        afterChange();
    }
    _isRedraw = false;
}

void MixMaterialSelectBaseScene::onSceneInvisible() {
    UnitListBaseScene::onSceneInvisible();
    if (const GameLayer* list = getLayer(LIST_LAYER))
        UserState::shared()->setScrollPosition(getMySceneID(), list->getRealPosition());
}

void MixMaterialSelectBaseScene::updateEvent() {
    UnitListBaseScene::updateEvent();
    // Stage 0 means that no fusion has been asked for.
    if (_mixCheckState != 0) mixCheck();
}

void MixMaterialSelectBaseScene::touchSortFilterBtn() { pushSortFilterScene(2, 8); }

void MixMaterialSelectBaseScene::touchLongUnitThum(int index) {
    // The same cell arithmetic as in touchUnitThum: below 0 are the leading cells, from the number
    // of units on the items.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex >= static_cast<int>(units.size())) {
        // The item detail page is not part of this screen yet.
        ENGINE_LOGI(kTag, "long press on item cell %d", listIndex - static_cast<int>(units.size()));
        return;
    }
    if (listIndex < 0) return;
    playOkSe();
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // The detail page gets the list as shown here and the unit's place in it, so the index must
    // not include the leading cells.
    if (UnitDetailStepScene* detail = pushUnitDetailScene(8, unit, 1, true)) detail->createSlideList(listIndex, units);
    logPushUnitInfo(unit);
}

void MixMaterialSelectBaseScene::onTouchEnded(Touch* touch, Event* event) {
    // The two buttons of the operation area are handled first and return, so the list's own touch
    // handling does not also see the touch; the common scene handling is called directly instead.
    if (touch && isTouchTag(touch, OPE_LAYER, MIX_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        playOkSe();
        isMix();
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, OPE_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        if (getMaterialCount() == 0) {
            // The tab is tested again, matching the state that updateOperationBtn gave the button.
            if (getSelectTab() != TAB_ITEM) allSelect();
        } else {
            clearList();
        }
        return;
    }
    UnitListBaseScene::onTouchEnded(touch, event);
}

bool MixMaterialSelectBaseScene::onTouchLong(Touch* touch, Event* event) {
    if (touch && isTouchTag(touch, OPE_LAYER, BASE_THUM_TAG)) {
        GameScene::onTouchLong(touch, event);
        playOkSe();
        // The scroll position is stored before the detail page is pushed over the list.
        saveLayerScrollPos();
        pushBaseDetail();
        return true;
    }
    return UnitListBaseScene::onTouchLong(touch, event);
}
