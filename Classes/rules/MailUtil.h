#pragma once

// The present box's rules.
// Least form: the count of mails not yet received; not yet the mail order,
// reward entries, names, icons and thumbnails.
class MailUtil {
public:
    MailUtil() = delete;
    // Mails whose receive state is 0.
    static int getUnreadCnt();
};
