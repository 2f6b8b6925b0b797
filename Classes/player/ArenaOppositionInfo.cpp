/*
 * Keeps the single opponent list and looks players up by a linear, exact comparison of user ids.
 */
#include "player/ArenaOppositionInfo.h"

ArenaOppositionInfoList* ArenaOppositionInfoList::shared() {
    static ArenaOppositionInfoList list;
    return &list;
}

ArenaOppositionInfo* ArenaOppositionInfoList::findByUserID(const std::string& userId) const {
    for (ArenaOppositionInfo* info : *this) {
        if (info->userID == userId) return info;
    }
    return nullptr;
}
