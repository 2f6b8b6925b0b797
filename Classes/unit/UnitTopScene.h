#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class ScrlObjectList;
class UnitPartyScrollObj;
class UserUnitInfo;

// The unit menu (scene id 2000): the player's ten party decks as a row of
// pages (the page in view is the active deck) over a two-tab menu, the unit
// tab (unit list, party, fusion, evolution, spheres) and the summoner tab
// (arms list, partner, arms fusion and evolution, arms skills), with the
// fusion campaign badge while a great-success fusion event runs.
class UnitTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2000;
    static constexpr int BACK_SCENE_ID = HOME_SCENE_ID;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int PAGES = 10;
    static constexpr int LAYER_TABS = 2;
    static constexpr int LAYER_MARKS = 3;
    static constexpr int LAYER_UNIT_TAB = 4;
    static constexpr int LAYER_SUMMONER_TAB = 5;
    static constexpr int LAYER_LIST = 6;
    static constexpr int LAYER_PAGE_FIRST = 7;
    static constexpr int LAYER_BAR_FIRST = 17;
    static constexpr int LAYER_ARROWS = 27;
    static constexpr int LAYER_PUSH = 28;
    static constexpr int UNIT_TAG_BASE = 100;
    static constexpr int NAME_TAG_BASE = 300;
    static constexpr int SKILL_TAG_BASE = 400;
    static constexpr int ARROW_LEFT_TAG = 15;
    static constexpr int ARROW_RIGHT_TAG = 16;
    static constexpr float MAX_SPEED = 18.0f;
    static constexpr int TAB_UNIT = 0;
    static constexpr int TAB_SUMMONER = 1;
    static constexpr int PARTY_SLOT_SCENE_ID = 2610;
    static constexpr const char* LAYOUT_TOP = "layout/unit/UnitTop.csv";
    static constexpr const char* LAYOUT_THUM = "layout/unit/UnitThum.csv";
    static constexpr const char* LAYOUT_LEADER_SKILL = "layout/unit/UnitLeaderSkill.csv";
    static constexpr const char* CAMPAIGN_BADGE = "unit_campaign_success.png";

    // One menu button: its tab, tag, label and icon frames and the scene it opens.
    struct MenuButton {
        int tab;
        int tag;
        const char* label;
        const char* icon;
        int sceneId;
    };
    static const std::vector<MenuButton>& menuButtons();
    static int tabLayer(int tab) { return tab == TAB_SUMMONER ? LAYER_SUMMONER_TAB : LAYER_UNIT_TAB; }
    static int pageLayer(int page) { return LAYER_PAGE_FIRST + page; }

    static UnitTopScene* create() { return new UnitTopScene(); }
    UnitTopScene();
    ~UnitTopScene() override;

    // --- stages and frame
    void onInitializeParams(InitializeParams& params) const override;
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateSlideIn() override { clipRowToScreen(); }
    void updateSlideOut() override { clipRowToScreen(); }

    // --- touches and keys
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // --- what the screen does, also for tests
    void drawTabMenu(int tab);
    int getCurrentTab() const { return _tab; }
    // The first page whose centre lies in the middle screen width of the canvas; 0 when none.
    int getPageInView() const;
    ScrlObjectList* getPartyList() const { return _partyList.get(); }
    UnitPartyScrollObj* getPage(int page) const;
    int getFirstPage() const { return _firstPage; }
    int getScrollDirection() const { return _direction; }
    bool isCampaignBadgeVisible() const;
    // The sound of the page row (a turn of direction, an arrow).
    void playPageSe() { playReelSe(); }

private:
    // Where the menu's buttons stand on this screen: their layout boxes
    // shrunk by scale about the canvas's middle and the first row's top.
    struct ButtonFit {
        float top = 0, centreX = 0, scale = 1;
        engine::Rect place(const engine::Rect& r) const;
    };
    static constexpr float kButtonsFooterGap = 8;
    ButtonFit buttonFit(int tab);
    // The row's layers end at the screen's edges while the screen slides.
    void clipRowToScreen();
    void createPartyList();
    void createArrows();
    void drawPageMarks(int view);
    void drawCampaignBadge();
    void showTabLayers();
    void closeWindowInView();
    bool isWindowInViewOpen() const;
    void openPartySlot(int page, int index);
    void openNameEdit(int page);
    void openUnitDetail(int page, int index);
    bool insideControl(const engine::Vec2& point, const char* name) const;
    int functionType() const;

    engine::RefPtr<ScrlObjectList> _partyList;
    int _firstPage = 0;
    int _direction = 0;
    int _tab = -1;
    bool _nameChanged = false;
    bool _detailOpened = false;
    bool _dragging = false;
    engine::Vec2 _lastTouch;
};
