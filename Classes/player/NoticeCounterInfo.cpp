/*
 * Creates each notice holder on first request and returns that same object afterwards.
 */
#include "player/NoticeCounterInfo.h"

NoticeCounterInfo* NoticeCounterInfo::shared() {
    static NoticeCounterInfo* instance = new NoticeCounterInfo();
    return instance;
}

NoticeInfo* NoticeInfo::shared() {
    static NoticeInfo* instance = new NoticeInfo();
    return instance;
}
