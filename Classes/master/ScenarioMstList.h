#pragma once
#include <map>
#include <string>

// The scenario table. Least form: maps a scenario id to its main script file
// and its three trigger values now; not yet the master file load and the
// other columns.
class ScenarioMstList {
public:
    struct Record {
        int scenarioID = 0;
        std::string mainScript;  // "diGe6u21"
        int eventType = 0;       // "aSJp1i9m"
        std::string eventKey;    // "DUksG72f"
        int timing = 0;          // "yHV1b5Ih"
    };
    static ScenarioMstList* shared() { static ScenarioMstList list; return &list; }
    void add(int scenarioID, const std::string& mainScript) { _records[scenarioID] = {scenarioID, mainScript}; }
    void add(const Record& record) { _records[record.scenarioID] = record; }
    void clear() { _records.clear(); }
    // The record of a scenario id, or nullptr.
    const Record* getMstFromScenarioID(int scenarioID) const {
        auto it = _records.find(scenarioID);
        return it == _records.end() ? nullptr : &it->second;
    }
private:
    std::map<int, Record> _records;
};
