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
    static constexpr int ROW_LAYER = LIST_ROW_LAYER;
    static constexpr int COMMENT_LAYER = LIST_COMMENT_LAYER;
    static constexpr int BAR_LAYER = LIST_BAR_LAYER;
    static constexpr int BUTTON_LAYER = 5;
    static constexpr int ROW_TAG_BASE = 1000;
    static constexpr int ROWS_PER_STEP = 5;
    static constexpr int SORT_BUTTON_TAG = 10;
    static constexpr const char* TITLE_KEY = "FRIEND_LIST_TITLE";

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

    void drawRow(int row) override;
    void openDetail(int row);
    void openSort();
    const std::vector<engine::RefPtr<FriendInfo>>& getFriends() const { return _friends; }

private:
    void rebuild(int firstRow);

    std::vector<engine::RefPtr<FriendInfo>> _friends;
    bool _detailOpened = false;
    bool _rebuildOnVisible = false;
};
