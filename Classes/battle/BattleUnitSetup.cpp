// A unit's set-up from the unit record and the tables: base status, skills
// (QB, SQB, unique, XQB, item, a monster's skill set), passive parameters,
// the transformation into another unit for some turns and back, and a
// guest's change into another mission deck unit.
#include <utility>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"
#include "master/ItemMst.h"
#include "master/MissionDeckMst.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserArenaRuleInfo.h"
#include "player/UserUnitInfo.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

constexpr int kRuleNoEquipment = 8;
constexpr int kUniqueSkillType = 3;
// initializeBaseStatus compares this with the QB skill's id, changeGuestUnit with the QB level.
constexpr int kSqbNeedsQbLevelAbove = 9;

// A new skill of a category, filled from the tables; the unit's own effect
// process stands in where the skill names none.
engine::RefPtr<BattleUnitSkill> makeSkill(BattleUnit* unit, int id, int level, int category) {
    engine::RefPtr<BattleUnitSkill> skill = engine::adoptRef(new BattleUnitSkill());
    // A missing skill or level row gives null and the new skill is dropped. Id 0 is different:
    // setSkillParam hands the skill back unfilled, so a blank skill is returned.
    if (!unit->setSkillParam(skill.get(), id, level, category)) return nullptr;
    skill->setDefaultEffectProcessID(std::to_string(unit->getEffectProcessID()));
    return skill;
}

void applyPassives(BattleUnitPassive& passive, const BattlePartyPassiveList* list) {
    // A null list adds nothing. Nothing is cleared here either, which lets setPassiveList apply
    // several sources one after another.
    if (!list) return;
    for (const BattlePartyPassive* p : list->getList()) {
        passive.setPassiveParam(p->getProcessID(), p->getProcessParam(), p->getPassiveType(), p->getUseUserDisID());
    }
}

engine::RefPtr<BattlePartyPassiveList> newList() { return engine::adoptRef(new BattlePartyPassiveList()); }

}  // namespace

// --- status

void BattleUnit::initializeBaseStatus(UserUnitInfoBase* info) {
    if (!info) return;
    _unitID = info->getUnitID();
    // _originParams keeps what the unit returns to after a trance: 1 is the unit id, 2 the level,
    // 3 to 6 the base HP, attack, defence and magic defence, 7 and 8 the QB id and level. The SQB
    // has its own two fields.
    _originParams[1] = _unitID;
    _originParams[2] = info->getUnitLv();
    setUserUnitID(info->getUserUnitID());
    _unitMst = UnitMstList::shared()->getObject(_unitID);
    // Without a master row the unit still gets its id, base status and equipment, but no skills or
    // unique points.
    if (_unitMst) {
        setDebuffResist(_unitMst->getBadStateResists());
        setStateIconPoint(_unitMst->getHpDispPos());
        const int qb = _unitMst->getQbSkillID();
        if (qb != 0) {
            setUnitSkill(qb, info->getQbSkillLv());
            _originParams[7] = qb;
            _originParams[8] = info->getQbSkillLv();
        }
        // A unit whose QB id is 9 or less carries no SQB skill.
        const int sqb = _unitMst->getSqbSkillID();
        if (qb > kSqbNeedsQbLevelAbove && sqb != 0) {
            setUnitExtraSkill(sqb, info->getSqbSkillLv());
            _originSqbSkillID = sqb;
            _originSqbSkillLv = info->getSqbSkillLv();
        }
        // The ids are kept beside the list because a trance swaps the list for the target's, and
        // tranceParamsSet rebuilds it from them afterwards.
        _uniqueSkillIds = _unitMst->getAltSkillArray();
        setUniqueSkillList(_uniqueSkillIds);
        _uniquePointMax = _unitMst->getAltPoint();
        _uniquePoint = _uniquePointMax;
    }
    setOriginBaseStatus(info->getBaseHp(), info->getAddHp(), info->getBaseAtk(), info->getAddAtk(), info->getBaseDef(),
                        info->getAddDef(), info->getBaseMDef(), info->getAddMDef());
    _hpInitialized = true;
    // setPassiveParamEquip and the extra passives read these ids, so the base status has to be set
    // before the passives are built.
    _equipItemIDs = getIsNotBattle() ? info->getEquipItemIDArray(getNotBattleFunction()) : info->getEquipItemIDArray();
}

void BattleUnit::setOriginBaseStatus(int hp, int addHp, int atk, int addAtk, int def, int addDef, int mdef,
                                     int addMDef) {
    // Adding as double keeps two large ints from overflowing: 2000000000 + 2000000000 is exact
    // here but beyond an int.
    auto sum = [](int base, int add) { return truncate(static_cast<double>(base) + add); };
    // Each sum goes both to the working base, which a trance replaces, and to the origin copy,
    // which it leaves alone.
    _originParams[3] = _baseHp = sum(hp, addHp);
    _originParams[4] = _baseAtk = sum(atk, addAtk);
    _originParams[5] = _baseDef = sum(def, addDef);
    _originParams[6] = _baseMDef = sum(mdef, addMDef);
    // This refills the unit, so calling the method on a damaged unit also heals it. It comes after
    // the new bases are stored.
    setHp(getTotalMaxHp());
}

// --- skills

BattleUnitSkill* BattleUnit::setSkillParam(BattleUnitSkill* skill, int skillId, int level, int category) {
    if (!skill) return nullptr;
    // Id 0 counts as success and leaves the skill as it was; only a missing skill or row answers
    // null.
    if (skillId == 0) return skill;
    const SkillMst* mst = SkillMstList::shared()->getObject(skillId);
    const SkillLevelMst* lv = SkillLevelMstList::shared()->getObject(skillId, level);
    // Both rows are checked before the first write, so a failed call leaves a skill the caller
    // already holds unchanged.
    if (!mst || !lv) return nullptr;
    skill->setSkillID(mst->getSkillID());
    skill->setSkillCategory(category);
    skill->setSkillName(mst->getSkillName());
    skill->setSkillLevel(level);
    skill->setWait(mst->getWait());
    skill->setElement(mst->getElement());
    skill->setSkillSeries(mst->getSkillSeries());
    // The cost and the process parameters come from the level row; name, wait, element and attack
    // rates are the same at all levels.
    skill->setKorvBurstCost(lv->getCostValue());
    skill->setPhysicalAtkRate(mst->getAtkParititionPhysical());
    skill->setMagicAtkRate(mst->getAtkParititionMagic());
    skill->setProcessParamStr(lv->getProcessParamText());
    skill->setDescription("");
    skill->createParams();
    return skill;
}

void BattleUnit::setUnitSkill(int id, int level) {
    if (level < 1) return;
    engine::RefPtr<BattleUnitSkill> skill = makeSkill(this, id, level, BattleUnitSkill::CATEGORY_NORMAL);
    if (!skill) return;
    // The skill is added to the list, not put in place of the old one, and becomes the current QB.
    // That is why initializeTrance and changeGuestUnit call removeSkillList first.
    _skillList.pushBack(skill.get());
    _skill = skill;
    initSkill(1);
}

void BattleUnit::setUnitExtraSkill(int id, int level) {
    if (id == 0 || level <= 0) return;
    // The result is assigned even when it is null, so an id without table rows drops the SQB held
    // before, while id 0 or level 0 returns early and keeps it.
    _extraSkill = makeSkill(this, id, level, BattleUnitSkill::CATEGORY_EXTRA);
}

void BattleUnit::setUnitUniqueSkill(const AltSkillMst* mst) {
    // Only an alt skill of type 3 that names a battle skill is taken, at level 1; any other leaves
    // the unique skill as it is.
    if (!mst || mst->getAltType() != kUniqueSkillType || mst->getAltBattleSkillID() == 0) return;
    _uniqueSkill = makeSkill(this, mst->getAltBattleSkillID(), 1, BattleUnitSkill::CATEGORY_UNIQUE);
}

void BattleUnit::setUnitSkill(const MonsterMst* mst) {
    if (!mst) return;
    const MonsterSkillSetMst* set = MonsterSkillSetMstList::shared()->getObject(mst->getMonsterSkillSetID());
    // Without a skill set the monster uses its unit's QB at the monster's own skill level. The
    // unit's row is the one already held, or else the one the monster names.
    if (!set) {
        const UnitMst* unit = _unitMst ? _unitMst : UnitMstList::shared()->getObject(mst->getUnitID());
        if (unit) setUnitSkill(unit->getQbSkillID(), mst->getSkillLevel());
    } else {
        for (const MonsterSkillSetMst::Entry& e : set->getSkillEntries()) {
            engine::RefPtr<BattleUnitSkill> skill =
                makeSkill(this, e.skillID, mst->getSkillLevel(), BattleUnitSkill::CATEGORY_NORMAL);
            // An entry without table rows is skipped, and the rest of the set is still loaded.
            if (!skill) continue;
            skill->setSkillNameDispFlg(e.showName);
            _skillList.pushBack(skill.get());
        }
        // The loop fills only the list and doesn't touch _skill, so this follows once the list is
        // complete.
        setActiveSkill();
    }
    initSkill(1);
    // A skill selected earlier may not belong to the new list.
    _selectSkill.reset();
}

void BattleUnit::setXqbSkill(int id, int level, bool unique) {
    // The old XQB goes first, so an unknown id leaves the unit with none.
    _xqbSkill.reset();
    if (!SkillMstList::shared()->getObject(id)) return;
    _xqbSkill = makeSkill(this, id, level, unique ? BattleUnitSkill::CATEGORY_UNIQUE : BattleUnitSkill::CATEGORY_XQB);
}

void BattleUnit::setItemSkill(BattleUnitSkill* skill, int id, int level) {
    // This fills the caller's skill in place; an unknown id or level leaves it unchanged.
    if (SkillMstList::shared()->getObject(id)) setSkillParam(skill, id, level, BattleUnitSkill::CATEGORY_ITEM);
}

void BattleUnit::setUniqueSkillList(const std::vector<int>& ids) {
    _uniqueSkillList.clear();
    for (int id : ids) {
        // Ids without a row are dropped, so positions can shift: with ids 5, 6 and 7 and no row
        // for 6, getUniqueSkill(1) is 7. Repeated ids stay, while addUniqueSkillList refuses an id
        // already held.
        if (AltSkillMst* mst = AltSkillMstList::shared()->getObject(id)) _uniqueSkillList.pushBack(mst);
    }
}

void BattleUnit::addUniqueSkillList(AltSkillMst* mst) {
    if (!mst) return;
    for (const AltSkillMst* held : _uniqueSkillList) {
        if (held->getAltSkillID() == mst->getAltSkillID()) return;
    }
    _uniqueSkillList.pushBack(mst);
}

AltSkillMst* BattleUnit::getUniqueSkill(int index) const {
    return index >= 0 && index < static_cast<int>(_uniqueSkillList.size()) ? _uniqueSkillList.at(index) : nullptr;
}

void BattleUnit::removeSkillList() {
    // This drops the skill list, the SQB and the QB. The unique, XQB and selected skills stay, and
    // so does the gauge, which clearSkill empties as well.
    _skillList.clear();
    _extraSkill.reset();
    _skill.reset();
}

void BattleUnit::clearSkill() {
    removeSkillList();
    clearSkillGage();
}

int BattleUnit::getSkillType(const BattleUnitSkill* skill) const {
    // 0 stands for no skill or no row, and matches none of the types 1 to 3 asked for below.
    if (!skill) return 0;
    const SkillMst* mst = SkillMstList::shared()->getObject(skill->getSkillID());
    return mst ? mst->getSkillType() : 0;
}

namespace {

bool qbOrSqbOfType(const BattleUnit& unit, int type) {
    // Only the current QB and the SQB are looked at, not the other skills in the list.
    if (unit.getSkill() && unit.getSkillType(unit.getSkill()) == type) return true;
    return unit.isHaveExtraSkill() && unit.getSkillType(unit.getExtraSkill()) == type;
}

}  // namespace

bool BattleUnit::isHaveAttackSkill() const { return qbOrSqbOfType(*this, 1); }
bool BattleUnit::isHaveHealSkill() const { return qbOrSqbOfType(*this, 2); }
bool BattleUnit::isHaveSupportSkill() const { return qbOrSqbOfType(*this, 3); }

bool BattleUnit::isBeforeTurnUseSkill(int type) const {
    return _beforeTurnActionType == ACTION_SKILL && _useSkill && getSkillType(_useSkill.get()) == type;
}

int BattleUnit::getSkillMoveType() const {
    if (_selectSkill) {
        const SkillMst* mst = SkillMstList::shared()->getObject(_selectSkill->getSkillID());
        // Only move type 3 of the selected skill overrides; with any other type the unit's action
        // decides.
        if (mst && mst->getMoveType() == 3) return 3;
    }
    return getActionMoveType();
}

// --- passives

void BattleUnit::setPassiveList() {
    // Clearing comes before the early return, so a pet or a unit without a party ends up with no
    // passive parameters, and a repeated call starts afresh.
    _passive.clearPassiveParams();
    if (isPetUnit() || !_parentParty) return;
    applyPassives(_passive, _parentParty->getPartyPassiveList());
    setPassiveParamEquip();
    const std::vector<int> partyUnitIDs = BattleUtils::getPartyUnitIDList(_parentParty->getBattleUnitList());
    engine::RefPtr<BattlePartyPassiveList> extras = newList();
    BattleUtils::addBattlPassiveListExs(*extras, this, partyUnitIDs, _equipItemIDs, 1, false, _userDisID);
    applyPassives(_passive, extras.get());
    setPassiveParamaArms();
}

void BattleUnit::setPassiveParamEquip() {
    // With this arena rule on, equipment gives no passives here. Arms skills don't go through this
    // check.
    if (UserArenaRuleInfo::shared()->checkEnable(kRuleNoEquipment)) return;
    engine::RefPtr<BattlePartyPassiveList> list = newList();
    for (int id : _equipItemIDs) {
        if (const SphereItemMst* mst = SphereItemMstList::shared()->getObject(id)) {
            BattleUtils::addBattlPassiveListEquip(*list, mst, false, _userDisID);
        }
    }
    applyPassives(_passive, list.get());
}

void BattleUnit::setPassiveParamaArms() {
    engine::RefPtr<BattlePartyPassiveList> list = newList();
    for (int id : getArmsSkillIDList()) {
        if (const ArmsSkillMst* mst = ArmsSkillMstList::shared()->getObject(id)) {
            BattleUtils::addBattlPassiveListArms(*list, mst, false, _userDisID);
        }
    }
    applyPassives(_passive, list.get());
}

void BattleUnit::addNotBattlePassiveListExs() {
    // Unlike setPassiveList this neither clears first nor reads a party's passives; the unit's own
    // id stands in for the party's list.
    setPassiveParamEquip();
    engine::RefPtr<BattlePartyPassiveList> extras = newList();
    BattleUtils::addBattlPassiveListExs(*extras, this, {_unitID}, _equipItemIDs, 1, false, _userDisID);
    applyPassives(_passive, extras.get());
    setPassiveParamaArms();
}

// --- transformation and guest change

namespace {

void forgetFigure(engine::RefPtr<BattleAnime>& anime) {
    if (!anime) return;
    anime->stopAnimeActions();
    anime->removeFromParent();
    anime.reset();
}

}  // namespace

void BattleUnit::tranceParamsSet(const UnitMst* target, bool on) {
    if (!target) return;
    // The share of HP must be taken before the bases change. It is used on the way back only: 300
    // of 1200 HP returns as 200 of 800. Entering a trance fills HP to the maximum instead.
    const float hpPer = CommonUtils::getPercent(static_cast<float>(getMaxHp()), static_cast<float>(_hp));
    if (on) {
        // The target's base values are worked out at this unit's own level. If no record comes
        // back, the present bases stay.
        UserUnitInfo* record = UserUnitInfo::createFromUnitRow(target, false, _originParams[2]);
        if (record) {
            _baseHp = record->getBaseHp();
            _baseAtk = record->getBaseAtk();
            _baseDef = record->getBaseDef();
            _baseMDef = record->getBaseMDef();
        }
        setHp(getTotalMaxHp());
    } else {
        _baseHp = _originParams[3];
        _baseAtk = _originParams[4];
        _baseDef = _originParams[5];
        _baseMDef = _originParams[6];
        setHp(truncate(percent(static_cast<float>(getTotalMaxHp()), hpPer)));
    }
    const int qbID = on ? target->getQbSkillID() : _originParams[7];
    const int sqbID = on ? target->getSqbSkillID() : _originSqbSkillID;
    // The levels are the unit's own in both directions, so a unit whose QB level is 0 gets no QB
    // from the target either.
    const int qbLv = _originParams[8];
    const int sqbLv = _originSqbSkillLv;
    if (qbLv != 0 && qbID != 0) setUnitSkill(qbID, qbLv);
    if (sqbLv != 0 && sqbID != 0) setUnitExtraSkill(sqbID, sqbLv);
    setUniqueSkillList(on ? target->getAltSkillArray() : _uniqueSkillIds);
    // Only entering fills the gauges; on the way back they aren't filled.
    if (on) {
        fullSkillGage();
        fullExtraSkillGage();
    }
    updateSkillGage();
}

void BattleUnit::initializeTrance(int unitId, float turns, bool on) {
    if (unitId == 0) return;
    const UnitMst* mst = UnitMstList::shared()->getObject(unitId);
    // Both checks come before any change, so an unknown id leaves the unit as it is.
    if (!mst) return;
    _unitMst = mst;
    // The old skills must go before tranceParamsSet, which adds to the list and skips a skill
    // whose id or level is 0; the former skill would otherwise remain.
    removeSkillList();
    forgetFigure(_anime);
    // _originParams[1] is left alone, which is how initializeTranceClear finds the way back.
    _unitID = unitId;
    tranceParamsSet(mst, on);
    if (on) {
        setTranceTurn(turns);
        setIsTrance(true);
    } else {
        setTranceTurn(0);
        setIsTrance(false);
        if (isPlayerUnit()) removeTranceLoopEffect();
    }
    // The figure is built last, once the old one is gone and the new id and master row are set.
    initAnime();
    if (BattleManager* manager = getBattleManager()) manager->refreshUnitPanel(this);
}

void BattleUnit::initializeTranceClear() { initializeTrance(_originParams[1], 0, false); }

void BattleUnit::changeGuestUnit(int deckId, const std::string& guestId) {
    if (!isGuestUnit() || deckId == 0 || guestId.empty()) return;
    engine::RefVector<MissionDeckMst> rows;
    MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(rows, deckId);
    const MissionDeckMst* row = nullptr;
    for (const MissionDeckMst* r : rows) {
        // The loop doesn't stop at a match, so the last row with this guest text is used.
        if (r->getGuestText() == guestId) row = r;
    }
    const UnitMst* mst = row ? UnitMstList::shared()->getObject(row->getUnitID()) : nullptr;
    if (!mst) return;
    _changeGuestDeck = deckId;
    _changeGuestID = guestId;
    removeSkillList();
    forgetFigure(_anime);
    // The deck unit: the unit at the deck's level, the deck's own base
    // values where it gives them (released with the frame).
    UserUnitInfo* unit = UserUnitInfo::createFromUnitRow(mst, false, row->getUnitLv());
    if (!unit) return;
    const std::pair<const std::string&, void (UserUnitInfoBase::*)(int)> given[] = {
        {row->getBaseHpText(), &UserUnitInfoBase::setBaseHp},
        {row->getBaseAtkText(), &UserUnitInfoBase::setBaseAtk},
        {row->getBaseDefText(), &UserUnitInfoBase::setBaseDef},
        {row->getBaseMDefText(), &UserUnitInfoBase::setBaseMDef}};
    for (const auto& g : given) {
        // An empty text keeps the value worked out for the level, while "0" is a given value and
        // sets 0.
        if (!g.first.empty()) (unit->*g.second)(text_numbers::readInt(g.first));
    }
    _unitID = row->getUnitID();
    // The origin values are rewritten here and below, so a later trance returns to this guest and
    // not to the one it replaced.
    _originParams[1] = _unitID;
    _originParams[2] = unit->getUnitLv();
    setUserUnitID(unit->getUserUnitID());
    // Position 2 and unit 10011 give "2_10011".
    _guestID = std::to_string(row->getPositionNo()) + "_" + std::to_string(_unitID);
    _unitMst = mst;
    // The bases come from the prepared unit, the added values from the deck row.
    setOriginBaseStatus(unit->getBaseHp(), row->getAddHpStP(), unit->getBaseAtk(), row->getAddAtkStP(), unit->getBaseDef(),
                        row->getAddDefStP(), unit->getBaseMDef(), row->getAddMDefStP());
    const int qbLv = row->getQbLv();
    const int sqbLv = row->getSqbLv();
    // Where the deck row gives 0, the unit's own QB id is used; unique skills and points below
    // fall back the same way.
    const int qbID = row->getQbSkillID() != 0 ? row->getQbSkillID() : mst->getQbSkillID();
    int sqbID = row->getSqbSkillID();
    if (sqbID == 0 && qbLv <= kSqbNeedsQbLevelAbove) sqbID = mst->getSqbSkillID();
    if (qbLv > kSqbNeedsQbLevelAbove || (qbLv > 0 && qbID != 0)) setUnitSkill(qbID, qbLv);
    if (sqbLv > 0 && sqbID != 0) setUnitExtraSkill(sqbID, sqbLv);
    _originParams[7] = qbID;
    _originParams[8] = qbLv;
    _originSqbSkillID = sqbID;
    _originSqbSkillLv = sqbLv;
    _uniqueSkillIds = row->getAltSkillArray().empty() ? mst->getAltSkillArray() : row->getAltSkillArray();
    setUniqueSkillList(_uniqueSkillIds);
    _uniquePointMax = row->getAltPoint() != 0 ? row->getAltPoint() : mst->getAltPoint();
    _uniquePoint = _uniquePointMax;
    setDebuffResist(mst->getBadStateResists());
    setStateIconPoint(mst->getHpDispPos());
    // The new guest doesn't inherit the gauge its predecessor had filled.
    clearSkillGage();
    updateSkillGage();
    initAnime();
    if (BattleManager* manager = getBattleManager()) manager->refreshUnitPanel(this);
}
