#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "battle/BattleManager.h"
#include "player/UserArenaBattleInfo.h"

class ArenaOppositionInfo;
class ArenaPanelManager;
class PlayerPanelManager;
class RivalParty;

// The manager of one asynchronous player-against-player arena fight: the
// player's arena deck against a rival party built from the opponent's data,
// at most ten rounds (twenty half-turns), nothing but crystals dropping, and
// at the round limit the side with more HP left wins. It also keeps the
// round counter, the starting skill gauges, the knocked-down units and the
// arena header.
// The round label and the arena header are drawn where the battle has
// layers; their state is kept either way.
class ArenaBattleManager : public BattleManager {
public:
    static constexpr int kHalfTurnLimit = 20;
    static constexpr int kRounds = 10;
    static constexpr int kRuleEmptyGauges = 2;
    static constexpr int kRivalUnitKind = 2;
    static constexpr int kRoundLabelLayer = 30;
    static constexpr int kRoundLabelTag = 4110;
    static constexpr float kRoundLabelScale = 0.9f;
    static constexpr int kRoundLabelFont = 4;
    static constexpr int kHeaderLayer = 37;
    static constexpr float kLastRoundLabelScale = 0.8f;
    static constexpr int kBackGroundID = 100000;

    // What would be drawn for the round counter.
    struct RoundLabel {
        bool exists = false;
        std::string text;
        float scale = 1.0f;
        engine::Vec2 position;
        engine::Vec2 anchor{0.5f, 1.0f};
        int layer = kRoundLabelLayer;
        int tag = kRoundLabelTag;
    };
    // One piece of the arena header: its layout key, what it shows (a
    // picture name or a text) and where.
    struct HeaderPiece {
        std::string key;
        std::string content;
        engine::Vec2 position;
        bool flipX = false;
    };

    ArenaBattleManager();
    ~ArenaBattleManager() override;

    // --- overrides of the manager
    void createTurnCntLabel() override;
    void updateTurnCnt() override;
    void createScriptParty(std::string, std::string) override {}
    void releaseScriptParty() override {}
    bool isDropBattleCrystal() override { return true; }
    bool isDropHeartCrystal() override { return true; }
    bool isDropMaterial() override { return false; }
    bool isDropZod() override { return false; }
    int getType() override { return 2; }
    bool judgeAppearMimic() override { return false; }
    bool isDropPlayer() override { return true; }
    bool isDropEnemy() override { return true; }
    void resetEnemyStatus() override {}
    void updateEnemyStatus() override;
    void startAction() override {}
    bool isMission() override { return false; }
    bool isArena() override { return true; }
    // "arena_enemy_dot_" for the rival's places, else "unit_dot_", then
    // index + 1.
    engine::Rect getUnitRect(int index, int kind) override;
    PlayerPanelManager* getPlayerPanelManager() override;
    void initPlayerPanel(BattleUnit* unit) override;
    void updatePlayerStateIcon(BattleUnit* unit) override;
    void onRevive(BattleUnit* unit) override;
    void updateEnemyHp(BattleUnit* unit) override;
    void onDeadEnemyUnit(BattleUnit* unit) override;
    void updateIsEndActionPanel(BattleUnit* unit, bool on) override;
    void updateTurnOffPanel(BattleUnit* unit, bool on) override;
    void updateUnitDeadPanel(BattleUnit* unit, bool on) override;
    void setVisibleUnitPanel(BattleUnit* unit, bool on) override;
    void setEventVisiblePanel(BattleUnit*, bool) override {}
    void setEmptyPlayerPanelRect(int index, engine::Rect rect) override { _emptyPlayerPanelRects.emplace(index, rect); }
    engine::Rect getEmptyPlayerPanelRect(int index) override;
    void sparkDrawFlag(bool) override {}
    void updateSparkDraw() override {}
    std::string getSuspendCsv() override { return std::string(); }
    void loadSuspendCsv(std::string) override {}
    void createPlayerParty() override;
    void initializeChild() override;
    void initBattleChild() override;
    void updateChild() override;
    void exitBattleChild() override;
    void changeTurn() override;
    // The fight ends at the twentieth half-turn.
    bool forceBattleEndCheck() override;
    void touchBeganChild(engine::Touch* touch, engine::Event* event, int id) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event, int id) override {
        touchMovedChildBattle(touch, event, id);
    }
    void touchEndedChild(engine::Touch* touch, engine::Event* event, int id) override {
        touchEndedChildBattle(touch, event, id);
    }
    void touchLongChild(engine::Touch* touch, engine::Event* event) override { touchLongChildBattle(touch, event); }

    // --- the arena's own
    virtual ArenaPanelManager* getArenaPanelManager() const;
    virtual bool isArenaBattle() const { return true; }
    virtual void setBackGround() {
        _backGroundID = kBackGroundID;
        BattleManager::setBackGround(kBackGroundID, true, true);
    }
    void createRivalParty();
    // True when the player wins: more HP left, or as much and at least the
    // rival's total damage.
    bool judgeBattle();
    static int getRestHp(BattleParty* party);
    static int getAliveNum(BattleParty* party);
    static int getRestHpPer(BattleParty* party);
    BattleParty* getPlayerActiveParty() const;
    RivalParty* getRivalParty() const;
    BattleUnit* getPlayerLeaderUnit() const;
    BattleUnit* getRivalLeaderUnit() const;
    // Both sides' starting gauges: empty under the empty-gauge rule, half
    // the skill cost in the first fight of the match, else as they were.
    void setSkillGauge(int battleCnt);
    static void setSkillGauge(BattleParty* party, int battleCnt);
    void initializeUnitParam();
    void addDownUnit(BattleUnit* unit);
    // Nothing for a unit not in the list.
    void delDownUnit(BattleUnit* unit);
    int getDownUnitCount() const { return static_cast<int>(_downUnits.size()); }
    BattleUnit* getDownUnit(int index) const;
    void createArenaHeaderInfo();
    void downloadFiles() {}

    const UserArenaBattleInfo& getArenaInfo() const { return _arenaInfo; }
    const ArenaOppositionInfo* getOpposition() const { return _opposition; }
    const RoundLabel& getRoundLabel() const { return _roundLabel; }
    const std::vector<HeaderPiece>& getHeaderPieces() const { return _headerPieces; }
    int getBackGroundID() const { return _backGroundID; }

private:
    PlayerPanelManager* activePlayerPanels() const;
    // The layout rectangle of the key on the battle scene; empty without one.
    engine::Rect layoutRect(const std::string& key) const;
    void drawArenaHeader();
    void addHeaderPiece(const std::string& key, const std::string& content, bool flipX = false);

    engine::RefVector<BattleUnit> _downUnits;
    UserArenaBattleInfo _arenaInfo;
    const ArenaOppositionInfo* _opposition = nullptr;
    RoundLabel _roundLabel;
    std::vector<HeaderPiece> _headerPieces;
    int _backGroundID = 0;
};
