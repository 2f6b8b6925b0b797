#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameSceneGen.h"

class SpriteButton;
class StringLabel;
class UserSphereInfo;

// The base of the sphere lists: one cell per owned sphere in a five-column
// scrolling grid with its short name, rarity, equip and favourite icons,
// grey-out masks, the possession counter, the sort and filter dialog and the
// filter-release cell. The first 80 cells are drawn at once, then 80 up and
// 80 down each frame; only then does the scroll bar take drags. Derived
// lists change what a cell does through the slots below, in their fixed
// order; each sets its list scene id (the key of its sort settings) before
// the base initialisation.
class SphereListBaseScene : public GameSceneGen {
public:
    using Entries = engine::RefVector<UserSphereInfo>;

    static constexpr int BACK_SCENE_ID = 8000;
    static constexpr int DEDICATION_SCENE_ID = 30112;
    static constexpr int UI_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BAR_LAYER = 4;
    static constexpr int BUTTON_LAYER = 5;
    static constexpr int SORT_FIRST_LAYER = 3;
    static constexpr int SORT_LAST_LAYER = 7;
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int COLUMNS = 5;
    static constexpr int DRAW_STEP = 80;
    static constexpr int CONTENT_MARGIN = 50;
    static constexpr int REMOVE_FILTER_ID = -2;
    // The dedication form's area and bar are shorter than their controls.
    static constexpr float DEDICATION_CUT = 126;
    static constexpr int RARE_Z = 100;
    static constexpr int EQUIP_Z = 101;
    static constexpr int FAVORITE_Z = 102;
    static constexpr int MASK_Z = 1000;
    static constexpr float SORT_BUTTON_X = 548;
    static constexpr float SORT_BUTTON_Y = 170;
    static constexpr float POSSESSION_RIGHT = 430;
    static constexpr int POSSESSION_MODE = 2;
    static constexpr const char* FAVORITE_REQUEST_ID = "d1QasTL3";

    SphereListBaseScene();
    ~SphereListBaseScene() override;

    // --- slots, in their fixed order (the first is GameSceneGen's)
    void onInitialize() override;
    virtual void setSubHeader(const std::string& title);
    virtual void setScrollArea();
    virtual bool getMaskVisibleFlg(UserSphereInfo*) { return false; }
    virtual void drawCountBadge() {}
    virtual void touchRemoveFilterBtn();
    virtual void changeScrollArea() {}
    virtual void onChangeSortFilterScene() {}
    virtual void touchItemThum(int index);
    virtual void touchLongItemThum(int index);
    virtual void touchFavorite(int index);
    virtual void updateItemNum();

    void showDetail(int index);
    void pushSortFilterScene(int firstLayer, int lastLayer);
    void drawTabWindow();
    void updateSortFilterBtn();
    void drawSortFilterBtn();
    static UserSphereInfo* createRemoveFilterThum();
    void createListData();
    void updateFavoIcon(int index);
    void drawMask();
    void drawList(int start, int count);
    void redrawItemList(int start);

    // "sphere_key_" and the player's sphere id; the masks' "item_" and it.
    static std::string getCellKey(const UserSphereInfo* entry);
    static std::string getMaskKey(const UserSphereInfo* entry);
    // 50 and the rows' height; the filter-release cell is one of the entries.
    static float contentHeight(int entries, float cellHeight) {
        return static_cast<float>(CONTENT_MARGIN) + cellHeight * static_cast<float>((entries + COLUMNS - 1) / COLUMNS);
    }
    engine::Vec2 getCellPosition(int index) const;

    // --- scene
    void onSceneVisible() override;
    void updateEvent() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const Entries& getEntries() const { return _entries; }
    int getListSceneID() const { return _listSceneId; }
    int getUpIndex() const { return _upIndex; }
    int getDownIndex() const { return _downIndex; }
    bool isDrawComplete() const { return _drawComplete; }
    bool isReturnedFromSort() const { return _returnedFromSort; }
    int getDetailIndex() const { return _detailIndex; }
    float getContentHeight() const { return _contentHeight; }
    engine::Rect getScrollAreaRect() const { return _scrollRect; }
    engine::Rect getScrollBarRect() const { return _barRect; }
    SpriteButton* getSortFilterButton() const { return _sortFilterButton.get(); }
    SpriteButton* getRemoveFilterButton() const { return _removeFilterButton.get(); }
    StringLabel* getPossessionLabel() const { return _possession.get(); }
    const std::string& getSubHeaderTitle() const { return _subHeaderTitle; }
    int getRedrawCount() const { return _redrawCount; }

protected:
    void setListSceneID(int id) { _listSceneId = id; }

private:
    engine::Rect cellRect() const;

    Entries _entries;
    int _listSceneId = 0;
    int _upIndex = 0;
    int _downIndex = 0;
    bool _drawComplete = false;
    bool _initDone = false;
    bool _returnedFromSort = false;
    int _detailIndex = -1;
    float _contentHeight = 0;
    engine::Rect _scrollRect;
    engine::Rect _barRect;
    int _redrawCount = 0;
    engine::RefPtr<SpriteButton> _sortFilterButton;
    engine::RefPtr<SpriteButton> _removeFilterButton;
    engine::RefPtr<StringLabel> _possession;
    std::string _subHeaderTitle;
};

// The sphere box (8610): the base list with a sell button to 8620.
class SphereListScene : public SphereListBaseScene {
public:
    static constexpr int SCENE_ID = 8610;
    static constexpr int SELL_SCENE_ID = 8620;
    static constexpr float SELL_BUTTON_X = 464;
    static constexpr float SELL_BUTTON_Y = 170;
    static constexpr const char* LAYOUT = "layout/item/SphereList.csv";

    SphereListScene();
    ~SphereListScene() override;

    void onInitialize() override;
    void initSubHeader() override;

    SpriteButton* getSellButton() const { return _sellButton.get(); }

private:
    engine::RefPtr<SpriteButton> _sellButton;
};
