#pragma once
#include "battle/MonsterUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"

class UserUnitInfo;

// Units of the screens that run a battle only to show units in action: the
// encyclopaedia's preview, the action editor and the position-mark editor.
// Each switches off what a real battle needs and a preview does not (panels,
// turn rules, command input, death).

// The encyclopaedia's shown unit: the preview picks its drawing layer and
// plays its queued skill effects itself.
class DictionaryUnit : public PlayerUnit {
public:
    static constexpr int kDefaultUnitLayer = 6;

    int getUnitLayer() const { return _unitLayer; }
    // Also moves a frame-sprite figure onto that layer.
    void setUnitLayer(int layer);
    // Every frame of the party-combo preview, during the XQB skill.
    void procSkillEffect() { BattleUnit::procSkillEffect(_unitLayer - kDefaultUnitLayer); }

protected:
    ~DictionaryUnit() override = default;

private:
    int _unitLayer = kDefaultUnitLayer;
};

class DictionarySummonerUnit : public SummonerUnit {
public:
    int getUnitLayer() const { return _unitLayer; }
    void setUnitLayer(int layer);
    void procSkillEffect() { BattleUnit::procSkillEffect(_unitLayer - DictionaryUnit::kDefaultUnitLayer); }

protected:
    ~DictionarySummonerUnit() override = default;

private:
    int _unitLayer = DictionaryUnit::kDefaultUnitLayer;
};

// The action editor's unit: always its turn, nothing on the panels.
class EditorActionUnit : public PlayerUnit {
public:
    void updateStateIcon() override {}
    void updateUnitStatus() override {}
    void updateHp() override {}
    void updateUnitFrame() override {}
    bool isMyTurn() override { return true; }

protected:
    ~EditorActionUnit() override = default;
};

// The action editor's monster stands in the player party list; it never
// stays dead, so an action can be shown on it again and again.
class EditorActionMonster : public MonsterUnit {
public:
    void updateStateIcon() override {}
    void updateHp() override {}
    void checkCmdInput() override {}
    void onDead() override { revive(100, false); }
    BattleParty* getMyParty() override;
    BattleParty* getOtherParty() override;
    bool isMyTurn() override { return true; }

protected:
    ~EditorActionMonster() override = default;
};

// A position mark of a monster: the scarecrow figure where the monster
// would stand, never taking a turn.
class EditorMarkMonster : public MonsterUnit {
public:
    void updateStateIcon() override {}
    void updateHp() override {}
    void checkCmdInput() override {}
    int getType() const override { return 2; }
    engine::Vec2 getMoveOffset() const override { return engine::Vec2(); }
    engine::Vec2 getTargetedMovePosition() override;
    bool isMyTurn() override { return false; }
    bool isMonsterUnit() const { return true; }
    // The scarecrow whatever the name; the unit placed at its point.
    void initAnime(const std::string& name);
    using MonsterUnit::initAnime;

protected:
    ~EditorMarkMonster() override = default;
};

// A position mark of a unit, on the enemy side with the scarecrow figure.
class EditorMarkUnit : public PlayerUnit {
public:
    // As a player unit, with the figure.
    void initialize(UserUnitInfo* record);
    using PlayerUnit::initialize;
    void initAnime() override;
    void updateStateIcon() override {}
    void updateUnitStatus() override {}
    void updateHp() override {}
    void updateUnitFrame() override {}
    BattleParty* getMyParty() override;
    int getType() const override { return 2; }
    engine::Vec2 getMoveOffset() const override { return engine::Vec2(); }
    engine::Vec2 getTargetedMovePosition() override;
    bool isMyTurn() override { return true; }
    bool isMonsterUnit() const { return false; }

protected:
    ~EditorMarkUnit() override = default;
};
