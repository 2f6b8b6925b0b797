#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

// One passive effect of a unit: its process id and parameter list, with the
// working values the passive evaluator keeps between uses.
class BattlePassiveParam : public engine::Ref {
public:
    static constexpr int PARAM_SET_SIZE = 25;

    BattlePassiveParam() = default;

    // Stores the id and splits the text at ",".
    void create(int procID, const std::string& text);
    std::string getParamStr() const;
    int getParamSize() const { return static_cast<int>(_params.size()); }
    // Entry i as a number; 0 past the end.
    float getParam(int i) const;
    int getIntParam(int i) const;
    // The last entry as an integer; 0 for none.
    int getLastParam() const { return _params.empty() ? 0 : getIntParam(getParamSize() - 1); }
    // Entry i; empty past the end.
    std::string getStrParam(int i) const;
    // Working values 0 to 24; other indexes read 0 and are not stored.
    int getParamSet(int i) const;
    void subParamSet(int i, int v);

    int getProcID() const { return _procID; }
    int getPassiveType() const { return _passiveType; }
    void setPassiveType(int v);
    const std::string& getUseUserDisID() const { return _useUserDisID; }
    void setUseUserDisID(const std::string& v) { _useUserDisID = v; }
    int getPassiveIndex() const { return _passiveIndex; }
    void setPassiveIndex(int v) { _passiveIndex = v; }
    int getTurnLimitNowCount() const { return _turnLimitNowCount; }
    void setTurnLimitNowCount(int v) { _turnLimitNowCount = v; }
    void incTurnLimitNowCount() { ++_turnLimitNowCount; }

private:
    int _procID = 0;
    int _passiveType = 0;
    std::string _useUserDisID = "0";
    int _passiveIndex = 0;
    std::vector<std::string> _params;
    // Each entry as read by getParam and getIntParam.
    std::vector<float> _numbers;
    std::vector<int> _integers;
    int _paramSet[PARAM_SET_SIZE] = {};
    int _turnLimitNowCount = 0;
};
