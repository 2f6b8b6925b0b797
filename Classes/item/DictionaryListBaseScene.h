#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

class BitmapLabelEx;
class DictSortSceneBase;
class GameSprite;
class ItemBaseMst;
class SortInfoBase;

// The grid the library's dictionaries share: a five-column list of master
// records, secret cells that take no touch, one cache group per entry kept
// across redraws, a first pass of cells and then five a frame, the scroll
// area, the sort/filter button and the filter-release cell after the last
// entry. Each dictionary is one row of differences (scene id, title, archive
// group, layouts, pass sizes, button tags, whether a visible window hides the
// pictures far from the scroll position) plus its records, filters, sorts and
// what a cell shows and a touch opens.
class DictionaryListBaseScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BUTTON_LAYER = 4;
    static constexpr int PAGE_LAYER = 5;
    static constexpr int COLUMNS = 5;
    static constexpr int DRAW_STEP = 5;
    static constexpr int WINDOW_SIZE = 30;
    static constexpr int THUMB_TAG = 1000;
    static constexpr const char* NUM_FONT = "font/common_num32_font.fnt";
    static constexpr const char* NUM_FONT_IMAGE = "font/common_num32_font.png";

    struct Row {
        int sceneId;
        const char* title;
        const char* archiveGroup;
        const char* layoutBase;
        const char* layoutList;
        const char* listWindow;  // where the list layout stands
        const char* layoutThum;
        const char* thumOffset;  // where the cell layout stands; its size is the pitch
        const char* thumFrame;
        const char* spriteSheet;  // nullptr for none
        const char* spriteImage;
        int firstDraw;
        int redrawFirst;
        int sortTag;
        int sortUsedTag;
        bool sortOnTouchBegin;  // else when the touch ends
        int removeTag;
        const char* removeGroup;
        const char* windowPicture;  // the picture the visible window hides; nullptr for no window
        bool revealOnVisible;       // shows its layers and slides them in when seen again
        const char* extraSheet = nullptr;  // a second sprite sheet
        const char* extraImage = nullptr;
    };

    virtual const Row& row() const = 0;
    virtual SortInfoBase* store() const = 0;
    virtual int getEntryCount() const = 0;
    virtual std::string getEntryKey(int index) const = 0;

    // --- drawing
    void drawEntries(int start, int count);
    // Hides every drawn group (their touch tags set to 0), rebuilds the list
    // and draws the redraw pass from start.
    void redrawList(int start);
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
    void touchRemoveFilter();

    // --- scene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const std::vector<std::string>& getDrawnKeys() const { return _drawnKeys; }
    int getWindowStart() const { return _windowStart; }
    int getUpIndex() const { return _upIndex; }
    int getDownIndex() const { return _downIndex; }
    bool isDrawComplete() const { return _drawComplete; }
    bool isReturnedFromDialog() const { return _returnedFromDialog; }
    float getContentHeight() const { return _contentHeight; }

protected:
    DictionaryListBaseScene() = default;

    // Rebuilds the entry list from the masters, the switch and the store.
    virtual void buildList() = 0;
    // One cell at its origin, under its cache group.
    virtual void drawEntry(int index, const engine::Vec2& at, const std::string& key) = 0;
    // A touch on an entry's thumbnail (secret ones have tag 0 and never come).
    virtual void touchEntry(int index) = 0;
    virtual DictSortSceneBase* createDialog() const = 0;

    engine::Rect frameRect() const;
    engine::Size pitchSize() const;
    engine::Vec2 cellOrigin(int index) const;
    // The rectangle cut at the footer's top when it reaches under the footer.
    static engine::Rect aboveFooter(engine::Rect rect);
    // The number plate with the number under it, shown or hidden.
    void drawNumberPlate(const std::string& key, int number, const engine::Vec2& at, bool visible);
    void drawStatusLabel(const std::string& key, const std::string& name, int value, float x, float y, bool visible);
    // An item-side cell: a shown record's thumbnail (tag 1000 + index) and
    // short name, else the secret thumbnail; the rarity icon under sort 2.
    void drawItemCell(int index, const engine::Vec2& at, const std::string& key, const ItemBaseMst* record,
                      bool shown);
    void drawItemName(float x, float y, float width, float height, int fontSize, const std::string& key,
                      const std::string& name);
    void sizeScrollArea();

private:
    void placeRemoveButton();

    std::vector<std::string> _drawnKeys;
    int _windowStart = -1;
    int _upIndex = 0;
    int _downIndex = 0;
    bool _drawComplete = false;
    bool _returnedFromDialog = false;
    bool _initDone = false;
    float _contentHeight = 0;
};
