/*
 * Turns a skill's process text into parallel string lists and reads single entries back by process
 * index. createParams appends one entry to each list per process, so one index names the same
 * process in all of them; it needs the text set beforehand, and a second call would append the
 * processes again. Numbers are parsed at each read, while frame texts come from the effect master
 * record whose id the list holds.
 */
#include "battle/BattleUnitSkill.h"

#include "master/EffectProcessMst.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

const EffectProcessMst* presentationOf(const std::vector<std::string>& ids, int i) {
    if (i < 0 || i >= static_cast<int>(ids.size())) return nullptr;
    return EffectProcessMstList::shared()->getObjectAtProcessID(text_numbers::readInt(ids[static_cast<size_t>(i)]));
}

}  // namespace

int BattleUnitSkill::intAt(const std::vector<std::string>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return 0;
    return text_numbers::readInt(list[static_cast<size_t>(i)]);
}

void BattleUnitSkill::createParams() {
    if (_processParamStr.empty()) return;
    for (const std::string& piece : CommonUtils::split(_processParamStr, ",")) {
        const std::vector<std::string> f = CommonUtils::split(piece, ":");
        // Pads short pieces so the lists stay equally long: "12:0:1" gives process 12,
        // presentation "0", target "1", range "0", no parameters and start frame "0".
        auto field = [&f](size_t n, const char* absent) { return n < f.size() ? f[n] : std::string(absent); };
        _processIDs.push_back(field(0, ""));
        _effectProcessIDs.push_back(field(1, "0"));
        _targetTypes.push_back(field(2, "0"));
        _rangeTypes.push_back(field(3, "0"));
        _processParams.push_back(field(4, ""));
        _startFrames.push_back(field(5, "0"));
    }
}

void BattleUnitSkill::setDefaultEffectProcessID(const std::string& id) {
    for (std::string& e : _effectProcessIDs) {
        // Changes only entries already in the list, so createParams has to run first.
        if (e.empty() || e == "0") e = id;
    }
}

std::string BattleUnitSkill::getParams(int i) const {
    if (i < 0 || i >= static_cast<int>(_processParams.size())) return std::string();
    return _processParams[static_cast<size_t>(i)];
}

std::string BattleUnitSkill::getEffectFrame(int i) const {
    const EffectProcessMst* mst = presentationOf(_effectProcessIDs, i);
    return mst ? mst->getEffectFrame() : std::string();
}

std::string BattleUnitSkill::getDamageFrame(int i) const {
    const EffectProcessMst* mst = presentationOf(_effectProcessIDs, i);
    return mst ? mst->getDamageFrame() : std::string();
}
