/*
 * Looks up a notice's read bit in the player's switch groups and counts the new notices whose bit
 * is off.
 */
#include "rules/NoticeUtils.h"

#include "master/NoticeMst.h"
#include "player/UserSwitchInfo.h"

bool NoticeUtils::isRead(const NoticeMst* notice) {
    if (!notice) return false;
    const UserSwitchInfo* group = UserSwitchInfoList::shared()->getObject(notice->getSwitchType());
    if (!group) return false;
    return UserSwitchInfoList::IsOnSwitchInfo(notice->getSwitchIndex(), group->getValue());
}

int NoticeUtils::calcUnreadCount() {
    int unread = 0;
    // A null entry would read as not read, so it is tested first and adds 0.
    for (const NoticeMst* notice : *NoticeMstNewList::shared()) unread += notice && !isRead(notice);
    return unread;
}
