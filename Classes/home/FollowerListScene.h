#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/FriendListBaseScene.h"

class FollowerInfo;

// The players who follow the user (5400, back to 5000), one server page at a
// time: rows drawn six up and six down a frame from the remembered row, each
// with its follow date; picking a page asks the server for it and draws its
// first hundred rows at once. Leaving counts the visit as seen.
// A touched row opens that follower's detail.
class FollowerListScene : public FriendListBaseScene {
public:
    static constexpr int SCENE_ID = 5400;
    static constexpr int BACK_SCENE_ID = 5000;
    static constexpr int ROW_LAYER = LIST_ROW_LAYER;
    static constexpr int COMMENT_LAYER = LIST_COMMENT_LAYER;
    static constexpr int BAR_LAYER = LIST_BAR_LAYER;
    static constexpr int PAGE_LAYER = 5;
    static constexpr int ROW_TAG_BASE = 1000;
    static constexpr int ROWS_PER_STEP = 6;
    static constexpr int PAGE_ROWS = 100;
    static constexpr int MAX_ROWS = 300;

    // The store's followers in its order, at most 300.
    static std::vector<engine::RefPtr<FollowerInfo>> buildList();
    // The date of a "year-month-day hours:minutes:seconds" follow time.
    static std::string followDateText(const std::string& reqTime);
    static void markVisited();

    explicit FollowerListScene(bool freshEntry = true);
    ~FollowerListScene() override;

    void initConnect() override;
    void initSubHeader() override;
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // Page p (from 0): its first follower index asked of the server.
    void pickPage(int page);
    void drawRow(int row) override;
    // Row i's follower opened in the follower detail, the scroll remembered.
    void openRow(int row);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The list rebuilt from the store as a new page: rows 0 to 99 at once,
    // the rest left to the following frames.
    void drawPage();
    const std::vector<engine::RefPtr<FollowerInfo>>& getFollowers() const { return _followers; }
    bool isPageRequested() const { return _pageRequested; }

private:
    void rebuild(int firstRow);

    std::vector<engine::RefPtr<FollowerInfo>> _followers;
    bool _freshEntry = true;
    bool _pageRequested = false;
};

// A connect stage of the follower list (5401) with no request of its own:
// it shows nothing and gives way on its first frame.
class FollowerListConnectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 5401;
    static constexpr int NOTICE_BACK = -9998;

    FollowerListConnectScene();

    void initConnect() override { setUseConnectScene(true); }
    void initialize() override { clearWorkLayer(); }
    void updateEvent() override;
    void noticeOK(int id) override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl*) override {}
    bool isLeft() const { return _left; }

private:
    bool _left = false;
};
