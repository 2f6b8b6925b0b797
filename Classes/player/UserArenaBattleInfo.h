#pragma once
#include <string>
#include <vector>

// One battle of the player's current arena run, copied by value.
// Least form: the opponent, the battle's number in the run, its result and
// points; not yet the drop, point-detail and item fields nor their reader.
struct UserArenaBattleInfo {
    int opponentKind = 0;  // 2: a prepared arena deck; otherwise a player
    std::string opponentID;
    int battleCnt = 0;     // 0: the player's own deck
    int battleResult = 0;  // 1: won
    int arenaPoint = 0;
};

// The battles of the unsettled arena run, one record each; empty when no
// run waits to be settled. Least form: nothing fills it yet.
class UserArenaBattleInfoList {
public:
    static UserArenaBattleInfoList* shared() {
        static UserArenaBattleInfoList list;
        return &list;
    }
    const std::vector<UserArenaBattleInfo>& getList() const { return _list; }
    void add(const UserArenaBattleInfo& info) { _list.push_back(info); }
    void clear() { _list.clear(); }

private:
    UserArenaBattleInfoList() = default;
    std::vector<UserArenaBattleInfo> _list;
};
