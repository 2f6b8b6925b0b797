// The unit, skill and monster tables: the input is plain record lines,
// encoded with each table's key and loaded as every one of their files (each
// table's setters cut and convert their own texts), then every lookup that
// walks what was read.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "battle/view/BattleUtils.h"
#include "common/TextNumbers.h"
#include "master/MonsterMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"

namespace {

// The skill, passive and monster tables over the same lines, then their
// lookups. The skill and monster tables keep what they read; they are
// emptied here so runs stay independent.
void skillTables(const std::string& plain) {
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    MonsterMstList* monsters = MonsterMstList::shared();
    MstDataLoader* tables[] = {SkillMstList::shared(),          levels,
                               SkillExpMstList::shared(),       SkillExplainMstList::shared(),
                               LeaderSkillMstList::shared(),    PassiveSkillGroupMstList::shared(),
                               PassiveSkillMstList::shared(),   ActivateCondMstList::shared(),
                               AltSkillMstList::shared(),       AltSkillExplainMstList::shared(),
                               ArmsSkillMstList::shared(),      MonsterSkillSetMstList::shared(),
                               monsters};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);

    for (int i = 0; i < levels->getCount(); ++i) {
        const SkillLevelMst* r = levels->getObject(i);
        if (!r) break;
        r->getExpandProcessParam();
        r->getCostValue();
        levels->getMaxLevel(r->getSkillID());
        levels->getProcessParamList(r->getSkillID(), r->getLv());
        levels->getExplain(r->getSkillID(), r->getLv());
        levels->getExplain(r->getSkillID(), 2000000000);
    }
    for (const auto& entry : *PassiveSkillGroupMstList::shared()) {
        entry.second->isActive([](const ActivateCondMst& c) { return c.getCondType() % 2 == 1; });
        // The battle's own answer, with condition values as the ids held.
        std::vector<int> ids;
        for (const auto& cond : *ActivateCondMstList::shared()) ids.push_back(text_numbers::readInt(cond.second->getCondValue()));
        engine::RefPtr<BattlePartyPassiveList> list = engine::adoptRef(new BattlePartyPassiveList());
        BattleUtils::addBattlPassiveListGroup(*list, {entry.first}, ids, ids, 3, entry.second->getTargetKind(), false, "0");
    }
    for (const auto& entry : *PassiveSkillMstList::shared()) entry.second->getExpandProcessParam();
    for (const auto& entry : *AltSkillMstList::shared()) entry.second->getAltBattleSkillID();
    for (const auto& entry : *MonsterSkillSetMstList::shared()) entry.second->getSkillEntries();
    for (const auto& entry : *monsters) {
        const MonsterMst* m = entry.second;
        m->getMoveOffsetPoint();
        m->getAtkPartitionPhysical();
        m->getAtkPartitionMagic();
        for (int n = -1; n < 4; ++n) m->getImgCgsParam(n);
    }
    for (const auto& entry : *SkillMstList::shared()) entry.second->getAtkParititionMagic();
    SkillMstList::shared()->removeAllObjects();
    levels->removeAllObjects();
    monsters->removeAllObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 8192) return 0;  // every line is encoded for each table: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    UnitMstList* units = UnitMstList::shared();
    MstDataLoader* tables[] = {units,
                               UnitGrowMstList::shared(),
                               UnitExpMstList::shared(),
                               UnitLvStatusPointMstList::shared(),
                               UnitBattleCntStatusPointMstList::shared(),
                               UnitClassUpMstList::shared(),
                               UnitTypeMstList::shared(),
                               UnitDispPosMstList::shared(),
                               UnitExplainMstList::shared(),
                               UnitOtherImgMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);
    skillTables(plain);

    std::vector<int> ids = units->getAllKeys();
    for (int i = 0; i < units->getCount(); ++i) {
        const UnitMst* unit = units->getObjectAtIndex(i);
        UnitLvStatusPointMstList::shared()->getStatusPointMax(unit->getUnitID(), unit->getMaxLv() / 2);
        UnitBattleCntStatusPointMstList::shared()->getStatusPointMax(unit->getUnitID());
        UnitGrowMstList::shared()->getObjectWithKey(unit->getMaxLv(), unit->getGrowType(), unit->getMaxLv());
        for (int n = -1; n < 4; ++n) {
            unit->getSkillID(n);
            unit->getImgCgsParam(n);
            unit->getStatusPatternID(n);
        }
        unit->getAtkParititionPhysical();
        unit->getAtkParititionMagic();
        unit->getFaceDispPos();
        unit->getFootDispScale();
    }
    UnitMstList::SeriesMap bySeries;
    units->MakeUnitMstMapListKeySeries(bySeries, ids, false);
    for (const UnitClassUpMst* recipe : *UnitClassUpMstList::shared()) {
        for (int i = -1; i <= recipe->getElemListSize(); ++i) recipe->getElemNum(i);
    }
    UnitExplainMstList::shared()->getDownloadCommnetList();
    bySeries.clear();
    // A reply patch on top of the file, as the unit group would bring it.
    tv2fuzz::loadPlainLines(units, plain);
    units->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
