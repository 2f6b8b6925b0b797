#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/EnemyParty.h"
#include "battle/PlayerParty.h"

class BattleUnit;
class UnitMst;
class UserUnitInfo;

// One choice of an editor scene: a unit or monster id (decimal text), the
// side it is shown on (0 the player's, 1 the enemy's) and its formation
// position.
class EditorPartySetting : public engine::Ref {
public:
    static constexpr int kPlayerSide = 0;
    static constexpr int kEnemySide = 1;

    virtual const std::string& getTargetID() const { return _targetID; }
    virtual void setTargetID(const std::string& v) { _targetID = v; }
    virtual int getTargetType() const { return _targetType; }
    virtual void setTargetType(int v) { _targetType = v; }
    virtual int getPosIdx() const { return _posIdx; }
    virtual void setPosIdx(int v) { _posIdx = v; }

private:
    std::string _targetID;
    int _targetType = kPlayerSide;
    int _posIdx = 0;
};

// The editor scenes' choices, read by the preview parties when the editor
// battle fills them. Lives until the program ends; the scenes empty it
// before adding theirs.
class EditorPartySettingList : public engine::Ref {
public:
    static EditorPartySettingList* shared();

    // (sic) the name the editor scenes call.
    void rmeoveAllObjects() { _settings.clear(); }
    void addPlayerUnit(const std::string& id, int posIdx) { add(id, EditorPartySetting::kPlayerSide, posIdx); }
    void addEnemyUnit(const std::string& id, int posIdx) { add(id, EditorPartySetting::kEnemySide, posIdx); }
    // Each id on its index in the list.
    void addPlayerUnitList(const std::vector<std::string>& ids);
    // The settings of that side, in the order they were added.
    engine::RefVector<EditorPartySetting> getList(int targetType) const;
    // Both sides.
    int getPlayerCount() const { return static_cast<int>(_settings.size()); }

private:
    void add(const std::string& id, int targetType, int posIdx);

    engine::RefVector<EditorPartySetting> _settings;
};

// The action previews stand on the player's side; the units always have
// ended their action, and their one target is the foremost enemy.
class EditorActionUnitParty : public PlayerParty {
public:
    static constexpr int kPreviewHp = 999999;

    void entry() override;
    using PlayerParty::entry;
    bool isEndAction() const { return true; }
    // The enemy of greatest X in the enemy side's active party (the first
    // of equals); null when there is none.
    virtual BattleUnit* getTarget(BattleUnit* unit);
    // The preview values of the unit; null without a master.
    static engine::RefPtr<UserUnitInfo> createUserUnitInfo(const UnitMst* unit, int baseHp = kPreviewHp);

protected:
    ~EditorActionUnitParty() override = default;
};

class EditorActionMonsterParty : public PlayerParty {
public:
    void entry() override;
    using PlayerParty::entry;
    bool isEndAction() const { return true; }
    virtual BattleUnit* getTarget(BattleUnit* unit);
    static engine::RefPtr<UserUnitInfo> createUserUnitInfo(const UnitMst* unit) {
        return EditorActionUnitParty::createUserUnitInfo(unit);
    }

protected:
    ~EditorActionMonsterParty() override = default;
};

// The mark previews stand on the enemy side: always ready, never dead, and
// no group joins them during the wave.
class EditorMarkUnitParty : public EnemyParty {
public:
    // A mark must outlast any number of preview hits.
    static constexpr int kMarkHp = 999999999;

    void entry() override;
    bool isReady() override { return true; }
    void addEntry(int) override {}
    virtual bool isDead() const { return false; }
    static engine::RefPtr<UserUnitInfo> createUserUnitInfo(const UnitMst* unit) {
        return EditorActionUnitParty::createUserUnitInfo(unit, kMarkHp);
    }

protected:
    ~EditorMarkUnitParty() override = default;
};

class EditorMarkMonsterParty : public EnemyParty {
public:
    void entry() override;
    bool isReady() override { return true; }
    void addEntry(int) override {}
    virtual bool isDead() const { return false; }
    static engine::RefPtr<UserUnitInfo> createUserUnitInfo(const UnitMst* unit) {
        return EditorActionUnitParty::createUserUnitInfo(unit);
    }

protected:
    ~EditorMarkMonsterParty() override = default;
};
