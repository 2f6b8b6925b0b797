#pragma once
#include "scene/SortFilterBaseScene.h"

// The item lists' sort and filter dialog (scene id 8510): two sort keys
// (display order ascending, rarity descending) and five rarity filters,
// stored in ItemSortInfo for the opener's scene id. Close and back apply the
// choice as deciding does.
class ItemSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 8510;
    static constexpr int SORT_TAG_TYPE = 10100;
    static constexpr int SORT_TAG_RARE = 10101;
    static constexpr int FILTER_TAG_FIRST = 10102;
    static constexpr int RARITY_BUTTONS = 5;
    static constexpr int NO_SORT_KEY = -1;

    ItemSortScene();

    // --- in slot order
    void setParam(int firstLayer, int lastLayer, int callerSceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int tag) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;

    // Sort state 0 ascending, state 1 descending.
    void chooseSort(int state);

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getCallerSceneId() const { return _callerSceneId; }
    int getFirstLayer() const { return _firstLayer; }
    int getLastLayer() const { return _lastLayer; }

private:
    bool getRarityButtonRect(int i, engine::Rect& rect) const;

    int _callerSceneId = 0;
    int _firstLayer = 0;
    int _lastLayer = 0;
};
