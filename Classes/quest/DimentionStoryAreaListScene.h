#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class AreaMst;
class UIPartsDimentionStoryBannerPlateWithLock;

// The chapters of a dimension story (16505), the latest area the player
// chose on the gate: a banner per chapter, locked while the player's units
// do not yet open it. A chapter's tap opens its condition window (16506)
// over the list. An empty way, or a story the masters lack, sends the
// player back to the dimension top.
class DimentionStoryAreaListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 16505;
    static constexpr int TOP_SCENE_ID = 16500;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr int WINDOW_LAYER = 73;
    static constexpr int STORY_DIMENTION_TYPE = 2;
    static constexpr int UNIT_SWITCH_GROUP = 50;
    static constexpr int MISSION_LIST_AREA_TYPE = 100;
    static constexpr const char* LAYOUT = "layout/mission/DimentionStoryAreaListBase.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/DimentionBannerPlate.csv";

    DimentionStoryAreaListScene();
    ~DimentionStoryAreaListScene() override;

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override {}
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void onTouchBannerPlate(AreaMst* chapter, bool locked);
    void UpdateStoryAreaMstList();

    // The chapter's own type when it is a mission list, else its first
    // child's; 0 without a child.
    static int chapterKindOf(const AreaMst* chapter);
    static const std::vector<int>& chapterAreaTypes();

    // --- state, for tests
    const AreaMst* getStory() const { return _story.get(); }
    const engine::RefVector<AreaMst>& getChapters() const { return _chapters; }
    const engine::RefVector<UIPartsDimentionStoryBannerPlateWithLock>& getPlates() const { return _plates; }
    bool isLeftForTop() const { return _leftForTop; }

private:
    void InitListSprites();

    engine::RefPtr<AreaMst> _story;
    engine::RefVector<AreaMst> _chapters;
    engine::RefVector<UIPartsDimentionStoryBannerPlateWithLock> _plates;
    bool _leftForTop = false;
};
