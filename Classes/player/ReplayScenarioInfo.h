#pragma once
#include <string>
#include <vector>

// The story scenarios the player may play again, in the order received.
class ReplayScenarioInfo {
public:
    static ReplayScenarioInfo* shared();

    // Empties the list, then appends each non-empty "," piece by the integer
    // rule ("3,,5," gives 3 and 5).
    void parseScenarioIDList(const std::string& text);
    int getScenarioIDListSize() const { return static_cast<int>(_scenarioIDs.size()); }
    // Index from 0 to size - 1; 0 outside it.
    int getScenarioID(int index) const;
    void clear() { _scenarioIDs.clear(); }

private:
    ReplayScenarioInfo() = default;
    std::vector<int> _scenarioIDs;
};
