#include "rules/MailUtil.h"

#include "player/UserMailInfo.h"

int MailUtil::getUnreadCnt() {
    int unread = 0;
    for (const UserMailInfo* mail : *UserMailInfoList::shared()) unread += mail && mail->getReceiveType() == 0;
    return unread;
}
