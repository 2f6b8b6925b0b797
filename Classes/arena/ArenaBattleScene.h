#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/BattleBaseScene.h"

class ArenaBattleManager;
class BattleParty;
class GameSprite;
class SSAnime;

// One arena battle (50210): the player's party, as the run's previous battle
// left it, against the opponent's; the summoning, the round number and the
// rule in force, the fight turn by turn, the judgement of a battle that
// reached its turn limit, the win or loss, and the party state kept for the
// next battle. It leaves for the end connect (50220 won, 50221 lost).
class ArenaBattleScene : public BattleBaseScene {
public:
    static constexpr int SCENE_ID = 50210;
    static constexpr int WIN_SCENE_ID = 50220;
    static constexpr int LOSE_SCENE_ID = 50221;
    static constexpr int RESULT_LOST = 0;
    static constexpr int RESULT_WON = 1;
    static constexpr int RESULT_JUDGE = 2;
    static constexpr int RULE_BAD_STATE = 4;
    static constexpr int BGM_ID = 6;
    static constexpr int SOUND_RULE = 16;
    static constexpr int SOUND_WIN = 12;
    static constexpr int SOUND_LOSE = 13;
    static constexpr int LAYER_ANIME = 39;
    static constexpr int LAYER_RESULT = 43;
    static constexpr int LAYER_RULE = 23;
    static constexpr int LAYER_JUDGE_HP = 41;
    static constexpr int LAYER_JUDGE_DAMAGE = 42;
    static constexpr const char* TEXT_FILE = "spritestudio/arena/arena_text.ssbp";
    static constexpr const char* SUMMON_FRONT = "bt_arenasummons01_front.vfxb";
    static constexpr const char* SUMMON_BACK = "bt_arenasummons01_back.vfxb";

    enum Phase {
        READY = 1, WAIT = 2, SUMMON = 3, SUMMON_WAIT = 4, ROUND = 7, ROUND_WAIT = 8, RULE = 9, RULE_WAIT = 10,
        BATTLE_START = 11, BATTLE = 12, BATTLE_EXIT = 13, BATTLE_WAIT = 14, TURN_END = 15, TURN_END_WAIT = 16,
        JUDGE_SHOW = 17, JUDGE_WAIT = 18, JUDGE = 19, RESULT = 20, RESULT_WAIT = 21, LEAVE = 22,
    };

    ArenaBattleScene();
    ~ArenaBattleScene() override;

    // The units' status text of a party: per unit "user unit id:max HP:HP:
    // total skill cost:total skill gauge:unique point", joined by ",".
    static std::string unitStatusText(BattleParty* party);
    // The rule picture as the server named it, when it is a bare name of a
    // picture the archives hold; else empty, and the black banner shows.
    static std::string acceptedRuleImage(const std::string& name);

    void initConnect() override { setUseConnectScene(false); }
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool encodeSuspendData() override { return true; }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    // The battle is left through its menu's give-up, never the key.
    bool touchBackPressed() override { return true; }

    void touchBeganChild(engine::Touch* touch, engine::Event* event) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event) override;
    void touchLongChild(engine::Touch* touch, engine::Event* event) override;
    void touchEndedChild(engine::Touch* touch, engine::Event* event) override;
    void touchEnded2Child(engine::Touch* touch, engine::Event* event) override;
    void touchCancelledChild(engine::Touch* touch, engine::Event* event) override;

    int getPhase() const { return _phase; }
    // Every phase entered, in order.
    const std::vector<int>& getPhaseRoad() const { return _phaseRoad; }
    int getCounter() const { return _counter; }
    ArenaBattleManager* getManager() const { return _manager.get(); }
    GameSprite* getRuleBanner() const { return _ruleBanner.get(); }
    bool isRuleBannerBlack() const { return _ruleBannerBlack; }
    // Which side each judgement badge went to (true: the player's); only
    // after the judgement display.
    bool isFirstBadgeOnPlayer() const { return _firstBadgeOnPlayer; }
    bool isSecondBadgeOnPlayer() const { return _secondBadgeOnPlayer; }
    bool isJudgementShown() const { return _judgementShown; }
    const std::string& getLastAnimeName() const { return _lastAnime; }

protected:
    virtual ArenaBattleManager* createBattleManager();
    // The text animations; null when the file is not there.
    virtual SSAnime* playTextAnime(const std::string& anime, float x, float y, int layer);
    virtual void playBattleSound(int id);
    // The running text animation has ended, or none could be made.
    virtual bool isTextAnimeGone() const;
    // The change to the end connect, through black.
    virtual void leaveTo(int sceneId) { changeSceneWithFadeBlack(sceneId); }

private:
    struct PhaseStep;
    static const PhaseStep kPhaseSteps[];

    void setPhase(int phase);
    void ready();
    void wait() { setPhase(SUMMON); }
    void summon();
    void summonWait();
    void showRound();
    void roundWait();
    void showRule();
    void ruleWait();
    void startBattle();
    void battle();
    void exitBattle();
    void battleWait();
    void showTurnEnd();
    void turnEndWait();
    void showJudgement();
    void judgeWait();
    void judge();
    void showResult();
    void resultWait();
    void leave();

    void removeAnime();
    void giveRuleBadStates();
    void drawJudgePlate(int layer, const char* plate, const char* label, const char* labelEntry, int player,
                        int enemy, const char* playerEntry, const char* enemyEntry, const char* playerBadge,
                        const char* enemyBadge, bool* badgeOnPlayer);

    engine::RefPtr<ArenaBattleManager> _manager;
    int _phase = READY;
    int _loggedTurn = 0;  // the half-turn last logged
    int _counter = 0;
    int _battleCount = 1;
    std::vector<int> _phaseRoad;
    engine::RefPtr<GameSprite> _ruleBanner;
    bool _ruleBannerBlack = false;
    engine::RefPtr<SSAnime> _anime;
    std::string _lastAnime;
    bool _firstBadgeOnPlayer = false;
    bool _secondBadgeOnPlayer = false;
    bool _judgementShown = false;
    bool _left = false;
};
