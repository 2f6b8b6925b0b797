#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/RefVector.h"
#include "scene/UnitListBaseScene.h"

// The unit dedication (scene id 30111): units with a point row of counter
// 202 are chosen by tap, swipe or choose-many under the achievement point
// cap, checked against the limit, the cap, their spheres and their caution,
// and given at once. Every dedication of a visit is reported by one point
// exchange request queued when the screen is left.
class DurivizAdminstrationDedicateUnitScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 30111;
    static constexpr int BACK_ID = 30110;
    static constexpr int LIST_KIND = 1;
    static constexpr int SELECT_MAX = 99;
    static constexpr int OPE_LAYER = 6;
    static constexpr int ON_BUTTON_TAG = 100;
    static constexpr int OFF_BUTTON_TAG = 101;
    static constexpr int CLEAR_BUTTON_TAG = 102;
    static constexpr int ALL_SELECT_TAG = 103;
    static constexpr int COUNTER_ID = 202;
    static constexpr int TARGET_TYPE = 10;
    static constexpr int COST_KIND = 10;
    static constexpr int EXCHANGE_TYPE = 33;
    static constexpr int MASK_LAYER = 73;
    static constexpr int MASK_ALPHA = 180;
    static constexpr float READOUT_GAP = 10;
    static constexpr int NOTICE_NOT_SELECT = 10000;
    static constexpr int CONFIRM_UNIT_CAUTION = 10002;
    static constexpr int CONFIRM_SPHERE = 10005;
    static constexpr int CONFIRM_CAUTION = 10007;
    static constexpr int CONFIRM_DELIVERY = 10009;
    static constexpr int STATE_RESULT = 5;
    static constexpr const char* LAYOUT_BASE = "layout/unit/UnitSellBase.csv";
    static constexpr const char* LAYOUT_FRAME = "layout/duriviz/DurivizAdminDedicateFrame.csv";
    static constexpr const char* CACHE_KEY = "unit_dedicate";
    static constexpr const char* MASK_NAME = "dedicate_unit_mask";
    static constexpr const char* BADGE_KEY = "dedicate_badge";
    static constexpr int BADGE_Z = 100;
    static constexpr const char* NUM_FONT = "font/common_num16_font.fnt";
    static constexpr const char* NUM_FONT_TEXTURE = "font/common_num16_font.png";

    DurivizAdminstrationDedicateUnitScene();
    ~DurivizAdminstrationDedicateUnitScene() override;

    // --- own slots, in this order
    virtual void changeNextState();
    virtual void sellCheck();
    virtual void drawSellFrame();
    virtual int getPointValue();
    virtual void updateSellInfo();
    virtual void sellUnitProcess();

    // The points of one unit: its row's, or 1 without a row.
    static int pointsOf(const UserUnitInfo* unit);
    static bool hasPointRow(const UserUnitInfo* unit);
    void clearList();
    void allSelect();
    void updateOperationBtn();
    void touchDeliveryButton();
    bool sellUnitDoubleSphereCheck() const;
    bool sellUnitNaviCheck() const;
    bool checkDrawFromSelectTab(UserUnitInfo* unit) const { return belongsToTab(unit) && hasPointRow(unit); }
    int permitReasons(UserUnitInfo* unit) const;
    bool isSelected(const UserUnitInfo* unit) const { return _selected.count(unit) != 0; }

    // --- list slots
    void touchSortFilterBtn() override;
    void touchUnitThum(int index) override;
    void touchLongUnitThum(int index) override;
    void swipeUnitThum(int index) override;
    void drawCountBatch() override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override;
    bool IsAddSummoner() const override { return true; }
    void unitListFiltering(Units& list) override;
    void updateUnitNum(const std::string& text) override;

    // --- scene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- state, also for tests
    const Units& getSelection() const { return _selection; }
    int getCheckState() const { return _checkState; }
    int getDedicatedPoints() const { return _points; }
    UserUnitInfo* getCautionUnit() const { return _cautionUnit; }
    // The badge number shown for each chosen unit, by user unit id.
    const std::unordered_map<std::string, int>& getBadgeNumbers() const { return _badgeNumbers; }
    std::string getNumberText(const char* name);
    int getLimit() const;
    int getDedicated() const;

private:
    void addUnit(UserUnitInfo* unit);
    void removeUnit(UserUnitInfo* unit);
    void afterChange();
    void backToIdle();

    Units _selection;
    std::unordered_set<const UserUnitInfo*> _selected;
    // Not retained: the unit stays listed while its question is open.
    UserUnitInfo* _cautionUnit = nullptr;
    int _checkState = 0;
    bool _asking = false;
    int _points = 0;
    bool _showResult = false;
    bool _pushedOver = false;
    std::unordered_map<std::string, int> _badgeNumbers;
    int _badgeShown = 0;  // badges 1 to this may be on screen
};
