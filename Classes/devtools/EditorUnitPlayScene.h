#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "devtools/EditorBasePlayScene.h"

class BattleUnit;
class EditorBattleManager;
class StringLabelList;
class TouchObject;
class XQBMst;

// The unit, monster and party-combo previews: the item stands in an
// endless preview battle with a copy of it as the target, and command
// buttons make it attack, use a skill or start the combo. The battle runs
// from the 21st frame on.
class EditorBaseUnitPlayScene : public EditorBasePlayScene {
public:
    static constexpr int START_DELAY = 20;
    static constexpr int BACK_TAG = 20000;
    static constexpr int UPDATE_TAG = 20001;
    static constexpr int RELOAD_TAG = 20002;
    static constexpr int SLOW_TAG = 20003;
    static constexpr int FLIP_TAG = 20004;
    static constexpr int ICON_TAG = 20005;
    static constexpr int COMMAND_TAG = 30000;
    static constexpr float NAME_Y = 680;
    static constexpr double SLOW_INTERVAL = 0.1;
    static constexpr double NORMAL_INTERVAL = 1.0 / 60;

    EditorBaseUnitPlayScene();
    ~EditorBaseUnitPlayScene() override;

    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    // Also back to the normal frame interval: slow frames stay with the preview.
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;

    // --- own operations, in slot order
    virtual EditorBattleManager* createBattleManager() = 0;
    // The first unit of the player side; null when it is empty.
    virtual BattleUnit* getActiveUnit();
    virtual void updateMsts() { reopen(false); }
    virtual void reloadFiles() { reopen(true); }
    virtual bool isEnableFlip() { return true; }
    virtual std::string getDispUnitName();

    void addUIButton(int layer, float x, float y, const std::string& label, int tag);
    void setCommandBtn(int layer, float x, float y, const std::string& label, int tag);
    void updateUnitName();
    // Where slot s of a command page lies: two columns of four rows.
    static engine::Vec2 commandSlot(int slot);
    static const std::vector<std::string>& packGroups();
    static const std::vector<std::string>& layoutFiles();
    static const std::vector<std::string>& spriteSheets();

    // --- state, also for tests
    EditorBattleManager* getBattleManager() const { return _battleManager.get(); }
    bool isSlow() const { return _slow; }
    bool isIcons() const { return _icons; }
    int getStartDelay() const { return _startDelay; }
    int getPage() const { return _page; }
    const std::vector<std::string>& getCommands() const { return _commands; }
    StringLabelList* getNameLabel() const { return _nameLabel; }

    void toggleSlow();
    void toggleIcons();

protected:
    // Fills the editor party setting list the preview parties read.
    virtual void setPartySetting() = 0;
    virtual void createCommands() = 0;
    // The scene's own touches after the shared buttons.
    virtual void touchCommands(engine::Touch*) {}
    void sendRequest(int targetType);

    std::vector<std::string> _commands;
    int _page = 0;

private:
    engine::RefPtr<EditorBattleManager> _battleManager;
    StringLabelList* _nameLabel = nullptr;
    bool _slow = false;
    bool _icons = false;
    int _startDelay = START_DELAY;
};

// A monster against its copy; 8 commands a page, the monster draggable to
// try display positions, shown doubled beside its name.
class EditorMonsterUnitPlayScene : public EditorBaseUnitPlayScene {
public:
    static constexpr int TARGET_TYPE = 4;
    static constexpr int COMMANDS_PER_PAGE = 8;
    static constexpr int NEXT_PAGE_TAG = 30000;
    static constexpr int PREV_PAGE_TAG = 30001;
    static constexpr int DRAG_TAG = 30002;
    static constexpr int FIRST_COMMAND_TAG = 30003;
    static constexpr int DRAG_LAYER = 2;

    EditorMonsterUnitPlayScene();
    ~EditorMonsterUnitPlayScene() override;

    void initConnect() override { sendRequest(TARGET_TYPE); }
    EditorBattleManager* createBattleManager() override;
    bool isEnableFlip() override { return false; }
    std::string getDispUnitName() override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getMaxPage() const;
    void incPage();
    void decPage();
    void setCommandPage();
    void resetUnitTouchRect();
    // The touch rectangle's UI place and size.
    const engine::Rect& getTouchRect() const { return _touchRect; }
    bool isDragging() const { return _dragging; }
    // Command i (1 on): the unit's skill of the command's skill id.
    void useSkillCommand(int index);
    // Moves the monster by a touch's move (UI units), as a drag does.
    void dragBy(const engine::Vec2& delta);

protected:
    void setPartySetting() override;
    void createCommands() override;
    void touchCommands(engine::Touch* touch) override;

private:
    // Per skill command, its skill id.
    std::vector<int> _skillIds;
    engine::RefPtr<TouchObject> _touchObject;
    engine::Rect _touchRect;
    bool _dragging = false;
    engine::Vec2 _lastTouch;
};

// A unit against its copy: a normal attack, its skill and its extra skill.
class EditorPlayerUnitPlayScene : public EditorBaseUnitPlayScene {
public:
    static constexpr int TARGET_TYPE = 3;
    static constexpr int ATTACK_TAG = 30000;
    static constexpr int SKILL_TAG = 30001;
    static constexpr int EXTRA_SKILL_TAG = 30002;

    void initConnect() override { sendRequest(TARGET_TYPE); }
    EditorBattleManager* createBattleManager() override;
    void setCommandPage();
    // The command tags made, in order.
    const std::vector<int>& getCommandTags() const { return _commandTags; }
    void touchCommand(int tag);

protected:
    void setPartySetting() override;
    void createCommands() override;
    void touchCommands(engine::Touch* touch) override;

private:
    std::vector<int> _commandTags;
};

// A party combo's members against a copy of the first; "発動" starts the
// combo's cut-in and choreography on a free engine.
class EditorXQBPlayScene : public EditorBaseUnitPlayScene {
public:
    static constexpr int START_TAG = 30000;
    static constexpr int UNIT_KIND = 10;

    void initConnect() override {}
    EditorBattleManager* createBattleManager() override;
    std::string getDispUnitName() override;
    void setCommandPage();
    // The unit ids of a combo's activation condition, in order: the second
    // field of every entry of kind 10; shorter entries are skipped.
    static std::vector<std::string> conditionUnitIds(const std::string& condition);
    // The engine index taken, or -1 when nothing started.
    int startCombo();
    XQBMst* getXqbMst() const { return _xqb; }

protected:
    void setPartySetting() override;
    void createCommands() override;
    void touchCommands(engine::Touch* touch) override;

private:
    XQBMst* _xqb = nullptr;  // not owned
};
