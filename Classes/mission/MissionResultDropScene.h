#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "mission/MissionResultBaseScene.h"

class GetThumAnimeView;
class UserItemInfo;
class UserUnitInfo;

// A unit the run dropped, as the drop step shows it.
class MissionResultDropSceneResultUnit : public engine::Ref {
public:
    int unitID = 0;
    std::string userUnitID;
    int level = 0;
    int newFlag = 0;  // 2: a unit the player never had before
    int imageType = 0;
};

// The result step of what the run dropped (11200): an item grid (equal
// items merged) and a unit grid, the thumbnails coming up one by one with
// the grids scrolling on, a new unit's presentation, a tap showing all at
// once, the sale of dropped units and items during automatic repetition,
// and the detail pages by long touch once the player may look.
class MissionResultDropScene : public MissionResultBaseScene {
public:
    static constexpr int SCENE_ID = 11200;
    static constexpr const char* COMMON_LAYOUT = "layout/mission/MissionResultCommonCampus.csv";
    static constexpr const char* LAYOUT = "layout/mission/MissionResultDrop.csv";
    static constexpr const char* TOUCH_RECT = "result_touch_rect";
    static constexpr int ITEM_LAYER = 12;
    static constexpr int ITEM_BAR_LAYER = 13;
    static constexpr int UNIT_LAYER = 14;
    static constexpr int UNIT_BAR_LAYER = 15;
    static constexpr int TITLE_LAYER = 16;
    static constexpr int LABEL_LAYER = 18;
    static constexpr int DETAIL_LAYER = 20;
    static constexpr int ITEM_TAG_BASE = 100;
    static constexpr int UNIT_TAG_BASE = 300;
    static constexpr int APPEAR_SOUND = 35;
    static constexpr int NEW_UNIT_FLAG = 2;

    enum Type { ITEMS_AND_UNITS = 0, ITEMS_ONLY = 1, UNITS_ONLY = 2 };
    enum State {
        ITEM_INIT = 1, ITEM_UPDATE = 2, ITEM_END = 3, ITEM_SCROLL_INIT = 4, ITEM_SCROLL_LOOP = 5,
        UNIT_INIT = 6, UNIT_UPDATE = 7, UNIT_END = 8, UNIT_SCROLL_INIT = 9, UNIT_SCROLL_LOOP = 10,
        UNIT_SELL = 11, WAIT_UNIT_SELL = 12, ITEM_SELL = 13, WAIT_ITEM_SELL = 14,
        DROP_CONFIG = 15, SLIDE_OUT_INIT = 16, SLIDE_OUT_UPDATE = 17,
        NEXT_PUSH_ITEM = 18, NEXT_PUSH_UNIT = 19, NEXT_PUSH_UNIT_NEW = 20,
    };

    MissionResultDropScene();
    ~MissionResultDropScene() override;

    void setParamType(int type, bool boost);
    void setParamNextSceneID(int id) { _nextSceneID = id; }

    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    bool checkConnectResult() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;
    void pushNextResultButton() override { changeState(NEXT_PUSH_ITEM); }

    virtual void longTouchItemThum(int index);
    virtual void longTouchUnitThum(int index);

    void setItemList();
    void setItemList(int layer, int barLayer);
    void setUnitList();
    void setUnitList(int layer, int barLayer);
    static std::string getItemCacheKey(const UserItemInfo* item);
    static std::string getUnitCacheKey(const MissionResultDropSceneResultUnit* unit);
    int checkItemTouch(engine::Touch* touch);
    int checkUnitTouch(engine::Touch* touch);

    // --- what the tests and the host read
    int getState() const { return _state; }
    int getType() const { return _type; }
    int getNextSceneID() const { return _nextSceneID; }
    const engine::RefVector<UserItemInfo>& getItems() const { return _items; }
    const engine::RefVector<MissionResultDropSceneResultUnit>& getResultUnits() const { return _units; }
    int getShownIndex() const { return _index; }
    // Thumbnails shown so far, and how far the grids scrolled up (rows).
    int getItemsShown() const { return _itemsShown; }
    int getUnitsShown() const { return _unitsShown; }
    int getItemScrolls() const { return _itemScrolls; }
    int getUnitScrolls() const { return _unitScrolls; }
    int getPresentationsPushed() const { return _presentations; }
    bool isPlayerWaiting() const { return _playerWaiting; }

private:
    void changeState(int state) { _state = state; }
    void changeNextState();
    bool layersSliding() const;
    bool showsItems() const { return _type != UNITS_ONLY; }
    bool showsUnits() const { return _type != ITEMS_ONLY; }
    // Per frame: a thumbnail every 10 frames (3 times faster in repetition).
    bool appearTick();
    // False when there is no such view.
    bool showView(const engine::RefVector<GetThumAnimeView>& views, int i, bool immediate);
    void showItem(int i, bool immediate);
    // The item's name and count, with its thumbnail.
    void showItemLabels(int i, bool immediate);
    void showUnit(int i, bool immediate);
    bool presentUnit(int i);
    void sellUnits();
    void sellItems();
    void showNoDropLabel(const char* control, const std::string& key, bool move);
    const char* unitControl(const char* unitName, const char* itemName) const {
        return _type == UNITS_ONLY ? itemName : unitName;
    }
    void scrollGrid(int layer, const char* thum, float duration);
    void finishSkip();

    int _type = ITEMS_AND_UNITS;
    bool _boost = true;
    int _nextSceneID = -1;
    int _state = ITEM_INIT;
    int _counter = 0;
    int _index = 0;
    engine::RefVector<UserItemInfo> _items;
    engine::RefVector<MissionResultDropSceneResultUnit> _units;
    engine::RefVector<UserUnitInfo> _boxUnits;
    engine::RefVector<GetThumAnimeView> _itemViews;
    engine::RefVector<GetThumAnimeView> _unitViews;
    bool _playerWaiting = false;
    bool _nextButton = false;
    bool _presentationPending = false;
    [[maybe_unused]] bool _unitsAutoAdvanceOff = false;
    int _itemsShown = 0;
    int _unitsShown = 0;
    int _itemScrolls = 0;
    int _unitScrolls = 0;
    int _presentations = 0;
};
