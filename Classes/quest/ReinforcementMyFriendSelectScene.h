#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "scene/FriendListBaseScene.h"
#include "player/ReinforcementInfo.h"
#include "ui/PageControlView.h"

// The helpers of the player's friends for a laboratory mission (13020): a
// paged list, 100 rows a page, drawn six rows down and six up per frame so
// that a page opens at once. A choice goes on to the laboratory mission
// check (or back to the two-party edit that opened the list).
class ReinforcementMyFriendSelectScene : public FriendListBaseScene {
public:
    using FriendReinList = engine::RefVector<FriendReinforcementInfo>;

    static constexpr int SCENE_ID = 13020;
    static constexpr int DEFAULT_BACK_SCENE_ID = 33100;
    static constexpr int TWO_PARTY_EDIT_SCENE_ID = 2612;
    static constexpr int OWN_UNIT_SCENE_ID = 13010;
    static constexpr int ROWS_PER_PAGE = 100;
    static constexpr int ROWS_PER_STEP = 6;
    static constexpr int ROW_GAP = 10;
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr int BUTTON_LAYER = 4;
    static constexpr int FRAME_TAG_BASE = 100000;
    static constexpr int THUMB_TAG_BASE = 200000;
    static constexpr const char* SORT_GROUP = "myfriend_sort_filter_btn";

    // A non-zero back id is remembered for every later entry; 0 reuses it.
    static ReinforcementMyFriendSelectScene* Create(int backSceneId, int partyIndex);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }
    // The scene factory's form: back 33100, party 1.
    ReinforcementMyFriendSelectScene() : ReinforcementMyFriendSelectScene(DEFAULT_BACK_SCENE_ID, 1) {}

    // Friend types 1 and 2 only, without the helpers parties 1 and 2 took.
    static FriendReinList buildList();

    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // Draws six rows from start, clipped to the page and the list.
    void drawRows(int start);
    void changePage(int page);
    void redraw();
    void chooseRow(int row);
    void chooseNone();

    int getPartyIndex() const { return _partyIndex; }
    int getPage() const { return _page; }
    bool isDrawFinished() const { return _drawFinished; }
    const FriendReinList& getList() const { return _list; }
    // Whether the row's frame stands on the list layer now.
    bool isRowShown(int row) const;
    PageControlView* getPageControl() const { return _pager.get(); }

private:
    ReinforcementMyFriendSelectScene(int backSceneId, int partyIndex);
    int pageFirst() const { return _page * ROWS_PER_PAGE; }
    int pageLast() const;
    void drawRow(int row) override;
    void updateSortFilterBtn();
    void buildScrollBar();
    void pushSortDialog();
    void goOn();
    std::string rowKey(int row) const;

    static int s_backSceneId;
    int _partyIndex;
    FriendReinList _list;
    int _page = 0;
    int _down = 0;
    int _up = 0;
    bool _drawFinished = false;
    bool _redrawOnReturn = false;
    bool _initDone = false;
    engine::RefPtr<PageControlView> _pager;
};
