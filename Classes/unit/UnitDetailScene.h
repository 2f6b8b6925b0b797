#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class ArmsMst;
class ArmsSlotPanel;
class LayoutControl;
class UnitDetailStepScene;
class UnitMst;
class UnitStatusInfo;
class UserUnitInfo;
class WindowController;

// The base of every unit and arms detail page, pushed over the screen that
// asked for it: the status area, the sub-header, and the draggable skill
// window with its attack, skill and equipment tabs. It uses layers B to
// B + 10 from its base layer B, and B + 11 as its sub-header. Variants
// decide the illustration, which buttons exist and what they do.
class UnitDetailScene : public GameScene {
public:
    static constexpr const char* CACHE_KEY_QB_SKILL = "cache_key_qb_skill";
    static constexpr const char* CACHE_KEY_UNIT_SKILL = "cache_key_unit_skill";
    static constexpr const char* CACHE_KEY_SPHERE = "cache_key_sphere";
    static constexpr const char* BUTTON_CACHE_KEY = "unit_detail";
    static constexpr const char* UP_DOWN_CACHE_KEY = "up_down_btn";
    static constexpr const char* STATUS_CACHE_KEY = "unit_status";
    static constexpr int LAYER_COUNT = 11;
    static constexpr int TAB_COUNT = 3;
    static constexpr int RESIZE_FRAMES = 5;
    static constexpr float SWIPE_DISTANCE = 150;
    static constexpr float STATUS_HIDE_MARGIN = 60;
    static constexpr int FAVORITE_TAG = 1;
    static constexpr int ENLARGE_TAG = 5;
    static constexpr int SHRINK_TAG = 6;
    static constexpr int NEXT_TAG = 8;
    static constexpr int BEFORE_TAG = 9;
    static constexpr int TAB_TAG_FIRST = 10;
    static constexpr int SPHERE_SLOT_TAG_FIRST = 12;
    static constexpr int SPHERE_SLOT_TAG_LAST = 21;
    static constexpr int HIDE_SPHERE_CHOICE = 1 << 0;
    static constexpr int HIDE_FAVORITE = 1 << 1;
    static constexpr int FAVORITE_NOTICE_ID = 20;
    // The combo lists of a unit or an arms, asked by id with {record id, use layer}.
    static constexpr int XQB_UNIT_LIST_SCENE_ID = 30602;
    static constexpr int XQB_ARMS_LIST_SCENE_ID = 30603;
    enum Tab { TAB_ATTACK = 0, TAB_SKILL = 1, TAB_EQUIP = 2 };
    enum Anim { ANIM_NONE = 0, ANIM_ENLARGE = 1, ANIM_SHRINK = 2 };

    explicit UnitDetailScene(int baseLayer);
    ~UnitDetailScene() override;

    // Takes over the caller's reference of the status record.
    void initParam(int baseLayer, UnitStatusInfo* status, int hideFlags, bool footerOnClose, int functionType);
    void initParam(int baseLayer, UnitStatusInfo* status, int hideFlags, bool footerOnClose) {
        initParam(baseLayer, status, hideFlags, footerOnClose, 1);
    }
    void setStepScene(UnitDetailStepScene* step) { _stepScene = step; }

    // --- GameScene
    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void initSubHeader() override;
    void noticeOK(int id) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;

    // --- the page's own operations
    virtual void updateUnitStatus();
    virtual void touchTab(int index);
    virtual void pushXqbListScene(UnitMst* unit);
    virtual void pushXqbListScene(ArmsMst* arms);
    virtual bool isDispXqbBtn() { return false; }
    virtual bool isDispAltBtn() { return false; }
    virtual bool isDispEquipTab() { return false; }
    virtual void touchDictionaryBtn() {}
    virtual void touchXqbBtn() {}
    virtual void touchFavoriteBtn() {}
    virtual void touchLearnEnchantBtn() {}
    virtual void touchBonusPointBtn() {}
    virtual void drawUnitIllust() = 0;
    virtual void drawEquipInfo() {}
    virtual bool getLayerSlideFlg() { return _layerSlide; }
    virtual void setLayerSlideFlg(bool on) { _layerSlide = on; }
    virtual bool getBackHiddenFooterFlg() { return _backHiddenFooter; }
    virtual void setBackHiddenFooterFlg(bool on) { _backHiddenFooter = on; }

    void drawUnitDetail();
    void drawUnitInfo();
    void initWindow();
    void drawTabMenu(int selected);
    void drawUpDownBtn();
    void drawQBSkillInfo();
    void drawUnitSkillInfo();
    void drawSphereEquipInfo(int tagBase);
    // One panel per arms skill slot; the scroll stays when asked to keep it.
    void drawArmsSlotInfo(bool keepScroll);
    void setArmsSlotInfoVisible();
    const engine::RefVector<ArmsSlotPanel>& getArmsSlotViews() const { return _armsSlotViews; }
    void touchEnlargementTabMenu(int request);
    void tabAnimSeaq();
    void updateStatusLayer();
    engine::Rect getTabWindowRect() const;
    void SphereSelectSceneMove(int slot);
    void slideUnit(int direction);

    // --- button builders for the variants (layer B + 3)
    void updateFavoriteBtn();
    void createDictionaryBtn();
    void createXqbBtn();
    void createAltBtn();
    void createLearnEnchantBtn();
    void createBonusPointBtn();
    void touchAltBtn() {}

    // --- state
    int getBaseLayer() const { return _layers[0]; }
    // B + n, n from 0 to 10.
    int getLayerNo(int n) const { return _layers[n]; }
    UnitStatusInfo* getStatusInfo() const { return _status.get(); }
    WindowController* getWindow() const { return _window.get(); }
    int getHideFlags() const { return _hideFlags; }
    int getFunctionType() const { return _functionType; }
    int getSelectedTab() const { return _selectedTab; }
    bool isEnlarged() const { return _enlarged; }
    int getAnimFrame() const { return _animFrame; }
    int getAnimDirection() const { return _animDirection; }
    bool isStatusVisible() const { return _statusVisible; }
    bool isBackRequested() const { return _backRequested; }
    bool isLeftByPaging() const { return _leftByPaging; }
    bool isRebuildOnReturn() const { return _rebuildOnReturn; }
    UnitDetailStepScene* getStepScene() const { return _stepScene; }
    // A copy, every entry retained (the list is kept empty).
    engine::RefVector<UserUnitInfo> getUnitList() const;

protected:
    engine::Rect rectOf(const std::string& control) const;
    // The skill window's rectangle, ending at the footer's top when it reaches below.
    engine::Rect windowRectOf(const std::string& control) const;
    // The status label cached under the control's name, re-texted when it exists.
    void drawStatusLabel(const std::string& control, const std::string& text, const engine::Color3B& colour,
                         int align);
    // Runs the handler only while the status area shows.
    std::function<void()> whileStatusShown(void (UnitDetailScene::*handler)());

private:
    void drawTabContent(int tab);
    void pushXqbList(int sceneId, int recordId);
    void setTabShown(int tab, bool on);
    void beginDrag(const engine::Vec2& at);
    void dragTo(const engine::Vec2& previous, const engine::Vec2& at);
    bool isOnTouchArea(const engine::Vec2& at);
    static const char* cacheKeyOfTab(int tab);

    int _layers[LAYER_COUNT] = {};
    engine::RefPtr<UnitStatusInfo> _status;
    std::unique_ptr<WindowController> _window;
    int _hideFlags = 0;
    bool _statusVisible = true;
    bool _backRequested = false;
    bool _footerOnClose = false;
    int _selectedTab = TAB_ATTACK;
    bool _enlarged = false;
    int _animFrame = 0;
    int _animDirection = ANIM_NONE;
    int _functionType = 1;
    bool _leftByPaging = false;
    float _dragStartX = 0;
    float _dragStartY = 0;
    bool _dragging = false;
    engine::Vec2 _dragTouchStart;
    bool _rebuildOnReturn = false;
    [[maybe_unused]] bool _initialised = false;
    UnitDetailStepScene* _stepScene = nullptr;
    bool _layerSlide = true;
    bool _backHiddenFooter = false;
    engine::RefVector<UserUnitInfo> _unitList;
    engine::RefVector<ArmsSlotPanel> _armsSlotViews;
};
