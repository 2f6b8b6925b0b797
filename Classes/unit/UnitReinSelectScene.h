#pragma once
#include <string>
#include <unordered_map>

#include "base/RefVector.h"
#include "scene/UnitListBaseScene.h"

// The player's own helper units (scene id 2900): up to three units other
// players may borrow, chosen in the grid and stored in the helper slots 10
// to 12 of the team record; deciding queues a PlayerUpdateRequest and goes
// back to the player information.
class UnitReinSelectScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2900;
    static constexpr int BACK_SCENE_ID = 7100;
    static constexpr int LIST_KIND = 1;
    static constexpr int OPERATION_LAYER = 7;
    static constexpr int REIN_MAX = 3;
    static constexpr int FIRST_SLOT = 10;
    static constexpr int CLEAR_BUTTON_TAG = 100;
    static constexpr int DECIDE_BUTTON_TAG = 101;
    static constexpr int BUTTON_Z = 10;
    static constexpr const char* LAYOUT_REIN_SELECT = "layout/unit/UnitReinSelect.csv";
    static constexpr const char* COUNT_CACHE_KEY = "unit_selelect";
    static constexpr const char* BUTTON_CACHE_KEY = "unit_rein_btn";

    static UnitReinSelectScene* create() { return new UnitReinSelectScene(); }
    UnitReinSelectScene();

    // --- the choice
    void clearList();
    void selectedRein();
    bool isChosen(const UserUnitInfo* unit) const;
    const Units& getReinList() const { return _reinList; }
    int getReinCount() const { return _reinCount; }
    const std::unordered_map<std::string, int>& getBadgeNumbers() const { return getChoiceBadgeNumbers(); }

    // --- list operations
    void touchUnitThum(int index) override;
    void drawCountBatch() override;
    void redrawUnitList() override;
    bool getMaskVisibleFlg(UserUnitInfo* unit) override;

    // --- scene
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;

protected:
    void drawSelectFrame();
    void updateSelelectInfo();
    void updateButtons();
    void afterChange();

private:
    int _operationLayer = OPERATION_LAYER;
    Units _reinList;
    int _reinCount = 0;
};
