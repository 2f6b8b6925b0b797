#pragma once
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

// The sort and filter dialog of the sphere lists (the box, the sale, the
// dedication, the crafting list and the unit sphere choice): three sorts,
// rarity, type and favourite filters, stored in SphereSortInfo for the
// opener's scene id. Close and back store the choice as deciding does.
class SphereSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 8645;
    static constexpr int SORT_TAG_FIRST = 10100;  // type, rarity, favourite
    static constexpr int RARE_TAG_FIRST = 10200;
    static constexpr int TYPE_TAG_FIRST = 10210;  // + sphere type
    static constexpr int FAVORITE_TAG = 10250;
    static constexpr int NOT_FAVORITE_TAG = 10251;
    static constexpr int RARITY_BUTTONS = 5;
    static constexpr int TYPE_KEYS = 15;
    static constexpr int TYPES_PER_ROW = 4;
    static constexpr int NO_SORT_KEY = -1;

    SphereSortScene();

    // --- in slot order
    void setParam(int firstLayer, int lastLayer, int callerSceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int tag) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;

    // The crafting list's form: no favourite sort and no favourite group.
    void setCreateListFlg(bool on) { _createList = on; }
    bool isCreateListFlg() const { return _createList; }

    // The sphere types with a button, in button order.
    static const std::vector<int>& buttonTypes();
    // Sort state k; ascending for the type, descending for the others.
    void chooseSort(int state);
    int sortButtonCount() const { return _createList ? 2 : 3; }
    // Where a filter button stands before scrolling; false for a tag
    // without a button or a control missing from the layouts.
    bool getFilterButtonRect(int tag, engine::Rect& rect) const;

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getFirstLayer() const { return _firstLayer; }
    int getEndLayer() const { return _lastLayer; }
    int getTargetSceneID() const { return _callerSceneId; }
    using SortFilterBaseScene::getSubheaderString;

private:
    float areaY(const char* area) const;
    void drawCaption(const std::string& image, const std::string& prefix, const char* area);
    void drawRarity();
    void drawTypes();
    void drawFavorite(int tag);

    int _callerSceneId = 0;
    int _firstLayer = 0;
    int _lastLayer = 0;
    bool _createList = false;
};
