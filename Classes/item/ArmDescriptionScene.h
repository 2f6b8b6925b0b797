#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/ArmsMst.h"

// The dictionary page of an arms, paging through the list it came from.
// Least form: keeps the list and the record; shows nothing of its own yet.
class ArmDescriptionScene : public DescriptionBaseScene {
public:
    ArmDescriptionScene() { setName("ArmDescriptionScene"); }

    // The list and the record are retained.
    void setParams(const engine::RefVector<ArmsMst>& list, ArmsMst* record) {
        _list = list;
        _record = record;
    }
    ArmsMst* getArmsMst() const { return _record.get(); }
    const engine::RefVector<ArmsMst>& getList() const { return _list; }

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
    int getSwitchType() override { return 51; }
    engine::Vec2 getMoveOffsetPoint() override { return engine::Vec2(); }
    int getMoveType() override { return 0; }
    int getBackMoveType() override { return 0; }
    int getMoveSpeed() override { return 0; }
    // Leaves the page when the base allows it (not during an effect-mode action).
    bool touchBackPressed() override {
        if (!DescriptionBaseScene::touchBackPressed()) return false;
        playCancelSe();
        return backSceneInUnitDict();
    }

private:
    engine::RefVector<ArmsMst> _list;
    engine::RefPtr<ArmsMst> _record;
};
