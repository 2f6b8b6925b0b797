#pragma once
#include <string>
#include <vector>

#include "scene/SortFilterBaseScene.h"

// The sort dialog of the friend list and of the random player search (scene
// 5001): the sort tab only, five keys (three in random mode), each key
// choosing its own order, and on decide the choice stored in FriendSortInfo
// for the screen that opened it.
class FriendSortScene : public SortFilterBaseScene {
public:
    static constexpr int SCENE_ID = 5001;
    static constexpr int SORT_TAG_BASE = 10100;
    static constexpr float SORT_ROW_GAP = 18;
    static constexpr int NO_SORT_KEY = -1;

    // The button labels by key index.
    static const std::vector<std::string>& sortLabels(bool randomMode);
    // Follower count and rank of the friend list (indexes 2 and 3) and rank
    // of the random search (index 2) start descending; the others ascending.
    static int orderForKey(int key) { return key == 2 || key == 3 ? 1 : 0; }

    FriendSortScene();

    void setRandomModeFlg(bool on) { _randomMode = on; }
    bool isRandomMode() const { return _randomMode; }
    int getEditedSceneId() const { return _editedSceneId; }
    // Where a sort button stands (UI); false for no such button.
    bool getSortButtonRect(int key, engine::Rect& rect) const;
    // The key becomes the sort state with its order; keys without a button
    // are ignored.
    void chooseSortKey(int key);

    // --- the base's operations
    void setParam(int firstLayer, int lastLayer, int sceneId) override;
    void pushDecideButton() override;
    void updateSortBtn() override;
    void updateFilterBtn(int) override {}
    void resistFilterBtn() override {}
    void drawFilterUI() override {}

    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    int _editedSceneId = 0;
    bool _randomMode = false;
};
