#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/FriendListBaseScene.h"

class FriendInfo;

// The friends and followed players (5020, back to 5000): favourites first,
// each part in the order of the friend sort dialog, rows drawn five up and
// five down a frame from the remembered row; a row opens the friend's
// detail (5010). Leaving other than for a detail counts the visit as seen.
class FriendListScene : public FriendListBaseScene {
public:
    static constexpr int SCENE_ID = 5020;
    static constexpr int BACK_SCENE_ID = 5000;
    static constexpr int DETAIL_SCENE_ID = 5010;
    static constexpr int ROW_LAYER = 2;
    static constexpr int COMMENT_LAYER = 3;
    static constexpr int BAR_LAYER = 4;
    static constexpr int BUTTON_LAYER = 5;
    static constexpr int ROW_TAG_BASE = 1000;
    static constexpr float ROW_GAP = 10;
    static constexpr int ROWS_PER_STEP = 5;
    static constexpr int SORT_BUTTON_TAG = 10;
    static constexpr const char* TITLE_KEY = "FRIEND_LIST_TITLE";

    // The rows to draw from a first row: first .. first + step - 1 at once,
    // then each later frame step rows above and step below; rows outside
    // the list are left out. One entry a frame.
    static std::vector<std::vector<int>> drawOrder(int rowCount, int firstRow, int step);
    // The mutual and followed players of FriendInfoList: favourites sorted,
    // then the others sorted, as FriendSortInfo says for this screen.
    static std::vector<engine::RefPtr<FriendInfo>> buildList();
    // The counts as seen: new flags off, the last access saved.
    static void markVisited();

    FriendListScene();
    ~FriendListScene() override;

    void initialize() override;
    void initSubHeader() override;
    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool isCheckConnectResult() const override { return false; }

    // Row i of the list at its place.
    void drawRow(int row);
    void openDetail(int row);
    void openSort();
    const std::vector<engine::RefPtr<FriendInfo>>& getFriends() const { return _friends; }
    bool isAllDrawn() const { return _allDrawn; }
    // The rows drawn so far, in drawing order.
    const std::vector<int>& getDrawnRows() const { return _drawnRows; }

private:
    void rebuild(int firstRow);
    void drawStep(const std::vector<int>& rows);
    void buildScroll();

    std::vector<engine::RefPtr<FriendInfo>> _friends;
    std::vector<std::vector<int>> _pending;
    std::vector<int> _drawnRows;
    size_t _nextStep = 0;
    bool _allDrawn = false;
    bool _detailOpened = false;
    bool _rebuildOnVisible = false;
};
