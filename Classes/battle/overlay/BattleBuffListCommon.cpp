/*
 * Turns a state and a pattern number into one of the state's description texts. The four public
 * functions share one helper and differ only in how many templates they allow, so the table's
 * order is what ties a number to its text.
 */
#include "battle/overlay/BattleBuffListCommon.h"

#include "battle/BattleUnitBuffList.h"

namespace {

using Template = std::string (BattleUnitState::*)();
// The templates in pattern order; a bad state has only the first three.
constexpr Template kTemplates[] = {&BattleUnitState::getDescP1, &BattleUnitState::getDescP2,
                                   &BattleUnitState::getDescP3, &BattleUnitState::getDescP4};
constexpr int kStateTemplates = 4;
constexpr int kBadStateTemplates = 3;

void stateMessage(BattleUnitState* state, std::string& out, int type, int count) {
    if (!state) return;
    // Patterns count from 1 and the table from 0: type 3 reads index 2. Anything outside the range
    // falls back to index 0, so type 4 gives P4 for a buff but P1 for a bad state.
    const int at = type >= 1 && type <= count ? type - 1 : 0;
    out = (state->*kTemplates[at])();
}

}  // namespace

void BattleBuffListCommon::getStateMessageOfBuff(BattleUnitState* state, std::string& out, int type) {
    stateMessage(state, out, type, kStateTemplates);
}

void BattleBuffListCommon::getStateMessageOfDebuff(BattleUnitState* state, std::string& out, int type) {
    stateMessage(state, out, type, kStateTemplates);
}

void BattleBuffListCommon::getStateMessageOfOther(BattleUnitState* state, std::string& out, int type) {
    stateMessage(state, out, type, kStateTemplates);
}

void BattleBuffListCommon::getStateMessageOfBadState(BattleUnitState* state, std::string& out, int type) {
    stateMessage(state, out, type, kBadStateTemplates);
}
