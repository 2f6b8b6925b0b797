#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"
#include "ui/GameNodeBase.h"

class AreaMst;
class GameSprite;
class UIPartsDimentionBannerPlate;

// The dimension gate's top (16500): a tab per dimension world and, under
// the chosen tab, the banners of its areas. A key area's banner opens its
// mission list, a story area's its chapters. Each tab keeps its own scroll
// position for as long as the game runs, and the banners are built again
// every ten seconds so their badges and key counts stay current.
class DimentionTopScene : public GameScene {
public:
    using DIMENTION_TYPE = int;
    static constexpr int SCENE_ID = 16500;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr int MISSION_LIST_SCENE_ID = 16504;
    static constexpr int STORY_LIST_SCENE_ID = 16505;
    static constexpr int TAB_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_LAYER = 4;
    static constexpr int DIMENTION_ROOT_ID = 2;
    static constexpr int WORLD_AREA_TYPE = 2;
    static constexpr int KEY_AREA_TYPE = 100;
    static constexpr int STORY_DISP_TYPE = 2;
    static constexpr float REFRESH_SECONDS = 10.0f;
    static constexpr float TAB_OVERLAP = 3;
    static constexpr float FIRST_TAB_DX = -6;
    static constexpr const char* LAYOUT = "layout/mission/DimentionBase.csv";
    static constexpr const char* PLATE_LAYOUT = "layout/mission/DimentionBannerPlate.csv";

    // One tab: its type, its two images and the label over it.
    class TabBtn : public GameNode {
    public:
        static TabBtn* create(DIMENTION_TYPE type);
        // False for a tab count other than 2 or 3.
        bool Init(int tabCount, const engine::Vec2& uiPosition, DimentionTopScene* scene);
        void UpdateTexture(bool selected);
        // The label pattern of the type with 2 (selected) or 1; empty for
        // a type without a pattern.
        std::string GetLabelTextureName(bool selected) const;
        static std::string labelTextureName(DIMENTION_TYPE type, bool selected);

        DIMENTION_TYPE getType() const { return _type; }
        const std::string& getImage(bool selected) const { return selected ? _selectedImage : _image; }
        GameSprite* getTabSprite() const { return _tab; }
        GameSprite* getLabelSprite() const { return _label; }

    private:
        TabBtn() = default;
        DIMENTION_TYPE _type = 0;
        std::string _image, _selectedImage;
        GameSprite* _tab = nullptr;    // a child
        GameSprite* _label = nullptr;  // a child
    };

    // With resetScroll every tab's remembered scroll position is forgotten.
    static DimentionTopScene* Create(bool resetScroll);
    ~DimentionTopScene() override;

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void onTouchTabBtn(const DIMENTION_TYPE& type);
    void onTouchListItem(AreaMst* area);
    void saveScrollPosition(const DIMENTION_TYPE& type);
    void UpdateAreaMsts4List(const DIMENTION_TYPE& type);
    void UpdateTabBtns();
    void ReCreateListElements();

    // The world display type and the fallback world of a type (0: none).
    static int worldDispTypeOf(DIMENTION_TYPE type);
    static int fallbackWorldOf(DIMENTION_TYPE type);
    // The tab type of a world's display type (0: no tab).
    static DIMENTION_TYPE tabTypeOfDispType(int dispType);
    static const std::map<DIMENTION_TYPE, engine::Vec2>& getScrollInfo() { return m_smapScrollInfo; }

    // --- state, for tests
    DIMENTION_TYPE getCurrentType() const { return _type; }
    const std::vector<TabBtn*>& getTabBtns() const { return _tabs; }
    const engine::RefVector<AreaMst>& getWorlds() const { return _worlds; }
    const AreaMst* getSelectedWorld() const { return _world.get(); }
    const engine::RefVector<AreaMst>& getListAreas() const { return _listAreas; }
    const engine::RefVector<UIPartsDimentionBannerPlate>& getPlates() const { return _plates; }
    float getRefreshTimer() const { return _refreshTimer; }
    float getListHeight() const { return _listHeight; }

private:
    DimentionTopScene();
    void InitTabBtns();

    static std::map<DIMENTION_TYPE, engine::Vec2> m_smapScrollInfo;

    DIMENTION_TYPE _type = 1;
    std::vector<TabBtn*> _tabs;  // children of the tab layer
    engine::RefVector<AreaMst> _worlds;
    engine::RefPtr<AreaMst> _world;
    engine::RefVector<AreaMst> _listAreas;
    engine::RefVector<UIPartsDimentionBannerPlate> _plates;
    float _refreshTimer = REFRESH_SECONDS;
    float _listHeight = 0;
};
