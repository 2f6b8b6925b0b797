#pragma once
#include <string>

#include "base/Ref.h"
#include "mission/MissionResultBaseScene.h"
#include "mission/MissionResultQuelhun.h"

class BitmapLabelEx;
class SSAnime;

// The ranking event's score step (11900): the score (or clear time) counted
// up, the best shown at once, the ranking counted down from 99999999, the
// hunter points gained and their total counted up; the record-update and
// rank-up animations each play at most once when the server flags them. A
// tap shows everything, the next leaves for the challenge step; it never
// advances by itself.
class MissionResultQuelhunScoreScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11900;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultQuelhunScore.csv";
    static constexpr const char* NUM_FONT = "font/common_num32_font";
    static constexpr const char* EFFECT_PROJECT = "lab_result_animation.ssbp";
    static constexpr const char* RANK_UP_ANIME = "lab_rankup/anime";
    static constexpr const char* RECORD_UPDATE_ANIME = "lab_recordupdate/anime";
    static constexpr int EFFECT_LAYER = 19;

    enum State {
        ALL_REWARD_INIT = 1, ALL_REWARD_UPDATE, ALL_REWARD_END, BATTLE_RESULT_INIT, BATTLE_RESULT_UPDATE,
        BATTLE_RESULT_END, SLIDE_OUT_INIT, SLIDE_OUT_UPDATE, SLIDE_OUT_END,
    };
    enum Value { RANKING, SCORE, GET_POINT, TOTAL_POINT, VALUES };

    MissionResultQuelhunScoreScene();
    ~MissionResultQuelhunScoreScene() override;

    void initSubHeader() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;

    void getResult();
    void setCommonLabels();
    void setNormalQuelhunLabels() { setScoreBlock(quelhun::KIND_NORMAL); }
    void setTimeAttackQuelhunLabels() { setScoreBlock(quelhun::KIND_TIME_ATTACK); }
    void setSurvivalQuelhunLabels() { setScoreBlock(quelhun::KIND_SURVIVAL); }
    void setDamageQuelhunLabels() { setScoreBlock(quelhun::KIND_DAMAGE); }
    void playEffectRankUp(float x, float y);
    void playEffectScoreUpdate(float x, float y);
    void changeState(int state) { _state = state; }
    void changeNextState() { if (_state < SLIDE_OUT_END) ++_state; }
    void pushNextResultButton() override;

    // The cleared mission's kind: its mission type.
    static int missionKind();

    // --- what the tests and the host read
    int getState() const { return _state; }
    int getKind() const { return _kind; }
    const quelhun::Count& getValue(Value v) const { return _values[v]; }
    double getBestScore() const { return _best; }
    bool isBestDone() const { return _bestDone; }
    // The text a value's number shows (the best with BEST).
    static constexpr int BEST = VALUES;
    const std::string& getShownText(int v) const { return _texts[v]; }
    int getRankUpPlays() const { return _rankUpPlays; }
    int getScoreUpdatePlays() const { return _scoreUpdatePlays; }
    bool isScoreUpdate() const { return _scoreUpdate; }
    bool isRankingUp() const { return _rankingUp; }
    SSAnime* getRankUpEffect() const { return _rankUpEffect.get(); }
    SSAnime* getScoreUpdateEffect() const { return _scoreUpdateEffect.get(); }

private:
    void setScoreBlock(int kind);
    void stateAllRewardUpdate();
    void setNumber(int v);
    std::string textOf(int v) const;
    bool layersSliding() const;
    void playScoreUpdateOnce();
    void playRankUpOnce();
    void removeEffects();

    quelhun::Count _values[VALUES];
    double _best = 0;
    bool _bestDone = false;
    bool _scoreUpdate = false;
    bool _rankingUp = false;
    bool _scoreUpdatePlayed = false;
    bool _rankUpPlayed = false;
    int _scoreUpdatePlays = 0;
    int _rankUpPlays = 0;
    int _kind = quelhun::KIND_NORMAL;
    int _state = ALL_REWARD_INIT;
    std::string _texts[VALUES + 1];
    engine::RefPtr<SSAnime> _rankUpEffect;
    engine::RefPtr<SSAnime> _scoreUpdateEffect;
};
