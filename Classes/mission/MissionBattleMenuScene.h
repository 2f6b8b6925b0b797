#pragma once
#include <string>

#include "scene/GameScene.h"

class BattleManager;

// The pause menu of a battle (14000): the formation, give-up and skill-log
// entries, the auto panel whose options are stored at once, and the tag
// table of its taps; closing it resumes the battle.
// Least form: it keeps the entries' states, the title and the auto panel and
// answers the tags; no sprites, reward summary, wave banner or challenge
// panel are drawn yet, and the help, formation, settings and skill-log
// screens are pushed by id through the scene factory when registered.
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

    explicit MissionBattleMenuScene(BattleManager* manager = nullptr);
    ~MissionBattleMenuScene() override;

    void setParam(bool formationLocked, bool arena);

    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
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

private:
    void pushById(int sceneId, bool embedded);

    BattleManager* _manager;
    std::string _title;
    bool _formationLocked = false;
    bool _arena = false;
    bool _giveUpTapped = false;
    bool _closed = false;
    int _lastPushed = 0;
};
