#include "battle/BattlePassiveParam.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/TotalsStamp.h"

void BattlePassiveParam::create(int procID, const std::string& text) {
    _procID = procID;
    _params = CommonUtils::split(text, ",");
    // Read for every total of every unit each frame: the numbers are read
    // from the text once here.
    _numbers.clear();
    _integers.clear();
    _numbers.reserve(_params.size());
    _integers.reserve(_params.size());
    for (const std::string& param : _params) {
        _numbers.push_back(text_numbers::readFloat(param));
        _integers.push_back(text_numbers::readInt(param));
    }
    totalsstamp::invalidate();
}

// A leader's passive can be silenced: the type is read by the kept totals.
void BattlePassiveParam::setPassiveType(int v) {
    _passiveType = v;
    totalsstamp::invalidate();
}

std::string BattlePassiveParam::getParamStr() const {
    std::string out;
    for (size_t i = 0; i < _params.size(); ++i) {
        if (i) out += ",";
        out += _params[i];
    }
    return out;
}

int BattlePassiveParam::getIntParam(int i) const {
    if (i < 0 || i >= getParamSize()) return 0;
    return _integers[static_cast<size_t>(i)];
}

float BattlePassiveParam::getParam(int i) const {
    if (i < 0 || i >= getParamSize()) return 0;
    return _numbers[static_cast<size_t>(i)];
}

std::string BattlePassiveParam::getStrParam(int i) const {
    if (i < 0 || i >= getParamSize()) return std::string();
    return _params[static_cast<size_t>(i)];
}

int BattlePassiveParam::getParamSet(int i) const {
    if (i < 0 || i >= PARAM_SET_SIZE) return 0;
    return _paramSet[i];
}

void BattlePassiveParam::subParamSet(int i, int v) {
    if (i < 0 || i >= PARAM_SET_SIZE) return;
    _paramSet[i] = v;
}
