#pragma once
#include <string>

#include "battle/PlayerUnit.h"

class PetAffinityMst;
class PetMst;
class SummonerUnit;

// A summoner's partner pet. It takes no commands of its own: after its
// master's attack it chases the enemy with the chance its affinity passives
// give, adds its pet skills to its master's unique skills (with negative
// ids) and raises drops, damage and criticals through those passives. It is
// not in the party's unit list; its master updates it while alive.
class PetUnit : public PlayerUnit {
public:
    PetUnit() = default;

    void initialize(const PetMst* record, int level, SummonerUnit* master);
    // Gives the master the pet's unique skills.
    void setPetAlt();

    SummonerUnit* getMasterUnit() const { return _masterUnit; }
    void setMasterUnit(SummonerUnit* v) { _masterUnit = v; }
    const PetMst* getpetMst() const { return _petMst; }
    const PetAffinityMst* getAffinityMst() const { return _affinityMst; }
    int getPetID() const;
    int getPetLV() const { return _petLv; }
    // The master's type; 0 without a master.
    int getMasterUnitType() const;
    bool isBattleExitPet() const { return _battleExitFlg; }

    // --- sums over the affinity passives
    float getPetAtkParamJudge() const;
    float getPetAtkParamDamage() const;
    float getPetAtkParamCritical() const override;
    float getPetAtkParamDamagePer() const override { return getPetAtkParamDamage(); }
    float getPetBcDropUp() const override;
    float getPetHcDropUp() const override;
    float getPetMaterialDropUp() const override;

    // --- the unit's answers
    int getLineNum() const override;
    void initAnime() override;
    int getMstID() const override { return getPetID(); }
    void initBattle() override;
    void exitBattle(bool keepPassiveLimits) override;
    void initParam() override;
    void reAction() override;
    void exitAction() override;
    // Also drops the unique skill the pet had chosen.
    void initTurn() override;
    void updateUnitStatus() override {}
    void initDeadChild() override {}
    void onDead() override {}
    void updateHp() override {}
    void updateSkillGage() override {}
    void checkCmdInput() override {}
    void updateChild() override {}
    void initTurnChild() override {}
    void exitTurnChild() override {}
    void setDefaultLine();
    void initActionAttack() override;
    void endMoveBattlePosition() override;
    BattleParty* getMyParty() override;
    BattlePartyList* getMyPartyList() override;
    int getElement() const override;
    engine::Vec2 getMoveOffset() const override;
    engine::Vec2 getBaseImgPos() const override;
    engine::Vec2 getSkillCutinImgPos() const override;
    float getCutInImgScale() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    int getMoveSpeed() const override;
    int getEffectProcessID() const override;
    int getType() const override { return TYPE_PET; }
    std::string getUnitName() const override { return _nickname; }
    int getSex() const override { return 0; }
    int getAtk() const override;
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    bool isDropHeartCrystal() const override { return true; }
    bool isDropBattleCrystal() const override { return true; }
    std::string getAiId() const override { return std::string(); }
    void touch(int kind) override;
    bool isSummoner() const override { return false; }
    // A copy of the same pet and master standing where this one stands.
    PlayerUnit* copyUnit() override;

protected:
    ~PetUnit() override = default;
    float entryWalkSeconds() const override;
    bool entryPlacedBeforeFade() const override { return false; }

private:
    // Sums a value over the affinity record's passive ids.
    template <typename Value>
    float sumPassives(Value value) const;

    SummonerUnit* _masterUnit = nullptr;
    const PetMst* _petMst = nullptr;
    const PetAffinityMst* _affinityMst = nullptr;
    std::string _nickname;
    int _petLv = 1;
    bool _battleExitFlg = false;
};
