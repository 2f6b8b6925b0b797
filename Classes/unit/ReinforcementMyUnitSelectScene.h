#pragma once
#include "scene/UnitListBaseScene.h"

// One of the player's own units as a party's helper (13010): the unit list
// without the members of any party of the mission and without the own unit
// already lent to a party; the choice is stored as the player's own offer.
class ReinforcementMyUnitSelectScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 13010;
    static constexpr int TWO_PARTY_EDIT_SCENE_ID = 2612;
    static constexpr int MISSION_CHECK_SCENE_ID = 12000;
    static constexpr int QUELHUN_HEADER_GAUGE = 42;
    static constexpr int MASK_ALPHA = 180;

    // A back id of 0 becomes the helper list of the last mission's kind.
    static ReinforcementMyUnitSelectScene* Create(int nextBackId, int backSceneId, int partyIndex);
    // 13000, 35010, 13020 or 16507 by the kind of the mission.
    static int backSceneForMission(int missionId);

    int getPartyIndex() const { return _partyIndex; }
    int getNextBackID() const { return _nextBackId; }
    UserUnitInfo* getChosenUnit() const { return _chosen.get(); }

    // --- the list's operations
    void touchUnitThum(int index) override;
    Units getUnitList() override;
    bool IsAddSummoner() const override { return true; }
    void redrawUnitList() override;

    void initialize() override;
    void onSceneVisible() override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;

private:
    ReinforcementMyUnitSelectScene(int nextBackId, int backSceneId, int partyIndex);

    int _partyIndex;
    int _nextBackId;
    engine::RefPtr<UserUnitInfo> _chosen;
};
