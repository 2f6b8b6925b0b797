#pragma once
#include <map>
#include <string>
#include <vector>

// The settings and running counters of automatic mission repetition: how
// often, what premium currency may be spent, when to stop, what to sell, and
// the names of the saved setting groups. Not filled from the server.
class MissionRepeatConfigInfo {
public:
    static MissionRepeatConfigInfo* shared();

    bool getAutoRepeatFlg() const { return _autoRepeat; }
    // Keeps the screen awake while a repetition runs.
    void setAutoRepeatFlg(bool on);

    int getQuestGameOverCount() const { return _questGameOverCount; }
    void setQuestGameOverCount(int n) { _questGameOverCount = n; }
    int getRestRepeatCount() const { return _restRepeatCount; }
    void setRestRepeatCount(int n) { _restRepeatCount = n; }
    int getRestUseDiaCount() const { return _restUseDiaCount; }
    void setRestUseDiaCount(int n) { _restUseDiaCount = n; }
    int getRepeatCount() const { return _repeatCount; }
    // Also the rest count: a new repetition starts full.
    void setRepeatCount(int n) { _repeatCount = _restRepeatCount = n; }
    int getSelectingReinforcement() const { return _selectingReinforcement; }
    void setSelectingReinforcement(int n) { _selectingReinforcement = n; }
    int getMaxUseDiaCount() const { return _maxUseDiaCount; }
    // Also the rest count.
    void setMaxUseDiaCount(int n) { _maxUseDiaCount = _restUseDiaCount = n; }

    bool getAutoRecoverStaminaFlg() const { return _autoRecoverStamina; }
    void setAutoRecoverStaminaFlg(bool on) { _autoRecoverStamina = on; }
    bool getAutoContinueFlg() const { return _autoContinue; }
    void setAutoContinueFlg(bool on) { _autoContinue = on; }
    bool getAutoRestartFlg() const { return _autoRestart; }
    void setAutoRestartFlg(bool on) { _autoRestart = on; }
    bool getNewUnitStopFlg() const { return _newUnitStop; }
    void setNewUnitStopFlg(bool on) { _newUnitStop = on; }
    bool getNewItemStopFlg() const { return _newItemStop; }
    void setNewItemStopFlg(bool on) { _newItemStop = on; }
    bool getLvMaxStopFlg() const { return _lvMaxStop; }
    void setLvMaxStopFlg(bool on) { _lvMaxStop = on; }
    bool getUnitLvMaxStopFlg() const { return _unitLvMaxStop; }
    // Saved groups hold it as a number: anything but 0 is on.
    void setUnitLvMaxStopFlg(int v) { _unitLvMaxStop = v != 0; }
    bool getQBLvMaxStopFlg() const { return _qbLvMaxStop; }
    void setQBLvMaxStopFlg(int v) { _qbLvMaxStop = v != 0; }

    int getSellUnit() const { return _sellUnit; }
    void setSellUnit(int v) { _sellUnit = v; }
    const std::map<int, bool>& getSellUnitFilters() const { return _sellUnitFilters; }
    void setSellUnitFilter(int id, bool on) { _sellUnitFilters[id] = on; }
    int getSellItem() const { return _sellItem; }
    void setSellItem(int v) { _sellItem = v; }
    const std::map<int, bool>& getSellItemFilters() const { return _sellItemFilters; }
    void setSellItemFilter(int id, bool on) { _sellItemFilters[id] = on; }
    const std::vector<std::string>& getRepeatSettingName() const { return _repeatSettingNames; }
    void setRepeatSettingName(const std::vector<std::string>& names) { _repeatSettingNames = names; }
    bool getTimeLimitQuestFlg() const { return _timeLimitQuest; }
    void setTimeLimitQuestFlg(bool on) { _timeLimitQuest = on; }

    // Each by one, unbounded: the screens decide when a repetition ends.
    void decRestRepeatCount() { --_restRepeatCount; }
    void decRestUseDiaCount() { --_restUseDiaCount; }
    void incQuestGameOverCount() { ++_questGameOverCount; }

    // Repetitions that ended in a clear.
    int getQuestClearCount() const { return _repeatCount - _restRepeatCount - _questGameOverCount; }
    // Premium currency may be spent on a continue or on stamina.
    bool getUseDiaFlg() const { return _maxUseDiaCount != 0 && (_autoContinue || _autoRecoverStamina); }

    // Every setting and counter to its default; the group names stay.
    void clear();
    // clear, then lets the device sleep again.
    void init();

private:
    MissionRepeatConfigInfo() = default;

    bool _autoRepeat = false;
    int _questGameOverCount = 0;
    int _restRepeatCount = 1;
    int _restUseDiaCount = 0;
    int _repeatCount = 1;
    int _selectingReinforcement = 0;
    int _maxUseDiaCount = 0;
    bool _autoRecoverStamina = false;
    bool _autoContinue = false;
    bool _autoRestart = false;
    bool _newUnitStop = false;
    bool _newItemStop = false;
    bool _lvMaxStop = false;
    bool _unitLvMaxStop = false;
    bool _qbLvMaxStop = false;
    int _sellUnit = 0;
    std::map<int, bool> _sellUnitFilters;
    int _sellItem = 0;
    std::map<int, bool> _sellItemFilters;
    std::vector<std::string> _repeatSettingNames;
    bool _timeLimitQuest = false;
};
