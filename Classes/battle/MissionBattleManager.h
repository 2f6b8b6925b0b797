#pragma once
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"

class BaseBattleScene;
class BattleTreasure;
class MonsterPanelManager;
class MonsterParty;
class PlayerParty;
class PlayerPanelManager;

// The manager of a mission battle, wave after wave: the player's party (and
// an allied second party when the first wave asks for one), the monster
// party of each wave or of a mimic's box, parties added during a wave, the
// parties of scenario-script fights, panel updates routed to the player and
// monster panels, tutorial guidance, the party change button and its own
// part of the suspend record. What the mission screen decides goes to the
// host scene's hooks.
class MissionBattleManager : public BattleManager {
public:
    static constexpr int TAG_CHANGE_PARTY_BTN = 1140;
    static constexpr int CHANGE_PARTY_WAIT = 60;
    static constexpr int ALLIANCE_SP_INFO_TYPE = 7;
    static constexpr int SUSPEND_FIELDS = 7;
    static constexpr const char* kScriptGroupMissingText = "Not Found BattleGroupID :";

    MissionBattleManager();
    ~MissionBattleManager() override;

    // --- overrides of the manager
    BattlePartyList* getAlliancePartyList() override;
    void checkBattleScript(BattleUnit* unit) override;
    void createScriptParty(std::string playerParty, std::string enemyGroup) override;
    void releaseScriptParty() override;
    bool isDropBattleCrystal() override { return true; }
    bool isDropHeartCrystal() override { return true; }
    bool isDropMaterial() override { return true; }
    bool isDropZod() override { return true; }
    int getType() override { return 1; }
    bool judgeAppearMimic() override { return false; }
    bool isDropPlayer() override { return true; }
    bool isDropEnemy() override { return false; }
    void resetEnemyStatus() override { updateEnemyStatus(); }
    void updateEnemyStatus() override;
    void startAction() override { updateItemArea(); }
    bool isMission() override { return true; }
    bool isArena() override { return false; }
    bool isEventMission() override;
    bool isTutoMission() override;
    bool isPortionTuto() override;
    void setTutoModeInit(int mode, int position) override;
    void tutoLabelDraw() override;
    void tutoDrawDel() override;
    int getTutoDropHeartCrystalPer() override { return 20; }
    int getTutoDropBattleCrystalPer() override { return 30; }
    int getTutoTarget() override { return 0; }
    void sparkLog(BattleUnit*) override {}
    bool isTargetEnable() override;
    void setBgEffectOnTimer(int n) override;
    void setBgEffectOffTimer(int n) override;
    engine::Rect getUnitRect(int index, int kind) override;
    PlayerPanelManager* getPlayerPanelManager() override { return getActivePlayerPanelManager(); }
    void initPlayerPanel(BattleUnit* unit) override;
    void updatePlayerStateIcon(BattleUnit* unit) override;
    void onRevive(BattleUnit* unit) override;
    void updateEnemyHp(BattleUnit* unit) override;
    void onDeadEnemyUnit(BattleUnit* unit) override;
    void updateIsEndActionPanel(BattleUnit* unit, bool on) override;
    void updateTurnOffPanel(BattleUnit* unit, bool on) override;
    void updateUnitDeadPanel(BattleUnit* unit, bool on) override;
    void setVisibleUnitPanel(BattleUnit* unit, bool on) override;
    void setEventVisiblePanel(BattleUnit* unit, bool on) override;
    // Only the first rectangle stored under an index counts.
    void setEmptyPlayerPanelRect(int index, engine::Rect rect) override;
    // An index never stored gives the empty rectangle.
    engine::Rect getEmptyPlayerPanelRect(int index) override;
    void refreshUnitPanel() override;
    void refreshUnitPanel(BattleUnit* unit) override;
    void sparkDrawFlag(bool) override {}
    void updateSparkDraw() override {}
    bool isTouchBegan() override;
    std::string getSuspendCsv() override;
    // Fields missing at the end of a short text keep their values.
    void loadSuspendCsv(std::string text) override;
    void createPlayerParty() override;
    void initializeChild() override;
    void initBattleChild() override;
    void updateChild() override;
    void exitBattleChild() override;
    void changeTurn() override;
    void requesSkillNameDisp(BattleUnit* unit) override;
    void touchBeganChild(engine::Touch* touch, engine::Event* event, int id) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event, int id) override;
    void touchEndedChild(engine::Touch* touch, engine::Event* event, int id) override;
    void touchLongChild(engine::Touch* touch, engine::Event* event) override;
    void changeTurnAlliance() override;

    // --- parties
    virtual void addPlayerParty(int index, bool moveIn);
    virtual void addPlayerPartyNpc(int guestID, bool moveIn);
    virtual void createMonsterParty();
    virtual void addMonsterParty(int entry);
    virtual void createAutoParty(int kind, int id);
    // The wave's background: the changed image and effect, else the mission's.
    virtual void setBackGround();
    // The script's background: the image, the effect or both become id.
    void setBackGround(int id, bool image, bool effect) override;
    using BattleManager::setBackGround;
    MonsterPanelManager* getMonsterPanelManager() const;
    void createMimicParty(BattleTreasure* treasure);
    // The enemy list's active party; null while the mission has none.
    virtual MonsterParty* getMonsterParty() const;
    // The automatic parties the suspend record keeps: the manager's own
    // record of the parties made, so a resumed battle makes them again.
    virtual std::string getAutoPartyStr() const { return getAutoPartyInfo(); }
    // The party number of the active player party (0 without one).
    virtual int getActivePartyNum() const;
    const std::vector<std::pair<int, int>>& getAutoPartyCalls() const { return _autoPartyCalls; }

    // --- the mission
    int getMissioID() const { return _missionID; }
    std::string getMissionName() const;
    std::string getDungeonID() const;
    // "" when the area table has no record of the dungeon.
    std::string getDungeonName() const;
    std::string getAreaName() const { return std::string(); }
    virtual bool isLastBattle();
    virtual void fadeOutBattleBgm(float seconds);
    void updateXqbGauge();
    int getBattleStartTime() const { return _battleStartTime; }
    // The background image and effect ids the wave was given.
    std::pair<int, int> getBackGroundIDs() const { return _backGround; }

    // --- party change button
    virtual void changeParty(int index);
    void createChangePartyBtn();
    void updateChangePartyBtn();
    void changeLayerChangePartyBtn(int layer) { _changePartyBtnLayer = layer; }
    int getChangePartyBtnLayer() const { return _changePartyBtnLayer; }
    int getChangePartyWait() const { return _changePartyWait; }

    // --- tutorials: the picture shown and the finger, as state
    const std::string& getTutoLabel() const { return _tutoLabel; }
    engine::Node* getTutoLabelNode() const { return _tutoLabelNode.get(); }
    engine::Node* getTutoFingerNode() const { return _tutoFingerNode.get(); }
    engine::Vec2 getTutoLabelPos() const { return _tutoLabelPos; }
    bool hasTutoFinger() const { return _tutoFinger; }

    // --- challenge score
    void setDispChallengeScore(int n) { _dispChallengeScore = n; }
    int getDispChallengeScore() const { return _dispChallengeScore; }
    int getChallengeHighScore() const { return 0; }

protected:
    BaseBattleScene* host() const;
    PlayerPanelManager* getActivePlayerPanelManager() const;
    PlayerPanelManager* panelManagerOf(BattleUnit* unit) const;

private:
    // A party added during the wave: its list, panels, places and battle start.
    void placeAddedPlayerParty(PlayerParty* party, bool moveIn);
    // The party's panel strip as the next entry of the panel scroll list.
    void listPanelStrip(PlayerParty* party);
    // The wave's monster party on a new monster side with its panels.
    void setMonsterParty(MonsterParty* party);

    int _missionID = 0;
    [[maybe_unused]] int _shownChallengeHighScore = -1;
    int _dispChallengeScore = 0;
    int _battleStartTime = 0;
    engine::RefPtr<PlayerPartyList> _alliancePartyList;
    int _changePartyWait = 0;
    int _changePartyBtnLayer = LAYER_FOOTER;
    std::string _tutoLabel;
    engine::Vec2 _tutoLabelPos;
    bool _tutoFinger = false;
    engine::RefPtr<engine::Node> _tutoLabelNode;   // on its layer while shown
    engine::RefPtr<engine::Node> _tutoFingerNode;
    std::pair<int, int> _backGround{0, 0};
    std::vector<std::pair<int, int>> _autoPartyCalls;
};
