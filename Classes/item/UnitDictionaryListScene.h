#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "item/DictSortScenes.h"
#include "master/UnitMst.h"
#include "player/SortInfoBase.h"
#include "scene/GameScene.h"

class BitmapLabelEx;
class GameSprite;
class UnitDescriptionScene;

// One sort record of the unit dictionary: equal values follow the library
// number in the sort's direction, then the dictionary bit ascending.
struct unitDictSortStruct {
    int sortValue = 0;
    int libraryNo = 0;
    int dictBit = 0;
    UnitMst* unit = nullptr;

    static bool asc(const unitDictSortStruct& a, const unitDictSortStruct& b);
    static bool desc(const unitDictSortStruct& a, const unitDictSortStruct& b);
};

// The unit dictionary (scene id 7300): a five-column grid of every unit the
// master flags for the dictionary, filtered and sorted by the dialog's
// settings. Units whose bit is on in switch 50 show their thumbnail and open
// their page; the others are secret and take no touch. 45 cells are drawn at
// opening (30 after a redraw), then 5 a frame; only the unit images of a
// window of 30 entries around the scroll position are visible.
class UnitDictionaryListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 7300;
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int DICT_SWITCH_ID = 50;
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
    static constexpr int BIT_OBTAINED = 43;
    static constexpr int BIT_NOT_OBTAINED = 44;
    static constexpr const char* NUM_FONT = "font/common_num32_font.fnt";
    static constexpr const char* NUM_FONT_IMAGE = "font/common_num32_font.png";
    static constexpr const char* LAYOUT_BASE = "layout/duriviz/unitDictListBase.csv";
    static constexpr const char* LAYOUT_LIST = "layout/duriviz/unitDictList.csv";
    static constexpr const char* LAYOUT_THUM = "layout/duriviz/unitDictThum.csv";

    UnitDictionaryListScene();
    ~UnitDictionaryListScene() override;

    // --- the list
    void createUnitDictList();
    std::vector<UnitMst*> filterUnitList(const std::vector<UnitMst*>& list) const;
    std::vector<UnitMst*> sortUnitList(const std::vector<UnitMst*>& list) const;
    static int getSortUnitValue(int sortState, const UnitMst* unit);
    // Whether the filter map hides the unit; obtained as switch 50 says.
    static bool isUnitHidden(const UnitMst* unit, const SortInfoBase::FilterState& filter, bool obtained);
    // Sex 1 bit 27, sex 2 bit 28, every other value bit 29.
    static int sexFilterBit(int sex);
    // The state text of switch 50, "" without one.
    static std::string getDictSwitchText();
    static bool isObtained(const UnitMst* unit, const std::string& switchText);
    static std::string getUnitCacheKey(const UnitMst* unit);

    // --- drawing
    void drawUnitDictionary(int start, int count);
    void redrawUnitList();
    void updateSortFilterBtn();
    void setNoIcon(int layer, float x, float y, float width, float height, GameSprite* plate, BitmapLabelEx* number);

    // --- the visible window
    // max(0, rows scrolled x 5 - 5), rows from the scroll minimum by the
    // cell pitch.
    static int visibleWindowStart(float scroll, float minimum, float pitchHeight);
    int getUnitDispIndex() const;
    static bool getUnitVisibleFlg(int start, int index) { return start <= index && index < start + WINDOW_SIZE; }
    void updateUnitVisible(bool force);

    // --- touches
    void pushSortFilterScene(int firstHiddenLayer, int baseLayer);
    // An obtained entry's page over the whole list, secret entries
    // included, at use layer 5; null for a secret entry.
    UnitDescriptionScene* createUnitPage(int index) const;
    // An obtained entry pushes its page with the fade.
    void touchUnitThum(int index);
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
    const engine::RefVector<UnitMst>& getEntries() const { return _entries; }
    const std::vector<std::string>& getDrawnKeys() const { return _drawnKeys; }
    int getWindowStart() const { return _windowStart; }
    int getUpIndex() const { return _upIndex; }
    int getDownIndex() const { return _downIndex; }
    bool isDrawComplete() const { return _drawComplete; }
    bool isReturnedFromDialog() const { return _returnedFromDialog; }
    float getContentHeight() const { return _contentHeight; }

private:
    engine::Rect frameRect() const;
    engine::Size pitchSize() const;
    engine::Vec2 cellOrigin(int index) const;
    void drawStatusLabel(const std::string& key, const std::string& name, int value, float x, float y, bool visible);
    void placeRemoveButton();
    void sizeScrollArea();

    engine::RefVector<UnitMst> _entries;
    std::vector<std::string> _drawnKeys;
    int _windowStart = -1;
    int _upIndex = 0;
    int _downIndex = 0;
    bool _drawComplete = false;
    bool _returnedFromDialog = false;
    bool _initDone = false;
    bool _scrollMade = false;
    float _contentHeight = 0;
};

// The unit dictionary's sort and filter dialog (scene id 2010), a row of the
// dictionaries' dialog: eight sorts (the four status sorts descending, the
// others ascending) and the element, rarity, kind, sex and obtained filters,
// the last two excluding each other.
class UnitDictSortScene : public DictSortSceneBase {
public:
    static constexpr int SCENE_ID = 2010;
    static constexpr int SORT_COUNT = 8;

    UnitDictSortScene();
    SortInfoBase* store() const override;
    const Row& row() const override;
    static const Row& unitRow();
};
