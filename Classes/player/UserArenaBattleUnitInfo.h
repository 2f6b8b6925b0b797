#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// The fields of one deck unit, apart so that clear() resets them in one step.
struct UserArenaBattleUnitValues {
    int battleCnt = 0;  // the battle whose deck holds the unit; 0: the player's deck
    int position = 0;   // the unit's frame in the deck
    int role = 0;       // 0: the leader
    std::string userUnitID;
    int unitID = 0;
    int lv = 0;
    int qbLv = 0;
    int sqbLv = 0;
    // HP, attack, defence and magic defence status points as sent in pairs.
    std::pair<int, int> hpStatus{0, 0};
    std::pair<int, int> atkStatus{0, 0};
    std::pair<int, int> defStatus{0, 0};
    std::pair<int, int> mdefStatus{0, 0};
    std::string equipText;
    std::string passiveSkillInfo;
    std::string unitText;
};

// One unit of a deck of the arena run.
class UserArenaBattleUnitInfo : public engine::Ref, public UserArenaBattleUnitValues {
public:
    void clear() { static_cast<UserArenaBattleUnitValues&>(*this) = UserArenaBattleUnitValues(); }
};

// The units of every deck of the run, in reply order; one static list.
class UserArenaBattleUnitInfoList : public GenericCCVector<UserArenaBattleUnitInfo> {
public:
    static UserArenaBattleUnitInfoList* shared();
    // The units of that battle's deck in list order; the list keeps the
    // only references.
    std::vector<UserArenaBattleUnitInfo*> findByBattleCnt(int battleCnt) const;
    // The first unit of that battle in role 0, or null.
    UserArenaBattleUnitInfo* findLeaderUnitByBattleCnt(int battleCnt) const;

private:
    UserArenaBattleUnitInfoList() = default;
};
