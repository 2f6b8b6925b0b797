/*
 * Gives each arena record its single process-wide instance, built on the first shared() call.
 */
#include "player/ArenaInfo.h"

ArenaInfo* ArenaInfo::shared() {
    static ArenaInfo info;
    return &info;
}

ArenaBattleResult* ArenaBattleResult::shared() {
    static ArenaBattleResult result;
    return &result;
}

UserArenaInfo* UserArenaInfo::shared() {
    static UserArenaInfo info;
    return &info;
}
