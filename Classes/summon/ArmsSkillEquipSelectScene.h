#pragma once
#include <map>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArmsInfo.h"
#include "scene/GameScene.h"

class EquipArmsSkillView;
class SlotArmsView;

// The skill choice of one of the player's arms: its slot panel on top, the
// skills its summoner has learned below as rows, filtered and sorted under
// this screen's own setting, a numbered badge on each skill set in set
// order. A touch on a row sets or releases the skill at once and leaves one
// request for the arms. Entered by a change from the arms list (layers from
// 0) or pushed over the arms detail page above its last layer; back pops it
// or steps to a new arms list.
class ArmsSkillEquipSelectScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int FUNCTION_TYPE = 1;
    static constexpr int TOP_SCENE_ID = 24050;
    static constexpr float ROW_X = 10;
    static constexpr float ROW_TOP = 415;
    static constexpr float ROW_STEP = 112 + 14;
    static constexpr float SORT_X = 548, SORT_Y = 170;
    static constexpr int SORT_TAG_DEFAULT = 1;
    static constexpr int SORT_TAG_USED = 2;
    static constexpr int BADGE_Z = 100;
    static constexpr const char* SORT_GROUP = "sort_filter_btn";

    ArmsSkillEquipSelectScene();
    ~ArmsSkillEquipSelectScene() override;

    // Set before the scene is shown; the arms is retained.
    void setParams(UserArmsInfo* arms) {
        _arms = arms;
        _baseLayer = 0;
        _pushed = false;
    }
    void setPushParams(UserArmsInfo* arms, int baseLayer) {
        _arms = arms;
        _baseLayer = baseLayer;
        _pushed = true;
    }
    UserArmsInfo* getUserArms() const { return _arms.get(); }
    int getBaseLayer() const { return _baseLayer; }
    bool isPushed() const { return _pushed; }

    void createSkillList();
    void drawSkillList();
    void updateList();
    void drawCountBadge();
    void updateSortFilterBtn();
    // The row of a skill; null when it has none.
    EquipArmsSkillView* getView(const ArmsSkillMst* skill) const;
    void onCustomEvent();
    // A row's touch: sets the skill on the arms or releases it.
    void touchSkill(int skillId);
    // Opens the sort and filter dialog over this screen's layers.
    void touchSortFilterBtn();

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const engine::RefVector<ArmsSkillMst>& getSkillList() const { return _skills; }
    const engine::RefVector<ArmsSkillMst>& getSetList() const { return _setList; }
    // Skill id -> the first arms of the store that has it set.
    const std::map<int, engine::RefPtr<UserArmsInfo>>& getHolderMap() const { return _holders; }
    const std::vector<engine::RefPtr<EquipArmsSkillView>>& getRows() const { return _rows; }
    SlotArmsView* getSlotView() const { return _slotView.get(); }
    // (skill id, number) of each badge drawn, in set order.
    const std::vector<std::pair<int, int>>& getBadges() const { return _badges; }
    int getContentHeight() const { return _contentHeight; }
    bool isSortDialogOpen() const { return _dialogOpen; }
    int getDrawCount() const { return _drawCount; }

private:
    void clearOwnLayers();

    engine::RefPtr<UserArmsInfo> _arms;
    int _baseLayer = 0;
    bool _pushed = false;
    engine::RefVector<ArmsSkillMst> _skills;
    engine::RefVector<ArmsSkillMst> _setList;
    std::map<int, engine::RefPtr<UserArmsInfo>> _holders;
    std::vector<engine::RefPtr<EquipArmsSkillView>> _rows;
    engine::RefPtr<SlotArmsView> _slotView;
    std::vector<std::pair<int, int>> _badges;
    int _contentHeight = 0;
    bool _dialogOpen = false;
    int _drawCount = 0;
};
