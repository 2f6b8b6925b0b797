#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/RefVector.h"
#include "master/PassiveSkillMst.h"
#include "player/SortInfoBase.h"
#include "scene/GameScene.h"

class ArmsSkillView;
class SummonerSelectView;
class UserSummonerInfo;

// A scrolling list of arms skill rows for one summoner at a time: the
// summoner row on top, the list below, the sort and filter pair, and
// sideways swipes that change the summoner. The derived screen gives the
// list and the row kind. Rows are kept by skill id for the screen's life,
// so a skill that leaves the list and comes back gets its old row.
class ArmsSkillListBaseScene : public GameScene {
public:
    using SkillList = engine::RefVector<ArmsSkillMst>;

    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int SELECT_LAYER = 3;
    static constexpr int LIST_LAYER = 4;
    static constexpr int BUTTON_LAYER = 5;
    static constexpr int SCROLL_LAYER = 6;
    static constexpr int SORT_TAG_DEFAULT = 1;
    static constexpr int SORT_TAG_USED = 2;
    static constexpr float ROW_X = 10;
    static constexpr float ROW_TOP_MARGIN = 16;
    static constexpr float ROW_GAP = 12;
    static constexpr float SORT_X = 548, SORT_Y = 170;
    static constexpr const char* SORT_GROUP = "sort_filter_btn";

    ArmsSkillListBaseScene();
    ~ArmsSkillListBaseScene() override;

    // --- the list's operations, in their fixed order
    virtual void touchSortFilterBtn();
    virtual void onChangeSummoner(int summonerId);
    virtual void onCustomEvent();
    virtual void updateList();
    virtual SkillList getSkillList() = 0;
    virtual ArmsSkillView* createView(int layer, float x, float y, ArmsSkillMst* skill) = 0;

    UserSummonerInfo* getActiveSummonerInfo() const;
    int getActiveSummonerID() const { return _activeSummonerId; }
    // -1 when the active summoner is not in the list.
    int getActiveSummonerIndex() const;
    int getNextSummonerID() const;
    int getBeforeSummonerID() const;
    static std::string getCacheKey(const ArmsSkillMst* skill);

    void pushSortFilterScene(int firstLayer, int lastLayer);
    bool isChangeSortFilterSettings() const;
    void logSortFilterSettings();
    void updateSortFilterBtn();
    void saveLayerScrollPos();
    void loadLayerScrollPos();
    void createSummonerList();
    void drawSummonerSelectPanel();
    void createSkillList();
    void drawSkillList(bool clear);

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onSwipe(SwipeDirection direction, const engine::Vec2& start, const engine::Vec2& end) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const SkillList& getShownSkillList() const { return _skills; }
    const std::vector<int>& getSummonerIdList() const { return _summonerIds; }
    // Null for a skill that never had a row.
    ArmsSkillView* getRowView(int skillId) const;
    SummonerSelectView* getSelectView() const { return _selectView.get(); }
    // Missing entries read (0, 0).
    engine::Vec2 getScrollPos(int summonerId) const;
    int getLoggedSortState() const { return _sortState; }
    int getLoggedOrderFlg() const { return _orderFlg; }
    const SortInfoBase::FilterState& getLoggedFilter() const { return _filter; }

protected:
    // A kept row drawn again after the list layer was cleared: the derived
    // screen puts back what the row itself does not redraw.
    virtual void onRowReused(ArmsSkillView*) {}
    // Layer 4 back at (0, 0), still, and slid in again.
    void resetListLayer();
    void setActiveSummonerID(int id) { _activeSummonerId = id; }

    SkillList _skills;

private:
    int _sortState = 0;
    int _orderFlg = 0;
    SortInfoBase::FilterState _filter;
    std::map<std::string, engine::RefPtr<ArmsSkillView>> _rows;
    std::map<int, engine::Vec2> _scrollPos;
    std::vector<int> _summonerIds;
    int _activeSummonerId = 1;
    engine::RefPtr<SummonerSelectView> _selectView;
};
