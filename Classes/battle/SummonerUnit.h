#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/PetUnit.h"
#include "battle/PlayerUnit.h"

class ArmsImageMst;
class ArmsMst;
class PetMst;

// The player's own avatar in the party: a player unit whose values come from
// the arms it carries and whose figure from the summoner's appearance, with
// the arms' QB, SQB and unique skills. It may bring its partner pet, which
// stands beside it (outside the party's unit list), follows its battle life
// and receives its touches. A summoner has no unit table row.
class SummonerUnit : public PlayerUnit {
public:
    // The record's QB level from which the arms' SQB comes with it.
    static constexpr int kSqbFromQbLevel = 10;

    SummonerUnit() { setSummonerFlg(true); }

    // Nothing for a null record; the pet is this summoner's for good.
    void createPet(const PetMst* record, int level);
    PetUnit* getPetUnit() const { return _petUnit.get(); }
    const PetMst* getPetMst() const { return _petUnit ? _petUnit->getpetMst() : nullptr; }
    int getPetLevel() const { return _petUnit ? _petUnit->getPetLV() : 0; }

    const ArmsMst* getArmsMst() const { return _armsMst; }
    const ArmsImageMst* getSummonerImageMst() const { return _summonerImageMst; }
    void setSummonerImageMst(const ArmsImageMst* v) { _summonerImageMst = v; }
    void setArmsSkillIDList(const std::vector<int>& ids) { _armsSkillIDList = ids; }
    std::vector<int> getArmsSkillIDList() const override { return _armsSkillIDList; }
    void setUnitName(const std::string& name) { _unitName = name; }
    std::string getUnitName() const override { return _unitName; }

    // --- the unit's answers, from the arms and the appearance
    void initializeBaseStatus(UserUnitInfoBase* record) override;
    bool isDefaultPosition() override;
    void initAnime() override;
    int getMstID() const override;
    int getLeaderSkillID() const override;
    std::string getUnitBattleThumName() const override;
    void initBattle() override;
    void exitBattle(bool keepPassiveLimits) override;
    void initParam() override;
    void restartMission() override;
    // The pet's turn follows its master's, so that it waits to chase again.
    void initTurn() override;
    void changeTurn() override;
    void initActionAttack() override;
    int getElement() const override;
    engine::Vec2 getMoveOffset() const override;
    int getEffectProcessID() const override;
    int getMoveSpeed() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    int getSex() const override;
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    std::string getAiId() const override { return std::string(); }
    // The appearance's picture places; a summoner has no voice (the base's "").
    engine::Vec2 getBaseImgPos() const override;
    engine::Vec2 getSkillCutinImgPos() const override;
    float getCutInImgScale() const override;
    // The summoner's walk in, and its pet's beside it.
    void initMoveBattlePosition(bool flag) override;
    engine::Vec2 getHpDispOffset() const override;
    engine::Vec2 getTargetCursorDispOffset() const override;
    // No unit row gives the buff icons their place: they stand where the
    // target cursor does.
    engine::Vec2 getBuffIconDispOffset() const override { return getTargetCursorDispOffset(); }
    void updateChild() override;
    std::string getUnitThumName() const override { return std::string(); }
    void touch(int kind) override;
    bool isSummoner() const override { return true; }
    BattleUnit* getComboPet() const override { return _petUnit.get(); }

protected:
    ~SummonerUnit() override;

private:
    const ArmsMst* _armsMst = nullptr;
    const ArmsImageMst* _summonerImageMst = nullptr;
    std::vector<int> _armsSkillIDList;
    std::string _unitName;
    engine::RefPtr<PetUnit> _petUnit;
};
