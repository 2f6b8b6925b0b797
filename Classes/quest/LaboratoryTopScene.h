#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class NaviCharaMst;
class SpriteButton;
class StringLabelList;

// The laboratory's top (33000): one banner per open laboratory dungeon under
// the navigator; the banner of display type 6 leads to the Quelhun ranking
// mode and shows the mode's orb count, kept up to date every frame.
class LaboratoryTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 33000;
    static constexpr int BACK_SCENE_ID = 1000;
    static constexpr int MISSION_LIST_SCENE_ID = 33100;
    static constexpr int QUELHUN_SCENE_ID = 35000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int BASE_LAYER = 1;
    static constexpr int BANNER_LAYER = 3;
    static constexpr int LABORATORY_AREA_TYPE = 100;
    static constexpr int LABORATORY_PARENT_AREA = 3;
    static constexpr int QUELHUN_DISP_TYPE = 6;
    static constexpr const char* LAYOUT = "layout/lab/LaboratoryTop.csv";

    LaboratoryTopScene();
    ~LaboratoryTopScene() override;

    // "n/m", the count green when full and orange above the maximum.
    static std::string makeOrbText(int count, int max);

    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initialize() override;
    void onSceneVisible() override;
    void updateEvent() override { updateQuelhunOrbNum(); }
    void onSceneInvisible() override {}

    void drawBannerList();
    void drawNaviCharacter();
    void updateQuelhunOrbNum();
    // What a banner's tap does.
    void onTouchBanner(int areaId, int dispType);

    // --- state, for tests
    const std::vector<SpriteButton*>& getBanners() const { return _banners; }
    StringLabelList* getOrbLabel() const { return _orbLabel; }
    int getShownOrbCount() const { return _shownOrbs; }

private:
    engine::RefPtr<NaviCharaMst> _navi;
    std::vector<SpriteButton*> _banners;   // on their layer
    StringLabelList* _orbLabel = nullptr;  // on its layer
    int _shownOrbs = -1;
};
