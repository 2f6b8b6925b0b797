#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

#include "summon/SummonBannerView.h"
#include "master/GachaMst.h"

// The summon top (4000): the banners of the open page of highest priority,
// a friend-point badge on each gacha banner that can be paid, and the
// routing of a touched banner to its unit shop, unit set shop or gacha. One
// choice per visit: the counter set by a choice is never counted down.
class SummonsTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BANNER_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 5;
    static constexpr int BANNER_TOP = 256;
    static constexpr int SELECT_WAIT = 10;
    static constexpr int SCENE_TYPE_UNIT_SHOP = 1;
    static constexpr int SCENE_TYPE_UNIT_SET_SHOP = 2;
    static constexpr int SCENE_TYPE_GACHA = 3;
    static constexpr int GACHA_TOP_SCENE_ID = 4100;
    static constexpr int UNIT_SET_SHOP_SCENE_ID = 4301;
    static constexpr const char* BADGE_NAME = "gacha_count_badge";

    // A drawn friend-point badge, for what the screen shows.
    struct Badge {
        int count;
        float x;
        float y;
    };
    // What a gacha banner's badge shows: the draws the balance pays for, 0
    // for none (no badge) and for a cost that is not above 0.
    static int badgeCount(int costPerDraw, long long balance);

    static SummonsTopScene* create() { return new SummonsTopScene(); }
    SummonsTopScene();
    ~SummonsTopScene() override;

    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override {}

    void touchShopBtn(int index);
    void changeUnitShopScene();
    void changeUnitSetShopScene();
    void changeFriendGachaScene();

    const engine::RefVector<SummonPageDetailMst>& getPageDetailList() const { return _details; }
    const engine::RefVector<SummonBannerView>& getBannerViews() const { return _banners; }
    const std::vector<Badge>& getBadges() const { return _badges; }
    SummonPageDetailMst* getSelectedDetail() const { return _selected.get(); }
    int getSelectCount() const { return _selectCount; }
    float getContentBottom() const { return _bottom; }

private:
    void drawPageDetailList();

    engine::RefVector<SummonPageDetailMst> _details;
    engine::RefVector<SummonBannerView> _banners;
    std::vector<Badge> _badges;
    engine::RefPtr<SummonPageDetailMst> _selected;
    int _selectCount = 0;
    float _bottom = 0;
};
