#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "rules/MixReachInfo.h"
#include "ui/ProgressBar.h"
#include "scene/UnitListBaseScene.h"

class UserItemInfo;
class UserMaterialInfo;
class LayoutCache;

// The base of the fusion material lists (a unit's and the summoner's arms):
// the chosen materials live in UserMaterialInfoList so the item count popup
// and the confirmation see the same list; the reinforcement items follow the
// units in the grid; the preview says what the materials would give, and the
// fusion button runs a chain of confirmations that ends in the fusion
// confirmation screen. What depends on the target is asked of the abstract
// operations below, in their fixed order.
class MixMaterialSelectBaseScene : public UnitListBaseScene {
public:
    static constexpr int MATERIAL_MAX = 99;
    static constexpr int TYPE_UNIT = 10;
    static constexpr int TYPE_ITEM = 22;
    static constexpr int OPE_LAYER = 6;
    static constexpr int MIX_BUTTON_TAG = 100;
    static constexpr int OPE_BUTTON_TAG = 102;
    static constexpr int BASE_THUM_TAG = 105;
    static constexpr int ITEM_POPUP_LAYER = 73;
    // Confirmation and notice ids.
    static constexpr int NOTICE_REFUSED = 10000;
    static constexpr int CONFIRM_ALL_SELECT_CAUTION = 10001;
    static constexpr int CONFIRM_RARE = 10002;
    static constexpr int CONFIRM_SPHERE = 10003;
    static constexpr int CONFIRM_RARE_SPHERE = 10004;
    static constexpr int CONFIRM_CAUTION = 10005;
    static constexpr int CONFIRM_QB_OVER = 10006;
    static constexpr int CONFIRM_UNIT_CAUTION = 10007;
    static constexpr int CONFIRM_MIX = 10008;
    static constexpr const char* LAYOUT_MIX = "layout/unit/UnitMix.csv";
    static constexpr const char* LAYOUT_UNIT_INFO = "layout/unit/UnitMixUnitInfo.csv";
    static constexpr const char* MIX_SOUND = "vq309_se_union_act.mp3";
    static constexpr const char* CACHE_KEY = "unit_mix";

    // The pop-up that asks how many of an item to use: (opener, base layer,
    // item, start, step, maximum, owned). Installed by the floor that builds
    // it; without one nothing opens.
    using ItemCountMaker = std::function<GameScene*(MixMaterialSelectBaseScene* opener, int baseLayer, UserItemInfo* item,
                                                    int startValue, int stepValue, int maxValue, int possessionCount)>;
    static void setItemCountMaker(ItemCountMaker maker);

    MixMaterialSelectBaseScene();
    ~MixMaterialSelectBaseScene() override;

    // --- what depends on the target, in this order
    virtual bool isSummoner() = 0;
    virtual std::string getTargetUserId() = 0;
    virtual int getTargetId() = 0;
    // Adds the yields of all current materials to the six values.
    virtual void getMixInfo(int& exp, int& skillExp, int& expCost, int& skillCost, int& expChance,
                            int& skillChance) = 0;
    // Adds the yields of one material of that kind and id.
    virtual void getMixInfo(int kind, int id, int totalExp, int totalSkillExp, int& exp, int& skillExp, int& expCost,
                            int& skillCost, int& expChance, int& skillChance) = 0;
    virtual int getCurrentLv() = 0;
    virtual int getMaxLv() = 0;
    virtual int getCurrentExp() = 0;
    virtual int getNeedExp() = 0;
    // Negative when lv is the maximum.
    virtual int getNeedExp(int lv) = 0;
    virtual int getRestExp() = 0;
    virtual float getRestExpPer() = 0;
    virtual int getQbExp() = 0;
    virtual bool isHaveSQBSkill() = 0;
    virtual bool isExistSQBSkill() = 0;
    virtual int getMaxQBSkillLevel() = 0;
    virtual int getCurrentQBSkillLevel() = 0;
    virtual int getMaxSQBSkillLevel() = 0;
    virtual int getCurrentSQBSkillLevel() = 0;
    virtual int getQBID() = 0;
    virtual int getSQBID() = 0;
    virtual void drawBaseThumbnail(int layer, LayoutCache* layout, int tag, const std::string& key,
                                   const engine::Vec2& offset) = 0;
    virtual void pushBaseDetail() = 0;
    virtual void changeConnectScene() = 0;

    // --- the preview
    // Fills info from the current materials plus the extra yields.
    void checkReachLevel(MixReachInfo* info, int extraExp, int extraSkillExp, int extraExpCost, int extraSkillCost);
    MixReachInfo::SkillReachState checkReachSkillLevel(int gain);
    void updateReachInfo() { checkReachLevel(_reachInfo.get(), 0, 0, 0, 0); }
    int getNeedAllExp();
    int getNeedAllSkillExp();
    int getNeedItemMaxCnt(UserItemInfo* item);
    bool isGainUnit(UserUnitInfo* unit);
    bool isGainItem(UserItemInfo* item);
    // The item count popup's answer: below 1 removes, 0 on a non-material changes nothing.
    void setItemNum(int id, int count);

    // --- choices
    void allSelect();
    void clearList();
    // True when the fusion may start; otherwise the refusal notice shows.
    bool isMix();
    void mixCheck();
    bool mixQBUpCheck();
    void touchItemThum(int rearIndex);

    // --- list operations
    void touchSortFilterBtn() override;
    void touchUnitThum(int index) override;
    void touchLongUnitThum(int index) override;
    void swipeUnitThum(int index) override;
    int addRearListNum() override { return static_cast<int>(_itemList.size()); }
    void addRearListDraw(int index, int cell) override;
    void createAddList(int tab) override;
    void filterBtnAction(int tab) override;
    void drawCountBatch() override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override;
    bool getRearMaskVisibleFlg(int index) override;
    void drawUnitInfo(UserUnitInfo* unit, float x, float y, float width, float height, const std::string& cacheKey,
                      bool isSummoner) override;

    // --- scene
    void initialize() override;
    void loadFiles() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void initSubHeader() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- state, also for tests
    MixReachInfo* getReachInfo() const { return _reachInfo.get(); }
    int getMixCheckState() const { return _mixCheckState; }
    const engine::RefVector<UserItemInfo>& getItemList() const { return _itemList; }
    bool getIsRedraw() const { return _isRedraw; }
    UserUnitInfo* getCautionUnit() const { return _cautionUnit; }
    bool isMaterialFull() const;
    UserMaterialInfo* findMaterial(UserUnitInfo* unit) const;
    UserMaterialInfo* findItemMaterial(int itemId) const;
    int getMaterialCount() const;

protected:
    void drawMixFrame();
    void drawMixExp();
    void updateOperationBtn(int tab);
    void drawQBUpMark(const std::string& key, int kind, int id, int totalExp, int totalSkillExp, float x, float y,
                      float width, float height);
    // Preview, badges, masks, button and preview again after a change.
    void afterChange();
    void addUnitMaterial(UserUnitInfo* unit);
    void removeMaterial(UserMaterialInfo* material);
    std::vector<UserMaterialInfo*> materials() const;

private:
    // The six yields of one material, in the order of getMixInfo.
    struct Yields {
        int exp = 0, skillExp = 0, expCost = 0, skillCost = 0, expChance = 0, skillChance = 0;
    };
    Yields yieldsOf(int kind, int id, int totalExp, int totalSkillExp);
    bool causesNothing(const Yields& yields, bool chanceCounts) const;
    bool hasCautionMaterial() const;
    // UnitUtils::checkPermitUnitSell for the current count.
    int permitReasons(UserUnitInfo* unit);
    // The walk shared by the level and skill previews: from the rest of the
    // first level, the needs of the next; true when it ran past the end.
    template <class Need>
    static bool walkLevels(int& level, int& left, int firstRest, Need need);

    engine::RefVector<UserItemInfo> _itemList;
    int _mixCheckState = 0;
    // Held: a bar whose layer let it go would be freed at the frame's end.
    engine::RefPtr<ProgressBar> _expBar;
    engine::RefPtr<MixReachInfo> _reachInfo;
    UserUnitInfo* _cautionUnit = nullptr;
    bool _isRedraw = false;
    bool _frameDrawn = false;
    std::vector<std::string> _badgeKeys;
    std::unordered_map<const UserUnitInfo*, int> _permitCache;
    int _minimumCount = -1;
    int _minimumReason = 0;
};
