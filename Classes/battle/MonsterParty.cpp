/*
 * Builds the monster side of a battle from the battle group rows: the monsters of a wave, groups
 * added later, a mimic out of a treasure box and single reinforcements. The first three go through
 * entryMonsters, whose flags decide which set-up steps run there, while a reinforcement does its
 * whole set-up in its own method. Drop texts become drop items on the units on the way. Names come
 * last, because setMonsterName searches the party for monsters of the same name and so needs the
 * new units in it.
 */
#include "battle/MonsterParty.h"

#include <algorithm>

#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "common/CommonUtils.h"
#include "common/LogUtils.h"
#include "common/TextNumbers.h"
#include "master/BattleGroupMst.h"
#include "master/MonsterMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/TouchObject.h"

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLetterCount = 26;

// Type and rest arrive as text and are read as numbers, while the id stays text. The callers pass
// the bare pointer on and their reference ends with the statement, so the receiver has to keep its
// own reference or a copy.
engine::RefPtr<BattleUnitDropItem> dropOf(float percent, const std::string& type, const std::string& id,
                                          const std::string& rest) {
    return engine::adoptRef(
        new BattleUnitDropItem(percent, text_numbers::readInt(type), id, text_numbers::readInt(rest)));
}

// Current place, default place and node position are written together so that they start out
// equal.
void placeAt(MonsterUnit* unit, float x, float y) {
    unit->setX(x);
    unit->setY(y);
    unit->setDefaultX(x);
    unit->setDefaultY(y);
    unit->setPosition(x, y);
}

}  // namespace

// --- EnemyParty

bool EnemyParty::isMyTurn() { return BattleState::shared()->isMyTurn(2); }

std::vector<BattleUnit*> EnemyParty::getMyUnitList() {
    EnemyPartyList* list = BattleState::shared()->getEnemyPartyList();
    return list ? list->getBattleUnitList() : std::vector<BattleUnit*>();
}

std::vector<BattleUnit*> EnemyParty::getOtherUnitList() {
    PlayerPartyList* list = BattleState::shared()->getPlayerPartyList();
    return list ? list->getBattleUnitList() : std::vector<BattleUnit*>();
}

// --- waves

void MonsterParty::entry() { entry(BattleState::shared()->getBattleOrder()); }

// The row is found by the player's last mission and the wave number. Without one, the group ID is
// empty and no first attack is rolled.
void MonsterParty::entry(int wave) {
    const BattleGroupMst* group =
        BattleGroupMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID(), wave);
    entry(wave, group ? group->getBattleMonsterGroupID() : std::string(), group);
}

void MonsterParty::entry(int wave, const std::string& groupID, const BattleGroupMst* group) {
    (void)wave;
    // Cleared before the monsters are made; a clear after entryMonsters would also wipe anything
    // recorded during their set-up.
    BossMonsterInfo::shared()->clear();
    entryMonsters(groupID, true, false, false);
    // Both flags are reset first, so a wave without a group row does not inherit the first attack
    // of the wave before.
    _firstAttack = false;
    _firstAttackMsg = false;
    if (group) {
        _firstAttackRate = group->getFirstAttackRate();
        _firstAttack = GameUtils::judgeBattlePercent(_firstAttackRate);
        _firstAttackMsg = group->getFirstAttackMsgFlg();
    }
}

// Unlike a wave's entry, this leaves the boss info and the first attack result as they are.
void MonsterParty::addEntry(int groupID) { entryMonsters(std::to_string(groupID), true, true, false); }

// With added, the x is mirrored, the party number is 1 and drops are looked up under a shifted
// group order. With mimic, the mission drops, initialize, the move to the battle position and the
// naming are left out, because entryMimic does its own versions once the unit stands at the box.
void MonsterParty::entryMonsters(const std::string& groupID, bool init, bool added, bool mimic) {
    const engine::RefVector<BattleMonsterGroupMst> rows = BattleMonsterGroupMstList::shared()->getList(groupID);
    for (size_t k = 0; k < rows.size(); ++k) {
        const BattleMonsterGroupMst* row = rows.at(k);
        const MonsterMst* mst = MonsterMstList::shared()->getObject(row->getMonsterID());
        auto unit = engine::adoptRef(new MonsterUnit());
        const int monsterID = mst ? mst->getMonsterID() : row->getMonsterID();
        unit->setMonsterID(monsterID);
        unit->setMonsterDisID(monsterID);
        const std::vector<std::string> xy = CommonUtils::split(row->getPosition(), ",");
        float x = text_numbers::readFloat(xy[0]);
        const float y = xy.size() > 1 ? text_numbers::readFloat(xy[1]) : 0.0f;
        // An added group is placed from the right edge at half its x: on a canvas 640 wide, a row
        // with x 100 lands at 640 - 50 = 590.
        if (added) x = static_cast<float>(CommonUtils::getGameCanvasWidth()) - x / 2;
        placeAt(unit.get(), x, y);
        unit->setPartyPosition(static_cast<int>(k));
        unit->setBasePartyPosition(static_cast<int>(k));
        unit->setBaseLineNum(row->getLine());
        setDropItem(unit.get(), row->getAtkDrop());
        if (!mimic) setOnDeadItem(unit.get(), BattleState::shared()->getBattleOrder(), row->getGroupOrder(), added);
        if (mst) setZodDrop(unit.get(), mst->getMaxZodDrop(), mst->getZodDropCnt());
        unit->setGroupOrder(row->getGroupOrder());
        // Runs after the monster ID, place, line and drops are set, so initialize finds them
        // filled in.
        if (!mimic && init) {
            unit->initialize();
            unit->initMoveBattlePosition(added);
        }
        unit->setPartyNum(added ? 1 : 0);
        addBattleUnit(unit.get());
    }
    if (!mimic) setMonsterName();
}

// A unit whose isMoveBattlePosition is false holds the party back, unless it is a reinforcement.
// An empty party counts as ready.
bool MonsterParty::isReady() {
    for (BattleUnit* unit : getBattleUnitList()) {
        if (unit->isMoveBattlePosition()) continue;
        auto* monster = dynamic_cast<MonsterUnit*>(unit);
        if (!(monster && monster->getReinforcementFlg())) return false;
    }
    return true;
}

// --- reinforcements, mimics and changes

BattleUnit* MonsterParty::entryReinforcement(const std::string& groupID, int index, float x, float y, bool act) {
    const engine::RefVector<BattleMonsterGroupMst> rows = BattleMonsterGroupMstList::shared()->getList(groupID);
    // The index comes from a skill's text: a row that is not there enters nobody.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
    const BattleMonsterGroupMst* row = rows.at(static_cast<size_t>(index));
    // The count is taken before the unit joins, so it is the next free index: in a party of three
    // the newcomer gets position 3.
    return entryReinforcementWithMonsterID(row->getMonsterID(), getCount(), row->getLine(), x, y, act);
}

BattleUnit* MonsterParty::entryReinforcementWithMonsterID(int monsterID, int position, int line, float x, float y,
                                                          bool act) {
    auto unit = engine::adoptRef(new MonsterUnit());
    unit->setMonsterID(monsterID);
    unit->setMonsterDisID(monsterID);
    addBattleUnit(unit.get());
    placeAt(unit.get(), x, y);
    unit->setPartyPosition(position);
    unit->setBasePartyPosition(position);
    unit->setBaseLineNum(line);
    unit->initialize();
    unit->initMoveBattlePosition(false);
    // The unit joins a battle already running, so its battle and turn set-up is done here, in this
    // order.
    unit->initBattle();
    unit->initTurn();
    // The unit is already in the party, so its own order takes part in the maximum. With orders 1
    // and 2 present and none higher on the newcomer, it gets 3.
    unit->setGroupOrder(getMaxGroupOrder() + 1);
    unit->setDefaultPosition();
    unit->setPartyNum(getpartyNum());
    unit->setParentParty(this);
    // Comes after initTurn, so that the turn set-up cannot undo the ended action.
    if (!act) unit->forcedEndAction();
    const engine::Rect& rect = unit->getTargetTouchRect();
    // The touch area is registered under the base number plus the position, so two reinforcements
    // need different positions to be told apart.
    TouchObject::setTouchPoint(kReinforcementTouchKind, rect.origin.x, rect.origin.y, rect.size.width,
                               rect.size.height, kReinforcementTouchBase + position);
    unit->setReinforcementFlg(true);
    setMonsterName();
    // Refreshed after the naming, which may have added a letter to the name.
    unit->refreshMonsterPanel();
    return unit.get();
}

void MonsterParty::entryMimic(BattleTreasure* treasure) {
    if (!treasure) return;
    // The old count is the index of the first unit that entryMonsters appends. Only that unit is
    // set up as the mimic, and if the lookup gives no monster the method stops.
    const int before = getCount();
    entryMonsters(std::to_string(treasure->getMimicMonsterGroupID()), false, false, true);
    auto* unit = dynamic_cast<MonsterUnit*>(getBattleUnit(before));
    if (!unit) return;
    unit->setMimicFlg(true);
    setOnDeadItemMimic(unit, treasure);
    // Moves the unit from its row's place to the box before initialize and the move set-up run.
    placeAt(unit, treasure->getAnimeX(), treasure->getAnimeY());
    unit->initialize();
    setMonsterName();
    unit->initMoveBattlePosition(false);
}

// Turns the unit into another monster while it keeps its slot in the party. An unknown monster ID
// leaves it untouched, since the check comes before the first change. The name is the plain
// display name, as the lettering of setMonsterName is not run here.
void MonsterParty::changeMonster(MonsterUnit* unit, int monsterID, bool keep) {
    const MonsterMst* mst = MonsterMstList::shared()->getObject(monsterID);
    if (!unit || !mst) return;
    unit->removeAnime();
    unit->setMonsterID(monsterID);
    unit->setMonsterDisID(monsterID);
    unit->initialize(keep);
    unit->setPassiveList();
    unit->setMonsterName(mst->getMonsterDispName());
    unit->refreshMonsterPanel();
}

void MonsterParty::changeMonster(BattleUnit* unit, int monsterID) {
    changeMonster(dynamic_cast<MonsterUnit*>(unit), monsterID, true);
}

// --- drops

int EnemyParty::addHitDrops(BattleUnit* unit, const std::string& text) {
    // Counts the entries with fewer than three fields. They are skipped without stopping the rest,
    // and the caller decides how to report them.
    int shortEntries = 0;
    for (const std::string& entry : CommonUtils::parseList(text, ",")) {
        if (entry == ":::") continue;
        const std::vector<std::string> f = CommonUtils::split(entry, ":");
        if (f.size() < 3) {
            ++shortEntries;
            continue;
        }
        // The fields are percent, type, id and rest, with a missing rest read as 1: "25:1:300" is
        // a 25 percent drop of type 1, id 300, rest 1.
        unit->addDropItem(dropOf(text_numbers::readFloat(f[0]), f[1], f[2], f.size() > 3 ? f[3] : "1").get());
    }
    return shortEntries;
}

void MonsterParty::setDropItem(MonsterUnit* unit, const std::string& text) {
    // Logs the message once for each short entry, after the usable drops have been added.
    for (int i = addHitDrops(unit, text); i > 0; --i) LogUtils::errDebugDialogListAdd(kDropParamShortText);
}

// The mission text holds the drops, then a bar, then the treasures. In "2:1@3@500@1|2:1@9@3@500@1"
// both halves speak of wave 2, group order 1: a drop of type 3, id 500, rest 1, and a box with
// mimic group 9 holding the same drop.
void MonsterParty::setOnDeadItem(MonsterUnit* unit, int wave, int groupOrder, bool added) {
    const std::string& text = UserMissionInfo::shared()->getMissionText(1);
    const size_t bar = text.find('|');
    // Without a bar the whole text is the drop part and there are no treasures.
    const std::string dropPart = text.substr(0, bar);
    const std::string treasurePart =
        bar != std::string::npos && text.size() > 1 ? text.substr(bar + 1) : std::string();
    // The offset keeps an added group's orders apart from those of the wave's own group, which can
    // use the same numbers.
    const int order = added ? groupOrder + kAddedGroupOrderOffset : groupOrder;
    // Each wave entry: its number, then the fields of that wave's groups.
    auto eachField = [wave](const std::string& part, size_t pieces, auto&& take) {
        for (const std::string& entry : CommonUtils::parseList(part, ",")) {
            const std::vector<std::string> fields = CommonUtils::parseList(entry, ":");
            if (fields.empty() || text_numbers::readInt(fields[0]) != wave) continue;
            for (size_t i = 1; i < fields.size(); ++i) {
                const std::vector<std::string> p = CommonUtils::parseList(fields[i], "@");
                // Fields with too few pieces are passed over, so the callbacks can index the
                // pieces without a check.
                if (p.size() >= pieces) take(p);
            }
        }
    };
    eachField(dropPart, 4, [&](const std::vector<std::string>& p) {
        if (text_numbers::readInt(p[0]) == order) unit->addOnDeadDropItem(dropOf(100, p[1], p[2], p[3]).get());
    });
    eachField(treasurePart, 5, [&](const std::vector<std::string>& p) {
        if (text_numbers::readInt(p[0]) != order) return;
        auto box = engine::adoptRef(new BattleTreasure());
        box->setDropItem(dropOf(100, p[2], p[3], p[4]).get());
        // entryMimic later reads this group to make the monster, and setOnDeadItemMimic takes the
        // box's drop for it.
        box->setMimicMonsterGroupID(text_numbers::readInt(p[1]));
        box->setWaveNum(wave);
        box->setGroupOrder(order);
        unit->setBattleTreasure(box.get());
    });
}

void MonsterParty::setOnDeadItemMimic(MonsterUnit* unit, BattleTreasure* treasure) {
    const BattleUnitDropItem* drop = treasure ? treasure->getDropItem() : nullptr;
    if (!unit || !drop) return;
    // The mimic gets a new item at 100 percent with the type, id and rest of the box's drop, so
    // the two do not share one object.
    unit->addOnDeadDropItem(
        engine::adoptRef(new BattleUnitDropItem(100, drop->getCommonType(), drop->getItemID(), drop->getDropRest()))
            .get());
}

void MonsterParty::setZodDrop(MonsterUnit* unit, int rest, int count) {
    // Whole-number division: a rest of 10 over a count of 3 gives a value of 3. A count of zero
    // leaves the value alone and avoids dividing by zero.
    if (count > 0) unit->setZodDropValue(rest / count);
    unit->setZodDropRest(rest);
    unit->setZodDropCnt(count);
}

// --- names and lookups

void MonsterParty::setMonsterName() {
    // The first pass gives plain names to units not yet named, the second adds letters where a
    // name is shared. Two new monsters called Slime become SlimeA and SlimeB.
    const std::vector<MonsterUnit*> units = getMonsterUnitList();
    for (MonsterUnit* unit : units)
        if (!unit->getNameFlg() && unit->getMonsterMst()) unit->setMonsterName(unit->getMonsterMst()->getMonsterDispName());
    for (MonsterUnit* unit : units) {
        const std::vector<MonsterUnit*> same = getMonsterList(unit->getMonsterName());
        if (same.size() >= 2) {
            for (size_t i = 0; i < same.size(); ++i) {
                // A unit named earlier keeps its name but still takes up a letter: when a second
                // Slime joins a lone one, the first stays Slime and the newcomer becomes SlimeB.
                if (same[i]->getNameFlg()) continue;
                // Letters start again after Z, so the 27th monster of a name gets A once more.
                const int letter = static_cast<int>(i % kLetterCount);
                same[i]->setMonsterName(same[i]->getMonsterName() + kLetters[letter]);
                same[i]->setMonsterIndex(letter);
            }
        }
        // Marks the name as final, so later calls neither reset it nor add another letter.
        unit->setNameFlg(true);
    }
}

MonsterUnit* MonsterParty::getMonsterUnit(int monsterID) const {
    for (MonsterUnit* unit : getMonsterUnitList())
        if (unit->getMonsterID() == monsterID) return unit;
    return nullptr;
}

std::vector<MonsterUnit*> MonsterParty::getMonsterUnitList() const {
    std::vector<MonsterUnit*> out;
    for (BattleUnit* unit : getBattleUnitList())
        if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) out.push_back(monster);
    return out;
}

// Compares the master's display name, not the unit's own, so monsters that already carry a letter
// are still found under the plain name.
std::vector<MonsterUnit*> MonsterParty::getMonsterList(const std::string& dispName) const {
    std::vector<MonsterUnit*> out;
    for (MonsterUnit* unit : getMonsterUnitList())
        if (unit->getMonsterMst() && unit->getMonsterMst()->getMonsterDispName() == dispName) out.push_back(unit);
    return out;
}

int MonsterParty::getMaxGroupOrder() const {
    // Starting from 0 gives an empty party 0, and the result is never negative.
    int best = 0;
    for (MonsterUnit* unit : getMonsterUnitList()) best = std::max(best, unit->getGroupOrder());
    return best;
}
