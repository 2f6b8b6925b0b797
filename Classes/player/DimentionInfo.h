#pragma once
#include <vector>

// The player's way through the dimension gate: the last dimension type, the
// areas chosen on the way (no repeats, in choosing order) and the area the
// mission data names.
class DimentionInfo {
public:
    static DimentionInfo* shared();

    void SetLastSelectDimentionType(int type) { _lastType = type; }
    int GetLastSelectDimentionType() const { return _lastType; }
    void PushBackSelectAreaID(int areaId);
    void PopBackSelectAreaID() {
        if (!_areas.empty()) _areas.pop_back();
    }
    int GetLatestSelectAreaID() const { return _areas.empty() ? 0 : _areas.back(); }
    int GetFirstSelectAreaID() const { return _areas.empty() ? 0 : _areas.front(); }
    void ClearSelectAreaIDs() { _areas.clear(); }
    const std::vector<int>& getSelectAreaIDs() const { return _areas; }
    void SetLastSelectAreaIDToMissionData(int areaId) { _missionArea = areaId; }
    int GetLastSelectAreaIDToMissionData() const { return _missionArea; }
    // A new way in: no areas, type and mission area 0.
    void Init();

private:
    DimentionInfo() = default;
    int _lastType = 0;
    std::vector<int> _areas;
    int _missionArea = 0;
};
