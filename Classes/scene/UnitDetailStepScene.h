#pragma once
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class ArmsMst;
class FollowerReinforcementInfo;
class FriendReinforcementInfo;
class NpcUnitInfo;
class ReinforcementInfo;
class UnitDetailScene;
class UnitMst;
class UserArmsInfo;
class UserPartyInfo;
class UserUnitInfo;

// What one unit or arms detail shows: exactly one record (a master record
// with the level to show it at). The factories return it without an owner
// (released at the end of the frame unless retained) and decide whose page
// a record gets; every setter retains what it stores.
class UnitDetailInfo : public engine::Ref {
public:
    UnitDetailInfo();
    ~UnitDetailInfo() override;

    virtual UserUnitInfo* getUserUnitInfo() const { return _userUnit.get(); }
    virtual void setUserUnitInfo(UserUnitInfo* v);
    virtual NpcUnitInfo* getNpcUnitInfo() const { return _npcUnit.get(); }
    virtual void setNpcUnitInfo(NpcUnitInfo* v);
    virtual UserArmsInfo* getUserArmsInfo() const { return _userArms.get(); }
    virtual void setUserArmsInfo(UserArmsInfo* v);
    virtual ReinforcementInfo* getReinforcementInfo() const { return _helper.get(); }
    virtual void setReinforcementInfo(ReinforcementInfo* v);
    virtual FriendReinforcementInfo* getFriendReinforcementInfo() const { return _friendHelper.get(); }
    virtual void setFriendReinforcementInfo(FriendReinforcementInfo* v);
    virtual FollowerReinforcementInfo* getFollowerReinforcementInfo() const { return _followerHelper.get(); }
    virtual void setFollowerReinforcementInfo(FollowerReinforcementInfo* v);
    virtual UnitMst* getUnitMst() const { return _unitMst.get(); }
    virtual void setUnitMst(UnitMst* v);
    virtual ArmsMst* getArmsMst() const { return _armsMst.get(); }
    virtual void setArmsMst(ArmsMst* v);
    virtual int getMstLevel() const { return _mstLevel; }
    virtual void setMstLevel(int v) { _mstLevel = v; }

    void clear();
    // True while it holds no record at all.
    bool isEmpty() const;

    // The player's unit or a mission guest as itself; any other player's
    // unit as its unit master record at its level (empty without one).
    static UnitDetailInfo* create(UserUnitInfo* unit);
    static UnitDetailInfo* create(NpcUnitInfo* npc);
    static UnitDetailInfo* create(UserArmsInfo* arms);
    // The player's own helper as the player's unit.
    static UnitDetailInfo* create(ReinforcementInfo* helper);
    static UnitDetailInfo* create(FriendReinforcementInfo* helper);
    static UnitDetailInfo* create(FollowerReinforcementInfo* helper);
    static UnitDetailInfo* create(UnitMst* unit, int level);
    static UnitDetailInfo* create(ArmsMst* arms, int level);
    // Null for no slot, a slot flagged empty or one no unit is built for; a
    // guest of the slot becomes an NPC unit of its mission deck record.
    static UnitDetailInfo* create(UserPartyInfo* slot, int ignored, int functionType);

private:
    static UnitDetailInfo* make();

    engine::RefPtr<UserUnitInfo> _userUnit;
    engine::RefPtr<NpcUnitInfo> _npcUnit;
    engine::RefPtr<UserArmsInfo> _userArms;
    engine::RefPtr<ReinforcementInfo> _helper;
    engine::RefPtr<FriendReinforcementInfo> _friendHelper;
    engine::RefPtr<FollowerReinforcementInfo> _followerHelper;
    engine::RefPtr<UnitMst> _unitMst;
    engine::RefPtr<ArmsMst> _armsMst;
    int _mstLevel = 0;
};

// The step into a record's detail page, pushed over the screen that asked
// for it. Each time it becomes visible it either opens the page of its
// holder or, the page having closed, pops itself. Paging swaps the holder
// for a neighbour of the slide list, and the page pops to reopen here.
// It draws nothing of its own. The pages sit on a floor above this one:
// the unit screens install the page maker (registerUnitScenes).
class UnitDetailStepScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;

    struct Params {
        GameScene* parent = nullptr;  // not owned: it stays below this scene
        int baseLayer = 0;
        int hideFlags = 0;
        bool footerOnClose = false;
        int functionType = 0;
        bool pushAnimated = false;
    };
    // The page of a holder, set up for this step; null when the holder has
    // no page.
    using PageMaker = std::function<GameScene*(UnitDetailStepScene* step, UnitDetailInfo* holder)>;
    static void setPageMaker(PageMaker maker);

    UnitDetailStepScene();
    ~UnitDetailStepScene() override;

    void setParams(GameScene* parent, int baseLayer, int hideFlags, bool footerOnClose, int functionType,
                   bool pushAnimated);
    const Params& getParams() const { return _params; }
    // Retained; the earlier one is released and the page is to be opened again.
    void setUnitDetailInfo(UnitDetailInfo* info);
    UnitDetailInfo* getUnitDetailInfo() const { return _info.get(); }
    void releaseUnitDetailInfo() { _info = nullptr; }
    void setFooterMask(bool on) { _footerMask = on; }
    bool getFooterMask() const { return _footerMask; }
    // The argument is not read: it only marks the page as left by paging.
    void setNextUserUnitInfo(UserUnitInfo*) { _paged = true; }
    void initParentSubHeader();
    // Hands the step to the page and, after paging, keeps its work layers
    // from sliding in again. Defined with the pages (unit/UnitDetailPages.cpp).
    void initCommonParam(UnitDetailScene* page);

    // One holder per entry (UnitDetailInfo::create), then the current holder
    // in place of entry index, so paging finds it.
    void createSlideList(int index, const engine::RefVector<UserUnitInfo>& units);
    void createSlideList(int index, const engine::RefVector<UserArmsInfo>& arms);
    // Entries past the end of the levels are shown at level 1.
    void createSlideList(int index, const engine::RefVector<UnitMst>& units, const std::vector<int>& levels);
    void setSlideList(int index, const engine::RefVector<UnitDetailInfo>& holders);
    const engine::RefVector<UnitDetailInfo>& getSlideList() const { return _slideList; }
    bool isSlideUnit() const { return !_slideList.empty(); }
    // Where the current holder stands in the slide list; -1 outside it.
    int getSlideIndex() const { return static_cast<int>(_slideList.indexOf(_info.get())); }
    // The neighbour of the current holder, round the list's ends.
    void slideNextUnit() { slideBy(1); }
    void slideBeforeUnit() { slideBy(-1); }
    bool isPaged() const { return _paged; }
    bool isOpened() const { return _opened; }

    // The records a caller may keep here; only the footer flag reaches the page.
    virtual UserUnitInfo* getUserUnitInfo() const { return _userUnit.get(); }
    virtual void setUserUnitInfo(UserUnitInfo* v);
    virtual UserArmsInfo* getUserArmsInfo() const { return _userArms.get(); }
    virtual void setUserArmsInfo(UserArmsInfo* v);
    virtual ReinforcementInfo* getReinforcementInfo() const { return _helper.get(); }
    virtual void setReinforcementInfo(ReinforcementInfo* v);
    virtual FriendReinforcementInfo* getFriendReinforcementInfo() const { return _friendHelper.get(); }
    virtual void setFriendReinforcementInfo(FriendReinforcementInfo* v);
    virtual FollowerReinforcementInfo* getFollowerReinforcementInfo() const { return _followerHelper.get(); }
    virtual void setFollowerReinforcementInfo(FollowerReinforcementInfo* v);
    virtual UnitMst* getUnitMst() const { return _unitMst.get(); }
    virtual void setUnitMst(UnitMst* v);
    virtual ArmsMst* getArmsMst() const { return _armsMst.get(); }
    virtual void setArmsMst(ArmsMst* v);
    virtual bool getBackHiddenFooterFlg() const { return _backHiddenFooter; }
    virtual void setBackHiddenFooterFlg(bool on) { _backHiddenFooter = on; }

    // --- GameScene
    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void initSubHeader() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}

private:
    void slideBy(int step);
    void putCurrentAt(int index);
    void openPage();

    Params _params;
    engine::RefPtr<UnitDetailInfo> _info;
    engine::RefVector<UnitDetailInfo> _slideList;
    bool _paged = false;
    bool _opened = false;
    bool _footerMask = false;
    bool _footerMasked = false;
    bool _backHiddenFooter = false;
    engine::RefPtr<UserUnitInfo> _userUnit;
    engine::RefPtr<UserArmsInfo> _userArms;
    engine::RefPtr<ReinforcementInfo> _helper;
    engine::RefPtr<FriendReinforcementInfo> _friendHelper;
    engine::RefPtr<FollowerReinforcementInfo> _followerHelper;
    engine::RefPtr<UnitMst> _unitMst;
    engine::RefPtr<ArmsMst> _armsMst;
};
