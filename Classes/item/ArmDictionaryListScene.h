#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "master/ArmsMst.h"
#include "player/SortInfoBase.h"
#include "scene/GameScene.h"

class ArmDescriptionScene;
class BitmapLabelEx;
class GameSprite;

// The arms dictionary (scene id 30700): the unit dictionary's five-column
// grid over every arms the master flags for the dictionary, with its
// dialog's filters and eight sorts. An arms whose bit is on in switch 51 is
// shown and opens its page, unless it is the heroine's while she is not yet
// open; every other entry is secret and takes no touch. 45 cells are drawn
// at opening (30 after a redraw), then 5 a frame; only the pictures of a
// window of 30 entries around the scroll position are visible.
class ArmDictionaryListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30700;
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int DICT_SWITCH_ID = 51;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BUTTON_LAYER = 4;
    static constexpr int PAGE_LAYER = 5;
    static constexpr int COLUMNS = 5;
    static constexpr int FIRST_DRAW = 45;
    static constexpr int REDRAW_FIRST = 30;
    static constexpr int DRAW_STEP = 5;
    static constexpr int WINDOW_SIZE = 30;
    static constexpr int THUMB_TAG = 1000;
    static constexpr int SORT_TAG = 1001;
    static constexpr int SORT_USED_TAG = 1002;
    static constexpr int REMOVE_TAG = 101;
    static constexpr int BIT_HERO = 32;
    static constexpr int BIT_HEROINE = 33;
    static constexpr int BIT_OBTAINED = 34;
    static constexpr int BIT_NOT_OBTAINED = 35;
    static constexpr int HERO = 1;
    static constexpr int HEROINE = 2;

    ArmDictionaryListScene();
    ~ArmDictionaryListScene() override;

    // --- the list
    void createArmDictList();
    std::vector<ArmsMst*> filterArmList(const std::vector<ArmsMst*>& list) const;
    std::vector<ArmsMst*> sortArmList(const std::vector<ArmsMst*>& list) const;
    static int getSortArmValue(int sortState, const ArmsMst* arms);
    // Whether the filter map hides the arms; obtained is the switch bit alone.
    static bool isArmHidden(const ArmsMst* arms, const SortInfoBase::FilterState& filter, bool obtained);
    // The state text of switch 51, "" without one.
    static std::string getDictSwitchText();
    static bool isObtained(const ArmsMst* arms, const std::string& switchText);
    // Obtained, and not the heroine's while she is not open.
    static bool isShown(const ArmsMst* arms, const std::string& switchText, bool heroineOpen);
    static std::string getUnitCacheKey(int id) { return "unit" + std::to_string(id); }

    // --- drawing
    void drawArmDictionary(int start, int count);
    void redrawUnitList();
    void updateSortFilterBtn();
    void setNoIcon(int layer, float x, float y, float width, float height, GameSprite* plate, BitmapLabelEx* number);

    // --- the visible window, as the unit dictionary's
    int getUnitDispIndex() const;
    static bool getUnitVisibleFlg(int start, int index) { return start <= index && index < start + WINDOW_SIZE; }
    void updateUnitVisible(bool force);

    // --- touches
    void pushSortFilterScene(int firstHiddenLayer, int baseLayer);
    // A shown entry's page over the whole list at use layer 5; null for a
    // secret one.
    ArmDescriptionScene* createArmPage(int index) const;
    void touchArmThum(int index);
    void touchRemoveFilter();

    // --- scene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const engine::RefVector<ArmsMst>& getEntries() const { return _entries; }
    const std::vector<std::string>& getDrawnKeys() const { return _drawnKeys; }
    int getWindowStart() const { return _windowStart; }
    int getUpIndex() const { return _upIndex; }
    int getDownIndex() const { return _downIndex; }
    bool isDrawComplete() const { return _drawComplete; }
    bool isReturnedFromDialog() const { return _returnedFromDialog; }

private:
    engine::Rect frameRect() const;
    engine::Size pitchSize() const;
    engine::Vec2 cellOrigin(int index) const;
    void drawStatusLabel(const std::string& key, const std::string& name, int value, float x, float y, bool visible);
    void placeRemoveButton();
    void sizeScrollArea();

    engine::RefVector<ArmsMst> _entries;
    std::vector<std::string> _drawnKeys;
    int _windowStart = -1;
    int _upIndex = 0;
    int _downIndex = 0;
    bool _drawComplete = false;
    bool _returnedFromDialog = false;
    bool _initDone = false;
    float _contentHeight = 0;
};
