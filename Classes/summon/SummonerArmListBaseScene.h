#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"
#include "scene/ThumTopImageChangeUtils.h"

class ArmsEquipSkillIconView;
class CommonDotCircleView;
class CommonDotView;
class GameSprite;
class StringLabelList;
class SummonerIllustView;
class ScrollBar;
class SummonerSelectView;
class UnitStatusAndExpBarView;
class UnitStatusInfo;
class UserArmsInfo;
class UserSummonerInfo;
class LayoutCache;

// The base of the summoner's arms lists: one summoner at a time, chosen in
// a row of summoners (or by a swipe), shown with its illustration, figure
// and status, and under them a scrolling grid of that summoner's arms,
// filtered and sorted by the shared unit settings with the worn arms first.
// Derived screens turn a tap into a choice through the list operations
// below, declared in a fixed order.
class SummonerArmListBaseScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int BACK_SCENE_ID = 2000;
    static constexpr int ILLUST_LAYER = 2;
    static constexpr int DOT_LAYER = 3;
    static constexpr int STATUS_LAYER = 5;
    static constexpr int SELECT_LAYER = 6;
    static constexpr int LIST_LAYER = 7;
    static constexpr int BUTTON_LAYER = 8;
    static constexpr int SCROLL_LAYER = 9;
    static constexpr int THUMB_TAG_BASE = 1000;
    static constexpr int SORT_TAG_DEFAULT = 1;
    static constexpr int SORT_TAG_USED = 2;
    static constexpr float SORT_X = 548, SORT_Y = 170;
    static constexpr int FIRST_DRAW = 20;
    static constexpr int DRAW_STEP = 5;

    SummonerArmListBaseScene();
    ~SummonerArmListBaseScene() override;

    // --- list operations, in their fixed order
    virtual void touchSortFilterBtn();
    virtual void touchRemoveFilterBtn();
    virtual void touchSummonerArm(int index);
    virtual void touchLongSummonerArm(int index);
    virtual void touchSummonerTab(int index);
    virtual void changeTabProc() {}
    virtual void redrawEndProc() {}
    virtual void selectSummoner(int summonerId);
    virtual void onChangeSummoner(int) {}
    virtual void drawArmList(bool reset);
    virtual void drawArmList(int start, int count, bool reset);
    virtual void drawCountBatch() {}
    virtual bool getMaskVisibleFlg(UserArmsInfo*) { return false; }
    virtual void drawSummonerPointInfo(int, LayoutCache*) {}
    virtual int getArmDispIndex();
    virtual bool getArmVisibleFlg(int first, int index);
    virtual void onCustomEvent();
    virtual bool isDrawSummonerInfo(UserArmsInfo*) { return true; }
    virtual bool isDispSkillTypeIcon(UserArmsInfo*) { return true; }

    // --- scene
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void initSubHeader() override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onSwipe(SwipeDirection direction, const engine::Vec2& from, const engine::Vec2& to) override;
    bool isCheckConnectResult() const override { return false; }

    // --- services of the derived screens
    void redrawArmList();
    void createArmList();
    void drawSummonerInfo();
    void drawSummonerInfo(int summonerId);
    void drawSummonerInfo(UserArmsInfo* arms);
    void createSkillTypeIcon(UserArmsInfo* arms);
    void updateSkillTypeIcon(UserArmsInfo* arms);
    void setSubHeader(const std::string& title) { updateSubHeader(title); }
    void updateSubHeader(const std::string& title);
    // The worn arms of the shown list; null when the list holds none.
    UserArmsInfo* getEquipArmsInfo() const;
    UserSummonerInfo* getActiveSummonerInfo() const;
    int getActiveSummonerIndex() const;
    int getActiveSummonerId() const { return _activeSummonerId; }
    const std::vector<int>& getSummonerIdList() const { return _summonerIds; }
    engine::Vec2 getIconPos(UserArmsInfo* arms) const;
    // The thumbnail's box on the list layer; empty when not listed.
    engine::Rect getArmIconRect(UserArmsInfo* arms);
    int getListIndex(const UserArmsInfo* arms) const;
    void dispCountBadge(UserArmsInfo* arms, int n);
    static std::string getCacheKey(const UserArmsInfo* arms);
    bool isTouchEnable(UserArmsInfo* arms) { return !getMaskVisibleFlg(arms); }
    void playDotAnime(int id);
    void setIsReadyEvoMark(bool on) { _readyEvoMark = on; }
    bool getIsReadyEvoMark() const { return _readyEvoMark; }
    void updateSummonerSelectView();
    void saveLayerScrollPos();
    void loadLayerScrollPos();
    engine::Vec2 getScrollPos(int summonerId) const;
    bool isChangePushArmsInfo() const;
    void clearPushArmsInfo();
    void pushSortFilterScene(int firstLayer, int endLayer);
    void updateSortFilterBtn();
    void drawFavorite();
    // The list index of the thumbnail under a point (UI); -1 when none.
    int checkArmTouch(engine::Touch* touch);

    const engine::RefVector<UserArmsInfo>& getArmList() const { return _arms; }
    int getDrawnCount() const { return _drawnCount; }
    bool isAllDrawn() const { return _allDrawn; }
    bool isSortDialogOpen() const { return _sortDialogOpen; }
    SummonerSelectView* getSelectView() const { return _selectView.get(); }
    SummonerIllustView* getIllustView() const { return _illust.get(); }
    CommonDotView* getDotView() const { return _dot.get(); }
    UnitStatusAndExpBarView* getStatusView() const { return _status.get(); }
    ArmsEquipSkillIconView* getSkillTypeIconView() const { return _skillIcon.get(); }
    UserArmsInfo* getPushArmsInfo() const { return _pushArms.get(); }
    const std::string& getSubHeaderTitle() const { return _title; }
    const ThumTopImageChangeUtils::FlashTable& getFlashTable() const { return _flashTable; }
    // The count shown in "unit_num"; null without the control.
    StringLabelList* getCountLabel() const { return _count.get(); }

protected:
    struct SortSnapshot {
        int sortState = 0;
        int orderFlg = 0;
        std::map<int, bool> filter;
        bool operator==(const SortSnapshot& o) const;
    };
    static SortSnapshot takeSortSnapshot();
    bool isFilterUse() const;

private:
    void createSummonerList();
    void drawSummonerSelectPanel();
    void removeSummonerInfo();
    void updateFilterRemoveBtn(float x, float y);
    void drawCell(int index, float x, float y);
    void drawPossession();

    SortSnapshot _snapshot;
    engine::RefPtr<ArmsEquipSkillIconView> _skillIcon;
    engine::RefVector<UserArmsInfo> _arms;
    int _activeSummonerId = 1;
    std::vector<int> _summonerIds;
    int _drawnCount = 0;
    bool _allDrawn = false;
    // The list layer's bar as built with the list; held, since a screen
    // pushed over the list may clear the layer it stands on.
    engine::RefPtr<ScrollBar> _listBar;
    int _firstVisible = -1;
    std::map<int, engine::Vec2> _scrollPos;
    engine::RefPtr<SummonerSelectView> _selectView;
    engine::RefPtr<SummonerIllustView> _illust;
    engine::RefPtr<CommonDotView> _dot;
    engine::RefPtr<CommonDotCircleView> _circle;
    engine::RefPtr<UnitStatusAndExpBarView> _status;
    std::map<std::string, engine::Vec2> _iconPos;
    engine::RefPtr<UserArmsInfo> _pushArms;
    engine::RefPtr<UnitStatusInfo> _pushStatus;
    std::string _title;
    ThumTopImageChangeUtils::FlashTable _flashTable;
    bool _sortDialogOpen = false;
    bool _readyEvoMark = true;
    bool _initialized = false;
    std::vector<std::string> _cacheKeys;
    engine::RefPtr<GameSprite> _plate;
    engine::RefPtr<StringLabelList> _count;
};
