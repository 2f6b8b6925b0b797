#pragma once

class NoticeMst;

// Whether the player has read a notice, and the home screen's unread count.
class NoticeUtils {
public:
    NoticeUtils() = delete;
    // The bit of the notice's switch index in the switch group of its switch
    // type; no notice, no group or a text too short means not read.
    static bool isRead(const NoticeMst* notice);
    // The new notices not read.
    static int calcUnreadCount();
};
