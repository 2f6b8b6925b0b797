#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

class BaseBattleScene;
class BattleUnit;
class BitmapLabelEx;
class GameSprite;
class MissionBattleManager;
class StringLabelList;
namespace engine {
class Node;
}

// What the mission battle host draws over the battle itself: the wave
// banner, the first-attack notice, the queue of enemy skill-name banners
// (which also feeds the mission's skill log), the covers that dim the field
// between waves, the framing of special battles and the score-attack score.
// The host owns one and forwards its own operations of the same names; what
// the overlays need back from the host comes through the hooks.
class MissionOverlays {
public:
    struct MonsterSkillDrawStruct {
        int frames = 0;
        std::string name;
        bool hold = false;     // shown until another banner waits
        bool special = false;  // the special skill-name window
    };

    struct Host {
        std::function<int()> waveCount;                  // getMaxBattleCnt()
        std::function<void(int)> setWait;                // the host's wait counter
        std::function<void(int)> setPhase;               // the host's phase number
        std::function<MissionBattleManager*()> manager;  // the running battle, or null
    };

    MissionOverlays(BaseBattleScene& scene, Host host);
    ~MissionOverlays();
    MissionOverlays(const MissionOverlays&) = delete;
    MissionOverlays& operator=(const MissionOverlays&) = delete;

    // --- wave banner
    void setMissionInfo(int layer, float y, int wave, bool animate);
    void clearMissionInfo();
    void exitMIssionInfoCursorMove();

    // --- first-attack notice; the host counts it down each frame
    void setFirstAttackNotice();
    void clearFirstAttackNotice();
    // Counts down twice and clears the notice when it ran out.
    void updateFirstAttackNotice();
    int getFirstAttackCounter() const;

    // --- enemy skill-name banners
    void setMonsterSkillName(BattleUnit* enemy);
    void setMonsterSkillName();
    void clearMonsterSkillName();
    // The per-frame step of the queue.
    void updateMonsterSkillName();
    bool isMonsterSkillNameShown() const;
    const std::vector<MonsterSkillDrawStruct>& getMonsterSkillQueue() const;

    // --- fade covers
    void animFadeOut(int type, std::function<void()> callback, bool keepOpacity);
    void animFadeIn(int type);
    void delFadeData();
    bool isFadeData() const;
    bool isFadeAnim() const;

    // --- special-battle framing
    void initSpBattle();
    void readySpBattle(int wave);
    void resetSpBattle();
    void scheduleUnitScale(float dt);
    void changeUnitScale(float scale);
    float getUnitScale() const;

    // --- score attack and the background effect
    void setBattlScore(int wave);
    void setBgEffectVisible(bool visible, int kind);
    void setBgEffectVisible();

    // --- what is on screen (tests, the in-battle menu)
    static constexpr int SKILL_LOG_MAX = 1000;
    static constexpr const char* UNIT_SCALE_SCHEDULE = "missionUnitScale";
    BitmapLabelEx* getWaveNumberLabel() const { return _waveNumber.get(); }
    BitmapLabelEx* getWaveCountLabel() const { return _waveCount.get(); }
    // The text of the skill-name banner shown; "" when none is.
    std::string getShownSkillName() const;
    bool isShownSkillSpecial() const { return _skillSpecial; }
    engine::Node* getFadeCover() const;

private:
    // The wave label is centred in its control; a single digit sits further right.
    static constexpr float SINGLE_DIGIT_SHIFT = 10.0f;
    static constexpr int SKILL_NAME_FRAMES = 60;
    static constexpr int SKILL_QUEUE_LIMIT = 4;
    static constexpr float SP_UNIT_SCALE_RATE = 0.7f;
    static constexpr float SP_BACKGROUND_SCALE = 1.2f;
    static constexpr int SP_SCALE_STEPS = 30;

    MissionBattleManager* manager() const;
    void addSkillLog(BattleUnit* enemy, int skillID);
    void drawSkillName(const std::string& name, float x, float y, int align, bool special, float fadeSeconds);
    void scaleBackground(float scale, float seconds);

    BaseBattleScene& _scene;
    Host _host;
    std::vector<MonsterSkillDrawStruct> _skillQueue;
    int _firstAttackCounter = 0;
    float _unitScale = 1.8f;
    float _unitScaleStep = 0.0f;
    float _unitScaleTarget = 0.0f;
    float _missionInfoCount = 0.0f;
    engine::RefPtr<engine::Node> _waveIcon;
    engine::RefPtr<engine::Node> _waveText;
    engine::RefPtr<BitmapLabelEx> _waveNumber;
    engine::RefPtr<BitmapLabelEx> _waveCount;
    engine::RefPtr<GameSprite> _skillWindow;
    engine::RefPtr<StringLabelList> _skillLabel;
    bool _skillSpecial = false;
    engine::RefPtr<GameSprite> _firstAttackBox;
    engine::RefPtr<StringLabelList> _firstAttackBoxText;
    engine::RefPtr<StringLabelList> _firstAttackLabel;
    engine::RefPtr<GameSprite> _fadeCover;
};
