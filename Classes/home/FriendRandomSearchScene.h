#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/FriendListBaseScene.h"

class FriendInfo;

// The random player search (5500): the server's suggested players in the
// order of the friend sort dialog's random mode, never filtered, drawn five
// up and five down a frame from row 0; a row opens that player's profile
// (5510). A fresh entry asks for new suggestions; a return from a profile
// without a follow shows the same ones. Back empties them and opens a new
// player search; so does entering with the friends at the limit.
class FriendRandomSearchScene : public FriendListBaseScene {
public:
    static constexpr int SCENE_ID = 5500;
    static constexpr int PLAYER_SEARCH_SCENE_ID = 5100;
    static constexpr int PROFILE_SCENE_ID = 5510;
    static constexpr float PROFILE_SLIDE_DELAY = 0.15f;
    static constexpr int ROW_LAYER = LIST_ROW_LAYER;
    static constexpr int COMMENT_LAYER = LIST_COMMENT_LAYER;
    static constexpr int BAR_LAYER = LIST_BAR_LAYER;
    static constexpr int BUTTON_LAYER = 5;
    static constexpr int ROW_TAG_BASE = 1000;
    static constexpr int MAX_OPEN_ROW = 100;
    static constexpr int SORT_BUTTON_TAG = 2;
    static constexpr int FILTER_RESET_TAG = 4;
    static constexpr int ROWS_PER_STEP = 5;
    static constexpr float SLIDE_OUT_DELAY = 0.15f;
    static constexpr const char* TITLE_KEY = "FRIEND_SEARCH_TITLE";

    // The suggestions in the dialog's order.
    static std::vector<engine::RefPtr<FriendInfo>> buildList();

    explicit FriendRandomSearchScene(bool freshEntry = true);

    void initConnect() override;
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    void openSort();
    void openRow(int row);
    // All filters off for this screen, then the rows in the new order.
    void resetFilter();
    bool isFreshEntry() const { return _freshEntry; }
    const std::vector<engine::RefPtr<FriendInfo>>& getShown() const { return _shown; }
    const std::vector<std::string>& getDrawnKeys() const { return _drawnKeys; }

private:
    void drawSortButton();
    void hideRows();
    void redraw();
    void drawRow(int row) override;

    std::vector<engine::RefPtr<FriendInfo>> _shown;
    std::vector<std::string> _drawnKeys;
    bool _freshEntry;
    bool _rebuildOnVisible = false;
    bool _profileOpened = false;
    bool _left = false;
};
