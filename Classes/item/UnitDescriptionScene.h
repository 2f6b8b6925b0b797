#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/UnitMst.h"

// The dictionary page of a unit, paging through the list it came from.
// Least form: keeps the list and the record; shows nothing of its own yet.
class UnitDescriptionScene : public DescriptionBaseScene {
public:
    UnitDescriptionScene() { setName("UnitDescriptionScene"); }

    // The list and the record are retained.
    void setParams(const engine::RefVector<UnitMst>& list, UnitMst* record) {
        _list = list;
        _record = record;
    }
    UnitMst* getUnitMst() const { return _record.get(); }
    const engine::RefVector<UnitMst>& getList() const { return _list; }
    // Whether the page may show its party-combo button (true at construction).
    void setXqbBtnEnable(bool on) { _xqbBtnEnable = on; }
    bool getXqbBtnEnable() const { return _xqbBtnEnable; }

public:
    // Least form until the page itself is built: it shows nothing of its own.
    void drawIndividualDesc() override {}
    DescriptionBaseWindow* createWindow() override { return nullptr; }
    SkillMst* getQBSkillMst() override { return nullptr; }
    SkillMst* getSQBSkillMst() override { return nullptr; }
    EdgeAnime* getUnitAnime() override { return nullptr; }
    std::vector<GameSprite*> getCutInImage() override { return {}; }
    engine::Vec2 getDispPoint() override { return engine::Vec2(); }
    int getElement() override { return 0; }
    int getEffectProcessID() override { return 0; }
    void changeDetailImage() override {}
    void swipeChangeUnit(float) override {}
    int getSwitchType() override { return 50; }
    engine::Vec2 getMoveOffsetPoint() override { return engine::Vec2(); }
    int getMoveType() override { return 0; }
    int getBackMoveType() override { return 0; }
    int getMoveSpeed() override { return 0; }
    // Leaves the page when the base allows it (not during an effect-mode action).
    bool touchBackPressed() override {
        if (!DescriptionBaseScene::touchBackPressed()) return false;
        playCancelSe();
        setFadeBack(true);
        return backSceneInUnitDict();
    }

private:
    bool _xqbBtnEnable = true;
    engine::RefVector<UnitMst> _list;
    engine::RefPtr<UnitMst> _record;
};
