#pragma once
#include <string>

namespace engine {
class Node;
}  // namespace engine

class BattleUnitState;

// What a row of the status sheet asks of any state: the description
// template of a numbered pattern, and the row's state icon. The sheet draws
// no state icon of its own, so every icon operation gives none.
class BattleBuffListCommon {
public:
    BattleBuffListCommon() = delete;

    // out = template P`type` of the state (1 to 4), P1 for any other type;
    // a null state leaves out as it is.
    static void getStateMessageOfBuff(BattleUnitState* state, std::string& out, int type);
    static void getStateMessageOfDebuff(BattleUnitState* state, std::string& out, int type);
    static void getStateMessageOfOther(BattleUnitState* state, std::string& out, int type);
    // The same over P1 to P3.
    static void getStateMessageOfBadState(BattleUnitState* state, std::string& out, int type);

    static engine::Node* createStateIcon(BattleUnitState*) { return nullptr; }
    static engine::Node* getStateIconOfBuff(BattleUnitState*) { return nullptr; }
    static engine::Node* getStateIconOfDebuff(BattleUnitState*) { return nullptr; }
    static engine::Node* getStateIconOfBadState(BattleUnitState*) { return nullptr; }
    static engine::Node* getStateIconOfOther(BattleUnitState*) { return nullptr; }
};
