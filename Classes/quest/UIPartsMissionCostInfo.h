#pragma once
#include <string>

#include "quest/UIPartsBase.h"

class MissionMst;
namespace engine {
class Node;
}

// The mission check footer's cost plates: one cost entry of a mission (its
// icon and amount) or the count of key items the player owns.
class UIPartsMissionCostInfo : public UIPartsBase<UIPartsMissionCostInfo> {
public:
    enum DispType { DISP_TYPE_COST = 0, DISP_TYPE_POSSESSION = 1 };
    static constexpr float KEY_ICON_RISE = 6;
    static constexpr float POSSESSION_SHIFT = 2;

    static UIPartsMissionCostInfo* Create(UICacheOwner* scene, int missionId, int costIndex, int dispType);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;

    int getMissionID() const { return _missionId; }
    int getCostIndex() const { return _costIndex; }
    int getDispType() const { return _dispType; }

protected:
    friend class UIPartsBase<UIPartsMissionCostInfo>;
    UIPartsMissionCostInfo() = default;

private:
    void buildCost(const MissionMst& mission);
    void buildPossession(const MissionMst& mission);

    int _missionId = 0;
    int _costIndex = 0;
    int _dispType = DISP_TYPE_COST;
};

// A key area mission's footer plate: what the player owns of the key above,
// and one consumption row per key cost below.
class UIPartsMissionCostInfoOfKeyDungeon : public UIPartsBase<UIPartsMissionCostInfoOfKeyDungeon> {
public:
    static constexpr float LABEL_SHIFT = 2;

    static UIPartsMissionCostInfoOfKeyDungeon* Create(UICacheOwner* scene, int missionId);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;

    int getMissionID() const { return _missionId; }

protected:
    friend class UIPartsBase<UIPartsMissionCostInfoOfKeyDungeon>;
    UIPartsMissionCostInfoOfKeyDungeon() = default;

private:
    int _missionId = 0;
};

namespace quest_parts {
// The key image of a mission's area (its second banner image), or empty.
std::string getMissionKeyImage(const MissionMst& mission);
// The first item cost of the mission whose area has a key image; false
// (id and image left empty) without one.
bool findKeyCost(const MissionMst& mission, int& itemId, std::string& image);
// A number of the footers' font, anchored (0.5, 1) at point, named name.
engine::Node* addCostNumber(engine::Node* parent, int value, const engine::Vec2& point, const std::string& name);
}  // namespace quest_parts
