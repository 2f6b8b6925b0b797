#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class UserUnitInfo;

// What a unit detail shows: one of the player's units.
// Least form: the player-unit record only; not yet arms, helpers, NPC units
// and master records.
class UnitDetailInfo : public engine::Ref {
public:
    static UnitDetailInfo* create(UserUnitInfo* unit);
    UserUnitInfo* getUserUnitInfo() const { return _unit.get(); }

private:
    UnitDetailInfo() = default;
    engine::RefPtr<UserUnitInfo> _unit;
};

// The step into a unit's detail pages, pushed over the screen that asked
// for it; the back key pops it.
// Least form: keeps the parent, the five values, the detail record and the
// swipe list it was given and moves through it, and shows nothing; not yet
// the detail pages.
class UnitDetailStepScene : public GameScene {
public:
    struct Params {
        GameScene* parent = nullptr;  // not owned: it stays below this scene
        int layer = 0;
        int a = 0;
        bool b = false;
        int c = 0;
        bool slide = false;
    };

    UnitDetailStepScene();

    void setParams(GameScene* parent, int layer, int a, bool b, int c, bool slide);
    const Params& getParams() const { return _params; }
    // Retained; an earlier one is released.
    void setUnitDetailInfo(UnitDetailInfo* info) { _info = info; }
    UnitDetailInfo* getUnitDetailInfo() const { return _info.get(); }
    // The units the page swipes through, starting at index.
    void createSlideList(int index, const engine::RefVector<UserUnitInfo>& units);
    int getSlideIndex() const { return _slideIndex; }
    const engine::RefVector<UserUnitInfo>& getSlideList() const { return _slideList; }
    // The page may swipe: it was asked for and there is somewhere to go.
    bool isSlideUnit() const { return _params.slide && _slideList.size() > 1; }
    // The index one on or one back, round the list's ends.
    void slideNextUnit();
    void slideBeforeUnit();

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

private:
    Params _params;
    engine::RefPtr<UnitDetailInfo> _info;
    engine::RefVector<UserUnitInfo> _slideList;
    int _slideIndex = 0;
};
