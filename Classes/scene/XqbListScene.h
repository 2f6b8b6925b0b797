#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "scene/GameScene.h"

class XqbListExt;

// The base of the XQB catalogue lists: four layers from its use layer L
// (base L, list L + 1, controls L + 2, top L + 3); a screen it pushes gets
// L + 4. A subclass chooses the combos (createInfoList) and answers which
// member thumbnails are enabled; initialize draws the list as one row per
// combo on the list layer: its name, then a thumbnail of each unit and arms
// it names, grey when the answer is no.
// Least form: no taps on the rows, no sort and no filter yet.
class XqbListScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int LAYER_COUNT = 4;
    static constexpr float ROW_TOP = 260;
    static constexpr float ROW_PITCH = 150;

    explicit XqbListScene(int sceneId);
    ~XqbListScene() override;

    // --- what a subclass decides
    // The combos to list, kept in the info list; none by default.
    virtual void createInfoList();
    virtual bool isUnitThumEnable(const std::string& name, const UnitMst* unit) const;
    virtual bool isArmsThumEnable(const std::string& name, const ArmsMst* arms) const;
    virtual bool isXqbAnime() const { return true; }
    virtual bool isDescDispXqbBtn() const { return true; }
    // A new extension record for the rows' drawing; null for none.
    virtual XqbListExt* getXqbListExt() const { return nullptr; }

    void initialize() override;
    const std::vector<engine::RefPtr<XQBMst>>& getInfoList() const { return _infoList; }
    // A thumbnail of a row as drawn: the combo's row, the member's kind (10 a
    // unit, 11 an arms), its id and whether it was drawn enabled.
    struct Member {
        int row;
        int kind;
        int id;
        bool enabled;
    };
    const std::vector<Member>& getMembers() const { return _members; }
    static constexpr int UNIT_KIND = 10;
    static constexpr int ARMS_KIND = 11;

    virtual void setUseLayer(int layer);
    int getUseLayer() const { return _baseLayer; }
    int getTopLayer() const { return _baseLayer + LAYER_COUNT - 1; }

    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    // A list pushed over a page pops itself.
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

protected:
    // The previous list released and the first layer emptied.
    void resetInfoList();
    void addInfo(XQBMst* combo);

private:
    int _baseLayer = 2;
    std::vector<engine::RefPtr<XQBMst>> _infoList;
    std::vector<Member> _members;
};

// The combos that name one unit (scene id 30602), pushed over a unit's
// page; it pops itself on back.
class XqbUnitListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30602;
    XqbUnitListScene();
    void setParam(UnitMst* unit) { _unit = unit; }
    UnitMst* getUnit() const { return _unit.get(); }

private:
    engine::RefPtr<UnitMst> _unit;
};

// The combos that name one arms (scene id 30603), pushed over its page; it
// pops itself on back.
class XqbArmsListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30603;
    XqbArmsListScene();
    void setParam(ArmsMst* arms) { _arms = arms; }
    ArmsMst* getArms() const { return _arms.get(); }

private:
    engine::RefPtr<ArmsMst> _arms;
};
