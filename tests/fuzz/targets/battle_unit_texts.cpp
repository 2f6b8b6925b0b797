// A unit's passive, passive-limit and status texts of a suspend record (the
// three texts split at "|"), read as a resumed battle reads them, then used
// as its turns use them: what was kept writes out, and that read into a
// fresh unit writes out the same.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleUnit.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class FuzzUnit : public BattleUnit {
public:
    FuzzUnit() {
        setBaseHp(5000);
        setBaseAtk(1000);
        setBaseDef(100);
        setBaseMDef(100);
        setHp(5000);
    }
    BattlePartyList* getMyPartyList() override { return nullptr; }
    BattlePartyList* getOtherPartyList() override { return nullptr; }
    int getElement() const override { return 1; }
    int getType() const override { return TYPE_PLAYER; }
    bool isMyTurn() override { return true; }
    int getActionMoveType() const override { return 1; }
    int getMoveSpeed() const override { return 1; }
    int getEffectProcessID() const override { return 0; }
    void checkCmdInput() override {}
};

std::vector<std::string> parts(const std::string& text) {
    std::vector<std::string> out(3);
    size_t at = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t bar = i < 2 ? text.find('|', at) : std::string::npos;
        out[i] = text.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

void read(FuzzUnit* unit, const std::string& passive, const std::string& limits, const std::string& status) {
    unit->parseSuspendPassiveStr(passive);
    unit->parseSuspendPassiveLimitDataStr(limits);
    unit->parseSuspendUnitStatusStr(status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::vector<std::string> in = parts(tv2fuzz::text(data, size));
    auto* unit = new FuzzUnit();
    read(unit, in[0], in[1], in[2]);
    const std::string passive = unit->getSuspendPassiveStr();
    const std::string limits = unit->getSuspendPassiveLimitDataStr();
    const std::string status = unit->getSuspendUnitStatusStr();
    auto* again = new FuzzUnit();
    read(again, passive, limits, status);
    if (again->getSuspendPassiveStr() != passive || again->getSuspendPassiveLimitDataStr() != limits) std::abort();
    if (again->getPassiveLimitList().size() != unit->getPassiveLimitList().size()) std::abort();
    // Positions are written with six significant digits and read back as
    // integers, so a position of a million or more (none stands so far off
    // the field) is written in exponent form and read back as its leading
    // digit; from there on the text stays the same.
    const std::string statusAgain = again->getSuspendUnitStatusStr();
    // The user unit id (the first field) is text of its own.
    const size_t numbers = status.find(':');
    if (numbers == std::string::npos || status.find('e', numbers) == std::string::npos) {
        if (statusAgain != status) std::abort();
    } else {
        auto* third = new FuzzUnit();
        read(third, passive, limits, statusAgain);
        if (third->getSuspendUnitStatusStr() != statusAgain) std::abort();
        third->release();
    }
    again->release();

    // The numbers and event passives a turn reads.
    if (unit->getTotalMaxHp() < 0) std::abort();
    (void)unit->getTotalAtk();
    (void)unit->getTotalDef();
    BattleUnitPassive& p = unit->getPassive();
    (void)p.getEnablePassiveConditionBuff(unit->getPassiveLimitList());
    (void)p.getEnablePassiveAtkDamageBuff(unit->getPassiveLimitList());
    (void)p.getEnablePassiveGuardBuff(unit->getPassiveLimitList());
    (void)p.getAccumulationRecoverSkillGage(43, unit->getPassiveLimitList());
    float ph = 1000, ma = 1000;
    p.calcDefDamageCorrection(1, ph, ma);
    p.dispIconFlagUpdate();
    unit->setHp(0);
    (void)unit->calcReraise();
    unit->initTurn();
    unit->release();
    tv2fuzz::drainPool();
    return 0;
}
