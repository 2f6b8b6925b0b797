#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class AltSkillMst;
class BattleManager;
class BattleUnit;
class GameSprite;

// The choice among a player unit's unique skills (10120), pushed over the
// battle: one window per skill with its name, cost and explanation lines,
// an unusable one covered. A tap on a usable window hands the choice back
// to the battle; any other tap closes the screen.
class BattleUniqueSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10120;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int MASK_LAYER = 41;
    static constexpr int LIST_LAYER = 42;
    static constexpr int TOP_LAYER = 43;
    static constexpr int FINGER_LAYER = 44;
    static constexpr int BACK_BUTTON_TAG = 1450;
    static constexpr int WINDOW_TAG_BASE = 1451;
    static constexpr const char* LAYOUT = "layout/battle/BattleUniqueSelect.csv";
    static constexpr const char* COVER_FRAME = "quest_frame_bg.png";
    static constexpr const char* TITLE_FRAME = "battle_xqb_upper_txt02.png";
    static constexpr const char* COST_FRAME = "c_label_yellow18_consumption_alt.png";
    static constexpr const char* COST_FONT = "font/common_num18_font";
    static constexpr const char* SHADOW_FRAME = "scrollarea_shadow_top.png";

    // Where a window's parts stand from its top-left corner (e, f).
    struct Offsets {
        int nameX = 18;
        int nameY = 10;
        int costPictureX = 489;
        int costPictureY = 9;
        int costNumberX = 95;
        int costNumberY = 12;
        int lineTextX = 59;
        int linesTop = 56;
        int lineTextWidth = 535;
        int lineTextHeight = 83;
        int lineIconX = -24;
        int lineIconY = 10;
        int lineSeparatorY = -10;
        int windowExtraHeight = 51;
    };
    static constexpr int LINE_GAP = 16;
    static constexpr int WINDOW_GAP = 10;
    static constexpr int SCROLL_PAD = 9;

    // One explanation line: its skill icon and text.
    struct ExplainLine {
        int icon = 0;
        std::string text;
        bool operator==(const ExplainLine& o) const { return icon == o.icon && text == o.text; }
    };
    // Entries at ","; each "icon:text" or a text alone (icon 0). An icon
    // part holding "<br>" loses its first four characters first; the icon
    // is its leading digits, 0 without any.
    static std::vector<ExplainLine> readExplain(const std::string& text);
    // The skill's own text, or its record's in the explanation table when
    // that is empty.
    static std::string explainTextOf(const AltSkillMst* skill);

    // What drawList placed for one skill, in UI space.
    struct Window {
        int index = 0;
        engine::Rect rect;
        bool usable = false;
        engine::Vec2 name;
        engine::Vec2 cost;
        std::vector<engine::Vec2> lines;
        std::vector<ExplainLine> explain;
    };

    BattleUniqueSelectScene();

    void setTargetUnit(BattleUnit* unit);
    BattleUnit* getTargetUnit() const { return _targetUnit.get(); }

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initialize() override;
    void updateEvent() override {}
    void onSceneInvisible() override {}
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;

    void drawList();
    void setUniqueAction();
    void tutoFingerDraw();
    void tutoFingerDel();
    void cutinExit();
    std::string getUniqueIconName(AltSkillMst*) const { return std::string(); }

    const Offsets& getOffsets() const { return _offsets; }
    const std::vector<Window>& getWindows() const { return _windows; }
    // The sum of the windows' heights and gaps.
    int getListHeight() const { return _listHeight; }
    bool isListScrolling() const { return _scrolling; }
    int getChosenIndex() const { return _chosenIndex; }
    GameSprite* getTutoFinger() const { return _tutoFinger.get(); }
    const engine::Vec2& getTutoFingerPoint() const { return _tutoFingerPoint; }
    bool isClosed() const { return _closed; }

private:
    // The window under the touch, or -1.
    int windowAt(engine::Touch* touch);
    bool isTutorialAlt() const;

    const Offsets _offsets;
    int _chosenIndex = -1;
    engine::RefPtr<BattleUnit> _targetUnit;
    engine::RefPtr<BattleManager> _manager;
    engine::RefPtr<GameSprite> _tutoFinger;
    engine::Vec2 _tutoFingerPoint;
    std::vector<Window> _windows;
    int _listHeight = 0;
    bool _scrolling = false;
    bool _closed = false;
};
