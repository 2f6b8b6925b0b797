#pragma once
#include <vector>

#include "scene/SortFilterBaseScene.h"
#include "scene/XqbListScene.h"

// The library's combo list (30600): the combos with a registered member,
// filtered by member count and sorted by the stored settings; its sort and
// filter button opens the dialog, after which the list is drawn again.
class XqbAllListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30600;
    static constexpr int SORT_TAG = 200000;
    static constexpr int SORT_USED_TAG = 200001;

    XqbAllListScene();

    void createInfoList() override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The framework's back: the dictionary top.
    bool touchBackPressed() override { return GameScene::touchBackPressed(); }

    bool isRedraw() const { return _redraw; }
    void pushSortFilterScene(int listLayer, int controlLayer);
    void updateSortFilterBtn();
    void redrawXQBList();

private:
    bool _redraw = false;
};

// The sort and filter dialog of the combo list: library number or member
// count, and the member counts to leave out.
class XqbDictSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 2010;
    static constexpr int SORT_TAG_FIRST = 10100;
    static constexpr int SORT_COUNT = 2;
    static constexpr int FILTER_TAG_FIRST = 10200;
    static constexpr int FILTER_COUNT = 5;
    static constexpr int NO_SORT_KEY = -1;

    XqbDictSortScene();

    void setParam(int firstHiddenLayer, int baseLayer, int sceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int tag) override;
    void resistFilterBtn() override;
    void drawFilterUI() override;
    void chooseSort(int key);

    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getCallerSceneId() const { return _callerSceneId; }

private:
    int _callerSceneId = 0;
};
