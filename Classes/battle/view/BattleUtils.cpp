#include "battle/view/BattleUtils.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

bool BattleUtils::getIconCellRect(int index, float sheetWidth, int cellSize, engine::Rect& out) {
    if (index < 0 || cellSize <= 0) return false;
    const int perRow = std::max(1, static_cast<int>(sheetWidth) / cellSize);
    out = engine::Rect(static_cast<float>(index % perRow * cellSize), static_cast<float>(index / perRow * cellSize),
                       static_cast<float>(cellSize), static_cast<float>(cellSize));
    return true;
}

GameSprite* BattleUtils::createSkillIcon(int id) {
    engine::Texture2D* sheet = CommonUtils::getTextureForResourceCpk(SKILL_ICON_SHEET);
    engine::Rect cell;
    if (!sheet || !getIconCellRect(id, sheet->getContentSize().width, SKILL_ICON_SIZE, cell)) return nullptr;
    return GameSprite::init(sheet, cell);
}

GameSprite* BattleUtils::createSkillIcon(int id, int layer, int z, float x, float y) {
    GameSprite* icon = createSkillIcon(id);
    if (icon) LayerManager::getInstance()->addSprite(layer, icon, x, y, z);
    return icon;
}

engine::Sprite* BattleUtils::getBadStateIcon(int id) {
    // An id outside the table would make a negative cell.
    if (id < 1 || id > 19) return nullptr;
    engine::Texture2D* sheet = CommonUtils::getTextureForResourceCpk(BAD_STATE_ICON_SHEET);
    engine::Rect cell;
    if (!sheet || !getStateIconRect(id - 1, sheet->getContentSize().width, cell)) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithTexture(sheet, cell);
    if (icon) icon->setVisible(false);
    return icon;
}

// --- passive builders

namespace {

constexpr int kTypeLeader = 1;
constexpr int kTypeSphere = 2;
constexpr int kTypeGroup = 3;
constexpr int kTypeArms = 4;
constexpr int kTypeSphere61 = 5;
constexpr int kTypeGroup61 = 6;
constexpr int kTypeArms61 = 7;
// Gathered only for a leader, friend or guest (the only61 builders).
constexpr int kLeaderOnlyProcess = 61;

void addPassive(BattlePartyPassiveList& list, const PassiveSkillMst* p, int type, const std::string& userDisID) {
    BattleUtils::addBattlPassiveList(list, 0, 0, 0, p->getProcessID(), p->getProcessParamText(), type, userDisID);
}

// The passives of ids with a record, split by the process-61 rule.
void addPassives(BattlePartyPassiveList& list, const std::vector<int>& ids, bool only61, int type, int type61,
                 const std::string& userDisID) {
    for (int id : ids) {
        const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(id);
        if (!p) continue;
        const bool is61 = p->getProcessID() == kLeaderOnlyProcess;
        if (only61 && is61) addPassive(list, p, type61, userDisID);
        if (!only61 && !is61) addPassive(list, p, type, userDisID);
    }
}

}  // namespace

std::vector<int> BattleUtils::getPartyUnitIDList(const std::vector<BattleUnit*>& units) {
    std::vector<int> out;
    for (const BattleUnit* u : units) {
        if (u) out.push_back(u->getUnitID());
    }
    return out;
}

void BattleUtils::addBattlPassiveList(BattlePartyPassiveList& list, int parentID, int groupID, int priority,
                                      int processID, const std::string& processParam, int passiveType,
                                      const std::string& userDisID) {
    auto* p = new BattlePartyPassive();
    p->setParentID(parentID);
    p->setGroupID(groupID);
    p->setPriority(priority);
    p->setProcessID(processID);
    p->setProcessParam(processParam);
    p->setPassiveType(passiveType);
    p->setUseUserDisID(userDisID);
    list.addObject(p);
}

void BattleUtils::addBattlPassiveListLeader(BattlePartyPassiveList& list, const LeaderSkillMst* leaderSkill,
                                            const std::string& userDisID) {
    if (!leaderSkill) return;
    for (int id : leaderSkill->getPassiveSkillIDList()) {
        if (const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(id)) {
            addPassive(list, p, kTypeLeader, userDisID);
        }
    }
}

void BattleUtils::addBattlPassiveListEquip(BattlePartyPassiveList& list, const SphereItemMst* sphere, bool only61,
                                           const std::string& userDisID) {
    if (sphere) addPassives(list, sphere->getPassiveSkillIDList(), only61, kTypeSphere, kTypeSphere61, userDisID);
}

void BattleUtils::addBattlPassiveListArms(BattlePartyPassiveList& list, const ArmsSkillMst* armsSkill, bool only61,
                                          const std::string& userDisID) {
    if (armsSkill) addPassives(list, armsSkill->getPassiveSkillIDList(), only61, kTypeArms, kTypeArms61, userDisID);
}

void BattleUtils::addBattlPassiveListGroup(BattlePartyPassiveList& list, const std::vector<int>& groupIds,
                                           const std::vector<int>& unitIds, const std::vector<int>& sphereIds,
                                           int passiveType, int scope, bool only61, const std::string& userDisID) {
    for (int id : groupIds) {
        const PassiveSkillGroupMst* group = PassiveSkillGroupMstList::shared()->getObject(id);
        if (!group || group->getTargetKind() != scope || !isEnablePassive(group, unitIds, sphereIds)) continue;
        addPassives(list, group->getPassiveSkillList(), only61, passiveType, passiveType, userDisID);
    }
}

void BattleUtils::addBattlPassiveListExs(BattlePartyPassiveList& list, BattleUnit* unit,
                                         const std::vector<int>& unitIds, const std::vector<int>& sphereIds,
                                         int scope, bool only61, const std::string& userDisID) {
    if (!unit) return;
    const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
    if (!mst) return;
    addBattlPassiveListGroup(list, mst->getPassiveSkillGroupArray(), unitIds, sphereIds,
                             only61 ? kTypeGroup61 : kTypeGroup, scope, only61, userDisID);
}

void BattleUtils::addBattlPassiveListLeaderAdd(BattlePartyPassiveList& list, BattleUnit* unit,
                                               const std::vector<int>& unitIds, const std::vector<int>& sphereIds,
                                               bool skipSpheres, bool skipExtra, const std::string& userDisID) {
    if (!skipSpheres) {
        for (int id : sphereIds) {
            if (const SphereItemMst* s = SphereItemMstList::shared()->getObject(id)) {
                addBattlPassiveListEquip(list, s, true, userDisID);
            }
        }
    }
    if (!skipExtra) addBattlPassiveListExs(list, unit, unitIds, sphereIds, 1, true, userDisID);
    if (unit && unit->isSummonerFlg()) {
        for (int id : unit->getArmsSkillIDList()) {
            if (const ArmsSkillMst* a = ArmsSkillMstList::shared()->getObject(id)) {
                addBattlPassiveListArms(list, a, true, userDisID);
            }
        }
    }
}
