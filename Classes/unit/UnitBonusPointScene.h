/*
 * Keeps a working allocation of bonus points in _points and reads it to decide which add and
 * subtract buttons may act. Whether _unit is set decides the mode: with a unit the numbers can be
 * changed, without one they are only shown. Callers choose the mode through the setParam overloads
 * before the scene is pushed. A save or a reset is tracked in _pending, separately from the
 * allocation itself.
 */
#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "unit/BonusPointAllocation.h"

class LayoutControl;
class SpriteButton;
class UnitStatusInfo;
class UserUnitInfo;

// The pop-up in which the player spends a unit's bonus points on its four
// battle stats, saves them, or resets the whole allocation for gems. Opened
// with the player's unit it allows changes; opened with a status record
// only (a helper's unit) it shows the same numbers and allows none.
class UnitBonusPointScene : public GameScene {
public:
    // Two different ids, because confirmAnswerYes is handed nothing but an id to tell one question
    // from the other.
    static constexpr int CONFIRM_RESET = 10000;
    static constexpr int CONFIRM_DECIDE = 10001;
    // Four add tags fit before the subtract tags begin: 1 to 4, then 5 to 8. A fifth stat would
    // run into the second range, so both constants have to move together.
    static constexpr int ADD_TAG_FIRST = 1;
    static constexpr int DEC_TAG_FIRST = 5;
    static constexpr int RESET_USE_TYPE = 3;
    static constexpr int RESET_TARGET_TYPE = 10;
    static constexpr const char* LAYOUT = "layout/unit/UnitBonus.csv";
    enum Pending { PENDING_NONE = 0, PENDING_SAVE = 1, PENDING_RESET = 2 };

    UnitBonusPointScene();
    ~UnitBonusPointScene() override;

    // The pointer's type picks the overload, so a bare nullptr is ambiguous and does not compile.
    void setParam(int baseLayer, UserUnitInfo* unit);
    // Retained; no changes are allowed.
    void setParam(int baseLayer, UnitStatusInfo* status);
    // The status record again from the player's unit.
    void convertUnitStatusInfo();

    // The mode has no flag of its own: a held unit is what permits changes.
    bool isChangeEnable() const { return _unit.get() != nullptr; }
    // Answers from the allocation alone. It does not look at isChangeEnable, so a true result does
    // not mean that the scene is open for changes.
    bool checkAddStatus(int stat) const { return _points.canAdd(stat); }
    bool checkDecStatus(int stat) const { return _points.canSubtract(stat); }
    void touchAddBtn(int stat);
    void touchDecBtn(int stat);
    void touchDecideBtn();
    void touchCancelBtn();
    void touchResetBtn();

    // Group key for the button names below. Stat 2, for example, gives "add_btn_2" and
    // "dec_btn_2", so the two buttons of one stat never share a name.
    static std::string getBtnCacheKey() { return "bonus_point_btn"; }
    static std::string getAddBtnCacheName(int stat) { return "add_btn_" + std::to_string(stat); }
    static std::string getDecBtnCacheName(int stat) { return "dec_btn_" + std::to_string(stat); }
    static std::string getDecideBtnCacheName() { return "decide_btn"; }
    static std::string getCancelBtnCacheName() { return "cancel_btn"; }
    static std::string getResetBtnCacheName() { return "reset_btn"; }

    // --- GameScene
    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void setLayoutControl(LayoutControl* control) override;
    void initialize() override;
    void initSubHeader() override {}
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void confirmAnswerYes(int id) override;
    bool checkConnectResult() override;

    void initParam();
    void drawStatusWindow();
    void updateStatusLabel();
    void updateStatusBtn();

    const BonusPointAllocation& getPoints() const { return _points; }
    int getPending() const { return _pending; }
    UnitStatusInfo* getStatusInfo() const { return _status.get(); }
    int getLevelPoints() const { return _levelPoints; }
    int getLevelPointsMax() const { return _levelPointsMax; }
    int getBattlePoints() const { return _battlePoints; }
    int getBattlePointsMax() const { return _battlePointsMax; }
    int getContentLayer() const { return _contentLayer; }
    SpriteButton* getButton(const std::string& name) const;

private:
    void setLayers(int baseLayer);
    SpriteButton* createButton(const std::string& name, const std::string& control, int tag,
                               const std::string& normal, const std::string& label, const std::string& pressed,
                               const std::string& pressedLabel, std::function<void()> callback);
    void drawNumber(const std::string& name, const std::string& control, const std::string& text, int z,
                    const engine::Color3B& colour, const char* table, const char* texture);

    engine::RefPtr<UnitStatusInfo> _status;
    // Null while only a status record is shown; isChangeEnable depends on that.
    engine::RefPtr<UserUnitInfo> _unit;
    int _maskLayer = 3;
    int _contentLayer = 4;
    BonusPointAllocation _points;
    int _levelPoints = 0;
    int _levelPointsMax = 0;
    int _battlePoints = 0;
    int _battlePointsMax = 0;
    // Holds a Pending value, stored as a plain int.
    int _pending = PENDING_NONE;
};
