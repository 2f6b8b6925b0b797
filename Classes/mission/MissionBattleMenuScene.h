#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class BattleManager;
class SpriteButton;

// The pause menu of a battle (14000) over a dark mask: the title, the
// settings and help buttons, the formation, give-up and skill-log entries,
// the auto panel whose options are stored at once, and in a mission the
// rewards so far, the wave banner and the challenge panel. The give-up
// question opens once the button's press has shown; closing the menu
// resumes the battle.
class MissionBattleMenuScene : public GameScene {
public:
    static constexpr int SCENE_ID = 14000;
    enum Tag {
        TAG_HELP = 1501,
        TAG_FORMATION = 1503,
        TAG_GIVE_UP = 1504,
        TAG_SETTINGS = 1506,
        TAG_SKILL_LOG = 1510,
    };
    static constexpr int FORMATION_LOCKED_BATTLE_TYPE = 4;
    static constexpr int LAYER_MASK = 52;
    static constexpr int LAYER_BUTTONS = 53;
    static constexpr int LAYER_BANNER = 54;
    static constexpr int LAYER_REWARDS = 55;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int AUTO_BUTTON_COUNT = 6;
    static constexpr const char* LAYOUT = "layout/battleinfo/BattleMenu.csv";
    static constexpr const char* CHALLENGE_LAYOUT = "layout/mission/ChallengeSmallParts.csv";

    // What the menu asks of the battle screen under it; either may be empty.
    struct Host {
        std::function<void()> showWaveBanner;   // the current wave's banner, no animation
        std::function<void()> clearWaveBanner;
    };

    explicit MissionBattleMenuScene(BattleManager* manager = nullptr);
    ~MissionBattleMenuScene() override;

    void setParam(bool formationLocked, bool arena);
    void setHost(Host host) { _host = std::move(host); }

    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // One tap on a tag of the menu's button layer, as its button does.
    void touchTag(int tag);

    const std::string& getTitle() const { return _title; }
    bool isFormationEnabled() const;
    bool isSkillLogEnabled() const { return !_arena; }
    // The shadow over an auto option's button: shown exactly while it is off.
    static bool isShadowShown(int shadowTag);
    bool isGiveUpTapped() const { return _giveUpTapped; }
    int getLastPushedId() const { return _lastPushed; }
    // The entries' buttons and the auto panel's (tags 1 to 6); null before drawn.
    SpriteButton* getButton(int tag) const;
    SpriteButton* getAutoButton(int tag) const;

private:
    void pushById(int sceneId, bool embedded);
    void updateAutoBattleBtn();
    void drawAutoPanel();
    void drawRewardControl(const LayoutControl& control);
    bool isGiveUpPressShowing() const;

    // Held: the menu may be let go after the battle screen that made it.
    engine::RefPtr<BattleManager> _manager;
    Host _host;
    std::string _title;
    bool _formationLocked = false;
    bool _arena = false;
    bool _giveUpTapped = false;
    bool _closed = false;
    // Never set in this build; the destructor and leaving skip their work when it is.
    bool _closedByDeveloper = false;
    int _lastPushed = 0;
    engine::RefPtr<SpriteButton> _formationButton;
    engine::RefPtr<SpriteButton> _giveUpButton;
    engine::RefPtr<SpriteButton> _skillLogButton;
    engine::RefPtr<SpriteButton> _settingsButton;
    engine::RefPtr<SpriteButton> _helpButton;
    engine::RefPtr<SpriteButton> _autoButtons[AUTO_BUTTON_COUNT];
};
