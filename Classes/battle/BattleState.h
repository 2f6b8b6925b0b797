#pragma once
#include <array>
#include <string>

#include "base/Ref.h"

class BattleManager;
class BattlePartyList;
class BattleParty;
class BattleUnit;
class EnemyPartyList;
class MonsterPartyList;
class PlayerPartyList;

// The one process-wide battle context: what outlives a battle manager or is
// known before one exists (mode, wave, seed, scenario flags, the ready text
// of a suspended battle), and who the running manager is. Created on first
// use by shared(), never destroyed. Game thread only.
class BattleState : public engine::Ref {
public:
    static constexpr int MISSION_FLG_COUNT = 50;
    static constexpr int BOOK_INFO_COUNT = 10;
    static constexpr float DEFAULT_UNIT_SCALE = 1.8f;
    // Battle modes the core reads.
    static constexpr int MODE_SCORE_HUNT = 11;
    static constexpr int MODE_ELAPSED_TIME = 12;
    static constexpr int MODE_NO_SUSPEND = 98;

    // Asked hundreds of times a frame: one load once made.
    static BattleState* shared() { return _shared ? _shared : makeShared(); }

    virtual ~BattleState() = default;
    virtual int getMissionId() const { return _missionId; }
    virtual void setMissionId(int v) { _missionId = v; }
    virtual int getSparckCnt() const { return _sparckCnt; }
    virtual void setSparckCnt(int v) { _sparckCnt = v; }
    virtual PlayerPartyList* getPlayerPartyList() const { return _playerPartyList; }
    virtual void setPlayerPartyList(PlayerPartyList* list) { _playerPartyList = list; }
    virtual std::string getSuspendArenaStr() const { return _suspendArenaStr; }
    virtual void setSuspendArenaStr(const std::string& v) { _suspendArenaStr = v; }

    // --- the running manager (not owned)
    BattleManager* getBattleManager() const { return _battleManager; }
    // Whether an arena fight is playing decides the arena rule's part in the
    // units' kept totals.
    void setBattleManager(BattleManager* manager);
    void setBattleManagerEvacuation();
    // Lets go of the manager a finished mission left behind: off the stage
    // and no longer the running one.
    void releaseBattleManager();
    BattleManager* getEvacuatedManager() const { return _evacuatedManager; }
    BattleManager* getMissionBattleManager() const { return _battleManager; }
    BattleManager* getArenaBattleManager() const { return _battleManager; }

    // --- turn and sides (1 player, 2 enemy)
    // Asked by every unit every frame: read straight from the manager's turn.
    bool isMyTurn(int side) const { return !_battleManager || *_managerTurn == side; }
    bool isPlayerTurn() const;
    PlayerPartyList* getPlayerPartyList();
    BattleParty* getPlayerParty(BattleUnit* unit) const;
    BattleParty* getEnemyParty(BattleUnit* unit) const;
    EnemyPartyList* getEnemyPartyList() const;
    MonsterPartyList* getMonsterPartyList() const;
    bool isPlayAreana() const;
    bool isPlayMission() const;
    bool isPlayNormalMission() const { return isPlayMission(); }

    // --- wave and seed
    int getBattleOrder() const { return _battleOrder; }
    void setBattleOrder(int v) { _battleOrder = v; }
    void incBattleOrder(int n) { _battleOrder += n; }
    // Chooses (now in seconds) mod 65535 on first use and keeps it.
    int getRandomSeed();
    void setRandomSeed(int v) { _randomSeed = v; }

    int getBattleMode() const { return _battleMode; }
    void setBattleMode(int v) { _battleMode = v; }
    int getArenaResult() const { return _arenaResult; }
    void setArenaResult(int v) { _arenaResult = v; }
    int getTutorialMode() const { return _tutorialMode; }
    void setTutorialMode(int v) { _tutorialMode = v; }
    std::string getChallengeItemSetID() const { return _challengeItemSetID; }
    void setChallengeItemSetID(const std::string& v) { _challengeItemSetID = v; }

    // strict: whether the game plays by itself (never in a tutorial step or
    // a battle that forbids it); not strict: the switch as shown.
    bool isAutoBattle(bool strict) const;
    void setAutoBattleFlg(bool v) { _autoBattleFlg = v; }
    bool isAutoBattleActInvalid() const { return _autoBattleActInvalid; }
    void setAutoBattleActInvalid(bool v) { _autoBattleActInvalid = v; }
    bool isPetChaseActInvalid() const { return _petChaseActInvalid; }
    void setPetChaseActInvalid(bool v) { _petChaseActInvalid = v; }
    bool isHeadIconInvalid() const { return _headIconInvalid; }
    void setHeadIconInvalid(bool v) { _headIconInvalid = v; }
    bool isPouseBattle() const { return _pouseFlg; }
    void setPouseFlg(bool v) { _pouseFlg = v; }
    std::string getCampaignGroupID() const { return _campaignGroupID; }
    void setCampaignGroupID(const std::string& v) { _campaignGroupID = v; }
    int getCampaignPointNum() const { return _campaignPointNum; }
    void setCampaignPointNum(int v) { _campaignPointNum = v; }
    int getChangeBgImg() const { return _changeBgImg; }
    void setChangeBgImg(int v) { _changeBgImg = v; }
    int getChangeBgEffect() const { return _changeBgEffect; }
    void setChangeBgEffect(int v) { _changeBgEffect = v; }
    std::string getBaseBgm() const { return _baseBgm; }
    void setBaseBgm(const std::string& v) { _baseBgm = v; }
    std::string getChangeBgm() const { return _changeBgm; }
    void setChangeBgm(const std::string& v) { _changeBgm = v; }
    float getUnitScale() const { return _unitScale; }
    void setUnitScale(float v) { _unitScale = v; }
    float getUnitNowScale() const { return _unitNowScale; }
    void setUnitNowScale(float v) { _unitNowScale = v; }
    bool getMimicFlg() const { return _mimicFlg; }
    void setMimicFlg(bool v) { _mimicFlg = v; }
    std::string getChallengeFixPt() const { return _challengeFixPt; }
    void setChallengeFixPt(const std::string& v) { _challengeFixPt = v; }
    std::string getNormalMissionFixPt() const { return _normalMissionFixPt; }
    void setNormalMissionFixPt(const std::string& v) { _normalMissionFixPt = v; }
    int getRestartTurnCnt() const { return _restartTurnCnt; }
    void setRestartTurnCnt(int v) { _restartTurnCnt = v; }
    int getQHMiddleScore() const { return _QHMiddleScore; }
    void setQHMiddleScore(int v) { _QHMiddleScore = v; }
    int getQHStartHighScore() const { return _QHStartHighScore; }
    void setQHStartHighScore(int v) { _QHStartHighScore = v; }
    bool isScriptPT() const { return _scriptPT; }
    void setIsScriptPT(bool v) { _scriptPT = v; }

    // --- scenario flags 0..49 and book values 0..9; other indexes ignored
    void missionFlgClear();
    void onMissionFlg(int i);
    void offMissionFlg(int i);
    bool isMissionFlg(int i) const;
    void missionBookInfoClear();
    void setMissionBookInfo(int i, int v);
    int getMissionBookInfo(int i) const;
    std::string getSendMissionBookInfo() const;
    std::string getSuspendMissionFlg() const;
    // Reads at most 50 fields; more are ignored.
    void setSuspendMissionFlg(const std::string& text);
    std::string getSuspendMissionBookInfo() const;
    // Reads at most 10 fields; more are ignored.
    void setSuspendMissionBookInfo(const std::string& text);

    // The battle-context part of a suspend record: ten fields, each closed by ",".
    std::string getSuspendReadyStr();
    // A text of fewer than ten fields is not a ready text: nothing is applied.
    bool parseSuspendReadyStr(const std::string& text);

    // Back to the values after construction (tests; a new process).
    void resetForTests();

private:
    BattleState() = default;
    static BattleState* makeShared();
    static BattleState* _shared;

    int _battleMode = 0;
    int _battleOrder = 1;
    BattleManager* _battleManager = nullptr;
    const int* _managerTurn = nullptr;  // the manager's own turn, set with it
    BattleManager* _evacuatedManager = nullptr;
    bool _scriptPT = false;
    int _arenaResult = 0;
    int _randomSeed = 0;
    std::string _challengeItemSetID = "0";
    float _unitScale = DEFAULT_UNIT_SCALE;
    float _unitNowScale = DEFAULT_UNIT_SCALE;
    bool _autoBattleFlg = false;
    bool _pouseFlg = false;
    bool _autoBattleActInvalid = false;
    bool _petChaseActInvalid = false;
    bool _headIconInvalid = false;
    std::string _campaignGroupID;
    int _campaignPointNum = 0;
    int _changeBgImg = 0;
    int _changeBgEffect = 0;
    std::string _baseBgm;
    std::string _changeBgm;
    std::string _challengeFixPt;
    std::string _normalMissionFixPt = "0";
    int _restartTurnCnt = -1;
    int _QHMiddleScore = 0;
    int _QHStartHighScore = 0;
    bool _mimicFlg = false;
    int _missionId = 0;
    int _sparckCnt = 0;
    PlayerPartyList* _playerPartyList = nullptr;
    std::string _suspendArenaStr;
    std::array<unsigned char, MISSION_FLG_COUNT> _missionFlg{};
    std::array<int, BOOK_INFO_COUNT> _missionBookInfo{};
    int _tutorialMode = 0;
};
