#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleParty;
class BattleUnit;
class GameSprite;

// The in-battle party arrangement (10050), pushed over the battle menu: the
// active party's figures and panels are moved in place, two units swapped
// or a unit moved into an empty position, so the new order holds when the
// scene pops. The back key closes it unless a move is running.
class BattlePartyEditScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10050;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int POSITIONS = 6;
    static constexpr int FIGURE_LAYER = 57;
    static constexpr int FIGURE_REST_LAYER = 6;
    static constexpr int PARTY_BUTTON_LAYER = 10;
    static constexpr int PARTY_BUTTON_REST_LAYER = 26;
    static constexpr int PANEL_LAYER = 25;
    static constexpr int MASK_Z = 149;
    static constexpr int FINGER_LAYER = 35;
    static constexpr int FINGER_Z = 201;
    static constexpr int FIELD_TOUCH_LAYER = 2;
    static constexpr int FIELD_TOUCH_BASE = 600;
    static constexpr float MOVE_SECONDS = 0.1f;
    static constexpr const char* OPERATION_LABEL = "c_label_yellow30_unit_arrangement_operation.png";
    static constexpr const char* CHANGE_ICON = "battle_change_icon.png";
    static constexpr const char* FINGER = "battle_finger.png";
    static std::string frameName(int position);

    explicit BattlePartyEditScene(BattleManager* manager = nullptr);
    ~BattlePartyEditScene() override;

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void setLayoutControl(LayoutControl*) override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // The selection frame on the selected unit's panel or the chosen empty
    // position; with neither, the finger guides on every position again.
    void setUnitMask(int position);
    // The position 0 to 5 whose panel holds the point, or -1.
    int findTouchedPosition(engine::Touch* touch) const;

    BattleManager* getBattleManager() const { return _manager; }
    BattleUnit* getSelectedUnit() const { return _selected.get(); }
    int getChosenEmptyPosition() const { return _chosenEmpty; }
    bool isEmptyChosen() const { return _emptyChosen; }
    bool isEmptyShown() const { return _emptyShown; }
    bool isMoving() const { return _moving; }
    bool isClosed() const { return _closed; }
    GameSprite* getSelectionFrame() const { return _frame.get(); }
    GameSprite* getChangeIcon() const { return _changeIcon.get(); }
    GameSprite* getFingerGuide(int position) const;

private:
    struct Tap {
        int position;
        BattleUnit* unit;
    };
    // One row of the tap rule: when it holds, it acts and (unless it goes
    // on) the tap is done.
    struct TapRule {
        bool (BattlePartyEditScene::*holds)(const Tap&) const;
        void (BattlePartyEditScene::*act)(const Tap&);
        bool goOn;
    };
    static const TapRule kTapRules[];
    bool emptyAgain(const Tap& t) const { return !t.unit && _emptyChosen; }
    bool emptyFirst(const Tap& t) const { return !t.unit; }
    bool selectFirst(const Tap&) const { return !_emptyChosen && !_emptyShown && !_selected; }
    bool sameAgain(const Tap& t) const { return !_emptyChosen && !_emptyShown && _selected.get() == t.unit; }
    bool otherUnit(const Tap&) const { return !_emptyChosen && !_emptyShown; }
    bool showEmpty(const Tap&) const { return _emptyChosen && !_selected && !_emptyShown; }
    bool unitToEmpty(const Tap&) const { return _emptyChosen && _selected && !_emptyShown; }
    bool emptyToUnit(const Tap&) const { return _emptyShown; }
    void cancel(const Tap&);
    void chooseEmpty(const Tap& t);
    void select(const Tap& t);
    void swap(const Tap& t);
    void markEmpty(const Tap&);
    void moveSelectedIn(const Tap&);
    void moveTappedIn(const Tap& t);

    BattleParty* activeParty() const;
    // The move of a figure to target (UI), its place set at once; then runs
    // after its last step.
    void moveFigure(BattleUnit* unit, const engine::Vec2& target, std::function<void()> then);
    // Into the chosen empty position: its default line, the panels, the
    // bottom centre of the position's rectangle.
    engine::Vec2 moveIntoEmpty(BattleUnit* unit);
    void clearChoice();
    void placeFingerGuides();

    BattleManager* _manager;  // not owned
    engine::RefPtr<BattleUnit> _selected;
    int _chosenEmpty = -1;
    bool _emptyChosen = false;
    bool _emptyShown = false;
    bool _moving = false;
    bool _closed = false;
    engine::RefPtr<GameSprite> _frame;
    engine::RefPtr<GameSprite> _changeIcon;
    engine::RefPtr<GameSprite> _fingers[POSITIONS];
};
