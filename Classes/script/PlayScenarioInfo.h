#pragma once

// The played-scenario record: a scenario id the game server hands over (the
// login screen plays it) and the library's return flag. The scene choice of
// GAM_CHGSCENE reads both and clears them.
class PlayScenarioInfo {
public:
    static PlayScenarioInfo* shared() { static PlayScenarioInfo info; return &info; }
    int getScenarioID() const { return _scenarioID; }
    void setScenarioID(int id) { _scenarioID = id; }
    bool isReturnLibrary() const { return _returnLibrary; }
    void setReturnLibrary(bool on) { _returnLibrary = on; }
    void clear() { _scenarioID = 0; _returnLibrary = false; }
private:
    int _scenarioID = 0;
    bool _returnLibrary = false;
};
