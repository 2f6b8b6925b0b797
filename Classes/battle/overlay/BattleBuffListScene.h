#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "rules/SkillUtils.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleParty;
class BattlePassiveParam;
class BattleUnit;
class BattleUnitBadState;
class BattleUnitBuff;
class BattleUnitPassive;
class GameSprite;
class MonsterPanelManager;

// The status sheet of one battle unit, pushed over the battle by a long
// touch on a living unit: its header, its parameters (a monster's damage
// resistances), then its raising, lowering and other effects with where
// each comes from. The player pages through the living units of the same
// side with the arrows, a swipe or a tap on another unit on the field; the
// battle's figures stand lifted over a dark mask while it shows.
//
// Description texts are rich texts whose "<param=" tags are filled from
// ParamList when drawn, so the composers set the values and hand the
// templates back unresolved, except where lines reusing one key must be
// resolved at once (drawn into a temporary label and taken back).
class BattleBuffListScene : public GameScene {
public:
    // The source label strip: 36 x 18 cells, row by row.
    static constexpr const char* LABEL_SHEET = "buff_type_label_icon.png";
    static constexpr int LABEL_WIDTH = 36;
    static constexpr int LABEL_HEIGHT = 18;
    static constexpr float LABEL_SCALE = 1.2f;
    static constexpr float LABEL_OFFSET_X = -1.5f;
    // One label shows for 3 s in turn: 1 s fading in, 1 s shown, 1 s fading out.
    static constexpr float LABEL_TURN = 3.0f;

    // What a buff row's text is made of, as the buff holds it.
    struct BuffText {
        int buffId = 0;
        int pattern = 0;
        int element = 0;
        float params[4] = {};
        std::string desc[4];  // P1 to P4
        static BuffText of(BattleUnitBuff* buff);
    };
    // The words of pattern 12's lines, by parameter 0, 2 and 3.
    struct QbTypeLabels {
        std::string qb;  // "QB" and "SQB" joined with "・"
        std::string xqb;
        std::string alt;
        static QbTypeLabels fromTexts();
    };
    // What a bad state's text is made of.
    struct BadStateText {
        int badStateId = 0;
        std::vector<int> params;
        std::string desc[3];  // P1 to P3
        static BadStateText of(BattleUnitBadState* state);
    };

    static constexpr int SCENE_ID = 10060;
    static constexpr int DEFAULT_BASE_LAYER = 31;
    static constexpr int LAYER_MASK = 37;
    // The figures and the target cursor stand here while the sheet shows.
    static constexpr int LAYER_FIGURES = 39;
    static constexpr int LAYER_GAUGES = 40;
    // Where the figures stand in the battle, and the field's touch rectangles.
    static constexpr int LAYER_FIELD = 2;
    static constexpr int MASK_ALPHA = 200;
    static constexpr int TAG_BACK = 1;
    static constexpr int TAG_LEFT_ARROW = 2;
    static constexpr int TAG_RIGHT_ARROW = 3;
    // Frames after a page change during which only the back button answers.
    static constexpr int TAP_COOL_DOWN = 10;
    static constexpr float SWIPE_ACROSS = 80;
    static constexpr float SWIPE_VERTICAL_LIMIT = 160;
    static constexpr float ROW_HEIGHT = 40;
    static constexpr int PAGE_STRIDE = 6;
    static constexpr const char* ROWS_FONT = "HiraKakuProN-W6";
    static const engine::Color3B WHITE;
    static const engine::Color3B GREY;
    static const engine::Color3B YELLOW;
    static const char* const LAYOUTS[4];

    // What one drawn row shows, as the layout pass placed it.
    struct Row {
        enum Kind { BUFF, BAD_STATE, PASSIVE, RESIST, NONE };
        Kind kind = NONE;
        int section = 0;   // 1 raising, 2 lowering, 3 other; 0 the parameter block
        float r = 0;       // the row counter where it starts
        float y = 0;       // UI y of its top, before any scroll
        int icon = -1;     // buff icon index, bad state id or skill icon id
        int passiveKind = 0;  // 1 leader skill, 2 sphere, 3 extra skill, 4 arms skill
        int type = 0;      // a passive row's passive type (its source labels)
        std::string text;  // the description as drawn, tags resolved
        std::string second;
        engine::Color3B colour;
        engine::Color3B secondColour;
        int lines = 1;
    };
    // What the last layout pass drew below the header.
    struct Sheet {
        bool player = false;
        bool parameters = false;
        // "HP2：", "100/120", "ATK：", ... as drawn.
        std::vector<std::string> parameterTexts;
        // UI y of the three section headers (raising, lowering, other).
        float sectionY[3] = {};
        float headlineY = 0;  // "center_headline" with the base offset
        std::vector<Row> rows;
        float rowCount = 0;   // the row counter at the end
        int contentHeight = 0;
        bool scrolling = false;
        std::string unitKey;
    };
    // One source of passive rows, gathered for the unit (see the sources table).
    struct Source {
        int passiveKind = 0;
        int type = 0;                 // the passive type matched for its rows
        SkillUtils::DescList entries;
        bool disabled = false;
        std::string disabledText;     // "" when the source has none
        bool leaderSkillFlag = false;
        std::vector<int> passiveIds;  // for the state word
    };

    explicit BattleBuffListScene(BattleManager* manager = nullptr);
    ~BattleBuffListScene() override;

    // Before the push: the five layers from base on, the unit shown and its
    // page index on its own side.
    void setParam(int base, BattleUnit* unit, int index);

    // --- GameScene
    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // --- the sheet
    void setLayout(BattleUnit* unit);
    void changeForNextUnit();
    void changeForPreviousUnit();
    // The header nodes of the unit shown leave the UI cache.
    void removeUnitsCache();
    static std::string getUnitKey(BattleUnit* unit);
    static bool comparePredicate(BattleUnit* a, BattleUnit* b);
    // The side's units by page index: players 6 x party + position, enemies
    // 6 x party + rank by party position; indices without a unit hold null.
    static std::vector<BattleUnit*> buildPlayerIndex(BattleManager* manager);
    static std::vector<BattleUnit*> buildEnemyIndex(BattleManager* manager);
    // The next living unit's index from `from` a step at a time (wrapping
    // both ways); -1 when a whole cycle finds none.
    static int findLivingIndex(const std::vector<BattleUnit*>& index, int from, int step);
    // A monster's damage resistance text read: {physical, magic} when it is
    // exactly two whole numbers and one is not 0, else empty.
    static std::vector<int> readDamageResist(const std::string& text);
    // The sources of the unit's passive rows, in their walking order.
    static std::vector<Source> collectSources(BattleUnit* unit, BattleParty* party, bool friendHelper);
    // A passive row's colour, second text and its colour by the four rules.
    struct PassiveLook {
        engine::Color3B colour;
        std::string second;
        engine::Color3B secondColour;
    };
    static PassiveLook lookOfPassive(BattleUnit* unit, const Source& source, int rowType);

    // The enemy side's panels, whose mini HP bars the gauges stand at: the
    // arena's or the mission's.
    virtual MonsterPanelManager* getPanelManager() const;

    BattleUnit* getUnit() const { return _unit.get(); }
    BattleManager* getBattleManager() const { return _manager.get(); }
    int getBaseLayer() const { return _baseLayer; }
    int getRowsLayer() const { return _rowsLayer; }
    int getScrollBarLayer() const { return _scrollBarLayer; }
    int getHeaderLayer() const { return _headerLayer; }
    int getArrowLayer() const { return _arrowLayer; }
    int getPlayerPageIndex() const { return _playerPageIndex; }
    int getEnemyPageIndex() const { return _enemyPageIndex; }
    int getTapCoolDown() const { return _tapCoolDown; }
    const Sheet& getSheet() const { return _sheet; }
    GameSprite* getTargetCursor() const { return _targetCursor.get(); }
    const engine::RefVector<GameSprite>& getGaugeBases() const { return _gaugeBases; }
    const engine::RefVector<GameSprite>& getGaugeBars() const { return _gaugeBars; }
    const std::string& getMaskName() const { return _maskName; }
    // The sheet closed itself (or by the back button) and pops.
    bool isLeaving() const { return _leaving; }

    // --- texts
    std::string setBuffTextPatternAccurate(BattleUnitBuff* buff) const;
    std::string setBadStateTextPatternAccurate(BattleUnitBadState* state) const;
    static std::string composeBuffText(const BuffText& buff, const QbTypeLabels& labels);
    static std::string composeBadStateText(const BadStateText& state);
    // The template with its tags filled from ParamList now.
    static std::string resolveText(const std::string& text);
    const QbTypeLabels& getQbTypeLabels() const { return _qbTypeLabels; }

    // --- passive rows
    // kind: 1 leader skill, 2 sphere, 3 extra skill, 4 arms skill. Writes
    // the state word of a conditional passive of those ids; out stays when
    // none of them is conditional.
    static void getActivePassiveText(std::string& out, BattleUnit* unit, const std::vector<int>& passiveIds, int kind);
    // The current values of the conditions the parameter sets (0 when not met).
    static std::vector<float> getActivePassiveParam(BattleUnitPassive* passive, BattlePassiveParam* param);
    static bool isConditionalProc(int procId);

    // --- source labels and icons
    // The labels of where the buff's value comes from, placed on the layer;
    // several take turns in one place.
    static std::vector<GameSprite*> createFromIconSpriteWithBuff(BattleUnitBuff* buff, int layer, float x, float y,
                                                                 int zOrder);
    static std::vector<GameSprite*> createFromIconSpriteWithPassive(int type, int layer, float x, float y,
                                                                    int zOrder);
    // The label codes those two place, in order.
    static std::vector<int> getBuffLabelCodes(BattleUnitBuff* buff);
    static std::vector<int> getPassiveLabelCodes(int type);
    // The label of a code; null for code 0 or without the strip.
    static GameSprite* createFromIcon(int code);
    static int getLabelCell(int code);
    // A cell of the buff icon sheet; null for a negative index.
    static GameSprite* createBuffIcon(int index);
    // The skill icon cell of a passive's description line; null for a
    // negative icon index.
    static GameSprite* createPassiveIcon(const SkillUtils::SkillDescInfo* line);

    // --- order
    // Stable: duplication kinds 1, 0, 3, 2, 5, any other, then 4 grouped
    // by best passive type priority.
    static std::vector<BattleUnitBuff*> sortBuffListAtDuplication(std::vector<BattleUnitBuff*> list);

private:
    void drawArrow(const LayoutControl& control, const char* frame, int tag, float touchDx);
    void openGauges();
    void drawHeader(BattleUnit* unit, const std::string& key);
    float drawParameterBlock(BattleUnit* unit);
    void drawSeparator(float r);
    void drawSectionHeader(int section, const char* frame, float r);
    float drawBuffRows(int section, const std::vector<BattleUnitBuff*>& buffs, float r);
    float drawBadStateRows(const std::vector<BattleUnitBadState*>& states, float r);
    float drawPassiveRows(int section, BattleUnit* unit, const std::vector<Source>& sources, float r);
    float drawNoneRow(int section, float r);
    // The description and second text of a row at r; the description's lines.
    // With turns, "num" takes them between the two texts.
    int drawRowTexts(Row& row, const std::string& text, const std::string& second, float r,
                     const int* turns = nullptr);
    void page(int step);
    void showUnit(BattleUnit* unit, int index, bool player);
    void leave();
    engine::Vec2 base() const;
    engine::Rect rectOf(const char* name, bool offset) const;

    QbTypeLabels _qbTypeLabels;
    int _baseLayer = DEFAULT_BASE_LAYER;
    int _rowsLayer = DEFAULT_BASE_LAYER + 1;
    int _scrollBarLayer = DEFAULT_BASE_LAYER + 2;
    int _headerLayer = DEFAULT_BASE_LAYER + 3;
    int _arrowLayer = DEFAULT_BASE_LAYER + 4;
    bool _swipeMoved = false;
    engine::Vec2 _touchStart;
    engine::RefPtr<BattleUnit> _unit;
    engine::RefPtr<BattleManager> _manager;
    engine::RefPtr<GameSprite> _targetCursor;
    engine::RefVector<GameSprite> _gaugeBases;
    engine::RefVector<GameSprite> _gaugeBars;
    int _tapCoolDown = 0;
    int _playerPageIndex = 0;
    int _enemyPageIndex = 0;
    std::string _maskName;
    bool _shownOnce = false;
    bool _leaving = false;
    Sheet _sheet;
};
