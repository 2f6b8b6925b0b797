#include "battle/view/BattleUtils.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/BattleGroupMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "nodes/Sprite.h"
#include "nodes/DrawNode.h"
#include "nodes/SpriteBatchNode.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

namespace {

struct NameColor {
    int type;
    engine::Color3B color;
};
const NameColor kNameColors[] = {
    {0, engine::Color3B(253, 126, 117)}, {1, engine::Color3B(253, 126, 117)}, {2, engine::Color3B(151, 200, 255)},
    {3, engine::Color3B(187, 253, 155)}, {4, engine::Color3B(253, 241, 199)}, {5, engine::Color3B(220, 234, 245)},
    {6, engine::Color3B(223, 204, 250)},
};
const engine::Color3B kOtherNameColor(204, 204, 204);

const char* const kXqbIconFrames[] = {"xqb_icon_sword.png", "xqb_icon_rush.png", "xqb_icon_chain.png"};

// Where the entries of an effect text go, by kind; kind 5 also pins the
// rectangles of it and every later entry.
struct EffectKind {
    int kind;
    int layerOffset;  // added to the caller's layer offset, unless absolute
    bool absoluteLayer;
    int z;
    bool fixedRect;
};
const EffectKind kEffectKinds[] = {
    {2, 3, false, 80, false},
    {3, 14, false, 2000, false},
    {4, 12, false, 2000, false},
    {5, 31, true, 2000, true},
};
const EffectKind kOtherEffectKind{0, 7, false, 2000, false};
constexpr int kBgEffectOff = -1;
constexpr int kBgEffectOn = -2;

const EffectKind& effectKindOf(int kind) {
    for (const EffectKind& k : kEffectKinds) {
        if (k.kind == kind) return k;
    }
    return kOtherEffectKind;
}

BattleManager* currentManager() { return BattleState::shared()->getBattleManager(); }

SSAnime* playGuard(const char* animation, float x, float y, int delay) {
    SSAnime* player = GameUtils::createEffectSpriteStudioPermitMultiple(
        BattleUtils::GUARD_PACKAGE, animation, x, y, BattleUtils::GUARD_LAYER, BattleUtils::GUARD_Z, 1, delay, 1.0f);
    if (player) {
        player->setPlayEndCallback([](ss::Player* ended) {
            SSAnimeList::shared()->removeAnime(static_cast<SSAnime*>(ended));
            LayerManager::getInstance()->removeChild(ended, true);
        });
    }
    return player;
}

}  // namespace

engine::Color3B BattleUtils::getNameColor(int type) {
    for (const NameColor& row : kNameColors) {
        if (row.type == type) return row.color;
    }
    return kOtherNameColor;
}

float BattleUtils::getDispPercent(float max, float value) {
    if (!(max > 0)) return 0.0f;
    const float percent = CommonUtils::getPercent(max, value);
    if (!(percent > 0)) return 0.0f;
    return std::min(percent, 100.0f);
}

int BattleUtils::getSkillGaugeValue(BattleUnit* unit) {
    if (!unit) return 0;
    // Each stage is held to 0..100: a cost of 0 would make the quotient
    // infinite, and its truncation undefined.
    return int(int(getDispPercent(float(unit->getSkillCost()), float(unit->getNowSkillGage()))) +
               getDispPercent(float(unit->getExtraSkillCost()), float(unit->getNowExtraSkillGage())));
}

bool BattleUtils::getIconCellRect(int index, float sheetWidth, int cellWidth, int cellHeight, engine::Rect& out) {
    if (index < 0 || cellWidth <= 0 || cellHeight <= 0) return false;
    const int perRow = static_cast<int>(sheetWidth) / cellWidth;
    // A sheet narrower than one cell holds no cell at all.
    if (perRow <= 0) return false;
    out = engine::Rect(static_cast<float>(index % perRow * cellWidth), static_cast<float>(index / perRow * cellHeight),
                       static_cast<float>(cellWidth), static_cast<float>(cellHeight));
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

engine::Sprite* BattleUtils::getBadStateIcon(engine::SpriteBatchNode* batch, int id) {
    if (!batch || !batch->getTexture() || id < 1) return nullptr;
    const float size = static_cast<float>(BATCH_ICON_SIZE);
    return engine::Sprite::createWithTexture(batch->getTexture(),
                                             engine::Rect(static_cast<float>(id - 1) * size, 0, size, size));
}

const char* BattleUtils::getXQBIconFrameName(int type) {
    if (type < 1 || type > static_cast<int>(sizeof(kXqbIconFrames) / sizeof(kXqbIconFrames[0]))) return nullptr;
    return kXqbIconFrames[type - 1];
}

GameSprite* BattleUtils::createXQBIcon(int type) {
    const char* name = getXQBIconFrameName(type);
    return name ? GameSprite::createWithSpriteFrameName(name) : nullptr;
}

GameSprite* BattleUtils::createFingerAnim(int layer, int z, float x, float y) {
    GameSprite* finger = GameSprite::createWithSpriteFrameName(FINGER_FRAME);
    if (!finger) return nullptr;
    finger->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(layer, finger, x, y, z);
    createSelectIconAction(finger);
    return finger;
}

void BattleUtils::createSelectIconAction(engine::Node* sprite) {
    if (!sprite) return;
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(0.5f, engine::Vec2(0, -10)),
                                  engine::MoveBy::create(0.5f, engine::Vec2(0, 10))})));
}

SSAnime* BattleUtils::createGuradCommondEffect(float x, float y) { return playGuard("guard_command/anime", x, y, 0); }

SSAnime* BattleUtils::createGuradEffect(float x, float y, int delay) { return playGuard("guard/anime", x, y, delay); }

// --- points

engine::Vec2 BattleUtils::getUnitMiniHpBarPoint(BattleUnit* unit) {
    if (!unit) return engine::Vec2();
    const engine::Rect& r = unit->getTargetTouchRect();
    const engine::Vec2 o = unit->getHpDispOffset();
    return engine::Vec2(r.origin.x + r.size.width / 2 - 50 + o.x, r.origin.y + r.size.height + o.y);
}

engine::Vec2 BattleUtils::getUnitBuffIconPoint(BattleUnit* unit) {
    if (!unit) return engine::Vec2();
    const engine::Rect r = unit->getDefaultTargetTouchRect();
    const engine::Vec2 o = unit->getBuffIconDispOffset();
    return engine::Vec2(r.origin.x + r.size.width / 2 + o.x, r.origin.y + o.y);
}

engine::Vec2 BattleUtils::getMovePositionWithSingleTarget(BattleUnit* attacker, BattleUnit* target) {
    if (!attacker || !target) return engine::Vec2();
    const float reach = target->getAnimeWidth() / 2 + (attacker->getAnimeWidth() / 2 - 8);
    const engine::Vec2 m = attacker->getMoveOffset();
    const float x = target->getLineNum() < attacker->getLineNum() ? target->getX() - reach - m.x
                                                                   : target->getX() + reach + m.x;
    const int top = static_cast<int>(target->getY() - target->getAnimeHeight() / 4);
    const int y = GameUtils::getBattleRandom(top, static_cast<int>(target->getY()));
    return engine::Vec2(x, static_cast<float>(y) + m.y);
}

engine::Vec2 BattleUtils::getMovePositionWithMultiTarget(const engine::Rect& f) {
    return engine::Vec2(f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2 + MULTI_TARGET_DROP);
}

engine::Vec2 BattleUtils::getMovePositionWithMultiTarget() {
    BattleManager* manager = currentManager();
    return getMovePositionWithMultiTarget(manager ? manager->getFieldRect() : engine::Rect());
}

bool BattleUtils::isUnitFrontOrBack(BattleUnit* unit, BattleUnit* other, int row) {
    if (!unit || !other || !other->getMyParty()) return false;
    const std::vector<BattleUnit*> units = other->getMyParty()->getBattleUnitAppointRow(unit, row);
    return std::find(units.begin(), units.end(), other) != units.end();
}

// --- special battles

void BattleUtils::initSpBattleEntryParty(MissionBattleManager* manager, const BattleSpInfoMst* info, bool flag) {
    if (!manager || !info) return;
    switch (info->getSpInfoType()) {
        case SP_KIND_NPC:
            manager->addPlayerPartyNpc(info->getSpInfo(), !flag);
            break;
        case SP_KIND_PLAYER:
            manager->addPlayerParty(info->getSpInfo(), !flag);
            break;
        case SP_KIND_MONSTER:
            manager->addMonsterParty(info->getSpInfo());
            break;
        default:
            break;
    }
}

void BattleUtils::setSpBattlePartyPosition(MissionBattleManager* manager, const BattleSpInfoMst* info) {
    if (!manager || !info) return;
    const int kind = info->getSpInfoType();
    BattleParty* party = nullptr;
    if (kind == SP_KIND_MONSTER) {
        party = manager->getPlayerPartyList() ? manager->getPlayerPartyList()->getBattleParty(0) : nullptr;
    } else if (kind == SP_KIND_NPC || kind == SP_KIND_PLAYER) {
        party = manager->getEnemyPartyList() ? manager->getEnemyPartyList()->getBattleParty(0) : nullptr;
    }
    if (party) party->setDispFieldRectState(SP_DISP_STATE);
}

void BattleUtils::initSpBattleMoveParty(MissionBattleManager* manager, const BattleSpInfoMst* info) {
    if (!manager || !info) return;
    setSpBattlePartyPosition(manager, info);
    const int kind = info->getSpInfoType();
    BattleParty* players = manager->getPlayerPartyList() ? manager->getPlayerPartyList()->getBattleParty(0) : nullptr;
    BattleParty* enemies = manager->getEnemyPartyList() ? manager->getEnemyPartyList()->getBattleParty(0) : nullptr;
    constexpr int kPositions = 6;
    if (kind == SP_KIND_MONSTER) {
        for (int i = 0; players && i < kPositions; ++i) {
            BattleUnit* u = players->getBattleUnitWithPosition(i);
            if (!u) continue;
            const engine::Rect r = players->getUnitRectSpBattle(i, SP_DISP_STATE);
            u->setDefaultX(r.origin.x + r.size.width / 2);
            u->setDefaultY(r.origin.y + r.size.height);
            u->initMoveSpBattlePosition(true);
        }
        for (int i = 0; enemies && i < kPositions; ++i) {
            BattleUnit* u = enemies->getBattleUnitWithPosition(i);
            if (!u) continue;
            u->setDefaultX(std::trunc(u->getDefaultX() / 2));
            u->setDefaultY(std::trunc(u->getDefaultY()));
            u->initMoveSpBattlePosition(false);
        }
    } else if (kind == SP_KIND_NPC || kind == SP_KIND_PLAYER) {
        for (int i = 0; enemies && i < enemies->getCount(); ++i) {
            BattleUnit* u = enemies->getBattleUnitWithPosition(i);
            if (!u) continue;
            u->setDefaultX(std::trunc(u->getDefaultX() + SP_ENEMY_SHIFT));
            u->setDefaultY(std::trunc(u->getDefaultY()));
            u->initMoveSpBattlePosition(true);
        }
    }
    manager->setPlayerTouchTag();
    manager->setEnemyTouchArea();
}

// --- effect-group texts

std::vector<BattleUtils::EffectStep> BattleUtils::readBattleEffect(const std::string& text, int frameOffset,
                                                                  int layerOffset, engine::Rect placement,
                                                                  engine::Rect area) {
    std::vector<EffectStep> steps;
    if (text.empty() || text == "0") return steps;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        if (fields.size() < 2) continue;
        const int kind = CommonUtils::toInt(fields[0]);
        EffectStep step;
        // Text values reach the ends of int: the difference is taken wide and clamped.
        const long long delay = static_cast<long long>(CommonUtils::toInt(fields[1])) - frameOffset;
        step.delay = static_cast<int>(std::clamp<long long>(delay, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
        if (kind == kBgEffectOff || kind == kBgEffectOn) {
            step.action = kind == kBgEffectOff ? EffectStep::BG_OFF : EffectStep::BG_ON;
            steps.push_back(step);
            continue;
        }
        // Every other kind names a group.
        if (fields.size() < 3) continue;
        const EffectKind& k = effectKindOf(kind);
        if (k.fixedRect) {
            placement = engine::Rect(CommonUtils::getGameCanvasWidth() / 2.0f, FIXED_EFFECT_Y, 1, 1);
            area = placement;
        }
        step.layer = k.absoluteLayer ? k.layerOffset : layerOffset + k.layerOffset;
        step.group = CommonUtils::toInt(fields[2]);
        step.z = k.z;
        step.placement = placement;
        step.area = area;
        steps.push_back(step);
    }
    return steps;
}

void BattleUtils::playBattleEffect(BattleUnit* unit, BattleUnit* target, const std::string& text, int frameOffset,
                                   int layerOffset) {
    if (!target) return;
    BattleManager* manager = currentManager();
    const engine::Rect area = manager ? manager->getPartyFieldRect(target->getMyParty()) : engine::Rect();
    const bool flip = unit && unit->getAnime() && unit->getAnime()->getIsFlipX();
    for (const EffectStep& s : readBattleEffect(text, frameOffset, layerOffset, target->getEffectDispRect(), area)) {
        if (s.action == EffectStep::GROUP) {
            GameUtils::playEffectWithGroupID(s.layer, s.group, s.placement, s.area, s.delay, s.z, flip);
        } else if (manager && s.action == EffectStep::BG_OFF) {
            manager->setBgEffectOffTimer(s.delay);
        } else if (manager) {
            manager->setBgEffectOnTimer(s.delay);
        }
    }
}

// --- thumbnails

std::vector<engine::Vec2> BattleUtils::getThumHexagon(float x, float y, float r) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 6; ++i) {
        const double theta = i * M_PI / 3;
        // The flat corners sit a little in, the slanted ones a little out.
        const bool flat = i == 0 || i == 3;
        const float kx = flat ? 0.97f : 1.02f;
        const float ky = flat ? 1.01f : 0.99f;
        points.emplace_back(x + static_cast<float>(std::cos(theta)) * r * kx,
                            y + static_cast<float>(std::sin(theta)) * r * ky);
    }
    return points;
}

GameClippingNode* BattleUtils::createBattleUnitThum(int layer, int z, float x, float y, float /*scale*/,
                                                    engine::Node* frame, engine::Node* image) {
    if (!frame || !image) return nullptr;
    const float r = frame->getContentSize().height * frame->getScaleY() / 2;
    const engine::Size size = image->getContentSize();
    if (size.width > 0) image->setScaleX(2 * r / size.width);
    if (size.height > 0) image->setScaleY(2 * r / size.height);
    image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    image->setPosition(Coord::UItoCCS(engine::Vec2(x, y)));
    return GraphicUtils::createClipSpriteWithPolygon(layer, z, image,
                                                     GraphicUtils::getPolygonNode(getThumHexagon(x, y, r)));
}

GameClippingNode* BattleUtils::createMonsterUnitThum(int layer, int z, float x, float y, float /*scale*/,
                                                     engine::Node* /*frame*/, engine::Node* image) {
    if (!image) return nullptr;
    image->setPosition(Coord::UItoCCS(engine::Vec2(x, y - STRIP_IMAGE_RISE)));
    return GraphicUtils::clipSpriteWithQuadrangle(layer, z - 1, image, engine::Vec2(x, y),
                                                  engine::Vec2(x + STRIP_WIDTH, y),
                                                  engine::Vec2(x + STRIP_WIDTH, y + STRIP_HEIGHT),
                                                  engine::Vec2(x, y + STRIP_HEIGHT));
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
