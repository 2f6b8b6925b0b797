#pragma once
#include <set>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class StoryMst;

// The story list (30430), one level of the story tree a screen: the released
// stories and every category above one, the current level's banners drawn
// seven a frame with new marks for unread stories and the categories above
// them. A category opens the next level, a story its page.
class DurivizLibraryStoryListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30430;
    static constexpr int BACK_SCENE_ID = 30400;
    static constexpr int TOP_LAYER = 71;
    static constexpr int ROW_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int ROWS_PER_FRAME = 7;
    static constexpr int ROW_GAP = 15;
    static constexpr int LONG_TITLE = 10;
    static constexpr float NEW_ICON_DX = 5;
    static constexpr float NEW_ICON_DY = -5;
    static constexpr const char* LAYOUT = "layout/duriviz/LibraryStoryList.csv";

    // The level of the tree: the parent id whose children are listed, 0 at the top.
    explicit DurivizLibraryStoryListScene(int parentId = 0);
    ~DurivizLibraryStoryListScene() override;

    // The released stories' ids.
    static std::set<int> createHierarchyData();
    // Every record of the ids and every category above them; each id is
    // visited once, so a parent cycle in the table ends.
    static engine::RefVector<StoryMst> createCategoryList(const std::set<int>& ids);
    // A story is new while unread; a category while a released child is
    // unread or new. A record already on the path is not looked at again.
    static bool checkNewIcon(const StoryMst* record);

    void createListData(int parentId);
    void touchCategory(int id);
    void touchStory(int id);
    void changeNextList(int id);

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    int getParentId() const { return _parentId; }
    const engine::RefVector<StoryMst>& getKept() const { return _kept; }
    const engine::RefVector<StoryMst>& getRows() const { return _rows; }
    int getDrawnRows() const { return _drawn; }
    bool isDone() const { return _done; }
    bool isLongSubHeader() const { return _longSubHeader; }
    const std::string& getTitle() const { return _title; }
    bool rowHasNewIcon(int i) const { return i >= 0 && i < static_cast<int>(_rowNew.size()) && _rowNew[i]; }
    // The short plate below this many characters.
    static bool usesLongPlate(const std::string& title);

private:
    const LayoutCache* bannerRect() const;
    void drawRow(int i);

    int _parentId = 0;
    engine::RefVector<StoryMst> _kept;
    engine::RefVector<StoryMst> _rows;
    std::vector<bool> _rowNew;
    int _drawn = 0;
    bool _done = false;
    bool _longSubHeader = false;
    std::string _title;
    NewIconList _newIcons;
};
