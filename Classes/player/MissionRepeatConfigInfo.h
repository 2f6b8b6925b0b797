#pragma once

// The settings and running counters of automatic mission repetition.
// Least form: holds the auto-repeat flag only (off until the repetition
// sets it); not yet the counts, limits, stop flags and saved groups.
class MissionRepeatConfigInfo {
public:
    static MissionRepeatConfigInfo* shared();

    bool getAutoRepeatFlg() const { return _autoRepeat; }
    void setAutoRepeatFlg(bool on) { _autoRepeat = on; }

private:
    MissionRepeatConfigInfo() = default;
    bool _autoRepeat = false;
};
