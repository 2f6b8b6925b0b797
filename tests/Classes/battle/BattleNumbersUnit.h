#pragma once
// A bare unit for the number tests: stats, element and kind set directly,
// no party, no manager.
#include <string>

#include "battle/BattleUnit.h"

class NumbersUnit : public BattleUnit {
public:
    NumbersUnit(int type, int atk, int def, int element = 0) : _type(type), _element(element) {
        setBaseHp(1000);
        setBaseAtk(atk);
        setBaseDef(def);
        setBaseMDef(def);
    }
    BattlePartyList* getMyPartyList() override { return nullptr; }
    BattlePartyList* getOtherPartyList() override { return nullptr; }
    int getElement() const override { return _element; }
    void setElement(int e) { _element = e; }
    int getType() const override { return _type; }
    bool isMyTurn() override { return true; }
    int getActionMoveType() const override { return 1; }
    int getMoveSpeed() const override { return 1; }
    int getEffectProcessID() const override { return 0; }
    void checkCmdInput() override {}
    bool isGuestUnit() const override { return _guest; }
    int getPhysicalAtkRate() const override { return _physical; }
    int getMagicAtkRate() const override { return _magic; }
    void setRates(int physical, int magic) {
        _physical = physical;
        _magic = magic;
    }
    // Gives the unit a QB skill and, with sqbCost above 0, an SQB skill (the
    // unit answers as a guest, so the SQB counts).
    void giveSkills(int qbCost, int sqbCost);
    void setHpRaw(int hp) { _hp = hp; }
    int skillGaugeUpdates = 0;
    void updateSkillGage() override { ++skillGaugeUpdates; }

private:
    int _type;
    int _element;
    bool _guest = false;
    int _physical = 100;
    int _magic = 0;
};

inline void NumbersUnit::giveSkills(int qbCost, int sqbCost) {
    auto* qb = new BattleUnitSkill();
    qb->setSkillID(11);
    qb->setKorvBurstCost(qbCost);
    addSkill(qb);
    qb->release();
    setActiveSkill();
    if (sqbCost > 0) {
        auto* sqb = new BattleUnitSkill();
        sqb->setSkillID(12);
        sqb->setSkillCategory(BattleUnitSkill::CATEGORY_EXTRA);
        sqb->setKorvBurstCost(sqbCost);
        setExtraSkill(sqb);
        sqb->release();
        _guest = true;
    }
}

namespace numbersunit {

// A passive set of one process (type 2, a sphere, unless given).
inline engine::RefPtr<BattlePassiveParam> makeSet(int process, const std::string& params, int type = 2) {
    engine::RefPtr<BattlePassiveParam> set = engine::adoptRef(new BattlePassiveParam());
    set->create(process, params);
    set->setPassiveType(type);
    return set;
}

}  // namespace numbersunit
