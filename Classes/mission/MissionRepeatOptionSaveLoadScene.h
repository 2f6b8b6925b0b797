#pragma once
#include <string>
#include <vector>

#include "mission/MissionRepeatOption.h"
#include "scene/GameScene.h"
#include "scene/PartyNameEditBaseScene.h"

// The five named save slots of the repetition options (12101), opened from
// the options screen with its working copy: a slot takes the copy (and the
// live settings) or gives it its settings, and a slot can be renamed. The
// back key returns the copy to the options screen.
class MissionRepeatOptionSaveLoadScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12101;
    static constexpr int SLOT_COUNT = 5;
    static constexpr int TOP_LAYER = 71;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_LAYER = 4;
    static constexpr int NAME_EDIT_LAYER = 7;
    static constexpr int SAVE_DIALOG = 200;  // + slot
    static constexpr int LOAD_DIALOG = 205;  // + slot
    static constexpr float SLOT_STEP = 122;
    static constexpr const char* LAYOUT = "layout/mission/MissionRepeatOptionSaveLoad.csv";
    static constexpr const char* SLOT_KEY = "slot_key";

    MissionRepeatOptionSaveLoadScene();

    void setParam(const MissionRepeatOption& option) { _option = option; }
    const MissionRepeatOption& getOption() const { return _option; }
    const std::vector<std::string>& getNames() const { return _names; }

    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}
    bool isCheckConnectResult() const override { return false; }
    void confirmAnswerYes(int id) override;
    bool touchBackPressed() override;

    // The names from the local save, the missing ones given the default
    // name and stored.
    void loadSetting();
    void saveSetting();
    void drawSettingList();
    void updateSettingList();
    // The buttons of slot n.
    void touchSave(int slot);
    void touchLoad(int slot);
    void touchEditName(int slot);

private:
    void drawName(int slot);
    MissionRepeatOption _option;
    std::vector<std::string> _names;
    bool _initialized = false;
};

// The dialog that renames a save slot: up to eight characters, no ",".
class MissionRepeatOptionNameEditScene : public PartyNameEditBaseScene {
public:
    static constexpr int MAX_LENGTH = 8;

    MissionRepeatOptionNameEditScene();

    void setSlotNo(int slot) { _slot = slot; }
    int getSlotNo() const { return _slot; }
    // What a typed name keeps: everything but ",".
    static std::string acceptedName(const std::string& text);

    int getMaxLength() override { return MAX_LENGTH; }
    std::string getCaptionText() override { return getText("QUEST_REPEAT_SAVE_LOAD_EDIT_NAME_TEXT"); }
    std::string getDefaultText() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void onTouchedOkButton(const std::string& text) override;
    void onTouchedCancelButton(const std::string& text) override;
    void updateEvent() override {}

private:
    int _slot = 0;
};
