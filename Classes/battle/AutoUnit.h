#pragma once
#include <string>

#include "battle/BattleUnit.h"

class NpcUnitInfo;

// A unit of an automatic party: nobody steers it, it picks its own command
// each turn. Figure and display points come from its unit record, its stats
// are its base stats, it drops nothing, never shows a skill cut-in and the
// other side does not target it as a party.
class AutoUnit : public BattleUnit {
public:
    static constexpr const char* kFullBadStateResists = "100,100,100,100,100,100";

    // Resistances cleared, skills removed, placed at (0, 0) with zero base
    // stats; with reset also HP 1, sensitive again, no bad states or buffs.
    void initialize(bool reset);
    void initialize() { initialize(true); }
    void initializeStatusNpc(NpcUnitInfo* info, bool withAnime);
    // A comma list of passive skill ids; ids the table lacks are skipped.
    void setPassiveList(const std::string& ids);
    bool isSkillFree() const { return true; }

    const std::string& getFieldAIID() const { return _fieldAIID; }
    void setFieldAIID(const std::string& id) { _fieldAIID = id; }
    std::string getFieldAI() const { return _fieldAIID; }
    bool isEffective() const { return _effective; }
    void setEffective(bool v) { _effective = v; }

    // --- BattleUnit
    float getSortY() override { return 0; }
    void initAnime() override;
    void setPassiveList() override {}
    void onDead() override {}
    void updateHp() override {}
    void updateSkillGage() override {}
    void decSkillGageEffect() override {}
    void initTurnChild() override {}
    void updateChild() override {}
    void exitTurnChild() override {}
    BattleParty* getMyParty() override { return getParentParty(); }
    BattlePartyList* getMyPartyList() override;
    BattleParty* getOtherParty() override { return nullptr; }
    // The enemy side for a player-side party (type 1), else the player side.
    BattlePartyList* getOtherPartyList() override;
    int getElement() const override;
    int getSex() const override;
    int getType() const override { return TYPE_AUTO; }
    engine::Vec2 getMoveOffset() const override;
    engine::Vec2 getTargetedMovePosition() override { return engine::Vec2(); }
    bool isMyTurn() override;
    std::string getUnitName() const override { return std::string(); }
    std::string getAiId() const override { return std::string(); }
    int getMaxHp() const override { return _baseHp; }
    int getAtk() const override { return _baseAtk; }
    int getDef() const override { return _baseDef; }
    int getMDef() const override { return _baseMDef; }
    bool isDropHeartCrystal() const override { return false; }
    bool isDropBattleCrystal() const override { return false; }
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    int getMstID() const override { return 0; }
    engine::Vec2 getHpDispOffset() const override;
    engine::Vec2 getTargetCursorDispOffset() const override;
    engine::Vec2 getBuffIconDispOffset() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    int getMoveSpeed() const override;
    int getEffectProcessID() const override;
    void checkCmdInput() override;

    // The record's unit id; 0 without a record.
    int getMasterUnitID() const;

private:
    // The party type of the parent automatic party; 1 without one.
    int partyType() const;

    std::string _fieldAIID;
    bool _effective = false;
};
