/*
 * Builds the one trophy grade list at the first shared() call.
 */
#include "player/UserTrophyGradeInfo.h"

UserTrophyGradeInfoList* UserTrophyGradeInfoList::shared() {
    static UserTrophyGradeInfoList* instance = new UserTrophyGradeInfoList();
    return instance;
}
