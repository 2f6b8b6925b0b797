#pragma once
#include "base/Types.h"
#include "battle/BattleManager.h"

class BattlePartyList;

// The editor previews' fixed two-sided formation: six points of two
// columns for one side, one point for the other.
class EditorUtils {
public:
    static constexpr int POSITIONS = 6;
    static engine::Vec2 getUnitDispPos(int position, bool flipped);
    static int getUnitLineNum(bool flipped) { return flipped ? 6 : 1; }
    static int getPartyField(bool flipped) { return flipped ? 2 : 1; }
};

// The preview battle: the previewed unit acts on command and the battle
// never ends. No panels, no drops but the player's, no enemy status, no
// suspend data, the player side's turn restarting whenever it has ended;
// a fixed background and the formation of EditorUtils, which flip mirrors.
class EditorBattleManager : public BattleManager {
public:
    static constexpr int TYPE = 3;
    static constexpr int BACKGROUND_ID = 100000;

    EditorBattleManager();
    ~EditorBattleManager() override;

    // --- the base's operations, in its slot order
    void initializeUI() override;
    bool isStartBattle() override { return true; }
    void createScriptParty(std::string, std::string) override {}
    void releaseScriptParty() override {}
    bool isDropBattleCrystal() override { return false; }
    bool isDropHeartCrystal() override { return false; }
    bool isDropMaterial() override { return false; }
    bool isDropZod() override { return false; }
    int getType() override { return TYPE; }
    bool judgeAppearMimic() override { return false; }
    bool isDropPlayer() override { return true; }
    bool isDropEnemy() override { return false; }
    void resetEnemyStatus() override {}
    void updateEnemyStatus() override {}
    void startAction() override {}
    bool isMission() override { return false; }
    bool isArena() override { return false; }
    PlayerPanelManager* getPlayerPanelManager() override { return nullptr; }
    void initPlayerPanel(BattleUnit*) override {}
    void updatePlayerStateIcon(BattleUnit*) override {}
    void onRevive(BattleUnit*) override {}
    void updateEnemyHp(BattleUnit*) override {}
    void onDeadEnemyUnit(BattleUnit*) override {}
    void updateIsEndActionPanel(BattleUnit*, bool) override {}
    void updateTurnOffPanel(BattleUnit*, bool) override {}
    void updateUnitDeadPanel(BattleUnit*, bool) override {}
    void setVisibleUnitPanel(BattleUnit*, bool) override {}
    void setEventVisiblePanel(BattleUnit*, bool) override {}
    void setEmptyPlayerPanelRect(int, engine::Rect) override {}
    engine::Rect getEmptyPlayerPanelRect(int) override { return engine::Rect(0, 0, 0, 0); }
    void sparkDrawFlag(bool) override {}
    void updateSparkDraw() override {}
    std::string getSuspendCsv() override { return std::string(); }
    void loadSuspendCsv(std::string) override {}
    void createPlayerParty() override {}
    void initializeChild() override;
    void initBattleChild() override { _touchActiveFlg = false; }
    void updateChild() override {}
    void exitBattleChild() override {}
    void changeTurn() override {}
    void touchBeganChild(engine::Touch* touch, engine::Event* event, int index) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event, int index) override {
        touchMovedChildBattle(touch, event, index);
    }
    void touchEndedChild(engine::Touch* touch, engine::Event* event, int index) override;
    void touchLongChild(engine::Touch*, engine::Event*) override {}
    void checkTurn() override;

    // --- own operations, in slot order
    virtual void setPlayerStatusVisible(PlayerUnit*, bool) {}
    virtual void startAction(BattleUnit* unit, int kind) = 0;
    virtual void createEnemyParty() {}
    virtual bool getFlipFlg() const { return _flip; }
    virtual void setFlipFlg(bool on) { _flip = on; }

    void flip();
    void updatePartyPos();
    void setBackGround();
    using BattleManager::setBackGround;

private:
    void placeSide(BattlePartyList* list, BattleParty* fieldParty, bool flipped);

    bool _flip = false;
};

// Monsters: an action monster party against a mark of the same monster.
class EditorMonsterBattleManager : public EditorBattleManager {
public:
    void createPlayerParty() override;
    void initializeChild() override;
    void startAction(BattleUnit* unit, int kind) override;
    void createEnemyParty() override;
};

// Units and party combos: action units against a mark unit; an action is
// the unit's own touch order.
class EditorUnitBattleManager : public EditorBattleManager {
public:
    void createPlayerParty() override;
    void initializeChild() override;
    void startAction(BattleUnit* unit, int kind) override;
    void createEnemyParty() override;
};
